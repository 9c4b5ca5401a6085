// veltrane proteon …: acid-base constants in background electrolytes and sea
// water, pKw and the H+ activity coefficient, weak complexation, the conversion
// of constant forms and the molecule files of Proteon.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "common/model/data_files.h"
#include "common/model/number_parse.h"
#include "common/model/sweep_rows.h"
#include "proteon/model/acid_data.h"
#include "proteon/model/background_pk.h"
#include "proteon/model/constant_conversion.h"
#include "proteon/model/hydrogen_activity.h"
#include "proteon/model/molecule_structure.h"
#include "proteon/model/seawater_inorganic.h"
#include "proteon/model/seawater_organic.h"
#include "proteon/model/seawater_plan.h"
#include "proteon/model/weak_complexation.h"

namespace veltrane::cli {
namespace {

using namespace veltrane::proteon;

// Registers the proteon subcommands with CLI11 and turns their typed options into printed tables.
// Each register function binds options to an Args struct and sets a callback; registration
// computes nothing, and the callback runs once CLI11 has parsed the command line. A callback
// checks its options, loads the data file where the calculation needs it, calls a proteon model
// and hands one Table to the context. Sweep bounds stay text until then, because the row generator
// takes the texts themselves. Model errors arrive as Result values and end the command through
// Fail, while milder messages go to the context's report functions.
constexpr std::string_view kFolder = "Proteon";

// Takes the Result by value so that its content can be moved out to the caller. The function
// relies on Fail not returning: otherwise the last line would ask a failed result for its value.
template <class T>
T valueOrFail(Result<T> result)
{
    if (!result)
        Fail(result.error());
    return std::move(result).value();
}

// Reads the file anew on each call; nothing is cached between commands. Use it where the command
// cannot work without the file. The seawater command locates the file itself, because there it is
// optional.
AcidData loadAcidData(const Context& context)
{
    return valueOrFail(AcidData::Load(context.dataFile(kAcidDataFile, kFolder)));
}

// The number of steps N of a sweep (N + 1 rows), as the other programs' sweeps.
int pointsOption(const std::string& text)
{
    // The bounds make the narrowing to int lossless and keep the step count from being zero, so
    // that a range can be divided by it.
    return static_cast<int>(IntegerOptionIn(text, "--points", 1, 100000));
}

// The bounds are passed on as typed, and the rows come back as text that goes unchanged into the
// sweep models. With the defaults 0.00 to 2.00 and 50 steps, the step is 0.04 and there are 51
// rows. Nothing here checks that the lower bound lies below the upper one; an error from the row
// generator ends the command.
std::vector<std::string> valueColumn(
    const std::string& from, const std::string& to, const std::string& points, int decimals, bool lastRowAsTyped)
{
    return valueOrFail(ValueColumnRows(from, to, pointsOption(points), decimals, lastRowAsTyped));
}

// Molality or ionic strength of a background electrolyte, mol/kg: the equations
// hold to 2 mol/kg (a warning above); 10 mol/kg is beyond the saturation at
// 25 °C of NaCl (6.1 mol/kg), KCl (4.8) and KNO3 (3.8) and near that of NaNO3
// (10.7), from the mass percentages of saturated solutions in the CRC Handbook
// of Chemistry and Physics ("Aqueous solubility of inorganic compounds").
constexpr double kMolalityLimit = 10.0;

// Sea-water temperature, °C: liquid water at 1 atm. A model's own range within
// it is checked by the model, as in the window.
constexpr double kSeaTemperatureLow = 0.0;
constexpr double kSeaTemperatureHigh = 100.0;

// Salinity, ‰, or chlorinity, g/kg: mass fractions in thousandths. A model's own
// range within it is checked by the model, as in the window.
constexpr double kSalinityLimit = 1000.0;

// Any word other than "stepwise" counts as overall, and any word other than "dissociation" as
// protonation. A misspelt word would therefore pass unnoticed, which is why the options that feed
// this function are restricted with CLI::IsMember. A new form needs a change both here and in
// those lists.
ConstantForm constantForm(const std::string& type, const std::string& direction)
{
    ConstantForm form;
    form.kind = type == "stepwise" ? ConstantKind::Stepwise : ConstantKind::Overall;
    form.direction = direction == "dissociation" ? ConstantDirection::Dissociation : ConstantDirection::Protonation;
    return form;
}

// The lg of a constant on the command line: within ±50, so that the constant
// and its products with the others stay finite numbers.
constexpr double kLgLimit = 50.0;

// The pH range of the weak complexation, which takes pH 0 to 14.
constexpr double kPhLow = 0.0;
constexpr double kPhHigh = 14.0;

// Reads a comma-separated list in which the position carries the meaning: item 1 belongs to the
// first constant, item 2 to the second. A gap must therefore keep its place as an empty optional.
// "4.2,-,9.1" gives 4.2, nothing, 9.1, and "4.2,,9.1" gives the same. A comma at the very end adds
// no entry, because getline finds nothing after it. An empty text gives an empty list, not one
// gap.
std::vector<std::optional<double>> optionalNumbers(const std::string& text, std::string_view option)
{
    std::vector<std::optional<double>> out;
    if (text.empty())
        return out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        // Spaces go before the test for a gap, so that "4.2, ,9.1" also has an empty second place
        // and "0.57, -0.543" parses. Only the space character is removed, not tabs.
        item.erase(std::remove(item.begin(), item.end(), ' '), item.end());
        if (item.empty() || item == "-")
            out.emplace_back();
        else
            out.emplace_back(NumberOptionIn(item, option, -kLgLimit, kLgLimit));
    }
    // The weak command copies this list into its input arrays without a length check of its own,
    // so a fifth value has to be stopped here.
    if (out.size() > 4)
        Fail(std::string(option) + ": at most four values, not " + std::to_string(out.size()));
    return out;
}

// A single-precision coordinate as the decimal number it was read from.
double shortest(float value)
{
    // The shortest float text needs at most 15 characters, as in -1.17549435e-38, so 32 are enough
    // and the error code of to_chars is not looked at.
    char buffer[32];
    // Without a format argument, to_chars writes the fewest digits that read back as the same
    // float. Widening 0.1f directly would give 0.10000000149011612; going through the text "0.1"
    // gives the double 0.1.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    // The buffer has no terminating zero, so the length comes from the end pointer. If the text
    // does not parse as a number, the float is widened directly.
    return ParseDouble(std::string_view(buffer, static_cast<std::size_t>(end - buffer))).valueOr(value);
}

// Builds a column name for one species by replacing a trailing mark with a word or digit. A name
// without either mark is appended unchanged, so other characters in it reach the header as they
// are.
std::string speciesColumn(const std::string& name)
{
    // "HL°" → "alpha_HL_0", "HL*" → "alpha_HL_free".
    std::string out = "alpha_";
    // The degree sign takes two bytes in UTF-8, so the last two bytes are compared and cut off:
    // "HL°" has four bytes and leaves "HL". The size test comes first because size() - 2 would
    // wrap around for a shorter name.
    if (name.size() >= 2 && name.compare(name.size() - 2, 2, "°") == 0)
        return out + name.substr(0, name.size() - 2) + "_0";
    if (!name.empty() && name.back() == '*')
        return out + name.substr(0, name.size() - 1) + "_free";
    return out + name;
}

// Prints one column of names that can be given to the other subcommands. The acids and backgrounds
// lists depend on a temperature block, and backgrounds also on --acid; the remaining lists ignore
// both options.
void registerList(CLI::App& proteon, Context& context)
{
    struct Args {
        std::string what = "temperatures";
        std::string temperature;
        std::string acid;
    };
    // CLI11 keeps references to these fields and writes to them while parsing, after this function
    // has returned. The struct therefore lives on the heap, and the callback's copy of the pointer
    // keeps it alive. The context is captured by reference and must outlive the parse. The other
    // register functions work the same way.
    auto args = std::make_shared<Args>();
    auto* cmd = proteon.add_subcommand("list", "Names in AB_input.txt and the built-in lists");
    cmd->add_option("what", args->what,
           "temperatures | acids (of --temperature) | backgrounds (of --temperature and --acid) | "
           "sea-acids | sea-bases | inorganic-acids | inorganic-bases | weak | activity")
        ->check(CLI::IsMember({ "temperatures", "acids", "backgrounds", "sea-acids", "sea-bases", "inorganic-acids",
            "inorganic-bases", "weak", "activity" }))
        ->capture_default_str();
    cmd->add_option("--temperature,-t", args->temperature, "Temperature block, as written in the file (e.g. 25)");
    cmd->add_option("--acid", args->acid, "Acid of the temperature block");
    cmd->callback([args, &context] {
        std::vector<std::string> names;
        const std::string& w = args->what;
        // This list alone needs no data file, so it is answered before the load and works without
        // one.
        if (w == "inorganic-bases") {
            names = InorganicBaseNames();
        } else {
            const AcidData data = loadAcidData(context);
            const std::vector<std::string> blocks = data.temperatures();
            std::string t = args->temperature;
            // Without --temperature the last block of the file is taken, the same default as in
            // the background command. If the file has no block, t stays empty.
            if (t.empty() && !blocks.empty())
                t = blocks.back();
            // Only a typed temperature is checked, and only for the two lists that use it. The
            // text must equal a block name exactly: "25.0" does not find the block "25".
            if (!args->temperature.empty() && (w == "acids" || w == "backgrounds")
                && std::find(blocks.begin(), blocks.end(), t) == blocks.end()) {
                // Collects the block names for the message in the form "{20}", "{25}", with the
                // comma put before each name but the first.
                std::string list;
                for (const std::string& b : blocks)
                    list += (list.empty() ? "\"{" : ", \"{") + b + "}\"";
                Fail(data.fileName() + ": no temperature block \"{" + t + "}\"; the blocks are " + list + ".");
            }
            // The last else stands for "activity": the IsMember check on the option has already
            // refused words that are not in its list. A word added there without its own branch
            // would print the activity backgrounds.
            if (w == "temperatures")
                names = blocks;
            else if (w == "acids")
                names = data.acidsAt(t);
            else if (w == "backgrounds")
                names = data.backgroundsOf(t, args->acid);
            else if (w == "sea-acids")
                names = data.organicNames(false);
            else if (w == "sea-bases")
                names = data.organicNames(true);
            else if (w == "inorganic-acids")
                names = ProtolyteNames(data, false, false);
            else if (w == "weak")
                names = data.weakAcids();
            else
                names = data.activityBackgrounds();
        }
        Table table;
        table.columns = { "name" };
        // The strings are moved out of names, which is not used afterwards.
        for (auto& n : names)
            table.rows.push_back({ std::move(n) });
        context.print(table);
    });
}

// One acid is swept on a chosen or default background; several acids go to CompareAcids instead.
// Both ways end in a list of curves, so a single table loop serves them, with the acid and
// background repeated on each row to tell the curves apart.
void registerBackground(CLI::App& proteon, Context& context)
{
    struct Args {
        std::vector<std::string> acids;
        std::string background;
        std::string temperature;
        std::string from = "0.00";
        std::string to = "2.00";
        std::string points = "50";
    };
    auto args = std::make_shared<Args>();
    auto* cmd = proteon.add_subcommand("background",
        "pK of an acid in a background electrolyte over molality, molar (pKc) and molal (pKm) scale; "
        "several acids (at most five) are compared, each on its first background");
    cmd->add_option("acid", args->acids, "Acid(s) of the temperature block")->required();
    cmd->add_option("--background,-b", args->background, "Background electrolyte (default: the acid's first)");
    cmd->add_option(
        "--temperature,-t", args->temperature, "Temperature block, as written in the file (default: the last block)");
    // capture_default_str copies the present value of the field into the help text, so the
    // defaults have to stand in Args before the option is added.
    cmd->add_option("--from", args->from, "Lowest molality, 0 to 10 mol/kg")->capture_default_str();
    cmd->add_option("--to", args->to, "Highest molality, 0 to 10 mol/kg")->capture_default_str();
    cmd->add_option("--points,-n", args->points, "Number of steps N (N + 1 rows), 1 to 100000")->capture_default_str();
    cmd->callback([args, &context] {
        // Two levels of check on each bound: a number outside 0 to 10 ends the command, while a
        // failed MolalityFieldCheck is only reported and the sweep goes on. The pairs hold
        // pointers to the fields, so the message can name the right option.
        for (const auto& [field, name] : { std::pair { &args->from, "--from" }, std::pair { &args->to, "--to" } })
            if (const Status limit = MolalityFieldCheck(NumberOptionIn(*field, name, 0.0, kMolalityLimit)); !limit)
                context.report(limit.message());
        // The rows are made before the data file is loaded, so a wrong bound or step count is
        // reported even when the file is absent.
        const auto rows = valueColumn(args->from, args->to, args->points, 2, true);
        const AcidData data = loadAcidData(context);
        std::string t = args->temperature;
        // The block name is passed on as text, as written in the file. Without any block there is
        // no default to take, and back() on an empty list would be undefined.
        if (t.empty()) {
            const auto temperatures = data.temperatures();
            if (temperatures.empty())
                Fail(data.fileName() + " has no temperature block.");
            t = temperatures.back();
        }
        std::vector<BackgroundPkTable> tables;
        if (args->acids.size() == 1) {
            std::string background = args->background;
            // The first background listed for the acid is the default. This lookup also shows
            // whether the block holds the acid at all; when --background is given it is skipped,
            // and the pair is left to BackgroundPkSweep.
            if (background.empty()) {
                const auto list = data.backgroundsOf(t, args->acids[0]);
                if (list.empty())
                    Fail(data.fileName() + ": the block \"{" + t + "}\" holds no acid \"" + args->acids[0] + "\".");
                background = list.front();
            }
            tables.push_back(valueOrFail(BackgroundPkSweep(data, t, args->acids[0], background, rows)));
        } else {
            // A chosen background is refused here rather than ignored, since the comparison would
            // not use it and the output would mislead.
            if (!args->background.empty())
                Fail("--background: compared acids are each taken on their first background");
            tables = valueOrFail(CompareAcids(data, t, args->acids, rows));
        }
        Table table;
        table.columns = { "acid", "background", "molality_mol_kg", "pKc", "pKm" };
        for (const auto& curve : tables)
            for (const auto& row : curve.rows)
                table.rows.push_back({ curve.acid, curve.background, row.molality, row.pk.pKc, row.pk.pKm });
        context.print(table);
    });
}

// PlanSeawaterCalculation picks one of three branches from the name, the flags, the range and
// whether the data file was found. Each branch calls its own model and sets its own columns; only
// the first column and the final print are shared.
void registerSeawater(CLI::App& proteon, Context& context)
{
    struct Args {
        std::string name;
        bool base = false;
        bool organic = false;
        bool inorganic = false;
        std::string type = "overall";
        std::string direction = "protonation";
        std::string temperature = "25";
        std::string from = "0.00";
        std::string to = "50.00";
        std::string points = "50";
        bool chlorinity = false;
    };
    auto args = std::make_shared<Args>();
    auto* cmd = proteon.add_subcommand("seawater",
        "Constants of an acid or base in sea water over salinity: organic ones (and the inorganic acids "
        "of AB_input.txt) from the data file, the inorganic ones from the built-in equations");
    cmd->add_option(
           "name", args->name, "Acid or base (see 'proteon list sea-acids|sea-bases|inorganic-acids|inorganic-bases')")
        ->required();
    cmd->add_flag("--base", args->base, "The name is a base");
    auto* organic = cmd->add_flag("--organic", args->organic, "Organic protolyte (data file)");
    auto* inorganic = cmd->add_flag("--inorganic", args->inorganic,
        "Inorganic protolyte (built-in equations; each pK column names its hydrogen-ion scale, free or total)");
    // Giving both flags is a parse error in CLI11. Giving neither is allowed: the planner then
    // receives false for both and chooses the branch from the rest of its inputs.
    organic->excludes(inorganic);
    cmd->add_option("--type", args->type, "Constants of the data file as overall or stepwise")
        ->check(CLI::IsMember({ "overall", "stepwise" }))
        ->capture_default_str();
    cmd->add_option("--direction", args->direction, "Constants of the data file for protonation or dissociation")
        ->check(CLI::IsMember({ "protonation", "dissociation" }))
        ->capture_default_str();
    cmd->add_option("--temperature,-t", args->temperature, "Temperature, 0 to 100 °C")->capture_default_str();
    cmd->add_option("--from", args->from, "Lowest salinity, 0 to 1000 ‰ (or chlorinity, g/kg)")->capture_default_str();
    cmd->add_option("--to", args->to, "Highest salinity, 0 to 1000 ‰ (or chlorinity, g/kg)")->capture_default_str();
    cmd->add_flag("--chlorinity", args->chlorinity, "The range is chlorinity (S = 1.806545 Cl)");
    cmd->add_option("--points,-n", args->points, "Number of steps N (N + 1 rows), 1 to 100000")->capture_default_str();
    cmd->callback([args, &context] {
        const double t = NumberOptionIn(args->temperature, "--temperature", kSeaTemperatureLow, kSeaTemperatureHigh);
        const double lower = NumberOptionIn(args->from, "--from", 0.0, kSalinityLimit);
        const double upper = NumberOptionIn(args->to, "--to", 0.0, kSalinityLimit);
        // Rows have one decimal here, and the last row is not taken as typed, unlike in the other
        // sweeps of this command group.
        const auto rows = valueColumn(args->from, args->to, args->points, 1, false);
        const std::string valueColumnName = args->chlorinity ? "chlorinity_g_kg" : "salinity_permille";

        // The data file is read when it exists; the built-in equations need none.
        std::optional<AcidData> data;
        // Only a file that is not found is passed over. One that is found but does not load ends
        // the command, even if the name would have led to a built-in equation.
        if (auto found = LocateDataFile(kAcidDataFile, kFolder, context.dataFolder))
            data = valueOrFail(AcidData::Load(*found));
        // The planner gets a null pointer when there is no file, so it can still settle on a
        // built-in equation. Data has to be held in this scope because the organic branch reads it
        // again below.
        const SeawaterPlan plan = PlanSeawaterCalculation(data ? &*data : nullptr,
            { args->name, args->base, args->organic, args->inorganic, t, lower, upper, args->chlorinity });
        // The organic branch dereferences data, so a plan for it without a file has to stop here.
        // The path returned is of no interest; the call is made for its failure.
        if (plan.branch == SeawaterBranch::Organic && !data)
            context.dataFile(kAcidDataFile, kFolder); // fails naming the file
        // The planner's messages come before any calculation, so a plan that cannot be carried out
        // ends the command without a table.
        context.reportOrFail(plan.messages);
        Table table;
        if (plan.branch == SeawaterBranch::Organic) {
            // --type and --direction are used in this branch only; the built-in equations give
            // their constants in a fixed form.
            const ConstantForm form = constantForm(args->type, args->direction);
            const auto result
                = valueOrFail(OrganicSeaWaterTable(*data, args->name, form, t, lower, upper, args->chlorinity, rows));
            context.reportOrFail(result.messages);
            table.columns = { valueColumnName, "constant_1", "constant_2", "constant_3", "constant_4" };
            for (const auto& row : result.rows) {
                std::vector<Cell> cells { row.value };
                // The header names four constants whatever the protolyte. A constant of exactly 0
                // is printed as an empty cell, so that it does not read as a value.
                for (double v : row.constants)
                    cells.emplace_back(v == 0.0 ? Cell(std::string()) : Cell(v));
                table.rows.push_back(std::move(cells));
            }
        } else if (plan.branch == SeawaterBranch::InorganicBase) {
            // plan.base is dereferenced without a test, relying on the planner to set it whenever
            // it chooses this branch. The same holds for plan.acid in the branch below.
            const auto result = valueOrFail(InorganicBaseTable(*plan.base, t, rows, args->chlorinity));
            table.columns = { valueColumnName, "lgK" };
            for (const auto& row : result.rows)
                table.rows.push_back({ row.value, row.constants[0] });
        } else {
            const auto& acid = plan.acid;
            const auto result = valueOrFail(InorganicAcidTable(acid->acid, t, rows, args->chlorinity));
            table.columns = { valueColumnName };
            // Each column names the hydrogen-ion scale of its constant.
            const std::string scale = std::string("_") + PhScaleName(InorganicAcidScale(acid->acid)) + "_scale";
            // Header and rows both count up to acid->constants, which keeps them equally wide. An
            // acid with two constants on a scale named "total" gets pK1_total_scale and
            // pK2_total_scale.
            for (int k = 1; k <= acid->constants; ++k)
                table.columns.push_back("pK" + std::to_string(k) + scale);
            for (const auto& row : result.rows) {
                std::vector<Cell> cells { row.value };
                for (int k = 0; k < acid->constants; ++k)
                    cells.emplace_back(row.constants[static_cast<std::size_t>(k)]);
                table.rows.push_back(std::move(cells));
            }
        }
        context.print(table);
    });
}

// Prints either one model, chosen by --model, or several side by side when --compare is given.
// Both ways use the same bounds, which may first have been set back to the limit of the models.
void registerPkw(CLI::App& proteon, Context& context)
{
    struct Args {
        std::string model = "0";
        std::string temperature = "25";
        std::string from = "0.00";
        std::string to = "50.00";
        std::string points = "50";
        bool chlorinity = false;
        std::vector<std::string> compare;
    };
    auto args = std::make_shared<Args>();
    auto* cmd = proteon.add_subcommand("pkw", "pKw and the H+ activity coefficient of sea water over salinity");
    cmd->add_option("--model,-m", args->model,
           "0 Culberson-Pytkowicz-Dickson-Riley-Hansson's data, 1 Millero equation, 2 Millero ion pairing "
           "model, 3 Sammartano-De Robertis method")
        ->capture_default_str();
    cmd->add_option("--temperature,-t", args->temperature, "Temperature, 0 to 100 °C (above 50 taken as 50)")
        ->capture_default_str();
    cmd->add_option("--from", args->from, "Lowest salinity, 0 to 1000 ‰ (or chlorinity, g/kg)")->capture_default_str();
    cmd->add_option("--to", args->to, "Highest salinity, 0 to 1000 ‰ (or chlorinity, g/kg)")->capture_default_str();
    cmd->add_flag("--chlorinity", args->chlorinity, "The range is chlorinity (S = 1.806545 Cl)");
    cmd->add_option("--points,-n", args->points, "Number of steps N (N + 1 rows), 1 to 100000")->capture_default_str();
    cmd->add_option("--compare", args->compare, "Compare these models (e.g. --compare 0 1 2 3)");
    cmd->callback([args, &context] {
        // The range check comes before the cast, so the enum can only receive 0 to 3. The option
        // is checked even with --compare, which then ignores it.
        const auto model = static_cast<PkwModel>(IntegerOptionIn(args->model, "--model", 0, 3));
        // A set of flags, not a list: "--compare 2 0 2" ticks models 0 and 2 once each, and the
        // order typed is lost.
        std::array<bool, 4> ticked {};
        for (const std::string& m : args->compare)
            ticked[static_cast<std::size_t>(IntegerOptionIn(m, "--compare", 0, 3))] = true;
        // Above 50 °C and 50 ‰ the window sets the field back to 50 and says so.
        std::string temperature = args->temperature;
        // The text is replaced, not just the number, because the values are parsed again further
        // down. The copy leaves the typed option in args untouched.
        if (auto limit = SeaTemperatureFieldCheck(
                NumberOptionIn(temperature, "--temperature", kSeaTemperatureLow, kSeaTemperatureHigh))) {
            context.report(limit->message);
            temperature = limit->resetText;
        }
        std::string from = args->from, to = args->to;
        // The pairs point to the local copies, so a reset reaches both the limits and the rows.
        // The check sees the bare number, whether it stands for salinity or chlorinity.
        for (const auto& [field, name] : { std::pair { &from, "--from" }, std::pair { &to, "--to" } })
            if (auto limit = SeaSalinityFieldCheck(NumberOptionIn(*field, name, 0.0, kSalinityLimit))) {
                context.report(limit->message);
                *field = limit->resetText;
            }
        // Read only after the resets, so that the limits given to the model agree with the rows.
        // With --to 60 set back to 50, upper is 50 and the rows end there too.
        const double t = NumberOption(temperature, "--temperature");
        const double lower = NumberOption(from, "--from");
        const double upper = NumberOption(to, "--to");
        const auto rows = valueColumn(from, to, args->points, 2, true);
        const std::string valueColumnName = args->chlorinity ? "chlorinity_g_kg" : "salinity_permille";
        // A model may give no activity coefficient for a row; the empty cell then keeps the later
        // columns in place.
        auto optionalCell = [](const std::optional<double>& v) { return v ? Cell(*v) : Cell(std::string()); };
        Table table;
        if (!args->compare.empty()) {
            const auto result = valueOrFail(ComparePkwModels(ticked, t, lower, upper, args->chlorinity, rows));
            // When nothing was computed, the messages are the outcome and may end the command.
            // Otherwise they are only shown, so that a remark on one model does not suppress the
            // results of the others.
            if (!result.computed)
                context.reportOrFail(result.messages);
            else
                context.report(result.messages);
            table.columns = { "model", valueColumnName, "pKw", "lg_gamma_h", "gamma_h" };
            // Prints the models in falling order, whatever order was typed. The same index selects
            // the series and its name, and a series without rows adds nothing to the table.
            for (int m : { 3, 2, 1, 0 })
                for (const auto& row : result.series[static_cast<std::size_t>(m)])
                    table.rows.push_back({ std::string(PkwSeriesNames()[static_cast<std::size_t>(m)]), row.value,
                        row.pKw, optionalCell(row.lgGammaH), optionalCell(row.gammaH) });
        } else {
            const auto result = valueOrFail(SeaWaterPkwTable(model, t, lower, upper, args->chlorinity, rows));
            context.reportOrFail(result.messages);
            table.columns = { valueColumnName, "pKw", "lg_gamma_h", "gamma_h" };
            for (const auto& row : result.rows)
                table.rows.push_back({ row.value, row.pKw, optionalCell(row.lgGammaH), optionalCell(row.gammaH) });
        }
        context.print(table);
    });
}

// The plainest of the sweeps: one background, one model and no temperature option, since the
// values hold at 298 K. The bounds are ionic strengths, limited by the same constant as the
// molalities of the background command.
void registerGammaH(CLI::App& proteon, Context& context)
{
    struct Args {
        std::string background;
        std::string from = "0.00";
        std::string to = "2.00";
        std::string points = "50";
    };
    auto args = std::make_shared<Args>();
    auto* cmd = proteon.add_subcommand("gamma-h",
        "lg of the H+ activity coefficient in a background electrolyte "
        "at 298 K, molal (gamma) and molar (y) scale");
    cmd->add_option("background", args->background, "Background electrolyte (see 'proteon list activity')")->required();
    cmd->add_option("--from", args->from, "Lowest ionic strength, 0 to 10 mol/kg")->capture_default_str();
    cmd->add_option("--to", args->to, "Highest ionic strength, 0 to 10 mol/kg")->capture_default_str();
    cmd->add_option("--points,-n", args->points, "Number of steps N (N + 1 rows), 1 to 100000")->capture_default_str();
    cmd->callback([args, &context] {
        // As in the background command, a bound outside 0 to 10 ends the command, while a failed
        // field check is reported and the sweep continues.
        for (const auto& [field, name] : { std::pair { &args->from, "--from" }, std::pair { &args->to, "--to" } })
            if (const Status limit = IonicStrengthFieldCheck(NumberOptionIn(*field, name, 0.0, kMolalityLimit)); !limit)
                context.report(limit.message());
        const auto rows = valueColumn(args->from, args->to, args->points, 2, true);
        const AcidData data = loadAcidData(context);
        const auto result = valueOrFail(HydrogenActivitySweep(data, args->background, rows));
        Table table;
        table.columns = { "molality_mol_kg", "lg_gamma_h_molal", "lg_y_h_molar" };
        for (const auto& row : result)
            table.rows.push_back({ row.molality, row.value.lgGamma, row.value.lgY });
        context.print(table);
    });
}

// The overall constants can come from three sources: --example wins over --lgb, and --lgb over the
// acid of the data file. The complexation constants come from --lgk unless the example replaces
// them. The calculation is the same for both outputs; --constants only changes which part of the
// result is printed.
void registerWeak(CLI::App& proteon, Context& context)
{
    struct Args {
        std::string acid;
        std::string background = "0.5";
        std::string pHFrom = "1.0";
        std::string pHTo = "13.0";
        std::string points = "50";
        std::string lgb;
        std::string lgk;
        bool example = false;
        bool constants = false;
    };
    auto args = std::make_shared<Args>();
    auto* cmd = proteon.add_subcommand("weak",
        "Apparent protonation constants and species distributions of an acid forming weak complexes with "
        "the background cation");
    cmd->add_option("acid", args->acid, "Acid of the \"[Weak\" section (its lg B are the defaults of --lgb)");
    cmd->add_option("--background-conc,-c", args->background, "Background ion concentration, 0 to 10 mol/l or mol/kg")
        ->capture_default_str();
    cmd->add_option("--ph-from", args->pHFrom, "Lowest pH, 0 to 14")->capture_default_str();
    cmd->add_option("--ph-to", args->pHTo, "Highest pH, 0 to 14")->capture_default_str();
    cmd->add_option("--points,-n", args->points, "Number of steps N (N + 1 rows), 1 to 100000")->capture_default_str();
    cmd->add_option("--lgb", args->lgb, "lgB(H1),…,lgB(H4), comma-separated, '-' or nothing for none");
    cmd->add_option("--lgk", args->lgk, "lgK(ML),lgK(MHL),lgK(MH2L),lgK(MH3L), comma-separated, '-' for none");
    cmd->add_flag("--example", args->example,
        "The oxalate example: Na+ complexes NaOx- and NaHOx at 25 °C and Im = 0.74 (lgB 4.272, 5.590; "
        "lgK 0.57, -0.543; pH 1.0 to 6.0)");
    cmd->add_flag(
        "--constants", args->constants, "Print the constants (thermodynamic and apparent) instead of the species");
    cmd->callback([args, &context] {
        // Every option is checked, also those the example sets itself.
        WeakInputs in;
        const int n = pointsOption(args->points);
        const auto givenLgb = optionalNumbers(args->lgb, "--lgb");
        const auto k = optionalNumbers(args->lgk, "--lgk");
        // Copies as many values as were typed; the places after them keep what WeakInputs starts
        // with.
        std::copy(k.begin(), k.end(), in.lgK.begin());
        in.background = NumberOptionIn(args->background, "--background-conc", 0.0, kMolalityLimit);
        in.pHMin = NumberOptionIn(args->pHFrom, "--ph-from", kPhLow, kPhHigh);
        in.pHMax = NumberOptionIn(args->pHTo, "--ph-to", kPhLow, kPhHigh);
        // The example replaces the whole struct, including the background, the pH range and --lgk
        // read above. The acid is then not looked up, so the example needs no data file.
        if (args->example) {
            in = OxalateExample();
        } else {
            if (!args->acid.empty()) {
                const AcidData data = loadAcidData(context);
                const auto beta = valueOrFail(WeakAcidOverallConstants(data, args->acid));
                // Bounded by both the list from the file and the four places of the input, so a
                // longer list is cut rather than written past the end.
                for (std::size_t j = 0; j < beta.size() && j < 4; ++j)
                    in.lgBeta[j] = beta[j];
            }
            // --lgb replaces the acid's constants as a set and does not merge with them. Without
            // the reset, an acid with three constants and "--lgb 4.2" would keep its own second
            // and third beside the new first one.
            if (!args->lgb.empty()) {
                in.lgBeta = {};
                std::copy(givenLgb.begin(), givenLgb.end(), in.lgBeta.begin());
            }
            // The first constant is the least the calculation needs. This catches a call with no
            // source at all, and also a list that starts with a gap, such as "-,5.6".
            if (!in.lgBeta[0])
                Fail("Give an acid of the \"[Weak\" section, --lgb or --example.");
        }
        // Set after the branches because the example overwrites the struct; this way --points also
        // applies to the example.
        in.steps = n;
        const auto result = valueOrFail(WeakComplexation(in));
        context.reportOrFail(result.messages);
        Table table;
        if (args->constants) {
            table.columns = { "constant", "lgB", "lgB_apparent", "lgK_complex" };
            static const char* const kComplex[] = { "ML", "MHL", "MH2L", "MH3L" };
            for (std::size_t j = 0; j < 4; ++j) {
                // Row j pairs the constant of proton j + 1 with the complex that holds j protons:
                // the first row reads "H1 / ML", the second "H2 / MHL".
                std::vector<Cell> cells { "H" + std::to_string(j + 1) + " / " + kComplex[j] };
                // The given constants are printed from the input and the apparent ones from the
                // result. Missing ones become empty cells, so the table has four rows whatever the
                // acid.
                cells.push_back(in.lgBeta[j] ? Cell(*in.lgBeta[j]) : Cell(std::string()));
                cells.push_back(result.apparentLgBeta[j] ? Cell(*result.apparentLgBeta[j]) : Cell(std::string()));
                cells.push_back(in.lgK[j] ? Cell(*in.lgK[j]) : Cell(std::string()));
                table.rows.push_back(std::move(cells));
            }
        } else {
            table.columns = { "pH" };
            for (const auto& s : result.acidSpecies)
                table.columns.push_back(speciesColumn(s.name));
            // Acid species come first and complexes after them; the row loop below must keep the
            // same order, or the fractions would stand under the wrong names.
            for (const auto& s : result.complexSpecies)
                table.columns.push_back(speciesColumn(s.name));
            // One row per pH point. Each species holds its fractions in a list that runs parallel
            // to result.pH, so i selects the same point in all of them.
            for (std::size_t i = 0; i < result.pH.size(); ++i) {
                std::vector<Cell> cells { result.pH[i] };
                for (const auto& s : result.acidSpecies)
                    cells.emplace_back(s.alpha[i]);
                for (const auto& s : result.complexSpecies)
                    cells.emplace_back(s.alpha[i]);
                table.rows.push_back(std::move(cells));
            }
        }
        context.print(table);
    });
}

// Works on the typed values alone and reads no file. The code tells how they are stored, and --to
// with --direction tells the form wanted.
void registerConvert(CLI::App& proteon, Context& context)
{
    struct Args {
        std::string code;
        std::vector<std::string> values;
        std::string to = "overall";
        std::string direction = "protonation";
    };
    auto args = std::make_shared<Args>();
    auto* cmd = proteon.add_subcommand("convert",
        "Convert a set of constants between overall/stepwise and "
        "protonation/dissociation forms");
    cmd->add_option("--code", args->code, "How the values are stored: KD (pKa1..pKan) or BP (lg beta1..lg betan)")
        ->required();
    cmd->add_option("values", args->values, "One to four constants (lg), -50 to 50")->required();
    cmd->add_option("--to", args->to, "overall or stepwise")
        ->check(CLI::IsMember({ "overall", "stepwise" }))
        ->capture_default_str();
    cmd->add_option("--direction", args->direction, "protonation or dissociation")
        ->check(CLI::IsMember({ "protonation", "dissociation" }))
        ->capture_default_str();
    cmd->callback([args, &context] {
        // Has to come before the loop, which writes into a set with room for four constants and
        // does not check the index.
        if (args->values.size() > 4)
            Fail("At most four constants can be converted, not " + std::to_string(args->values.size()) + ".");
        // The braces set the places that are not typed to zero, so the conversion does not read
        // undefined values.
        ConstantSet stored {};
        for (std::size_t j = 0; j < args->values.size(); ++j)
            stored[j] = NumberOptionIn(args->values[j], "values", -kLgLimit, kLgLimit);
        const ConstantSet out = RecountConstants(args->code, stored, constantForm(args->to, args->direction));
        // --code is not restricted to a list, so another code is accepted with a warning and the
        // table is still printed.
        if (args->code != "KD" && args->code != "BP")
            context.warn("The code \"" + args->code + "\" is neither KD nor BP: the values are used as they stand.");
        Table table;
        table.columns = { "constant", "value" };
        // Only as many rows as values were typed; the zero-filled places beyond them are left out.
        for (std::size_t j = 0; j < args->values.size(); ++j)
            table.rows.push_back({ static_cast<long long>(j + 1), out[j] });
        context.print(table);
    });
}

// The path is used as typed and is not looked up in the data folder. One load gives both atoms and
// bonds, and --bonds only selects which of them is printed.
void registerMolecule(CLI::App& proteon, Context& context)
{
    struct Args {
        std::string file;
        bool bonds = false;
    };
    auto args = std::make_shared<Args>();
    auto* cmd = proteon.add_subcommand("molecule", "Atoms (or bonds) read from a molecule structure file");
    cmd->add_option("file", args->file, "Structure file (e.g. Acids/Oxalic.xyz)")->required();
    cmd->add_flag("--bonds", args->bonds, "Print the bonds instead of the atoms");
    cmd->callback([args, &context] {
        const auto m = valueOrFail(LoadMoleculeStructure(args->file));
        Table table;
        if (args->bonds) {
            // Indexed by the numeric value of the bond type, so the order must follow that enum,
            // and a type added to it needs an entry here. Entry 0 is an empty text.
            static const char* const kTypes[] = { "", "single", "double", "triple", "aromatic", "hydrogen" };
            table.columns = { "first_atom", "second_atom", "type" };
            for (const auto& b : m.bonds)
                table.rows.push_back({ static_cast<long long>(b.first), static_cast<long long>(b.second),
                    std::string(kTypes[static_cast<int>(b.type)]) });
        } else {
            table.columns = { "atom", "element", "symbol", "x", "y", "z" };
            for (const auto& a : m.atoms) {
                // The lookup can come back empty for a number it does not know. The atom is still
                // printed, with "?" as its symbol and the number beside it.
                const auto e = Element(a.element);
                table.rows.push_back({ static_cast<long long>(a.number), static_cast<long long>(a.element),
                    e ? std::string(e->symbol) : std::string("?"), shortest(a.x), shortest(a.y), shortest(a.z) });
            }
        }
        context.print(table);
    });
}

} // namespace

// The entry point of these commands, called once with the program's CLI11 app. The callbacks keep
// a reference to context, so it has to live until parsing has finished.
void RegisterProteonCommands(CLI::App& app, Context& context)
{
    auto* proteon = app.add_subcommand("proteon",
        "Acid-base constants in ionic media and sea water, pKw, gamma H+, "
        "weak complexation, molecule files");
    // Exactly one subcommand per call: "veltrane proteon" alone is a parse error, not an empty
    // run.
    proteon->require_subcommand(1);
    registerList(*proteon, context);
    registerBackground(*proteon, context);
    registerSeawater(*proteon, context);
    registerPkw(*proteon, context);
    registerGammaH(*proteon, context);
    registerWeak(*proteon, context);
    registerConvert(*proteon, context);
    registerMolecule(*proteon, context);
}

} // namespace veltrane::cli
