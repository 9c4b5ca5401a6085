#include "heatwise/model/report_texts.h"

#include <array>
#include <cstddef>

#include "heatwise/model/model_statistics.h"

namespace veltrane::heatwise {

// "\xD0\x9A" is U+041A CYRILLIC CAPITAL LETTER KA.
const char* const kStatisticsLabels[20] = {
    "R2",
    "S2",
    "Sigma(regress)",
    "Fcritery",
    "R",
    "Rlim",
    "lgK298",
    "Sigma(lgK298)",
    "DeltaH0, kJ/mole",
    "Sigma(DeltaH0), kJ/mole",
    "Epsilon(DeltaH0),%",
    "DeltaS0, J/mole*\xD0\x9A",
    "Sigma(DeltaS0), J/mole*\xD0\x9A",
    "Epsilon(DeltaS0), J/mole*\xD0\x9A",
    "DeltaCp, J/mole*\xD0\x9A",
    "Sigma(DeltaCp), J/mole*\xD0\x9A",
    "Epsilon(DeltaCp),%",
    "dDeltaCp/dT ,kJ/mole*\xD0\x9A"
    "2",
    "Sigma(dDeltaCp/dT) ,kJ/mole*\xD0\x9A"
    "2",
    "Epsilon(dDeltaCp/dT) ,%",
};

std::string CreatedLine(const Timestamp& w)
{
    return "File was created: " + std::to_string(w.hour) + ":" + std::to_string(w.minute) + ":"
        + std::to_string(w.second) + " " + std::to_string(w.day) + "." + std::to_string(w.month) + "."
        + std::to_string(w.year);
}

std::string StatisticsText(const FitResults& results, Model model, Weighting weighting, const Timestamp& when)
{
    std::string text = "The calculation of thermodynamic parameters by  ";
    text += weighting == Weighting::Weighted ? "weighted MLS" : "non-weighted MLS";
    text += ",\r\nusing the  ";
    text += ModelCaption(model);
    text += ".\r\n";
    text += std::string(kStatisticsFormulas) + "; k = " + std::to_string(FittedParameterCount(model)) + "\r\n";
    text += CreatedLine(when) + "\r\n";
    for (std::size_t i = 0; i < 20; ++i) {
        const std::string box = BoxText(results, kResultBoxes[i]);
        text += kStatisticsLabels[i];
        text += "\t";
        text += box.empty() ? " -" : box;
        text += "\r\n";
    }
    return text;
}

std::string PredictionTableText(const Prediction& prediction, bool celsius, const std::string& title,
    const std::string& sources, const Timestamp& when)
{
    std::string text = "To predict the chemical equilibrium constants\r\n";
    text += title + "\r\n";
    text += sources + "\r\n";
    text += CreatedLine(when) + "\r\n";
    text += std::string("T, ") + (celsius ? "C" : "K") + "\t" + "lgK " + "\t" + "Sigma(lgK)\t" + "lgKmin\t"
        + "lgKmax\r\n";
    for (const PredictionRow& row : prediction.rows) {
        for (const std::string* cell : { &row.temperature, &row.lgKText, &row.sigmaText, &row.minText, &row.maxText })
            text += *cell + "\t";
        text += "\r\n";
    }
    return text;
}

} // namespace veltrane::heatwise
