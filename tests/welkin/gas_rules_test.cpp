// The gas layer that Brenna and Welkin share, under each program's rules: the
// same inputs give the same numbers (to single precision) except where a rule
// names a difference; and the surfaces take their two variables in one order.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "common/model/gas_pure_water_surface.h"
#include "common/model/gas_seawater.h"

using namespace veltrane;
using namespace veltrane::gas;

namespace {

// One sea-water input on which the rules may disagree.
struct SeawaterRuleCase {
    const char* name;
    SeawaterMethod method;
    const char* temperature; //!< °C
    std::size_t brennaMessages;
    bool brennaStops;
    std::size_t welkinMessages;
    bool welkinStops;
};

class SeawaterRules : public testing::TestWithParam<SeawaterRuleCase> { };

TEST_P(SeawaterRules, MessagesByProgramAndEqualValuesOtherwise)
{
    const auto& c = GetParam();
    SeawaterInputs in;
    in.method = c.method;
    in.start = "0";
    in.end = "35";
    in.points = "5";
    in.temperature = c.temperature;
    const auto brenna = CalculateSeawater<BrennaRules>(in);
    const auto welkin = CalculateSeawater<WelkinRules>(in);
    ASSERT_EQ(brenna.messages.size(), c.brennaMessages);
    ASSERT_EQ(welkin.messages.size(), c.welkinMessages);
    EXPECT_EQ(brenna.stopped(), c.brennaStops);
    EXPECT_EQ(welkin.stopped(), c.welkinStops);
    for (const auto& m : brenna.messages)
        EXPECT_EQ(m.caption, "ATTENTION!");
    if (c.brennaStops || c.welkinStops)
        return;
    ASSERT_EQ(brenna.value.size(), welkin.value.size());
    for (std::size_t i = 0; i < brenna.value.size(); ++i) {
        EXPECT_NEAR(welkin.value[i], brenna.value[i], 1e-5 * brenna.value[i]) << i;
        EXPECT_NEAR(welkin.second[i], brenna.second[i], 1e-5) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(BrennaAndWelkin, SeawaterRules,
    testing::Values(
        // Millero's data: Brenna warns off exactly 25 °C, Welkin half a degree away.
        SeawaterRuleCase { "MilleroAt25", SeawaterMethod::MilleroData, "25", 0, false, 0, false },
        SeawaterRuleCase { "MilleroAt25_3", SeawaterMethod::MilleroData, "25.3", 1, false, 0, false },
        SeawaterRuleCase { "MilleroAt26", SeawaterMethod::MilleroData, "26", 1, false, 1, false },
        // Garcia-Gordon: below 0 °C only Welkin stops; above 40 °C both do.
        SeawaterRuleCase { "GarciaGordonAt10", SeawaterMethod::GarciaGordon, "10", 0, false, 0, false },
        SeawaterRuleCase { "GarciaGordonBelowZero", SeawaterMethod::GarciaGordon, "-0.5", 0, false, 1, true },
        SeawaterRuleCase { "GarciaGordonAbove40", SeawaterMethod::GarciaGordon, "41", 1, true, 1, true },
        // Pitzer-Millero has no program rule.
        SeawaterRuleCase { "PitzerMilleroAt3", SeawaterMethod::PitzerMillero, "3", 1, false, 1, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PureWaterRules, HumidityAsTypedOrCheckedWithFallback)
{
    PureWaterInputs in;
    in.temStart = "25";
    in.temEnd = "25";
    in.points = "Single point";
    in.humidity = "50";
    // 25 °C, RH 50: 263.746 µmol/kg under both rules.
    EXPECT_NEAR(CalculatePureWater<BrennaRules>(in).value[0], 263.746, 5e-4);
    EXPECT_NEAR(CalculatePureWater<WelkinRules>(in).value[0], 263.746f, 2e-3f);

    in.humidity = "150";
    const auto brenna = CalculatePureWater<BrennaRules>(in);
    const auto welkin = CalculatePureWater<WelkinRules>(in);
    EXPECT_TRUE(brenna.messages.empty()); // computed at RH 150 as typed
    EXPECT_LT(brenna.value[0], 259.684);
    ASSERT_EQ(welkin.messages.size(), 1u);
    EXPECT_EQ(welkin.messages[0].caption, "Error:");
    EXPECT_EQ(welkin.messages[0].text, "Humidity must be in 0-100%");
    EXPECT_EQ(welkin.messages[0].severity, Severity::Error);
    EXPECT_FALSE(welkin.messages[0].stops);
    EXPECT_NEAR(welkin.value[0], 259.684f, 2e-3f); // RH 100

    in.humidity = "wet";
    const auto refused = CalculatePureWater<BrennaRules>(in);
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_TRUE(refused.stopped());
    EXPECT_TRUE(refused.value.empty());
}

// Grid point (x, y) = (10, 20) placed over the centre (1, 2, 3) = (first,
// temperature, pressure): the two chosen variables take x and y in that order.
struct PointCase {
    SurfaceVariables variables;
    SurfacePoint<double> expected;
};

TEST(SurfaceVariablesOrder, GridPointAndAxesTakeTheTwoChosenVariables)
{
    const PointCase cases[] = {
        { SurfaceVariables::FirstAndTemperature, { 10, 20, 3 } },
        { SurfaceVariables::FirstAndPressure, { 10, 2, 20 } },
        { SurfaceVariables::TemperatureAndPressure, { 1, 10, 20 } },
    };
    for (const auto& c : cases) {
        const auto p = AtGridPoint(c.variables, SurfacePoint<double> { 1, 2, 3 }, 10.0, 20.0);
        EXPECT_EQ(p.first, c.expected.first) << int(c.variables);
        EXPECT_EQ(p.temperature, c.expected.temperature) << int(c.variables);
        EXPECT_EQ(p.pressure, c.expected.pressure) << int(c.variables);

        SurfaceSetup setup;
        auto axis = [](const char* name) { return [name](double s) { return SurfaceAxis { s, s, name }; }; };
        ChooseSurfaceAxes(setup, c.variables, 0.1, 0.2, axis("first"), axis("t"), axis("p"));
        EXPECT_EQ(setup.x.from, 0.1); // the x axis gets sx, the y axis sy
        EXPECT_EQ(setup.y.from, 0.2);
        const char* const names[][2] = { { "first", "t" }, { "first", "p" }, { "t", "p" } };
        EXPECT_EQ(setup.x.name, names[int(c.variables)][0]);
        EXPECT_EQ(setup.y.name, names[int(c.variables)][1]);
    }
}

TEST(SurfaceVariablesOrder, EachTabsSurfaceTypeFollowsIt)
{
    EXPECT_EQ(VariablesOf(PureWaterSurfaceType::AltitudePressure), SurfaceVariables::FirstAndPressure);
    EXPECT_EQ(VariablesOf(SeawaterSurfaceType::TemperaturePressure), SurfaceVariables::TemperatureAndPressure);

    // Pure water over altitude and pressure at 25 °C: the value at (0 m, 1 bar)
    // is the pure-water point at 25 °C and one atmosphere.
    PureWaterSurfaceInputs surface;
    surface.type = PureWaterSurfaceType::AltitudePressure;
    EXPECT_FLOAT_EQ(PureWaterSurface(surface, 0.f, 1.f),
        PureWaterPoint<float>(PureWaterModel::Millero, 298.15f, 1.f, 100.f, SolubilityUnit::Micromol).perKg);
    const auto axes = PureWaterSurfaceAxes(surface, 0.5, 0.5);
    EXPECT_EQ(axes.x.name, "A, meters");
    EXPECT_EQ(axes.y.name, "p, bar");
    EXPECT_EQ(axes.title, "Oxygen solubility from A (meters) and p (bar)");
}

TEST(SalinityFactors, InputsAndAswCompositionKeepTheirOwnDigits)
{
    // Chlorinity 10 ‰ is salinity 18.06545 ‰; the ASW molalities divide S by 1.80655.
    SeawaterInputs in;
    in.chlorinity = true;
    in.start = in.end = "10";
    in.points = "Single point";
    const auto byChlorinity = CalculateSeawater<BrennaRules>(in);
    in.chlorinity = false;
    in.start = in.end = "18.06545";
    const auto bySalinity = CalculateSeawater<BrennaRules>(in);
    ASSERT_EQ(byChlorinity.value.size(), 1u);
    ASSERT_EQ(bySalinity.value.size(), 1u);
    EXPECT_DOUBLE_EQ(byChlorinity.value[0], bySalinity.value[0]);
    EXPECT_DOUBLE_EQ(MilleroAswMolalities(1.80655)[kCl], 0.028176);
}

} // namespace
