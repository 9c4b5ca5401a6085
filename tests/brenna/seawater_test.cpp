// Oxygen in sea water and natural fluids: the three tables, the published check
// values, the three methods and the fluid tab.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "brenna/model/fluid.h"
#include "common/model/constants.h"
#include "common/model/gas_equations.h"
#include "common/model/gas_seawater.h"

using namespace veltrane;
using namespace veltrane::brenna;
using namespace veltrane::gas;

namespace {

struct TableCase {
    const char* table;
    double s, t, expected, tolerance;
};

double Lookup(const TableCase& c)
{
    const std::string name = c.table;
    if (name == "gg")
        return GarciaGordonTable(c.s, c.t);
    if (name == "hyper")
        return HypersalineTable(c.s, c.t);
    return SeawaterDensityTable(c.s, c.t);
}

class SeawaterTableTest : public ::testing::TestWithParam<TableCase> { };

TEST_P(SeawaterTableTest, HoldsTellingValue)
{
    const auto& c = GetParam();
    EXPECT_NEAR(Lookup(c), c.expected, c.tolerance) << c.table << " S " << c.s << " t " << c.t;
}

// The telling rows of the three tables: O2 in µmol per kg of sea water from the
// µmol/kg combined fit of Garcia & Gordon (1992), one decimal.
INSTANTIATE_TEST_SUITE_P(TellingValues, SeawaterTableTest,
    ::testing::Values(TableCase { "gg", 0, 0, 456.7, 1e-9 }, TableCase { "gg", 0, 10, 352.7, 1e-9 },
        TableCase { "gg", 0, 20, 284.4, 1e-9 }, TableCase { "gg", 0, 30, 236.9, 1e-9 },
        TableCase { "gg", 0, 40, 201.9, 1e-9 }, TableCase { "gg", 20, 0, 391.4, 1e-9 },
        TableCase { "gg", 20, 10, 305.7, 1e-9 }, TableCase { "gg", 20, 20, 249.0, 1e-9 },
        TableCase { "gg", 20, 30, 209.2, 1e-9 }, TableCase { "gg", 20, 40, 179.6, 1e-9 },
        TableCase { "gg", 40, 0, 335.4, 1e-9 }, TableCase { "gg", 40, 10, 265.0, 1e-9 },
        TableCase { "gg", 40, 20, 217.9, 1e-9 }, TableCase { "gg", 40, 30, 184.6, 1e-9 },
        TableCase { "gg", 40, 40, 159.7, 1e-9 }, TableCase { "hyper", 0, 0, 456.7, 1e-9 },
        TableCase { "hyper", 0, 25, 258.7, 1e-9 }, TableCase { "hyper", 0, 50, 174.3, 1e-9 },
        TableCase { "hyper", 0, 100, 66.4, 1e-9 }, TableCase { "hyper", 100, 0, 210.9, 1e-9 },
        TableCase { "hyper", 100, 25, 135.8, 1e-9 }, TableCase { "hyper", 100, 50, 100.0, 1e-9 },
        TableCase { "hyper", 100, 100, 43.6, 1e-9 }, TableCase { "hyper", 200, 0, 97.1, 1e-9 },
        TableCase { "hyper", 200, 25, 71.1, 1e-9 }, TableCase { "hyper", 200, 50, 57.2, 1e-9 },
        TableCase { "hyper", 200, 100, 28.6, 1e-9 }, TableCase { "density", 0, 0, 0.9998, 1e-12 },
        TableCase { "density", 0, 25, 0.997, 1e-12 }, TableCase { "density", 0, 50, 0.9881, 1e-12 },
        TableCase { "density", 0, 100, 0.9692, 1e-12 }, TableCase { "density", 35, 0, 1.0281, 1e-12 },
        TableCase { "density", 35, 25, 1.0233, 1e-12 }, TableCase { "density", 35, 50, 1.0136, 1e-12 },
        TableCase { "density", 35, 100, 0.9986, 1e-12 }, TableCase { "density", 200, 0, 1.1679, 1e-12 },
        TableCase { "density", 200, 25, 1.1563, 1e-12 }, TableCase { "density", 200, 50, 1.1423, 1e-12 },
        TableCase { "density", 200, 100, 1.1333, 1e-12 }));

TEST(GarciaGordon, ReproducesThePapersCheckValues)
{
    // Garcia & Gordon (1992), Table 1: t = 10 °C, S = 35.
    EXPECT_NEAR(GarciaGordonEquation(kGarciaGordonBensonKrauseUmolKg, 35, 10), 274.610, 5e-4);
    EXPECT_NEAR(GarciaGordonEquation(kGarciaGordonCombinedUmolKg, 35, 10), 274.646, 5e-4);
    // EOS-80 check value (UNESCO 1981): S 35, t 25 °C, 0 dbar: 1023.343 kg/m³... to 3 decimals.
    EXPECT_NEAR(Eos80Density(35, 25), 1023.343, 1e-3);
}

TEST(GarciaGordon, EveryTableCellIsTheEquationToOneDecimal)
{
    // Both O2 tables hold the µmol/kg combined fit at every grid node to their
    // one stored decimal; the density table EOS-80 to four.
    for (int s = 0; s <= 40; ++s)
        for (int t = 0; t <= 40; ++t)
            ASSERT_NEAR(GarciaGordonTable(double(s), double(t)),
                GarciaGordonEquation(kGarciaGordonCombinedUmolKg, s, t), 0.05 + 1e-9)
                << "S " << s << " t " << t;
    for (int s = 0; s <= 200; s += 5)
        for (int t = 0; t <= 100; t += 5) {
            ASSERT_NEAR(SeawaterDensityTable(double(s), double(t)), Eos80Density(s, t) / 1000, 5e-5 + 1e-12);
            ASSERT_NEAR(HypersalineTable(double(s), double(t)), GarciaGordonEquation(kGarciaGordonCombinedUmolKg, s, t),
                0.05 + 1e-9)
                << "S " << s << " t " << t;
        }
}

SeawaterInputs Seawater(SeawaterMethod method, const char* start, const char* end, const char* points)
{
    SeawaterInputs in;
    in.method = method;
    in.start = start;
    in.end = end;
    in.points = points;
    return in;
}

TEST(GarciaGordon, SeaWaterPerKilogramAndPerLitre)
{
    // 760 mm Hg, RH 100, µmol: the tab shows µmol per kg of sea water; Garcia &
    // Gordon (1992) give 274.646 µmol/kg at S 35, 10 °C (combined fit).
    auto in = Seawater(SeawaterMethod::GarciaGordon, "35", "35", "Single point");
    in.temperature = "10";
    auto r = CalculateSeawater<BrennaRules>(in);
    ASSERT_TRUE(r.messages.empty());
    ASSERT_EQ(r.value.size(), 1u);
    EXPECT_NEAR(r.value[0], 274.646, 0.05);
    // Per litre: × the EOS-80 density of sea water, 1.02695 kg/l at S 35, 10 °C.
    EXPECT_NEAR(Eos80Density(35, 10), 1026.95, 5e-3);
    EXPECT_NEAR(PerLitreOfSeawater(r.value[0], 35.0, 10.0), 274.646 * 1.02695, 0.06);

    in.temperature = "25";
    r = CalculateSeawater<BrennaRules>(in);
    ASSERT_EQ(r.value.size(), 1u);
    EXPECT_NEAR(r.value[0], GarciaGordonEquation(kGarciaGordonCombinedUmolKg, 35, 25), 0.5);
}

TEST(GarciaGordon, PerLitreIsThePapersVolumeFitWithTheDensity)
{
    // Garcia & Gordon (1992) fit the same data per volume (mL/L, × 44.6596 µmol/mL)
    // and per mass (µmol/kg); µmol/kg × the EOS-80 density gives the first within
    // 0.1 % over the whole range: the per-litre figure carries the density.
    for (int s = 0; s <= 40; s += 5)
        for (int t = 0; t <= 40; t += 5) {
            const double perLitre = GarciaGordonEquation(kGarciaGordonCombinedMlL, s, t) * kMicromolPerMlO2;
            EXPECT_NEAR(
                PerLitreOfSeawater(GarciaGordonTable(double(s), double(t)), double(s), double(t)) / perLitre, 1.0, 1e-3)
                << "S " << s << " t " << t;
        }
}

TEST(Seawater, MilleroDataAtSalinity35)
{
    // C = 259 − 57.9082 + 5.6595 = 206.751 µmol per kg of sea water, shown as it is.
    const auto r = CalculateSeawater<BrennaRules>(Seawater(SeawaterMethod::MilleroData, "35", "35", "Single point"));
    ASSERT_TRUE(r.messages.empty());
    ASSERT_EQ(r.value.size(), 1u);
    EXPECT_NEAR(r.value[0], 206.751, 5e-4);
    EXPECT_NEAR(r.second[0], 206.751 / 258.9, 1e-5);
}

TEST(Seawater, MilleroDataAt20DegreesComputesAt25)
{
    auto in = Seawater(SeawaterMethod::MilleroData, "35", "35", "Single point");
    in.temperature = "20";
    const auto r = CalculateSeawater<BrennaRules>(in);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "Calculation available only for 25 degrees Celsium");
    EXPECT_FALSE(r.messages[0].stops);
    EXPECT_EQ(r.writtenBack, "25");
    EXPECT_NEAR(r.value[0], 206.751, 5e-4);
}

TEST(Seawater, GarciaGordonBeyond40StopsAndHypersalineGoesTo200)
{
    auto in = Seawater(SeawaterMethod::GarciaGordon, "0", "45", "10");
    auto r = CalculateSeawater<BrennaRules>(in);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text,
        "Calculation available only for 0 - 40 salinity range.\r\nuse \"calculate for hypersalin water\".");
    EXPECT_TRUE(r.messages[0].stops);
    EXPECT_TRUE(r.value.empty());

    in.end = "200";
    in.hypersaline = true;
    r = CalculateSeawater<BrennaRules>(in);
    ASSERT_TRUE(r.messages.empty());
    ASSERT_EQ(r.value.size(), 11u);
    // 760 mm Hg, RH 100: the table value at (200, 25), µmol per kg of brine.
    EXPECT_NEAR(r.value.back(), 71.1, 1e-9);
    EXPECT_NEAR(r.second.back(), 71.1 / 258.7, 1e-12);
}

TEST(Seawater, GarciaGordonRatioIsOverTheTableAtSalinityZero)
{
    const auto r = CalculateSeawater<BrennaRules>(Seawater(SeawaterMethod::GarciaGordon, "0", "35", "5"));
    ASSERT_EQ(r.value.size(), 6u);
    EXPECT_NEAR(r.value[0], GarciaGordonTable(0.0, 25.0), 1e-12);
    EXPECT_NEAR(r.second[0], 1.0, 1e-12);
    EXPECT_NEAR(r.value[5], 206.5, 1e-12); // S 35, 25 °C: the table as it stands
    EXPECT_NEAR(r.second[5], 206.5 / 258.7, 1e-12);
}

TEST(Seawater, AswAtSalinityZeroHasNoIonPairing)
{
    EXPECT_NEAR(MilleroAswLnGamma(0.0, 298.15), 2 * 0.0353 * 1e-7, 1e-15);
}

TEST(Seawater, PitzerMilleroAgreesWithGarciaGordonAtSalinity35)
{
    // Two independent descriptions of O2 in sea water at 25 °C, both per kg of
    // sea water: the ion-interaction model (a molality times the 1 − S_R/1000 kg
    // of water in 1 kg of sea water) and the fit of measured solubilities. They
    // agree within 2 % (1.5 % ASW, 0.8 % SSWE).
    for (auto standard : { SeawaterStandard::MilleroAsw, SeawaterStandard::Sswe }) {
        auto in = Seawater(SeawaterMethod::PitzerMillero, "35", "35", "Single point");
        in.standard = standard;
        const auto r = CalculateSeawater<BrennaRules>(in);
        ASSERT_EQ(r.value.size(), 1u);
        EXPECT_NEAR(r.value[0] / GarciaGordonTable(35.0, 25.0), 1.0, 0.02) << int(standard);
    }
}

// The Pitzer-Millero result per kg of sea water is the molality Cw/γ times
// the water in 1 kg of sea water, 1 − (35.16504/35)·S/1000 (Millero et al.
// 2008): 0.9648350 kg at S = 35.
TEST(Seawater, PitzerMilleroIsPerKgOfSeaWater)
{
    EXPECT_NEAR(WaterPerSeaWater(35.0), 1.0 - 0.03516504, 1e-15);
    float reference = 0.0f;
    const float asw = SeawaterSolubility(
        SeawaterMethod::PitzerMillero, SeawaterStandard::MilleroAsw, false, 35.0f, 25.0f, reference);
    const float molality = MilleroPureWater(298.15f) / SeriesExp(MilleroAswLnGamma(35.0f, 298.15f));
    EXPECT_NEAR(asw, molality * 0.96483496f, 1e-3f);
    const float sswe
        = SeawaterSolubility(SeawaterMethod::PitzerMillero, SeawaterStandard::Sswe, false, 35.0f, 25.0f, reference);
    EXPECT_NEAR(sswe, MilleroPureWater(298.15f) / SeriesExp(SsweLnGamma(35.0f, 25.0f)) * 0.96483496f, 1e-3f);
    EXPECT_FLOAT_EQ(reference, MilleroPureWater(298.15f)); // the ratio column stays relative to pure water
}

TEST(Seawater, AswRowsBetween4And6StayOutOfTheChart)
{
    const auto r = CalculateSeawater<BrennaRules>(Seawater(SeawaterMethod::PitzerMillero, "0", "10", "10"));
    ASSERT_EQ(r.value.size(), 11u);
    for (std::size_t i = 0; i < r.column0.size(); ++i)
        EXPECT_EQ(r.charted[i], !(i == 5)) << r.column0[i];
}

TEST(Seawater, PitzerMilleroRangeMessages)
{
    auto in = Seawater(SeawaterMethod::PitzerMillero, "0", "41", "10");
    auto r = CalculateSeawater<BrennaRules>(in);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "Calculation available only for 0 - 40 salinity range.");
    EXPECT_TRUE(r.messages[0].stops);

    in.end = "35";
    in.temperature = "48";
    r = CalculateSeawater<BrennaRules>(in);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "Calculation is valid for 5 - 45 temperature range.");
    EXPECT_FALSE(r.messages[0].stops);
    EXPECT_EQ(r.value.size(), 11u);

    in.temperature = "55";
    r = CalculateSeawater<BrennaRules>(in);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_TRUE(r.messages[0].stops);
    EXPECT_TRUE(r.value.empty());
}

TEST(Seawater, SurfaceOfMethod2IsOverSalinityAndPressure)
{
    auto in = Seawater(SeawaterMethod::MilleroData, "0", "35", "10");
    Messages messages;
    auto surface = SeawaterSurfaceCentre(in, SeawaterSurfaceType::SalinityTemperature, messages);
    ASSERT_TRUE(surface.ok());
    EXPECT_EQ(surface->type, SeawaterSurfaceType::SalinityPressure);
    const auto axes = SeawaterSurfaceAxes(in, *surface, 0.1, 0.1);
    EXPECT_EQ(axes.title, "Oxygen  solubility in sea water (micromol/kg water) from s and p");
    EXPECT_EQ(axes.y.name, "p, mm Hg");
    EXPECT_NEAR(SeawaterSurface(*surface, 35.f, 760.f), 206.751f, 0.01f);
}

TEST(Fluid, MilligramsPerKgOfMagnesium)
{
    FluidInputs in;
    in.mgPerKg = true;
    EXPECT_NEAR(FluidRowMolality(in, 1284.1), 0.05283, 5e-6);
}

TEST(Fluid, TemperatureOutsideRangeIsResetTo25)
{
    FluidInputs in;
    in.temperature = "60";
    in.points = "10";
    const auto r = CalculateFluid(in);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "Temperature must be from -5 to 50 degrees Celsium");
    EXPECT_EQ(r.writtenBack, "25");
    ASSERT_EQ(r.value.size(), 11u);
    EXPECT_EQ(r.column0[0], "0.05282");
    // At 25 °C the ratio is the corrected value over Cw(298.15).
    EXPECT_NEAR(r.second[0], r.value[0] / MilleroPureWater(298.15), 1e-12);
}

TEST(Fluid, PureWaterGivesTheReferenceSolubility)
{
    FluidInputs in;
    for (auto& ion : in.ions)
        ion = "0";
    in.start = "0";
    in.end = "0";
    in.pH = "20"; // no H+ to speak of
    in.points = "Single point";
    const auto r = CalculateFluid(in);
    ASSERT_EQ(r.value.size(), 1u);
    EXPECT_NEAR(r.value[0], 258.9, 1e-6); // µmol per kg of water, no volume factor
}

TEST(Fluid, BelowZeroTheTabulatedTermsExtendTheirFirstInterval)
{
    Molalities<double> m {};
    m[kK] = 1;
    const double slope = (0.171075 - 0.182293) / 5;
    EXPECT_NEAR(ActivityLnGamma(m, kKelvinOffset - 5), 2 * (0.182293 - 5 * slope), 1e-12);
}

} // namespace

#include "common/model/gas_result_text.h"

namespace {

TEST(ResultText, MilleroDataIsShownWithOneDecimal)
{
    const auto r = CalculateSeawater<BrennaRules>(Seawater(SeawaterMethod::MilleroData, "35", "35", "Single point"));
    const auto [d1, d2] = SeawaterDecimals(SeawaterMethod::MilleroData);
    EXPECT_EQ(ResultText(r.value[0], d1), "206.8");
    EXPECT_EQ(ResultText(r.second[0], d2), "0.7986");
    EXPECT_EQ(ResultText(9.9996, 3), "10.000");
}

} // namespace
