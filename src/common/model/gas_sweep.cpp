#include "common/model/gas_sweep.h"

#include "common/model/number_parse.h"

namespace veltrane::gas {

std::optional<double> ReadEdit(const std::string& text, Messages& messages)
{
    auto v = ParseDouble(text);
    if (!v) {
        messages.push_back(ErrorMessage(v.error(), true));
        return std::nullopt;
    }
    return *v;
}

double ReadHumidity(const std::string& text, Messages& messages)
{
    auto v = ParseDouble(text);
    if (!v || *v < 0 || *v > 100) {
        messages.push_back(ErrorMessage("Humidity must be in 0-100%", false));
        return 100;
    }
    return *v;
}

} // namespace veltrane::gas
