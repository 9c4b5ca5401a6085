#include "heatwise/model/data_table.h"

#include <cmath>
#include <limits>

#include "common/model/message.h"
#include "common/model/number_parse.h"
#include "common/model/text_file.h"

namespace veltrane::heatwise {

const char* const kDataFormatMessage
    = "Enter data in the format:  < comments >\r\n T,K + space(s) + lg K + space(s) + error in lg K\r\n"
      "e.g.  < sample data >\r\n       418.25  3.01  0.008\r\n       421.75  3.08  0.006\r\n"
      "       422.35  3.02  0.008  etc.\r\n include a minimum of 3 sets of values";

bool DataTable::addPoint(double kelvin, double lgK, double sigma)
{
    if (n >= kMaxPoints)
        return false;
    ++n;
    at(n, kColT) = static_cast<float>(kelvin);
    at(n, kColLgK) = static_cast<float>(lgK);
    at(n, kColSigma) = static_cast<float>(sigma);
    return true;
}

namespace {

bool isComment(std::string_view line)
{
    return line.find_first_of("<>") != std::string_view::npos;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Whether a value keeps its meaning in the single-precision table: not above
// the largest float, and not a non-zero value so small that it would be
// stored as 0 or lose its digits.
bool fitsSinglePrecision(double value)
{
    const double magnitude = std::fabs(value);
    return magnitude <= std::numeric_limits<float>::max()
        && (magnitude == 0.0 || magnitude >= std::numeric_limits<float>::min());
}

constexpr const char* kFieldNames[3] = { "T", "lg K", "error in lg K" };

bool isEmptyLine(std::string_view line)
{
    for (char c : line)
        if (!isBlank(c))
            return false;
    return true;
}

} // namespace

std::string TooFewPointsMessage(int n)
{
    return "A minimum of 3 data sets required. You have only " + std::to_string(n);
}

Result<DataRead> ReadDataTextRows(std::string_view text, std::string_view sourceName)
{
    DataRead read;
    const auto lines = SplitLines(text);
    const std::string where(sourceName);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int lineNumber = static_cast<int>(i) + 1;
        if (isComment(line))
            continue;
        if (isEmptyLine(line))
            break;
        const std::string at = where + ", line " + std::to_string(lineNumber) + ": ";
        const auto cells = fields(line);
        if (cells.size() != 3)
            return Failure { at + "3 numbers expected (T, K; lg K; error in lg K), found "
                + std::to_string(cells.size()) };
        double values[3];
        for (std::size_t c = 0; c < 3; ++c) {
            const auto value = ParseDouble(cells[c]);
            if (!value)
                return Failure { at + "\"" + PlainLines(cells[c]) + "\" is not a valid number" };
            if (!fitsSinglePrecision(*value))
                return Failure { at + kFieldNames[c] + " " + std::string(cells[c])
                    + " is outside the range of a stored figure (1.2E-38 to 3.4E38 in magnitude, or 0)" };
            values[c] = *value;
        }
        if (!(values[0] > 0.0))
            return Failure { at + "the temperature must be above 0 K" };
        if (!(values[2] > 0.0))
            return Failure { at + "the error in lg K must be greater than 0 (it sets the weight 1/error²)" };
        if (!read.table.addPoint(values[0], values[1], values[2]))
            return Failure { at + "more than " + std::to_string(kMaxPoints)
                + " data lines; a calculation takes at most " + std::to_string(kMaxPoints) + " points" };
        read.textLines.push_back(lineNumber);
    }
    return read;
}

Result<DataRead> ReadDataText(std::string_view text, std::string_view sourceName)
{
    auto read = ReadDataTextRows(text, sourceName);
    if (!read)
        return read;
    if (read->table.n <= 2)
        return Failure { std::string(sourceName) + ": " + TooFewPointsMessage(read->table.n) };
    return read;
}

int TextLineOfDataLine(std::string_view text, int dataLine)
{
    const auto lines = SplitLines(text);
    int count = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isComment(lines[i]))
            continue;
        if (++count == dataLine)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

} // namespace veltrane::heatwise
