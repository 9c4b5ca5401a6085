// Air gases in sea water: the gas tables, the published check values, the input
// checks, the work table, and Welkin's single-precision oxygen tabs.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "common/model/gas_equations.h"
#include "welkin/model/air_gas.h"
#include "welkin/model/oxygen.h"

using namespace veltrane;
using namespace veltrane::welkin;

namespace {

// Hamme & Emerson (2004), Table 4 and eq. 1, µmol/kg.
double HammeEmerson(const double (&c)[7], double s, double t)
{
    const double ts = gas::ScaledTemperature(t);
    return std::exp(c[0] + c[1] * ts + c[2] * ts * ts + c[3] * ts * ts * ts + s * (c[4] + c[5] * ts + c[6] * ts * ts));
}
const double kN2[7] = { 6.42931, 2.92704, 4.32531, 4.69149, -7.44129e-3, -8.02566e-3, -1.46775e-2 };
const double kAr[7] = { 2.79150, 3.17609, 4.13116, 4.90379, -6.96233e-3, -7.66670e-3, -1.16888e-2 };

TEST(GasTables, PublishedCheckValues)
{
    // Hamme & Emerson (2004): t = 10 °C, S = 35.
    EXPECT_NEAR(HammeEmerson(kN2, 35, 10), 500.885, 5e-4);
    EXPECT_NEAR(HammeEmerson(kAr, 35, 10), 13.4622, 5e-5);
}

TEST(GasTables, EveryCellIsTheEquationAtItsPrecision)
{
    for (int s = 0; s <= 40; ++s) {
        for (int t = -1; t <= 40; ++t) {
            const double o2 = gas::GarciaGordonEquation(gas::kGarciaGordonCombinedUmolKg, s, t);
            ASSERT_NEAR(GasTable(Gas::Oxygen, float(s), float(t)), o2, 0.0501) << s << " " << t;
            ASSERT_NEAR(GasTable(Gas::Nitrogen, float(s), float(t)), HammeEmerson(kN2, s, t), 0.0006);
            if (t >= 0) {
                ASSERT_NEAR(GasTable(Gas::Argon, float(s), float(t)), HammeEmerson(kAr, s, t), 0.00006);
                // The oxygen table is Brenna's Garcia-Gordon table on the common grid.
                ASSERT_FLOAT_EQ(
                    GasTable(Gas::Oxygen, float(s), float(t)), float(gas::GarciaGordonTable(double(s), double(t))));
            }
        }
    }
}

struct Telling {
    Gas gas;
    float s, t, value, tolerance;
};

class GasTellingTest : public ::testing::TestWithParam<Telling> { };

TEST_P(GasTellingTest, HoldsTellingValue)
{
    const auto& c = GetParam();
    EXPECT_NEAR(GasTable(c.gas, c.s, c.t), c.value, c.tolerance) << int(c.gas) << " S " << c.s << " t " << c.t;
}

// The telling values of the three tables, all µmol per kg of sea water: oxygen
// from the µmol/kg combined fit of Garcia & Gordon (1992), nitrogen and argon
// from Hamme & Emerson (2004).
INSTANTIATE_TEST_SUITE_P(TellingValues, GasTellingTest,
    ::testing::Values(Telling { Gas::Oxygen, 0, -1, 470.0f, 1e-4f }, Telling { Gas::Oxygen, 0, 0, 456.7f, 1e-4f },
        Telling { Gas::Oxygen, 0, 20, 284.4f, 1e-4f }, Telling { Gas::Oxygen, 0, 40, 201.9f, 1e-4f },
        Telling { Gas::Oxygen, 40, 0, 335.4f, 1e-4f }, Telling { Gas::Oxygen, 40, 40, 159.7f, 1e-4f },
        Telling { Gas::Nitrogen, 0, -1, 853.082f, 1e-4f }, Telling { Gas::Nitrogen, 0, 0, 830.453f, 1e-4f },
        Telling { Gas::Nitrogen, 0, 20, 537.443f, 1e-4f }, Telling { Gas::Nitrogen, 0, 40, 400.024f, 1e-4f },
        Telling { Gas::Nitrogen, 40, 0, 596.872f, 1e-4f }, Telling { Gas::Nitrogen, 40, 40, 309.196f, 1e-4f },
        Telling { Gas::Argon, 0, 0, 22.3009f, 1e-5f }, Telling { Gas::Argon, 0, 20, 13.9484f, 1e-5f },
        Telling { Gas::Argon, 0, 40, 9.9427f, 1e-5f }, Telling { Gas::Argon, 40, 0, 16.3739f, 1e-5f },
        Telling { Gas::Argon, 40, 40, 7.8470f, 1e-5f }));

AirGasInputs Defaults()
{
    return AirGasInputs {};
}

TEST(ComputeAirGas, OxygenAtSalinityZeroAndInterpolatedTemperature)
{
    auto in = Defaults();
    in.temperature = 0;
    in.start = in.end = 0;
    in.points = 1;
    auto table = ComputeAirGas(in);
    ASSERT_EQ(table.rows[1].size(), 1u);
    EXPECT_FLOAT_EQ(table.rows[1][0], 456.7f);
    EXPECT_FLOAT_EQ(table.rows[2][0], 1.f);

    in.temperature = 25.5f;
    in.start = in.end = 35;
    table = ComputeAirGas(in);
    const float z0 = GasTable(Gas::Oxygen, 35, 25), z1 = GasTable(Gas::Oxygen, 35, 26);
    EXPECT_NEAR(table.rows[1][0], z0 + 0.5f * (z1 - z0), 1e-3f);
}

TEST(ComputeAirGas, AirIsTheMassSumOfItsParts)
{
    auto in = Defaults();
    in.gas = Gas::Air;
    in.temperature = 0;
    in.start = 0;
    in.end = 10;
    in.points = 3;
    const auto table = ComputeAirGas(in);
    ASSERT_EQ(table.rows[4].size(), 3u);
    // Air of the default composition: each gas at its own table value.
    EXPECT_FLOAT_EQ(table.rows[4][0], 830.453f);
    EXPECT_FLOAT_EQ(table.rows[5][0], 456.7f);
    EXPECT_FLOAT_EQ(table.rows[6][0], 22.3009f);
    const float mean = (0.7808f * 28.014f + 0.2095f * 31.9988f + 0.0093f * 39.948f) * 0.001f;
    const float air = (830.453f * 28.014f + 456.7f * 31.9988f + 22.3009f * 39.948f) * 0.001f / mean;
    EXPECT_NEAR(table.rows[1][0], air, 1e-2f);
    EXPECT_FLOAT_EQ(table.rows[2][0], 1.f);
    EXPECT_LT(table.rows[2][2], 1.f);
    EXPECT_FLOAT_EQ(table.rows[0][1], 5.f);
}

TEST(ComputeAirGas, UnitsAndHumidity)
{
    auto in = Defaults();
    in.unit = SolubilityUnit::Ml;
    in.start = in.end = 0;
    in.points = 1;
    const float c = GasTable(Gas::Oxygen, 0, 25);
    // 1 µmol/kg at 25 °C and 1 atm is 0.024465 ml/kg.
    EXPECT_NEAR(ComputeAirGas(in).rows[1][0] / c, 0.024465f, 1e-6f);
    in.unit = SolubilityUnit::Mg;
    EXPECT_NEAR(ComputeAirGas(in).rows[1][0], c * 31.9988f * 0.001f, 1e-4f);
    in.unit = SolubilityUnit::Micromol;
    in.humidity = 50;
    const auto t = ComputeAirGas(in);
    EXPECT_NEAR(t.rows[1][0], c * (1 + 50 * 23.777f * 0.01f / 760), 1e-3f);
    EXPECT_FLOAT_EQ(t.rows[2][0], 1.f); // the ratio is taken before the humidity
}

struct ValidationCase {
    const char* name;
    Gas gas;
    bool kelvin;
    PressureUnit unit;
    AirGasTexts texts;
    const char* message;
};

AirGasTexts Texts(void (*edit)(AirGasTexts&))
{
    AirGasTexts t;
    edit(t);
    return t;
}

class AirGasValidationTest : public ::testing::TestWithParam<ValidationCase> { };

TEST_P(AirGasValidationTest, GivesTheMessageAndFallback)
{
    const auto& c = GetParam();
    AirGasInputs in;
    in.gas = c.gas;
    in.kelvin = c.kelvin;
    in.pressureUnit = c.unit;
    const auto msgs = ValidateAirGasInputs(c.texts, in);
    ASSERT_EQ(msgs.size(), 1u) << c.name;
    EXPECT_EQ(msgs[0].text, c.message);
    EXPECT_EQ(msgs[0].caption, "Error:");
    EXPECT_FALSE(msgs[0].stops);
}

INSTANTIATE_TEST_SUITE_P(Messages, AirGasValidationTest,
    ::testing::Values(ValidationCase { "argon_minus_one", Gas::Argon, false, PressureUnit::Bar,
                          Texts([](AirGasTexts& t) { t.temperature = "-1"; }), "Temperature must be in 0-40" },
        ValidationCase { "oxygen_kelvin", Gas::Oxygen, true, PressureUnit::Bar,
            Texts([](AirGasTexts& t) { t.temperature = "260"; }), "Temperature must be in 272.15-313.15" },
        ValidationCase { "nitrogen_celsius", Gas::Nitrogen, false, PressureUnit::Bar,
            Texts([](AirGasTexts& t) { t.temperature = "41"; }), "Temperature must be in -1 - 40" },
        ValidationCase { "pressure_half_bar", Gas::Oxygen, false, PressureUnit::Bar,
            Texts([](AirGasTexts& t) { t.pressure = "0.5"; }), "Pressure must be in 0.75-2.5 bar" },
        ValidationCase { "pressure_kpa", Gas::Oxygen, false, PressureUnit::KPa,
            Texts([](AirGasTexts& t) { t.pressure = "300"; }), "Pressure must be in 76-253.3125 KPa" },
        ValidationCase { "humidity", Gas::Oxygen, false, PressureUnit::Bar,
            Texts([](AirGasTexts& t) { t.humidity = "abc"; }), "Humidity must be in 0-100%" },
        ValidationCase { "points", Gas::Oxygen, false, PressureUnit::Bar,
            Texts([](AirGasTexts& t) { t.points = "60"; }), "Number of points must be in 1-50" },
        ValidationCase { "salinity", Gas::Oxygen, false, PressureUnit::Bar, Texts([](AirGasTexts& t) { t.end = "41"; }),
            "Concentration must be in 0-40" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValidateAirGasInputs, FallbacksAndFocusRules)
{
    AirGasInputs in;
    in.gas = Gas::Argon;
    AirGasTexts texts;
    texts.temperature = "-1";
    texts.pressure = "0.5";
    auto msgs = ValidateAirGasInputs(texts, in);
    EXPECT_EQ(msgs.size(), 2u);
    EXPECT_EQ(in.temperature, 25.f);
    EXPECT_EQ(in.pressure, 1.f);

    in.chlorinity = true;
    texts = AirGasTexts {};
    texts.end = "30";
    msgs = ValidateAirGasInputs(texts, in);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "Concentration must be in 0-22.1417");
    EXPECT_FLOAT_EQ(in.end, 22.1417f);

    // End below start: the edit with the focus wins.
    in = AirGasInputs {};
    texts = AirGasTexts {};
    texts.start = "30";
    texts.end = "10";
    EXPECT_TRUE(ValidateAirGasInputs(texts, in, AirGasFocus::Start).empty());
    EXPECT_EQ(in.end, 30.f);
    EXPECT_TRUE(ValidateAirGasInputs(texts, in, AirGasFocus::End).empty());
    EXPECT_EQ(in.start, 10.f);

    texts = AirGasTexts {};
    texts.points = "Single point";
    EXPECT_TRUE(ValidateAirGasInputs(texts, in).empty());
    EXPECT_EQ(in.points, 1);
}

TEST(ValidateAirGasInputs, MixtureIsBroughtTo100)
{
    AirGasInputs in;
    in.gas = Gas::Air;
    in.mixture = true;
    AirGasTexts texts;
    texts.nitrogen = "80";
    EXPECT_TRUE(ValidateAirGasInputs(texts, in, AirGasFocus::Nitrogen).empty());
    EXPECT_FLOAT_EQ(in.nitrogen, 80.f);
    EXPECT_FLOAT_EQ(in.argon, 0.f); // 100 − 80 − 20.95 < 0
    EXPECT_FLOAT_EQ(in.oxygen, 20.f);

    texts = AirGasTexts {};
    texts.oxygen = "10";
    EXPECT_TRUE(ValidateAirGasInputs(texts, in, AirGasFocus::Oxygen).empty());
    EXPECT_NEAR(in.argon, 100 - 78.08f - 10, 1e-4f);

    in.mixture = false; // without the tick the composition is air's
    texts.oxygen = "50";
    EXPECT_TRUE(ValidateAirGasInputs(texts, in).empty());
    EXPECT_FLOAT_EQ(in.oxygen, 20.95f);
}

TEST(AirGasSurface, TitleAndPointValue)
{
    AirGasInputs in;
    in.mixture = true;
    in.gas = Gas::Air;
    in.nitrogen = 80;
    in.oxygen = 20;
    in.argon = 0;
    const auto axes = AirGasSurfaceAxes(in, 0.5, 0.9);
    EXPECT_EQ(axes.title, "Gas mixture (N_2=80.00%, O_2=20.00%, Ar=0.00%) solubility (micromol/kg water) from s and t");
    EXPECT_EQ(axes.valueName, "[Mixture]eq, micromol/kg water");
    EXPECT_EQ(axes.y.to, 40);
    in.mixture = false;
    in.gas = Gas::Oxygen;
    in.surfaceType = AirGasSurfaceType::TemperaturePressure;
    const auto p = AirGasSurfaceAxes(in, 0.5, 0.9);
    EXPECT_EQ(p.y.from, 1);
    EXPECT_EQ(p.y.to, 1.9);
    in.start = in.end = 0; // the salinity of a t-p surface is the end salinity
    EXPECT_FLOAT_EQ(AirGasSurface(in, 0.f, 1.f), 456.7f);
}

TEST(WelkinOxygen, SinglePrecisionPureWaterAndSeawater)
{
    gas::PureWaterInputs pw;
    pw.temStart = "0";
    pw.points = "10";
    pw.humidity = "120";
    const auto r = welkin::CalculatePureWater(pw);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "Humidity must be in 0-100%");
    EXPECT_NEAR(r.value.back(), 259.684f, 2e-3f); // RH 100 used

    // The Benson-Krause exponent cancels terms of several hundred: in single
    // precision it keeps about 5 digits of the 258.244 of double precision.
    pw.model = gas::PureWaterModel::GarciaGordon;
    pw.humidity = "100";
    EXPECT_NEAR(welkin::CalculatePureWater(pw).value.back(), 258.244f, 0.02f);

    gas::SeawaterInputs sw;
    sw.method = gas::SeawaterMethod::MilleroData;
    sw.start = sw.end = "35";
    sw.points = "Single point";
    sw.temperature = "25.3";
    auto s = welkin::CalculateSeawater(sw);
    EXPECT_TRUE(s.messages.empty()); // within half a degree of 25
    EXPECT_EQ(s.writtenBack, "25");
    EXPECT_NEAR(s.value[0], 206.751f, 2e-3f);
    sw.kelvin = true;
    sw.temperature = "290";
    s = welkin::CalculateSeawater(sw);
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.writtenBack, "298.15");

    sw.method = gas::SeawaterMethod::GarciaGordon;
    sw.kelvin = false;
    sw.temperature = "-0.5";
    s = welkin::CalculateSeawater(sw);
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_TRUE(s.messages[0].stops);
}

} // namespace
