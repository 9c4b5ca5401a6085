// veltrane gradus …: species distribution over pH and titration curves of the
// four metal-ligand systems of the titration simulator, with the constants and
// totals its scroll bars set.

#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "common/model/number_parse.h"
#include "common/model/number_text.h"
#include "gradus/model/titration_model.h"

namespace veltrane::cli {
namespace {

using namespace veltrane::gradus;

struct QuantityOption {
    const char* name;
    Quantity quantity;
    const char* help;
};

// In the order they are applied: each overall constant of system 2 after the
// constant it is built on.
const QuantityOption kQuantityOptions[] = {
    { "--lgK-HL", Quantity::LgKHL, "lg K(HL) = lg β(HL) (systems 1-3)" },
    { "--lgK-H2L", Quantity::LgKH2L, "Stepwise lg K(H2L) for HL + H (system 2)" },
    { "--lgK-ML", Quantity::LgKML, "lg K(ML) = lg β(ML) (systems 1-3)" },
    { "--lgK-ML2", Quantity::LgKML2, "Stepwise lg K(ML2) for ML + L (system 2)" },
    { "--lgK-MHL", Quantity::LgKMHL, "Stepwise lg K(M+HL) for M + HL (system 2)" },
    { "--lgB-MH-1L", Quantity::LgBetaMH_1L, "lg β(MH-1L) (system 3)" },
    { "--lgK-star", Quantity::LgKStar, "lg *K1 of M = MH-1 + H (system 4)" },
    { "--lgC-L", Quantity::LgCL, "lg of the ligand total, mol/l (system 3: of both totals)" },
    { "--lgC-M", Quantity::LgCM, "lg of the metal total, mol/l (systems 1, 2, 4)" },
};

struct GradusArgs {
    std::string system = "1";
    std::vector<std::string> values = std::vector<std::string>(std::size(kQuantityOptions));
    std::string display = "ligand";
    bool experimental = false;
};

void addSystemOptions(CLI::App* cmd, GradusArgs& a)
{
    cmd->add_option("--system", a.system,
           "System: 1 \"HL+M » ML+H\", 2 \"H2L+M » ML+ML2+MHL\", 3 \"HL+M » ML+MH-1L\", 4 \"M » M(OH) (or MH-1)\"")
        ->capture_default_str();
    for (std::size_t i = 0; i < std::size(kQuantityOptions); ++i) {
        const QuantityOption& o = kQuantityOptions[i];
        const QuantityScale& s = ScaleOf(o.quantity);
        cmd->add_option(o.name, a.values[i],
            std::string(o.help) + "; " + FixedText(s.minimum(), 1) + " to " + FixedText(s.maximum(), 1)
                + "; default: the system's");
    }
}

std::string optionsOf(int system)
{
    std::string list;
    for (const QuantityOption& o : kQuantityOptions)
        if (Applies(system, o.quantity))
            list += (list.empty() ? "" : ", ") + std::string(o.name);
    return list;
}

// The model with the chosen system and the values given; a value outside its
// scroll bar's range, or one the system does not have, fails naming the option.
TitrationModel buildModel(const GradusArgs& a)
{
    const long long number = IntegerOption(a.system, "--system");
    TitrationModel model;
    if (number < 1 || number > kSystemCount)
        Fail("--system: " + a.system + " is not a system; the systems are 1 to 4");
    (void)model.selectSystem(static_cast<int>(number));
    const int system = static_cast<int>(number);
    for (std::size_t i = 0; i < std::size(kQuantityOptions); ++i) {
        if (a.values[i].empty())
            continue;
        const QuantityOption& o = kQuantityOptions[i];
        const QuantityScale& s = ScaleOf(o.quantity);
        if (!Applies(system, o.quantity))
            Fail(std::string(o.name) + ": system " + std::to_string(system) + " (\""
                + std::string(kSystemTexts[static_cast<std::size_t>(system - 1)]) + "\") has no " + std::string(s.label)
                + "; its options are " + optionsOf(system));
        const double v = NumberOption(a.values[i], o.name);
        if (!s.contains(v))
            Fail(std::string(o.name) + ": " + a.values[i] + " is outside the range of " + std::string(s.label) + ", "
                + FixedText(s.minimum(), 1) + " to " + FixedText(s.maximum(), 1));
        const Status set = model.setValue(o.quantity, v);
        if (!set)
            Fail(std::string(o.name) + ": " + set.error());
    }
    model.applyStepwiseConstants();
    return model;
}

// A single-precision percentage as the decimal number it prints as.
double shortest(float value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return ParseDouble(std::string_view(buffer, static_cast<std::size_t>(end - buffer))).valueOr(value);
}

std::string statusText(PointStatus status)
{
    return status == PointStatus::Converged ? "converged" : "iteration_limit";
}

void warnUnconverged(int failed, int points, const Context& context)
{
    if (failed > 0)
        context.warn(std::to_string(failed) + " of " + std::to_string(points)
            + " points ended without convergence within 100 Newton steps (status iteration_limit); they keep the "
              "last iterate");
}

void runSpecies(const GradusArgs& a, const Context& context)
{
    TitrationModel model = buildModel(a);
    if (a.display == "metal") {
        const Status shown = model.setDisplayComponent(1);
        if (!shown)
            Fail("--display: " + shown.error());
    }
    model.recompute();
    const TitrationSystem& s = model.system();
    const Percentages& p = model.percentages();
    const SpeciesDistribution& d = model.distribution();
    Table table;
    table.columns = { "ph", "free_" + std::string(s.shortNames[static_cast<std::size_t>(p.display)]) + "_pct" };
    for (int k = 0; k < s.hydroxide(); ++k)
        table.columns.push_back(SpeciesName(s, k) + "_pct");
    table.columns.push_back("status");
    int failed = 0;
    for (int j = 0; j < kSweepPoints; ++j) {
        const auto uj = static_cast<std::size_t>(j);
        std::vector<Cell> row { SpeciesDistribution::pH(j), shortest(p.free[uj]) };
        for (int k = 0; k < s.hydroxide(); ++k)
            row.emplace_back(shortest(p.species[uj][static_cast<std::size_t>(k)]));
        row.emplace_back(statusText(d.status[uj]));
        failed += d.status[uj] != PointStatus::Converged;
        table.rows.push_back(std::move(row));
    }
    warnUnconverged(failed, kSweepPoints, context);
    context.print(table);
}

void runTitration(const GradusArgs& a, const Context& context)
{
    TitrationModel model = buildModel(a);
    if (a.experimental && model.system().number != 2)
        Fail("--experimental: the experimental titration belongs to system 2 (\"" + std::string(kSystemTexts[1])
            + "\")");
    model.recompute();
    const TitrationCurve& t = model.titration();
    const TitrationCurve& p = model.protonationOnly();
    Table table;
    table.columns = { "a" };
    table.columns.push_back("ph");
    if (a.experimental)
        table.columns.push_back("ph_experimental");
    table.columns.insert(table.columns.end(), { "ph_protonation_only", "dV_dpH_ml", "status" });
    int failed = 0;
    for (int i = 0; i < t.points(); ++i) {
        const auto ui = static_cast<std::size_t>(i);
        std::vector<Cell> row { TitrationCurve::degree(i), t.pH[ui] };
        if (a.experimental)
            row.emplace_back(shortest(kExperimentalPH[ui]));
        row.emplace_back(p.pH[ui]);
        const auto slope = t.dVdpH(i);
        row.emplace_back(slope ? Cell(*slope) : Cell(kNoValue));
        const bool converged = t.status[ui] == PointStatus::Converged && p.status[ui] == PointStatus::Converged;
        row.emplace_back(statusText(converged ? PointStatus::Converged : PointStatus::IterationLimit));
        failed += !converged;
        table.rows.push_back(std::move(row));
    }
    warnUnconverged(failed, t.points(), context);
    context.print(table);
}

} // namespace

void RegisterGradusCommands(CLI::App& app, Context& context)
{
    auto* gradus = app.add_subcommand("gradus", "Metal-ligand titration curves and species distributions");
    gradus->require_subcommand(1);

    auto speciesArgs = std::make_shared<GradusArgs>();
    auto* species = gradus->add_subcommand("species",
        "Species distribution from pH 2.0 to 12.0 in steps of 0.2: free and species percentages of the ligand "
        "(or of the metal)");
    addSystemOptions(species, *speciesArgs);
    species->add_option("--display", speciesArgs->display, "Percentages of the ligand or of the metal")
        ->check(CLI::IsMember({ "ligand", "metal" }))
        ->capture_default_str();
    species->callback([speciesArgs, &context] { runSpecies(*speciesArgs, context); });

    auto titrationArgs = std::make_shared<GradusArgs>();
    auto* titration = gradus->add_subcommand("titration",
        "Titration of the fully protonated ligand with strong base, no dilution: pH against the degree of "
        "neutralisation a (mol base per mol ligand) with the metal and without it (protonation only), and dV/dpH "
        "at 0.02 ml per step");
    addSystemOptions(titration, *titrationArgs);
    titration->add_flag("--experimental", titrationArgs->experimental,
        "Add the measured pH of the curve-matching exercise (system 2) beside the calculated one");
    titration->callback([titrationArgs, &context] { runTitration(*titrationArgs, context); });
}

} // namespace veltrane::cli
