#include "common/model/gas_pure_water_sweep.h"

namespace veltrane::gas {

Messages CheckPureWaterRanges(PureWaterModel model, PureWaterSweep sweep, bool kelvin, double tStart, double tEnd,
    const std::vector<double>& pressures, int pressureUnit, double altStartM, double altEndM, bool feet)
{
    Messages out;
    const double top = model == PureWaterModel::GarciaGordon ? 40 : 50;
    const double offset = kelvin ? kKelvinOffset : 0;
    if (tStart > tEnd || tStart - offset < 0 || tStart - offset > top || tEnd - offset > top) {
        if (model == PureWaterModel::GarciaGordon)
            out.push_back(kelvin ? Attention("Data valid only in 273.15-310.15 K temperature range", true)
                                 : Attention("Data valid only in 0-40 °C temperature range", false));
        else
            out.push_back(kelvin ? Attention("Data valid only in 273.15-320.15 K temperature range", true)
                                 : Attention("Data valid only in 0-50 °C temperature range", false));
    }
    if (model == PureWaterModel::Tabular && sweep != PureWaterSweep::Altitude) {
        for (double p : pressures) {
            const double mmHg = p * kStandardAtmosphereMmHg;
            if (mmHg < 675 || mmHg > 775) {
                static const char* const kRanges[] = { "0.8882-1.019 bar", "675-775 mm Hg", "89.997-103.25" };
                const int u = pressureUnit >= 0 && pressureUnit <= 2 ? pressureUnit : 0;
                out.push_back(Attention(std::string("Data valid only in ") + kRanges[u] + " pressure range", true));
                break;
            }
        }
    }
    if (sweep == PureWaterSweep::Altitude) {
        auto outside = [](double h) { return h < -200 || h > 3500; };
        if (outside(altStartM) || outside(altEndM))
            out.push_back(Attention(std::string("Data valid only in ")
                    + (feet ? "-600...15000 feets" : "-200...3500 meters") + " altitude range",
                false));
    }
    return out;
}

Result<std::vector<std::string>> PureWaterRows(const PureWaterInputs& in)
{
    const bool tSweep = in.sweep == PureWaterSweep::Temperature;
    return SweepRows(tSweep ? in.temStart : in.prStart, tSweep ? in.temEnd : in.prEnd, in.points, 2);
}

} // namespace veltrane::gas
