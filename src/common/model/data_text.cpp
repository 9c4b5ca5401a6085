#include "common/model/data_text.h"

#include <algorithm>

#include "common/model/text_file.h"

namespace veltrane {
namespace {

std::shared_ptr<const std::vector<std::size_t>> indexLines(const std::string& text)
{
    auto starts = std::make_shared<std::vector<std::size_t>>();
    if (!text.empty())
        starts->push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && i + 1 < text.size())
            starts->push_back(i + 1);
    return starts;
}

} // namespace

namespace {

// The cleaned text and, for each of its characters, the line of the raw text
// (from 1) it came from.
struct Cleaned {
    std::string text;
    std::vector<int> rawLine;
};

Cleaned clean(std::string_view raw)
{
    // 1. Lines joined with CR LF, and a final CR LF. A line ends at CR LF, LF or
    //    a CR alone (files of old Mac editors).
    Cleaned joined;
    joined.text.reserve(raw.size() + raw.size() / 16 + 2);
    std::size_t pos = 0;
    int lineNumber = 0;
    while (pos < raw.size()) {
        ++lineNumber;
        const std::size_t end = raw.find_first_of("\r\n", pos);
        const std::string_view line
            = raw.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        joined.text.append(line);
        joined.text += "\r\n";
        joined.rawLine.insert(joined.rawLine.end(), line.size() + 2, lineNumber);
        if (end == std::string_view::npos)
            break;
        pos = end + (raw[end] == '\r' && end + 1 < raw.size() && raw[end + 1] == '\n' ? 2 : 1);
    }
    if (raw.empty()) {
        joined.text = "\r\n";
        joined.rawLine = { 1, 1 };
    }

    // 2. Comments: every span from "<" to the next ">" inclusive. An unclosed "<"
    //    stays as it is.
    Cleaned uncommented;
    uncommented.text.reserve(joined.text.size());
    uncommented.rawLine.reserve(joined.text.size());
    auto copy = [&](std::size_t from, std::size_t to) {
        uncommented.text.append(joined.text, from, to - from);
        uncommented.rawLine.insert(uncommented.rawLine.end(), joined.rawLine.begin() + static_cast<long>(from),
            joined.rawLine.begin() + static_cast<long>(to));
    };
    pos = 0;
    while (pos < joined.text.size()) {
        const std::size_t open = joined.text.find('<', pos);
        const std::size_t close = open == std::string::npos ? open : joined.text.find('>', open + 1);
        if (close == std::string::npos) {
            copy(pos, joined.text.size());
            break;
        }
        copy(pos, open);
        pos = close + 1;
    }

    // 3. Leading blanks and line breaks, then empty lines.
    Cleaned out;
    const std::size_t first = uncommented.text.find_first_not_of(" \r\n\t");
    if (first == std::string::npos)
        return out;
    out.text.reserve(uncommented.text.size() - first);
    out.rawLine.reserve(uncommented.text.size() - first);
    for (std::size_t i = first; i < uncommented.text.size(); ++i) {
        out.text += uncommented.text[i];
        out.rawLine.push_back(uncommented.rawLine[i]);
        // Collapsing every CR LF CR LF to CR LF until none is left is the same as
        // never letting a CR LF follow a CR LF.
        const std::size_t n = out.text.size();
        if (n >= 4 && out.text.compare(n - 4, 4, "\r\n\r\n") == 0) {
            out.text.resize(n - 2);
            out.rawLine.resize(n - 2);
        }
    }
    return out;
}

} // namespace

std::string CleanDataText(std::string_view raw)
{
    return clean(raw).text;
}

DataText::DataText(std::string cleanText)
    : m_text(std::make_shared<const std::string>(std::move(cleanText)))
{
    m_lineStarts = indexLines(*m_text);
}

DataText::DataText(
    std::shared_ptr<const std::string> text, std::shared_ptr<const std::vector<std::size_t>> starts, std::size_t begin)
    : m_text(std::move(text))
    , m_lineStarts(std::move(starts))
    , m_begin(begin)
{
}

DataText DataText::FromRaw(std::string_view raw)
{
    Cleaned cleaned = clean(raw);
    DataText text(std::move(cleaned.text));
    auto fileLines = std::make_shared<std::vector<int>>();
    fileLines->reserve(text.m_lineStarts->size());
    for (std::size_t start : *text.m_lineStarts)
        fileLines->push_back(cleaned.rawLine[start]);
    text.m_fileLines = std::move(fileLines);
    return text;
}

int DataText::fileLine(int row) const
{
    const std::size_t start = lineStart(row);
    if (start == std::string::npos || !m_fileLines)
        return 0;
    const auto& starts = *m_lineStarts;
    const auto index
        = static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), start) - starts.begin()) - 1;
    return index < m_fileLines->size() ? (*m_fileLines)[index] : 0;
}

std::string_view DataText::text() const
{
    if (!m_text)
        return {};
    return std::string_view(*m_text).substr(m_begin);
}

std::size_t DataText::lineStart(int row) const
{
    if (!m_text || row < 1 || m_begin >= m_text->size())
        return std::string::npos;
    if (row == 1)
        return m_begin;
    const auto& starts = *m_lineStarts;
    const auto next = std::upper_bound(starts.begin(), starts.end(), m_begin);
    const auto index = static_cast<std::size_t>(next - starts.begin()) + static_cast<std::size_t>(row - 2);
    return index < starts.size() ? starts[index] : std::string::npos;
}

int DataText::lineCount() const
{
    if (!m_text || m_begin >= m_text->size())
        return 0;
    const auto& starts = *m_lineStarts;
    const auto next = std::upper_bound(starts.begin(), starts.end(), m_begin);
    return 1 + static_cast<int>(starts.end() - next);
}

std::string_view DataText::line(int row) const
{
    const std::size_t start = lineStart(row);
    if (start == std::string::npos)
        return {};
    std::string_view all(*m_text);
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos)
        end = all.size();
    std::string_view l = all.substr(start, end - start);
    if (!l.empty() && l.back() == '\r')
        l.remove_suffix(1);
    return l;
}

std::string DataText::rawCell(int column, int row) const
{
    if (column < 1)
        return {};
    std::string_view l = line(row);
    for (int c = 1; c < column; ++c) {
        const std::size_t tab = l.find('\t');
        if (tab == std::string_view::npos)
            return {};
        l.remove_prefix(tab + 1);
    }
    const std::size_t tab = l.find('\t');
    return std::string(l.substr(0, tab));
}

std::string DataText::cell(int column, int row) const
{
    std::string s = rawCell(column, row);
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

bool DataText::contains(std::string_view key) const
{
    return text().find(key) != std::string_view::npos;
}

bool DataText::findSection(std::string_view key, DataText& out) const
{
    const std::size_t at = text().find(key);
    if (at == std::string_view::npos) {
        out = *this;
        return false;
    }
    out = DataText(m_text, m_lineStarts, m_begin + at);
    out.m_fileLines = m_fileLines;
    return true;
}

DataText DataText::section(std::string_view key) const
{
    DataText out;
    findSection(key, out);
    return out;
}

Result<DataText> LoadDataText(const std::filesystem::path& file)
{
    auto raw = ReadTextFile(file);
    if (!raw)
        return Failure { raw.error() };
    return DataText::FromRaw(*raw);
}

std::string EmptyDataFileMessage(const std::filesystem::path& file)
{
    return file.filename().string() + " holds no data (only comments and blanks): " + file.string();
}

} // namespace veltrane
