#pragma once
// The options and inputs of the oxygen calculations in pure water and sea water,
// which both `veltrane brenna` (double precision) and `veltrane welkin` (single
// precision) offer with the same options.

#include <charconv>
#include <map>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/cli_support.h"
#include "common/model/gas_pure_water_sweep.h"
#include "common/model/gas_seawater.h"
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
    for (std::size_t i = 0; i < result.value.size() && i < result.column0.size(); ++i)
        table.rows.push_back(
            { ParseDouble(result.column0[i]).valueOr(0), Printable(result.value[i]), Printable(result.second[i]) });
    if (!table.rows.empty() || !stop)
        context.print(table);
    if (stop)
        Fail(stop->text);
}

struct PureWaterOptions {
    int model = 0;
    std::string sweep = "temperature";
    std::string from = "5", to = "25";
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
    cmd->add_option("--from", a.from, "Start of the sweep (temperature, pressure or altitude)")->capture_default_str();
    cmd->add_option("--to", a.to, "End of the sweep")->capture_default_str();
    AddPointsOption(cmd, a.points, "50");
    cmd->add_option("--temperature,-t", a.temperature, "Fixed temperature of a pressure or altitude sweep")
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
    std::string first;
    if (a.sweep == "temperature") {
        in.sweep = gas::PureWaterSweep::Temperature;
        in.temStart = a.from;
        in.temEnd = a.to;
        in.prEnd = a.pressure;
        in.pressureUnit = static_cast<int>(kPressureUnits.at(a.pressureUnit));
        first = a.kelvin ? "T_K" : "t_C";
    } else {
        in.sweep = a.sweep == "pressure" ? gas::PureWaterSweep::Pressure : gas::PureWaterSweep::Altitude;
        in.temEnd = a.temperature;
        in.prStart = a.from;
        in.prEnd = a.to;
        if (a.sweep == "pressure") {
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
    cmd->add_option("--temperature,-t", a.temperature, "Temperature, °C")->capture_default_str();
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
    gas::SeawaterInputs in;
    in.method = a.method == "gg" ? gas::SeawaterMethod::GarciaGordon
        : a.method == "pitzer"   ? gas::SeawaterMethod::PitzerMillero
                                 : gas::SeawaterMethod::MilleroData;
    in.standard = a.standard == "sswe" ? gas::SeawaterStandard::Sswe : gas::SeawaterStandard::MilleroAsw;
    in.hypersaline = a.hypersaline && in.method == gas::SeawaterMethod::GarciaGordon;
    in.chlorinity = a.chlorinity;
    in.start = a.from;
    in.end = a.to;
    in.temperature = a.temperature;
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
