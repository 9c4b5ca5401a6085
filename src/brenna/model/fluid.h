#pragma once
// Oxygen in a natural or artificial fluid of twelve ions, one ion's
// concentration swept while the others stay fixed (Pitzer-Millero model).

#include <array>
#include <string>

#include "common/model/gas_activity.h"
#include "common/model/gas_pure_water.h"
#include "common/model/gas_surface.h"
#include "common/model/gas_sweep.h"
#include "common/model/result.h"

namespace veltrane::brenna {

using gas::Molalities;
using gas::PressureUnit;
using gas::SolubilityUnit;
using gas::SurfaceSetup;
using gas::SweepResult;

inline constexpr int kFluidIons = 12;

struct FluidIon {
    const char* name;
    const char* axisLabel;
    const char* defaultMolality;
    double molarMass; //!< g/mol
};

//! The twelve ions in the order of the fluid tab (index = Ion).
extern const std::array<FluidIon, kFluidIons> kFluidIonTable;

//! The temperature range of the fluid calculation, °C; outside it the tab
//! calculates at 25 °C with its message.
inline constexpr double kFluidLowestTemperature = -5;
inline constexpr double kFluidHighestTemperature = 50;

//! The inputs of the fluid tab as typed (defaults are the tab's).
struct FluidInputs {
    std::array<std::string, kFluidIons> ions; //!< mol/kg; defaults from kFluidIonTable
    int selected = gas::kMg; //!< the swept ion
    std::string start = "0.05282"; //!< edit26
    std::string end = "0.8"; //!< Edit23
    bool mgPerKg = false; //!< rg_x: swept values in mg/kg
    std::string temperature = "25"; //!< Edit24, °C
    std::string pH = "8.20";
    std::string gammaH = "1.00";
    std::string pressure = "760";
    PressureUnit pressureUnit = PressureUnit::MmHg;
    std::string humidity = "100";
    SolubilityUnit unit = SolubilityUnit::Micromol;
    std::string points = "50";

    FluidInputs();
};

//! The swept ion's molality from a row value in the tab's unit.
double FluidRowMolality(const FluidInputs& in, double value);

//! One point of the fluid calculation: O2 in µmol/kg (258.9 µmol/kg, the
//! 25 °C pure-water value, divided by γ), then corrected; `ratio` receives the
//! corrected value over Cw(T).
template <class Real>
Real FluidPoint(const Molalities<Real>& m, Real t, Real pRef, Real rh, SolubilityUnit unit, Real& ratio)
{
    const Real T = t + Real(kKelvinOffset);
    const Real c = Real(gas::kPureWaterAt25) / SeriesExp(gas::ActivityLnGamma(m, T));
    const Real v = gas::CorrectSolubility(unit, pRef, t, c, rh);
    ratio = v / gas::MilleroPureWater(T);
    return v;
}

//! The fluid calculation: one row per value of the swept ion (5 decimals).
SweepResult<double> CalculateFluid(const FluidInputs& in);

enum class FluidSurfaceType { ConcentrationTemperature = 0, ConcentrationPressure = 1, TemperaturePressure = 2 };

struct FluidSurfaceInputs {
    FluidSurfaceType type = FluidSurfaceType::ConcentrationTemperature;
    Molalities<float> molalities {};
    int selected = gas::kMg;
    bool mgPerKg = false;
    SolubilityUnit unit = SolubilityUnit::Micromol;
    float concentration = 0.8f; //!< centre: Edit23
    float temperature = 25;
    float pressure = 1; //!< reference units
    float humidity = 100;
};

//! Centre values of the fluid surface, each checked against its range and
//! replaced by its fallback (pressure 0.8, temperature 25, humidity 100, end 0.8).
Result<FluidSurfaceInputs> FluidSurfaceCentre(const FluidInputs& in, FluidSurfaceType type);
SurfaceSetup FluidSurfaceAxes(const FluidSurfaceInputs& surface, double swept, double sx, double sy);
float FluidSurface(const FluidSurfaceInputs& surface, float x, float y);

} // namespace veltrane::brenna
