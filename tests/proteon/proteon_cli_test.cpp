// Runs "veltrane proteon …" and reads what it prints.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/golden_table.h"
#include "support/veltrane_cli.h"

namespace {

using veltrane::test::Outcome;
using veltrane::test::runVeltrane;

// Cells of line `row` (0 = header) of a tab-separated answer.
std::vector<std::string> line(const std::string& out, int row)
{
    std::istringstream lines(out);
    std::string text;
    for (int i = 0; i <= row; ++i)
        std::getline(lines, text);
    std::vector<std::string> cells;
    std::istringstream in(text);
    for (std::string cell; std::getline(in, cell, '\t');)
        cells.push_back(cell);
    return cells;
}

TEST(VeltraneProteon, ConvertKdToOverallProtonation)
{
    const Outcome run = runVeltrane("proteon convert --code KD 2.0 4.5 --to overall --direction protonation");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(line(run.out, 0), (std::vector<std::string> { "constant", "value" }));
    EXPECT_EQ(line(run.out, 1), (std::vector<std::string> { "1", "4.5" }));
    EXPECT_EQ(line(run.out, 2), (std::vector<std::string> { "2", "6.5" }));
}

TEST(VeltraneProteon, InorganicCarbonicAcidAtS35)
{
    const Outcome run = runVeltrane(
        "proteon seawater \"Carbonic acid (Millero et al.,2002)\" --inorganic --from 35 --to 35 --points 1");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(
        line(run.out, 0), (std::vector<std::string> { "salinity_permille", "pK1_total_scale", "pK2_total_scale" }));
    const auto row = line(run.out, 1);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_NEAR(std::stod(row[1]), 5.8358, 5e-5);
    EXPECT_NEAR(std::stod(row[2]), 8.9498, 5e-5);
}

TEST(VeltraneProteon, InorganicHeadersNameTheScale)
{
    struct Case {
        const char* acid;
        std::vector<std::string> header;
    };
    const Case cases[] = {
        { "Bisulfate ion (Dickson, 1990)", { "salinity_permille", "pK1_free_scale" } },
        { "Boric acid (Dickson, 1990)", { "salinity_permille", "pK1_total_scale" } },
        { "Hudrogen fluoride (Dickson-Riley, 1979a)", { "salinity_permille", "pK1_total_scale" } },
        { "Phosphoric acid (Millero, 1995)",
            { "salinity_permille", "pK1_total_scale", "pK2_total_scale", "pK3_total_scale" } },
    };
    for (const Case& k : cases) {
        const Outcome run
            = runVeltrane(std::string("proteon seawater \"") + k.acid + "\" --inorganic --from 0 --to 20 --points 1");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(line(run.out, 0), k.header) << k.acid;
    }
}

TEST(VeltraneProteon, BoricAcidChlorinityRangeRefused)
{
    const Outcome run = runVeltrane("proteon seawater \"Boric acid (Dickson, 1990)\" --chlorinity --from 0 --to 25");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "veltrane: Data used for selected protolyte are\nadequate in clorinity range 0.000 - 22.141 ‰\n")
        << run.err;
}

TEST(VeltraneProteon, PkwMilleroEquationAndGammaWarning)
{
    const Outcome run = runVeltrane("proteon pkw --model 1 --from 0 --to 0 --points 1");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NEAR(std::stod(line(run.out, 1)[1]), 14.00113, 1e-5);
    const Outcome hot = runVeltrane("proteon pkw --model 1 --temperature 35 --from 0 --to 35 --points 1");
    ASSERT_EQ(hot.status, 0) << hot.err;
    EXPECT_NE(hot.err.find("warning: Data for calculation gamma H+ and log(gamma H+)\nare valid only at 20-30"),
        std::string::npos);
    const Outcome pairing = runVeltrane("proteon pkw --model 2 --temperature 35");
    EXPECT_EQ(pairing.status, 1);
}

TEST(VeltraneProteon, BackgroundAndWeakComplexationOnTheShippedData)
{
    const Outcome run = runVeltrane("proteon background Oxalic --background NaCl --from 0 --to 1 --points 1");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(line(run.out, 0), (std::vector<std::string> { "acid", "background", "molality_mol_kg", "pKc", "pKm" }));
    EXPECT_EQ(line(run.out, 1)[4], "1.4");
    const Outcome example = runVeltrane("proteon weak --example --constants");
    ASSERT_EQ(example.status, 0) << example.err;
    EXPECT_EQ(line(example.out, 1)[2], "3.698");
    EXPECT_EQ(line(example.out, 2)[2], "4.992");
    // A complex constant that would overflow is refused before any work.
    const Outcome overflow = runVeltrane("proteon weak --lgb 9.778 --lgk 400 --constants");
    EXPECT_EQ(overflow.status, 1);
    EXPECT_EQ(overflow.err, "veltrane: --lgk: 400 is outside the range -50 to 50\n");
    EXPECT_EQ(overflow.out, "");
    const Outcome missing = runVeltrane("proteon gamma-h KSCN");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("the \"[Activity\" section has no line for \"KSCN\"."), std::string::npos)
        << missing.err;
}

// A number outside an option's range is refused before any work, naming the
// option and the range, and so is a temperature block the data file does not
// have; nothing is printed on standard output.
struct Refusal {
    const char* arguments;
    const char* message;
};

class VeltraneProteonRefuses : public testing::TestWithParam<Refusal> { };

TEST_P(VeltraneProteonRefuses, NamingTheOptionAndItsRange)
{
    const Outcome run = runVeltrane(GetParam().arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "veltrane: " + std::string(GetParam().message) + "\n");
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Options, VeltraneProteonRefuses,
    testing::Values(
        Refusal { "proteon background Oxalic --from -1e308", "--from: -1e308 is outside the range 0 to 10" },
        Refusal { "proteon background Oxalic --to 11", "--to: 11 is outside the range 0 to 10" },
        Refusal { "proteon background Oxalic --points 0", "--points: 0 is outside the range 1 to 100000" },
        Refusal {
            "proteon seawater NaOH --base --temperature 1e308", "--temperature: 1e308 is outside the range 0 to 100" },
        Refusal { "proteon seawater NaOH --base --from -1", "--from: -1 is outside the range 0 to 1000" },
        Refusal { "proteon seawater NaOH --base --to 1e308", "--to: 1e308 is outside the range 0 to 1000" },
        Refusal { "proteon pkw --temperature -1", "--temperature: -1 is outside the range 0 to 100" },
        Refusal { "proteon pkw --from -1e308", "--from: -1e308 is outside the range 0 to 1000" },
        Refusal { "proteon pkw --to 1e308", "--to: 1e308 is outside the range 0 to 1000" },
        Refusal { "proteon pkw --model 4294967297", "--model: 4294967297 is outside the range 0 to 3" },
        Refusal { "proteon pkw --compare 0 4", "--compare: 4 is outside the range 0 to 3" },
        Refusal { "proteon pkw --points 4294967297", "--points: 4294967297 is outside the range 1 to 100000" },
        Refusal { "proteon gamma-h NaCl --from -1e308", "--from: -1e308 is outside the range 0 to 10" },
        Refusal { "proteon gamma-h NaCl --to 1e308", "--to: 1e308 is outside the range 0 to 10" },
        Refusal {
            "proteon weak Oxalic --background-conc 1e308", "--background-conc: 1e308 is outside the range 0 to 10" },
        Refusal { "proteon weak Oxalic --ph-from -1e308", "--ph-from: -1e308 is outside the range 0 to 14" },
        Refusal { "proteon weak Oxalic --ph-to 1e308", "--ph-to: 1e308 is outside the range 0 to 14" },
        Refusal { "proteon weak --example --points 0", "--points: 0 is outside the range 1 to 100000" },
        Refusal { "proteon weak --lgb 1e308", "--lgb: 1e308 is outside the range -50 to 50" },
        Refusal { "proteon convert --code KD 1e308 4", "values: 1e308 is outside the range -50 to 50" },
        Refusal { "proteon list acids --temperature 30",
            "AB_input.txt: no temperature block \"{30}\"; the blocks are \"{25}\"." }));

// The ends of each range are taken, and so is what the window takes beyond the
// range of a model: a pKw temperature above 50 °C is set back to 50 with a warning.
class VeltraneProteonTakes : public testing::TestWithParam<const char*> { };

TEST_P(VeltraneProteonTakes, TheEndsOfTheRanges)
{
    const Outcome run = runVeltrane(GetParam());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("nan"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("inf"), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Options, VeltraneProteonTakes,
    testing::Values("proteon background Oxalic --from 0 --to 10 --points 2",
        "proteon gamma-h NaCl --from 0 --to 10 --points 2", "proteon pkw --temperature 100 --from 0 --to 50 --points 2",
        "proteon weak Oxalic --background-conc 10 --ph-from 0 --ph-to 14 --points 2",
        "proteon convert --code BP -50 50"));

TEST(VeltraneProteon, MoleculeFileOfTheSuite)
{
    const Outcome run
        = runVeltrane("proteon molecule " + std::string(VELTRANE_SUITE_DIR) + "/Proteon/Acids/Oxalic.xyz --bonds");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(line(run.out, 1), (std::vector<std::string> { "1", "2", "double" }));
}

// Each proteon subcommand against its golden table. Species fractions near
// zero come from differences: compared to 1e-15 absolute.
TEST(VeltraneProteon, GoldenTables)
{
    const veltrane::test::Tolerance fractions { 1e-9, 1e-15 };
    std::map<std::string, veltrane::test::Tolerance> alpha;
    for (const char* column : { "alpha_HL_0", "alpha_H2L_0", "alpha_L_0", "alpha_H2L", "alpha_HL", "alpha_L",
             "alpha_MH2L", "alpha_MHL", "alpha_ML", "alpha_H2L_free", "alpha_HL_free", "alpha_L_free" })
        alpha[column] = fractions;
    veltrane::test::CheckGoldenCases("proteon",
        {
            { "list_acids", "proteon list acids" },
            { "list_inorganic_acids", "proteon list inorganic-acids" },
            { "background_oxalic_nacl", "proteon background Oxalic --background NaCl --from 0 --to 2 --points 4" },
            { "seawater_carbonic_millero",
                "proteon seawater \"Carbonic acid (Millero et al.,2002)\" --from 0 --to 40 --points 4" },
            { "seawater_base_naoh", "proteon seawater NaOH --base --from 0 --to 40 --points 2" },
            { "pkw_millero", "proteon pkw --model 1 --from 0 --to 40 --points 4" },
            { "pkw_compared", "proteon pkw --compare 0 1 --from 30 --to 40 --points 2" },
            { "gamma_h_nacl", "proteon gamma-h NaCl --from 0 --to 2 --points 4" },
            { "weak_constants",
                "proteon weak --lgb 4.272,5.59 --lgk 0.57,-0.543 --background-conc 0.5 --ph-from 1 --ph-to 6 "
                "--constants" },
            { "weak_species",
                "proteon weak --lgb 4.272,5.59 --lgk 0.57,-0.543 --background-conc 0.5 --ph-from 1 --ph-to 6 --points "
                "4",
                alpha },
            { "convert_kd_overall", "proteon convert --code KD 1.27 4.25 --to overall --direction protonation" },
            { "molecule_oxalic",
                "proteon molecule '" + std::string(VELTRANE_SUITE_DIR) + "/Proteon/Acids/Oxalic.xyz'" },
        });
}

} // namespace
