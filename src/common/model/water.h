#pragma once
// Properties of pure water and the interpolation routines over the temperature
// grid and the two-way tables of the gas programs. Pure functions, written once
// as templates so that the single-precision programs use the same code.
//
// Arguments outside a table's range are extrapolated linearly from the nearest
// interval, for every table alike; callers that must not leave a range check or
// clamp their inputs themselves.

#include <array>
#include <cmath>
#include <cstddef>

#include "common/model/constants.h"

namespace veltrane {

//! Density of pure water, kg/m³; t in °C. UNESCO 1981 equation of state of
//! seawater (Millero & Poisson 1981), pure-water term (SMOW).
template <class Real>
Real WaterDensity(Real t)
{
    return Real(999.842594) + Real(6.793952e-2) * t - Real(9.095290e-3) * t * t + Real(1.001685e-4) * t * t * t
        - Real(1.120083e-6) * t * t * t * t + Real(6.536332e-9) * t * t * t * t * t;
}

//! Vapour pressure of pure water, mm Hg; t in °C (fifth-degree polynomial).
template <class Real>
Real WaterVaporPressure(Real t)
{
    return Real(4.58) + Real(0.31966809) * t + Real(0.01200109) * t * t + Real(1.6273e-4) * t * t * t
        + Real(2.4976e-6) * t * t * t * t + Real(1.9077e-8) * t * t * t * t * t;
}

//! Secant bulk modulus of pure water, bar, at t °C and an applied pressure
//! pBar (bar above one atmosphere): K = Kw(t) + Aw(t)·p + Bw(t)·p², the
//! pure-water terms of the UNESCO 1981 equation of state of seawater (Millero,
//! Chen, Bradshaw & Schleicher 1980; Fofonoff & Millard 1983, UNESCO Tech. Pap.
//! Mar. Sci. 44, eq. 19). V(p) = V(0)·(1 − p/K).
template <class Real>
Real PureWaterSecantBulkModulus(Real t, Real pBar)
{
    const Real kw = Real(19652.21) + Real(148.4206) * t - Real(2.327105) * t * t + Real(1.360477e-2) * t * t * t
        - Real(5.155288e-5) * t * t * t * t;
    const Real aw = Real(3.239908) + Real(1.43713e-3) * t + Real(1.16092e-4) * t * t - Real(5.77905e-7) * t * t * t;
    const Real bw = Real(8.50935e-5) - Real(6.12293e-6) * t + Real(5.2787e-8) * t * t;
    return kw + aw * pBar + bw * pBar * pBar;
}

//! Density of pure water at t °C under P (the programs' "bar", 1 atm), kg/m³:
//! ρ(t)/(1 − p/K(t, p)) with p = P − 1 atm in bar (UNESCO 1981). Below one
//! atmosphere (altitudes) the same equation is extended to negative p.
template <class Real>
Real WaterDensityAtPressure(Real t, Real p)
{
    const Real applied = (p - Real(1)) * Real(kStandardAtmosphereKPa / 100);
    return WaterDensity(t) / (Real(1) - applied / PureWaterSecantBulkModulus(t, applied));
}

//! Volume of 1 kg of water at t °C under P (the programs' "bar", 1 atm), cm³:
//! 10⁶ / WaterDensityAtPressure. At P = 1 it is 10⁶/ρ(t); under pressure it
//! shrinks by the compressibility of the UNESCO 1981 equation of state, about
//! 0.046 cm³/kg per atmosphere at 25 °C.
template <class Real>
Real SpecificVolumeAtPressure(Real t, Real p)
{
    return Real(1e6) / WaterDensityAtPressure(t, p);
}

//! Ratio of the air pressure at altitude h (m) to the sea-level pressure.
template <class Real>
Real AltitudePressureFactor(Real h)
{
    return Real(1) - Real(1.225e-4) * h + Real(9.5518923e-9) * h * h - Real(9.0551087e-13) * h * h * h;
}

//! e^x as the power series 1 + x + x²/2! + … + x^500/500!, added term by term
//! in that order. A negative x gives 1 / e^−x: the alternating series of a
//! negative argument cancels its large terms and loses every digit beyond
//! x ≈ −20 (e^−30 came out negative). Equal to the exponential within the
//! number type's precision for |x| below about 300.
template <class Real>
Real SeriesExp(Real x)
{
    if (x < Real(0))
        return Real(1) / SeriesExp(-x);
    Real term = Real(1);
    Real sum = Real(1);
    for (int i = 1; i <= 500; ++i) {
        term = term * x / Real(i);
        sum = sum + term;
    }
    return sum;
}

//! The 19-point temperature grid of the parameter tables: T_k = 273.15 + 5k K.
inline constexpr int kGridPoints = 19;

namespace detail {
template <class Real>
Real GridInterpolate(const Real* y, Real temperatureK)
{
    int k = 1;
    while (k < kGridPoints - 1 && Real(kKelvinOffset) + Real(5 * k) < temperatureK)
        ++k;
    const Real t0 = Real(kKelvinOffset) + Real(5 * (k - 1));
    const Real t1 = Real(kKelvinOffset) + Real(5 * k);
    const Real slope = (y[k] - y[k - 1]) / (t1 - t0);
    return slope * temperatureK + (y[k - 1] - slope * t0);
}
} // namespace detail

//! Linear interpolation of y over T_k = 273.15 + 5k K (k = 0..18); T in K.
//! Uses the interval of the first T_k ≥ T; below 273.15 K the first interval and
//! above 363.15 K the last one is extended.
template <class Real>
Real GridInterpolate(const Real (&y)[kGridPoints], Real temperatureK)
{
    return detail::GridInterpolate<Real>(y, temperatureK);
}

template <class Real>
Real GridInterpolate(const std::array<Real, kGridPoints>& y, Real temperatureK)
{
    return detail::GridInterpolate<Real>(y.data(), temperatureK);
}

//! A table Z(i, j) whose rows and columns are indexed by values 0, step,
//! 2·step, …; `values` holds rows × columns numbers, row by row.
template <class Real>
struct TableView {
    const Real* values = nullptr;
    int rows = 0;
    int columns = 0;
    Real at(int row, int column) const { return values[static_cast<std::ptrdiff_t>(row) * columns + column]; }
};

//! Three-point interpolation in a two-way table at row value p and column value
//! q (steps of `step`, both from 0), without cross term:
//! z = Z(i,j) + fp·(Z(i+s,j) − Z(i,j)) + fq·(Z(i,j+s) − Z(i,j)).
//! On the last row or column the missing neighbour counts for nothing; beyond
//! the table (or below 0) the slope of the nearest interval is extended.
template <class Real>
Real TableInterpolate(const TableView<Real>& table, Real p, Real q, int step)
{
    auto cell = [&](Real value, int count, int& index, Real& fraction) {
        // Cell index in storage units and the fraction within (or beyond) it.
        const long whole = static_cast<long>(std::trunc(value));
        long i = step * (whole / step);
        if (value < Real(0))
            i = 0;
        long idx = i / step;
        if (idx > count - 1)
            idx = count - 1;
        index = static_cast<int>(idx);
        fraction = (value - Real(idx * step)) / Real(step);
    };
    int i = 0, j = 0;
    Real fp = 0, fq = 0;
    cell(p, table.rows, i, fp);
    cell(q, table.columns, j, fq);

    const Real z = table.at(i, j);
    // Difference along each axis: forward from (i, j), or backward on the last
    // row/column where only a point beyond the table makes it matter.
    Real dp = 0, dq = 0;
    if (i + 1 < table.rows)
        dp = table.at(i + 1, j) - z;
    else if (fp != Real(0) && table.rows > 1)
        dp = z - table.at(i - 1, j);
    if (j + 1 < table.columns)
        dq = table.at(i, j + 1) - z;
    else if (fq != Real(0) && table.columns > 1)
        dq = z - table.at(i, j - 1);
    return z + fp * dp + fq * dq;
}

} // namespace veltrane
