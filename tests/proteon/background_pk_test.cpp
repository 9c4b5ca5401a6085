#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "proteon/model/background_pk.h"

namespace veltrane::proteon {
namespace {

AcidData smallFile()
{
    return AcidData::Load("fixtures/small_ab_input.txt").valueOr(AcidData {});
}

TEST(OsmoticSlope, DebyeHuckelSlopeAt25C)
{
    // Bradley & Pitzer (1979): Aφ = 0.3915 at 25 °C.
    EXPECT_NEAR(OsmoticSlope(298.15), 0.391, 5e-4);
    EXPECT_GT(OsmoticSlope(323.15), OsmoticSlope(273.15));
}

TEST(BackgroundPk, ZeroMolalityGivesTheThermodynamicConstant)
{
    const auto table = BackgroundPkSweep(smallFile(), "25", "Acetic", "NaCl", { "0.00", "1.0" });
    ASSERT_TRUE(table.ok()) << table.error();
    EXPECT_DOUBLE_EQ(table->rows[0].pk.pKm, 4.757);
    EXPECT_NEAR(table->rows[0].pk.pKc, 4.757 - std::log10(0.998), 1e-12);
    // At 1 mol/kg, an independent evaluation of the same equation with
    // Aφ = 0.3909475, B* = 0.2664, p3 = 0.10, p4 = 0.05, b = −0.017.
    EXPECT_NEAR(table->rows[1].pk.pKm, 4.3175355778, 1e-9);
    EXPECT_NEAR(table->rows[1].pk.pKc, 4.3258665704, 1e-9);
}

TEST(BackgroundPk, MissingCoefficientsAreNamed)
{
    const AcidData data = smallFile();
    EXPECT_EQ(BackgroundPkSweep(data, "25", "Acetic", "MgCl2", { "0" }).error(),
        "No coefficient B* is known for background MgCl2 at 25 °C; the background model has B* for KNO3, "
        "NaCl, KCl and NaNO3 at 25 °C and for NaCl and KCl at 18 °C.");
    EXPECT_EQ(BackgroundPkSweep(data, "25", "Acetic", "KCl", { "0" }).error(),
        "small_ab_input.txt: the \"[Conversion\" section has no line for \"KCl\".");
    EXPECT_EQ(BackgroundPkSweep(data, "25", "Acetic", "NaCl", { "1.x" }).error(),
        "'1.x' is not a valid floating point value");
    // A block whose header gives no temperature is named by its line.
    const AcidData noTemperature
        = AcidData::FromRaw("<comment>\r\n{t\x01}\tbackground\r\nAcetic\tNaCl\t4.757\t0.10\t0.05\r\n");
    EXPECT_EQ(BackgroundPkSweep(noTemperature, "t\x01", "Acetic", "NaCl", { "0" }).error(),
        "AB_input.txt, line 2: the block header \"{t\\x01}\" gives no temperature in °C: 't\\x01' is not a valid "
        "floating point value");
}

TEST(BackgroundPk, AConversionLineWithoutPositiveRatioIsNamed)
{
    // b = −57 (a slip for −0.057): 0.998 + b·m is negative from 0.0176 mol/kg on,
    // and lg of it has no value.
    std::ifstream in(std::string("fixtures/small_ab_input.txt"), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string before = "NaCl\t0\t-0.017";
    const std::size_t at = text.find(before);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, before.size(), "NaCl\t0\t-57");
    const AcidData data = AcidData::FromRaw(text, "small_ab_input.txt");
    EXPECT_TRUE(BackgroundPkSweep(data, "25", "Acetic", "NaCl", { "0.0", "0.01" }).ok());
    EXPECT_EQ(BackgroundPkSweep(data, "25", "Acetic", "NaCl", { "0.0", "0.5" }).error(),
        "small_ab_input.txt, line 28: the \"[Conversion\" line of NaCl (b = -57) gives no positive molar-to-molal "
        "ratio "
        "0.998 + b·m at 0.5 mol/kg; pKc cannot be computed.");
}

TEST(BackgroundPk, MolalityAboveTwoIsWarnedAndKept)
{
    EXPECT_TRUE(MolalityFieldCheck(2.0).ok());
    const Status warning = MolalityFieldCheck(2.5);
    ASSERT_FALSE(warning.ok());
    EXPECT_EQ(warning.message().caption, "ATTENTION!");
    EXPECT_EQ(warning.message().text, "Limit of used equation is 2 molal");
    EXPECT_FALSE(warning.message().stops);
}

TEST(CompareAcids, EachAcidOnItsFirstBackground)
{
    const AcidData data = smallFile();
    const auto curves = CompareAcids(data, "25", { "Acetic" }, { "0", "0.5" });
    ASSERT_TRUE(curves.ok()) << curves.error();
    ASSERT_EQ(curves->size(), 1u);
    EXPECT_EQ((*curves)[0].background, "NaCl");
    EXPECT_EQ((*curves)[0].rows.size(), 2u);
    EXPECT_EQ(CompareAcids(data, "25", { "A", "B", "C", "D", "E", "F" }, { "0" }).error(),
        "At most five acids can be compared.");
}

} // namespace
} // namespace veltrane::proteon

namespace veltrane::proteon {
namespace {

TEST(BackgroundPk, ChartCaptions)
{
    EXPECT_EQ(BackgroundChartCaption("Oxalic", "NaCl"), "Protonation of Oxalic acid on background NaCl");
    EXPECT_EQ(ComparisonChartCaption("NaCl"), "Protonation constants (on background NaCl)");
}

} // namespace
} // namespace veltrane::proteon
