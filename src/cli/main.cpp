// veltrane: every calculation of the suite's programs, without a window.

#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "veltrane/version.h"

namespace {

const char* const kProgramList
    = "Programs of the Veltrane suite (subcommands exist for those built):\n"
      "  brenna        oxygen solubility in water, electrolyte solutions, sea water, natural fluids\n"
      "  welkin        oxygen, nitrogen, argon and air solubility in sea water\n"
      "  heatwise      temperature dependence of lg K: fits by eight equations, prediction\n"
      "  gradus        metal-ligand titration curves and species\n"
      "  proteon       acid-base constants in ionic media and sea water, pKw, gamma H+\n"
      "  electrolytes  activity and osmotic coefficients of salts, single-ion activity coefficients\n"
      "  species       speciation over pH, pX or a total concentration\n"
      "  water         water and sea-water property routines shared by the gas programs\n"
      "The launcher Atrium starts the window programs.\n"
      "Output: tab-separated with a header line; --format csv|json|table on request.\n"
      "Help on one program: veltrane <program> --help.";

} // namespace

int main(int argc, char** argv)
{
    using namespace veltrane::cli;

    CLI::App app { "veltrane — the calculations of the Veltrane suite, without a window", "veltrane" };
    app.set_version_flag("--version", std::string("veltrane ") + veltrane::kVersion);
    app.require_subcommand(1);
    app.fallthrough();

    Context context;
    context.out = &std::cout;
    context.err = &std::cerr;
    app.add_option("--format", context.format,
           "Output format: tsv (default), csv, json, or table (a program's own text table where it has one)")
        ->check(CLI::IsMember({ "tsv", "csv", "json", "table" }));
    app.add_option("--data", context.dataFolder, "Folder holding the programs' data files");

    RegisterWaterCommands(app, context);
    RegisterBrennaCommands(app, context);
    RegisterWelkinCommands(app, context);
    RegisterHeatwiseCommands(app, context);
    RegisterGradusCommands(app, context);
    RegisterProteonCommands(app, context);
    RegisterElectrolytesCommands(app, context);
    RegisterSpeciesCommands(app, context);

    // Set last, so that the subcommands do not inherit it.
    app.footer(kProgramList);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and --version end with 0; a mistyped command line is a failure
        // like any other, status 1.
        return app.exit(e) == 0 ? 0 : 1;
    } catch (const CommandFailure& e) {
        std::cerr << "veltrane: " << veltrane::PlainLines(e.what()) << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "veltrane: internal error: " << veltrane::PlainLines(e.what()) << '\n';
        return 2;
    }
    return 0;
}
