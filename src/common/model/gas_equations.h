#pragma once
// The published equations behind the sea-water tables, for checks against the
// papers' own check values (the tables are generated from the same equations
// by src/brenna/tools/make_seawater_tables.py).

#include <array>
#include <cmath>

#include "common/model/constants.h"
#include "common/model/water.h"

namespace veltrane::gas {

//! Coefficients A0..A5, B0..B3, C0 of Garcia & Gordon (1992), Table 1.
using GarciaGordonCoefficients = std::array<double, 11>;

//! Combined fit, µmol/kg.
inline constexpr GarciaGordonCoefficients kGarciaGordonCombinedUmolKg { 5.80818, 3.20684, 4.11890, 4.93845, 1.01567,
    1.41575, -7.01211e-3, -7.25958e-3, -7.93334e-3, -5.54491e-3, -1.32412e-7 };
//! Combined fit, mL/L.
inline constexpr GarciaGordonCoefficients kGarciaGordonCombinedMlL { 2.00856, 3.22400, 3.99063, 4.80299, 9.78188e-1,
    1.71069, -6.24097e-3, -6.93498e-3, -6.90358e-3, -4.29155e-3, -3.11680e-7 };
//! Fit of Benson & Krause (1984) data, µmol/kg.
inline constexpr GarciaGordonCoefficients kGarciaGordonBensonKrauseUmolKg { 5.80871, 3.20291, 4.17887, 5.10006,
    -9.86643e-2, 3.80369, -7.01577e-3, -7.70028e-3, -1.13864e-2, -9.51519e-3, -2.75915e-7 };

//! Scaled temperature of Garcia & Gordon (1992), ln((298.15 − t)/(273.15 + t)), t in °C.
inline double ScaledTemperature(double t)
{
    return std::log((kKelvinOffset + 25 - t) / (kKelvinOffset + t));
}

//! O2 in sea water at 1 atm of water-saturated air, in the unit of the
//! coefficients; S ‰, t °C. Garcia & Gordon (1992), eq. 8.
inline double GarciaGordonEquation(const GarciaGordonCoefficients& c, double s, double t)
{
    const double ts = ScaledTemperature(t);
    double a = 0, b = 0, power = 1;
    for (int i = 0; i < 6; ++i, power *= ts) {
        a += c[static_cast<std::size_t>(i)] * power;
        if (i < 4)
            b += c[static_cast<std::size_t>(6 + i)] * power;
    }
    return std::exp(a + s * b + c[10] * s * s);
}

//! µmol of O2 per ml at STP, the factor Garcia & Gordon (1992) convert their fits with.
inline constexpr double kMicromolPerMlO2 = 44.6596;

//! Density of seawater at one atmosphere, kg/m³, S ‰, t °C: EOS-80 (UNESCO 1981).
inline double Eos80Density(double s, double t)
{
    const double w = WaterDensity(t);
    const double b = 8.24493e-1 - 4.0899e-3 * t + 7.6438e-5 * t * t - 8.2467e-7 * t * t * t + 5.3875e-9 * t * t * t * t;
    const double c = -5.72466e-3 + 1.0227e-4 * t - 1.6546e-6 * t * t;
    return w + b * s + c * s * std::sqrt(s) + 4.8314e-4 * s * s;
}

} // namespace veltrane::gas
