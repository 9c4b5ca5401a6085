// veltrane brenna …: oxygen solubility in pure water, electrolyte solutions,
// sea water and natural fluids (the calculation tabs of Brenna).

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "brenna/model/electrolyte.h"
#include "brenna/model/fluid.h"
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/oxygen_options.h"
#include "common/model/gas_activity.h"
#include "common/model/gas_pure_water_sweep.h"
#include "common/model/gas_seawater.h"
#include "common/model/number_text.h"

namespace veltrane::cli {

namespace {

using namespace veltrane::brenna;
using namespace veltrane::cli::oxygen;
using namespace veltrane::gas;

const char* UnitColumn(SolubilityUnit unit)
{
    switch (unit) {
    case SolubilityUnit::Mg:
        return "mg";
    case SolubilityUnit::Ml:
        return "ml";
    case SolubilityUnit::Micromol:
        break;
    }
    return "umol";
}

// Molalities up to 20 mol/kg: beyond the saturation of the most soluble salts
// of these ions (CaCl2 about 7.3, LiCl about 20 mol/kg), and within the range
// where the series exponential of the activity model stays exact.
constexpr double kHighestMolality = 20;
// One electrolyte up to 6 mol/kg (or mol/l), about the saturation of NaCl
// (6.1 mol/kg): the salting-out equations of O2_input.txt and of the four
// built-in salts are fitted well below it, and give O2 above 1000 µmol/kg
// (Na2SO4 at 8 mol/kg) beyond it.
constexpr double kHighestElectrolyteMolality = 6;
// A solution's pH 0 to 14, and an activity coefficient of H+ from 0.01 to 100
// (the H+ molality 10^-pH / γ then stays within 0 to 100 mol/kg).
constexpr double kLowestPH = 0, kHighestPH = 14;
constexpr double kLowestGammaH = 0.01, kHighestGammaH = 100;
// The series exponential of the activity models is exact to about 1e-8 for
// arguments down to -10, and loses every digit near -20.
constexpr double kLowestLnGamma = -10;

void RegisterPureWater(CLI::App& brenna, Context& context)
{
    auto a = std::make_shared<PureWaterOptions>();
    auto* cmd = brenna.add_subcommand("pure-water", "O2 solubility in pure water in contact with air (three models)");
    cmd->alias("water");
    AddPureWaterOptions(cmd, *a);
    cmd->callback([a, &context] {
        Table table;
        const PureWaterInputs in = PureWaterInputsFrom(*a, table);
        Finish(CalculatePureWater<BrennaRules>(in), std::move(table), context);
    });
}

void RegisterSeawater(CLI::App& brenna, Context& context)
{
    auto a = std::make_shared<SeawaterOptions>();
    auto* cmd = brenna.add_subcommand("seawater", "O2 solubility in sea water over a salinity (or chlorinity) range");
    AddSeawaterOptions(cmd, *a, SeawaterFlavour::Brenna);
    cmd->callback([a, &context] {
        Table table;
        const SeawaterInputs in = SeawaterInputsFrom(*a, table);
        Finish(CalculateSeawater<BrennaRules>(in), std::move(table), context);
    });
}

void RegisterFluid(CLI::App& brenna, Context& context)
{
    static const char* const kKeys[kFluidIons]
        = { "mg", "na", "cl", "so4", "ca", "k", "br", "i", "sr", "hco3", "co3", "f" };
    struct Args {
        FluidInputs in;
        std::string ion = "mg";
        std::string from;
        std::string points;
        std::string pressureUnit = "mmhg";
        std::string unit = "umol";
        bool mgPerKg = false;
    };
    auto a = std::make_shared<Args>();
    auto* cmd
        = brenna.add_subcommand("fluid", "O2 solubility in a fluid of twelve ions, one ion's concentration swept");
    std::vector<std::string> keys(kKeys, kKeys + kFluidIons);
    cmd->add_option("--ion", a->ion, "The swept ion")->check(CLI::IsMember(keys))->capture_default_str();
    for (int i = 0; i < kFluidIons; ++i)
        cmd->add_option(std::string("--") + kKeys[i], a->in.ions[static_cast<std::size_t>(i)],
               std::string("Molality of ") + kFluidIonTable[static_cast<std::size_t>(i)].name + ", mol/kg")
            ->capture_default_str();
    cmd->add_option("--from", a->from, "Start of the swept ion's range (default: its molality)");
    cmd->add_option("--to", a->in.end, "End of the swept ion's range")->capture_default_str();
    cmd->add_flag("--mg-per-kg", a->mgPerKg, "The range is in mg/kg instead of mol/kg");
    AddPointsOption(cmd, a->points, "50");
    cmd->add_option("--temperature,-t", a->in.temperature, "Temperature, °C (-5 to 50)")->capture_default_str();
    cmd->add_option("--ph", a->in.pH, "pH (0 to 14)")->capture_default_str();
    cmd->add_option("--gamma-h", a->in.gammaH, "Approximate activity coefficient of H+ (0.01 to 100)")
        ->capture_default_str();
    cmd->add_option("--pressure,-p", a->in.pressure, "External pressure")->capture_default_str();
    cmd->add_option("--pressure-unit", a->pressureUnit, "bar (1 atm), mmhg or kpa")
        ->check(CLI::IsMember({ "bar", "mmhg", "kpa" }))
        ->capture_default_str();
    cmd->add_option("--humidity", a->in.humidity, "Relative humidity of the air, %")->capture_default_str();
    cmd->add_option("--unit,-u", a->unit, "Output unit: mg, ml or umol per kg of water")
        ->check(CLI::IsMember({ "mg", "ml", "umol" }))
        ->capture_default_str();
    cmd->callback([a, &context] {
        FluidInputs in = a->in;
        for (int i = 0; i < kFluidIons; ++i) {
            if (a->ion == kKeys[i])
                in.selected = i;
            NumberOptionIn(in.ions[static_cast<std::size_t>(i)], std::string("--") + kKeys[i], 0, kHighestMolality);
        }
        in.start = a->from.empty() ? in.ions[static_cast<std::size_t>(in.selected)] : a->from;
        in.mgPerKg = a->mgPerKg;
        // The swept range in the unit of the range: mol/kg, or mg/kg of the swept ion.
        const double top = in.mgPerKg
            ? kHighestMolality * 1000 * kFluidIonTable[static_cast<std::size_t>(in.selected)].molarMass
            : kHighestMolality;
        NumberOptionIn(in.start, a->from.empty() ? "--" + a->ion : std::string("--from"), 0, top);
        NumberOptionIn(in.end, "--to", 0, top);
        NumberOptionIn(in.temperature, "--temperature", kFluidLowestTemperature, kFluidHighestTemperature);
        NumberOptionIn(in.pH, "--ph", kLowestPH, kHighestPH);
        NumberOptionIn(in.gammaH, "--gamma-h", kLowestGammaH, kHighestGammaH);
        PressureOption(in.pressure, "--pressure", kPressureUnits.at(a->pressureUnit));
        HumidityOption(in.humidity);
        in.points = PointsText(a->points);
        in.pressureUnit = static_cast<PressureUnit>(kPressureUnits.at(a->pressureUnit));
        in.unit = kUnits.at(a->unit);
        // The activity coefficient of O2 goes through the series exponential,
        // exact for ln γ down to about -10; ln γ is linear in the swept ion's
        // molality, so the two ends of the range bound it.
        gas::Molalities<double> m {};
        for (int i = 0; i < kFluidIons; ++i)
            m[static_cast<std::size_t>(i)] = NumberOption(in.ions[static_cast<std::size_t>(i)], "--" + a->ion);
        m[gas::kH] = std::pow(10.0, -NumberOption(in.pH, "--ph")) / NumberOption(in.gammaH, "--gamma-h");
        const double T = NumberOption(in.temperature, "--temperature") + kKelvinOffset;
        for (const std::string* end : { &in.start, &in.end }) {
            m[static_cast<std::size_t>(in.selected)] = FluidRowMolality(in, NumberOption(*end, "--to"));
            const double lnGamma = gas::ActivityLnGamma(m, T);
            if (lnGamma < kLowestLnGamma)
                Fail("the fluid at " + a->ion + " " + *end
                    + " is outside the activity model of O2: ln γ = " + GeneralText(lnGamma, 4) + ", below "
                    + GeneralText(kLowestLnGamma) + " (lower the molalities of salting-in pairs such as Na+ and F-)");
        }
        Table table;
        table.columns = { "c_" + a->ion + (in.mgPerKg ? "_mg_kg" : "_mol_kg"),
            std::string("o2_") + UnitColumn(in.unit) + "_kg", "ratio" };
        Finish(CalculateFluid(in), std::move(table), context);
    });
}

void RegisterElectrolyte(CLI::App& brenna, Context& context)
{
    struct Args {
        std::vector<std::string> names;
        bool list = false;
        std::string sweep;
        std::string from, to;
        std::string temperature = "25", concentration = "0.8";
        std::string concUnit = "mol-kg";
        bool kelvin = false, ratio = false;
        std::string pressure = "760", pressureUnit = "mmhg", unit = "umol";
        std::string points;
    };
    auto a = std::make_shared<Args>();
    auto* cmd = brenna.add_subcommand(
        "electrolyte", "O2 solubility in a solution of one electrolyte of O2_input.txt; several names compare them");
    cmd->add_option("names", a->names, "Electrolyte name(s) as in O2_input.txt (up to five to compare)");
    cmd->add_flag("--list", a->list, "List the electrolytes of O2_input.txt");
    cmd->add_option("--sweep", a->sweep,
           "temperature or concentration (default: temperature when the electrolyte has temperature data)")
        ->check(CLI::IsMember({ "temperature", "concentration" }));
    cmd->add_option("--from", a->from, "Start of the sweep (temperature 0 °C or 273.15 K, or concentration 0)");
    cmd->add_option("--to", a->to, "End of the sweep (temperature 25 °C or 298.15 K, or concentration 0.8)");
    AddPointsOption(cmd, a->points, "50");
    cmd->add_option(
           "--temperature,-t", a->temperature, "Fixed temperature of a concentration sweep (298.15 with --kelvin)")
        ->capture_default_str();
    cmd->add_option("--concentration,-c", a->concentration, "Fixed concentration of a temperature sweep")
        ->capture_default_str();
    cmd->add_option("--conc-unit", a->concUnit, "Concentration unit: g-kg (g/kg water), mol-kg or mol-l (solution)")
        ->check(CLI::IsMember({ "g-kg", "mol-kg", "mol-l" }))
        ->capture_default_str();
    cmd->add_flag("--kelvin", a->kelvin, "Temperatures in K instead of °C");
    cmd->add_option("--pressure,-p", a->pressure, "External pressure")->capture_default_str();
    cmd->add_option("--pressure-unit", a->pressureUnit, "bar (1 atm), mmhg or kpa")
        ->check(CLI::IsMember({ "bar", "mmhg", "kpa" }))
        ->capture_default_str();
    cmd->add_option("--unit,-u", a->unit, "Output unit: mg, ml or umol per kg of water")
        ->check(CLI::IsMember({ "mg", "ml", "umol" }))
        ->capture_default_str();
    cmd->add_flag("--ratio", a->ratio, "In a comparison, print [O2]eq/[O2]° instead of [O2]eq");
    cmd->callback([a, cmd, &context] {
        auto loaded = ElectrolyteData::Load(context.dataFile(kElectrolyteFile, "Brenna"));
        if (!loaded)
            Fail(loaded.error());
        const ElectrolyteData& data = *loaded;
        if (a->list) {
            Table table;
            table.columns = { "electrolyte", "temperature_data", "t_min_C", "t_max_C" };
            for (const auto& name : data.names()) {
                const auto [lo, hi] = ElectrolyteTemperatureRange(name);
                table.rows.push_back({ name, std::string(data.hasTemperatureData(name) ? "yes" : "no"), lo, hi });
            }
            context.print(table);
            return;
        }
        if (a->names.empty())
            Fail("Name an electrolyte (veltrane brenna electrolyte --list shows them)");
        for (const auto& name : a->names)
            if (!data.find(name))
                Fail("\"" + name + "\" is not an electrolyte of O2_input.txt");
        ElectrolyteInputs in;
        in.name = a->names.front();
        in.kelvin = a->kelvin;
        in.concentrationUnit = a->concUnit == "g-kg" ? ConcentrationUnit::GramPerKg
            : a->concUnit == "mol-l"                 ? ConcentrationUnit::MolPerLitre
                                                     : ConcentrationUnit::MolPerKg;
        in.pressure = a->pressure;
        in.pressureUnit = static_cast<PressureUnit>(kPressureUnits.at(a->pressureUnit));
        in.unit = kUnits.at(a->unit);
        in.points = PointsText(a->points);
        PressureOption(a->pressure, "--pressure", in.pressureUnit);
        // Concentrations up to 6 mol/kg (or mol/l); in g/kg up to 6 mol/kg of
        // the lightest electrolyte named.
        double concentrationTop = kHighestElectrolyteMolality;
        if (in.concentrationUnit == ConcentrationUnit::GramPerKg) {
            double lightest = 0;
            for (const auto& name : a->names) {
                const double m = data.find(name)->molarMass;
                lightest = lightest == 0 ? m : std::min(lightest, m);
            }
            concentrationTop = kHighestElectrolyteMolality * std::max(lightest, 0.0);
        }
        auto concentration = [&](const std::string& text, const char* option) {
            NumberOptionIn(text, option, 0, concentrationTop);
            return text;
        };
        auto temperature = [&](const std::string& text, const char* option) {
            TemperatureOption(text, option, a->kelvin);
            return text;
        };
        const auto given = [&](const char* name) { return cmd->count(name) > 0; };
        const std::string kelvin25 = FullPrecision(kKelvinOffset + 25);
        const std::string fixedTemperature = a->kelvin && !given("--temperature") ? kelvin25 : a->temperature;
        const std::string u = UnitColumn(in.unit);
        const std::string concColumn = "c_"
            + std::string(a->concUnit == "g-kg" ? "g_kg"
                    : a->concUnit == "mol-l"    ? "mol_l"
                                                : "mol_kg");

        if (a->names.size() > 1) {
            in.concStart = concentration(a->from.empty() ? "0" : a->from, "--from");
            in.concEnd = concentration(a->to.empty() ? "0.8" : a->to, "--to");
            in.temEnd = temperature(fixedTemperature, "--temperature");
            if (given("--concentration"))
                concentration(a->concentration, "--concentration");
            auto runs = CompareElectrolytes(data, in, a->names);
            if (!runs)
                Fail(runs.error());
            Table table;
            table.columns = { concColumn };
            std::string stop;
            std::size_t rows = 0;
            for (const auto& run : *runs) {
                table.columns.push_back(run.name + (a->ratio ? "_ratio" : "_o2_" + u + "_kg"));
                rows = std::max(rows, run.rows.column0.size());
                for (Message m : run.rows.messages) {
                    m.where.field = run.name; // the electrolyte the message is about
                    if (m.stops && stop.empty())
                        stop = PlainText(m);
                    else if (!m.stops)
                        context.report(m);
                }
            }
            for (std::size_t i = 0; i < rows; ++i) {
                std::vector<Cell> row;
                const auto& first = (*runs)[0].rows.column0;
                row.push_back(i < first.size() ? Cell(ParseDouble(first[i]).valueOr(0)) : Cell(std::string()));
                for (const auto& run : *runs) {
                    const auto& col = a->ratio ? run.rows.second : run.rows.value;
                    row.push_back(i < col.size() ? Cell(col[i]) : Cell(std::string()));
                }
                table.rows.push_back(std::move(row));
            }
            context.print(table);
            if (!stop.empty())
                Fail(stop);
            return;
        }

        const bool wantTemperature
            = a->sweep.empty() ? data.hasTemperatureData(in.name) || in.name == kWater : a->sweep == "temperature";
        in.sweep = wantTemperature ? ElectrolyteSweep::Temperature : ElectrolyteSweep::Concentration;
        const auto sel = SelectElectrolyte(data, in);
        if (wantTemperature && !sel.temperatureSweepOffered)
            Fail(in.name + " has no temperature data in O2_input.txt: only the concentration sweep at 25 °C");
        if (!wantTemperature && !sel.concentrationSweepOffered)
            Fail("water has only the temperature sweep");
        if (wantTemperature && in.concentrationUnit == ConcentrationUnit::MolPerLitre && !sel.molPerLitreOffered)
            Fail("The temperature sweep of " + in.name + " takes g/kg or mol/kg water, not mol/l");
        if (wantTemperature) {
            const double offset = a->kelvin ? kKelvinOffset : 0;
            in.temStart = temperature(a->from.empty() ? FullPrecision(offset) : a->from, "--from");
            in.temEnd = temperature(a->to.empty() ? FullPrecision(25 + offset) : a->to, "--to");
            in.concEnd = concentration(a->concentration, "--concentration");
            if (given("--temperature"))
                temperature(a->temperature, "--temperature");
        } else {
            in.concStart = concentration(a->from.empty() ? "0" : a->from, "--from");
            in.concEnd = concentration(a->to.empty() ? "0.8" : a->to, "--to");
            temperature(fixedTemperature, "--temperature");
            if (given("--concentration"))
                concentration(a->concentration, "--concentration");
            if (in.temEndEnabled)
                in.temEnd = fixedTemperature;
            else if (ParseDouble(fixedTemperature).valueOr(25) != (a->kelvin ? kKelvinOffset + 25 : 25))
                Fail(in.name + " has no temperature data in O2_input.txt: its constants hold at 25 °C only");
        }
        Table table;
        table.columns = { wantTemperature ? (a->kelvin ? "T_K" : "t_C") : concColumn, "o2_" + u + "_kg", "ratio" };
        Finish(CalculateElectrolyte(data, in), std::move(table), context);
    });
}

} // namespace

void RegisterBrennaCommands(CLI::App& app, Context& context)
{
    auto* brenna = app.add_subcommand("brenna", "Oxygen solubility in water, electrolyte solutions, sea water, fluids");
    brenna->require_subcommand(1);
    RegisterPureWater(*brenna, context);
    RegisterSeawater(*brenna, context);
    RegisterFluid(*brenna, context);
    RegisterElectrolyte(*brenna, context);
}

} // namespace veltrane::cli
