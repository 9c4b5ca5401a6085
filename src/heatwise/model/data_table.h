#pragma once
// The data table of a calculation and the reader of the lg K(T) data text.

#include <array>
#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/model/result.h"
#include "heatwise/model/constants.h"

namespace veltrane::heatwise {

//! Column numbers of the data table (from 1).
enum Column : int {
    kColT = 1, // T, K
    kColLgK = 2, // lg K
    kColSigma = 3, // σ(lg K)
    kColX = 4, // abscissa of the model's straight line
    kColY = 5, // ordinate of models whose ordinate is not lg K
    kColWeight = 6, // weights of the Blandamer-Robertson-Scott fit
    kColFitted = 10, // fitted ordinate of the last straight-line fit
    kColSigmaWeight = 11,
    kColWeightedSq = 12,
    kColRelativeSq = 13,
    kColCorrected = 14, // corrected ordinate; after the final fit, the fitted lg K
    kColBasis = 15, // basis values of the non-linear term of a search
};

//! Index in a 0-based container of row, point or column `number` of the tables,
//! which counts from 1 in int as the windows do.
constexpr std::size_t ZeroBased(int number)
{
    assert(number >= 1);
    return static_cast<std::size_t>(number - 1);
}

//! Single-precision table of 15 columns and 50 rows; rows 1..n hold the points
//! in the order of the data text.
struct DataTable {
    static constexpr int kColumns = 15;

    std::array<std::array<float, kColumns>, kMaxPoints> cells {};
    int n = 0;

    float& at(int row, int column) { return cells[ZeroBased(row)][ZeroBased(column)]; }
    float at(int row, int column) const { return cells[ZeroBased(row)][ZeroBased(column)]; }

    //! Appends a point (T in K, lg K, σ(lg K)); false when the table is full.
    bool addPoint(double kelvin, double lgK, double sigma);
};

//! The data text as read: the table and, for each point, the line of the text
//! it came from (from 1), so that a point can be found again in the text.
struct DataRead {
    DataTable table;
    std::vector<int> textLines;
};

//! The message that explains the data text to the user.
extern const char* const kDataFormatMessage;

//! Reads an lg K(T) data text: one point per line (T in K, lg K, σ(lg K),
//! separated by blanks or tabs); a line containing "<" or ">" is a comment;
//! reading stops at the first empty line. `sourceName` names the text in the
//! messages ("data.txt, line 4: …"). Fails on a malformed line, on T ≤ 0 or
//! σ ≤ 0, on a value the single-precision table cannot hold, on more than 50
//! points and on fewer than 3. A text quoted in a message shows control
//! characters as escapes.
Result<DataRead> ReadDataText(std::string_view text, std::string_view sourceName);

//! The same rules without the minimum of 3 points (for callers that report it
//! themselves).
Result<DataRead> ReadDataTextRows(std::string_view text, std::string_view sourceName);

//! "A minimum of 3 data sets required. You have only " + n.
std::string TooFewPointsMessage(int n);

//! Line number (from 1) in the text of data line `dataLine` (from 1), counting
//! the lines that are not comments; 0 when there is no such line.
int TextLineOfDataLine(std::string_view text, int dataLine);

} // namespace veltrane::heatwise
