#include "electrolytes/model/els_data.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "common/model/message.h"
#include "common/model/number_parse.h"
#include "common/model/number_text.h"
#include "common/model/text_file.h"

namespace veltrane::electrolytes {
namespace {

bool isMarkerOrComment(std::string_view line)
{
    return line.find_first_of("<>{}") != std::string_view::npos;
}

std::vector<std::string> splitFields(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", pos);
        if (start == std::string_view::npos)
            break;
        std::size_t end = line.find_first_of(" \t\r", start);
        if (end == std::string_view::npos)
            end = line.size();
        fields.emplace_back(line.substr(start, end - start));
        pos = end;
    }
    return fields;
}

bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string where(const ElsData& data, int line)
{
    return data.fileName + ", line " + std::to_string(line);
}

Failure notANumber(const ElsData& data, int line, int field, std::string_view text)
{
    return Failure { where(data, line) + ", field " + std::to_string(field) + ": \"" + VisibleText(text)
        + "\" is not a valid number" };
}

struct Charges {
    int zPlus = 0;
    int zMinus = 0;
    int line = 0;
};

// The charges of a marker line: the digit right after "{" and the one two
// places after it.
Result<Charges> markerCharges(const ElsData& data, std::string_view line, int lineNumber)
{
    const std::size_t brace = line.find('{');
    auto digit = [&](std::size_t at) -> int {
        if (at >= line.size() || !std::isdigit(static_cast<unsigned char>(line[at])))
            return -1;
        return line[at] - '0';
    };
    const int zp = digit(brace + 1);
    const int zm = digit(brace + 3);
    if (zp <= 0 || zm <= 0)
        return Failure { where(data, lineNumber) + ": the charge marker \"" + VisibleText(line.substr(brace))
            + "\" does not give z+ and |z-| as two digits from 1 to 9, such as {2,1}" };
    return Charges { zp, zm, lineNumber };
}

// Rows of the ion-interaction section, from 1 at "[pitzer".
bool ionSection(const ElsData& data, DataText& section)
{
    return data.text.findSection("[pitzer", section);
}

// Where a row of a section stands: the line of the file the user sees in an editor.
std::string sectionWhere(const ElsData& data, const DataText& section, int row)
{
    return data.fileName + ", line " + std::to_string(section.fileLine(row));
}

// Row of the block header of `background`, or 0.
int blockRow(const DataText& section, std::string_view background)
{
    for (int row = 2; row <= section.lineCount(); ++row) {
        const std::string third = section.cell(3, row);
        if (third.empty())
            break;
        if (third.find('{') == std::string::npos)
            continue;
        std::string name = third;
        std::erase(name, '{');
        std::erase(name, '}');
        if (name == background)
            return row;
    }
    return 0;
}

bool endsBlock(const std::string& firstCell)
{
    return firstCell.empty() || firstCell.find('[') != std::string::npos;
}

} // namespace

std::string SaltRecord::beta0Text() const
{
    return GeneralText(beta0);
}
std::string SaltRecord::beta1Text() const
{
    return GeneralText(beta1);
}
std::string SaltRecord::cphiText() const
{
    return GeneralText(cphi);
}

Result<ElsData> LoadElsFile(const std::filesystem::path& file)
{
    auto raw = ReadTextFile(file);
    if (!raw)
        return Failure { raw.error() };
    ElsData data = ElsDataFromText(*raw, file.filename().string());
    if (data.text.empty())
        return Failure { EmptyDataFileMessage(file) };
    return data;
}

ElsData ElsDataFromText(std::string_view raw, std::string fileName)
{
    ElsData data;
    data.fileName = std::move(fileName);
    data.lines = SplitLines(raw);
    data.text = DataText::FromRaw(raw);
    return data;
}

std::vector<std::string> LoadSaltList(const ElsData& data)
{
    std::vector<std::string> names;
    for (const std::string& line : data.lines) {
        if (line.find('[') != std::string::npos)
            break;
        if (isMarkerOrComment(line) || isBlank(line))
            continue;
        names.push_back(splitFields(line).front());
    }
    std::stable_sort(
        names.begin(), names.end(), [](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
    return names;
}

Result<SaltRecord> SelectSalt(const ElsData& data, std::string_view name)
{
    Charges charges;
    Failure badMarker { "" };
    for (std::size_t i = 0; i < data.lines.size(); ++i) {
        const std::string& line = data.lines[i];
        const int lineNumber = static_cast<int>(i) + 1;
        if (line.find('[') != std::string::npos)
            break;
        if (line.find('{') != std::string::npos) {
            auto marker = markerCharges(data, line, lineNumber);
            if (marker) {
                charges = *marker;
                badMarker.message.text.clear();
            } else {
                charges = {};
                badMarker = Failure { marker.error() };
            }
            continue;
        }
        if (isMarkerOrComment(line) || isBlank(line))
            continue;
        const std::vector<std::string> fields = splitFields(line);
        if (fields.front() != name)
            continue;

        if (!badMarker.message.text.empty())
            return badMarker;
        if (charges.zPlus == 0)
            return Failure { where(data, lineNumber) + ": no charge marker such as {1,1} stands above salt "
                + VisibleText(name) };
        if (fields.size() < 9)
            return Failure { where(data, lineNumber) + ": salt " + VisibleText(name) + " has "
                + std::to_string(fields.size()) + " fields, 9 expected" };
        double values[10] = {};
        for (int f = 2; f <= 9; ++f) {
            const auto v = ParseDouble(fields[static_cast<std::size_t>(f - 1)]);
            if (!v)
                return notANumber(data, lineNumber, f, fields[static_cast<std::size_t>(f - 1)]);
            values[f] = *v;
        }
        SaltRecord salt;
        salt.name = fields[0];
        salt.line = lineNumber;
        salt.bText = fields[1];
        salt.deText = fields[2];
        salt.sText = fields[3];
        salt.ltlMaxText = fields[4];
        salt.b = values[2];
        salt.de = values[3];
        salt.s = values[4];
        salt.ltlMax = values[5];
        salt.beta0 = values[6];
        salt.beta1 = values[7];
        salt.cphi = values[8];
        salt.pitzerMax = values[9];
        salt.pitzerMaxText = fields[8];
        salt.zPlus = charges.zPlus;
        salt.zMinus = charges.zMinus;
        // One formula unit holds |z-| cations and z+ anions, reduced by their
        // common factor: 2-2 and 3-3 salts are 1 + 1, a 4-2 salt is 1 + 2.
        const int common = std::gcd(charges.zPlus, charges.zMinus);
        salt.nuPlus = charges.zMinus / common;
        salt.nuMinus = charges.zPlus / common;
        return salt;
    }
    return Failure { data.fileName + ": salt " + std::string(name) + " was not found in the salt section" };
}

std::vector<std::string> LoadBackgroundList(const ElsData& data)
{
    std::vector<std::string> names;
    DataText section;
    if (!ionSection(data, section))
        return names;
    for (int row = 2; row <= section.lineCount(); ++row) {
        std::string third = section.cell(3, row);
        if (third.empty())
            break;
        if (third.find('{') == std::string::npos)
            continue;
        std::erase(third, '{');
        std::erase(third, '}');
        names.push_back(third);
    }
    return names;
}

Result<std::vector<IonListEntry>> SelectBackground(const ElsData& data, std::string_view background)
{
    DataText section;
    if (!ionSection(data, section))
        return Failure { data.fileName + " has no ion-interaction section (a line beginning with \"[pitzer\")" };
    const int header = blockRow(section, background);
    if (header == 0)
        return Failure { data.fileName + ": background " + std::string(background)
            + " was not found in the ion-interaction section" };
    std::vector<IonListEntry> ions;
    for (int row = header + 1; row <= section.lineCount(); ++row) {
        const std::string first = section.cell(1, row);
        if (endsBlock(first))
            break;
        ions.push_back({ first, section.cell(2, row) });
    }
    return ions;
}

std::string NoIonDataMessage(std::string_view ion, std::string_view background)
{
    return "No data for selected ion " + std::string(ion) + "\r\non background " + std::string(background);
}

std::string IonChartHeading(std::string_view ion, std::string_view background)
{
    return "Activity coefficient of " + std::string(ion) + " " + " ion on " + std::string(background) + " background";
}

Result<IonRecord> SelectIon(const ElsData& data, std::string_view background, std::string_view ion)
{
    DataText section;
    if (!ionSection(data, section))
        return Failure { data.fileName + " has no ion-interaction section (a line beginning with \"[pitzer\")" };
    const int header = blockRow(section, background);
    if (header == 0)
        return Failure { data.fileName + ": background " + std::string(background)
            + " was not found in the ion-interaction section" };
    std::string wanted(ion);
    std::erase(wanted, ' ');
    for (int row = header + 1; row <= section.lineCount(); ++row) {
        const std::string first = section.cell(1, row);
        if (endsBlock(first))
            break;
        const std::string charge = section.cell(2, row);
        // "Cl- -1", and "Cl -1" with the sign given by the charge alone.
        std::string bare = first;
        while (!bare.empty() && (bare.back() == '+' || bare.back() == '-'))
            bare.pop_back();
        if (first != wanted && first + charge != wanted && bare + charge != wanted)
            continue;

        IonRecord record;
        record.name = first;
        record.background = std::string(background);
        std::string digits = charge;
        std::erase(digits, '+');
        std::erase(digits, '-');
        const auto z = ParseInteger(digits);
        // one digit, as in the charge markers of the salts
        if (digits.empty() || !z || *z > 9)
            return Failure { sectionWhere(data, section, row) + " (" + VisibleText(first) + "), cell 2: \""
                + VisibleText(charge) + "\" is not a charge such as -1 or +2" };
        record.z = charge.find('+') != std::string::npos ? static_cast<int>(*z) : -static_cast<int>(*z);
        double* targets[] = { &record.b0, &record.b1, &record.c, &record.mMax };
        for (int cellIndex = 3; cellIndex <= 6; ++cellIndex) {
            const std::string text = section.cell(cellIndex, row);
            const auto value = ParseDouble(text);
            if (!value)
                return Failure { sectionWhere(data, section, row) + " (" + VisibleText(first) + "), cell "
                    + std::to_string(cellIndex) + ": \"" + VisibleText(text) + "\" is not a valid number" };
            *targets[cellIndex - 3] = *value;
        }
        record.mMaxText = section.cell(6, row);
        if (!(record.mMax > 0.0))
            return Failure { sectionWhere(data, section, row) + " (" + VisibleText(first) + "), cell 6 (m max): \""
                + VisibleText(record.mMaxText) + "\" mol/kg is not above 0" };
        return record;
    }
    return Failure { NoIonDataMessage(ion, background) };
}

Result<MolarConstants> LoadMolarConstants(const ElsData& data, std::string_view background)
{
    DataText section;
    const std::string missing = data.fileName + ": no molar-scale constants for background " + std::string(background)
        + " (a row of the \"[ molal\" section)";
    if (!data.text.findSection("[ molal", section))
        return Failure { missing };
    for (int row = 2; row <= section.lineCount(); ++row) {
        if (section.cell(1, row) != background)
            continue;
        MolarConstants k;
        for (int cellIndex = 2; cellIndex <= 3; ++cellIndex) {
            const std::string text = section.cell(cellIndex, row);
            const auto value = ParseDouble(text);
            if (!value)
                return Failure { sectionWhere(data, section, row) + " (" + VisibleText(background) + "), cell "
                    + std::to_string(cellIndex) + ": \"" + VisibleText(text) + "\" is not a valid number" };
            (cellIndex == 2 ? k.k1 : k.k2) = *value;
        }
        return k;
    }
    return Failure { missing };
}

} // namespace veltrane::electrolytes
