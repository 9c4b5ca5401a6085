#include <cmath>

#include <gtest/gtest.h>

#include "proteon/model/weak_complexation.h"

namespace veltrane::proteon {
namespace {

std::vector<std::string> names(const std::vector<SpeciesSeries>& series)
{
    std::vector<std::string> out;
    for (const auto& s : series)
        out.push_back(s.name);
    return out;
}

TEST(WeakComplexation, OxalateExample)
{
    const auto result = WeakComplexation(OxalateExample());
    ASSERT_TRUE(result.ok()) << result.error();
    ASSERT_EQ(result->messages.size(), 1u); // C = 0.74 is above 0.5
    EXPECT_EQ(result->messages[0].text,
        "The equation used is valid in 0-0.5 mol/l or mol/kg\r\n"
        "Recommended limit of used approach is up to 1.0 mol/l or mol/kg");
    EXPECT_DOUBLE_EQ(result->apparentLgBeta[0].value_or(0.0), 3.698);
    EXPECT_DOUBLE_EQ(result->apparentLgBeta[1].value_or(0.0), 4.992);
    EXPECT_FALSE(result->apparentLgBeta[2]);
    EXPECT_EQ(result->pH.size(), 51u);
    EXPECT_DOUBLE_EQ(result->pH.back(), 6.0);
    EXPECT_EQ(names(result->acidSpecies), (std::vector<std::string> { "HL°", "H2L°", "L°", "H2L", "HL", "L" }));
    EXPECT_EQ(names(result->complexSpecies), (std::vector<std::string> { "MH2L", "MHL", "ML", "H2L*", "HL*", "L*" }));
    // Mass balance: the free forms and the complexes account for all of the ligand.
    for (std::size_t i = 0; i < result->pH.size(); ++i) {
        double sum = 0.0;
        for (const auto& s : result->complexSpecies)
            sum += s.alpha[i];
        const double thermo
            = result->acidSpecies[0].alpha[i] + result->acidSpecies[1].alpha[i] + result->acidSpecies[2].alpha[i];
        EXPECT_NEAR(thermo, 1.0, 1e-12);
        EXPECT_NEAR(sum, 1.0, 1e-12);
    }
}

TEST(WeakComplexation, NoComplexesLeaveTheConstantsUnchanged)
{
    WeakInputs in;
    in.lgBeta = { 9.778, 12.128, std::nullopt, std::nullopt };
    in.background = 0.5;
    const auto result = WeakComplexation(in);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result->messages.empty());
    EXPECT_DOUBLE_EQ(result->apparentLgBeta[0].value_or(0.0), 9.778);
    EXPECT_DOUBLE_EQ(result->apparentLgBeta[1].value_or(0.0), 12.128);
}

TEST(WeakComplexation, ComplexesThatTakeAllTheLigandGiveMinusInfinity)
{
    // lg K(ML) = 400 overflows K: lg β1* = lg β1 − lg(1 + C·K) is −inf, a
    // number and no text.
    WeakInputs in;
    in.lgBeta = { 9.778, std::nullopt, std::nullopt, std::nullopt };
    in.lgK = { 400.0, std::nullopt, std::nullopt, std::nullopt };
    in.background = 0.1;
    in.steps = 4;
    const auto result = WeakComplexation(in);
    ASSERT_TRUE(result.ok()) << result.error();
    ASSERT_TRUE(result->apparentLgBeta[0]);
    EXPECT_TRUE(std::isinf(*result->apparentLgBeta[0]) && *result->apparentLgBeta[0] < 0);
    EXPECT_EQ(result->pH.size(), 5u);
}

TEST(WeakComplexation, LimitsOfTheInputs)
{
    WeakInputs in = OxalateExample();
    in.background = 1.5;
    in.pHMin = -1.0;
    in.pHMax = 15.0;
    const auto result = WeakComplexation(in);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->background, 1.0);
    EXPECT_EQ(result->pH.front(), 0.0);
    EXPECT_EQ(result->pH.back(), 14.0);
    in.lgBeta[0].reset();
    EXPECT_EQ(WeakComplexation(in).error(), "lgB(H1) is needed: enter at least the first protonation constant.");
}

TEST(WeakComplexation, OverallConstantsFromTheWeakSection)
{
    const AcidData data = AcidData::Load("fixtures/small_ab_input.txt").valueOr(AcidData {});
    // Ka 5.37E-2 and 5.62E-5: pKa 1.270 and 4.250 kept with 3 decimals.
    const auto beta = WeakAcidOverallConstants(data, "Oxalic");
    ASSERT_TRUE(beta.ok()) << beta.error();
    ASSERT_EQ(beta->size(), 2u);
    EXPECT_NEAR((*beta)[0], 4.250, 1e-12);
    EXPECT_NEAR((*beta)[1], 5.520, 1e-12);
}

} // namespace
} // namespace veltrane::proteon
