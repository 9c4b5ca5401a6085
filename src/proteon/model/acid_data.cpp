#include "proteon/model/acid_data.h"

#include <algorithm>

#include "common/model/message.h"
#include "common/model/number_parse.h"
#include "common/model/text_file.h"

namespace veltrane::proteon {
namespace {

bool holdsSectionMark(std::string_view line)
{
    return line.find('{') != std::string_view::npos || line.find('[') != std::string_view::npos;
}

// The first cells of the rows after the header of the section `key` (rows 2 to
// `lastRow`), up to the next part of the file; an empty first cell is skipped
// or ends the list.
enum class EmptyCell { Skip, Ends };

std::vector<std::string> firstCells(const DataText& text, std::string_view key, EmptyCell empty, int lastRow = 0)
{
    std::vector<std::string> out;
    DataText section;
    if (!text.findSection(key, section))
        return out;
    const int lines = lastRow > 0 ? std::min(lastRow, section.lineCount()) : section.lineCount();
    for (int row = 2; row <= lines; ++row) {
        if (holdsSectionMark(section.line(row)))
            break;
        std::string c = section.cell(1, row);
        if (c.empty() && empty == EmptyCell::Ends)
            break;
        if (!c.empty())
            out.push_back(std::move(c));
    }
    return out;
}

// Byte offset, in the whole text, where a section that starts at `view` ends:
// the first line after its header that holds "{" or "[", or the end of the text.
const char* sectionEnd(const DataText& view)
{
    const int lines = view.lineCount();
    for (int row = 2; row <= lines; ++row) {
        const std::string_view l = view.line(row);
        if (holdsSectionMark(l))
            return l.data();
    }
    return view.text().data() + view.text().size();
}

// The chained lookup of `key` inside the section `in`: found only when the key
// occurs before the section ends.
bool lookupWithin(const DataText& in, std::string_view key, DataText& out)
{
    if (key.empty() || !in.findSection(key, out))
        return false;
    return out.text().data() < sectionEnd(in);
}

bool listed(const std::vector<std::string>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string inQuotes(std::string_view s)
{
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    out += VisibleText(s);
    out += '"';
    return out;
}

// "{t}", the header of a temperature block.
std::string blockKey(std::string_view temperature)
{
    std::string out;
    out.reserve(temperature.size() + 2);
    out += '{';
    out.append(temperature);
    out += '}';
    return out;
}

} // namespace

Result<AcidData> AcidData::Load(const std::filesystem::path& file)
{
    auto raw = ReadTextFile(file);
    if (!raw)
        return Failure { raw.error() };
    AcidData data = FromRaw(*raw, file.filename().string());
    if (data.m_text.empty())
        return Failure { EmptyDataFileMessage(file) };
    return data;
}

AcidData AcidData::FromRaw(std::string_view raw, std::string fileName)
{
    AcidData data;
    data.m_text = DataText::FromRaw(raw);
    data.m_fileName = std::move(fileName);
    return data;
}

Result<double> AcidData::number(const DataText& view, int column, int row) const
{
    const std::string text = view.cell(column, row);
    const auto value = ParseDouble(text);
    if (value)
        return *value;
    const std::string where = cellPlace(view, column, row);
    if (text.empty())
        return Failure { where + ": a number was expected, the cell is empty" };
    return Failure { where + ": " + inQuotes(text) + " is not a valid number" };
}

std::string AcidData::cellPlace(const DataText& view, int column, int row) const
{
    std::string where = m_fileName;
    if (const int line = view.fileLine(row); line > 0)
        where += ", line " + std::to_string(line);
    return where + ", cell " + std::to_string(column);
}

Result<DataText> AcidData::requiredSection(const DataText& in, std::string_view key, std::string_view what) const
{
    DataText out;
    if (!in.findSection(key, out))
        return Failure { m_fileName + " has no " + std::string(what) + " " + inQuotes(key) + "." };
    return out;
}

std::vector<std::string> AcidData::temperatures() const
{
    std::vector<std::string> out;
    const int lines = m_text.lineCount();
    for (int row = 1; row <= lines; ++row) {
        const std::string c = m_text.cell(1, row);
        if (c.size() >= 2 && c.front() == '{' && c.back() == '}')
            out.push_back(c.substr(1, c.size() - 2));
    }
    return out;
}

int AcidData::blockLine(std::string_view temperature) const
{
    DataText block;
    return m_text.findSection(blockKey(temperature), block) ? block.fileLine(1) : 0;
}

std::vector<std::string> AcidData::acidsAt(std::string_view temperature) const
{
    return firstCells(m_text, blockKey(temperature), EmptyCell::Skip);
}

std::vector<std::string> AcidData::backgroundsOf(std::string_view temperature, std::string_view acid) const
{
    std::vector<std::string> out;
    DataText block, record;
    if (!m_text.findSection(blockKey(temperature), block) || !lookupWithin(block, acid, record))
        return out;
    if (std::string first = record.cell(2, 1); !first.empty())
        out.push_back(std::move(first));
    const int lines = record.lineCount();
    for (int row = 2; row <= lines; ++row) {
        if (!record.cell(1, row).empty())
            break;
        std::string c = record.cell(2, row);
        if (c.empty())
            break;
        out.push_back(std::move(c));
    }
    return out;
}

Result<BackgroundEntry> AcidData::backgroundEntry(
    std::string_view temperature, std::string_view acid, std::string_view background) const
{
    const std::string key = blockKey(temperature);
    auto block = requiredSection(m_text, key, "temperature block");
    if (!block)
        return Failure { block.error() };
    if (!listed(acidsAt(temperature), acid))
        return Failure { m_fileName + ": the block " + inQuotes(key) + " holds no acid " + inQuotes(acid) + "." };
    if (!listed(backgroundsOf(temperature, acid), background))
        return Failure { m_fileName + ": acid " + inQuotes(acid) + " has no background " + inQuotes(background)
            + " in the block " + inQuotes(key) + "." };
    const DataText row = block->section(acid).section(background);
    BackgroundEntry entry;
    for (auto [column, target] :
        { std::pair { 2, &entry.pK0 }, std::pair { 3, &entry.p3 }, std::pair { 4, &entry.p4 } }) {
        const auto v = number(row, column, 1);
        if (!v)
            return Failure { v.error() };
        *target = *v;
    }
    return entry;
}

std::vector<std::string> AcidData::organicNames(bool bases) const
{
    return firstCells(m_text, bases ? "[bases]" : "[acids]", EmptyCell::Skip);
}

std::vector<std::string> AcidData::inorganicSectionNames() const
{
    return firstCells(m_text, "[inorganic acid]", EmptyCell::Skip, 100);
}

Result<SeaRecord> AcidData::seaRecord(std::string_view name) const
{
    auto from = requiredSection(m_text, "[acids]", "section");
    if (!from)
        return Failure { from.error() };
    if (!listed(organicNames(false), name) && !listed(organicNames(true), name)
        && !listed(inorganicSectionNames(), name))
        return Failure { m_fileName + ": no record " + inQuotes(name)
            + " in the \"[acids]\", \"[bases]\" or \"[inorganic acid]\" sections." };
    const DataText record = from->section(name);
    SeaRecord out;
    out.typeCode = record.cell(6, 1);
    for (int j = 1; j <= 4; ++j) {
        if (j >= 2 && !record.cell(1, j).empty())
            break; // the next record begins
        const auto i = static_cast<std::size_t>(j - 1);
        if (record.cell(2, j).empty())
            continue;
        const auto k = number(record, 2, j);
        if (!k)
            return Failure { k.error() };
        out.constants[i] = *k;
        if (*k == 0.0)
            continue;
        for (auto [column, target] :
            { std::pair { 3, &out.a[i] }, std::pair { 4, &out.b[i] }, std::pair { 5, &out.c[i] } }) {
            const auto v = number(record, column, j);
            if (!v)
                return Failure { v.error() };
            *target = *v;
        }
    }
    out.order = ConstantOrder(out.constants);
    return out;
}

std::vector<std::string> AcidData::weakAcids() const
{
    // The list ends at an empty first cell, and at the next part of the file.
    return firstCells(m_text, "[Weak", EmptyCell::Ends);
}

Result<std::vector<double>> AcidData::weakDissociationConstants(std::string_view acid) const
{
    auto section = requiredSection(m_text, "[Weak", "section");
    if (!section)
        return Failure { section.error() };
    if (!listed(weakAcids(), acid))
        return Failure { m_fileName + ": the \"[Weak\" section has no acid " + inQuotes(acid) + "." };
    const DataText line = section->section(acid);
    std::vector<double> ka;
    for (int column = 2; column <= 5 && !line.cell(column, 1).empty(); ++column) {
        const auto v = number(line, column, 1);
        if (!v)
            return Failure { v.error() };
        if (!(*v > 0.0))
            return Failure { cellPlace(line, column, 1) + ": acid " + inQuotes(acid) + ", Ka"
                + std::to_string(column - 1) + " must be a positive number, not " + VisibleText(line.cell(column, 1))
                + "." };
        ka.push_back(*v);
    }
    if (ka.empty())
        return Failure { m_fileName + ": acid " + inQuotes(acid)
            + " has no dissociation constant in the \"[Weak\" section." };
    return ka;
}

std::vector<std::string> AcidData::activityBackgrounds() const
{
    return firstCells(m_text, "[Activity", EmptyCell::Skip);
}

Result<ConversionLine> AcidData::conversion(std::string_view background) const
{
    auto section = requiredSection(m_text, "[Conversion", "section");
    if (!section)
        return Failure { section.error() };
    DataText line;
    if (!lookupWithin(*section, background, line))
        return Failure { m_fileName + ": the \"[Conversion\" section has no line for " + inQuotes(background) + "." };
    const auto a = number(line, 2, 1);
    if (!a)
        return Failure { a.error() };
    const auto b = number(line, 3, 1);
    if (!b)
        return Failure { b.error() };
    return ConversionLine { *a, *b, line.fileLine(1) };
}

Result<ActivityLine> AcidData::activity(std::string_view background) const
{
    auto section = requiredSection(m_text, "[Activity", "section");
    if (!section)
        return Failure { section.error() };
    DataText line;
    if (!lookupWithin(*section, background, line))
        return Failure { m_fileName + ": the \"[Activity\" section has no line for " + inQuotes(background) + "." };
    ActivityLine q {};
    for (int k = 0; k < 4; ++k) {
        const auto v = number(line, k + 2, 1);
        if (!v)
            return Failure { v.error() };
        q[static_cast<std::size_t>(k)] = *v;
    }
    return q;
}

std::optional<double> BackgroundCoefficient(std::string_view background, std::string_view temperature)
{
    struct Row {
        std::string_view background;
        double bStar;
        std::string_view temperature;
    };
    static constexpr Row kTable[] = {
        { "KNO3", 0.0494, "25" },
        { "NaCl", 0.2615, "18" },
        { "KCl", 0.2047, "18" },
        { "NaCl", 0.2664, "25" },
        { "KCl", 0.2122, "25" },
        { "NaNO3", 0.1783, "25" },
    };
    for (const Row& row : kTable)
        if (row.background == background && row.temperature == temperature)
            return row.bStar;
    return std::nullopt;
}

} // namespace veltrane::proteon
