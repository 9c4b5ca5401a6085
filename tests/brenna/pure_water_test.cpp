// Oxygen in pure water: the worked values of the three models, the corrections,
// the range checks and the surface function.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "common/model/constants.h"
#include "common/model/gas_pure_water_surface.h"

using namespace veltrane;
using namespace veltrane::gas;

namespace {

struct PointCase {
    const char* name;
    PureWaterModel model;
    double t, pRef, rh;
    SolubilityUnit unit;
    double perKg, perLitre; // perLitre < 0: not checked
    double tolerance;
};

class PureWaterPointTest : public ::testing::TestWithParam<PointCase> { };

TEST_P(PureWaterPointTest, MatchesWorkedValue)
{
    const auto& c = GetParam();
    const auto v = PureWaterPoint<double>(c.model, c.t + kKelvinOffset, c.pRef, c.rh, c.unit);
    EXPECT_NEAR(v.perKg, c.perKg, c.tolerance) << c.name;
    if (c.perLitre >= 0) {
        EXPECT_NEAR(v.perLitre, c.perLitre, c.tolerance) << c.name;
    }
}

// Worked values of the model descriptions (25 °C and 0 °C, 1 atm, saturated air).
INSTANTIATE_TEST_SUITE_P(WorkedValues, PureWaterPointTest,
    ::testing::Values(
        PointCase { "millero_25C", PureWaterModel::Millero, 25, 1, 100, SolubilityUnit::Micromol, 259.684, -1, 5e-4 },
        PointCase { "benson_krause_25C", PureWaterModel::GarciaGordon, 25, 1, 100, SolubilityUnit::Micromol, 258.244,
            -1, 5e-4 },
        PointCase {
            "tabular_25C_760", PureWaterModel::Tabular, 25, 1, 100, SolubilityUnit::Micromol, 255.985, -1, 5e-4 },
        PointCase { "millero_0C", PureWaterModel::Millero, 0, 1, 100, SolubilityUnit::Micromol, 451.864, -1, 5e-4 },
        PointCase {
            "benson_krause_0C", PureWaterModel::GarciaGordon, 0, 1, 100, SolubilityUnit::Micromol, 456.920, -1, 5e-4 },
        PointCase { "tabular_0C_760", PureWaterModel::Tabular, 0, 1, 100, SolubilityUnit::Micromol, 454.210, -1, 5e-4 },
        PointCase { "millero_rh50", PureWaterModel::Millero, 25, 1, 50, SolubilityUnit::Micromol, 263.746, -1, 5e-4 },
        // 2 atm: per kg 2 × 259.6836 = 519.367; per litre × ρ(25 °C, 2 atm) = 997.0938
        // kg/m³ (UNESCO 1981 secant bulk modulus of pure water), 517.858.
        PointCase {
            "millero_2bar", PureWaterModel::Millero, 25, 2, 100, SolubilityUnit::Micromol, 519.367, 517.858, 5e-4 },
        PointCase { "millero_mg", PureWaterModel::Millero, 25, 1, 100, SolubilityUnit::Mg, 8.310, -1, 5e-4 },
        PointCase { "millero_ml", PureWaterModel::Millero, 25, 1, 100, SolubilityUnit::Ml, 5.815, -1, 5e-4 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CorrectSolubility, AppliesHumidityPressureAndUnitPerKilogram)
{
    // 2 atm, RH 100, µmol: 259.684 · 2, per kg as the tabs label it (no volume factor).
    EXPECT_NEAR(CorrectSolubility(SolubilityUnit::Micromol, 2.0, 25.0, MilleroPureWater(298.15), 100.0), 519.367, 5e-4);
    EXPECT_NEAR(CorrectSolubility(SolubilityUnit::Micromol, 1.0, 25.0, 258.9, 100.0), 258.9, 1e-12);
    EXPECT_NEAR(CorrectSolubility(SolubilityUnit::Mg, 1.0, 25.0, 258.9, 50.0),
        258.9 * (1 + 50 * WaterVaporPressure(25.0) * 0.01 / 760) * 0.0319988, 1e-12);
}

TEST(PureWaterPoint, PerLitreIsBelowPerKilogramUnderPressure)
{
    // At 2 atm water still weighs less than 1 kg per litre at these temperatures,
    // so a litre holds less O2 than a kilogram: the extra atmosphere raises the
    // density by only 46 ppm at 25 °C (997.048 → 997.094 kg/m³).
    for (auto model : { PureWaterModel::Millero, PureWaterModel::GarciaGordon })
        for (double t : { 0.0, 25.0, 40.0 }) {
            const auto v = PureWaterPoint<double>(model, t + kKelvinOffset, 2.0, 100.0, SolubilityUnit::Micromol);
            EXPECT_LT(v.perLitre, v.perKg) << int(model) << " " << t;
            EXPECT_NEAR(v.perLitre / v.perKg, WaterDensityAtPressure(t, 2.0) / 1000, 1e-12);
        }
}

TEST(PureWaterSweep, TemperatureSweepOfElevenRowsEndsAt25)
{
    PureWaterInputs in;
    in.temStart = "0";
    in.temEnd = "25";
    in.points = "10";
    const auto r = CalculatePureWater<BrennaRules>(in);
    ASSERT_TRUE(r.messages.empty());
    ASSERT_EQ(r.column0.size(), 11u);
    EXPECT_EQ(r.column0[1], "2.50");
    EXPECT_EQ(r.column0.back(), "25");
    EXPECT_NEAR(r.value.back(), 259.684, 5e-4);
    EXPECT_NEAR(r.value.front(), 451.864, 5e-4);
}

TEST(PureWaterSweep, AltitudeOf1000MetresUsesThePressureFactor)
{
    PureWaterInputs in;
    in.sweep = PureWaterSweep::Altitude;
    in.prStart = "0";
    in.prEnd = "1000";
    in.points = "10";
    const auto r = CalculatePureWater<BrennaRules>(in);
    ASSERT_TRUE(r.messages.empty());
    EXPECT_NEAR(r.value.back(), 259.684 * 0.8861464, 1e-3);
    EXPECT_NEAR(AltitudePressureFactor(1000.0), 0.8861464, 1e-7);
}

TEST(PureWaterSweep, SinglePointGivesTheStartValue)
{
    PureWaterInputs in;
    in.points = "Single point";
    const auto r = CalculatePureWater<BrennaRules>(in);
    ASSERT_EQ(r.column0.size(), 1u);
    EXPECT_EQ(r.column0[0], "5");
    EXPECT_EQ(r.value.size(), 1u);
}

struct CheckCase {
    const char* name;
    PureWaterInputs in;
    const char* message; // nullptr: no message
    bool stop;
    std::size_t rows;
};

PureWaterInputs With(PureWaterInputs in, void (*edit)(PureWaterInputs&))
{
    edit(in);
    return in;
}

class PureWaterCheckTest : public ::testing::TestWithParam<CheckCase> { };

TEST_P(PureWaterCheckTest, GivesTheMessageAndRule)
{
    const auto& c = GetParam();
    const auto r = CalculatePureWater<BrennaRules>(c.in);
    if (!c.message) {
        EXPECT_TRUE(r.messages.empty()) << r.messages.front().text;
    } else {
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0].text, c.message);
        EXPECT_EQ(r.messages[0].stops, c.stop);
    }
    EXPECT_EQ(r.value.size(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(RangeChecks, PureWaterCheckTest,
    ::testing::Values(CheckCase { "celsius_45_55_goes_on",
                          With({},
                              [](PureWaterInputs& i) {
                                  i.temStart = "45";
                                  i.temEnd = "55";
                                  i.points = "10";
                              }),
                          "Data valid only in 0-50 °C temperature range", false, 11 },
        CheckCase { "kelvin_318_328_stops",
            With({},
                [](PureWaterInputs& i) {
                    i.temStart = "318.15";
                    i.temEnd = "328.15";
                    i.kelvin = true;
                    i.points = "10";
                }),
            "Data valid only in 273.15-320.15 K temperature range", true, 0 },
        CheckCase { "garcia_gordon_45_goes_on",
            With({},
                [](PureWaterInputs& i) {
                    i.model = PureWaterModel::GarciaGordon;
                    i.temEnd = "45";
                    i.points = "10";
                }),
            "Data valid only in 0-40 °C temperature range", false, 11 },
        CheckCase { "garcia_gordon_kelvin_stops",
            With({},
                [](PureWaterInputs& i) {
                    i.model = PureWaterModel::GarciaGordon;
                    i.kelvin = true;
                    i.temStart = "280";
                    i.temEnd = "315";
                }),
            "Data valid only in 273.15-310.15 K temperature range", true, 0 },
        CheckCase { "tabular_800_mmHg_stops",
            With({},
                [](PureWaterInputs& i) {
                    i.model = PureWaterModel::Tabular;
                    i.sweep = PureWaterSweep::Pressure;
                    i.pressureUnit = 1;
                    i.prStart = "700";
                    i.prEnd = "800";
                }),
            "Data valid only in 675-775 mm Hg pressure range", true, 0 },
        CheckCase { "tabular_altitude_no_pressure_check",
            With({},
                [](PureWaterInputs& i) {
                    i.model = PureWaterModel::Tabular;
                    i.sweep = PureWaterSweep::Altitude;
                    i.prStart = "0";
                    i.prEnd = "3000";
                    i.points = "10";
                }),
            nullptr, false, 11 },
        CheckCase { "altitude_feet_beyond_range_goes_on",
            With({},
                [](PureWaterInputs& i) {
                    i.sweep = PureWaterSweep::Altitude;
                    i.pressureUnit = 1;
                    i.prStart = "0";
                    i.prEnd = "12000";
                    i.points = "10";
                }),
            "Data valid only in -600...15000 feets altitude range", false, 11 },
        CheckCase { "not_a_number_stops", With({}, [](PureWaterInputs& i) { i.prEnd = "1.0x"; }),
            "'1.0x' is not a valid floating point value", true, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PureWaterCompare, RunsTheTickedModelsInOrderTwoOneZero)
{
    PureWaterInputs in;
    in.temStart = "20";
    in.points = "10";
    const auto runs = ComparePureWaterModels<BrennaRules>(in, { true, false, true });
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].model, PureWaterModel::Tabular);
    EXPECT_EQ(runs[1].model, PureWaterModel::Millero);
    EXPECT_NEAR(runs[1].rows.value.back(), 259.684, 5e-4);
}

TEST(PureWaterSurface, ClampsAxesAndEvaluatesInSinglePrecision)
{
    PureWaterInputs in;
    in.model = PureWaterModel::Tabular;
    in.sweep = PureWaterSweep::Pressure;
    in.prStart = "0.9";
    in.prEnd = "1.0";
    Messages messages;
    auto surface = PureWaterSurfaceCentre(in, PureWaterSurfaceType::TemperaturePressure, messages);
    ASSERT_TRUE(surface.ok());
    EXPECT_FLOAT_EQ(surface->temperature, 25.f);
    EXPECT_FLOAT_EQ(surface->pressure, 0.95f);
    const auto axes = PureWaterSurfaceAxes(*surface, 1.5, 0.5);
    EXPECT_EQ(axes.x.from, 0);
    EXPECT_EQ(axes.x.to, 50);
    EXPECT_NEAR(axes.y.from, 0.8881579, 1e-7);
    EXPECT_NEAR(axes.y.to, 1.0197369, 1e-7);
    EXPECT_EQ(axes.title, "Oxygen solubility from t (°C) and p (bar)");
    // Altitude stays at its centre, 500 m; no volume factor.
    const float pRef = AltitudePressureFactor(500.f);
    EXPECT_FLOAT_EQ(PureWaterSurface(*surface, 25.f, 1.f),
        PureWaterPoint<float>(PureWaterModel::Tabular, 298.15f, pRef, 100.f, SolubilityUnit::Micromol).perKg);
}

TEST(PureWaterSurface, BadHumidityIsReplacedBy100)
{
    PureWaterInputs in;
    in.humidity = "120";
    Messages messages;
    auto surface = PureWaterSurfaceCentre(in, PureWaterSurfaceType::AltitudeTemperature, messages);
    ASSERT_TRUE(surface.ok());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Humidity must be in 0-100%");
    EXPECT_EQ(messages[0].caption, "Error:");
    EXPECT_EQ(surface->humidity, 100.f);
    EXPECT_EQ(surface->altitude, 500.f);
}

} // namespace
