// The ionic activity coefficient tabs: an ion on electrolyte backgrounds and
// ions in sea water, read from the grids and the chart.
#include "electrolytes_test_support.h"

#include "common/window/option_lists.h"
#include "common/window/tab_controls.h"

namespace veltrane::electrolytes::testing {
namespace {

using IonTabsWindow = ElectrolytesWindowTest;

TEST_F(IonTabsWindow, ChlorideOnNaClO4StartsAtOne)
{
    showPage("ts_3");
    EXPECT_EQ(find<QComboBox>("cb_fon")->currentText(), "NaClO4");
    pick("cb_ion", "Cl- -1");
    EXPECT_EQ(cell("sg_params", 0, 1), "0.151867");
    EXPECT_EQ(cell("sg_params", 3, 1), "6");
    EXPECT_EQ(chart("Chart2").title(), "Activity coefficient of Cl-  ion on NaClO4 background");
    click("bb_calculate3");
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
    ASSERT_EQ(rows("sg_23"), 50);
    EXPECT_EQ(cell("sg_23", 1, 1), "1.000"); // I = 0
    EXPECT_EQ(cell("sg_23", 2, 1), "0.000");
    EXPECT_EQ(cell("sg_23", 0, 50), "0.70");
    EXPECT_EQ(points("Chart2", 0), 50);
    choose("rg_3", 1);
    EXPECT_EQ(cell("sg_23", 0, 0), "c");
    EXPECT_EQ(chart("Chart2").bottomAxis()->titleText(), "Ic");
    EXPECT_EQ(rows("sg_23"), 0);
    // NaClO4 has no molar-scale constants in the file; NaCl has
    click("bb_calculate3");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.last().text.contains("no molar-scale constants for background NaClO4"));
    EXPECT_EQ(rows("sg_23"), 0);
    pick("cb_fon", "NaCl");
    pick("cb_ion", "Cl- -1");
    recorder.clear();
    click("bb_calculate3");
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
    ASSERT_EQ(rows("sg_23"), 50);
    EXPECT_EQ(cell("sg_23", 1, 1), "0.999"); // c = 0: γ × 0.9971 / 0.998
}

TEST_F(IonTabsWindow, ReversedRangeIsSwapped)
{
    showPage("ts_3");
    type("Edit7", "0.5");
    type("Edit8", "0.2");
    click("bb_calculate3");
    ASSERT_FALSE(recorder.messages().empty());
    EXPECT_EQ(recorder.messages().front().text, "Initial concentration > ending concentration");
    EXPECT_EQ(find<QLineEdit>("Edit7")->text(), "0.2");
    EXPECT_EQ(find<QLineEdit>("Edit8")->text(), "0.5");
}

TEST_F(IonTabsWindow, CompareBackgroundsNamesTheBackgroundLackingTheIon)
{
    showPage("ts_3");
    pick("cb_fon", "NaCl");
    pick("cb_ion", "Cu(2+) +2");
    recorder.clear();
    click("bb_cmpfon");
    ASSERT_FALSE(recorder.messages().empty());
    const auto& m = recorder.messages().front();
    EXPECT_EQ(m.caption, "ATTENTION!");
    EXPECT_EQ(m.text, "No data for selected ion Cu(2+)\r\non background NaClO4");
    window::ChartView& c = chart("Chart2");
    bool naclDrawn = false;
    for (int s = 0; s < 5; ++s)
        naclDrawn = naclDrawn || (c.xySeries(s)->name() == "NaCl" && c.xySeries(s)->count() > 0);
    EXPECT_TRUE(naclDrawn);
}

TEST_F(IonTabsWindow, CompareIonsOfTheBackground)
{
    showPage("ts_3");
    click("bb_cmpions3");
    auto* list = find<window::TickList>("clb_ions3");
    list->setTicked(0, true);
    list->setTicked(1, true);
    click("bb_compare3");
    window::ChartView& c = chart("Chart2");
    EXPECT_EQ(c.title(), "On background NaClO4");
    EXPECT_GT(c.xySeries(0)->count(), 0);
    EXPECT_GT(c.xySeries(1)->count(), 0);
    EXPECT_TRUE(window::InLegend(*c.xySeries(1)));
}

TEST_F(IonTabsWindow, ChlorideInSeaWaterOfSalinity35)
{
    showPage("TabSheet2");
    EXPECT_EQ(find<QComboBox>("cb_ion5")->currentText(), "Cl-");
    type("ed_sMin", "0.00");
    type("ed_sMax", "35");
    pick("cb_5", "10");
    click("bb_calculate5");
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
    ASSERT_EQ(rows("sg_ion"), 10);
    EXPECT_EQ(cell("sg_ion", 0, 10), "35.000");
    // 1 − 0.14966·√35 + 0.02379·35 − 0.001538·35^1.5 = 0.6288 (three decimals in the grid)
    EXPECT_EQ(cell("sg_ion", 1, 10), "0.628");
    const QPointF last = chart("Chart4").xySeries(0)->at(9);
    EXPECT_NEAR(last.y(), 0.6288, 5e-5);

    click("bb_recalc");
    EXPECT_EQ(cell("sg_ion", 0, 0), "Im");
    EXPECT_EQ(chart("Chart4").bottomAxis()->titleText(), "Im");
    // 19.9201·35 / (1000 − 1.00488·35) = 0.7226
    EXPECT_EQ(cell("sg_ion", 0, 10), "0.722");
    EXPECT_NEAR(chart("Chart4").xySeries(0)->at(9).x(), 0.7226, 5e-5);
    EXPECT_EQ(cell("sg_ion", 1, 10), "0.628");

    // chlorinity 19.374 ‰ is salinity 35.0 ‰
    click("rg_scale5_1");
    type("ed_sMax", "19.374");
    click("bb_calculate5");
    EXPECT_EQ(cell("sg_ion", 0, 10), "19.374");
    EXPECT_NEAR(chart("Chart4").xySeries(0)->at(9).y(), 0.6288, 5e-5);
}

TEST_F(IonTabsWindow, SeaWaterIonListsFollowModelAndCharge)
{
    showPage("TabSheet2");
    choose("rg_kind5", 1);
    EXPECT_EQ(find<QComboBox>("cb_ion5")->currentText(), "H+");
    EXPECT_EQ(find<QComboBox>("cb_ion5")->count(), 13);
    choose("rg_model5", 1);
    EXPECT_EQ(find<QComboBox>("cb_ion5")->count(), 6);
    click("rg_scale5_1");
    EXPECT_EQ(cell("sg_ion", 0, 0), "clor., ‰");
    EXPECT_EQ(chart("Chart4").bottomAxis()->titleText(), "Clorinity, ‰");
    // K+ and NH4+ share their coefficients in the Lund - Jonsson - Pedersen model
    click("bb_cmpions5");
    auto* list = find<window::TickList>("clb_ions5");
    list->setTicked(2, true); // K+
    list->setTicked(3, true); // NH4+
    click("bb_compare5");
    window::ChartView& c = chart("Chart4");
    ASSERT_GT(c.xySeries(0)->count(), 0);
    EXPECT_EQ(c.xySeries(0)->name(), "K+");
    EXPECT_EQ(c.xySeries(1)->name(), "NH4+");
    EXPECT_EQ(c.xySeries(0)->points(), c.xySeries(1)->points());
}

} // namespace
} // namespace veltrane::electrolytes::testing
