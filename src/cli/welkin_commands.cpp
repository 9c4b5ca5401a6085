// veltrane welkin …: oxygen, nitrogen, argon and air in sea water, and Welkin's
// single-precision oxygen calculations in pure water and sea water.

#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/oxygen_options.h"
#include "common/model/number_parse.h"
#include "welkin/model/air_gas.h"
#include "welkin/model/oxygen.h"

namespace veltrane::cli {

namespace {

using namespace veltrane::welkin;
using oxygen::kPressureUnits;
using oxygen::kUnits;
using oxygen::PointsText;

void RegisterAirGas(CLI::App& welkin, Context& context)
{
    struct Args {
        std::string gas = "O2";
        std::vector<std::string> mixture;
        bool chlorinity = false, kelvin = false, components = false;
        AirGasTexts texts;
        std::string pressureUnit = "bar", unit = "umol";
    };
    auto a = std::make_shared<Args>();
    auto* cmd
        = welkin.add_subcommand("air-gas", "O2, N2, Ar or air (or a gas mixture) in sea water over a salinity range");
    cmd->alias("airgas");
    cmd->add_option("--gas,-g", a->gas, "O2, N2, Ar or air")
        ->check(CLI::IsMember({ "O2", "N2", "Ar", "air" }))
        ->capture_default_str();
    cmd->add_option("--mixture", a->mixture, "A gas mixture instead of air: N2 O2 Ar in % (brought to 100 %)")
        ->expected(3);
    cmd->add_flag("--chlorinity", a->chlorinity, oxygen::ChlorinityHelp());
    cmd->add_option("--from", a->texts.start, "Start salinity or chlorinity, ‰")->capture_default_str();
    cmd->add_option("--to", a->texts.end, "End salinity or chlorinity, ‰")->capture_default_str();
    cmd->add_option("--points,-n", a->texts.points, "Number of points 1 to 50, or \"single\"")->capture_default_str();
    cmd->add_option("--temperature,-t", a->texts.temperature,
           "Temperature: -1 to 40 °C for O2 and N2, 0 to 40 °C for Ar and air (298.15 with --kelvin)")
        ->capture_default_str();
    cmd->add_flag("--kelvin", a->kelvin, "Temperature in K instead of °C");
    cmd->add_option("--pressure,-p", a->texts.pressure,
           "Total pressure: 0.75 to 2.5 bar, 570 to 1900 mm Hg, 76 to 253.3125 kPa (default: 1 atm)")
        ->capture_default_str();
    cmd->add_option("--pressure-unit", a->pressureUnit, "bar (1 atm), mmhg or kpa")
        ->check(CLI::IsMember({ "bar", "mmhg", "kpa" }))
        ->capture_default_str();
    cmd->add_option("--humidity", a->texts.humidity, "Relative humidity of the air, %")->capture_default_str();
    cmd->add_option("--unit,-u", a->unit, "Output unit: mg, ml or umol per kg of water")
        ->check(CLI::IsMember({ "mg", "ml", "umol" }))
        ->capture_default_str();
    cmd->add_flag("--show-components", a->components, "With air: also the N2, O2 and Ar parts, umol/kg");
    cmd->callback([a, cmd, &context] {
        AirGasInputs in;
        static const std::map<std::string, Gas> kGases { { "O2", Gas::Oxygen }, { "N2", Gas::Nitrogen },
            { "Ar", Gas::Argon }, { "air", Gas::Air } };
        in.gas = kGases.at(a->gas);
        in.chlorinity = a->chlorinity;
        in.kelvin = a->kelvin;
        in.pressureUnit = kPressureUnits.at(a->pressureUnit);
        in.unit = kUnits.at(a->unit);
        AirGasTexts texts = a->texts;
        texts.points = PointsText(texts.points);
        // Defaults in the units chosen: 25 °C as 298.15 K, one atmosphere as 760 mm Hg or 101.325 kPa.
        if (in.kelvin && cmd->count("--temperature") == 0)
            texts.temperature = FullPrecision(kKelvinOffset + 25);
        if (cmd->count("--pressure") == 0)
            texts.pressure = FullPrecision(oxygen::ReferenceUnitIn(in.pressureUnit));
        if (!a->mixture.empty()) {
            if (in.gas != Gas::Air)
                Fail("--mixture needs --gas air");
            in.mixture = true;
            texts.nitrogen = a->mixture[0];
            texts.oxygen = a->mixture[1];
            texts.argon = a->mixture[2];
        }
        // The ranges of the window's checks (ValidateAirGasInputs), which puts
        // its fallback in place of a number outside them; the tool refuses it.
        const double top = in.chlorinity ? 22.1417 : 40;
        NumberOptionIn(texts.start, "--from", 0, top);
        NumberOptionIn(texts.end, "--to", 0, top);
        const double offset = in.kelvin ? kKelvinOffset : 0;
        const double lowest = in.gas == Gas::Oxygen || in.gas == Gas::Nitrogen ? -1 : 0;
        NumberOptionIn(texts.temperature, "--temperature", lowest + offset, 40 + offset);
        switch (in.pressureUnit) {
        case gas::PressureUnit::Bar:
            NumberOptionIn(texts.pressure, "--pressure", 0.75, 2.5);
            break;
        case gas::PressureUnit::MmHg:
            NumberOptionIn(texts.pressure, "--pressure", 570, 1900);
            break;
        case gas::PressureUnit::KPa:
            NumberOptionIn(texts.pressure, "--pressure", 76, 253.3125);
            break;
        }
        NumberOptionIn(texts.humidity, "--humidity", 0, 100);
        if (texts.points != kSinglePoint)
            IntegerOptionIn(texts.points, "--points", 1, 50);
        if (in.mixture)
            for (const std::string* share : { &texts.nitrogen, &texts.oxygen, &texts.argon })
                NumberOptionIn(*share, "--mixture", 0, 100);
        const Messages checks = ValidateAirGasInputs(texts, in);
        if (!checks.empty())
            Fail(PlainText(checks.front()));
        auto typed = [](const std::string& text, float value) {
            return ParseDouble(text).valueOr(-1) == oxygen::Printable(value);
        };
        if (in.mixture
            && !(typed(texts.nitrogen, in.nitrogen) && typed(texts.oxygen, in.oxygen) && typed(texts.argon, in.argon)))
            context.warn("mixture brought to 100 %: N2 " + FullPrecision(oxygen::Printable(in.nitrogen)) + " %, O2 "
                + FullPrecision(oxygen::Printable(in.oxygen)) + " %, Ar " + FullPrecision(oxygen::Printable(in.argon))
                + " %");
        const auto table = ComputeAirGas(in);
        static const char* const kNames[] = { "o2", "n2", "ar", "air" };
        const std::string name = in.mixture ? "mixture" : kNames[static_cast<int>(in.gas)];
        Table out;
        out.columns
            = { in.chlorinity ? "chlorinity_permille" : "salinity_permille", name + "_" + a->unit + "_kg", "ratio" };
        const bool parts = a->components && in.gas == Gas::Air;
        if (parts)
            out.columns.insert(out.columns.end(), { "n2_umol_kg", "o2_umol_kg", "ar_umol_kg" });
        for (std::size_t i = 0; i < table.rows[0].size(); ++i) {
            std::vector<Cell> row { oxygen::Printable(table.rows[0][i]), oxygen::Printable(table.rows[1][i]),
                oxygen::Printable(table.rows[2][i]) };
            if (parts)
                row.insert(row.end(),
                    { oxygen::Printable(table.rows[4][i]), oxygen::Printable(table.rows[5][i]),
                        oxygen::Printable(table.rows[6][i]) });
            out.rows.push_back(std::move(row));
        }
        context.print(out);
    });
}

void RegisterOxygen(CLI::App& welkin, Context& context)
{
    auto p = std::make_shared<oxygen::PureWaterOptions>();
    auto* pure = welkin.add_subcommand("pure-water", "O2 in pure water, Welkin's single-precision form");
    oxygen::AddPureWaterOptions(pure, *p);
    pure->callback([p, &context] {
        Table table;
        const gas::PureWaterInputs in = oxygen::PureWaterInputsFrom(*p, table);
        oxygen::Finish(welkin::CalculatePureWater(in), std::move(table), context);
    });

    auto s = std::make_shared<oxygen::SeawaterOptions>();
    auto* sea = welkin.add_subcommand("seawater", "O2 in sea water, Welkin's single-precision form");
    oxygen::AddSeawaterOptions(sea, *s, oxygen::SeawaterFlavour::Welkin);
    sea->callback([s, &context] {
        Table table;
        const gas::SeawaterInputs in = oxygen::SeawaterInputsFrom(*s, table);
        oxygen::Finish(welkin::CalculateSeawater(in), std::move(table), context);
    });
}

} // namespace

void RegisterWelkinCommands(CLI::App& app, Context& context)
{
    auto* welkin = app.add_subcommand("welkin", "Oxygen, nitrogen, argon and air in sea water (single precision)");
    welkin->require_subcommand(1);
    RegisterAirGas(*welkin, context);
    RegisterOxygen(*welkin, context);
}

} // namespace veltrane::cli
