#include "brenna/model/electrolyte_data.h"

#include "common/model/data_text.h"
#include "common/model/message.h"
#include "common/model/number_parse.h"
#include "common/model/text_file.h"

namespace veltrane::brenna {

namespace {

std::string StripParentheses(std::string s)
{
    std::string out;
    for (char c : s)
        if (c != '(' && c != ')')
            out += c;
    return out;
}

} // namespace

ElectrolyteData ElectrolyteData::Parse(std::string_view raw, std::string fileName)
{
    ElectrolyteData data;
    const DataText text = DataText::FromRaw(raw);
    const int count = text.lineCount();

    auto number = [&](int column, int row, std::string cell, double& out, std::string& error) {
        if (!error.empty())
            return;
        auto v = ParseDouble(cell);
        if (v) {
            out = *v;
            return;
        }
        error = fileName + ", line " + std::to_string(text.fileLine(row)) + ", field " + std::to_string(column) + ": \""
            + VisibleText(cell) + "\" is not a valid number";
    };

    // The list part: two lines per electrolyte up to the first line with "[".
    int listEnd = count;
    for (int row = 1; row <= count; ++row)
        if (text.line(row).find('[') != std::string_view::npos) {
            listEnd = row - 1;
            break;
        }
    for (int row = 1; row <= listEnd; row += 2) {
        Electrolyte e;
        e.name = text.cell(1, row);
        if (e.name.empty())
            continue;
        if (e.name != kWater) {
            const std::string limit = text.cell(2, row);
            if (!limit.empty()) {
                double v = 0;
                number(2, row, limit, v, e.error);
                e.limit = v;
            }
            number(3, row, text.cell(3, row), e.k1Molal, e.error);
            number(4, row, text.cell(4, row), e.k2Molal, e.error);
            const std::string mass = text.cell(6, row);
            if (!mass.empty())
                number(6, row, mass, e.molarMass, e.error);
            // The solubility per litre divides by the molar mass.
            if (e.error.empty() && !(e.molarMass > 0.0))
                e.error = fileName + ", line " + std::to_string(text.fileLine(row)) + ", field 6 (molar mass): \""
                    + VisibleText(mass) + "\" g/mol is not above 0";
            number(3, row + 1, StripParentheses(text.cell(3, row + 1)), e.k1Molar, e.error);
            number(4, row + 1, StripParentheses(text.cell(4, row + 1)), e.k2Molar, e.error);
        }
        data.m_entries.push_back(std::move(e));
    }

    // Temperature sections: a header "[name]" and the lines that follow it.
    for (int row = listEnd + 1; row <= count; ++row) {
        const std::string key = text.cell(1, row);
        if (key.size() < 3 || key.front() != '[' || key.back() != ']')
            continue;
        TemperatureSection section;
        const std::string limit = text.cell(6, row);
        if (!limit.empty()) {
            double v = 0;
            number(6, row, limit, v, section.error);
            section.limit = v;
        }
        for (int r = row; r <= count; ++r) {
            if (r > row && text.cell(1, r).find('[') != std::string::npos)
                break;
            if (text.cell(2, r).empty())
                break;
            TemperatureLine line;
            number(2, r, text.cell(2, r), line.t, section.error);
            number(3, r, text.cell(3, r), line.a0, section.error);
            number(4, r, text.cell(4, r), line.a1, section.error);
            number(5, r, text.cell(5, r), line.a2, section.error);
            section.lines.push_back(line);
        }
        data.m_sections.emplace_back(key.substr(1, key.size() - 2), std::move(section));
    }
    return data;
}

Result<ElectrolyteData> ElectrolyteData::Load(const std::filesystem::path& file)
{
    auto raw = ReadTextFile(file);
    if (!raw)
        return Failure { raw.error() };
    ElectrolyteData data = Parse(*raw, file.filename().string());
    // An empty list is a broken file, not a program without electrolytes.
    if (data.m_entries.empty())
        return Failure { EmptyDataFileMessage(file) };
    return data;
}

std::vector<std::string> ElectrolyteData::names() const
{
    std::vector<std::string> out;
    for (const auto& e : m_entries)
        out.push_back(e.name);
    return out;
}

std::vector<std::string> ElectrolyteData::compareNames() const
{
    std::vector<std::string> out;
    for (const auto& e : m_entries)
        if (e.name != kWater)
            out.push_back(e.name);
    return out;
}

const Electrolyte* ElectrolyteData::find(std::string_view name) const
{
    for (const auto& e : m_entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

const TemperatureSection* ElectrolyteData::section(std::string_view name) const
{
    for (const auto& [key, s] : m_sections)
        if (key == name)
            return &s;
    return nullptr;
}

} // namespace veltrane::brenna
