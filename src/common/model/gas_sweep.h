#pragma once
// What a tab of the gas programs returns from one Calculate: the rows of its
// sweep table and the messages of its checks; and the reading of the numbers
// typed in its edits.

#include <optional>
#include <string>
#include <vector>

#include "common/model/message.h"

namespace veltrane::gas {

//! Rows of a sweep table: column 0 as text, and the two result columns of the
//! rows computed so far (a stop leaves the rest uncomputed).
template <class Real>
struct SweepResult {
    std::vector<std::string> column0;
    std::vector<Real> value; //!< column 1
    std::vector<Real> second; //!< column 2 (per litre, or the ratio)
    Messages messages;
    //! Rows left out of the chart (kept in the table); empty: every row charted.
    std::vector<bool> charted;
    //! A corrected input the window writes back into its edit (empty: none).
    std::string writtenBack;
    bool stopped() const { return Stopped(messages); }
};

//! Reads a number typed in an edit; a text that is not a number adds the
//! conversion message as a stopping error ("Error:").
std::optional<double> ReadEdit(const std::string& text, Messages& messages);

//! Reads a humidity in 0..100; otherwise "Humidity must be in 0-100%"
//! ("Error:", the calculation goes on) and 100.
double ReadHumidity(const std::string& text, Messages& messages);

} // namespace veltrane::gas
