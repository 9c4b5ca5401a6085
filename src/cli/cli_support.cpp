#include "cli/cli_support.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "common/model/data_files.h"
#include "common/model/number_parse.h"
#include "common/model/number_text.h"

namespace veltrane::cli {
namespace {

std::string cellText(const Cell& cell)
{
    if (const auto* d = std::get_if<double>(&cell))
        return FullPrecision(*d == 0 ? 0.0 : *d); // no "-0"
    if (const auto* i = std::get_if<long long>(&cell))
        return std::to_string(*i);
    if (const auto* t = std::get_if<std::string>(&cell))
        return *t;
    return {};
}

std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string tsvField(std::string text)
{
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return text;
}

} // namespace

Format Context::outputFormat() const
{
    if (format == "csv")
        return Format::Csv;
    if (format == "json")
        return Format::Json;
    return Format::Tsv;
}

void Context::print(const Table& table) const
{
    // No figure that is not finite reaches the output: such a cell is printed
    // empty and the command fails after the table, naming the first one.
    std::size_t count = 0;
    std::string first;
    Table shown;
    const Table* printed = &table;
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const auto* d = std::get_if<double>(&table.rows[r][c]);
            if (!d || std::isfinite(*d))
                continue;
            if (count++ == 0) {
                shown = table;
                printed = &shown;
                first = "row " + std::to_string(r + 1)
                    + (c < table.columns.size() ? ", column " + table.columns[c] : std::string());
            }
            shown.rows[r][c] = kNoValue;
        }
    PrintTable(*printed, outputFormat(), *out);
    if (count > 0)
        Fail(first + ": the calculation gives no finite value"
            + (count > 1 ? " (" + std::to_string(count) + " cells left empty)" : std::string(" (left empty)")));
}

void Context::warn(std::string_view message) const
{
    std::string text = PlainLines(message);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    *err << "warning: " << text << '\n';
}

void Context::report(const veltrane::Message& message) const
{
    *err << "warning: " << PlainText(message) << '\n';
}

void Context::report(const veltrane::Messages& messages) const
{
    for (const auto& m : messages)
        report(m);
}

void Context::reportOrFail(const veltrane::Messages& messages) const
{
    const veltrane::Message* stopping = nullptr;
    for (const auto& m : messages) {
        if (m.stops && !stopping)
            stopping = &m;
        else if (!m.stops)
            report(m);
    }
    if (stopping)
        Fail(PlainText(*stopping));
}

std::filesystem::path Context::dataFile(std::string_view fileName, std::string_view programFolder) const
{
    auto found = LocateDataFile(fileName, programFolder, dataFolder);
    if (!found)
        Fail(found.error());
    return *found;
}

void Fail(const std::string& message)
{
    throw CommandFailure(message);
}

double NumberOption(const std::string& text, std::string_view optionName)
{
    const auto value = ParseDouble(text);
    if (!value)
        Fail(std::string(optionName) + ": " + value.error());
    return *value;
}

long long IntegerOption(const std::string& text, std::string_view optionName)
{
    const auto value = ParseInteger(text);
    if (!value)
        Fail(std::string(optionName) + ": " + value.error());
    return *value;
}

double NumberOptionIn(const std::string& text, std::string_view optionName, double lowest, double highest)
{
    const double value = NumberOption(text, optionName);
    if (!(value >= lowest && value <= highest))
        Fail(std::string(optionName) + ": " + text + " is outside the range " + GeneralText(lowest) + " to "
            + GeneralText(highest));
    return value;
}

long long IntegerOptionIn(const std::string& text, std::string_view optionName, long long lowest, long long highest)
{
    const long long value = IntegerOption(text, optionName);
    if (value < lowest || value > highest)
        Fail(std::string(optionName) + ": " + text + " is outside the range " + std::to_string(lowest) + " to "
            + std::to_string(highest));
    return value;
}

std::string FullPrecision(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void PrintTable(const Table& table, Format format, std::ostream& out)
{
    switch (format) {
    case Format::Tsv:
    case Format::Csv: {
        const char sep = format == Format::Tsv ? '\t' : ',';
        auto field = [&](const std::string& t) { return format == Format::Tsv ? tsvField(t) : csvField(t); };
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            out << (c ? std::string(1, sep) : std::string()) << field(table.columns[c]);
        out << '\n';
        for (const auto& row : table.rows) {
            for (std::size_t c = 0; c < row.size(); ++c)
                out << (c ? std::string(1, sep) : std::string()) << field(cellText(row[c]));
            out << '\n';
        }
        break;
    }
    case Format::Json: {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const auto& row : table.rows) {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            for (std::size_t c = 0; c < row.size() && c < table.columns.size(); ++c) {
                const Cell& cell = row[c];
                if (const auto* d = std::get_if<double>(&cell)) {
                    if (std::isfinite(*d))
                        object[table.columns[c]] = *d == 0 ? 0.0 : *d;
                    else
                        object[table.columns[c]] = nullptr;
                } else if (const auto* i = std::get_if<long long>(&cell)) {
                    object[table.columns[c]] = *i;
                } else if (const auto* t = std::get_if<std::string>(&cell)) {
                    object[table.columns[c]] = *t;
                } else {
                    object[table.columns[c]] = nullptr;
                }
            }
            rows.push_back(std::move(object));
        }
        out << rows.dump(2) << '\n';
        break;
    }
    }
}

} // namespace veltrane::cli
