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

// A number outside its option's range is refused before any work, naming the
// option and the range; nothing is printed on standard output.
struct Refusal {
    const char* arguments;
    const char* message;
};

class BrennaCliRefuses : public testing::TestWithParam<Refusal> { };

TEST_P(BrennaCliRefuses, NamingTheOptionAndItsRange)
{
    const Outcome run = runVeltrane(GetParam().arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "veltrane: " + std::string(GetParam().message) + "\n");
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Options, BrennaCliRefuses,
    testing::Values(
        Refusal { "brenna electrolyte NaCl --pressure 1e308", "--pressure: 1e308 is outside the range 0 to 7600" },
        Refusal { "brenna fluid --pressure -5", "--pressure: -5 is outside the range 0 to 7600" },
        Refusal { "brenna fluid --ph 1e308", "--ph: 1e308 is outside the range 0 to 14" },
        Refusal { "brenna fluid --gamma-h 0", "--gamma-h: 0 is outside the range 0.01 to 100" },
        Refusal { "brenna fluid --temperature 60", "--temperature: 60 is outside the range -5 to 50" },
        Refusal { "brenna fluid --na -1e308", "--na: -1e308 is outside the range 0 to 20" },
        Refusal { "brenna fluid --ion f --mg-per-kg --to 1e6", "--to: 1e6 is outside the range 0 to 379968" },
        Refusal { "brenna fluid --na 20 --f 20",
            "the fluid at mg 0.05282 is outside the activity model of O2: ln γ = -82.21, below -10 (lower the "
            "molalities of salting-in pairs such as Na+ and F-)" },
        Refusal { "brenna fluid --humidity 101", "--humidity: 101 is outside the range 0 to 100" },
        Refusal {
            "brenna electrolyte NaCl --temperature nan", "--temperature: 'nan' is not a valid floating point value" },
        Refusal {
            "brenna electrolyte NaCl --sweep concentration --to 1e308", "--to: 1e308 is outside the range 0 to 6" },
        Refusal { "brenna electrolyte NaCl --conc-unit g-kg --concentration 2000",
            "--concentration: 2000 is outside the range 0 to 350.64" },
        Refusal { "brenna electrolyte NaCl --kelvin --to 25", "--to: 25 is outside the range 273.15 to 373.15" },
        Refusal { "brenna pure-water --from -1e308", "--from: -1e308 is outside the range 0 to 100" },
        Refusal { "brenna pure-water --sweep pressure --pressure-unit kpa --to 2000",
            "--to: 2000 is outside the range 0 to 1013.25" },
        Refusal { "brenna pure-water --sweep altitude --to 1e308", "--to: 1e308 is outside the range -500 to 5000" },
        Refusal { "brenna pure-water --sweep altitude --feet --from -2000",
            "--from: -2000 is outside the range -1640 to 16400" },
        Refusal { "brenna pure-water --sweep altitude --sea-level-pressure -1",
            "--sea-level-pressure: -1 is outside the range 0 to 10" },
        Refusal { "brenna pure-water --sweep pressure --temperature 1e308",
            "--temperature: 1e308 is outside the range 0 to 100" },
        Refusal { "brenna pure-water -n 1000000000", "--points: 1000000000 is outside the range 1 to 100000" },
        Refusal { "brenna seawater --chlorinity --to 200", "--to: 200 is outside the range 0 to 110" },
        Refusal { "brenna seawater --temperature -1", "--temperature: -1 is outside the range 0 to 100" },
        Refusal {
            "welkin seawater --kelvin --temperature 25", "--temperature: 25 is outside the range 273.15 to 373.15" },
        Refusal { "welkin pure-water --humidity -0.5", "--humidity: -0.5 is outside the range 0 to 100" },
        Refusal { "welkin air-gas --gas Ar --temperature -1", "--temperature: -1 is outside the range 0 to 40" },
        Refusal { "welkin air-gas --gas O2 --kelvin --temperature 0",
            "--temperature: 0 is outside the range 272.15 to 313.15" },
        Refusal { "welkin air-gas --from 1e308", "--from: 1e308 is outside the range 0 to 40" },
        Refusal { "welkin air-gas --chlorinity --to 30", "--to: 30 is outside the range 0 to 22.1417" },
        Refusal { "welkin air-gas --pressure-unit mmhg --pressure 2000",
            "--pressure: 2000 is outside the range 570 to 1900" },
        Refusal { "welkin air-gas --points 51", "--points: 51 is outside the range 1 to 50" },
        Refusal { "welkin air-gas --gas air --mixture 80 20 -1", "--mixture: -1 is outside the range 0 to 100" }));

// The edges of every range compute: each figure finite, no "-0" for a zero.
class BrennaCliComputesAtTheEdges : public testing::TestWithParam<const char*> { };

TEST_P(BrennaCliComputesAtTheEdges, WithFiniteFigures)
{
    const Outcome run = runVeltrane(GetParam());
    ASSERT_EQ(run.status, 0) << run.err;
    const Lines rows = lines(run.out);
    ASSERT_GE(rows.size(), 2u);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::istringstream cells(rows[i]);
        for (std::string cell; std::getline(cells, cell, '\t');) {
            EXPECT_EQ(cell.find_first_of("ni"), std::string::npos) << rows[i]; // nan, inf
            EXPECT_NE(cell, "-0") << rows[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, BrennaCliComputesAtTheEdges,
    testing::Values("brenna pure-water --pressure -0 --points 2", "brenna pure-water --kelvin --points 2",
        "brenna pure-water --model 1 --from 0 --to 100 --points 4",
        "brenna pure-water --sweep pressure --from 0 --to 10 --points 4",
        "brenna pure-water --sweep altitude --from -500 --to 5000 --sea-level-pressure 10 --points 4",
        "brenna pure-water --sweep altitude --feet --from -1640 --to 16400 --points 4",
        "brenna seawater --hypersaline --from 0 --to 200 --temperature 100 --points 4",
        "brenna seawater --method millero --chlorinity --from 0 --to 110 --points 4",
        "brenna fluid --mg 20 --cl 20 --to 20 --temperature -5 --ph 0 --gamma-h 0.01 --humidity 0 --points 4",
        "brenna fluid --temperature 50 --ph 14 --gamma-h 100 --pressure 7600 --points 4",
        "brenna electrolyte NaCl --sweep concentration --from 0 --to 6 --pressure 0 --points 4",
        "brenna electrolyte Na2SO4 --from 5 --to 45 --concentration 6 --points 4",
        "welkin pure-water --sweep pressure --from 0 --to 10 --humidity 0 --points 4",
        "welkin seawater --kelvin --from 0 --to 40 --points 4",
        "welkin air-gas --gas air --pressure-unit kpa --pressure 253.3125 --points 4"));

// A row whose figures are not finite ends the table: the rows before it are
// printed, and the command fails naming the row. (The MgSO4 ion pairing of the
// Pitzer-Millero method divides 0 by 0 at a salinity of 1e-300.)
TEST(BrennaCli, ARowWithoutAFiniteFigureEndsTheTable)
{
    const Outcome run = runVeltrane("brenna seawater --method pitzer --to 1e-300 --points 2");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "veltrane: salinity_permille 1e-300: the equations give no finite value here; the table ends at the row "
        "before\n");
    const Lines rows = lines(run.out);
    ASSERT_EQ(rows.size(), 3u) << run.out;
    EXPECT_EQ(rows[2].substr(0, 2), "0\t");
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
