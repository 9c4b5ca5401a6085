#pragma once
// The options and inputs of the oxygen calculations in pure water and sea water,
// which both `veltrane brenna` (double precision) and `veltrane welkin` (single
// precision) offer with the same options.

#include <charconv>
#include <cmath>
#include <map>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/cli_support.h"
#include "common/model/gas_pure_water_sweep.h"
#include "common/model/gas_seawater.h"
#include "common/model/gas_units.h"
#include "common/model/number_parse.h"
#include "common/model/sweep_rows.h"

namespace veltrane::cli::oxygen {

inline const std::map<std::string, gas::SolubilityUnit> kUnits { { "mg", gas::SolubilityUnit::Mg },
    { "ml", gas::SolubilityUnit::Ml }, { "umol", gas::SolubilityUnit::Micromol } };
inline const std::map<std::string, gas::PressureUnit> kPressureUnits { { "bar", gas::PressureUnit::Bar },
    { "mmhg", gas::PressureUnit::MmHg }, { "kpa", gas::PressureUnit::KPa } };

//! Help of the --chlorinity flags: "The range is chlorinity (S = 1.806545 x Cl)".
inline std::string ChlorinityHelp()
{
    return "The range is chlorinity (S = " + FullPrecision(kSalinityPerChlorinity) + " x Cl)";
}

inline const char* PressureColumn(int unit)
{
    static const char* const kNames[] = { "p_bar", "p_mmHg", "p_kPa" };
    return kNames[unit >= 0 && unit <= 2 ? unit : 0];
}

// Limits of the inputs, checked before any work so that no equation is fed a
// value it cannot take. The models' own checks of each equation's validity
// range run afterwards and keep their messages and their stops.

//! Liquid water at one atmosphere: 0 to 100 °C (273.15 to 373.15 K).
inline constexpr double kLowestTemperatureC = 0;
inline constexpr double kHighestTemperatureC = 100;
//! Pressures up to 10 "bar" (7600 mm Hg, 1013.25 kPa): the largest pressure the
//! gas programs accept anywhere (the centre of the fluid surface).
inline constexpr double kHighestPressure = 10;
//! Altitudes -500 to 5000 m (-1640 to 16400 ft): the cubic pressure factor of
//! the altitude sweep stays within about 4 % of the standard atmosphere there
//! and falls to zero near 9000 m.
inline constexpr double kLowestAltitudeM = -500, kHighestAltitudeM = 5000;
inline constexpr double kLowestAltitudeFt = -1640, kHighestAltitudeFt = 16400;
//! Salinity 0 to 200 ‰, the end of the hypersaline table (chlorinity 0 to 110 ‰).
inline constexpr double kHighestSalinity = 200, kHighestChlorinity = 110;

inline double TemperatureOption(const std::string& text, std::string_view option, bool kelvin)
{
    const double offset = kelvin ? kKelvinOffset : 0;
    return NumberOptionIn(text, option, kLowestTemperatureC + offset, kHighestTemperatureC + offset);
}

//! One reference unit of pressure ("bar", 1 atm) in the given unit.
inline double ReferenceUnitIn(gas::PressureUnit unit)
{
    return unit == gas::PressureUnit::MmHg ? kStandardAtmosphereMmHg
        : unit == gas::PressureUnit::KPa   ? kStandardAtmosphereKPa
                                           : 1.0;
}

inline double PressureOption(const std::string& text, std::string_view option, gas::PressureUnit unit)
{
    return NumberOptionIn(text, option, 0, kHighestPressure * ReferenceUnitIn(unit));
}

inline double AltitudeOption(const std::string& text, std::string_view option, bool feet)
{
    return feet ? NumberOptionIn(text, option, kLowestAltitudeFt, kHighestAltitudeFt)
                : NumberOptionIn(text, option, kLowestAltitudeM, kHighestAltitudeM);
}

inline double HumidityOption(const std::string& text)
{
    return NumberOptionIn(text, "--humidity", 0, 100);
}

inline double SalinityOption(const std::string& text, std::string_view option, bool chlorinity)
{
    return NumberOptionIn(text, option, 0, chlorinity ? kHighestChlorinity : kHighestSalinity);
}

//! The points text of the calculation; a count outside 1 to 100000 is refused
//! before any work, so that no table is allocated beyond memory.
inline std::string PointsText(const std::string& points)
{
    if (points == "single" || points == "Single")
        return std::string(kSinglePoint);
    NumberOptionIn(points, "--points", 1, 100000);
    return points;
}

inline void AddPointsOption(CLI::App* cmd, std::string& points, const char* fallback)
{
    points = fallback;
    cmd->add_option("--points,-n", points, "Number of steps (N + 1 rows) or \"single\" for one row")
        ->capture_default_str();
}

inline void AddPressureUnitOption(CLI::App* cmd, const char* name, std::string& unit, const char* help)
{
    cmd->add_option(name, unit, help)->check(CLI::IsMember({ "bar", "mmhg", "kpa" }))->capture_default_str();
}

inline void AddUnitOption(CLI::App* cmd, std::string& unit, const char* help)
{
    cmd->add_option("--unit,-u", unit, help)->check(CLI::IsMember({ "mg", "ml", "umol" }))->capture_default_str();
}

//! A result as printed: doubles at full precision, single-precision values as
//! the double that prints as their shortest text (456.6, not 456.6000061035156).
inline double Printable(double value)
{
    return value;
}

inline double Printable(float value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return ParseDouble(std::string_view(buffer, static_cast<std::size_t>(end - buffer))).valueOr(double(value));
}

//! Prints the rows computed and the model's messages; a stopping message ends
//! the command with a failure after the rows that were computed.
template <class Real>
void Finish(const gas::SweepResult<Real>& result, Table table, const Context& context)
{
    const Message* stop = nullptr;
    for (const auto& m : result.messages) {
        if (m.stops && !stop)
            stop = &m;
        else if (!m.stops)
            context.report(m);
    }
    std::string notFinite;
    for (std::size_t i = 0; i < result.value.size() && i < result.column0.size(); ++i) {
        if (!std::isfinite(result.value[i]) || !std::isfinite(result.second[i])) {
            notFinite = table.columns[0] + " " + result.column0[i]
                + ": the equations give no finite value here; the table ends at the row before";
            break;
        }
        table.rows.push_back(
            { ParseDouble(result.column0[i]).valueOr(0), Printable(result.value[i]), Printable(result.second[i]) });
    }
    if (!table.rows.empty() || (!stop && notFinite.empty()))
        context.print(table);
    if (stop)
        Fail(stop->text);
    if (!notFinite.empty())
        Fail(notFinite);
}

struct PureWaterOptions {
    const CLI::App* command = nullptr;
    int model = 0;
    std::string sweep = "temperature";
    std::string from, to; //!< empty: the sweep's own defaults
    std::string temperature = "25";
    std::string pressure = "1.0";
    std::string pressureUnit = "bar";
    bool kelvin = false, feet = false;
    std::string seaLevel = "1.000", seaLevelUnit = "bar";
    std::string humidity = "100";
    std::string points;
    std::string unit = "umol";
};

inline void AddPureWaterOptions(CLI::App* cmd, PureWaterOptions& a)
{
    cmd->add_option("--model,-m", a.model,
           "0 Millero experimental data, 1 Garcia-Gordon (Benson-Krause) equation, 2 recommended tabular data")
        ->check(CLI::Range(0, 2))
        ->capture_default_str();
    cmd->add_option("--sweep", a.sweep, "temperature, pressure or altitude")
        ->check(CLI::IsMember({ "temperature", "pressure", "altitude" }))
        ->capture_default_str();
    a.command = cmd;
    cmd->add_option("--from", a.from,
        "Start of the sweep (default: 5 °C or 278.15 K, 0.5 bar, 380 mm Hg or 50.6625 kPa, 0 m or ft)");
    cmd->add_option(
        "--to", a.to, "End of the sweep (default: 25 °C or 298.15 K, 1 bar, 760 mm Hg or 101.325 kPa, 1000 m or ft)");
    AddPointsOption(cmd, a.points, "50");
    cmd->add_option("--temperature,-t", a.temperature,
           "Fixed temperature of a pressure or altitude sweep (298.15 with --kelvin)")
        ->capture_default_str();
    cmd->add_option("--pressure,-p", a.pressure, "Fixed pressure of a temperature sweep")->capture_default_str();
    AddPressureUnitOption(cmd, "--pressure-unit", a.pressureUnit, "bar (1 atm), mmhg or kpa");
    cmd->add_flag("--kelvin", a.kelvin, "Temperatures in K instead of °C");
    cmd->add_flag("--feet", a.feet, "Altitudes in feet instead of metres");
    cmd->add_option("--sea-level-pressure", a.seaLevel, "Sea-level pressure of an altitude sweep")
        ->capture_default_str();
    AddPressureUnitOption(cmd, "--sea-level-unit", a.seaLevelUnit, "bar, mmhg or kpa");
    cmd->add_option("--humidity", a.humidity, "Relative humidity of the air, %")->capture_default_str();
    AddUnitOption(cmd, a.unit, "Output unit: mg, ml or umol (per kg and per litre of water)");
}

//! The inputs of the pure-water tab and the table columns of the sweep.
inline gas::PureWaterInputs PureWaterInputsFrom(const PureWaterOptions& a, Table& table)
{
    gas::PureWaterInputs in;
    in.model = static_cast<gas::PureWaterModel>(a.model);
    in.kelvin = a.kelvin;
    in.humidity = a.humidity;
    in.points = PointsText(a.points);
    in.unit = kUnits.at(a.unit);
    in.altPressure = a.seaLevel;
    in.altPressureUnit = kPressureUnits.at(a.seaLevelUnit);
    const auto given = [&](const char* name) { return a.command && a.command->count(name) > 0; };
    const auto pressureUnit = kPressureUnits.at(a.pressureUnit);
    const bool tSweep = a.sweep == "temperature", pSweep = a.sweep == "pressure";
    // Every number is checked before any work; an option the sweep does not use
    // only when it was given.
    std::string from = a.from, to = a.to;
    if (tSweep) {
        const double offset = a.kelvin ? kKelvinOffset : 0;
        from = from.empty() ? FullPrecision(5 + offset) : from;
        to = to.empty() ? FullPrecision(25 + offset) : to;
        TemperatureOption(from, "--from", a.kelvin);
        TemperatureOption(to, "--to", a.kelvin);
    } else if (pSweep) {
        const double unit = ReferenceUnitIn(pressureUnit);
        from = from.empty() ? FullPrecision(0.5 * unit) : from;
        to = to.empty() ? FullPrecision(unit) : to;
        PressureOption(from, "--from", pressureUnit);
        PressureOption(to, "--to", pressureUnit);
    } else {
        from = from.empty() ? "0" : from;
        to = to.empty() ? "1000" : to;
        AltitudeOption(from, "--from", a.feet);
        AltitudeOption(to, "--to", a.feet);
    }
    const std::string temperature
        = a.kelvin && !given("--temperature") ? FullPrecision(kKelvinOffset + 25) : a.temperature;
    if (!tSweep || given("--temperature"))
        TemperatureOption(temperature, "--temperature", a.kelvin);
    if (tSweep || given("--pressure"))
        PressureOption(a.pressure, "--pressure", pressureUnit);
    if (a.sweep == "altitude" || given("--sea-level-pressure"))
        PressureOption(a.seaLevel, "--sea-level-pressure", in.altPressureUnit);
    HumidityOption(a.humidity);
    std::string first;
    if (tSweep) {
        in.sweep = gas::PureWaterSweep::Temperature;
        in.temStart = from;
        in.temEnd = to;
        in.prEnd = a.pressure;
        in.pressureUnit = static_cast<int>(kPressureUnits.at(a.pressureUnit));
        first = a.kelvin ? "T_K" : "t_C";
    } else {
        in.sweep = a.sweep == "pressure" ? gas::PureWaterSweep::Pressure : gas::PureWaterSweep::Altitude;
        in.temEnd = temperature;
        in.prStart = from;
        in.prEnd = to;
        if (pSweep) {
            in.pressureUnit = static_cast<int>(kPressureUnits.at(a.pressureUnit));
            first = PressureColumn(in.pressureUnit);
        } else {
            in.pressureUnit = a.feet ? 1 : 0;
            first = a.feet ? "altitude_ft" : "altitude_m";
        }
    }
    table.columns = { first, "o2_" + a.unit + "_kg", "o2_" + a.unit + "_l" };
    return in;
}

struct SeawaterOptions {
    const CLI::App* command = nullptr;
    std::string method = "gg", standard = "asw";
    bool hypersaline = false, chlorinity = false, kelvin = false;
    std::string from = "0.00", to = "20.00", temperature = "25";
    std::string points;
    std::string pressure = "760", pressureUnit = "mmhg";
    std::string humidity = "100", unit = "umol";
};

//! Brenna offers the hypersaline table; Welkin temperatures in K instead.
enum class SeawaterFlavour { Brenna, Welkin };

inline void AddSeawaterOptions(CLI::App* cmd, SeawaterOptions& a, SeawaterFlavour flavour)
{
    a.command = cmd;
    cmd->add_option("--method", a.method,
           "gg: Garcia-Gordon tables; pitzer: Pitzer-Millero model; millero: Millero's data (25 °C)")
        ->check(CLI::IsMember({ "gg", "pitzer", "millero" }))
        ->capture_default_str();
    cmd->add_option("--standard", a.standard, "Artificial seawater of the Pitzer-Millero method: asw or sswe")
        ->check(CLI::IsMember({ "asw", "sswe" }))
        ->capture_default_str();
    if (flavour == SeawaterFlavour::Brenna)
        cmd->add_flag(
            "--hypersaline", a.hypersaline, "Garcia-Gordon method with the hypersaline table (S to 200, t to 100 °C)");
    cmd->add_flag("--chlorinity", a.chlorinity, ChlorinityHelp());
    cmd->add_option("--from", a.from, "Start salinity or chlorinity, ‰")->capture_default_str();
    cmd->add_option("--to", a.to, "End salinity or chlorinity, ‰")->capture_default_str();
    AddPointsOption(cmd, a.points, "40");
    cmd->add_option("--temperature,-t", a.temperature, "Temperature, °C (298.15 with --kelvin)")->capture_default_str();
    if (flavour == SeawaterFlavour::Welkin)
        cmd->add_flag("--kelvin", a.kelvin, "Temperature in K");
    cmd->add_option("--pressure,-p", a.pressure, "External pressure")->capture_default_str();
    AddPressureUnitOption(cmd, "--pressure-unit", a.pressureUnit, "bar (1 atm), mmhg or kpa");
    cmd->add_option("--humidity", a.humidity, "Relative humidity of the air, %")->capture_default_str();
    AddUnitOption(cmd, a.unit, "Output unit: mg, ml or umol per kg of sea water");
}

//! The inputs of the sea-water tab and the table columns of the sweep.
inline gas::SeawaterInputs SeawaterInputsFrom(const SeawaterOptions& a, Table& table)
{
    SalinityOption(a.from, "--from", a.chlorinity);
    SalinityOption(a.to, "--to", a.chlorinity);
    const bool temperatureGiven = a.command && a.command->count("--temperature") > 0;
    const std::string temperature = a.kelvin && !temperatureGiven ? FullPrecision(kKelvinOffset + 25) : a.temperature;
    TemperatureOption(temperature, "--temperature", a.kelvin);
    PressureOption(a.pressure, "--pressure", kPressureUnits.at(a.pressureUnit));
    HumidityOption(a.humidity);
    gas::SeawaterInputs in;
    in.method = a.method == "gg" ? gas::SeawaterMethod::GarciaGordon
        : a.method == "pitzer"   ? gas::SeawaterMethod::PitzerMillero
                                 : gas::SeawaterMethod::MilleroData;
    in.standard = a.standard == "sswe" ? gas::SeawaterStandard::Sswe : gas::SeawaterStandard::MilleroAsw;
    in.hypersaline = a.hypersaline && in.method == gas::SeawaterMethod::GarciaGordon;
    in.chlorinity = a.chlorinity;
    in.start = a.from;
    in.end = a.to;
    in.temperature = temperature;
    in.kelvin = a.kelvin;
    in.points = PointsText(a.points);
    in.pressure = a.pressure;
    in.pressureUnit = kPressureUnits.at(a.pressureUnit);
    in.humidity = a.humidity;
    in.unit = kUnits.at(a.unit);
    table.columns = { a.chlorinity ? "chlorinity_permille" : "salinity_permille", "o2_" + a.unit + "_kg", "ratio" };
    return in;
}

} // namespace veltrane::cli::oxygen
