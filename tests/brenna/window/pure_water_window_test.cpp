// The pure-water tab as an oceanographer uses it: one temperature, a model, a
// unit; the cells must show the worked values with the tab's 3 decimals.
#include "brenna_test_support.h"

#include "common/window/tab_controls.h"

namespace veltrane::brenna::testing {
namespace {

class PureWaterWindow : public BrennaWindowTest {
protected:
    PureWaterWindow() { showPage("ts_water"); }

    //! One point at `t` °C: the start edit holds the point of a "Single point" sweep.
    void singlePoint(const QString& t)
    {
        pick("cb_num11", "Single point");
        type("ed_temstart", t);
        type("edtemend", t);
    }
};

struct WorkedValue {
    const char* t;
    int model;
    const char* humidity;
    const char* pressure; // ed_prend, "bar"
    int unit; // rg_con
    const char* perKg;
    const char* perLitre; // empty: not asserted
};

// Worked values of the three models and of the humidity, pressure and unit steps.
const WorkedValue kWorked[] = {
    { "25", 0, "100", "1.0", 2, "259.684", "" },
    { "25", 1, "100", "1.0", 2, "258.244", "" },
    { "25", 2, "100", "1.0", 2, "255.985", "" },
    { "0", 0, "100", "1.0", 2, "451.864", "" },
    { "0", 1, "100", "1.0", 2, "456.920", "" },
    { "0", 2, "100", "1.0", 2, "454.210", "" },
    { "25", 0, "50", "1.0", 2, "263.746", "" },
    // 2 "bar": per kg 2 × 259.6836; per litre × the density of water at 25 °C and 2 atm (997.094 kg/m³)
    { "25", 0, "100", "2", 2, "519.367", "517.858" },
    { "25", 0, "100", "1.0", 0, "8.310", "" },
    { "25", 0, "100", "1.0", 1, "5.815", "" },
};

TEST_F(PureWaterWindow, CellsShowTheWorkedValues)
{
    for (const auto& w : kWorked) {
        SCOPED_TRACE(std::string(w.t) + " °C, model " + std::to_string(w.model) + ", " + w.perKg);
        choose("rg_method", w.model);
        choose("rg_con", w.unit);
        singlePoint(w.t);
        type("ed_prend", w.pressure);
        type("ed_hum", w.humidity);
        click("BitBtn18");
        ASSERT_EQ(rows("sg_11"), 1);
        EXPECT_EQ(cell("sg_11", 0, 1), w.t);
        EXPECT_EQ(cell("sg_11", 1, 1), w.perKg);
        if (*w.perLitre) {
            EXPECT_EQ(cell("sg_11", 2, 1), w.perLitre);
        }
        EXPECT_EQ(points("Chart2", 0), 1);
    }
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
}

TEST_F(PureWaterWindow, UnitsRetitleTheTableAndTheChart)
{
    choose("rg_con", 0);
    EXPECT_EQ(cell("sg_11", 1, 0), "[O₂]eq,  mg/Kg");
    EXPECT_EQ(chart("Chart2").leftAxis()->titleText(), "C, mg/Kg water");
    choose("rg_plot1", 1);
    EXPECT_EQ(chart("Chart2").leftAxis()->titleText(), "C, mg/l water");
    choose("rg_temun", 1);
    EXPECT_EQ(cell("sg_11", 0, 0), "T, K");
    click("rbalt");
    EXPECT_EQ(cell("sg_11", 0, 0), "meters");
    EXPECT_EQ(find<QLineEdit>("ed_prend")->text(), "1000");
    choose("rg_un", 1);
    EXPECT_EQ(cell("sg_11", 0, 0), "feet");
    EXPECT_EQ(chart("Chart2").title(), "Oxygen solubility in water(Millero experimental data)");
    choose("rg_method", 1);
    EXPECT_EQ(chart("Chart2").title(), "Oxygen solubility in water(Garsia-Gordon equation)");
}

TEST_F(PureWaterWindow, SweepRows)
{
    pick("cb_num11", "30"); // 5 to 25: step 0.666…, cut, not rounded
    ASSERT_EQ(rows("sg_11"), 31);
    EXPECT_EQ(cell("sg_11", 0, 1), "5.00");
    EXPECT_EQ(cell("sg_11", 0, 2), "5.66");
    EXPECT_EQ(cell("sg_11", 0, 3), "6.33");
    EXPECT_EQ(cell("sg_11", 0, 31), "25");

    type("edtemend", ""); // an empty end edit leaves the table as it was
    EXPECT_EQ(rows("sg_11"), 31);
    EXPECT_EQ(cell("sg_11", 0, 31), "25");

    type("ed_temstart", "1");
    type("edtemend", "2");
    pick("cb_num11", "Single point");
    ASSERT_EQ(rows("sg_11"), 1);
    EXPECT_EQ(cell("sg_11", 0, 1), "1");

    auto* edit = find<QLineEdit>("ed_temstart");
    edit->setFocus();
    edit->setText("");
    QTest::keyClicks(edit, "-5a.2");
    EXPECT_EQ(edit->text(), "-5a.2"); // every key reaches the edit; the text is checked when it is used
}

//! What the user may type by mistake: a comma for the point, a minus sign, a
//! number far too large, two points, nothing, a word.
const char* const kBadTexts[] = { "2,5", "-5", "1e6", "0.7.4", "", "abc" };

TEST_F(PureWaterWindow, BadTextsInTheHumidityAreRefusedNamingIt)
{
    enter("ed_hum", "50");
    pick("cb_num11", "10");
    for (const char* bad : kBadTexts) {
        SCOPED_TRACE(std::string("\"") + bad + "\"");
        recorder.clear();
        typeKeys("ed_hum", bad);
        click("BitBtn18");
        ASSERT_EQ(recorder.messages().size(), 1u) << MessageTexts(recorder).join(" | ").toStdString();
        EXPECT_EQ(recorder.last().caption, "Error:");
        EXPECT_TRUE(recorder.last().text.startsWith("Humidity")) << recorder.last().text.toStdString();
        EXPECT_EQ(text("ed_hum"), "50");
        EXPECT_TRUE(cell("sg_11", 1, 1).isEmpty()); // nothing computed
        EXPECT_EQ(points("Chart2", 0), 0);
    }
    recorder.clear();
    click("BitBtn18"); // the earlier humidity computes
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
    EXPECT_EQ(cell("sg_11", 1, 11), "263.746");
}

TEST_F(PureWaterWindow, AltitudeSweepReachesTheLowerPressure)
{
    click("rbalt");
    pick("cb_num11", "10");
    click("BitBtn18");
    ASSERT_EQ(rows("sg_11"), 11);
    EXPECT_EQ(cell("sg_11", 0, 11), "1000");
    // 1000 m: Pref = 0.8861464 of the sea-level pressure at 25 °C, model 0
    const double atSea = cell("sg_11", 1, 1).toDouble();
    EXPECT_NEAR(cell("sg_11", 1, 11).toDouble() / atSea, 0.8861464, 0.00001);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(PureWaterWindow, OutOfRangeInputsAreReported)
{
    // 45..55 °C with model 0: warning, still computed
    type("ed_temstart", "45");
    type("edtemend", "55");
    click("BitBtn18");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().caption, "ATTENTION!");
    EXPECT_EQ(recorder.last().text, "Data valid only in 0-50 °C temperature range");
    EXPECT_FALSE(cell("sg_11", 1, rows("sg_11")).isEmpty());

    // 318.15..328.15 K: warning, nothing computed
    recorder.clear();
    choose("rg_temun", 1);
    type("ed_temstart", "318.15");
    type("edtemend", "328.15");
    click("BitBtn18");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().text, "Data valid only in 273.15-320.15 K temperature range");
    EXPECT_TRUE(cell("sg_11", 1, 1).isEmpty());
    EXPECT_EQ(points("Chart2", 0), 0);

    // model 2, pressure sweep to 800 mm Hg: stops with the pressure message
    recorder.clear();
    choose("rg_temun", 0);
    type("ed_temstart", "5");
    type("edtemend", "25");
    choose("rg_method", 2);
    click("rbpress");
    choose("rg_un", 1);
    type("ed_prstart", "700");
    type("ed_prend", "800");
    click("BitBtn18");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().text, "Data valid only in 675-775 mm Hg pressure range");

    // a text that is not a number stops with a message naming the edit
    recorder.clear();
    click("rbtemp");
    typeKeys("edtemend", "2O");
    click("BitBtn18");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().caption, "Error:");
    EXPECT_TRUE(recorder.last().text.startsWith("End t: \"2O\" is not a number."))
        << recorder.last().text.toStdString();
    EXPECT_EQ(text("edtemend"), "25");
}

TEST_F(PureWaterWindow, CompareModelsDrawsOneSeriesPerTickedModel)
{
    click("BitBtn24");
    auto* list = find<QListWidget>("clb_cmpmodel");
    ASSERT_TRUE(list->isVisible());
    for (int i = 0; i < 3; ++i)
        list->item(i)->setCheckState(Qt::Checked);
    click("bb_cmpmodel");
    EXPECT_FALSE(list->isVisible());
    window::ChartView& c = chart("Chart2");
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(c.xySeries(s)->count(), 51) << s;
        EXPECT_TRUE(window::InLegend(*c.xySeries(s))) << s;
    }
    // the models differ: at 25 °C the last points are the worked values
    EXPECT_NEAR(c.xySeries(0)->at(50).y(), 259.684, 0.001);
    EXPECT_NEAR(c.xySeries(1)->at(50).y(), 258.244, 0.001);
    EXPECT_NEAR(c.xySeries(2)->at(50).y(), 255.985, 0.001);
    EXPECT_EQ(find<QRadioButton>("rg_method_0")->isChecked(), true); // left on the last model run

    // two ticked: two series
    click("BitBtn24");
    list->item(1)->setCheckState(Qt::Unchecked);
    click("bb_cmpmodel");
    EXPECT_EQ(c.xySeries(0)->count(), 51);
    EXPECT_EQ(c.xySeries(1)->count(), 0);
    EXPECT_EQ(c.xySeries(2)->count(), 51);
}

TEST_F(PureWaterWindow, HumidityBarWritesTheEditAndClearsResults)
{
    click("BitBtn18");
    ASSERT_GT(points("Chart2", 0), 0);
    find<QScrollBar>("sb_hud")->setValue(60);
    EXPECT_EQ(find<QLineEdit>("ed_hum")->text(), "60");
    EXPECT_EQ(points("Chart2", 0), 0);
    EXPECT_TRUE(cell("sg_11", 1, 1).isEmpty());
}

TEST_F(PureWaterWindow, PointerReadoutFollowsTheSweep)
{
    click("BitBtn18");
    window::ChartView& c = chart("Chart2");
    emit c.pointerMoved(QPointF(12.34, 300.06));
    EXPECT_EQ(find<QLabel>("lb_readx")->text(), "T=12.3");
    EXPECT_EQ(find<QLabel>("lb_ready")->text(), "O2=300.1");
    emit c.pointerMoved(QPointF(30, 300)); // beyond trunc(25 + 1)
    EXPECT_TRUE(find<QLabel>("lb_readx")->text().isEmpty());
    click("rbpress");
    emit c.pointerMoved(QPointF(0.75, 200));
    EXPECT_EQ(find<QLabel>("lb_readx")->text(), "P=0.75");
}

} // namespace
} // namespace veltrane::brenna::testing
