// veltrane species …: speciation of a chemical system (.spc file) over pH, pX
// or a total concentration, one point, and database records turned into systems.

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "common/model/data_files.h"
#include "common/model/text_file.h"
#include "species/model/database_record.h"
#include "species/model/result_tables.h"
#include "species/model/spc_file.h"
#include "species/model/speciation_sweep.h"

namespace veltrane::cli {

namespace {

using namespace veltrane::species;

// A system file as given, or else as found beside the speciation program
// ("examples/fluorite.spc").
SpeciationProfile openSystem(const std::string& name, const Context& context)
{
    std::filesystem::path file(name);
    if (!std::filesystem::exists(file)) {
        const auto found = LocateDataFile(name, "Species", context.dataFolder);
        if (found)
            file = *found;
    }
    const auto opened = ReadDataFile(file);
    if (!opened)
        Fail(opened.error());
    // The reader keeps an lg text that is no number (the window refuses it at
    // calculation, naming its cell); here the file and the line are named.
    SpeciationProfile checked = opened->profile;
    const Status lg
        = opened->fromDatabase ? ParseLgTexts(checked) : CheckLgTexts(opened->profile, file.filename().string());
    if (!lg)
        Fail(opened->fromDatabase ? file.filename().string() + ": " + lg.error() : lg.error());
    return opened->profile;
}

// Warnings go to standard error; a sweep that did not run fails with the
// message it ended at, its last.
void report(const SweepOutcome& outcome, const Context& context)
{
    if (outcome.done) {
        context.report(outcome.messages);
        return;
    }
    Messages messages = outcome.messages;
    if (!messages.empty())
        messages.back().stops = true;
    context.reportOrFail(messages);
    Fail("the calculation was refused");
}

void warnUnconverged(const SweepResults& results, const Context& context)
{
    int failed = 0;
    for (int p = 0; p < results.points; ++p)
        if (!results.converged(p))
            ++failed;
    if (failed > 0)
        context.warn(std::to_string(failed) + " of " + std::to_string(results.points)
            + " points ended without convergence (status 2: iteration limit, 3: singular system, 4: concentrations "
              "beyond the number range)");
    // A solid whose reactants are all fixed at a point takes no part there; say
    // where such a solid would precipitate.
    int noted = 0;
    std::string first;
    for (int p = 0; p < results.points; ++p) {
        std::string note = PointNote(results, p);
        if (note.empty())
            continue;
        if (noted++ == 0)
            first = "point " + std::to_string(p + 1) + ": " + note;
    }
    if (noted > 0)
        context.warn(std::to_string(noted) + " of " + std::to_string(results.points)
            + " points hold a supersaturated solid of fixed reactants; first at " + first);
}

// 1-based reactant number of an option → 0-based index; a system has at most
// 11 reactants (hydrogen included), and the sweep checks the system's own count.
int reactantIndex(const std::string& text, std::string_view option)
{
    return static_cast<int>(IntegerOptionIn(text, option, 1, kMaxReactants)) - 1;
}

// The ranges of the sweep panels: the start list pH (or pX) 0.0 to 13.0, the
// end list 1.0 to 15.0, the fixed pH 0.1 to 14 and the largest total 0.1 to
// 1000 mmol/l of the total-concentration list.
constexpr double kLowestStart = 0, kHighestStart = 13;
constexpr double kLowestEnd = 1, kHighestEnd = 15;
constexpr double kLowestFixedPH = 0.1, kHighestFixedPH = 14;
constexpr double kSmallestMaximum = 0.1, kLargestMaximum = 1000;

struct SweepArgs {
    std::string file;
    std::vector<std::string> ph;
    std::vector<std::string> px;
    std::string total;
    std::string maximum = "10";
    std::string atPH = "7.0";
    int points = 201;
    std::string basis = "1";
    std::string view = "percent";
    bool table = false;
    bool screen = false;
};

void runSweepCommand(const SweepArgs& args, const Context& context)
{
    SpeciationProfile profile = openSystem(args.file, context);
    SweepSettings settings;
    settings.points = args.points;
    settings.basis = reactantIndex(args.basis, "--basis");
    std::string xColumn = "ph";
    if (!args.ph.empty()) {
        settings.kind = SweepKind::PH;
        settings.from = NumberOptionIn(args.ph[0], "--ph", kLowestStart, kHighestStart);
        settings.to = NumberOptionIn(args.ph[1], "--ph", kLowestEnd, kHighestEnd);
    } else if (!args.px.empty()) {
        settings.kind = SweepKind::PX;
        settings.varied = reactantIndex(args.px[0], "--px");
        settings.from = NumberOptionIn(args.px[1], "--px", kLowestStart, kHighestStart);
        settings.to = NumberOptionIn(args.px[2], "--px", kLowestEnd, kHighestEnd);
        settings.fixedPH = NumberOptionIn(args.atPH, "--at-ph", kLowestFixedPH, kHighestFixedPH);
        xColumn = "px";
    } else {
        settings.kind = SweepKind::Total;
        settings.varied = reactantIndex(args.total, "--total");
        settings.maxTotalMmol = NumberOptionIn(args.maximum, "--max", kSmallestMaximum, kLargestMaximum);
        settings.fixedPH = NumberOptionIn(args.atPH, "--at-ph", kLowestFixedPH, kHighestFixedPH);
        xColumn = "total_mmol_l";
    }

    SweepResults results;
    report(RunSweep(profile, settings, results), context);
    warnUnconverged(results, context);

    // The text table is asked for by --table (or by a global --format table, should the tool offer it).
    if (args.table || args.screen || context.format == "table") {
        const TableForm form = args.screen ? TableForm::Screen : TableForm::File;
        std::vector<std::string> lines;
        if (args.view == "conc")
            lines = ActualTable(results, form);
        else if (args.view == "lg")
            lines = LgTable(results, form);
        else
            lines = PercentTable(results);
        for (const auto& line : lines)
            *context.out << line << '\n';
        return;
    }

    const View view = args.view == "conc" ? View::Actual : args.view == "lg" ? View::Lg : View::Percent;
    const std::string unit = args.view == "conc" ? "_mol_l" : args.view == "lg" ? "_lg" : "_pct";
    const SpeciationProfile& p = results.profile;
    Table table;
    table.columns.push_back(xColumn);
    for (int j = 0; j < results.reactants - 1; ++j)
        table.columns.push_back(p.reactants[static_cast<std::size_t>(j)].name + unit);
    for (int k = 0; k < results.complexes; ++k)
        table.columns.push_back(p.constants[static_cast<std::size_t>(k)].name + unit);
    for (int s = 0; s < results.solids; ++s)
        table.columns.push_back(p.solids[static_cast<std::size_t>(s)].name + unit);
    table.columns.push_back("status");
    for (int point = 0; point < results.points; ++point) {
        const std::vector<double> row = ViewRow(results, view, point);
        std::vector<Cell> cells { results.x(point) };
        for (int c = 0; c < results.width(); ++c) {
            if (c == results.reactants - 1)
                continue; // hydrogen: fixed by the sweep
            const double v = row[static_cast<std::size_t>(c)];
            if (view == View::Lg && std::isnan(v))
                cells.emplace_back(kNoValue);
            else
                cells.emplace_back(v);
        }
        cells.emplace_back(static_cast<long long>(results.status[static_cast<std::size_t>(point)]));
        table.rows.push_back(std::move(cells));
    }
    context.print(table);
}

} // namespace

void RegisterSpeciesCommands(CLI::App& app, Context& context)
{
    auto* species
        = app.add_subcommand("species", "Speciation: distribution of species over pH, pX or a total concentration");
    species->require_subcommand(1);

    auto args = std::make_shared<SweepArgs>();
    auto* sweep = species->add_subcommand("sweep",
        "Sweep of a system (.spc) over pH, pX of one reactant, or the total of one reactant; "
        "percentages of the basis reactant, concentrations (mol/l) or lg of concentrations");
    sweep->add_option("file", args->file, "Speciation system (.spc) or database record (.spd)")->required();
    auto* kind = sweep->add_option_group("sweep kind", "exactly one of --ph, --px, --total");
    kind->add_option("--ph", args->ph, "pH sweep: FROM (0 to 13) TO (1 to 15)")->expected(2);
    kind->add_option("--px", args->px, "pX sweep: REACTANT (number, 1-based) FROM (0 to 13) TO (1 to 15), at --at-ph")
        ->expected(3);
    kind->add_option(
        "--total", args->total, "Total-concentration sweep of REACTANT (number) from 0 to --max, at --at-ph");
    kind->require_option(1);
    sweep->add_option("--max", args->maximum, "Largest total of the total-concentration sweep, 0.1 to 1000 mmol/l")
        ->capture_default_str();
    sweep->add_option("--at-ph", args->atPH, "Fixed pH of the pX and total-concentration sweeps, 0.1 to 14")
        ->capture_default_str();
    sweep->add_option("--points", args->points, "Number of points: 101 or 201")
        ->check(CLI::IsMember({ 101, 201 }))
        ->capture_default_str();
    sweep->add_option("--basis", args->basis, "Reactant (number) on which percentages are based")
        ->capture_default_str();
    sweep->add_option("--view", args->view, "percent, conc (mol/l) or lg")
        ->check(CLI::IsMember({ "percent", "conc", "lg" }))
        ->capture_default_str();
    sweep->add_flag("--table", args->table, "Print the program's text table of the view (the text-file form)");
    sweep->add_flag("--screen", args->screen, "Print the screen form of the concentration or lg table");
    sweep->callback([args, &context] { runSweepCommand(*args, context); });

    struct SolveArgs {
        std::string file;
        std::string ph;
    };
    auto solveArgs = std::make_shared<SolveArgs>();
    auto* solve = species->add_subcommand("solve",
        "One point at a pH: free and complex concentrations and solid amounts (mol/l), and the solver's status");
    solve->add_option("file", solveArgs->file, "Speciation system (.spc)")->required();
    solve->add_option("--ph", solveArgs->ph, "pH, 0 to 15")->required();
    solve->callback([solveArgs, &context] {
        SpeciationProfile profile = openSystem(solveArgs->file, context);
        const double pH = NumberOptionIn(solveArgs->ph, "--ph", kLowestStart, kHighestEnd);
        SweepResults results;
        report(SolveAtPH(profile, pH, results), context);
        warnUnconverged(results, context);
        const SpeciationProfile& p = results.profile;
        const long long status = results.status[0];
        Table table;
        table.columns = { "species", "kind", "concentration_mol_l", "status" };
        for (int j = 0; j < results.reactants; ++j)
            table.rows.push_back({ p.reactants[static_cast<std::size_t>(j)].name, std::string("free"),
                results.freeConcentration(0, j), status });
        for (int k = 0; k < results.complexes; ++k)
            table.rows.push_back({ p.constants[static_cast<std::size_t>(k)].name, std::string("complex"),
                results.complexConcentration(0, k), status });
        for (int s = 0; s < results.solids; ++s)
            table.rows.push_back({ p.solids[static_cast<std::size_t>(s)].name, std::string("solid"),
                results.solidAmount(0, s), status });
        context.print(table);
    });

    struct ImportArgs {
        std::string record;
        std::string out;
    };
    auto importArgs = std::make_shared<ImportArgs>();
    auto* import = species->add_subcommand("import", "Turn a database record (11 or 20 lines) into a .spc file");
    import->add_option("record", importArgs->record, "Record file")->required();
    import->add_option("--out", importArgs->out, "The .spc file to write")->required();
    import->callback([importArgs, &context] {
        const auto text = ReadTextFile(importArgs->record);
    if (!text)
        Fail(text.error());
    auto record
        = ImportDatabaseRecordFile(SplitLines(*text), std::filesystem::path(importArgs->record).filename().string());
    if (!record)
        Fail(record.error());
    const Status written = WriteDataFile(record.value().profile, importArgs->out);
    if (!written)
        Fail(written.error());
    Table table;
    table.columns = { "additional_data" };
    for (const auto& line : record->additionalData)
        table.rows.push_back({ line });
    context.print(table);
});
} // namespace veltrane::cli

} // namespace veltrane::cli
