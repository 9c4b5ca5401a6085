#pragma once
// Units of the gas programs Brenna and Welkin: the reference pressure unit
// (labelled "bar", one standard atmosphere), the output units of a solubility,
// temperatures typed in °C or K, altitudes in metres or feet, and the names
// their tables and 3D axes give them.

#include "common/model/constants.h"

namespace veltrane::gas {

enum class PressureUnit { Bar = 0, MmHg = 1, KPa = 2 };
enum class SolubilityUnit { Mg = 0, Ml = 1, Micromol = 2 };

//! mg and ml (STP) of O2 per µmol: molar mass 31.9988 g/mol, molar volume 22.3916 l/mol.
inline constexpr double kMgPerMicromolO2 = 0.0319988;
inline constexpr double kMlPerMicromolO2 = 0.0223916;

//! One international foot, m.
inline constexpr double kFeetToMetres = 0.3048;

//! A pressure in the given unit in reference units (1 = 760 mm Hg = 101.325 kPa).
template <class Real>
Real ToReferencePressure(Real value, PressureUnit unit)
{
    switch (unit) {
    case PressureUnit::MmHg:
        return value / Real(kStandardAtmosphereMmHg);
    case PressureUnit::KPa:
        return value / Real(kStandardAtmosphereKPa);
    case PressureUnit::Bar:
        break;
    }
    return value;
}

//! A temperature typed in K (`kelvin`) or °C, in °C.
template <class Real>
Real CelsiusFrom(Real typed, bool kelvin)
{
    return kelvin ? typed - Real(kKelvinOffset) : typed;
}

//! "mg/kg", "ml/kg" or "micromol/kg".
inline const char* UnitPerKgText(SolubilityUnit unit)
{
    switch (unit) {
    case SolubilityUnit::Mg:
        return "mg/kg";
    case SolubilityUnit::Ml:
        return "ml/kg";
    case SolubilityUnit::Micromol:
        break;
    }
    return "micromol/kg";
}

//! "mg/kg water", "ml/kg water" or "micromol/kg water": the unit in the titles
//! of the sea-water and air-gas surfaces.
inline const char* UnitPerKgWaterText(SolubilityUnit unit)
{
    switch (unit) {
    case SolubilityUnit::Mg:
        return "mg/kg water";
    case SolubilityUnit::Ml:
        return "ml/kg water";
    case SolubilityUnit::Micromol:
        break;
    }
    return "micromol/kg water";
}

//! "p, bar", "p, mm Hg" or "p, kPa": a pressure axis of the 3D window.
inline const char* PressureAxisName(PressureUnit unit)
{
    switch (unit) {
    case PressureUnit::MmHg:
        return "p, mm Hg";
    case PressureUnit::KPa:
        return "p, kPa";
    case PressureUnit::Bar:
        break;
    }
    return "p, bar";
}

//! "salinity, ‰" or "chlorinity, g/kg": the salinity axis of the 3D window.
inline const char* SalinityAxisName(bool chlorinity)
{
    return chlorinity ? "chlorinity, g/kg" : "salinity, ‰";
}

} // namespace veltrane::gas
