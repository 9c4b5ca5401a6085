// Runs the built veltrane tool and reads what it prints, as a user's script would.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/veltrane_cli.h"

namespace {

using veltrane::test::Outcome;
using veltrane::test::runVeltrane;

// The numbers of the second line of a tab-separated answer.
std::vector<double> firstRow(const std::string& out)
{
    std::istringstream lines(out);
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
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("t_C\tdensity_kg_m3\tvapour_pressure_mmHg\tspecific_volume_cm3_kg\n"), std::string::npos);
    const auto row = firstRow(run.out);
    ASSERT_EQ(row.size(), 4u) << run.out;
    EXPECT_EQ(row[0], 25.0);
    EXPECT_NEAR(row[1], 997.0480, 5e-5);
    EXPECT_NEAR(row[2], 23.777, 5e-4);
    EXPECT_NEAR(row[3], 1002.9148, 5e-5);
}

TEST(VeltraneWater, AltitudeAndFormats)
{
    const Outcome tsv = runVeltrane("water altitude --height 1000");
    ASSERT_EQ(tsv.status, 0) << tsv.out;
    const auto row = firstRow(tsv.out);
    ASSERT_EQ(row.size(), 2u) << tsv.out;
    EXPECT_NEAR(row[1], 0.8861464, 5e-8);

    const Outcome csv = runVeltrane("--format csv water altitude --height 0");
    EXPECT_EQ(csv.out, "height_m,pressure_factor\n0,1\n");

    const Outcome json = runVeltrane("water altitude --height 0 --format json");
    ASSERT_EQ(json.status, 0) << json.out;
    EXPECT_NE(json.out.find("\"pressure_factor\": 1"), std::string::npos) << json.out;
}

TEST(VeltraneWater, BadInputIsAnErrorOnStandardError)
{
    const Outcome run = runVeltrane("water properties --temperature 2,5");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.out.find("'2,5' is not a valid floating point value"), std::string::npos) << run.out;
    EXPECT_NE(runVeltrane("water properties").status, 0);
    EXPECT_NE(runVeltrane("--format xml water altitude --height 1").status, 0);
    // "table" is a program's own layout; a calculation without one prints tab-separated text.
    EXPECT_EQ(runVeltrane("--format table water altitude --height 0").out, "height_m\tpressure_factor\n0\t1\n");
}

TEST(Veltrane, VersionAndHelp)
{
    const Outcome version = runVeltrane("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("veltrane ", 0), 0u) << version.out;
    const Outcome help = runVeltrane("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* program : { "brenna", "welkin", "heatwise", "gradus", "proteon", "electrolytes", "species" })
        EXPECT_NE(help.out.find(program), std::string::npos) << program;
}

} // namespace
