#include <cmath>

#include <gtest/gtest.h>

#include "common/model/number_text.h"
#include "proteon/model/hydrogen_activity.h"

namespace veltrane::proteon {
namespace {

std::vector<std::string> salinities(std::initializer_list<const char*> texts)
{
    return { texts.begin(), texts.end() };
}

TEST(HydrogenActivity, ZeroMolalityAndAnIndependentPoint)
{
    const AcidData data = AcidData::Load("fixtures/small_ab_input.txt").valueOr(AcidData {});
    const auto rows = HydrogenActivitySweep(data, "NaCl", { "0.00", "1.0" });
    ASSERT_TRUE(rows.ok()) << rows.error();
    EXPECT_EQ((*rows)[0].value.lgGamma, 0.0);
    EXPECT_NEAR((*rows)[0].value.lgY, std::log10(0.9971 / 0.998), 1e-6);
    // q = 0.10, 0, 0, 0.20; a = 0, b = −0.017; evaluated independently.
    EXPECT_NEAR((*rows)[1].value.lgGamma, -0.1958689436, 1e-9);
    EXPECT_NEAR((*rows)[1].value.lgY, -0.1888005084, 1e-9);
    EXPECT_EQ(HydrogenActivitySweep(data, "LiCl", { "0" }).error(),
        "small_ab_input.txt: the \"[Conversion\" section has no line for \"LiCl\".");
    EXPECT_EQ(IonicStrengthFieldCheck(2.1).message().text, "The ionic srength range used is 0.0 - 2.0 (molality)\n\r");
    EXPECT_TRUE(IonicStrengthFieldCheck(2.0).ok());
}

struct PkwCase {
    PkwModel model;
    const char* expected; // truncated to 3 decimals
};

TEST(SeaWaterPkw, FourModelsAtZeroSalinityAnd25C)
{
    const PkwCase cases[] = {
        { PkwModel::CulbersonPytkowicz, "13.996" },
        { PkwModel::MilleroEquation, "14.001" },
        { PkwModel::MilleroIonPairing, "13.999" },
        { PkwModel::SammartanoDeRobertis, "13.999" },
    };
    for (const auto& c : cases) {
        const auto table = SeaWaterPkwTable(c.model, 25.0, 0.0, 0.0, false, salinities({ "0.00" }));
        ASSERT_TRUE(table.ok());
        ASSERT_TRUE(table->computed);
        EXPECT_TRUE(table->messages.empty());
        EXPECT_EQ(TruncatedDecimals(table->rows[0].pKw, 3), c.expected) << static_cast<int>(c.model);
        EXPECT_EQ(table->rows[0].gammaH, 1.0);
        EXPECT_EQ(table->rows[0].lgGammaH, 0.0);
    }
}

TEST(SeaWaterPkw, MilleroEquationCheckValueAtS35)
{
    // Millero (1995): ln Kw = −30.434 at S = 35, 25 °C.
    EXPECT_NEAR(-SeaWaterPkw(PkwModel::MilleroEquation, 25.0, 35.0) * 2.30259, -30.434, 5e-4);
}

TEST(SeaWaterPkw, ChlorinityLimitAndRefusals)
{
    const auto accepted
        = SeaWaterPkwTable(PkwModel::MilleroEquation, 25.0, 0.0, 27.677, true, salinities({ "27.677" }));
    ASSERT_TRUE(accepted.ok());
    EXPECT_TRUE(accepted->computed);
    const auto refused = SeaWaterPkwTable(PkwModel::MilleroEquation, 25.0, 0.0, 27.68, true, salinities({ "27.68" }));
    ASSERT_TRUE(refused.ok());
    EXPECT_FALSE(refused->computed);
    EXPECT_EQ(
        refused->messages.at(0).text, "Data used for selected model\r\nare adequate in clorinity range 0 - 27.67");
    const auto salinity = SeaWaterPkwTable(PkwModel::MilleroEquation, 25.0, 10.0, 5.0, false, salinities({ "10" }));
    EXPECT_EQ(salinity->messages.at(0).text, "Data used for selected model\r\nare adequate in salinity range 0 - 50 ‰");

    // The ion pairing model outside 20..30 °C stops; the others go on without γ.
    const auto pairing = SeaWaterPkwTable(PkwModel::MilleroIonPairing, 35.0, 0.0, 100.0, false, salinities({ "0" }));
    EXPECT_FALSE(pairing->computed);
    EXPECT_EQ(pairing->messages.at(0).text,
        "Millero ion pairing model approximation\r\nfor calculation pKw values\r\nvalid only at 20-30 degrees Celcium");
    const auto noGamma = SeaWaterPkwTable(PkwModel::MilleroEquation, 35.0, 0.0, 35.0, false, salinities({ "35" }));
    EXPECT_TRUE(noGamma->computed);
    EXPECT_EQ(noGamma->messages.at(0).text,
        "Data for calculation gamma H+ and log(gamma H+)\r\nare valid only at 20-30 degrees Celcium");
    EXPECT_FALSE(noGamma->rows[0].gammaH);
}

TEST(SeaWaterPkw, FieldChecksResetToFifty)
{
    const auto t = SeaTemperatureFieldCheck(51.0);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->message.text, "The temperature range used is 0 - 50 °C\n\r");
    EXPECT_EQ(t->resetText, "50");
    EXPECT_EQ(
        SeaSalinityFieldCheck(60.0)->message.text, "The recommended salinity range \r\nfor all models is 0 - 50 ‰\n\r");
    EXPECT_FALSE(SeaSalinityFieldCheck(50.0));
}

TEST(ComparePkwModels, OneTickedModelLeavesOneCurve)
{
    const auto one = ComparePkwModels({ false, true, false, false }, 25.0, 0.0, 35.0, false, salinities({ "0", "35" }));
    ASSERT_TRUE(one.ok());
    EXPECT_TRUE(one->series[0].empty());
    EXPECT_EQ(one->series[1].size(), 2u);
    EXPECT_TRUE(one->series[2].empty());
    EXPECT_TRUE(one->series[3].empty());
    // Outside 20..30 °C the ion pairing model adds an empty series; γ is still computed for the others.
    const auto hot = ComparePkwModels({ true, true, true, true }, 35.0, 0.0, 35.0, false, salinities({ "35" }));
    ASSERT_TRUE(hot.ok());
    EXPECT_TRUE(hot->series[2].empty());
    EXPECT_EQ(hot->series[3].size(), 1u);
    EXPECT_TRUE(hot->series[0][0].gammaH);
}

} // namespace
} // namespace veltrane::proteon
