// The brenna and welkin subcommands of the veltrane tool, run as a user would.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/golden_table.h"
#include "support/veltrane_cli.h"

namespace {

using veltrane::test::lines;
using veltrane::test::Outcome;
using veltrane::test::runVeltrane;
using Lines = std::vector<std::string>;

TEST(BrennaCli, PureWaterTemperatureSweepOfElevenRows)
{
    const auto run = runVeltrane("brenna water --model 0 --sweep temperature --from 0 --to 25 --points 10");
    ASSERT_EQ(run.status, 0) << run.err;
    const Lines lines = veltrane::test::lines(run.out);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "t_C\to2_umol_kg\to2_umol_l");
    std::istringstream last(lines.back());
    double t = 0, perKg = 0;
    last >> t >> perKg;
    EXPECT_EQ(t, 25);
    EXPECT_NEAR(perKg, 259.684, 5e-4) << lines.back();
}

TEST(BrennaCli, StoppingMessageFails)
{
    const auto run
        = runVeltrane("brenna pure-water --model 2 --sweep pressure --from 700 --to 800 --pressure-unit mmhg");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Data valid only in 675-775 mm Hg pressure range"), std::string::npos) << run.err;
}

TEST(BrennaCli, ElectrolyteFromTheShippedFile)
{
    const auto run = runVeltrane("--data " + std::string(VELTRANE_SOURCE_DIR)
        + "/data/brenna brenna electrolyte KCl "
          "--to 1 --points single --from 1");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines(run.out).size(), 2u);
}

TEST(BrennaCli, SeawaterMilleroData)
{
    const auto run = runVeltrane("brenna seawater --method millero --from 35 --to 35 --points single");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("35\t206.75"), std::string::npos) << run.out;
}

TEST(WelkinCli, AirGasWarnsAndFallsBack)
{
    const auto run = runVeltrane("welkin air-gas --gas Ar --temperature -1 --from 0 --to 0 --points single");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Temperature must be in 0-40"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("0\t"), std::string::npos) << run.out;
}

// Each brenna subcommand against its golden table: O2 in pure water (258.9
// umol/l at 25 °C and 1 atm), sea water, a twelve-ion fluid and salt solutions.
TEST(BrennaCli, GoldenTables)
{
    const std::string data = "--data '" + std::string(VELTRANE_SOURCE_DIR) + "/data/brenna' ";
    veltrane::test::CheckGoldenCases("brenna",
        {
            { "pure_water_temperature", "brenna pure-water --model 0 --sweep temperature --from 0 --to 25 --points 5" },
            { "pure_water_pressure",
                "brenna pure-water --model 1 --sweep pressure --from 700 --to 800 --pressure-unit mmhg --points 4" },
            { "seawater_garcia_gordon", "brenna seawater --from 0 --to 40 --points 4" },
            { "seawater_millero", "brenna seawater --method millero --from 30 --to 40 --points 2" },
            { "fluid_magnesium", "brenna fluid --ion mg --to 0.1 --points 4" },
            { "electrolyte_kcl", data + "brenna electrolyte KCl --from 0 --to 1 --points 4" },
            { "electrolyte_compared", data + "brenna electrolyte NaCl KCl --from 0 --to 1 --points 2" },
        });
}

} // namespace
