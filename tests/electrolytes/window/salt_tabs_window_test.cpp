// The two salt tabs driven as a solution chemist does: NaCl by Pitzer-Mayorga
// against the model's figures (close to Robinson & Stokes), the comparisons of
// models and of electrolytes, and the clearing of stale results.
#include <QLabel>

#include "electrolytes_test_support.h"

#include "common/window/option_lists.h"
#include "common/window/tab_controls.h"

namespace veltrane::electrolytes::testing {
namespace {

using SaltTabsWindow = ElectrolytesWindowTest;

struct NaClCase {
    const char* molality;
    double gamma; // γ± of the Pitzer-Mayorga model, to four decimals
    double phi;
    const char* gammaCell; // the same, cut after the fourth decimal as the grid writes it
    const char* phiCell;
};

// The Pitzer-Mayorga figures of the shipped NaCl parameters; R. A. Robinson and
// R. H. Stokes (Electrolyte Solutions, 2nd ed., 1959) give γ± 0.778 / 0.657 /
// 0.986 and φ 0.932 / 0.936 / 1.271 at the same molalities.
const NaClCase kNaCl[] = {
    { "0.1", 0.7768, 0.9321, "0.7768", "0.9320" },
    { "1", 0.6555, 0.9359, "0.6555", "0.9358" },
    { "6", 0.9879, 1.2732, "0.9878", "1.2732" },
};

TEST_F(SaltTabsWindow, NaClByPitzerMatchesTheModelsFigures)
{
    for (const NaClCase& c : kNaCl) {
        SCOPED_TRACE(c.molality);
        showPage("ts_1");
        pick("cb_sal1", "NaCl");
        type("Edit3", "0.00");
        type("Edit4", c.molality);
        pick("cb_cnt", "10");
        click("bb_calculate1");
        ASSERT_EQ(rows("sg_2"), 10);
        EXPECT_EQ(cell("sg_2", 0, 10), c.molality);
        EXPECT_EQ(cell("sg_2", 1, 10), c.gammaCell);
        EXPECT_EQ(cell("sg_2", 1, 1), "1.0000"); // m = 0
        EXPECT_EQ(cell("sg_2", 2, 1), "0.0000");
        ASSERT_EQ(points("Chart3", 1), 10); // the green Pitzer series
        EXPECT_NEAR(chart("Chart3").xySeries(1)->at(9).y(), c.gamma, 5e-5);
        EXPECT_EQ(points("Chart3", 0), 0);

        showPage("ts_2");
        pick("cb_sal2", "NaCl");
        type("Edit1", "0.00");
        type("Edit2", c.molality);
        pick("cb_cnt2", "10");
        click("bb_calculate2");
        ASSERT_EQ(rows("sg_out"), 10);
        EXPECT_EQ(cell("sg_out", 1, 10), c.phiCell);
        EXPECT_EQ(cell("sg_out", 2, 1), "1.0000"); // a_w at m = 0
        ASSERT_EQ(points("Chart1", 1), 10);
        EXPECT_NEAR(chart("Chart1").xySeries(1)->at(9).y(), c.phi, 5e-5);
    }
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
}

TEST_F(SaltTabsWindow, CompareModelsDrawsBothCurvesAndLeavesTheTableEmpty)
{
    showPage("ts_1");
    pick("cb_sal1", "NaCl");
    click("bb_cmpmodels1");
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
    EXPECT_EQ(rows("sg_2"), 0);
    window::ChartView& c = chart("Chart3");
    EXPECT_EQ(c.xySeries(0)->name(), "LTL");
    EXPECT_EQ(c.xySeries(1)->name(), "Pitzer");
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(c.xySeries(s)->count(), 50) << s;
        EXPECT_TRUE(window::InLegend(*c.xySeries(s))) << s;
    }
    // the second tab keeps the table of the model chosen
    showPage("ts_2");
    pick("cb_sal2", "NaCl");
    click("bb_cmpmodels2");
    EXPECT_EQ(rows("sg_out"), 50);
    EXPECT_EQ(points("Chart1", 0), 50);
    EXPECT_EQ(points("Chart1", 1), 50);
}

TEST_F(SaltTabsWindow, ASixthTickIsUndoneAndFiveSaltsAreCompared)
{
    showPage("ts_1");
    click("bb_cmpsalts1");
    auto* list = find<window::TickList>("clb_salts1");
    EXPECT_TRUE(find<QWidget>("pn_compare1")->isVisible());
    EXPECT_FALSE(find<QAbstractButton>("bb_compare1")->isEnabled());
    // the search box selects the first salt holding its text, "Next" the one after
    EXPECT_TRUE(list->currentItem()->text().contains("Br"));
    const int first = list->currentRow();
    click("bb_next1");
    EXPECT_GT(list->currentRow(), first);
    EXPECT_TRUE(list->currentItem()->text().contains("Br"));

    for (int i = 0; i < 6; ++i)
        list->setTicked(i, true);
    EXPECT_EQ(list->tickCount(), 5);
    EXPECT_FALSE(list->isTicked(5));
    const QStringList ticked = list->tickedTexts();
    click("bb_compare1");
    window::ChartView& c = chart("Chart3");
    EXPECT_EQ(c.title(), "Electrolyte activity coefficients");
    int drawn = 0;
    for (int s = 0; s < 5; ++s)
        if (c.xySeries(s)->count() > 0) {
            EXPECT_TRUE(ticked.contains(c.xySeries(s)->name())) << c.xySeries(s)->name().toStdString();
            EXPECT_TRUE(window::InLegend(*c.xySeries(s)));
            ++drawn;
        }
    EXPECT_GE(drawn, 1);
    EXPECT_EQ(find<QLineEdit>("Edit4")->text(), "0.90"); // restored after a salt's own limit
    click("bb_clearticks1");
    EXPECT_EQ(list->tickCount(), 0);
    click("bb_close1");
    EXPECT_FALSE(find<QWidget>("pn_compare1")->isVisible());
}

TEST_F(SaltTabsWindow, AnyInputChangeClearsTheTableAndTheCurves)
{
    showPage("ts_1");
    pick("cb_sal1", "NaCl");
    click("bb_calculate1");
    ASSERT_EQ(rows("sg_2"), 50);
    type("Edit4", "0.8");
    EXPECT_EQ(rows("sg_2"), 0);
    EXPECT_EQ(points("Chart3", 1), 0);
    click("bb_calculate1");
    ASSERT_EQ(rows("sg_2"), 50);
    choose("rg_plot1", 1);
    EXPECT_EQ(rows("sg_2"), 0);
    EXPECT_EQ(chart("Chart3").leftAxis()->titleText(), "lg γ±");
}

TEST_F(SaltTabsWindow, RangeAndLimitMessages)
{
    showPage("ts_1");
    pick("cb_sal1", "NaCl");
    type("Edit3", "1");
    type("Edit4", "0.5");
    click("bb_calculate1");
    ASSERT_FALSE(recorder.messages().empty());
    EXPECT_EQ(recorder.messages().front().text, "Initial concentration > ending concentration");
    EXPECT_EQ(find<QLineEdit>("Edit3")->text(), "0.499");
    EXPECT_EQ(find<QLineEdit>("Edit4")->text(), "1");
    recorder.clear();
    type("Edit3", "0");
    type("Edit4", "8");
    click("bb_calculate1");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().caption, "Attention!");
    EXPECT_TRUE(recorder.last().text.contains("concentration limit (6 molal)"));
    EXPECT_EQ(find<QLineEdit>("Edit4")->text(), "6");
    EXPECT_EQ(cell("sg_2", 0, rows("sg_2")), "6");
}

} // namespace
} // namespace veltrane::electrolytes::testing
