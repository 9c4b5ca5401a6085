#pragma once
// Brenna and Welkin compute the oxygen solubility in pure water and sea water
// with the same models; they differ in the precision of the arithmetic and in a
// few input rules. Each program is a rules type that names its choices; the tab
// calculations take it as their template argument.

namespace veltrane::gas {

//! How the humidity edit of the pure-water tab is read.
enum class HumidityReading {
    AsTyped, //!< any number; a text that is not one stops the calculation
    CheckedWithFallback, //!< 0..100, otherwise "Humidity must be in 0-100%" and 100
};

//! Which temperatures Millero's sea-water data (measured at 25 °C) accept
//! without the "Calculation available only for 25 degrees Celsium" message.
enum class MilleroDataTemperature {
    Exactly25, //!< t = 25 °C
    WithinHalfDegree, //!< |t − 25| < 0.5 °C
};

//! The temperature range the Garcia-Gordon table of the sea-water tab accepts.
enum class GarciaGordonTemperature {
    UpTo40, //!< t ≤ 40 °C
    From0To40, //!< 0 ≤ t ≤ 40 °C
};

//! Brenna: double precision, the humidity as typed, Millero's data at exactly
//! 25 °C, the Garcia-Gordon table up to 40 °C.
struct BrennaRules {
    using Real = double;
    static constexpr HumidityReading kHumidity = HumidityReading::AsTyped;
    static constexpr MilleroDataTemperature kMilleroTemperature = MilleroDataTemperature::Exactly25;
    static constexpr GarciaGordonTemperature kGarciaGordonTemperature = GarciaGordonTemperature::UpTo40;
};

//! Welkin: single precision, the humidity checked with its fallback, Millero's
//! data within half a degree of 25 °C, the Garcia-Gordon table from 0 to 40 °C.
struct WelkinRules {
    using Real = float;
    static constexpr HumidityReading kHumidity = HumidityReading::CheckedWithFallback;
    static constexpr MilleroDataTemperature kMilleroTemperature = MilleroDataTemperature::WithinHalfDegree;
    static constexpr GarciaGordonTemperature kGarciaGordonTemperature = GarciaGordonTemperature::From0To40;
};

} // namespace veltrane::gas
