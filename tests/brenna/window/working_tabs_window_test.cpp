// The sea-water, electrolyte and fluid tabs driven as a user does; the cells
// must show what the models compute for the same inputs.
#include "brenna_test_support.h"

#include "common/window/tab_controls.h"
#include <cmath>

#include "brenna/model/electrolyte.h"
#include "common/model/gas_result_text.h"
#include "common/window/option_lists.h"

namespace veltrane::brenna::testing {
namespace {

using SeawaterWindow = BrennaWindowTest;

// Checks the wiring of the tab and not the model's figures: the expected cells come from the same
// calculation called directly. Only three inputs are set on the model side, so the defaults of
// gas::SeawaterInputs have to agree with what the tab shows when it opens.
TEST_F(SeawaterWindow, GarciaGordonSweepEndsAtTheModelsFigure)
{
    showPage("ts_seawater");
    type("Edit27", "0");
    type("Edit28", "35");
    type("Edit29", "10");
    click("BitBtn5");
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
    // The step count stays as the tab opens with it; 40 steps give 41 points, and since the header
    // is row 0, the last point is in row 41.
    ASSERT_EQ(rows("sg_ex_10"), 41);
    EXPECT_EQ(cell("sg_ex_10", 0, 41), "35");

    gas::SeawaterInputs in; // what `veltrane brenna seawater` computes for the same inputs
    in.start = "0";
    in.end = "35";
    in.temperature = "10";
    const auto model = gas::CalculateSeawater<gas::BrennaRules>(in);
    // Stops the test before back() is called below, which is undefined on an empty vector.
    ASSERT_EQ(model.value.size(), 41u);
    EXPECT_EQ(cell("sg_ex_10", 1, 41), QString::fromStdString(gas::ResultText(model.value.back(), 3)));
    EXPECT_EQ(cell("sg_ex_10", 2, 41), QString::fromStdString(gas::ResultText(model.second.back(), 4)));
    EXPECT_EQ(points("Chart4", 2), 41); // the green Garcia-Gordon series
    EXPECT_EQ(chart("Chart4").bottomAxis()->titleText(), "S, ‰");
}

TEST_F(SeawaterWindow, MilleroDataAt25AndTheirMessages)
{
    showPage("ts_seawater");
    choose("rg_from", 2);
    EXPECT_FALSE(find<QPushButton>("BitBtn3")->isVisible());
    type("Edit27", "35");
    // A single point takes its salinity from the start edit, so Edit28 is left alone.
    pick("cb_10", "Single point");
    type("Edit29", "20");
    click("BitBtn5");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().text, "Calculation available only for 25 degrees Celsium");
    EXPECT_EQ(text("Edit29"), "20"); // the temperature typed stays; the data are those of 25 °C
    // 259 − 57.908 + 5.660 = 206.751, shown as 206.8. The message at 20 °C is therefore a warning:
    // the row is still written and one point drawn.
    EXPECT_EQ(cell("sg_ex_10", 1, 1), "206.8"); // one decimal: 259 − 1.65452·35 + 0.00462·35², per kg
    EXPECT_EQ(points("Chart4", 0), 1);
}

// BitBtn5 refuses an end salinity of 45 and leaves the table empty, while BitBtn3 accepts 200. The
// recorder is not cleared in between, so a count that stays at 1 shows that the second run added
// no message.
TEST_F(SeawaterWindow, HypersalineAndComparison)
{
    showPage("ts_seawater");
    type("Edit28", "45");
    click("BitBtn5");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.last().text.startsWith("Calculation available only for 0 - 40 salinity range."));
    EXPECT_TRUE(cell("sg_ex_10", 1, 1).isEmpty());
    type("Edit28", "200");
    click("BitBtn3");
    EXPECT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(cell("sg_ex_10", 0, rows("sg_ex_10")), "200");
    EXPECT_FALSE(cell("sg_ex_10", 1, rows("sg_ex_10")).isEmpty());

    // Brings the end back inside 0 - 40 before the comparison. With 41 rows the step is 20 / 40 =
    // 0.5, which puts 4.50, 5.00 and 5.50 on the grid, so the count of 38 further down depends on
    // this value.
    type("Edit28", "20.00");
    click("rb_clor4");
    EXPECT_EQ(cell("sg_ex_10", 0, 0), "Clorinity, ‰");
    EXPECT_EQ(chart("Chart4").bottomAxis()->titleText(), "Clorinity ‰");
    click("rb_sal4");
    recorder.clear();
    click("BitBtn11");
    window::ChartView& c = chart("Chart4");
    for (int s = 0; s < 3; ++s) {
        EXPECT_GT(c.xySeries(s)->count(), 0) << s;
        EXPECT_TRUE(window::InLegend(*c.xySeries(s))) << s;
    }
    EXPECT_EQ(c.xySeries(1)->name(), "From Pitzer-Millero equation using Millero ASW standart");
    // 41 rows less S = 4.50, 5.00 and 5.50, left out of the Pitzer-Millero curve
    EXPECT_EQ(c.xySeries(1)->count(), 38);
    // The comparison draws curves only; the table stays empty.
    EXPECT_TRUE(cell("sg_ex_10", 1, 1).isEmpty());
}

class ElectrolyteWindow : public BrennaWindowTest {
protected:
    // GoogleTest builds a new fixture for each test, so every electrolyte test starts on this tab
    // with NaCl picked, whatever an earlier test chose.
    ElectrolyteWindow()
    {
        showPage("ts_electrolytes");
        pick("cb_list", "NaCl");
    }
};

TEST_F(ElectrolyteWindow, NaClTemperatureSweep)
{
    ASSERT_TRUE(find<QRadioButton>("rb_tem")->isChecked());
    type("ed_temstrt", "0");
    type("ed_temend", "25");
    pick("cb_num1", "10");
    click("bb_calculate");
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
    ASSERT_EQ(rows("sg_1"), 11);
    EXPECT_EQ(cell("sg_1", 0, 11), "25");
    // 25 °C, 0.8 mol/kg, 760 mm Hg: Cw / exp(ln γ) with the NaCl parameters, corrected
    const double T = 298.15, m = 0.8;
    // At 298.15 K this is 0.8 × 0.2955 − 0.64 × 0.0133 ≈ 0.228, so γ ≈ 1.256 and the brine holds
    // about 0.796 of the pure-water value before the correction. The 0.8 mol/kg is not typed
    // above; it is the concentration the tab opens with.
    const double lnGamma
        = m * (-48.4462 + 2338.281 / T + 7.1783 * std::log(T)) + m * m * (5.72922 - 260.89 / T - 0.85431 * std::log(T));
    const double cw = gas::MilleroPureWater(T);
    const double v = gas::CorrectSolubility(gas::SolubilityUnit::Micromol, 1.0, 25.0, cw / std::exp(lnGamma), 100.0);
    // The cell is text with few decimals, so the comparison needs a tolerance; 0.0015 covers a
    // third decimal that is cut as well as one that is rounded.
    EXPECT_NEAR(cell("sg_1", 1, 11).toDouble(), v, 0.0015);
    // The second column is the corrected solubility divided by the uncorrected pure-water value.
    EXPECT_NEAR(cell("sg_1", 2, 11).toDouble(), v / cw, 0.0015);
    EXPECT_EQ(points("Chart1", 0), 11);
    EXPECT_EQ(chart("Chart1").title(), "Oxygen solubility in NaCl solution");

    // 46 °C is 319.15 K, one degree above the limit that the message quotes.
    type("ed_temend", "46");
    click("bb_calculate");
    ASSERT_FALSE(recorder.messages().empty());
    EXPECT_TRUE(recorder.last().text.contains("273.15-318.15")) << recorder.last().text.toStdString();
}

TEST_F(ElectrolyteWindow, NaClConcentrationSweepAndComparison)
{
    click("rb_con");
    type("Edit2", "0");
    type("Edit3", "1");
    pick("cb_num1", "10");
    click("bb_calculate");
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
    ASSERT_EQ(rows("sg_1"), 11);
    EXPECT_EQ(cell("sg_1", 0, 2), "0.10");
    // no salt: the 25 °C pure-water value 258.9 µmol/kg per litre at 760 mm Hg
    const double pure = gas::CorrectSolubility(gas::SolubilityUnit::Micromol, 1.0, 25.0, 258.9, 100.0);
    EXPECT_EQ(cell("sg_1", 1, 1), QString::fromStdString(gas::ResultText(pure, 3)));
    // Starts at row 2 because each row is compared with the one above it, and row 1 is the
    // salt-free start.
    for (int r = 2; r <= 11; ++r) // salting out
        EXPECT_LT(cell("sg_1", 1, r).toDouble(), cell("sg_1", 1, r - 1).toDouble()) << r;

    click("BitBtn8");
    EXPECT_FALSE(find<QPushButton>("bb_calculate")->isVisible());
    auto* list = find<window::TickList>("clb_compare");
    // Six entries are needed for the sixth tick to be tried; the loop below would otherwise index
    // past the list.
    ASSERT_GE(list->count(), 6);
    for (int i = 0; i < 6; ++i)
        list->setTicked(i, true);
    EXPECT_EQ(list->tickCount(), 5); // a sixth tick is undone
    // BitBtn10 puts the compared salts into the two value columns, so it is disabled at five ticks
    // and used further down with two.
    EXPECT_FALSE(find<QPushButton>("BitBtn10")->isEnabled());
    click("BitBtn9");
    window::ChartView& c = chart("Chart1");
    for (int s = 0; s < 5; ++s) {
        EXPECT_GT(c.xySeries(s)->count(), 0) << s;
        EXPECT_EQ(c.xySeries(s)->name(), list->item(s)->text());
    }
    EXPECT_TRUE(find<QPushButton>("bb_calculate")->isVisible());

    click("BitBtn8");
    // The five ticks of the first comparison have to go first, as BitBtn10 is to run with exactly
    // two.
    list->clearTicks();
    list->setTicked(0, true);
    list->setTicked(1, true);
    click("BitBtn10");
    EXPECT_EQ(cell("sg_1", 1, 0), list->item(0)->text());
    EXPECT_EQ(cell("sg_1", 2, 0), list->item(1)->text());
    EXPECT_FALSE(cell("sg_1", 2, 1).isEmpty());
}

TEST_F(ElectrolyteWindow, TemperatureRangesAndOfferedUnits)
{
    // the third concentration unit is not offered for the temperature sweep of a built-in salt
    EXPECT_FALSE(find<QRadioButton>("rg_edin_2")->isEnabled());
    click("rb_con");
    EXPECT_TRUE(find<QRadioButton>("rg_edin_2")->isEnabled());
    pick("cb_num1", "Single point"); // one concentration: no end edit
    EXPECT_FALSE(find<QLineEdit>("Edit3")->isVisible());
    pick("cb_num1", "50");
    EXPECT_TRUE(find<QLineEdit>("Edit3")->isVisible());

    pick("cb_list", "Na2SO4"); // its range starts at 5 °C
    click("rb_tem");
    // Only the start lies outside the range of 5-45, so this shows that the lower limit is
    // checked; the end of 25 is valid.
    type("ed_temstrt", "0");
    type("ed_temend", "25");
    click("bb_calculate");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().caption, "ATTENTION!");
    EXPECT_TRUE(recorder.last().text.startsWith("appropriate temperature range \r\nis 5-45"))
        << recorder.last().text.toStdString();
    EXPECT_EQ(points("Chart1", 0), 0);
}

TEST_F(BrennaWindowTest, FluidSweepWritesFiveDecimals)
{
    showPage("ts_fluid");
    EXPECT_EQ(cell("sg_ex_9", 0, 0), "C(Mg 2+)");
    EXPECT_EQ(find<QLineEdit>("edit26")->text(), "0.05282");
    click("BitBtn4");
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
    ASSERT_EQ(rows("sg_ex_9"), 51);
    // Row 51 is left out because the last row shows the end value as typed, "0.8", and not with
    // five decimals.
    for (int r = 1; r < 51; ++r) {
        const QString v = cell("sg_ex_9", 0, r);
        // Counts the characters after the point: "0.06776" has 7, the point is at index 1, and 7 −
        // 1 − 1 = 5.
        EXPECT_EQ(v.size() - v.indexOf('.') - 1, 5) << v.toStdString();
        EXPECT_EQ(cell("sg_ex_9", 1, r).section('.', 1).size(), 3);
    }
    // The step is (0.8 − 0.05282) / 50 = 0.0149436, so the second value is 0.0677636.
    EXPECT_EQ(cell("sg_ex_9", 0, 2), "0.06776"); // 0.05282 + 0.0149436, cut
    EXPECT_EQ(cell("sg_ex_9", 0, 51), "0.8");
    EXPECT_EQ(points("Chart3", 0), 51);

    click("rb_Ca"); // the selector copies the ion's edit and names the column
    EXPECT_EQ(find<QLineEdit>("edit26")->text(), "0.01028");
    EXPECT_EQ(cell("sg_ex_9", 0, 0), "C(Ca 2+)");
    EXPECT_EQ(points("Chart3", 0), 0);

    // Gives the edit an accepted value first, so that there is something to return to when 60 is
    // refused.
    enter("Edit24", "30");
    typeKeys("Edit24", "60"); // outside the model's range: its message, the earlier value back
    click("BitBtn4");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().text, "Temperature must be from -5 to 50 degrees Celsium");
    EXPECT_EQ(text("Edit24"), "30");
    EXPECT_TRUE(cell("sg_ex_9", 1, 1).isEmpty()); // nothing computed
    EXPECT_EQ(points("Chart3", 0), 0);
}

} // namespace
} // namespace veltrane::brenna::testing
