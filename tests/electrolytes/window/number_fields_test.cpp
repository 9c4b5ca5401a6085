// What the tabs do with a number that cannot be used: a range field refuses it
// at "Calculate" (or a comparison) with a message naming the field and what it
// accepts, shows its earlier value again, and nothing is calculated.
#include "electrolytes_test_support.h"

namespace veltrane::electrolytes::testing {
namespace {

class NumberFieldsTest : public ElectrolytesWindowTest {
protected:
    //! The table and the points of every series of a tab, as text.
    QString results(const QString& gridName, const QString& chartName) const
    {
        QStringList texts;
        for (const QStringList& row : window::GridCells(grid(gridName)))
            texts << row.join('\t');
        window::ChartView& c = chart(chartName);
        for (int s = 0; s < c.seriesCount(); ++s)
            for (const QPointF& p : c.xySeries(s)->points())
                texts << QString::number(p.x()) + "," + QString::number(p.y());
        return texts.join('\n');
    }
};

struct BadText {
    const char* typed;
    const char* why; // a piece of the message
};

void PrintTo(const BadText& c, std::ostream* os)
{
    *os << "\"" << c.typed << "\"";
}

class BadTexts : public NumberFieldsTest, public ::testing::WithParamInterface<BadText> { };

TEST_P(BadTexts, InTheSalinityRangeAreRefusedAndChangeNoResult)
{
    showPage("TabSheet2");
    pick("cb_5", "10");
    click("bb_calculate5");
    ASSERT_EQ(rows("sg_ion"), 10);
    const QString calculated = results("sg_ion", "Chart4");
    recorder.clear();
    type("ed_sMax", GetParam().typed);
    const QString typed = results("sg_ion", "Chart4");
    click("bb_calculate5");
    ASSERT_EQ(recorder.messages().size(), 1u) << MessageTexts(recorder).join("\n").toStdString();
    EXPECT_EQ(recorder.last().caption, "Error:");
    const QString message = recorder.last().text;
    EXPECT_TRUE(message.startsWith("Salinity range, to: ")) << message.toStdString();
    EXPECT_TRUE(message.contains(GetParam().why)) << message.toStdString();
    EXPECT_EQ(text("ed_sMax"), "50.00");
    // Calculate changed nothing (typing had cleared the stale table already)
    EXPECT_EQ(results("sg_ion", "Chart4"), typed);
    EXPECT_EQ(rows("sg_ion"), 0);
    // the earlier value is the one used from now on
    click("bb_calculate5");
    EXPECT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(results("sg_ion", "Chart4"), calculated);
}

INSTANTIATE_TEST_SUITE_P(Seawater, BadTexts,
    ::testing::Values(BadText { "2,5", "\".\" (point) as the decimal separator" },
        BadText { "-5", "\"-5\" is not accepted here" }, BadText { "1e6", "a number from 0 to 1000 ‰" },
        BadText { "0.7.4", "\"0.7.4\" is not a number" }, BadText { "", "a number is needed" },
        BadText { "abc", "\"abc\" is not a number" }));

struct RangeEnd {
    const char* page;
    const char* field;
    const char* label;
    const char* command; // the button that reads the range
    const char* grid;
    const char* chart;
};

class NegativeRangeEnds : public NumberFieldsTest, public ::testing::WithParamInterface<RangeEnd> { };

TEST_P(NegativeRangeEnds, AreRefusedNamingTheField)
{
    const RangeEnd& c = GetParam();
    showPage(c.page);
    const QString earlier = text(c.field);
    recorder.clear();
    type(c.field, "-5");
    const QString before = results(c.grid, c.chart);
    click(c.command);
    ASSERT_EQ(recorder.messages().size(), 1u) << MessageTexts(recorder).join("\n").toStdString();
    EXPECT_TRUE(recorder.last().text.startsWith(QString(c.label) + ": \"-5\" is not accepted here."))
        << recorder.last().text.toStdString();
    EXPECT_EQ(text(c.field), earlier);
    EXPECT_EQ(results(c.grid, c.chart), before);
}

INSTANTIATE_TEST_SUITE_P(EveryTab, NegativeRangeEnds,
    ::testing::Values(RangeEnd { "ts_1", "Edit3", "Concentration range, from", "bb_calculate1", "sg_2", "Chart3" },
        RangeEnd { "ts_1", "Edit4", "Concentration range, to", "bb_cmpmodels1", "sg_2", "Chart3" },
        RangeEnd { "ts_2", "Edit1", "Concentration range, from", "bb_cmpmodels2", "sg_out", "Chart1" },
        RangeEnd { "ts_2", "Edit2", "Concentration range, to", "bb_calculate2", "sg_out", "Chart1" },
        RangeEnd { "ts_3", "Edit7", "Ionic strength range (Im), from", "bb_calculate3", "sg_23", "Chart2" },
        RangeEnd { "ts_3", "Edit8", "Ionic strength range (Im), to", "bb_cmpfon", "sg_23", "Chart2" },
        RangeEnd { "TabSheet2", "ed_sMin", "Salinity range, from", "bb_recalc", "sg_ion", "Chart4" }),
    [](const auto& info) { return std::string(info.param.field); });

TEST_F(NumberFieldsTest, ComparisonsReadTheRangeFirst)
{
    struct Case {
        const char* page;
        const char* open; // the button that shows the panel
        const char* list;
        const char* field;
        const char* compare;
        const char* chart;
    };
    const Case cases[] = {
        { "ts_1", "bb_cmpsalts1", "clb_salts1", "Edit4", "bb_compare1", "Chart3" },
        { "ts_3", "bb_cmpions3", "clb_ions3", "Edit8", "bb_compare3", "Chart2" },
        { "TabSheet2", "bb_cmpions5", "clb_ions5", "ed_sMax", "bb_compare5", "Chart4" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        showPage(c.page);
        click(c.open);
        get<window::TickList>(c.list).setTicked(0, true);
        recorder.clear();
        type(c.field, "0.7.4");
        click(c.compare);
        ASSERT_EQ(recorder.messages().size(), 1u) << MessageTexts(recorder).join("\n").toStdString();
        EXPECT_TRUE(recorder.last().text.contains(": \"0.7.4\" is not a number")) << recorder.last().text.toStdString();
        EXPECT_EQ(points(c.chart, 0), 0);
    }
}

TEST_F(NumberFieldsTest, TheScaleChosenNamesTheRange)
{
    showPage("ts_3");
    choose("rg_3", 1);
    type("Edit8", "x");
    click("bb_calculate3");
    showPage("TabSheet2");
    click("rg_scale5_1");
    type("ed_sMax", "1001");
    click("bb_calculate5");
    ASSERT_EQ(recorder.messages().size(), 2u);
    EXPECT_TRUE(recorder.messages()[0].text.startsWith("Ionic strength range (Ic), to: \"x\" is not a number"))
        << recorder.messages()[0].text.toStdString();
    EXPECT_TRUE(recorder.messages()[1].text.startsWith("Chlorinity range, to: \"1001\" is not accepted here"))
        << recorder.messages()[1].text.toStdString();
    EXPECT_TRUE(recorder.messages()[1].text.contains("from 0 to 1000 g/kg"))
        << recorder.messages()[1].text.toStdString();
}

} // namespace
} // namespace veltrane::electrolytes::testing
