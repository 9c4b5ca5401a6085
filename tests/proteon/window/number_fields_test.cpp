// What the pages do with a number that cannot be used: a field refuses it at
// "Calculate" with a message naming the field, shows its earlier value again
// and nothing is calculated; a grid cell is named by page, row and column and
// selected. And a block of a result table copies as tab-separated text.
#include <QLineEdit>

#include "proteon_test_support.h"

namespace veltrane::proteon::testing {
namespace {

//! Every point drawn on a chart, series by series.
QList<QList<QPointF>> Drawn(window::ChartView& chart)
{
    QList<QList<QPointF>> drawn;
    for (int s = 0; s < chart.seriesCount(); ++s)
        drawn << chart.xySeries(s)->points();
    return drawn;
}

class NumberFieldsTest : public ProteonWindowTest {
protected:
    //! The oxalate example of "Weak complexation", calculated.
    void calculateExample()
    {
        showPage("ts_6");
        recorder.queueAnswer(true);
        click("bb_example");
        click("bb_calc");
        ASSERT_EQ(cell("sg_Husl", 0, 1), "3.698");
        recorder.clear();
    }

    //! The results of "Weak complexation": apparent constants and both charts.
    QString weakResults() const
    {
        QStringList texts;
        for (int c = 0; c < 4; ++c)
            texts << cell("sg_Husl", c, 1);
        for (const char* name : { "Chart4", "Chart3" })
            for (const QList<QPointF>& series : Drawn(chart(name))) {
                texts << QString::number(series.size());
                for (const QPointF& p : series)
                    texts << QString::number(p.x()) + "," + QString::number(p.y());
            }
        return texts.join(' ');
    }

    //! The error messages recorded (the notes of a calculation left out).
    QStringList refusals() const
    {
        QStringList texts;
        for (const auto& m : recorder.messages())
            if (m.caption == "Error:")
                texts << m.text;
        return texts;
    }
};

struct BadText {
    const char* field;
    const char* label; // how the message names the field
    const char* typed;
    const char* why; // a piece of the message
};

void PrintTo(const BadText& c, std::ostream* os)
{
    *os << c.field << " \"" << c.typed << "\"";
}

class BadTexts : public NumberFieldsTest, public ::testing::WithParamInterface<BadText> { };

TEST_P(BadTexts, AreRefusedAtCalculateAndChangeNoResult)
{
    const BadText& c = GetParam();
    calculateExample();
    const QString earlier = text(c.field);
    const QString results = weakResults();
    type(c.field, c.typed);
    click("bb_calc");
    ASSERT_EQ(recorder.messages().size(), 1u) << MessageTexts(recorder).join("\n").toStdString();
    EXPECT_EQ(recorder.last().caption, "Error:");
    const QString message = recorder.last().text;
    EXPECT_TRUE(message.startsWith(QString(c.label) + ": ")) << message.toStdString();
    EXPECT_TRUE(message.contains(c.why)) << message.toStdString();
    EXPECT_EQ(text(c.field), earlier);
    EXPECT_EQ(weakResults(), results);
    // the earlier value is the one used from now on (with the example's note on its background)
    recorder.clear();
    click("bb_calc");
    EXPECT_TRUE(refusals().isEmpty()) << refusals().join("\n").toStdString();
    EXPECT_EQ(weakResults(), results);
}

INSTANTIATE_TEST_SUITE_P(WeakComplexation, BadTexts,
    ::testing::Values(BadText { "ed_pHmax", "pH range, to", "2,5", "\".\" (point) as the decimal separator" },
        BadText { "ed_pHmax", "pH range, to", "-5", "\"-5\" is not accepted here" },
        BadText { "ed_pHmax", "pH range, to", "1e6", "a number from 0 to 14" },
        BadText { "ed_pHmax", "pH range, to", "0.7.4", "\"0.7.4\" is not a number" },
        BadText { "ed_pHmax", "pH range, to", "", "a number is needed" },
        BadText { "ed_pHmax", "pH range, to", "abc", "\"abc\" is not a number" },
        BadText { "ed_background", "Background ion concentration", "0.7.4", "\"0.7.4\" is not a number" },
        BadText { "ed_pHmin", "pH range, from", "15", "\"15\" is not accepted here" }));

struct RangeEnd {
    const char* page;
    const char* field;
    const char* label;
    const char* calculate;
    const char* chart;
};

class NegativeRangeEnds : public NumberFieldsTest, public ::testing::WithParamInterface<RangeEnd> { };

TEST_P(NegativeRangeEnds, AreRefusedNamingTheField)
{
    const RangeEnd& c = GetParam();
    showPage(c.page);
    if (QString(c.page) == "ts_3")
        choose("rg_io", 0); // the built-in inorganic acids: the organic list is empty
    const QString earlier = text(c.field);
    recorder.clear();
    type(c.field, "-5");
    click(c.calculate);
    ASSERT_EQ(recorder.messages().size(), 1u) << MessageTexts(recorder).join("\n").toStdString();
    EXPECT_TRUE(recorder.last().text.startsWith(QString(c.label) + ": \"-5\" is not accepted here."))
        << recorder.last().text.toStdString();
    EXPECT_EQ(text(c.field), earlier);
    int drawn = 0;
    for (const QList<QPointF>& series : Drawn(chart(c.chart)))
        drawn += static_cast<int>(series.size());
    EXPECT_EQ(drawn, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, NegativeRangeEnds,
    ::testing::Values(RangeEnd { "ts_3", "ed_sl1_3", "Salinity range, from", "BitBtn20", "Chart1" },
        RangeEnd { "ts_3", "ed_sl2_3", "Salinity range, to", "BitBtn20", "Chart1" },
        RangeEnd { "ts_5", "Edit6", "Salinity range, from", "BitBtn21", "Chart7" },
        RangeEnd { "ts_5", "Edit7", "Salinity range, to", "BitBtn21", "Chart7" },
        RangeEnd { "ts_8", "Edit17", "Ionic strength range, from", "BitBtn22", "Chart2" },
        RangeEnd { "ts_8", "Edit18", "Ionic strength range, to", "BitBtn22", "Chart2" },
        RangeEnd { "ts_1", "ed_io1", "Concentration range, from", "BitBtn23", "Chart5" },
        RangeEnd { "ts_1", "ed_io2", "Concentration range, to", "BitBtn23", "Chart5" },
        RangeEnd { "ts_6", "ed_background", "Background ion concentration", "bb_calc", "Chart4" }),
    [](const auto& info) { return std::string(info.param.field); });

TEST_F(NumberFieldsTest, ChlorinityChosenNamesTheRangeAsChlorinity)
{
    showPage("ts_5");
    click("rb_clor2");
    type("Edit7", "x");
    click("BitBtn21");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.last().text.startsWith("Chlorinity range, to: \"x\" is not a number"))
        << recorder.last().text.toStdString();
}

TEST_F(NumberFieldsTest, ComplexConstantTypedWrongIsRefusedInItsCell)
{
    calculateExample();
    const QString results = weakResults();
    QTableWidget& complexes = grid("sg_MHAn");
    // typed and committed with Enter; then typed and left open while "Calculate" is pressed
    for (bool enter : { true, false }) {
        SCOPED_TRACE(enter ? "Enter" : "Calculate");
        recorder.clear();
        complexes.setCurrentCell(1, 0);
        complexes.editItem(complexes.item(1, 0));
        auto* editor = qobject_cast<QLineEdit*>(complexes.indexWidget(complexes.currentIndex()));
        ASSERT_NE(editor, nullptr);
        editor->setText("0.57x");
        if (enter)
            QTest::keyClick(editor, Qt::Key_Return);
        else
            click("bb_calc");
        QCoreApplication::processEvents();
        ASSERT_EQ(recorder.messages().size(), 1u) << MessageTexts(recorder).join("\n").toStdString();
        EXPECT_TRUE(
            recorder.last().text.startsWith("Weak complexation, row 1, column \"lgK(ML)\": \"0.57x\" is not a number"))
            << recorder.last().text.toStdString();
        EXPECT_EQ(cell("sg_MHAn", 0, 1), "0.57");
        EXPECT_EQ(weakResults(), results);
    }
}

TEST_F(NumberFieldsTest, ComplexConstantThatIsNoNumberStopsTheCalculationAtItsCell)
{
    calculateExample();
    // a text that reached the cell without its editor (pasted, or written by a program)
    window::SetCell(grid("sg_MHAn"), 0, 1, "0.57x");
    grid("sg_MHAn").setCurrentCell(1, 3);
    click("bb_calc");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.last().text.startsWith("Weak complexation, row 1, column \"lgK(ML)\": \"0.57x\""))
        << recorder.last().text.toStdString();
    EXPECT_EQ(grid("sg_MHAn").currentRow(), 1);
    EXPECT_EQ(grid("sg_MHAn").currentColumn(), 0);
    // the change of the cell cleared the results, and nothing was calculated from it
    EXPECT_EQ(cell("sg_Husl", 0, 1), "");
    EXPECT_EQ(chart("Chart3").seriesCount(), 0);
    EXPECT_EQ(chart("Chart4").seriesCount(), 0);
    // an empty cell is no constant, and the calculation goes on without it
    window::SetCell(grid("sg_MHAn"), 0, 1, "");
    recorder.clear();
    click("bb_calc");
    EXPECT_TRUE(refusals().isEmpty()) << refusals().join("\n").toStdString();
    EXPECT_EQ(cell("sg_Husl", 0, 1), "4.272");
}

TEST_F(NumberFieldsTest, ThreeByThreeBlockOfTheResultTableCopies)
{
    showPage("ts_5");
    pick("cb_5", "10");
    click("BitBtn21");
    QString expected;
    for (int r = 2; r < 5; ++r)
        expected += cell("sg_ex_5", 1, r) + "\t" + cell("sg_ex_5", 2, r) + "\t" + cell("sg_ex_5", 3, r) + "\n";
    EXPECT_EQ(test::CopyBlock(grid("sg_ex_5"), 1, 2, 3, 3), expected);
    // a block of three full rows of three cells, none of them empty
    EXPECT_EQ(expected.split('\n', Qt::SkipEmptyParts).size(), 3);
    EXPECT_FALSE(expected.contains("\t\t") || expected.startsWith('\t') || expected.contains("\t\n"));
}

} // namespace
} // namespace veltrane::proteon::testing
