#pragma once
// The cleaned data text of the programs' plain-text data files (O2_input.txt,
// AB_input.txt, ELS_input.txt): comments "<" … ">" removed, leading blanks and
// empty lines dropped, lines ending in CR LF. It is read by cells: cell
// (column, row) is the column-th TAB-separated field of the row-th line, both
// from 1, with every blank removed; cells beyond the text are empty. A section
// lookup gives the text from the first occurrence of a key to the end (the whole
// text when the key does not occur); lookups chain, and row 1 of a section is the
// line holding the key, counted from the key itself.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/model/result.h"

namespace veltrane {

//! The three clean-up steps on a raw text (any line ends): lines joined with
//! CR LF plus a final CR LF, every "<" … ">" span deleted (across lines too),
//! blanks/CR/LF/TAB at the very start deleted, every CR LF CR LF reduced to one
//! CR LF until no empty line is left.
std::string CleanDataText(std::string_view raw);

class DataText {
public:
    DataText() = default;
    //! A text that is already clean (see CleanDataText).
    explicit DataText(std::string cleanText);
    //! Cleans `raw` first.
    static DataText FromRaw(std::string_view raw);

    //! The whole text this view starts with (from its key to the end).
    std::string_view text() const;
    bool empty() const { return text().empty(); }

    //! Number of lines from the start of this view.
    int lineCount() const;
    //! Line `row` (from 1) without its CR LF; empty beyond the end.
    std::string_view line(int row) const;
    //! Field `column` of line `row` (both from 1), every blank removed.
    std::string cell(int column, int row) const;
    //! The field as it stands, blanks kept (for names that hold blanks on purpose).
    std::string rawCell(int column, int row) const;

    //! The line of the file as read (from 1) that holds line `row` of this view,
    //! so that a message names the line the user sees in an editor; 0 beyond the
    //! end or for a text that was not cleaned from a file's raw text.
    int fileLine(int row) const;

    //! Whether `key` occurs in this view.
    bool contains(std::string_view key) const;
    //! The text from the first occurrence of `key` to the end; the whole view
    //! when `key` does not occur.
    DataText section(std::string_view key) const;
    //! Like section(), but says whether the key was found.
    bool findSection(std::string_view key, DataText& out) const;

private:
    DataText(std::shared_ptr<const std::string> text, std::shared_ptr<const std::vector<std::size_t>> starts,
        std::size_t begin);
    // Byte offset of the start of line `row` of this view, or npos beyond the end.
    std::size_t lineStart(int row) const;

    std::shared_ptr<const std::string> m_text;
    std::shared_ptr<const std::vector<std::size_t>> m_lineStarts; // of the whole text
    std::shared_ptr<const std::vector<int>> m_fileLines; // raw line of each line of the whole text
    std::size_t m_begin = 0;
};

//! Reads a data file (UTF-8, or Windows-1252 when it is not valid UTF-8) and
//! cleans it. A missing or unreadable file fails with a message naming it.
Result<DataText> LoadDataText(const std::filesystem::path& file);

//! The message of a data file that holds nothing but comments and blanks.
std::string EmptyDataFileMessage(const std::filesystem::path& file);

} // namespace veltrane
