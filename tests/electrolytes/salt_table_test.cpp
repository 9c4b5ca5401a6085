// The molality sweep: the grid, the range and limit checks with their messages,
// and the comparisons of models and salts.

#include <cmath>

#include <gtest/gtest.h>

#include "electrolytes/model/salt_table.h"

using namespace veltrane::electrolytes;

namespace {

ElsData fixture()
{
    auto data = LoadElsFile("fixtures/three_charge_types.txt");
    EXPECT_TRUE(data.ok()) << data.error();
    return *data;
}

SaltRecord salt(const char* name)
{
    const auto record = SelectSalt(fixture(), name);
    EXPECT_TRUE(record.ok()) << record.error();
    return *record;
}

std::vector<std::string> molalities(const SaltTable& table)
{
    std::vector<std::string> texts;
    for (const SaltTableRow& row : table.rows)
        texts.push_back(row.molalityText);
    return texts;
}

} // namespace

TEST(CalculateTable, TenPointGridEndsWithTheEndText)
{
    const SaltTable table = CalculateTable(salt("NaCl"), SaltModel::Pitzer, { "0.00", "0.90" }, 10);
    EXPECT_FALSE(table.stopped);
    EXPECT_TRUE(table.messages.empty());
    EXPECT_EQ(molalities(table),
        (std::vector<std::string> {
            "0.000", "0.090", "0.180", "0.270", "0.360", "0.450", "0.540", "0.630", "0.720", "0.90" }));
    EXPECT_DOUBLE_EQ(table.rows.back().molality, 0.9);
}

TEST(CalculateTable, ZeroMolalityRowIsIdeal)
{
    for (SaltModel model : { SaltModel::Pitzer, SaltModel::LinTsengLee }) {
        const SaltTable table = CalculateTable(salt("NaCl"), model, { "0.00", "0.90" }, 50);
        ASSERT_FALSE(table.rows.empty());
        const SaltTableRow& first = table.rows.front();
        EXPECT_EQ(first.gammaText(), "1.0000");
        EXPECT_EQ(first.lgGammaText(), "0.0000");
        EXPECT_EQ(first.phiText(), "1.0000");
        EXPECT_EQ(first.waterActivityText(), "1.0000");
    }
}

TEST(CalculateTable, RowsUseTheCutMolalityAndFourTruncatedDecimals)
{
    // Row 1 of 0 … 1 in 3 rows is 0.333 (cut), not 1/3.
    const SaltTable table = CalculateTable(salt("NaCl"), SaltModel::Pitzer, { "0", "1" }, 3);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[1].molalityText, "0.333");
    EXPECT_DOUBLE_EQ(table.rows[1].molality, 0.333);
    // γ± of NaCl at 1 mol/kg is 0.65550…; the table cuts it, it does not round.
    EXPECT_EQ(table.rows[2].gammaText(), "0.6555");
    EXPECT_NEAR(table.rows[2].lgGamma, std::log(table.rows[2].gamma) * 0.43429, 1e-12);
}

TEST(CalculateTable, EndAboveMMaxIsCutWithItsMessage)
{
    const SaltTable table = CalculateTable(salt("KCl"), SaltModel::Pitzer, { "0.00", "6" }, 50);
    EXPECT_FALSE(table.stopped);
    EXPECT_EQ(table.range.end, "4");
    ASSERT_EQ(table.messages.size(), 1u);
    EXPECT_EQ(table.messages[0].caption, "Attention!");
    EXPECT_EQ(table.messages[0].text,
        "Maximum electrolyte KCl concentration for Pitzer\r\nis more than the "
        "concentration limit (4 molal)\r\nof used equation");
    EXPECT_EQ(table.rows.back().molalityText, "4");
}

TEST(CalculateTable, SaltWithoutDataForTheModelIsRefusedByName)
{
    const SaltTable pitzer = CalculateTable(salt("HX"), SaltModel::Pitzer, { "0.00", "0.90" }, 50);
    EXPECT_TRUE(pitzer.stopped);
    EXPECT_TRUE(pitzer.rows.empty());
    ASSERT_EQ(pitzer.messages.size(), 1u);
    EXPECT_EQ(pitzer.messages[0].caption, "ATTENTION!");
    EXPECT_EQ(pitzer.messages[0].text, "There are no Pitzer data\r\nfor HX");

    const SaltTable ltl = CalculateTable(salt("KCl"), SaltModel::LinTsengLee, { "0.00", "0.90" }, 50);
    ASSERT_EQ(ltl.messages.size(), 1u);
    EXPECT_EQ(ltl.messages[0].text, "There are no Lin-Tseng-Lee data\r\nfor KCl");
}

struct RangeCase {
    const char* name;
    RangeTexts typed;
    RangeTexts shown;
    const char* message;
};

class SaltRange : public ::testing::TestWithParam<RangeCase> { };

TEST_P(SaltRange, IsMendedWithItsMessage)
{
    const RangeCase& c = GetParam();
    const SaltTable table = CalculateTable(salt("NaCl"), SaltModel::Pitzer, c.typed, 10);
    EXPECT_EQ(table.range.start, c.shown.start);
    EXPECT_EQ(table.range.end, c.shown.end);
    ASSERT_EQ(table.messages.size(), 1u);
    EXPECT_EQ(table.messages[0].caption, "Attention!");
    EXPECT_EQ(table.messages[0].text, c.message);
    EXPECT_FALSE(table.stopped);
    EXPECT_EQ(table.rows.back().molalityText, c.shown.end);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaltRange,
    ::testing::Values(
        RangeCase { "reversed", { "0.5", "0.2" }, { "0.199", "0.5" }, "Initial concentration > ending concentration" },
        RangeCase { "equal", { "0.5", "0.5" }, { "0.49", "0.5" }, "Initial concentration = ending concentration" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalculateTable, UnusableInputIsRefusedWithAMessage)
{
    for (const RangeTexts& range : { RangeTexts { "abc", "1" }, RangeTexts { "-1", "1" }, RangeTexts { "0", "0" } }) {
        const SaltTable table = CalculateTable(salt("NaCl"), SaltModel::Pitzer, range, 10);
        EXPECT_TRUE(table.stopped) << range.start;
        EXPECT_TRUE(table.rows.empty());
        EXPECT_FALSE(table.messages.empty());
    }
    EXPECT_EQ(CalculateTable(salt("NaCl"), SaltModel::Pitzer, { "abc", "1" }, 10).messages[0].text,
        "'abc' is not a valid floating point value");
    EXPECT_TRUE(CalculateTable(salt("NaCl"), SaltModel::Pitzer, { "0", "1" }, 0).stopped);
}

TEST(CompareModels, NonSelectedModelFirst)
{
    const SaltComparison both = CompareModels(salt("NaCl"), SaltModel::Pitzer, { "0.00", "0.90" }, 20);
    ASSERT_EQ(both.series.size(), 2u);
    EXPECT_EQ(both.series[0].title, "LTL");
    EXPECT_EQ(both.series[1].title, "Pitzer");
    // The derived Lin-Tseng-Lee parameters follow the Pitzer-Mayorga curve.
    EXPECT_NEAR(both.series[0].table.rows.back().gamma, both.series[1].table.rows.back().gamma, 0.003);
}

TEST(CompareSalts, EachSaltKeepsItsOwnLimitAndTheEndIsRestored)
{
    const auto result = CompareSalts(fixture(), { "KCl", "NaCl" }, SaltModel::Pitzer, { "0.00", "6" }, 10);
    ASSERT_TRUE(result.ok()) << result.error();
    ASSERT_EQ(result->series.size(), 2u);
    EXPECT_EQ(result->series[0].title, "KCl");
    EXPECT_EQ(result->series[0].table.rows.back().molalityText, "4");
    EXPECT_EQ(result->series[1].table.rows.back().molalityText, "6");
    EXPECT_EQ(result->range.end, "6");
    ASSERT_EQ(result->messages.size(), 1u); // KCl's limit
}

TEST(CompareSalts, AtMostFive)
{
    const auto six = CompareSalts(
        fixture(), { "NaCl", "KCl", "CaCl2", "MgSO4", "HX", "NaCl" }, SaltModel::Pitzer, { "0", "1" }, 10);
    ASSERT_FALSE(six.ok());
    EXPECT_EQ(six.error(), "At most 5 electrolytes can be compared at once.");
}

TEST(CalculateTable, ParametersThatOverflowEndTheTableWithAMessage)
{
    // β(0) = 765 (a typing slip for 0.0765): exp(ln γ±) overflows above a few
    // tenths of a mol/kg. The table keeps the finite rows and says where it ends.
    SaltRecord slip = salt("NaCl");
    slip.beta0 = 765;
    const SaltTable table = CalculateTable(slip, SaltModel::Pitzer, { "0.00", "6.00" }, 10);
    ASSERT_FALSE(table.rows.empty());
    EXPECT_LT(table.rows.size(), 10U);
    for (const SaltTableRow& row : table.rows)
        for (double v : { row.gamma, row.lgGamma, row.phi, row.waterActivity })
            EXPECT_TRUE(std::isfinite(v)) << row.molalityText;
    ASSERT_EQ(table.messages.size(), 1U);
    EXPECT_FALSE(table.messages[0].stops);
    EXPECT_NE(
        table.messages[0].text.find("NaCl in ELS_input.txt give no finite activity coefficient"), std::string::npos)
        << table.messages[0].text;

    // Nothing finite at all: the calculation stops with the message.
    const SaltTable none = CalculateTable(slip, SaltModel::Pitzer, { "1.00", "6.00" }, 10);
    EXPECT_TRUE(none.stopped);
    EXPECT_TRUE(none.rows.empty());
    ASSERT_EQ(none.messages.size(), 1U);
    EXPECT_TRUE(none.messages[0].stops);
}
