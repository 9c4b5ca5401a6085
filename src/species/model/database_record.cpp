#include "species/model/database_record.h"

#include "common/model/message.h"
#include "common/model/number_parse.h"
#include "common/model/text_file.h"

#include <cmath>

namespace veltrane::species {

namespace {

void addComplex(SpeciationProfile& p, const std::string& lgText, std::initializer_list<int> coefficients)
{
    Equilibrium& e = p.constants[static_cast<std::size_t>(p.constantCount++)];
    e = Equilibrium {};
    e.lgText = lgText;
    e.lg = ParseDouble(lgText).valueOr(0.0);
    int j = 0;
    for (int c : coefficients)
        e.coefficients[static_cast<std::size_t>(j++)] = c;
}

bool isTwoReactantRecord(const std::vector<std::string>& lines)
{
    const std::string title = TrimmedText(lines[1]);
    const std::string reactantLine = TrimmedText(lines[2]);
    return title.find("Hydroxide") != std::string::npos || reactantLine.find("H+") != std::string::npos
        || reactantLine.find("D+") != std::string::npos;
}

// A fault of a record: the line it lies in (counted from 1; 0 for a wrong line
// count) and what is wrong.
struct RecordFault {
    std::size_t line = 0;
    std::string what;
};

// The first lg line the system would use (4 and 5; 13 and 14 of a 20-line
// metal record) that is not empty and holds no finite number.
std::optional<RecordFault> checkRecord(const std::vector<std::string>& lines)
{
    const std::size_t count = lines.size();
    if (count != 11 && count != 20)
        return RecordFault { 0, {} };
    std::vector<std::size_t> lgLines { 3, 4 };
    if (count == 20 && !isTwoReactantRecord(lines))
        lgLines.insert(lgLines.end(), { 12, 13 });
    for (std::size_t i : lgLines) {
        const std::string text = TrimmedText(lines[i]);
        if (text.empty())
            continue;
        const Result<double> lg = ParseDouble(text);
        if (!lg || !std::isfinite(*lg))
            return RecordFault { i + 1, "\"" + PlainLines(text) + "\" is not an lg value (a number)" };
    }
    return std::nullopt;
}

DatabaseRecord buildRecord(const std::vector<std::string>& lines);

} // namespace

Result<DatabaseRecord> ImportDatabaseRecord(const std::vector<std::string>& lines)
{
    if (const auto fault = checkRecord(lines)) {
        if (fault->line == 0)
            return Failure { "Clipboard error after line " + std::to_string(lines.size()) };
        return Failure { "Clipboard error in line " + std::to_string(fault->line) + ": " + fault->what };
    }
    return buildRecord(lines);
}

Result<DatabaseRecord> ImportDatabaseRecordFile(const std::vector<std::string>& lines, std::string_view fileName)
{
    if (const auto fault = checkRecord(lines)) {
        if (fault->line == 0)
            return Failure { std::string(fileName) + ": a database record has 11 or 20 lines, this file has "
                + std::to_string(lines.size()) };
        return Failure { std::string(fileName) + ", line " + std::to_string(fault->line) + ": " + fault->what };
    }
    return buildRecord(lines);
}

namespace {

DatabaseRecord buildRecord(const std::vector<std::string>& lines)
{
    const std::size_t count = lines.size();
    auto line = [&](std::size_t i) { return TrimmedText(lines[i]); };

    DatabaseRecord record;
    record.additionalData[0] = lines[5] + "      " + line(6);
    record.additionalData[1] = lines[7] + "      " + line(8);
    record.additionalData[2] = line(9);
    record.additionalData[3] = line(10);
    if (count == 20) {
        record.additionalData[4] = lines[14] + "     " + line(15);
        record.additionalData[5] = lines[16] + "     " + line(17);
        record.additionalData[6] = line(18);
    }

    SpeciationProfile& p = record.profile;
    p.reactants.fill(Reactant {});
    p.constants.fill(Equilibrium {});
    p.constantCount = 0;
    p.title = line(1);
    const std::string reactantLine = line(2);
    const bool hydrolysis = p.title.find("Hydroxide") != std::string::npos;
    const bool deuteron = reactantLine.find("D+") != std::string::npos;
    const bool twoReactants = hydrolysis || reactantLine.find("H+") != std::string::npos || deuteron;

    if (twoReactants) {
        p.reactantCount = 2;
        p.reactants[0] = { hydrolysis ? reactantLine : "ligand", 1.0, 0.001 };
        p.reactants[1] = { deuteron && !hydrolysis ? "duterium" : "hydrogen", 1.0, 0.001 };
        if (!line(3).empty())
            addComplex(p, line(3), { 1, 1 });
        if (!line(4).empty())
            addComplex(p, line(4), { 1, 2 });
        if (hydrolysis)
            addComplex(p, "-14.0", { 0, -1 });
        // Lines 12 and 13 (ligand protonation) have no reactant of their own in
        // a two-reactant system; they are not applied.
    } else {
        p.reactantCount = 3;
        p.reactants[0] = { reactantLine, 1.0, 0.001 };
        p.reactants[1] = { "ligand", 2.0, 0.002 };
        p.reactants[2] = { "hydrogen", 1.0, 0.001 };
        if (!line(3).empty())
            addComplex(p, line(3), { 1, 1, 0 });
        if (!line(4).empty())
            addComplex(p, line(4), { 1, 2, 0 });
        if (count == 20) {
            if (!line(12).empty())
                addComplex(p, line(12), { 0, 1, 1 });
            if (!line(13).empty())
                addComplex(p, line(13), { 0, 1, 2 });
        }
    }
    if (p.constantCount == 0)
        addComplex(p, "1.0", {});
    SetPlaceholderSolid(p);
    NameSpecies(p);
    return record;
}

} // namespace

std::optional<std::vector<std::string>> ClipboardRecordLines(std::string_view text)
{
    if (text.size() < 8 || (text.substr(0, 8) != "MiniQORA" && text.substr(0, 8) != "FullQORA"))
        return std::nullopt;
    text = text.substr(0, 767);
    std::vector<std::string> lines;
    std::string current;
    bool pending = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // CR LF from the database program; a bare LF, as Linux programs put
        // text on the clipboard, ends a line as well.
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(current);
            current.clear();
            pending = false;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            current += text[i];
            pending = true;
        }
    }
    if (pending)
        lines.push_back(current);
    return lines;
}

} // namespace veltrane::species
