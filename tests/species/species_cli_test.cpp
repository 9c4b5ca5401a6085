// veltrane species …, run as a user would.

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/golden_table.h"
#include "support/veltrane_cli.h"

namespace {

using veltrane::test::lines;
using veltrane::test::Outcome;
using veltrane::test::runVeltrane;

const std::string kExamples = std::string(VELTRANE_SOURCE_DIR) + "/data/species/examples/";

TEST(SpeciesCli, PHSweepPrints201Rows)
{
    const Outcome run = runVeltrane("species sweep " + kExamples + "phosphoric_acid.spc --ph 2 12");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 202u);
    EXPECT_EQ(out[0], "ph\tphosphate_pct\tAH_pct\tAH2_pct\tAH3_pct\tH-1_pct\tstatus");
    EXPECT_EQ(out[1].substr(0, 2), "2\t");
    EXPECT_EQ(out[201].substr(0, 3), "12\t");
    EXPECT_EQ(out[201].back(), '1');
}

TEST(SpeciesCli, TablePrintsThePercentageTable)
{
    const Outcome run
        = runVeltrane("species sweep " + kExamples + "copper_hydroxide.spc --ph 2 12 --points 101 --table");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 13u + 101u);
    EXPECT_EQ(out[11], "Total formation % of copper(II)");
    EXPECT_EQ(out[12], " pH/pL   copper(I  AH-1     AH-2     AH-3     AH-4     A2H-2    H-1     AH-2(s)  ");
    // The tool's global --format table asks for the same layout.
    EXPECT_EQ(
        runVeltrane("--format table species sweep " + kExamples + "copper_hydroxide.spc --ph 2 12 --points 101").out,
        run.out);
}

TEST(SpeciesCli, OtherSweepsSolveAndImport)
{
    const Outcome px
        = runVeltrane("species sweep " + kExamples + "fluorite.spc --px 2 1 6 --at-ph 7 --view lg --format csv");
    ASSERT_EQ(px.status, 0) << px.err;
    EXPECT_EQ(lines(px.out).size(), 202u);
    EXPECT_EQ(lines(px.out)[0].substr(0, 3), "px,");

    const Outcome total = runVeltrane("species sweep " + kExamples + "copper_edta.spc --total 2 --max 5 --view conc");
    ASSERT_EQ(total.status, 0) << total.err;
    EXPECT_EQ(lines(total.out)[0].substr(0, 13), "total_mmol_l\t");

    const Outcome solve = runVeltrane("species solve " + kExamples + "fluorite.spc --ph 7");
    ASSERT_EQ(solve.status, 0) << solve.err;
    EXPECT_EQ(lines(solve.out)[0], "species\tkind\tconcentration_mol_l\tstatus");
    EXPECT_EQ(lines(solve.out).size(), 1u + 3u + 6u + 1u);

    const std::string out = testing::TempDir() + "record.spc";
    const Outcome import = runVeltrane("species import fixtures/proton_ligand_record.spd --out " + out);
    ASSERT_EQ(import.status, 0) << import.err;
    std::ifstream written(out, std::ios::binary);
    std::stringstream text;
    text << written.rdbuf();
    EXPECT_EQ(text.str(), "Acetic acid\r\n2\r\nligand\r\n   1.000000\r\n1\r\n4.757, 1, 1\r\n0\r\n");
}

TEST(SpeciesCli, ASolidOfFixedReactantsIsNamedWhereItWouldPrecipitate)
{
    // pZn sweep at pH 8: zincite's reactants (Zn and H) are both fixed, so it
    // takes no part; the tool says where it is supersaturated (SI = 4.666 - pZn).
    const Outcome run = runVeltrane("species sweep " + kExamples + "zinc_citrate.spc --px 1 2 9 --at-ph 8 --basis 2");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("without convergence"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("77 of 201 points hold a supersaturated solid of fixed reactants; first at point 1: "),
        std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("(saturation index 2.666)"), std::string::npos) << run.err;
}

TEST(SpeciesCli, BadInputFailsWithAMessage)
{
    const Outcome twelve = runVeltrane("species sweep fixtures/twelve_reactants.spc --ph 2 12");
    EXPECT_EQ(twelve.status, 1);
    EXPECT_NE(twelve.err.find("twelve_reactants.spc, line 2:"), std::string::npos) << twelve.err;

    const Outcome falling = runVeltrane("species sweep " + kExamples + "fluorite.spc --ph 12 2");
    EXPECT_EQ(falling.status, 1);
    EXPECT_EQ(falling.err, "veltrane: Final pH/pL MUST be more than initial pH\n");

    const Outcome points = runVeltrane("species sweep " + kExamples + "fluorite.spc --ph 2 12 --points 50");
    EXPECT_NE(points.status, 0);

    // An lg text that is no number: the file, the line and the constant are named.
    const Outcome lg = runVeltrane("species solve fixtures/lg_not_a_number.spc --ph 7");
    EXPECT_EQ(lg.status, 1);
    EXPECT_EQ(lg.err,
        "veltrane: lg_not_a_number.spc, line 6, lg beta of constant a: 'N' is not a valid floating point value\n");
}

// A number outside its option's range is refused before any work, naming the
// option and the range; nothing is printed on standard output.
struct Refusal {
    const char* arguments; // after the system file
    const char* message;
};

class SpeciesCliRefuses : public testing::TestWithParam<Refusal> { };

TEST_P(SpeciesCliRefuses, NamingTheOptionAndItsRange)
{
    const std::string arguments = GetParam().arguments;
    const std::string command = arguments.rfind("solve", 0) == 0 ? "species solve " : "species sweep ";
    const Outcome run = runVeltrane(
        command + kExamples + "fluorite.spc " + arguments.substr(arguments.rfind("solve", 0) == 0 ? 6 : 0));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "veltrane: " + std::string(GetParam().message) + "\n");
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Options, SpeciesCliRefuses,
    testing::Values(Refusal { "--ph -1 12", "--ph: -1 is outside the range 0 to 13" },
        Refusal { "--ph 2 1e308", "--ph: 1e308 is outside the range 1 to 15" },
        Refusal { "--px 2 -1e308 12", "--px: -1e308 is outside the range 0 to 13" },
        Refusal { "--px 4294967297 2 12", "--px: 4294967297 is outside the range 1 to 11" },
        Refusal { "--total 2 --max 1e308", "--max: 1e308 is outside the range 0.1 to 1000" },
        Refusal { "--total 2 --at-ph 0", "--at-ph: 0 is outside the range 0.1 to 14" },
        Refusal { "--ph 2 12 --basis 0", "--basis: 0 is outside the range 1 to 11" },
        Refusal { "solve --ph 16", "--ph: 16 is outside the range 0 to 15" },
        Refusal { "solve --ph nan", "--ph: 'nan' is not a valid floating point value" }));

// The ends of the ranges compute, every figure finite.
TEST(SpeciesCli, EdgesOfTheRangesGiveFiniteFigures)
{
    for (const char* arguments : { "--ph 0 15", "--ph 13 15 --view lg", "--ph 0 1 --view conc",
             "--px 2 0 15 --at-ph 14", "--total 1 --max 1000 --at-ph 0.1", "--total 2 --max 0.1 --at-ph 14" }) {
        const Outcome run = runVeltrane("species sweep " + kExamples + "fluorite.spc " + arguments);
        ASSERT_EQ(run.status, 0) << arguments << ": " << run.err;
        EXPECT_EQ(run.out.find("nan"), std::string::npos) << arguments;
        EXPECT_EQ(run.out.find("inf"), std::string::npos) << arguments;
    }
}

// Each calculating species subcommand against its golden table; percentages
// and concentrations near zero are compared to 1e-12 absolute.
TEST(SpeciesCli, GoldenTables)
{
    const veltrane::test::Tolerance small { 1e-9, 1e-12 };
    veltrane::test::CheckGoldenCases("species",
        {
            { "sweep_phosphoric_acid", "species sweep " + kExamples + "phosphoric_acid.spc --ph 2 12 --points 101",
                { { "phosphate_pct", small }, { "AH_pct", small }, { "AH2_pct", small }, { "AH3_pct", small },
                    { "H-1_pct", small } } },
            { "solve_fluorite", "species solve " + kExamples + "fluorite.spc --ph 7",
                { { "concentration_mol_l", { 1e-9, 1e-20 } } } },
        });
}

} // namespace
