// Runs the built veltrane tool and reads what it prints, as a user's script would.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/golden_table.h"
#include "support/veltrane_cli.h"

namespace {

using veltrane::test::Outcome;
using veltrane::test::runVeltrane;

// The numbers of the second line of a tab-separated answer.
std::vector<double> firstRow(const std::string& out)
{
    std::istringstream lines(out);
    // Output with fewer than two lines leaves the row empty and the result without values, so
    // callers assert the size before they index. A cell that is not a number makes std::stod
    // throw, which GoogleTest reports as a failure of the calling test.
    std::string header, row;
    std::getline(lines, header);
    std::getline(lines, row);
    std::vector<double> values;
    std::istringstream cells(row);
    for (std::string cell; std::getline(cells, cell, '\t');)
        values.push_back(std::stod(cell));
    return values;
}

TEST(VeltraneWater, PropertiesAtTwoBar)
{
    const Outcome run = runVeltrane("water properties --temperature 25 --pressure 2");
    ASSERT_EQ(run.status, 0) << run.err;
    // The text searched for ends in a line feed, so a column added after the last one fails here.
    EXPECT_NE(run.out.find("t_C\tdensity_kg_m3\tvapour_pressure_mmHg\tspecific_volume_cm3_kg\n"), std::string::npos);
    const auto row = firstRow(run.out);
    ASSERT_EQ(row.size(), 4u) << run.out;
    EXPECT_EQ(row[0], 25.0);
    // The tolerance is half a unit of the fourth decimal. This figure and the specific volume are
    // not reciprocals: 1,000,000 / 1002.9148 ≈ 997.094, which is denser than 997.0480, so the
    // volume reflects the pressure of 2 while the density column does not. Neither expected value
    // can be derived from the other.
    EXPECT_NEAR(row[1], 997.0480, 5e-5);
    EXPECT_NEAR(row[2], 23.777, 5e-4);
    EXPECT_NEAR(row[3], 1002.9148, 5e-5);
}

TEST(VeltraneWater, AltitudeAndFormats)
{
    const Outcome tsv = runVeltrane("water altitude --height 1000");
    ASSERT_EQ(tsv.status, 0) << tsv.err;
    const auto row = firstRow(tsv.out);
    ASSERT_EQ(row.size(), 2u) << tsv.out;
    // The pure-water window test expects the same factor for 1000 m, so a change to the altitude
    // formula has to be carried into both.
    EXPECT_NEAR(row[1], 0.8861464, 5e-8);

    // The format option is given before the subcommand here and after it in the JSON run; both
    // places have to work. Height 0 gives a factor of exactly 1, which allows a comparison of the
    // whole text.
    const Outcome csv = runVeltrane("--format csv water altitude --height 0");
    EXPECT_EQ(csv.out, "height_m,pressure_factor\n0,1\n");

    const Outcome json = runVeltrane("water altitude --height 0 --format json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"pressure_factor\": 1"), std::string::npos) << json.out;
}

TEST(VeltraneWater, BadInputIsAnErrorOnStandardError)
{
    const Outcome run = runVeltrane("water properties --temperature 2,5");
    EXPECT_NE(run.status, 0);
    // Standard output has to stay empty on an error, so that a script reading it does not take a
    // partial table for an answer.
    EXPECT_EQ(run.out, "");
    // The whole text has to be a number: "2,5" is refused and not read as 2 up to the comma.
    EXPECT_NE(run.err.find("'2,5' is not a valid floating point value"), std::string::npos) << run.err;
    // Leaving out the temperature is an error as well; no default stands in for it.
    EXPECT_NE(runVeltrane("water properties").status, 0);
    EXPECT_NE(runVeltrane("--format xml water altitude --height 1").status, 0);
    // "table" is a program's own layout; a calculation without one prints tab-separated text.
    EXPECT_EQ(runVeltrane("--format table water altitude --height 0").out, "height_m\tpressure_factor\n0\t1\n");
}

// Standard error byte for byte, for each kind of failure and warning of each
// program: LF line ends only (no CR byte, also where the model's text has CR LF),
// a final LF, and the exit status of a failure.
struct ErrorCase {
    const char* label;
    // A std::string, unlike its neighbours, because some command lines are put together at run
    // time from sourceFile; the other texts are literals that outlive the table.
    std::string arguments;
    int status; // 0: a warning, the calculation went on
    const char* start; // what standard error begins with
};

// Turns a path relative to the source tree into a quoted argument, so a source directory with
// blanks in its name still reaches the tool as one argument and the tests do not depend on the
// working directory.
std::string sourceFile(const std::string& path)
{
    return "'" + std::string(VELTRANE_SOURCE_DIR) + "/" + path + "'";
}

// Each entry gives a label, the arguments, the exit status and the start of standard error.
// Failures begin with "veltrane: " and exit with 1; warnings begin with "warning: " and exit with
// 0. Where the expected text stops before the line feed, the rest of the message is left
// unchecked.
std::vector<ErrorCase> errorCases()
{
    // A readable data file shared by several heatwise cases, so that these fail because of the
    // option or the model and not because of the input.
    const std::string water = sourceFile("data/heatwise/examples/water_ionization_0-100C.txt");
    const std::string fluorite = sourceFile("data/species/examples/fluorite.spc");
    // The values are picked to reach a particular check. 1e308 still fits a double and 1000000000
    // a 32-bit int, so both are parsed and then refused by the range check. The mixture 80 20 10
    // adds up to 110 and is not scaled: the first two already make 100, which leaves 0 for Ar. The
    // NUL byte has to appear as the four characters \x00, and that message names the data file
    // without its directory.
    return {
        { "water bad option", "water properties --temperature x", 1,
            "veltrane: --temperature: 'x' is not a valid floating point value\n" },
        { "brenna bad option", "brenna seawater --temperature abc", 1, "veltrane: " },
        { "brenna missing data file", "--data /nonexistent brenna electrolyte NaCl", 1,
            "veltrane: O2_input.txt was not found" },
        { "brenna stopping message",
            "brenna pure-water --model 2 --sweep pressure --from 700 --to 800 --pressure-unit mmhg", 1,
            "veltrane: Data valid only in 675-775 mm Hg pressure range\n" },
        { "brenna stopping message of several lines", "brenna electrolyte NaCl --sweep temperature --from 0 --to 99", 1,
            "veltrane: appropriate temperature range \nis 0-45 deegrees Celsium (273.15-318.15 K)\ndefine more exactly "
            "temperature range.\n" },
        { "welkin bad option", "welkin seawater --temperature abc", 1, "veltrane: " },
        { "welkin stopping message", "welkin seawater --from 0 --to 60", 1,
            "veltrane: Calculation available only for 0 - 40 salinity range.\n" },
        { "welkin warning", "welkin air-gas --gas air --mixture 80 20 10 --points single", 0,
            "warning: mixture brought to 100 %: N2 80 %, O2 20 %, Ar 0 %\n" },
        { "welkin number out of range", "welkin air-gas --gas Ar --temperature -1", 1,
            "veltrane: --temperature: -1 is outside the range 0 to 40\n" },
        { "water temperature out of range", "water properties --temperature 1e308", 1,
            "veltrane: --temperature: 1e308 is outside the range 0 to 100\n" },
        { "water pressure out of range", "water properties --temperature 25 --pressure -1", 1,
            "veltrane: --pressure: -1 is outside the range 0 to 10\n" },
        { "water height out of range", "water altitude --height 1e308", 1,
            "veltrane: --height: 1e308 is outside the range -500 to 5000\n" },
        { "heatwise bad option", "heatwise fit " + water + " --model vh --max-fits abc", 1,
            "veltrane: --max-fits: 'abc' is not a valid integer value\n" },
        { "heatwise missing data file", "heatwise fit no_such_file.txt --model vh", 1,
            "veltrane: no_such_file.txt was not found" },
        { "heatwise stopping message", "heatwise fit " + water + " --model extcg", 1,
            "veltrane: The extended Clarke - Glew search found no minimum" },
        { "heatwise warning",
            "heatwise fit " + sourceFile("tests/heatwise/fixtures/water_ionization_four_points.txt") + " --model brs",
            0,
            "warning: The number of experimental points  is insufficient to calculate!\nIncrease the number of points "
            "by 1 at least\n" },
        { "heatwise temperature out of range", "heatwise predict --lgk298 -14 --dh 55 --to 1e308", 1,
            "veltrane: --to: 1e308 is outside the range 250 to 1000\n" },
        { "heatwise NUL byte in the data",
            "heatwise fit " + sourceFile("tests/fixtures/fuzz/lgk_data/nul_byte.txt") + " --model vh", 1,
            "veltrane: nul_byte.txt, line 2: \"1\\x00\" is not a valid number\n" },
        { "brenna point count out of range", "brenna pure-water -n 1000000000", 1,
            "veltrane: --points: 1000000000 is outside the range 1 to 100000\n" },
        { "proteon lg K out of range", "proteon weak Oxalic --lgk 400,400", 1,
            "veltrane: --lgk: 400 is outside the range -50 to 50\n" },
        { "proteon bad option", "proteon pkw --temperature abc", 1,
            "veltrane: --temperature: 'abc' is not a valid floating point value\n" },
        { "proteon missing data file", "--data /nonexistent proteon list acids", 1,
            "veltrane: AB_input.txt was not found (looked in /nonexistent).\n" },
        { "proteon stopping message", "proteon seawater 'Boric acid (Dickson, 1990)' --chlorinity --from 0 --to 25", 1,
            "veltrane: Data used for selected protolyte are\nadequate in clorinity range 0.000 - 22.141 ‰\n" },
        { "proteon warning", "proteon pkw --model 1 --temperature 35 --from 0 --to 35 --points 1", 0,
            "warning: Data for calculation gamma H+ and log(gamma H+)\nare valid only at 20-30 degrees Celcium\n" },
        { "electrolytes bad option", "electrolytes mean NaCl --points abc", 1,
            "veltrane: --points: 'abc' is not a valid integer value\n" },
        { "electrolytes missing data file", "--data /nonexistent electrolytes salts", 1,
            "veltrane: ELS_input.txt was not found (looked in /nonexistent).\n" },
        { "electrolytes stopping message", "electrolytes osmotic HCl --model ltl", 1,
            "veltrane: There are no Lin-Tseng-Lee data\nfor HCl\n" },
        { "electrolytes warning", "electrolytes gamma --salt NaCl --to 8 --points 2", 0,
            "warning: Maximum electrolyte NaCl concentration for Pitzer\nis more than the concentration limit (6 "
            "molal)\nof used equation\n" },
        { "species bad option", "species sweep " + fluorite + " --ph 2 x", 1,
            "veltrane: --ph: 'x' is not a valid floating point value\n" },
        { "species missing data file", "species sweep no_such.spc --ph 2 12", 1,
            "veltrane: no_such.spc was not found" },
        { "species stopping message", "species sweep " + fluorite + " --ph 12 2", 1,
            "veltrane: Final pH/pL MUST be more than initial pH\n" },
        { "species warning",
            "species sweep " + sourceFile("tests/species/fixtures/identical_constants.spc") + " --ph 2 12", 0,
            "warning: 2 identical constants\n" },
    };
}

// Runs every case as a separate process and applies the same checks to failures and warnings. The
// model's texts can hold CR LF, as the electrolyte window test shows for the temperature range
// message, so the tool has to convert them before printing.
TEST(Veltrane, StandardErrorHasLineFeedsOnly)
{
    for (const ErrorCase& c : errorCases()) {
        SCOPED_TRACE(c.label);
        const Outcome run = runVeltrane(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.err.find('\r'), std::string::npos) << run.err;
        // Has to be an ASSERT: back() on an empty string is undefined. It also ends the whole
        // test, so the cases after a silent one are not run.
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.back(), '\n');
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // prefix test; find would also accept the text further on.
        EXPECT_EQ(run.err.rfind(c.start, 0), 0u) << run.err;
        // Branches on the expected status and not on the one returned, so a wrong exit status does
        // not also switch the check made on standard output.
        if (c.status != 0)
            EXPECT_EQ(run.out, "") << "a failure prints no table";
        else
            EXPECT_FALSE(run.out.empty()) << "a warning leaves the table on standard output";
    }
}

TEST(Veltrane, VersionAndHelp)
{
    const Outcome version = runVeltrane("--version");
    EXPECT_EQ(version.status, 0);
    // Only the name in front is checked, so a new version number does not break the test.
    EXPECT_EQ(version.out.rfind("veltrane ", 0), 0u) << version.out;
    const Outcome help = runVeltrane("--help");
    EXPECT_EQ(help.status, 0);
    // A program added to the tool has to be added to this list by hand; the test does not notice
    // one that is absent from it.
    for (const char* program : { "brenna", "welkin", "heatwise", "gradus", "proteon", "electrolytes", "species" })
        EXPECT_NE(help.out.find(program), std::string::npos) << program;
}

// Each water subcommand against its golden table.
TEST(VeltraneWater, GoldenTables)
{
    // Each pair holds the name of a case and its command line. The altitude case uses 1500 m, a
    // height that the tests above do not cover.
    veltrane::test::CheckGoldenCases("cli",
        {
            { "water_properties", "water properties --temperature 25 --pressure 2" },
            { "water_altitude", "water altitude --height 1500" },
        });
}

} // namespace
