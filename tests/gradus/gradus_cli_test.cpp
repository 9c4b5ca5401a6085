// veltrane gradus species and titration, run as a user would.

#include <string>

#include <gtest/gtest.h>

#include "support/veltrane_cli.h"

namespace {

using veltrane::test::lines;
using veltrane::test::Outcome;
using veltrane::test::runVeltrane;

const std::string kAnswer
    = "--system 2 --lgC-L -2.0 --lgC-M -2.2 --lgK-HL 9 --lgK-H2L 5 --lgK-ML 8 --lgK-ML2 6 --lgK-MHL 5";

// The tab-separated cell `column` of a line.
std::string cell(const std::string& line, int column)
{
    std::size_t start = 0;
    for (int c = 0; c < column; ++c)
        start = line.find('\t', start) + 1;
    return line.substr(start, line.find('\t', start) - start);
}

TEST(GradusCli, TitrationPrintsTheMeasuredColumnBesideTheCalculatedOne)
{
    const Outcome run = runVeltrane("gradus titration " + kAnswer + " --experimental");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 1u + 126u);
    EXPECT_EQ(out[0], "a\tph\tph_experimental\tph_protonation_only\tdV_dpH_ml\tstatus");
    // a = 0 (no slope yet) and a = 2.5 (excess base).
    EXPECT_EQ(cell(out[1], 0), "0");
    EXPECT_NEAR(std::stod(cell(out[1], 1)), 2.411, 0.005);
    EXPECT_EQ(cell(out[1], 2), "2.411");
    EXPECT_EQ(cell(out[1], 4), "");
    EXPECT_EQ(cell(out[101], 0), "2.5");
    EXPECT_NEAR(std::stod(cell(out[101], 1)), 11.469, 0.005);
    EXPECT_EQ(cell(out[101], 2), "11.469");
    EXPECT_EQ(cell(out[126], 5), "converged");
}

TEST(GradusCli, SpeciesPrintsPercentagesAtTheSweepPoints)
{
    const Outcome run = runVeltrane("--format csv gradus species --system 2 --display metal");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 1u + 51u);
    EXPECT_EQ(out[0], "ph,free_M_pct,HL_pct,H2L_pct,ML_pct,ML2_pct,HML_pct,status");
    EXPECT_EQ(out[51].substr(0, 3), "12,");
}

struct Refusal {
    const char* arguments;
    const char* message;
};

class GradusCliRefuses : public testing::TestWithParam<Refusal> { };

TEST_P(GradusCliRefuses, WithStatus1AndAMessageNamingTheOption)
{
    const Outcome run = runVeltrane(GetParam().arguments);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Options, GradusCliRefuses,
    testing::Values(Refusal { "gradus titration --system 2 --lgC-L -7",
                        "--lgC-L: -7 is outside the range of lg L(T), -5.9 to -1.0" },
        Refusal {
            "gradus species --system 1 --lgK-HL=11.5", "--lgK-HL: 11.5 is outside the range of lg K(HL), 0.9 to 10.9" },
        Refusal { "gradus species --system 3 --lgB-MH-1L 6", "--lgB-MH-1L: 6 is outside the range" },
        Refusal { "gradus species --system 4 --lgK-star -14",
            "--lgK-star: -14 is outside the range of lg *K1, -13.0 to 0.9" },
        Refusal { "gradus species --system 1 --lgK-ML2 4", "--lgK-ML2: system 1" },
        Refusal { "gradus species --system 5", "--system: 5 is not a system" },
        Refusal { "gradus titration --system 1 --experimental",
            "--experimental: the experimental titration belongs to system 2" }));

} // namespace
