#pragma once
// Compares a tab-separated table the veltrane tool printed with a golden file
// kept beside the tests: the same header, the same rows, text cells alike
// byte for byte, number cells within a tolerance per column.
//
// With the environment variable VELTRANE_WRITE_GOLDEN set, the table is written
// to the golden file instead (to make a new one; look at it before committing).

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/veltrane_cli.h"

namespace veltrane::test {

//! |actual − golden| ≤ relative · max(|actual|, |golden|) + absolute.
struct Tolerance {
    double relative = 1e-9;
    double absolute = 0.0;
};

namespace detail {

inline std::vector<std::vector<std::string>> tsvCells(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The cell as a number when all of it is one ("nan" and "inf" included).
inline bool numberCell(const std::string& cell, double& value)
{
    if (cell.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(cell.c_str(), &end);
    return end == cell.c_str() + cell.size();
}

} // namespace detail

//! Checks `actual` (a tsv table with its header line) against the golden file
//! `goldenPath`. `tolerances` names the columns that need another tolerance
//! than `common`.
inline ::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& goldenPath,
    const std::map<std::string, Tolerance>& tolerances = {}, Tolerance common = {})
{
    if (std::getenv("VELTRANE_WRITE_GOLDEN")) {
        std::ofstream(goldenPath, std::ios::binary) << actual;
        return ::testing::AssertionSuccess() << "wrote " << goldenPath;
    }
    std::ifstream file(goldenPath, std::ios::binary);
    if (!file)
        return ::testing::AssertionFailure() << "no golden file " << goldenPath;
    std::ostringstream text;
    text << file.rdbuf();
    const auto want = detail::tsvCells(text.str());
    const auto got = detail::tsvCells(actual);
    if (want.empty() || got.empty() || want[0] != got[0])
        return ::testing::AssertionFailure() << goldenPath << ": the header differs; printed:\n" << actual;
    if (want.size() != got.size())
        return ::testing::AssertionFailure()
            << goldenPath << ": " << got.size() - 1 << " rows printed, " << want.size() - 1 << " expected";
    const auto& header = want[0];
    for (std::size_t r = 1; r < want.size(); ++r) {
        if (want[r].size() != got[r].size())
            return ::testing::AssertionFailure() << goldenPath << ", row " << r << ": " << got[r].size()
                                                 << " cells printed, " << want[r].size() << " expected";
        for (std::size_t c = 0; c < want[r].size(); ++c) {
            const std::string& g = got[r][c];
            const std::string& w = want[r][c];
            if (g == w)
                continue;
            double a = 0.0, b = 0.0;
            const std::string column = c < header.size() ? header[c] : std::to_string(c);
            if (detail::numberCell(g, a) && detail::numberCell(w, b) && std::isfinite(a) && std::isfinite(b)) {
                const auto special = tolerances.find(column);
                const Tolerance t = special == tolerances.end() ? common : special->second;
                if (std::fabs(a - b) <= t.relative * std::max(std::fabs(a), std::fabs(b)) + t.absolute)
                    continue;
            }
            return ::testing::AssertionFailure() << goldenPath << ", row " << r << ", column " << column
                                                 << ": printed \"" << g << "\", expected \"" << w << "\"";
        }
    }
    return ::testing::AssertionSuccess();
}

//! One golden table of a program: the tool's arguments and the file
//! tests/<program>/golden/<name>.tsv of the source tree.
struct GoldenCase {
    std::string name;
    std::string arguments;
    std::map<std::string, Tolerance> tolerances = {};
};

//! Runs each case and compares its standard output with its golden file; a
//! case must succeed without a word on standard error.
inline void CheckGoldenCases(const std::string& program, const std::vector<GoldenCase>& cases)
{
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(program + " " + c.name);
        const Outcome run = runVeltrane(c.arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(MatchesGolden(run.out,
            std::string(VELTRANE_SOURCE_DIR) + "/tests/" + program + "/golden/" + c.name + ".tsv", c.tolerances));
    }
}

} // namespace veltrane::test
