#include <cctype>
#include <cmath>

#include <gtest/gtest.h>

#include "common/model/number_text.h"
#include "proteon/model/seawater_inorganic.h"
#include "proteon/model/seawater_organic.h"
#include "proteon/model/seawater_plan.h"

namespace veltrane::proteon {
namespace {

constexpr double kLnToLg = 2.30259;

struct CheckValue {
    const char* name;
    InorganicAcid acid;
    int constant; // 0-based
    double lnK; // published at S = 35, 25 °C
    double tolerance;
};

// Published check values at S = 35 and 25 °C, to the last quoted digit.
const CheckValue kChecks[] = {
    { "ln KS, Dickson 1990", InorganicAcid::BisulfateDickson1990, 0, -2.30, 0.005 },
    { "ln KB, Dickson 1990", InorganicAcid::BoricDickson1990, 0, -19.7964, 0.00005 },
    { "ln K1, Roy et al. 1993", InorganicAcid::CarbonicRoy1993, 0, -13.4847, 0.00005 },
    { "ln K2, Roy et al. 1993", InorganicAcid::CarbonicRoy1993, 1, -20.5504, 0.00005 },
    { "ln K1P, Millero 1995", InorganicAcid::PhosphoricMillero1995, 0, -3.71, 0.005 },
    { "ln K2P, Millero 1995", InorganicAcid::PhosphoricMillero1995, 1, -13.727, 0.0005 },
    { "ln K3P, Millero 1995", InorganicAcid::PhosphoricMillero1995, 2, -20.24, 0.005 },
    { "ln KSi, Millero 1995", InorganicAcid::SilicicMillero1995, 0, -21.61, 0.005 },
};

TEST(InorganicAcidPk, PublishedCheckValuesAtS35And25C)
{
    for (const auto& c : kChecks) {
        const auto pk = InorganicAcidPk(c.acid, 25.0, 35.0);
        const double factor = c.acid == InorganicAcid::BisulfateDickson1990 ? 1.0 / 0.43429355638650389 : kLnToLg;
        EXPECT_NEAR(-pk[static_cast<std::size_t>(c.constant)] * factor, c.lnK, c.tolerance) << c.name;
    }
}

TEST(InorganicAcidPk, Millero2002CarbonicAcidAtS35)
{
    const auto pk = InorganicAcidPk(InorganicAcid::CarbonicMillero2002, 25.0, 35.0);
    EXPECT_EQ(TruncatedDecimals(pk[0], 3), "5.835");
    EXPECT_EQ(TruncatedDecimals(pk[1], 3), "8.949");
    EXPECT_EQ(pk[2], 0.0);
}

// Bisulfate is on the free hydrogen-ion scale, every other built-in acid on
// the total scale.
TEST(InorganicAcidScale, BisulfateFreeOthersTotal)
{
    for (const auto& info : InorganicAcids()) {
        const bool bisulfate = info.name.rfind("Bisulfate", 0) == 0;
        EXPECT_EQ(InorganicAcidScale(info.acid), bisulfate ? PhScale::Free : PhScale::Total) << info.name;
    }
    EXPECT_STREQ(PhScaleName(PhScale::Free), "free");
    EXPECT_STREQ(PhScaleName(PhScale::Total), "total");
}

TEST(InorganicBaseLgK, ThermodynamicValuesAtZeroSalinity)
{
    EXPECT_DOUBLE_EQ(InorganicBaseLgK(InorganicBase::MagnesiumHydroxide, 25.0, 0.0), 2.45);
    EXPECT_DOUBLE_EQ(InorganicBaseLgK(InorganicBase::SodiumHydroxide, 25.0, 0.0), -0.083);
    EXPECT_EQ(InorganicBaseNames(), (std::vector<std::string> { "Ca(OH)2", "KOH", "Mg(OH)2", "NaOH" }));
}

TEST(CheckSeaWaterRange, BoricAcidChlorinityRefusedWithTruncatedNumbers)
{
    const auto boric = FindInorganicAcid("Boric acid (Dickson, 1990)");
    ASSERT_TRUE(boric);
    const RangeCheck check = CheckSeaWaterRange(boric->range, 25.0, 0.0, 25.0, true);
    EXPECT_FALSE(check.proceed());
    EXPECT_TRUE(check.status.message().stops);
    EXPECT_EQ(check.status.message().text,
        "Data used for selected protolyte are\r\nadequate in clorinity range 0.000 - 22.141 ‰");
    ASSERT_TRUE(check.resetFields);
    EXPECT_EQ((*check.resetFields)[0], "0.0");
    EXPECT_EQ((*check.resetFields)[1], "27.677");

    const RangeCheck salinity = CheckSeaWaterRange(boric->range, 25.0, 0.0, 45.0, false);
    EXPECT_EQ(salinity.status.message().text,
        "Data used for selected protolyte are\r\nadequate in salinity range 0.000 - 40.000 ‰");
    EXPECT_EQ((*salinity.resetFields)[1], "50.000");
    EXPECT_TRUE(CheckSeaWaterRange(boric->range, 25.0, 0.0, 22.141, true).proceed());
}

TEST(CheckSeaWaterRange, TemperatureOutsideGivesTheMessageAndNoValues)
{
    const auto silicic = FindInorganicAcid("Silicic acid (Millero 1995)");
    const RangeCheck check = CheckSeaWaterRange(silicic->range, 30.0, 0.0, 35.0, false);
    EXPECT_FALSE(check.proceed());
    EXPECT_EQ(check.status.message().text,
        "Data used for selected protolyte are\r\nadequate in temperature range 0.000 - 25.000 °C");
    EXPECT_FALSE(check.resetFields);
}

TEST(InorganicAcidTable, RowZeroAtZeroSalinityAndChlorinityRows)
{
    const auto table = InorganicAcidTable(InorganicAcid::CarbonicMillero2002, 25.0, { "0.0", "19.374" }, true);
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(table->atZero, InorganicAcidPk(InorganicAcid::CarbonicMillero2002, 25.0, 0.0));
    EXPECT_DOUBLE_EQ(table->rows[1].value, 19.374);
    EXPECT_NEAR(table->rows[1].constants[0],
        InorganicAcidPk(InorganicAcid::CarbonicMillero2002, 25.0, 19.374 * kSalinityPerChlorinity)[0], 1e-12);
}

AcidData smallFile()
{
    return AcidData::Load("fixtures/small_ab_input.txt").valueOr(AcidData {});
}

TEST(OrganicSeaWater, OnlyAt25C)
{
    const auto table = OrganicSeaWaterTable(smallFile(), "Oxalic", {}, 20.0, 0.0, 50.0, false, { "0.0" });
    ASSERT_TRUE(table.ok());
    ASSERT_EQ(table->messages.size(), 1u);
    EXPECT_EQ(table->messages[0].text, "Data for selected type of protolyte\r\nare only at 25°C");
    EXPECT_EQ(table->messages[0].severity, Severity::Error);
    EXPECT_TRUE(table->rows.empty());
}

TEST(OrganicSeaWater, SalinityPolynomialThenConversion)
{
    const AcidData data = smallFile();
    // Stored KD 1.40, 4.25; stepwise dissociation keeps them, overall protonation sums.
    const auto table = OrganicSeaWaterTable(data, "Oxalic", { ConstantKind::Overall, ConstantDirection::Protonation },
        25.0, 0.0, 36.0, false, { "0.0", "36.0" });
    ASSERT_TRUE(table.ok()) << table.error();
    ASSERT_TRUE(table->messages.empty());
    EXPECT_NEAR(table->rows[0].constants[0], 4.25, 1e-12);
    EXPECT_NEAR(table->rows[0].constants[1], 5.65, 1e-12);
    const double v1 = 1.40 - 0.5 * 6.0 + 0.01 * 36.0 + 0.001 * 216.0;
    const double v2 = 4.25 - 0.8 * 6.0 + 0.02 * 36.0 + 0.002 * 216.0;
    EXPECT_NEAR(table->rows[1].constants[0], v2, 1e-12);
    EXPECT_NEAR(table->rows[1].constants[1], v1 + v2, 1e-12);
    EXPECT_EQ(table->rows[1].constants[2], 0.0);

    const auto sel = SelectSeaRecord(data, "Oxalic", true, { ConstantKind::Stepwise, ConstantDirection::Protonation });
    ASSERT_TRUE(sel.ok());
    EXPECT_EQ(sel->caption, "Protonation of Oxalic acid");
    EXPECT_EQ(sel->shown, (ConstantSet { 4.25, 1.40, 0, 0 }));
}

TEST(OrganicSeaWater, SalinityFieldLimits)
{
    EXPECT_TRUE(OrganicSalinityFieldCheck(27.677, true).ok());
    EXPECT_EQ(
        OrganicSalinityFieldCheck(27.68, true).message().text, "The used limit of clorinity range is 0 - 27.677‰");
    EXPECT_EQ(OrganicSalinityFieldCheck(51.0, false).message().text, "The used limit of salinity range is 0 - 50.000‰");
}

struct PlanCase {
    const char* label;
    SeawaterChoice choice;
    bool withFile;
    SeawaterBranch branch;
    bool proceed;
    const char* lastText; // the last message ("" for none)
};

const PlanCase kPlans[] = {
    { "file acid by name", { "Oxalic" }, true, SeawaterBranch::Organic, true, "" },
    { "file inorganic acid by name", { "Hydrogensulfide" }, true, SeawaterBranch::Organic, true, "" },
    { "organic chosen, high chlorinity warns", { "Oxalic", false, true, false, 25.0, 30.0, 30.0, true }, true,
        SeawaterBranch::Organic, false,
        "Data used for selected protolyte are\r\nadequate in clorinity range 0.000 - 27.677 ‰" },
    { "organic at 20 °C", { "Oxalic", false, false, false, 20.0 }, true, SeawaterBranch::Organic, false,
        "Data for selected type of protolyte\r\nare only at 25°C" },
    { "organic chosen without the file", { "Oxalic", false, true }, false, SeawaterBranch::Organic, true, "" },
    { "built-in acid", { "Boric acid (Dickson, 1990)", false, false, true, 25.0, 0.0, 35.0 }, true,
        SeawaterBranch::InorganicAcid, true, "" },
    { "built-in acid without the file", { "Boric acid (Dickson, 1990)", false, false, false, 25.0, 0.0, 35.0 }, false,
        SeawaterBranch::InorganicAcid, true, "" },
    { "built-in acid above its salinity range", { "Boric acid (Dickson, 1990)", false, false, true, 25.0, 0.0, 45.0 },
        true, SeawaterBranch::InorganicAcid, false,
        "Data used for selected protolyte are\r\nadequate in salinity range 0.000 - 40.000 ‰" },
    { "built-in acid above its temperature range", { "Boric acid (Dickson, 1990)", false, false, true, 30.0 }, true,
        SeawaterBranch::InorganicAcid, false,
        "Data used for selected protolyte are\r\nadequate in temperature range 0.000 - 25.000 °C" },
    { "unknown acid", { "Nitric" }, true, SeawaterBranch::InorganicAcid, false,
        "No acid \"Nitric\" in AB_input.txt or among the built-in equations (see the list of inorganic acids)." },
    { "file base by name", { "Ammonia", true }, true, SeawaterBranch::Organic, true, "" },
    { "built-in base", { "NaOH", true }, true, SeawaterBranch::InorganicBase, true, "" },
    { "unknown base", { "LiOH", true }, false, SeawaterBranch::InorganicBase, false,
        "No inorganic base \"LiOH\"; the bases are Ca(OH)2, KOH, Mg(OH)2 and NaOH." },
};

class SeawaterPlanCase : public testing::TestWithParam<PlanCase> { };

TEST_P(SeawaterPlanCase, BranchAndChecks)
{
    const PlanCase& c = GetParam();
    const AcidData data = smallFile();
    const SeawaterPlan plan = PlanSeawaterCalculation(c.withFile ? &data : nullptr, c.choice);
    EXPECT_EQ(plan.branch, c.branch);
    EXPECT_EQ(plan.proceed(), c.proceed);
    EXPECT_EQ(plan.messages.empty() ? std::string() : plan.messages.back().text, c.lastText);
    if (plan.proceed()) {
        EXPECT_EQ(plan.acid.has_value(), c.branch == SeawaterBranch::InorganicAcid);
        EXPECT_EQ(plan.base.has_value(), c.branch == SeawaterBranch::InorganicBase);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SeawaterPlanCase, testing::ValuesIn(kPlans), [](const testing::TestParamInfo<PlanCase>& info) {
        std::string name;
        for (const char* p = info.param.label; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        return name;
    });

TEST(SeawaterPlan, OrganicSalinityWarningGoesOnAndARefusedRangeResetsTheFields)
{
    const AcidData data = smallFile();
    // Chlorinity 28 is salinity 50.58: the field check warns, the range check stops.
    const SeawaterPlan plan = PlanSeawaterCalculation(&data, { "Oxalic", false, false, false, 25.0, 28.0, 28.0, true });
    ASSERT_EQ(plan.messages.size(), 2u);
    EXPECT_EQ(plan.messages[0].text, "The used limit of clorinity range is 0 - 27.677‰");
    EXPECT_FALSE(plan.messages[0].stops);
    EXPECT_TRUE(plan.messages[1].stops);
    ASSERT_TRUE(plan.resetFields);
    EXPECT_EQ((*plan.resetFields)[1], "27.677");
}

} // namespace
} // namespace veltrane::proteon

namespace veltrane::proteon {
namespace {

TEST(ProtolyteNames, ListsOfTheSeaWaterTab)
{
    const AcidData data = AcidData::Load("fixtures/small_ab_input.txt").valueOr(AcidData {});
    EXPECT_EQ(ProtolyteNames(data, true, false), (std::vector<std::string> { "Oxalic", "Citric" }));
    EXPECT_EQ(ProtolyteNames(data, true, true), (std::vector<std::string> { "Ammonia" }));
    const auto inorganic = ProtolyteNames(data, false, false);
    ASSERT_EQ(inorganic.size(), 10u);
    EXPECT_EQ(inorganic.front(), DefaultInorganicAcid());
    EXPECT_EQ(inorganic.back(), "Hydrogensulfide");
    EXPECT_EQ(ProtolyteNames(data, false, true).size(), 4u);
    EXPECT_TRUE(UsesDataFile(data, "Hydrogensulfide", false));
    EXPECT_FALSE(UsesDataFile(data, "Boric acid (Dickson, 1990)", false));
    EXPECT_TRUE(UsesDataFile(data, "Boric acid (Dickson, 1990)", true));
}

} // namespace
} // namespace veltrane::proteon
