/*
 * Shows a real chart view on screen, drives it with synthetic mouse events and reads the outcome
 * back from the axes, the legend, two labels, rendered pixels and the clipboard. Most tests share
 * a fixture whose line is y = 2x, so the expected axis limits and hit results follow from simple
 * arithmetic. Data values are turned into viewport pixels through the current axes, which works
 * only once the window is exposed and laid out. Pixels are whole numbers, so positions that have
 * been through the mouse are compared with a tolerance, while ranges set from data are compared
 * exactly.
 */
#include <QApplication>
#include <QClipboard>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "qt_print.h"

#include "common/window/chart_view.h"

namespace veltrane::window {
namespace {

class Chart : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_chart = std::make_unique<ChartView>("Chart1");
        m_chart->resize(500, 360);
        m_line = m_chart->addLine("O2", Qt::blue);
        // Gives 26 points from (0, 0) to (25, 50), hence the 0, 25 and 50 expected of the axes
        // after rescale().
        for (int i = 0; i <= 25; ++i)
            m_line->append(i, 2.0 * i);
        m_chart->setAxisTitles("t, °C", "[O2], micromol/Kg");
        m_chart->show();
        // A fatal failure here makes the framework skip the test body, so no test maps pixels on a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_chart.get()));
        m_chart->rescale();
        QApplication::processEvents();
    }

    // Goes from axis value to chart item, to scene, to viewport pixel. The result holds only for
    // the current ranges and size, so take it before a zoom or resize changes them.
    QPoint viewPointOf(QPointF value)
    {
        const QPointF inChart = m_chart->chart()->mapToPosition(value, m_line);
        return m_chart->mapFromScene(m_chart->chart()->mapToScene(inChart));
    }

    std::unique_ptr<ChartView> m_chart;
    QLineSeries* m_line = nullptr;
};

TEST_F(Chart, AxesFollowTheDataAndCarryTitles)
{
    EXPECT_DOUBLE_EQ(m_chart->bottomAxis()->min(), 0.0);
    EXPECT_DOUBLE_EQ(m_chart->bottomAxis()->max(), 25.0);
    EXPECT_DOUBLE_EQ(m_chart->leftAxis()->max(), 50.0);
    EXPECT_EQ(m_chart->leftAxis()->titleText(), "[O2], micromol/Kg");
    m_line->append(30, 70);
    m_chart->rescale();
    EXPECT_DOUBLE_EQ(m_chart->bottomAxis()->max(), 30.0);
    m_chart->setLegendVisible(true);
    EXPECT_TRUE(m_chart->legendVisible());
}

// The names the legend draws, as drawn (a name that does not fit is cut short).
QStringList DrawnLegendTexts(ChartView& chart)
{
    QStringList texts;
    for (QGraphicsItem* item : chart.scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        // Axis titles and labels can be text items in the same scene, so only descendants of the
        // legend count.
        if (text && text->isVisible() && chart.chart()->legend()->isAncestorOf(text))
            texts << text->toPlainText();
    }
    return texts;
}

TEST_F(Chart, TheLegendMovesToTheRightWhenItsNamesDoNotFitBelow)
{
    m_chart->setLegendVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(m_chart->chart()->legend()->alignment(), Qt::AlignBottom);

    // Three long names in a 500-pixel chart: down the right side, each whole.
    m_line->setName("Millero experimental data");
    // The single points are incidental: it is the width of the names that has to overflow the
    // space below.
    m_chart->addLine("Garsia-Gordon equation", Qt::black)->append(0, 1);
    m_chart->addLine("Recommended tabular data", Qt::red)->append(0, 2);
    QApplication::processEvents();
    EXPECT_EQ(m_chart->chart()->legend()->alignment(), Qt::AlignRight);
    m_chart->chart()->layout()->activate(); // as the next paint does
    const QStringList drawn = DrawnLegendTexts(*m_chart);
    for (const char* name : { "Millero experimental data", "Garsia-Gordon equation", "Recommended tabular data" })
        EXPECT_TRUE(drawn.contains(name)) << name << " drawn as " << drawn.join(" | ").toStdString();

    // A wide chart has room below again.
    m_chart->resize(1200, 360);
    QApplication::processEvents();
    EXPECT_EQ(m_chart->chart()->legend()->alignment(), Qt::AlignBottom);

    // A side the caller chose stays.
    m_chart->chart()->legend()->setAlignment(Qt::AlignTop);
    // This is narrower than the 500 pixels that sent the legend to the right above, so only the
    // caller's choice can keep it at the top.
    m_chart->resize(300, 360);
    QApplication::processEvents();
    EXPECT_EQ(m_chart->chart()->legend()->alignment(), Qt::AlignTop);
}

TEST_F(Chart, PointerReadoutShowsAxisValuesAndBlanksOutsideTheRange)
{
    QLabel x, y;
    m_chart->connect(m_chart.get(), &ChartView::pointerMoved, [&](QPointF v) {
        // Each prefix is followed by a field width and a number of decimals: 7.0 with 4 and 1
        // gives "O2= 7.0", padded by one blank. The 25.0 is the upper limit for x.
        ShowPointerReadout(x, y, v, 25.0, ReadoutFormat { "T=", 4, 1, "O2=", 4, 1 });
    });
    QTest::mouseMove(m_chart->viewport(), viewPointOf({ 12.5, 20.0 }));
    // The move reaches the view through the event queue, later on a loaded machine.
    (void)QTest::qWaitFor([&] { return !x.text().isEmpty(); }, 2000);
    // The pointer sits on a whole pixel, so the decimal may differ from 12.5 and is left out of
    // the comparison.
    EXPECT_EQ(x.text().left(5), "T=12.");
    EXPECT_TRUE(y.text().startsWith("O2=20.") || y.text().startsWith("O2=19.")) << y.text().toStdString();
    const auto value = m_chart->valueAt(viewPointOf({ 12.5, 20.0 }));
    ASSERT_TRUE(value.has_value());
    EXPECT_NEAR(value->x(), 12.5, 0.1);
    EXPECT_NEAR(value->y(), 20.0, 0.2);

    // x = 26 lies beyond the limit of 25, and that blanks both labels although y is an ordinary
    // value.
    ShowPointerReadout(x, y, QPointF(26.0, 3.0), 25.0, ReadoutFormat { "T=", 4, 1, "O2=", 4, 1 });
    EXPECT_EQ(x.text(), "");
    EXPECT_EQ(y.text(), "");
    ShowPointerReadout(x, y, QPointF(3.25, 7.0), 25.0, ReadoutFormat { "C=", 4, 2, "O2=", 4, 1 });
    EXPECT_EQ(x.text(), "C=3.25");
    EXPECT_EQ(y.text(), "O2= 7.0");
    EXPECT_FALSE(ReadoutInRange(-0.001, 10));
    // The limit is not a fixed margin: 10.9 passes against 10, yet 11.0 fails against 10.5, which
    // is a smaller excess. Comparing the whole part of the value, 10 and 11, with the limit gives
    // both results.
    EXPECT_TRUE(ReadoutInRange(10.9, 10));
    EXPECT_FALSE(ReadoutInRange(11.0, 10.5));

    EXPECT_EQ(m_chart->seriesNear(viewPointOf({ 12.5, 25.0 })), 0); // on the line y = 2x
    // At x = 12.5 the line is at 25, so a pointer at 40 is 15 units off and gets -1, the answer
    // for no series.
    EXPECT_EQ(m_chart->seriesNear(viewPointOf({ 12.5, 40.0 })), -1);
}

TEST_F(Chart, DragDownRightZoomsAndDragUpLeftRestores)
{
    // Axis values grow upwards while pixels grow downwards, so going from y = 30 to y = 10 is a
    // drag down. Both corners are computed before the press, with the unzoomed ranges.
    const QPoint a = viewPointOf({ 5, 30 }), b = viewPointOf({ 15, 10 });
    QTest::mousePress(m_chart->viewport(), Qt::LeftButton, {}, a);
    QTest::mouseMove(m_chart->viewport(), b);
    QTest::mouseRelease(m_chart->viewport(), Qt::LeftButton, {}, b);
    EXPECT_TRUE(m_chart->isZoomed());
    EXPECT_NEAR(m_chart->bottomAxis()->min(), 5.0, 0.2);
    EXPECT_NEAR(m_chart->bottomAxis()->max(), 15.0, 0.2);
    EXPECT_NEAR(m_chart->leftAxis()->min(), 10.0, 0.3);

    // Fixed pixels are enough because only the direction counts: 100 left and 100 up. No move is
    // sent in between, so press and release alone must restore the ranges.
    QTest::mousePress(m_chart->viewport(), Qt::LeftButton, {}, QPoint(300, 250));
    QTest::mouseRelease(m_chart->viewport(), Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_FALSE(m_chart->isZoomed());
    EXPECT_DOUBLE_EQ(m_chart->bottomAxis()->max(), 25.0);
}

TEST_F(Chart, RestoringAZoomPutsAFixedRangeBack)
{
    // The data reach only 50, so a restore that merely rescaled to the data would not give the 100
    // expected below.
    m_chart->setLeftRange(0, 100);
    const QPoint a = viewPointOf({ 5, 60 }), b = viewPointOf({ 15, 20 });
    QTest::mousePress(m_chart->viewport(), Qt::LeftButton, {}, a);
    QTest::mouseMove(m_chart->viewport(), b);
    QTest::mouseRelease(m_chart->viewport(), Qt::LeftButton, {}, b);
    ASSERT_TRUE(m_chart->isZoomed());
    EXPECT_LT(m_chart->leftAxis()->max(), 100.0);

    m_chart->restoreZoom();
    EXPECT_DOUBLE_EQ(m_chart->leftAxis()->min(), 0.0);
    EXPECT_DOUBLE_EQ(m_chart->leftAxis()->max(), 100.0);
}

TEST_F(Chart, PicturesHaveTheChartSize)
{
    const QImage image = m_chart->toImage();
    EXPECT_EQ(image.size(), m_chart->size());
    int blue = 0;
    // Pure blue has red 0 and blue 255 and is counted; a white background also has blue 255, but
    // its red of 255 rules it out.
    for (int yy = 0; yy < image.height(); ++yy)
        for (int xx = 0; xx < image.width(); ++xx)
            if (QColor(image.pixel(xx, yy)).blue() > 200 && QColor(image.pixel(xx, yy)).red() < 80)
                ++blue;
    EXPECT_GT(blue, 100); // the line was drawn
    const QByteArray svg = m_chart->toSvg();
    EXPECT_TRUE(svg.contains("<svg"));
    m_chart->copyVectorToClipboard();
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat("image/svg+xml"));
    m_chart->copyBitmapToClipboard();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST(ChartSeries, PieAndPointsAndClearing)
{
    ChartView chart("Chart2");
    QScatterSeries* points = chart.addPoints("data", Qt::blue, QScatterSeries::MarkerShapeRectangle);
    points->append(1, 1);
    QPieSeries* pie = chart.addPie("pie");
    pie->append("Cu", 40);
    EXPECT_EQ(chart.seriesCount(), 2);
    EXPECT_EQ(chart.xySeries(0), points);
    // The pie takes index 1 in the same numbering as the points, but it has no x and y values, so
    // the lookup gives null.
    EXPECT_EQ(chart.xySeries(1), nullptr);
    // Clearing empties the series but keeps the objects, which is why both pointers can still be
    // used afterwards.
    chart.clearAllSeries();
    EXPECT_EQ(points->count(), 0);
    EXPECT_EQ(pie->count(), 0);
}

} // namespace
} // namespace veltrane::window
