// Single-ion activity coefficients in backgrounds and in seawater: the models,
// the sweeps and their messages, and the comparisons.

#include <cmath>

#include <gtest/gtest.h>

#include "electrolytes/model/ion_models.h"
#include "electrolytes/model/ion_tables.h"
#include "electrolytes/model/salt_models.h"

using namespace veltrane;
using namespace veltrane::electrolytes;

namespace {

ElsData fixture()
{
    auto data = LoadElsFile("fixtures/three_charge_types.txt");
    EXPECT_TRUE(data.ok()) << data.error();
    return *data;
}

IonRecord ion(const char* background, const char* name)
{
    const auto record = SelectIon(fixture(), background, name);
    EXPECT_TRUE(record.ok()) << record.error();
    return *record;
}

} // namespace

TEST(IonLnGamma, ZeroIonicStrengthGivesOne)
{
    const IonTable table = CalculateIonTable(ion("NaCl", "Cl-"), std::nullopt, { "0.00", "0.70" }, 50);
    ASSERT_FALSE(table.rows.empty());
    EXPECT_EQ(table.rows.front().gammaText(), "1.000");
    EXPECT_EQ(table.rows.front().lgGammaText(), "0.000");
}

// Cl- in its own NaCl background carries B(0) = 2β0, B(1) = β1/2, C = 1.5 Cφ of
// NaCl, so its γ is the Pitzer-Mayorga γ± of NaCl but for the slope 0.392.
TEST(IonLnGamma, IonInItsOwnSaltFollowsThePitzerMeanCoefficient)
{
    SaltRecord nacl;
    nacl.beta0 = 0.0765;
    nacl.beta1 = 0.2664;
    nacl.cphi = 0.00127;
    for (double m : { 0.1, 1.0, 3.0 }) {
        const double r = std::sqrt(m);
        const double slopeDifference = -(0.392 - 0.3915) * (r / (1 + 1.2 * r) + (2 / 1.2) * std::log(1 + 1.2 * r));
        EXPECT_NEAR(IonLnGamma(ion("NaCl", "Cl-"), m), PitzerLnGamma(nacl, m, m) + slopeDifference, 1e-12);
    }
}

TEST(IonTable, MolarScaleAppliesTheBackgroundFactor)
{
    const IonRecord chloride = ion("NaCl", "Cl-");
    const MolarConstants k { 58.443, 0.03775 };
    const IonTable molal = CalculateIonTable(chloride, std::nullopt, { "0", "1" }, 10);
    const IonTable molar = CalculateIonTable(chloride, k, { "0", "1" }, 10);
    const double factor = (0.9971 + 0.001 * 58.443) / (0.998 + 0.03775 - 0.001 * 58.443);
    EXPECT_NEAR(molar.rows.back().gamma, molal.rows.back().gamma * factor, 1e-12);
    EXPECT_NEAR(molar.rows.back().lgGamma, std::log10(molar.rows.back().gamma), 1e-15);
}

TEST(IonTable, SelectingAnIonCutsTheEndToItsLimit)
{
    Messages messages;
    const RangeTexts range = ApplyIonLimit(ion("NaClO4", "Ca(2+)"), { "0.00", "4.5" }, messages);
    EXPECT_EQ(range.end, "3");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "ATTENTION!");
    EXPECT_EQ(messages[0].text,
        "Maximum electrolyte concentration is\r\nmore than the concentration limit of used equation (3 molal)");
}

TEST(IonTable, StopsAtTheFirstRowAboveTheLimitAndKeepsTheRowsBefore)
{
    const IonTable table = CalculateIonTable(ion("NaClO4", "Ca(2+)"), std::nullopt, { "0", "4" }, 8);
    EXPECT_TRUE(table.stopped);
    ASSERT_EQ(table.rows.size(), 7u); // 0, 0.5, … 3.0
    EXPECT_EQ(table.rows.back().xText, "3.000");
    EXPECT_EQ(table.range.end, "3");
    ASSERT_EQ(table.messages.size(), 1u);
}

TEST(IonTable, ParametersThatOverflowEndTheTableWithAMessage)
{
    // B(0) = 38897.02 for Ca(2+) (a mangled 0.983728): exp(ln γ) overflows at
    // every ionic strength above zero. The table keeps the finite row at I = 0
    // and names the ion, the background and the file; from 0.5 on nothing is
    // finite and the calculation stops with the message.
    const ElsData data = ElsDataFromText("{1,1}\nNaCl\t0\t0\t0\t0\t0.0765\t0.2664\t0.00127\t6\n[pitzer\n"
                                         "\t\t{NaClO4}\nCa(2+)\t2+\t38897.02\t0.913997\t-0.0116473\t3\n");
    const auto record = SelectIon(data, "NaClO4", "Ca(2+)");
    ASSERT_TRUE(record.ok()) << record.error();
    const IonTable table = CalculateIonTable(*record, std::nullopt, { "0", "1" }, 5);
    EXPECT_FALSE(table.stopped);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].gamma, 1.0);
    ASSERT_EQ(table.messages.size(), 1u);
    EXPECT_FALSE(table.messages[0].stops);
    EXPECT_EQ(table.messages[0].text,
        "The parameters of Ca(2+) in the background NaClO4 in ELS_input.txt give no finite activity coefficient "
        "at ionic strength 0.200 mol/kg; the table ends at the row before");

    const IonTable none = CalculateIonTable(*record, std::nullopt, { "0.5", "1" }, 5);
    EXPECT_TRUE(none.stopped);
    EXPECT_TRUE(none.rows.empty());
    ASSERT_EQ(none.messages.size(), 1u);
    EXPECT_TRUE(none.messages[0].stops);
}

TEST(IonTable, ReversedRangeIsSwapped)
{
    const IonTable table = CalculateIonTable(ion("NaCl", "Cl-"), std::nullopt, { "0.70", "0.00" }, 10);
    EXPECT_EQ(table.range.start, "0.00");
    EXPECT_EQ(table.range.end, "0.70");
    ASSERT_EQ(table.messages.size(), 1u);
    EXPECT_EQ(table.messages[0].text, "Initial concentration > ending concentration");
}

TEST(CompareBackgrounds, BackgroundWithoutTheIonGivesItsMessage)
{
    const IonComparison comparison = CompareBackgrounds(fixture(), "Cl-", false, { "0.00", "0.70" }, 10);
    ASSERT_EQ(comparison.series.size(), 1u);
    EXPECT_EQ(comparison.series[0].title, "NaCl");
    ASSERT_EQ(comparison.messages.size(), 1u);
    EXPECT_EQ(comparison.messages[0].caption, "ATTENTION!");
    EXPECT_EQ(comparison.messages[0].text, "No data for selected ion Cl-\r\non background NaClO4");
}

TEST(CompareIons, EachIonItsOwnSeriesAtMostFive)
{
    const auto two = CompareIons(fixture(), "NaClO4", { "Na+", "Ca(2+)" }, false, { "0.00", "2" }, 10);
    ASSERT_TRUE(two.ok()) << two.error();
    ASSERT_EQ(two->series.size(), 2u);
    EXPECT_EQ(two->series[1].title, "Ca(2+)");
    EXPECT_FALSE(CompareIons(fixture(), "NaClO4", { "a", "b", "c", "d", "e", "f" }, false, { "0", "1" }, 10).ok());
}

struct SeawaterCase {
    const char* name;
    SeawaterModel model;
    const char* ion;
    double salinity;
    double gamma;
    double tolerance;
};

class Seawater : public ::testing::TestWithParam<SeawaterCase> { };

TEST_P(Seawater, Gamma)
{
    const SeawaterCase& c = GetParam();
    const auto gamma = SeawaterGamma(c.model, c.ion, c.salinity);
    ASSERT_TRUE(gamma.ok()) << gamma.error();
    EXPECT_NEAR(*gamma, c.gamma, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, Seawater,
    ::testing::Values(
        // γ(Cl-) ≈ 0.629 at S = 35 in the ion pairing model.
        SeawaterCase { "chloride_millero", SeawaterModel::Millero, "Cl-", 35, 0.629, 0.0005 },
        // Form B at S = 0: y0 + A1 + A2 + A3 = 1.
        SeawaterCase { "magnesium_zero", SeawaterModel::Millero, "Mg 2+", 0, 1.0, 1e-4 },
        // Independent evaluation of e^(a S − b √S − c S^1.5), S = 35.
        SeawaterCase { "sodium_ljp", SeawaterModel::LundJonssonPedersen, "Na+", 35,
            std::exp(0.0205532 * 35 - 0.159354 * std::sqrt(35.0) - 0.000986596 * std::pow(35.0, 1.5)), 1e-14 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Seawater, PotassiumAndAmmoniumAreEqualInLundJonssonPedersen)
{
    for (double s : { 5.0, 35.0, 50.0 })
        EXPECT_EQ(*SeawaterGamma(SeawaterModel::LundJonssonPedersen, "K+", s),
            *SeawaterGamma(SeawaterModel::LundJonssonPedersen, "NH4+", s));
}

TEST(Seawater, IonOutsideTheModelIsReported)
{
    EXPECT_EQ(SeawaterGamma(SeawaterModel::LundJonssonPedersen, "F-", 35).error(),
        "The Lund - Jonsson - Pedersen has no coefficients for the ion F-");
    for (SeawaterModel model : { SeawaterModel::Millero, SeawaterModel::LundJonssonPedersen })
        for (bool anions : { true, false })
            for (const std::string& name : SeawaterIons(model, anions))
                EXPECT_TRUE(SeawaterGamma(model, name, 35).ok()) << name;
}

TEST(SeawaterTable, ChlorinityAndMolalIonicStrength)
{
    // Chlorinity 19.374 ‰ is salinity 35.0 ‰; Im at S 35 is 19.9201·35/(1000 − 35.1708) ≈ 0.7226.
    EXPECT_NEAR(19.374 * kSalinityPerChlorinity, 35.0, 0.001);
    EXPECT_NEAR(SeawaterIonicStrength(35), 0.7226, 0.00005);

    const IonTable salinity = CalculateSeawaterTable(SeawaterModel::Millero, "Cl-", { "0.00", "35" }, 10, {});
    const IonTable chlorinity
        = CalculateSeawaterTable(SeawaterModel::Millero, "Cl-", { "0.00", "19.374" }, 10, { true, false });
    const IonTable im = CalculateSeawaterTable(SeawaterModel::Millero, "Cl-", { "0.00", "35" }, 10, { false, true });
    ASSERT_EQ(salinity.rows.size(), 10u);
    EXPECT_EQ(salinity.rows.back().xText, "35.000");
    EXPECT_EQ(salinity.rows.back().gammaText(), "0.628");
    EXPECT_NEAR(chlorinity.rows.back().gamma, salinity.rows.back().gamma, 1e-4);
    EXPECT_EQ(im.rows.back().xText, "0.722");
    EXPECT_EQ(im.rows.back().gammaText(), salinity.rows.back().gammaText());
}

TEST(SeawaterTable, CompareIons)
{
    const auto result
        = CompareSeawaterIons(SeawaterModel::LundJonssonPedersen, { "Cl-", "SO4 2-" }, { "0", "40" }, 20, {});
    ASSERT_TRUE(result.ok()) << result.error();
    ASSERT_EQ(result->series.size(), 2u);
    EXPECT_EQ(result->series[1].title, "SO4 2-");
}

TEST(SeawaterTable, SalinityFarBeyondTheFitsEndsTheTableWithAMessage)
{
    // Form A of Na+ turns negative between S = 100 and 200 ‰; the molal ionic strength has
    // its pole near 995 ‰. The rows stop at the last positive, finite γ.
    for (const SeawaterScale scale : { SeawaterScale {}, SeawaterScale { false, true } }) {
        const IonTable table = CalculateSeawaterTable(SeawaterModel::Millero, "Na+", { "0", "1000" }, 10, scale);
        EXPECT_FALSE(table.stopped);
        ASSERT_EQ(table.rows.size(), 2u); // S = 0 and 100; at S = 200 γ < 0
        for (const IonTableRow& row : table.rows)
            for (const double v : { row.x, row.gamma, row.lgGamma })
                EXPECT_TRUE(std::isfinite(v));
        ASSERT_EQ(table.messages.size(), 1u);
        EXPECT_NE(table.messages[0].text.find("Na+ at salinity 200"), std::string::npos) << table.messages[0].text;
    }
    const IonTable none = CalculateSeawaterTable(SeawaterModel::Millero, "Na+", { "300", "1000" }, 5, {});
    EXPECT_TRUE(none.stopped);
    EXPECT_TRUE(none.rows.empty());
}
