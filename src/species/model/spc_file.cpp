#include "species/model/spc_file.h"

#include "common/model/message.h"
#include "common/model/number_parse.h"
#include "common/model/number_text.h"
#include "common/model/text_file.h"
#include "species/model/database_record.h"

namespace veltrane::species {

namespace {

std::vector<std::string> splitAtCommas(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return fields;
}

void appendEquilibriumLine(std::vector<std::string>& lines, const Equilibrium& e, int reactants)
{
    std::string line = e.lgText;
    for (int j = 0; j < reactants; ++j)
        line += ", " + std::to_string(e.coefficients[static_cast<std::size_t>(j)]);
    lines.push_back(std::move(line));
}

// Reads the lines of a .spc file one by one and says where a fault lies.
class SpcReader {
public:
    SpcReader(const std::vector<std::string>& lines, std::string_view fileName)
        : m_lines(lines)
        , m_file(fileName)
    {
    }

    Failure fault(std::size_t lineIndex, const std::string& what) const
    {
        return Failure { m_file + ", line " + std::to_string(lineIndex + 1) + ": " + what };
    }

    // The next line, trimmed; fails when the file has ended.
    Result<std::string> next(const std::string& expected)
    {
        if (m_next >= m_lines.size())
            return fault(m_next, "the file ends here, " + expected + " was expected");
        return TrimmedText(m_lines[m_next++]);
    }

    Result<int> count(const std::string& what, int minimum, int maximum)
    {
        const Result<std::string> line = next(what);
        if (!line)
            return Failure { line.error() };
        const Result<long long> value = ParseInteger(*line);
        if (!value)
            return fault(m_next - 1, "\"" + VisibleText(*line) + "\" is not a whole number (" + what + ")");
        if (*value < minimum || *value > maximum)
            return fault(m_next - 1,
                what + " " + std::to_string(*value) + " is outside " + std::to_string(minimum) + " to "
                    + std::to_string(maximum));
        return static_cast<int>(*value);
    }

    Status equilibrium(Equilibrium& e, int reactants, const std::string& what)
    {
        const Result<std::string> line = next(what);
        if (!line)
            return Failure { line.error() };
        const std::vector<std::string> fields = splitAtCommas(*line);
        if (static_cast<int>(fields.size()) != reactants + 1)
            return fault(m_next - 1,
                "\"" + VisibleText(*line) + "\" should hold the lg value and " + std::to_string(reactants)
                    + " coefficients separated by commas");
        e = Equilibrium {};
        e.lgText = TrimmedText(fields[0]);
        const Result<double> lg = ParseDouble(e.lgText);
        e.lg = lg ? *lg : 0.0; // an lg text that is no number is kept and refused at calculation
        for (int j = 0; j < reactants; ++j) {
            const std::string field = TrimmedText(fields[static_cast<std::size_t>(j + 1)]);
            // The rule of the input tables: a whole number from −999 to 999.
            const Result<int> c = ParseCoefficient(field);
            if (!c)
                return fault(m_next - 1,
                    c.error() == CoefficientRangeMessage(field)
                        ? c.error()
                        : "\"" + VisibleText(field) + "\" is not a valid coefficient (a whole number)");
            e.coefficients[static_cast<std::size_t>(j)] = *c;
        }
        return Status::Ok();
    }

private:
    const std::vector<std::string>& m_lines;
    std::string m_file;
    std::size_t m_next = 0;
};

bool hasDatabaseTag(const std::string& line)
{
    return line.find("FullQORA") != std::string::npos || line.find("MiniQORA") != std::string::npos;
}

// A database record carries a tag in its first line and the title of its
// system in its second; a .spc file has the reactant count, a whole number, in
// its second line. A system imported from a record keeps the record's title,
// which may carry a tag itself: the file it is saved as is a .spc file all the
// same.
bool isDatabaseRecord(const std::vector<std::string>& lines)
{
    if (lines.empty() || !hasDatabaseTag(lines[0]))
        return false;
    return lines.size() < 2 || !ParseInteger(TrimmedText(lines[1]));
}

} // namespace

std::vector<std::string> DataFileLines(SpeciationProfile& profile)
{
    const int n = profile.reactantCount;
    std::vector<std::string> lines;
    lines.push_back(profile.title);
    lines.push_back(std::to_string(n));
    for (int j = 0; j < n - 1; ++j) {
        Reactant& r = profile.reactants[static_cast<std::size_t>(j)];
        r.totalMmol = r.totalMol * 1000.0;
        lines.push_back(r.name);
        std::string total = FormatFixed(r.totalMmol, 11, 6);
        // a tiny negative total rounds to "-0.000000", which reads back as 0
        // and would then be written without its sign
        if (ParseDouble(TrimmedText(total)).valueOr(1.0) == 0.0)
            total = FormatFixed(0.0, 11, 6);
        lines.push_back(total);
    }
    lines.push_back(std::to_string(profile.constantCount));
    for (int k = 0; k < profile.constantCount; ++k)
        appendEquilibriumLine(lines, profile.constants[static_cast<std::size_t>(k)], n);
    lines.push_back(std::to_string(profile.activeSolids()));
    for (int s = 0; s < profile.activeSolids(); ++s)
        appendEquilibriumLine(lines, profile.solids[static_cast<std::size_t>(s)], n);
    return lines;
}

Status WriteDataFile(SpeciationProfile& profile, const std::filesystem::path& file)
{
    SpeciationProfile copy = profile;
    const Status written = WriteTextFileAtomic(file, JoinCrLf(DataFileLines(copy)));
    if (!written)
        return written;
    profile = std::move(copy);
    profile.fileName = file.string();
    return Status::Ok();
}

Result<OpenedSystem> ReadDataLines(const std::vector<std::string>& lines, std::string_view fileName)
{
    if (isDatabaseRecord(lines)) {
        Result<DatabaseRecord> record = ImportDatabaseRecordFile(lines, fileName);
        if (!record)
            return Failure { record.error() };
        OpenedSystem opened;
        opened.profile = std::move(record.value().profile);
        opened.fromDatabase = true;
        opened.additionalData = record.value().additionalData;
        return opened;
    }

    SpcReader reader(lines, fileName);
    OpenedSystem opened;
    SpeciationProfile& p = opened.profile;
    p.reactants.fill(Reactant {});
    p.constants.fill(Equilibrium {});

    const Result<std::string> title = reader.next("the title");
    if (!title)
        return Failure { title.error() };
    p.title = *title;

    const Result<int> n = reader.count("the number of reactants (hydrogen included)", kMinReactants, kMaxReactants);
    if (!n)
        return Failure { n.error() };
    p.reactantCount = *n;
    for (int j = 0; j < *n - 1; ++j) {
        const std::string which = "reactant " + std::to_string(j + 1);
        const Result<std::string> name = reader.next("the name of " + which);
        if (!name)
            return Failure { name.error() };
        const Result<std::string> totalText = reader.next("the total of " + which);
        if (!totalText)
            return Failure { totalText.error() };
        const Result<double> total = ParseDouble(*totalText);
        if (!total)
            return reader.fault(static_cast<std::size_t>(2 * j + 3),
                "\"" + VisibleText(*totalText) + "\" is not a valid number (total of " + which + " in mmol/l)");
        p.reactants[static_cast<std::size_t>(j)] = { *name, *total, *total * 0.001 };
    }
    p.reactants[static_cast<std::size_t>(*n - 1)] = { "hydrogen", 1.0, 0.001 };

    const Result<int> nc = reader.count("the number of constants", 1, kMaxConstants);
    if (!nc)
        return Failure { nc.error() };
    p.constantCount = *nc;
    for (int k = 0; k < *nc; ++k) {
        const Status s
            = reader.equilibrium(p.constants[static_cast<std::size_t>(k)], *n, "constant " + std::to_string(k + 1));
        if (!s)
            return Failure { s.error() };
    }

    const Result<int> nsp = reader.count("the number of solubility products", 0, kMaxSolids);
    if (!nsp)
        return Failure { nsp.error() };
    if (*nsp == 0) {
        SetPlaceholderSolid(p);
    } else {
        p.solids.fill(Equilibrium {});
        p.solidCount = *nsp;
        p.includeSolubility = true;
        for (int s = 0; s < *nsp; ++s) {
            const Status st = reader.equilibrium(
                p.solids[static_cast<std::size_t>(s)], *n, "solubility product " + std::to_string(s + 1));
            if (!st)
                return Failure { st.error() };
        }
    }
    NameSpecies(p);
    return opened;
}

Result<OpenedSystem> ReadDataFile(const std::filesystem::path& file)
{
    const Result<std::string> text = ReadTextFile(file);
    if (!text)
        return Failure { text.error() };
    Result<OpenedSystem> opened = ReadDataLines(SplitLines(*text), file.filename().string());
    if (opened && !opened->fromDatabase)
        opened.value().profile.fileName = file.string();
    return opened;
}

Status CheckLgTexts(const SpeciationProfile& profile, std::string_view fileName)
{
    // Lines from 1: title, reactant count, a name and a total for each reactant
    // but hydrogen, the constant count, the constants, the solid count, the
    // solubility products.
    const int firstConstant = 2 * profile.reactantCount + 2;
    auto fault = [&](int line, const std::string& what, const std::string& text) {
        return Failure { std::string(fileName) + ", line " + std::to_string(line) + ", " + what + ": "
            + NotANumberMessage(text) };
    };
    for (int k = 0; k < profile.constantCount; ++k) {
        const std::string& text = profile.constants[static_cast<std::size_t>(k)].lgText;
        if (!ParseDouble(text))
            return fault(firstConstant + k, std::string("lg beta of constant ") + ConstantSymbol(k), text);
    }
    if (!profile.includeSolubility)
        return Status::Ok();
    for (int s = 0; s < profile.solidCount; ++s) {
        const std::string& text = profile.solids[static_cast<std::size_t>(s)].lgText;
        if (!ParseDouble(text))
            return fault(
                firstConstant + profile.constantCount + 1 + s, std::string("lg SP of solid ") + SolidSymbol(s), text);
    }
    return Status::Ok();
}

} // namespace veltrane::species
