#pragma once
// One register function per program's subcommands; each lives in
// <program>_commands.cpp.

namespace CLI {
class App;
}

namespace veltrane::cli {

struct Context;

void RegisterWaterCommands(CLI::App& app, Context& context);
void RegisterBrennaCommands(CLI::App& app, Context& context);
void RegisterWelkinCommands(CLI::App& app, Context& context);
void RegisterHeatwiseCommands(CLI::App& app, Context& context);
void RegisterGradusCommands(CLI::App& app, Context& context);
void RegisterProteonCommands(CLI::App& app, Context& context);
void RegisterElectrolytesCommands(CLI::App& app, Context& context);
void RegisterSpeciesCommands(CLI::App& app, Context& context);

} // namespace veltrane::cli
