#pragma once
// The texts Heatwise saves and prints: the statistics of a fit and the
// prediction table.

#include <string>

#include "heatwise/model/fit_results.h"
#include "heatwise/model/prediction.h"

namespace veltrane::heatwise {

//! Time of writing, shown as "h:m:s d.m.y" without leading zeros.
struct Timestamp {
    int hour = 0, minute = 0, second = 0, day = 1, month = 1, year = 2000;
};

//! The 20 labels of the statistics text, in the order of the result boxes
//! Edit8 … Edit16 (the letter after "*" is the Cyrillic capital Ka, UTF-8).
extern const char* const kStatisticsLabels[20];

//! "File was created: " + time and date.
std::string CreatedLine(const Timestamp& when);

//! The statistics text of a fit, CR LF line ends, UTF-8: the method and the
//! model, the formulas of the statistics with the number k of fitted
//! parameters, the time of writing, one line per result box.
std::string StatisticsText(const FitResults& results, Model model, Weighting weighting, const Timestamp& when);

//! The prediction table text with its title and data sources, CR LF line ends.
std::string PredictionTableText(const Prediction& prediction, bool celsius, const std::string& title,
    const std::string& sources, const Timestamp& when);

} // namespace veltrane::heatwise
