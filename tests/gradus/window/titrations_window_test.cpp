// The titration window driven as a teacher drives it: each system with its
// bars, the constants and the pie moved, the metal display, the curve-matching
// exercise with its answer, each chart copied, a chart printed into a dragged
// rectangle.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "common/window/chart_view.h"
#include "common/window/messages.h"
#include "common/window/user_dialogs.h"
#include "common_window/qt_print.h"
#include "gradus/window/demo_window.h"
#include "gradus/window/titration_panels.h"
#include "gradus/window/titrations_window.h"
#include "support/window_driver.h"

namespace veltrane::gradus {
namespace {

class TitrationsWindowTest : public ::testing::Test, public test::WindowDriver {
protected:
    TitrationsWindowTest()
        : WindowDriver(&window)
    {
        window.resize(740, 560);
    }

    void trigger(const QString& action) { get<QAction>(action).trigger(); }
    //! Moves a bar to the position of `value` as a user would.
    void move(Bar which, double value) { window.bar(which)->setValue(ScaleOf(QuantityOfBar(which)).position(value)); }
    QLineSeries* speciesLine(int index) const
    {
        return qobject_cast<QLineSeries*>(window.speciesChart()->series(index));
    }

    TTitrations window;
};

struct BarsCase {
    int system;
    std::vector<const char*> shown;
};

TEST_F(TitrationsWindowTest, EachSystemShowsItsOwnBars)
{
    const std::vector<BarsCase> cases = {
        { 1, { "ScrollBarpC", "ScrollBarpM", "ScrollBarK1", "ScrollBarML" } },
        { 2,
            { "ScrollBarpC", "ScrollBarpM", "ScrollBarK1", "ScrollBarK2", "ScrollBarML", "ScrollBarML2",
                "ScrollBarMHL" } },
        { 3, { "ScrollBarCML", "ScrollBarK1", "ScrollBarML", "ScrollBarML3" } },
        { 4, { "ScrollBarMOH" } },
    };
    for (const BarsCase& c : cases) {
        window.chooseSystem(c.system);
        QStringList shown;
        for (QScrollBar* bar : window.findChildren<QScrollBar*>())
            if (bar->objectName().startsWith(QStringLiteral("ScrollBar")) && !bar->isHidden()
                && bar->objectName() != QStringLiteral("ScrollBarPie"))
                shown << bar->objectName();
        QStringList expected;
        for (const char* name : c.shown)
            expected << QString::fromLatin1(name);
        shown.sort();
        expected.sort();
        EXPECT_EQ(shown, expected) << "system " << c.system;
        EXPECT_FALSE(find<QScrollBar>("ScrollBarPie")->isHidden());
        // The species chart: the free component and every species but the hydroxide.
        EXPECT_EQ(
            window.speciesChart()->title().trimmed(), find<QListWidget>("AcidsBox")->currentItem()->text().trimmed());
        EXPECT_EQ(find<QAction>("DisplayAsMenu")->isEnabled(), c.system != 4);
        EXPECT_EQ(find<QAction>("CurveMatchingMenu")->isEnabled(), c.system == 2);
    }
    EXPECT_EQ(find<QLabel>("Kw")->text(), "Lg Kw=-13.8");
}

TEST_F(TitrationsWindowTest, LabelsShowTheirValueWithOneDecimal)
{
    window.chooseSystem(2);
    EXPECT_EQ(find<QLabel>("LabelpC")->text(), "lg L(T)=- 2.0");
    EXPECT_EQ(find<QLabel>("LabelK1")->text(), "lg K(HL)= 9.0");
    EXPECT_EQ(find<QLabel>("LabelK2")->text(), "lg K(H2L)= 6.0");
    window.chooseSystem(3);
    EXPECT_EQ(find<QLabel>("labelCML")->text(), "lg L(T)=- 2.0=lg M(T)");
    EXPECT_EQ(find<QLabel>("LabelML3")->text(), "lg B(MH-1L)= 1.4");
    window.chooseSystem(4);
    move(Bar::MOH, -10.5);
    EXPECT_EQ(find<QLabel>("LabelMOH")->text(), "lg *K1=-10.5");
    EXPECT_DOUBLE_EQ(window.model().system().lgBeta[0], -10.5);
}

TEST_F(TitrationsWindowTest, LgKHLCarriesLgBetaH2LInSystem2AndEveryMoveRedraws)
{
    window.chooseSystem(2);
    const qreal before = qobject_cast<QLineSeries*>(window.titrationChart()->series(0))->at(39).y();
    move(Bar::K1, 9.5);
    EXPECT_EQ(find<QLabel>("LabelK1")->text(), "lg K(HL)= 9.5");
    EXPECT_NEAR(window.model().system().lgBeta[0], 9.5, 1e-9);
    EXPECT_NEAR(window.model().system().lgBeta[1], 15.5, 1e-9); // lg K(H2L) 6.0 stays
    EXPECT_NEAR(window.model().stepwise().lgKH2L, 6.0, 1e-12);
    EXPECT_NEAR(window.model().system().lgBeta[4], 13.0, 1e-9); // lg β(MHL) follows only its own bar
    const auto* calc = qobject_cast<QLineSeries*>(window.titrationChart()->series(0));
    EXPECT_EQ(calc->count(), 125);
    EXPECT_NE(calc->at(39).y(), before);
    EXPECT_DOUBLE_EQ(calc->at(39).y(), window.model().titration().pH[40]);
}

TEST_F(TitrationsWindowTest, PieBarShowsTheDistributionAtItsPH)
{
    window.chooseSystem(2);
    auto* pie = qobject_cast<QPieSeries*>(window.pieChart()->series(0));
    ASSERT_NE(pie, nullptr);
    find<QScrollBar>("ScrollBarPie")->setValue(26);
    EXPECT_EQ(find<QLabel>("pHsel")->text(), "pH= 7.0");
    EXPECT_EQ(window.pieChart()->title(), "H2L+M \u00bb ML+ML2+MHL at pH  7.0");
    double sum = 0;
    for (QPieSlice* slice : pie->slices())
        sum += slice->value();
    EXPECT_NEAR(sum, 100.0, 0.01);
    EXPECT_NEAR(pie->slices()[0]->value(), window.model().percentages().free[25], 1e-4);
    EXPECT_EQ(pie->slices()[0]->color(), QColor(255, 0, 0));
    EXPECT_EQ(pie->slices()[4]->color(), QColor(0, 255, 255)); // white drawn in aqua after a move of the bar
    find<QScrollBar>("ScrollBarPie")->setValue(0);
    EXPECT_EQ(find<QScrollBar>("ScrollBarPie")->value(), 1);
    EXPECT_EQ(find<QLabel>("pHsel")->text(), "pH= 2.0");
}

TEST_F(TitrationsWindowTest, DisplayAsPercentMetalAndBack)
{
    window.chooseSystem(2);
    EXPECT_EQ(speciesLine(0)->name(), "Free Ligand");
    trigger("DisplayAsMenu");
    EXPECT_EQ(find<QAction>("DisplayAsMenu")->text(), "Display as % L ");
    EXPECT_EQ(window.speciesChart()->leftAxis()->titleText(), "% of Metal");
    EXPECT_EQ(speciesLine(0)->name(), "Free metal");
    EXPECT_NEAR(speciesLine(0)->at(0).y(), window.model().percentages().free[1], 1e-4);
    EXPECT_GT(speciesLine(0)->at(0).y(), 95.0); // the metal is free at pH 2.2
    trigger("DisplayAsMenu");
    EXPECT_EQ(find<QAction>("DisplayAsMenu")->text(), "&Display as % M");
    EXPECT_EQ(window.speciesChart()->leftAxis()->titleText(), "% of Ligand");
    EXPECT_EQ(speciesLine(0)->name(), "Free Ligand");
    // Choosing a system shows the ligand again.
    trigger("DisplayAsMenu");
    window.chooseSystem(1);
    EXPECT_EQ(speciesLine(0)->name(), "Free Ligand");
    EXPECT_EQ(find<QAction>("DisplayAsMenu")->text(), "&Display as % M");
    EXPECT_EQ(window.speciesChart()->leftAxis()->titleText(), "% of ligand");
    window.chooseSystem(2);
    // Every sweep point's percentages add up to 100.
    for (int j = 0; j < 50; ++j) {
        double sum = 0;
        for (int i = 0; i < 6; ++i)
            sum += speciesLine(i)->at(j).y(); // weighted by the ligands each species holds
        EXPECT_NEAR(sum, 100.0, 0.05) << "pH " << speciesLine(0)->at(j).x();
    }
}

TEST_F(TitrationsWindowTest, CurveMatchingInSystem2WithTheAnswer)
{
    window.chooseSystem(2);
    trigger("CurveMatchingMenu");
    EXPECT_FALSE(find<QPlainTextEdit>("OnOffHelp")->isHidden());
    EXPECT_FALSE(find<QLabel>("ExpLabel")->isHidden());
    EXPECT_EQ(find<QLabel>("ExpLabel")->text(), "Experimental curve ------");
    auto* experimental = qobject_cast<QLineSeries*>(window.titrationChart()->series(2));
    EXPECT_EQ(experimental->count(), 125);
    EXPECT_FLOAT_EQ(static_cast<float>(experimental->at(39).y()), 5.194f);

    // The settings of the help memo and the answer.
    move(Bar::pC, -2.0);
    move(Bar::pM, -2.2);
    move(Bar::K1, 9.0);
    move(Bar::K2, 5.0);
    move(Bar::ML, 8.0);
    move(Bar::ML2, 6.0);
    move(Bar::MHL, 5.0);
    auto* calc = qobject_cast<QLineSeries*>(window.titrationChart()->series(0));
    for (int i : { 10, 40, 80, 82, 100 })
        EXPECT_NEAR(calc->at(i - 1).y(), experimental->at(i - 1).y(), 0.005) << "a = " << i / 40.0;

    auto* answer = find<QPushButton>("AnswerBtn");
    EXPECT_FALSE(answer->isHidden());
    QTest::mouseClick(answer, Qt::LeftButton);
    EXPECT_FALSE(find<QWidget>("AnswerPanel")->isHidden());
    EXPECT_EQ(find<QPlainTextEdit>("AnswerMemo")->toPlainText(), "lg K(ML)=8.0\nlg K(ML2)=6.0\nlg K(M+HL)=5.0");
    QTest::mouseClick(find<QPushButton>("AnswerCancel"), Qt::LeftButton);
    EXPECT_TRUE(find<QWidget>("AnswerPanel")->isHidden());

    // Another system ends the exercise's controls; the menu item is disabled there.
    window.chooseSystem(1);
    EXPECT_TRUE(find<QPlainTextEdit>("OnOffHelp")->isHidden());
    EXPECT_TRUE(find<QLabel>("ExpLabel")->isHidden());
    EXPECT_EQ(qobject_cast<QLineSeries*>(window.titrationChart()->series(2))->count(), 0);
}

struct CopyCase {
    ChartChoice chart;
    bool bitmap;
};

TEST_F(TitrationsWindowTest, CopiesTheChosenChartAsTheChosenKind)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const CopyCase& c : std::vector<CopyCase> { { ChartChoice::Titration, false }, { ChartChoice::Species, true },
             { ChartChoice::Pie, false }, { ChartChoice::Titration, true } }) {
        QApplication::clipboard()->clear();
        trigger("CopyMenu");
        EXPECT_FALSE(window.clipPanel()->isHidden());
        window.clipPanel()->choose(c.chart, c.bitmap);
        QTest::mouseClick(find<QPushButton>("CopyBtn"), Qt::LeftButton);
        EXPECT_TRUE(window.clipPanel()->isHidden());
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->hasImage());
        EXPECT_EQ(data->hasFormat(QStringLiteral("image/svg+xml")), !c.bitmap);
        const QImage image = qvariant_cast<QImage>(data->imageData());
        window::ChartView* chart = c.chart == ChartChoice::Titration ? window.titrationChart()
            : c.chart == ChartChoice::Species                        ? window.speciesChart()
                                                                     : window.pieChart();
        EXPECT_EQ(image.size() / image.devicePixelRatio(), chart->size());
    }
}

TEST_F(TitrationsWindowTest, PrintsTheChosenChartIntoTheDraggedRectangle)
{
    QTemporaryDir folder;
    window::ScriptedDialogs dialogs(folder.path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    trigger("PrintMenu");
    PrintPanel* panel = window.printPanel();
    EXPECT_FALSE(panel->isHidden());
    auto* print = find<QPushButton>("PrintGraphs");
    EXPECT_FALSE(print->isEnabled());
    QWidget* page = panel->page();
    QTest::mousePress(page, Qt::LeftButton, {}, QPoint(20, 30));
    QTest::mouseMove(page, QPoint(90, 100));
    QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(120, 130));
    EXPECT_EQ(
        panel->page()->rectangle(), QRect(QPoint(20, 30), QPoint(120, 130)).normalized().intersected(page->rect()));
    EXPECT_TRUE(print->isEnabled());
    panel->graphList()->setCurrentRow(1); // "Titration"
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_TRUE(panel->isHidden());
    ASSERT_EQ(dialogs.printedFiles().size(), 1u);
    EXPECT_GT(QFileInfo(dialogs.printedFiles()[0]).size(), 1000);
    EXPECT_FALSE(window.speciesChart()->legendVisible());
}

TEST_F(TitrationsWindowTest, ChartsFollowTheWindowSize)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (QSize size : { QSize(740, 560), QSize(1100, 800) }) {
        window.resize(size);
        QCoreApplication::processEvents();
        const int w = window.centralWidget()->width();
        const int pieHeight = window.pieChart()->height();
        EXPECT_GE(pieHeight, static_cast<int>(0.28 * w));
        EXPECT_EQ(window.pieChart()->geometry().right() + 1, w - 12);
        EXPECT_EQ(window.titrationChart()->geometry(),
            QRect(0, pieHeight, static_cast<int>(0.437 * w), window.titrationChart()->height()));
        EXPECT_EQ(window.speciesChart()->x(), window.titrationChart()->width() + 4);
        EXPECT_EQ(window.speciesChart()->width(), w - window.titrationChart()->width() - 16);
        EXPECT_EQ(window.speciesChart()->y(), pieHeight);
    }
}

TEST_F(TitrationsWindowTest, MenuBarHasTheCommandsTheMenusAndHelp)
{
    QStringList entries;
    for (QAction* action : window.menuBar()->actions())
        entries << (action->menu() ? action->menu()->objectName() : action->objectName());
    EXPECT_EQ(entries,
        QStringList({ "ExitMenu", "CopyMenu", "PrintMenu", "DisplayAsMenu", "Show3DMenu", "SimulationsMenu", "ZoomMenu",
            "AboutMenu", "HelpMenu" }));
    EXPECT_EQ(find<QAction>("HelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(find<QAction>("HelpContents")->text(), "&Contents");
    EXPECT_TRUE(find<QAction>("CurveMatchingMenu")->isCheckable());
    // "&About" on the bar and "&About..." in Help give the same box.
    for (const char* about : { "AboutMenu", "HelpAbout" }) {
        window::MessageRecorder messages;
        trigger(about);
        ASSERT_EQ(messages.messages().size(), 1u) << about;
        EXPECT_TRUE(messages.last().text.contains("titration")) << about;
        EXPECT_TRUE(messages.last().text.contains("Version")) << about;
    }
}

TEST_F(TitrationsWindowTest, ZoomInstructionsAndThe3DLook)
{
    trigger("ZoomMenu");
    EXPECT_FALSE(find<QWidget>("ZoomPanel")->isHidden());
    QTest::mouseClick(find<QPushButton>("ZoomCancel"), Qt::LeftButton);
    EXPECT_TRUE(find<QWidget>("ZoomPanel")->isHidden());
    trigger("Show3DMenu");
    EXPECT_TRUE(window.threeD());
    EXPECT_TRUE(window.titrationChart()->chart()->isDropShadowEnabled());
    trigger("Show3DMenu");
    EXPECT_FALSE(window.threeD());
    // Every point converges for the predefined systems: no note under the charts.
    EXPECT_TRUE(find<QLabel>("ConvergenceNote")->text().isEmpty());
}

} // namespace
} // namespace veltrane::gradus
