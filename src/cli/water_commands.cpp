// veltrane water …: the water property routines shared by the gas programs.

#include <CLI/CLI.hpp>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/oxygen_options.h"
#include "common/model/water.h"

namespace veltrane::cli {

void RegisterWaterCommands(CLI::App& app, Context& context)
{
    auto* water = app.add_subcommand("water", "Water property routines (density, vapour pressure, altitude)");
    water->require_subcommand(1);

    struct PropertiesArgs {
        std::string temperature;
        std::string pressure = "1";
    };
    auto props = std::make_shared<PropertiesArgs>();
    auto* properties = water->add_subcommand(
        "properties", "Density (kg/m3), vapour pressure (mm Hg) and specific volume at P (cm3/kg) of pure water");
    properties->add_option("--temperature,-t", props->temperature, "Temperature, 0 to 100 °C")->required();
    properties->add_option("--pressure,-p", props->pressure, "Pressure in \"bar\" (1 bar = 1 atm = 760 mm Hg), 0 to 10")
        ->capture_default_str();
    properties->callback([props, &context] {
        const double t = oxygen::TemperatureOption(props->temperature, "--temperature", false);
        const double p = oxygen::PressureOption(props->pressure, "--pressure", gas::PressureUnit::Bar);
        Table table;
        table.columns = { "t_C", "density_kg_m3", "vapour_pressure_mmHg", "specific_volume_cm3_kg" };
        table.rows.push_back({ t, WaterDensity(t), WaterVaporPressure(t), SpecificVolumeAtPressure(t, p) });
        context.print(table);
    });

    auto height = std::make_shared<std::string>();
    auto* altitude = water->add_subcommand("altitude", "Ratio of the air pressure at a height to that at sea level");
    altitude->add_option("--height,-H", *height, "Height above sea level, -500 to 5000 m")->required();
    altitude->callback([height, &context] {
        const double h = oxygen::AltitudeOption(*height, "--height", false);
        Table table;
        table.columns = { "height_m", "pressure_factor" };
        table.rows.push_back({ h, AltitudePressureFactor(h) });
        context.print(table);
    });
}

} // namespace veltrane::cli
