#pragma once
// Physical constants and conversion factors that several programs share; one
// definition each.

namespace veltrane {

//! T/K = t/°C + kKelvinOffset.
inline constexpr double kKelvinOffset = 273.15;

//! Salinity, ‰, from chlorinity, ‰: S = 1.806545 Cl (Wooster, Lee & Dietrich 1969; UNESCO 1966).
inline constexpr double kSalinityPerChlorinity = 1.806545;

//! One standard atmosphere, the "bar" of the gas programs, in kPa and in mm Hg.
inline constexpr double kStandardAtmosphereKPa = 101.325;
inline constexpr double kStandardAtmosphereMmHg = 760.0;

} // namespace veltrane
