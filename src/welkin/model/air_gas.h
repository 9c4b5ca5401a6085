#pragma once
// Oxygen, nitrogen, argon and air (or a gas mixture) in sea water over a
// salinity or chlorinity range at one temperature, from the gas tables,
// corrected for pressure, humidity and unit. Single precision.

#include <array>
#include <string>
#include <vector>

#include "common/model/gas_surface.h"
#include "common/model/gas_units.h"
#include "common/model/message.h"
#include "welkin/model/air_gas_tables.h"

namespace veltrane::welkin {

using gas::PressureUnit;
using gas::SolubilityUnit;

//! The composition the program calls air, % by volume.
inline constexpr float kAirNitrogen = 78.08f, kAirOxygen = 20.95f, kAirArgon = 0.93f;
inline constexpr float kMolarMassN2 = 28.014f, kMolarMassO2 = 31.9988f, kMolarMassAr = 39.948f;
inline constexpr float kMolarMassAir = 28.948597f;
//! The gas constant in kJ/(mol·K): µmol/kg × R·T/P (kPa) is the gas's volume in ml/kg.
inline constexpr float kGasConstant = 0.00831434f;

//! The two variables of the tab's surface (numbered as gas::SurfaceVariables).
enum class AirGasSurfaceType { SalinityTemperature = 0, SalinityPressure = 1, TemperaturePressure = 2 };

//! The edit of the tab that has the focus when the inputs are read.
enum class AirGasFocus { None, Start, End, Nitrogen, Oxygen, Argon };

//! The tab's inputs as checked numbers.
struct AirGasInputs {
    bool chlorinity = false;
    float start = 0, end = 40;
    float temperature = 25; //!< in the unit of `kelvin`
    bool kelvin = false;
    float pressure = 1; //!< in pressureUnit
    PressureUnit pressureUnit = PressureUnit::Bar;
    int points = 40;
    Gas gas = Gas::Oxygen;
    SolubilityUnit unit = SolubilityUnit::Micromol;
    bool plotRatio = false;
    float humidity = 100;
    bool mixture = false;
    float nitrogen = kAirNitrogen, oxygen = kAirOxygen, argon = kAirArgon;
    bool showComponents = false;
    AirGasSurfaceType surfaceType = AirGasSurfaceType::SalinityTemperature;
};

//! The tab's edits as typed.
struct AirGasTexts {
    std::string start = "0.00", end = "40";
    std::string temperature = "25";
    std::string pressure = "1";
    std::string points = "40"; //!< a number or "Single point"
    std::string humidity = "100";
    std::string nitrogen = "78.08", oxygen = "20.95", argon = "0.93";
};

//! Reads the edits into `inputs` (whose switches — salinity or chlorinity, units,
//! gas, mixture — are already set), checking each number against its range: a
//! text outside it or not a number gives its message ("Error:") and the fallback.
Messages ValidateAirGasInputs(const AirGasTexts& texts, AirGasInputs& inputs, AirGasFocus focus = AirGasFocus::None);

//! The seven rows of the work table: 0 sweep values as entered, 1 solubility,
//! 2 ratio to pure water, 3 salinity, 4–6 the N2, O2 and Ar parts of air (µmol/kg).
struct AirGasTable {
    std::array<std::vector<float>, 7> rows;
};

AirGasTable ComputeAirGas(const AirGasInputs& in);

//! Factor of a gas of the mixture on its table value: the mixture's share over
//! the share of that gas in air (1 for air itself).
float MixturePartFactor(float percent, float airPercent);

//! The 3D surface of the tab: axes and titles, and the value at (x, y).
gas::SurfaceSetup AirGasSurfaceAxes(const AirGasInputs& in, double sx, double sy);
float AirGasSurface(const AirGasInputs& in, float x, float y);

} // namespace veltrane::welkin
