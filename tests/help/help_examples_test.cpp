// The worked examples of the help pages (data/help/*.html), run through the
// built veltrane tool: each <pre class="example" data-command="veltrane ...">
// holds the command's table as the page shows it, and every figure of the
// page must agree with the tool's output to the digits the page writes.
//
// The page's block is the header line and any of the rows, in order (a row of
// "…" stands for rows left out); a row is found by its first cell. A number
// agrees when it differs from the tool's by at most half a unit of its last
// written digit; other cells agree when they are equal. The optional
// attribute data-folder names the folder of the built suite that the command
// runs in (for example files named relative to it).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Example {
    std::string page;
    std::string command;
    std::string folder;
    std::string expected;
};

std::string ReadWhole(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Unescape(std::string text)
{
    static const std::array<std::pair<const char*, const char*>, 5> kEntities { { { "&lt;", "<" }, { "&gt;", ">" },
        { "&quot;", "\"" }, { "&#39;", "'" }, { "&amp;", "&" } } };
    for (const auto& [entity, character] : kEntities) {
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), character);
    }
    return text;
}

std::string Attribute(const std::string& tag, const std::string& name)
{
    const std::regex pattern(name + "=\"([^\"]*)\"");
    std::smatch match;
    return std::regex_search(tag, match, pattern) ? Unescape(match[1].str()) : std::string();
}

std::vector<Example> ExamplesOf(const fs::path& page)
{
    const std::string html = ReadWhole(page);
    const std::regex block(R"(<pre class="example"([^>]*)>([\s\S]*?)</pre>)");
    std::vector<Example> out;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), block); it != std::sregex_iterator(); ++it) {
        const std::string tag = (*it)[1].str();
        std::string body = Unescape(std::regex_replace((*it)[2].str(), std::regex("<[^>]*>"), ""));
        out.push_back(
            { page.filename().string(), Attribute(tag, "data-command"), Attribute(tag, "data-folder"), body });
    }
    return out;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return cells;
        start = tab + 1;
    }
}

std::optional<double> Number(const std::string& cell)
{
    if (cell.empty())
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(cell.c_str(), &end);
    if (end != cell.c_str() + cell.size() || errno != 0)
        return std::nullopt;
    return value;
}

//! Half a unit of the last digit written in `cell` ("8.26" -> 0.005, "1.5e-05" -> 5e-07).
double HalfLastDigit(const std::string& cell)
{
    const std::size_t exponentAt = cell.find_first_of("eE");
    const std::string mantissa = cell.substr(0, exponentAt);
    const int exponent = exponentAt == std::string::npos ? 0 : std::atoi(cell.c_str() + exponentAt + 1);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return 0.5 * std::pow(10.0, exponent - decimals) * (1 + 1e-9);
}

//! Whether a row's first cell is the page's: as a number, to the page's digits
//! and to a few parts in 10⁶, so that "12" does not find the row of 11.6.
bool KeysAgree(const std::string& page, const std::string& tool)
{
    const auto expected = Number(page);
    const auto actual = Number(tool);
    if (expected && actual)
        return std::fabs(*expected - *actual)
            <= std::min(HalfLastDigit(page), 1e-5 * std::max(1.0, std::fabs(*expected)));
    return page == tool;
}

bool CellsAgree(const std::string& page, const std::string& tool)
{
    const auto expected = Number(page);
    const auto actual = Number(tool);
    if (expected && actual)
        return std::fabs(*expected - *actual) <= HalfLastDigit(page);
    return page == tool;
}

std::string Quoted(const std::string& word)
{
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

//! The words of a command, split at blanks; "..." keeps a word with blanks together.
std::vector<std::string> Words(const std::string& command)
{
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, any = false;
    for (char c : command) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if ((c == ' ' || c == '\t' || c == '\n') && !quoted) {
            if (any)
                words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any)
        words.push_back(word);
    return words;
}

struct ToolRun {
    int status = -1;
    std::string out;
};

ToolRun RunTool(const Example& example)
{
    const fs::path suite = VELTRANE_SUITE_DIR;
    const std::vector<std::string> words = Words(example.command);
    std::string line
        = "cd " + Quoted((suite / example.folder).string()) + " && " + Quoted((suite / "veltrane").string());
    for (std::size_t i = 1; i < words.size(); ++i)
        line += " " + Quoted(words[i]);
    ToolRun run;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer {};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

//! What differs between the page's table and the tool's; empty when they agree.
std::string Compare(const std::string& pageText, const std::string& toolText)
{
    const std::vector<std::string> page = Lines(pageText);
    const std::vector<std::string> tool = Lines(toolText);
    if (page.empty())
        return "the page shows no figures";
    if (tool.empty())
        return "the tool printed nothing";
    std::size_t next = 0;
    std::string differences;
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i] == "…" || page[i] == "...")
            continue;
        const std::vector<std::string> want = Cells(page[i]);
        std::size_t found = tool.size();
        for (std::size_t j = i == 0 ? 0 : next; j < tool.size() && (i > 0 || j == 0); ++j) {
            if (KeysAgree(want.front(), Cells(tool[j]).front())) {
                found = j;
                break;
            }
        }
        if (found == tool.size()) {
            differences += "  page line \"" + page[i] + "\": no such row in the tool's output\n";
            continue;
        }
        const std::vector<std::string> got = Cells(tool[found]);
        if (got.size() != want.size())
            differences += "  page line \"" + page[i] + "\" has " + std::to_string(want.size())
                + " cells, the tool's \"" + tool[found] + "\" " + std::to_string(got.size()) + "\n";
        else {
            for (std::size_t c = 0; c < want.size(); ++c) {
                if (!CellsAgree(want[c], got[c]))
                    differences
                        += "  page \"" + want[c] + "\", tool \"" + got[c] + "\" (line \"" + tool[found] + "\")\n";
            }
        }
        next = found + 1;
    }
    return differences;
}

std::vector<fs::path> Pages()
{
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(fs::path(VELTRANE_SOURCE_DIR) / "data" / "help")) {
        if (entry.path().extension() == ".html")
            pages.push_back(entry.path());
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

TEST(HelpExamples, EveryFigureOfEveryPageIsTheToolsFigure)
{
    int examples = 0;
    for (const fs::path& page : Pages()) {
        for (const Example& example : ExamplesOf(page)) {
            ++examples;
            SCOPED_TRACE(example.page + ": " + example.command);
            ASSERT_EQ(Words(example.command).front(), "veltrane");
            const ToolRun run = RunTool(example);
            ASSERT_EQ(run.status, 0) << "the command failed";
            EXPECT_EQ(Compare(example.expected, run.out), "");
        }
    }
    EXPECT_GE(examples, 20);
}

TEST(HelpExamples, EveryCalculatingPageHasWorkedExamples)
{
    // The launcher computes nothing; every other page shows at least one example.
    for (const fs::path& page : Pages()) {
        if (page.stem() != "atrium") {
            EXPECT_FALSE(ExamplesOf(page).empty()) << page.filename();
        }
    }
}

TEST(HelpExamples, LinksBetweenPagesLeadToPages)
{
    const std::regex link(R"(href="([a-z_]+\.(html|css))(#[^"]*)?")");
    for (const fs::path& page : Pages()) {
        const std::string html = ReadWhole(page);
        for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(fs::exists(page.parent_path() / (*it)[1].str())) << page.filename() << " -> " << (*it)[1];
    }
}

TEST(HelpExamples, ComparisonCatchesAWrongFigure)
{
    const std::string tool = "t\tx\n0\t14.6213\n5\t12.7711\n";
    EXPECT_EQ(Compare("t\tx\n5\t12.77\n", tool), "");
    EXPECT_EQ(Compare("t\tx\n…\n5\t12.771\n", tool), "");
    EXPECT_NE(Compare("t\tx\n5\t12.78\n", tool), "");
    EXPECT_NE(Compare("t\ty\n5\t12.77\n", tool), "");
    EXPECT_NE(Compare("t\tx\n10\t12.77\n", tool), "");
}

} // namespace
