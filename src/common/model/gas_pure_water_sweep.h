#pragma once
// The pure-water tab as a calculation: its inputs as typed, the range checks with
// their messages, and the rows of a temperature, pressure or altitude sweep.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/model/gas_pure_water.h"
#include "common/model/gas_rules.h"
#include "common/model/gas_sweep.h"
#include "common/model/number_parse.h"
#include "common/model/sweep_rows.h"

namespace veltrane::gas {

enum class PureWaterSweep { Temperature = 0, Pressure = 1, Altitude = 2 };

//! The inputs of the pure-water tab as typed (defaults are the tab's).
struct PureWaterInputs {
    PureWaterModel model = PureWaterModel::Millero;
    PureWaterSweep sweep = PureWaterSweep::Temperature;
    std::string temStart = "5"; //!< ed_temstart
    std::string temEnd = "25"; //!< edtemend: end, or the fixed temperature
    bool kelvin = false; //!< rg_temun
    std::string prStart = "0.5"; //!< ed_prstart: pressure or altitude start
    std::string prEnd = "1.0"; //!< ed_prend: end, or the fixed pressure
    int pressureUnit = 0; //!< rg_un: bar, mm Hg, kPa; altitude sweep: metres, feet
    std::string altPressure = "1.000"; //!< ed_altpr, sea-level pressure
    PressureUnit altPressureUnit = PressureUnit::Bar;
    std::string humidity = "100";
    std::string points = "50";
    SolubilityUnit unit = SolubilityUnit::Micromol;
};

//! The range checks of a pure-water calculation, run before any row. Temperatures
//! in the unit typed; pressures in reference units; altitudes in metres.
Messages CheckPureWaterRanges(PureWaterModel model, PureWaterSweep sweep, bool kelvin, double tStart, double tEnd,
    const std::vector<double>& pressures, int pressureUnit, double altStartM, double altEndM, bool feet);

//! Column 0 of the tab: the sweep rows with 2 decimals from the sweep's edits.
Result<std::vector<std::string>> PureWaterRows(const PureWaterInputs& in);

//! The pure-water calculation: range checks, then one row per sweep value with
//! the solubility per kg and per litre in the chosen unit; `Rules` is
//! BrennaRules or WelkinRules (precision and the reading of the humidity).
template <class Rules>
SweepResult<typename Rules::Real> CalculatePureWater(const PureWaterInputs& in)
{
    using Real = typename Rules::Real;
    SweepResult<Real> out;
    auto& msgs = out.messages;
    const bool tSweep = in.sweep == PureWaterSweep::Temperature;
    const bool altitude = in.sweep == PureWaterSweep::Altitude;

    auto tEnd = ReadEdit(in.temEnd, msgs);
    if (!tEnd)
        return out;
    double tStart = *tEnd;
    if (tSweep) {
        auto v = ReadEdit(in.temStart, msgs);
        if (!v)
            return out;
        tStart = *v;
    }
    const auto prUnit = static_cast<PressureUnit>(in.pressureUnit);
    std::vector<double> pressures;
    double altStart = 0, altEnd = 0, seaLevel = 1;
    const double toMetres = in.pressureUnit == 1 ? kFeetToMetres : 1.0;
    if (altitude) {
        auto a0 = ReadEdit(in.prStart, msgs);
        if (!a0)
            return out;
        auto a1 = ReadEdit(in.prEnd, msgs);
        if (!a1)
            return out;
        auto sl = ReadEdit(in.altPressure, msgs);
        if (!sl)
            return out;
        altStart = *a0 * toMetres;
        altEnd = *a1 * toMetres;
        seaLevel = ToReferencePressure(*sl, in.altPressureUnit);
    } else {
        if (!tSweep) {
            auto p0 = ReadEdit(in.prStart, msgs);
            if (!p0)
                return out;
            pressures.push_back(ToReferencePressure(*p0, prUnit));
        }
        auto p1 = ReadEdit(in.prEnd, msgs);
        if (!p1)
            return out;
        pressures.push_back(ToReferencePressure(*p1, prUnit));
    }
    double rh = 100;
    if constexpr (Rules::kHumidity == HumidityReading::CheckedWithFallback) {
        rh = ReadHumidity(in.humidity, msgs);
    } else {
        auto h = ReadEdit(in.humidity, msgs);
        if (!h)
            return out;
        rh = *h;
    }

    for (auto& m : CheckPureWaterRanges(in.model, in.sweep, in.kelvin, tStart, *tEnd, pressures, in.pressureUnit,
             altStart, altEnd, in.pressureUnit == 1))
        msgs.push_back(std::move(m));
    if (out.stopped())
        return out;

    auto rows = PureWaterRows(in);
    if (!rows) {
        msgs.push_back(ErrorMessage(rows.error(), true));
        return out;
    }
    out.column0 = std::move(*rows);
    const double offset = in.kelvin ? 0.0 : kKelvinOffset; // to K
    for (const auto& text : out.column0) {
        auto x = ReadEdit(text, msgs);
        if (!x)
            return out;
        Real T = Real(*tEnd + offset);
        Real pRef = Real(0);
        switch (in.sweep) {
        case PureWaterSweep::Temperature:
            T = Real(*x + offset);
            pRef = Real(pressures.back());
            break;
        case PureWaterSweep::Pressure:
            pRef = ToReferencePressure(Real(*x), prUnit);
            break;
        case PureWaterSweep::Altitude:
            pRef = AltitudePressureFactor(Real(*x * toMetres)) * Real(seaLevel);
            break;
        }
        const auto v = PureWaterPoint(in.model, T, pRef, Real(rh), in.unit);
        out.value.push_back(v.perKg);
        out.second.push_back(v.perLitre);
    }
    return out;
}

//! One model's rows in a comparison of models.
template <class Real>
struct ModelRun {
    PureWaterModel model;
    SweepResult<Real> rows;
};

//! Comparison of models: each ticked model (index 0..2) is calculated with the
//! same inputs, in the order 2, 1, 0.
template <class Rules>
std::vector<ModelRun<typename Rules::Real>> ComparePureWaterModels(
    PureWaterInputs in, const std::array<bool, 3>& ticked)
{
    std::vector<ModelRun<typename Rules::Real>> runs;
    for (int m = 2; m >= 0; --m) {
        if (!ticked[static_cast<std::size_t>(m)])
            continue;
        in.model = static_cast<PureWaterModel>(m);
        runs.push_back({ in.model, CalculatePureWater<Rules>(in) });
    }
    return runs;
}

} // namespace veltrane::gas
