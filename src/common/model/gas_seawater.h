#pragma once
// Oxygen in sea water over a range of salinity or chlorinity at one
// temperature, the sea-water tab of Brenna and of Welkin: the Garcia-Gordon
// tables (and the hypersaline table), the Pitzer-Millero model with the Millero
// ASW or SSWE composition, and Millero's experimental data at 25 °C.

#include <string>
#include <vector>

#include "common/model/gas_activity.h"
#include "common/model/gas_pure_water.h"
#include "common/model/gas_rules.h"
#include "common/model/gas_seawater_tables.h"
#include "common/model/gas_surface.h"
#include "common/model/gas_sweep.h"
#include "common/model/result.h"

namespace veltrane::gas {

enum class SeawaterMethod { GarciaGordon = 0, PitzerMillero = 1, MilleroData = 2 };
enum class SeawaterStandard { MilleroAsw = 0, Sswe = 1 };

//! Millero's artificial-seawater molalities are given per unit of chlorinity,
//! with Cl = S / 1.80655: the salinity/chlorinity ratio written with the digits
//! of that composition. Kept apart from kSalinityPerChlorinity (1.806545, the
//! conversion of the salinity and chlorinity inputs) so that the composition
//! keeps its published numbers.
inline constexpr double kAswSalinityPerChlorinity = 1.80655;

//! Reference-Composition Salinity per unit of practical salinity, g/kg:
//! S_R = (35.16504 g/kg / 35)·S, the mass of sea salt in 1 kg of sea water of
//! the reference composition (Millero et al. 2008, Deep-Sea Res. I 55, 50).
inline constexpr double kReferenceSalinityPerPractical = 35.16504 / 35.0;

//! kg of water in 1 kg of sea water of practical salinity S (‰): 1 − S_R/1000.
//! Turns an amount per kg of water (a molality) into one per kg of sea water.
template <class Real>
Real WaterPerSeaWater(Real s)
{
    return Real(1) - Real(kReferenceSalinityPerPractical) * s / Real(1000);
}

//! Molalities of Millero's artificial seawater at salinity S (‰), before ion
//! pairing; H+ 10⁻⁷.
template <class Real>
Molalities<Real> MilleroAswMolalities(Real s)
{
    const Real cl = s / Real(kAswSalinityPerChlorinity);
    Molalities<Real> m {};
    m[kNa] = Real(0.024211) * cl;
    m[kK] = Real(0.000527) * cl;
    m[kMg] = Real(0.002726) * cl;
    m[kCa] = Real(0.000531) * cl;
    m[kSr] = Real(5e-6) * cl;
    m[kCl] = Real(0.028176) * cl;
    m[kSO4] = Real(0.001457) * cl;
    m[kHCO3] = Real(9.1e-5) * cl;
    m[kBr] = Real(4.3e-5) * cl;
    m[kCO3] = Real(1.4e-5) * cl;
    m[kF] = Real(4e-6) * cl;
    m[kH] = Real(1e-7);
    return m;
}

//! ln γ of O2 in Millero ASW at S (‰) and T (K), with the MgSO4 ion pair.
template <class Real>
Real MilleroAswLnGamma(Real s, Real T)
{
    auto m = MilleroAswMolalities(s);
    Real f = Real(0);
    if (s != Real(0)) {
        const Real ionic = Real(19.9243) * s / (Real(1000) - Real(1.00488) * s);
        const Real r = std::sqrt(ionic);
        const Real k = std::pow(Real(10),
            Real(2.152) - Real(2.9203) * r / (Real(1) + r) - Real(0.2676) * ionic + Real(0.04136) * ionic * ionic);
        const Real mg = m[kMg], so4 = m[kSO4];
        const Real a = Real(2) * k * mg * so4 + mg;
        f = (a - std::sqrt(a * a - Real(4) * k * k * mg * mg * so4 * so4)) / (Real(2) * k * mg * so4);
    }
    m[kMg] = m[kMg] * (Real(1) - f);
    const Real pair = m[kMg] * f;
    return ActivityLnGamma(m, T) + Real(2) * Real(0.3653) * pair + Real(1.798) * m[kMg] * m[kSO4];
}

//! ln γ of O2 in the SSWE standard seawater at S (‰) and t (°C): ion contents
//! per kg of seawater turned into molalities with the density table.
template <class Real>
Real SsweLnGamma(Real s, Real t)
{
    const Real rho = SeawaterDensityTable(s, t);
    struct Content {
        Ion ion;
        Real c;
        Real mass;
    };
    const Content ions[] = {
        { kNa, Real(0.013361) * s + Real(9.924e-6) * s * s, Real(22.9898) },
        { kK, Real(3.0746e-4) * s + Real(2.0455e-7) * s * s, Real(39.0983) },
        { kMg, Real(0.0015262) * s + Real(1.1439e-6) * s * s, Real(24.305) },
        { kCa, Real(3.0946e-4) * s + Real(2.0455e-7) * s * s, Real(40.078) },
        { kCl, Real(0.015731) * s + Real(1.173e-5) * s * s, Real(35.4527) },
        { kSO4, Real(8.0357576e-4) * s, Real(96.0636) },
    };
    Real water = Real(1000) * rho;
    for (const auto& i : ions)
        water = water - i.c * rho * i.mass;
    Molalities<Real> m {};
    for (const auto& i : ions)
        m[static_cast<std::size_t>(i.ion)] = i.c * rho * Real(1000) / water;
    m[kH] = Real(1e-7);
    return ActivityLnGamma(m, t + Real(kKelvinOffset));
}

//! O2 solubility in sea water by a method at S (‰), t (°C), before the
//! pressure, humidity and unit correction, µmol per kg of sea water;
//! `reference` receives the denominator of the method's ratio column.
template <class Real>
Real SeawaterSolubility(
    SeawaterMethod method, SeawaterStandard standard, bool hypersaline, Real s, Real t, Real& reference)
{
    const Real T = t + Real(kKelvinOffset);
    switch (method) {
    case SeawaterMethod::GarciaGordon:
        reference = hypersaline ? HypersalineTable(Real(0), t) : GarciaGordonTable(Real(0), t);
        return hypersaline ? HypersalineTable(s, t) : GarciaGordonTable(s, t);
    case SeawaterMethod::PitzerMillero: {
        // Cw/γ is a molality, µmol per kg of water; per kg of sea water it is
        // multiplied by the water in 1 kg of sea water.
        const Real cw = MilleroPureWater(T);
        if (standard == SeawaterStandard::Sswe) {
            reference = cw;
            return cw / SeriesExp(SsweLnGamma(s, t)) * WaterPerSeaWater(s);
        }
        reference = Real(kPureWaterAt25);
        return cw / SeriesExp(MilleroAswLnGamma(s, T)) * WaterPerSeaWater(s);
    }
    case SeawaterMethod::MilleroData:
        reference = Real(kPureWaterAt25);
        return Real(259) - Real(1.65452) * s + Real(0.00462) * s * s;
    }
    return Real(0);
}

//! The inputs of the seawater tab as typed (defaults are the tab's).
struct SeawaterInputs {
    bool chlorinity = false; //!< rb_clor4
    std::string start = "0.00"; //!< Edit27
    std::string end = "20.00"; //!< Edit28
    std::string temperature = "25"; //!< Edit29
    bool kelvin = false; //!< Welkin's rg_tck
    SeawaterMethod method = SeawaterMethod::GarciaGordon;
    SeawaterStandard standard = SeawaterStandard::MilleroAsw;
    std::string points = "40";
    std::string pressure = "760";
    PressureUnit pressureUnit = PressureUnit::MmHg;
    std::string humidity = "100";
    SolubilityUnit unit = SolubilityUnit::Micromol;
    bool hypersaline = false; //!< "Calculate for hypersaline water"
};

//! The seawater calculation: checks of the method, then one row per salinity
//! with the corrected solubility and its ratio. `Rules` is BrennaRules or
//! WelkinRules (precision, the 25 °C test of Millero's data, the temperature
//! range of the Garcia-Gordon table).
template <class Rules>
SweepResult<typename Rules::Real> CalculateSeawater(const SeawaterInputs& in);

//! Methods 0, 1 and 2 in turn, with their series titles.
template <class Real>
struct SeawaterRun {
    std::string title;
    SweepResult<Real> rows;
};
template <class Rules>
std::vector<SeawaterRun<typename Rules::Real>> CompareSeawaterMethods(SeawaterInputs in);

enum class SeawaterSurfaceType { SalinityTemperature = 0, SalinityPressure = 1, TemperaturePressure = 2 };

struct SeawaterSurfaceInputs {
    SeawaterSurfaceType type = SeawaterSurfaceType::SalinityTemperature;
    SeawaterMethod method = SeawaterMethod::GarciaGordon;
    SeawaterStandard standard = SeawaterStandard::MilleroAsw;
    SolubilityUnit unit = SolubilityUnit::Micromol;
    bool chlorinity = false;
    PressureUnit pressureUnit = PressureUnit::MmHg;
    float salinity = 0; //!< centre: the end value (as on the axis)
    float temperature = 25; //!< °C
    float pressure = 760; //!< in pressureUnit
    float humidity = 100;
};

//! The surface of the seawater tab: centre values, axes and titles.
Result<SeawaterSurfaceInputs> SeawaterSurfaceCentre(
    const SeawaterInputs& in, SeawaterSurfaceType type, Messages& messages);
SurfaceSetup SeawaterSurfaceAxes(const SeawaterInputs& in, const SeawaterSurfaceInputs& surface, double sx, double sy);
//! Corrected O2 solubility in sea water at the grid point (x, y), single precision.
float SeawaterSurface(const SeawaterSurfaceInputs& surface, float x, float y);

} // namespace veltrane::gas
