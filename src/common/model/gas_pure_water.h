#pragma once
// Oxygen solubility in pure water in contact with air: the three models, the
// humidity, pressure and unit steps (CorrectSolubility) that every oxygen
// calculation of Brenna and Welkin ends with, and the per-litre figure.
// Templates on the number type: Welkin evaluates them in single precision.

#include "common/model/gas_units.h"
#include "common/model/water.h"

namespace veltrane::gas {

enum class PureWaterModel { Millero = 0, GarciaGordon = 1, Tabular = 2 };

//! O2 solubility in pure water at 1 atm of water-saturated air, µmol/kg; T in K.
//! Fit of Millero's compilation of experimental data (the reference Cw of the
//! electrolyte and seawater models).
template <class Real>
Real MilleroPureWater(Real T)
{
    return (Real(0.1368) * T - Real(110.313)) / (Real(1) - Real(0.004252) * T);
}

//! O2 in pure water at 25 °C and 1 atm of water-saturated air, µmol/kg, as the
//! sea-water, fluid and electrolyte calculations take it: the denominator of
//! their ratio columns, and the pure-water value of the fluid and salting-out
//! equations.
inline constexpr double kPureWaterAt25 = 258.9;

//! O2 solubility in pure water, µmol/kg, T in K. Models 0 and 1 at one reference
//! unit of water-saturated air: 0 Millero's data fit; 1 Benson & Krause (1984)
//! form as given by Garcia & Gordon (1992). Model 2 at the pressure pRef: the
//! recommended tabular data (Hitchman 1978, Measurement of dissolved oxygen),
//! a mg/l fit in t and p (mm Hg) converted to µmol/kg with the water density.
template <class Real>
Real BaseSolubility(PureWaterModel model, Real T, Real pRef)
{
    switch (model) {
    case PureWaterModel::Millero:
        return MilleroPureWater(T);
    case PureWaterModel::GarciaGordon:
        return SeriesExp(Real(-135.90205) + Real(157570.1) / T - Real(66423080) / (T * T)
            + Real(1.2438e10) / (T * T * T) - Real(8.621949e11) / (T * T * T * T));
    case PureWaterModel::Tabular: {
        const Real t = T - Real(kKelvinOffset);
        const Real p = pRef * Real(kStandardAtmosphereMmHg);
        const Real q = Real(-68.0637436) + Real(0.104326529) * t + Real(0.297641702) * p + Real(0.003227467) * t * t
            - Real(3.7943e-4) * p * p - Real(8.793e-4) * t * p - Real(4.8838e-5) * t * t * t
            + Real(1.72108e-7) * p * p * p + Real(3.09206e-7) * p * p * t + Real(4.33377e-6) * p * t * t;
        return q / (Real(1000) / WaterDensity(t)) / Real(kMgPerMicromolO2);
    }
    }
    return Real(0);
}

//! Factor from water-saturated air to air of relative humidity RH (%), t in °C.
template <class Real>
Real HumidityFactor(Real t, Real rh)
{
    return Real(1) + (Real(100) - rh) * (WaterVaporPressure(t) * Real(0.01)) / Real(kStandardAtmosphereMmHg);
}

//! A solubility in µmol/kg written in the output unit (mg/kg, ml/kg or µmol/kg).
template <class Real>
Real InSolubilityUnit(SolubilityUnit unit, Real c)
{
    switch (unit) {
    case SolubilityUnit::Mg:
        return c * Real(kMgPerMicromolO2);
    case SolubilityUnit::Ml:
        return c * Real(kMlPerMicromolO2);
    case SolubilityUnit::Micromol:
        break;
    }
    return c;
}

//! A solubility C (µmol per kg of water or solution, at one reference unit of
//! water-saturated air) at the pressure pRef and humidity RH, in the output
//! unit, still per kg: the figure the sea-water, fluid and electrolyte tabs show
//! as mg/kg, ml/kg or µmol/kg.
template <class Real>
Real CorrectSolubility(SolubilityUnit unit, Real pRef, Real t, Real c, Real rh)
{
    return InSolubilityUnit(unit, pRef * (c * HumidityFactor(t, rh)));
}

//! A solubility per kg of a liquid as one per litre of it; density in kg/m³.
template <class Real>
Real PerLitre(Real perKg, Real densityKgPerM3)
{
    return perKg * densityKgPerM3 / Real(1000);
}

template <class Real>
struct PureWaterValue {
    Real perKg = 0;
    Real perLitre = 0;
};

//! O2 solubility in pure water per kg and per litre in the output unit, at T (K),
//! pRef (reference units) and RH (%); per litre with the density of water at t
//! and pRef (WaterDensityAtPressure).
template <class Real>
PureWaterValue<Real> PureWaterPoint(PureWaterModel model, Real T, Real pRef, Real rh, SolubilityUnit unit)
{
    const Real t = T - Real(kKelvinOffset);
    Real c = BaseSolubility(model, T, pRef) * HumidityFactor(t, rh);
    if (model != PureWaterModel::Tabular)
        c = c * pRef;
    c = InSolubilityUnit(unit, c);
    return { c, PerLitre(c, WaterDensityAtPressure(t, pRef)) };
}

} // namespace veltrane::gas
