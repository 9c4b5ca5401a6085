#include "heatwise/model/transfer.h"

#include <cstddef>

#include "common/model/number_parse.h"

namespace veltrane::heatwise {

PredictionTexts TransferFromFit(const FitResults& r, Model model)
{
    PredictionTexts t;
    const char* const valueBoxes[6] = { "Edit18", "Edit2", "Edit3", "Edit12", "Edit14", "Edit16" };
    const char* const sigmaBoxes[6] = { "Edit17", "Edit5", "Edit6", "Edit7", "Edit15", "Edit21" };
    const std::size_t count = model == Model::ExtendedClarkeGlew ? 5 : 6;
    for (std::size_t i = 0; i < count; ++i) {
        t.values[i] = BoxText(r, valueBoxes[i]);
        t.sigmas[i] = BoxText(r, sigmaBoxes[i]);
    }
    return t;
}

Status ReadPredictionTexts(const PredictionTexts& texts, PredictionInput& input)
{
    const char* const valueNames[6] = { "ed1", "ed2", "Ed3", "Ed4", "Ed5", "Ed6" };
    const char* const sigmaNames[6] = { "ErEd1", "ErEd2", "ErEd3", "ErEd4", "ErEd5", "ErEd6" };
    for (std::size_t i = 0; i < 6; ++i) {
        for (int kind = 0; kind < 2; ++kind) {
            const std::string& text = kind == 0 ? texts.values[i] : texts.sigmas[i];
            auto& target = kind == 0 ? input.values[i] : input.sigmas[i];
            target.reset();
            if (text.find_first_not_of(" \t") == std::string::npos)
                continue;
            const auto v = ParseDouble(text);
            if (!v)
                return Failure { std::string(kind == 0 ? valueNames[i] : sigmaNames[i]) + ": " + v.error() };
            target = *v;
        }
    }
    return Status::Ok();
}

} // namespace veltrane::heatwise
