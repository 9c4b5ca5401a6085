// veltrane heatwise fit / qtest / predict on the shipped example and on small
// fixtures, read back as a script would.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/golden_table.h"
#include "support/veltrane_cli.h"

namespace {

using veltrane::test::Outcome;
using veltrane::test::runVeltrane;

const std::string kWater = std::string(VELTRANE_SOURCE_DIR) + "/data/heatwise/examples/water_ionization_0-100C.txt";

// The value column of the row named `quantity`.
double valueOf(const std::string& out, const std::string& quantity)
{
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(quantity + "\t", 0) == 0)
            return std::stod(line.substr(quantity.size() + 1));
    ADD_FAILURE() << quantity << " not in\n" << out;
    return 0.0;
}

// Water ionization, 0–100 °C: ΔH° at 25 °C is 55.81 kJ/mol (NIST SRD 46 as
// carried by MINTEQA2 v4) and lg Kw = −13.995 at 25 °C (the data themselves).
TEST(HeatwiseCli, FitsTheWaterIonizationExample)
{
    const Outcome run = runVeltrane("heatwise fit " + kWater + " --model cg");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "quantity\tvalue\tsigma\tepsilon_percent\tunit\tshown");
    EXPECT_NEAR(valueOf(run.out, "dH"), 55.81, 0.1);
    EXPECT_NEAR(valueOf(run.out, "lgK298"), -13.995, 0.005);
    EXPECT_LT(valueOf(run.out, "dCp"), -150.0);
}

TEST(HeatwiseCli, JsonHoldsEveryQuantityAndThePoints)
{
    const Outcome run = runVeltrane("--format json heatwise fit " + kWater + " --model vh --weighting unweighted");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* key : { "\"r2\":", "\"sigma_regress_percent\":", "\"dCp\": null", "\"d2Cp_dT2\": null",
             "\"points\":", "\"lgK_fit\":", "\"weighting\": \"unweighted\"" })
        EXPECT_NE(run.out.find(key), std::string::npos) << key;
}

TEST(HeatwiseCli, FailuresGoToStandardErrorWithANonZeroStatus)
{
    const Outcome extcg = runVeltrane("heatwise fit " + kWater + " --model extcg");
    EXPECT_EQ(extcg.status, 1);
    EXPECT_NE(extcg.err.find("negative for every trial value"), std::string::npos) << extcg.err;
    const Outcome missing = runVeltrane("heatwise fit no_such_file.txt --model vh");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no_such_file.txt"), std::string::npos) << missing.err;
    for (const std::string fits : { "120", "500" }) {
        const Outcome limited = runVeltrane("heatwise fit " + kWater + " --model val --max-fits " + fits);
        EXPECT_EQ(limited.status, 1);
        EXPECT_NE(limited.err.find("stopped after " + fits + " "), std::string::npos) << limited.err;
    }
}

TEST(HeatwiseCli, QTestNamesTheLineOfTheFile)
{
    const Outcome run = runVeltrane("heatwise qtest fixtures/outlier.txt --model ri");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\tyes\t4\t5\t"), std::string::npos) << run.out; // row 4 is line 5 of the file
}

TEST(HeatwiseCli, PredictTableAndMessages)
{
    const Outcome run
        = runVeltrane("heatwise predict --lgk298 -13.995 --dh 55.81 --from 0 --to 100 --celsius --points 3");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "t_C\tlgK\tsigma_lgK\tlgK_min\tlgK_max");
    EXPECT_NE(run.out.find("\n50\t"), std::string::npos) << run.out;
    const Outcome fromFit
        = runVeltrane("heatwise predict --fit " + kWater + " --model cg --from 25 --to 25 --celsius --range first");
    ASSERT_EQ(fromFit.status, 0) << fromFit.err;
    EXPECT_NE(fromFit.out.find("\n25\t-13.998"), std::string::npos) << fromFit.out; // the transferred lg K298
    const Outcome none = runVeltrane("heatwise predict --lgk298 1");
    EXPECT_NE(none.err.find("Insufficient data to calculate"), std::string::npos) << none.err;
}

// A number outside an option's range is refused before any work, naming the
// option and the range; nothing is printed on standard output.
struct Refusal {
    std::string arguments;
    const char* message;
};

class HeatwiseCliRefuses : public testing::TestWithParam<Refusal> { };

TEST_P(HeatwiseCliRefuses, NamingTheOptionAndItsRange)
{
    const Outcome run = runVeltrane(GetParam().arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "veltrane: " + std::string(GetParam().message) + "\n");
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Options, HeatwiseCliRefuses,
    testing::Values(Refusal { "heatwise fit " + kWater + " --model vh --max-fits 4294967297",
                        "--max-fits: 4294967297 is outside the range 1 to 1000000000" },
        Refusal {
            "heatwise compare " + kWater + " --max-fits 0", "--max-fits: 0 is outside the range 1 to 1000000000" },
        Refusal { "heatwise predict --lgk298 1e308 --dh 50", "--lgk298: 1e308 is outside the range -100 to 100" },
        Refusal { "heatwise predict --lgk298 1 --dh -1e308", "--dh: -1e308 is outside the range -1000 to 1000" },
        Refusal { "heatwise predict --ds 5001 --dh 50", "--ds: 5001 is outside the range -5000 to 5000" },
        Refusal {
            "heatwise predict --lgk298 1 --dh 50 --dcp 1e308", "--dcp: 1e308 is outside the range -5000 to 5000" },
        Refusal { "heatwise predict --lgk298 1 --dh 50 --dcp 1 --ddcp -101",
            "--ddcp: -101 is outside the range -100 to 100" },
        Refusal {
            "heatwise predict --lgk298 1 --dh 50 --dcp 1 --d2dcp 11", "--d2dcp: 11 is outside the range -10 to 10" },
        Refusal {
            "heatwise predict --lgk298 1 --dh 50 --sigma-dh -1", "--sigma-dh: -1 is outside the range 0 to 1000" },
        Refusal {
            "heatwise predict --lgk298 1 --dh 1 --from 200 --to 300", "--from: 200 is outside the range 250 to 1000" },
        Refusal { "heatwise predict --lgk298 1 --dh 50 --to 1e308", "--to: 1e308 is outside the range 250 to 1000" },
        Refusal { "heatwise predict --lgk298 1 --dh 50 --celsius --from -300",
            "--from: -300 is outside the range -23.15 to 726.85" },
        Refusal { "heatwise predict --lgk298 1 --dh 50 --points 0", "--points: 0 is outside the range 2 to 60" },
        Refusal { "heatwise predict --lgk298 1 --dh 50 --points 61", "--points: 61 is outside the range 2 to 60" }));

TEST(HeatwiseCli, PredictTakesTheEndsOfTheTemperatureRange)
{
    const Outcome run = runVeltrane(
        "heatwise predict --lgk298 1 --dh 50 --celsius --from -23.15 --to 726.85 --points 2 --sigma-d2dcp 10");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\n-23.15\t"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n726.85\t"), std::string::npos) << run.out;
}

// The eight equations on the water data: seven ranked by rising AICc, the best
// marked and carrying the reading, and extended Clarke-Glew, whose search finds
// no minimum, listed last with the reason.
TEST(HeatwiseCli, CompareRanksTheEightEquationsOfTheWaterData)
{
    const Outcome run = runVeltrane("heatwise compare " + kWater);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<std::vector<std::string>> rows = veltrane::test::detail::tsvCells(run.out);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0][0] + rows[0][1] + rows[0][2], "rankequationk");
    rows.erase(rows.begin());
    ASSERT_EQ(rows.size(), 8u) << run.out;
    double previous = -1e300;
    for (std::size_t i = 0; i < 7; ++i) {
        ASSERT_EQ(rows[i].size(), 18u);
        EXPECT_EQ(rows[i][0], std::to_string(i + 1));
        const double aicc = std::stod(rows[i][7]);
        EXPECT_LE(previous, aicc);
        previous = aicc;
        EXPECT_EQ(rows[i][16], i == 0 ? "*" : "");
    }
    EXPECT_NE(rows[0][17].find("\u0394AICc = "), std::string::npos);
    EXPECT_EQ(rows[7][1], "ExtC-G");
    EXPECT_NE(rows[7].back().find("not fitted: "), std::string::npos);
    const Outcome unweighted = runVeltrane("heatwise compare " + kWater + " --unweighted");
    ASSERT_EQ(unweighted.status, 0) << unweighted.err;
    EXPECT_NE(unweighted.out, run.out);
}

// Each heatwise subcommand against its golden table. The per-point residuals
// are differences of single-precision numbers: compared to 1e-9 absolute.
TEST(HeatwiseCli, GoldenTables)
{
    veltrane::test::CheckGoldenCases("heatwise",
        {
            { "fit_clarke_glew", "heatwise fit " + kWater + " --model cg" },
            { "fit_van_t_hoff_points", "heatwise fit " + kWater + " --model vh --points",
                { { "residual", { 1e-9, 1e-9 } } } },
            { "compare_water", "heatwise compare " + kWater },
            { "qtest_outlier", "heatwise qtest fixtures/outlier.txt --model ri" },
            { "predict_water",
                "heatwise predict --lgk298 -13.995 --dh 55.81 --sigma-lgk298 0.002 --sigma-dh 0.1 --from 0 --to 100 "
                "--celsius --points 5" },
        });
}

} // namespace
