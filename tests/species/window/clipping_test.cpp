// No text of a speciation window is cut: every visible label, button, group
// title, tab caption and grid header of every window and panel is at least as
// wide as its text, at the normal font and at a font 1.25 times as large (the
// 120 dpi of a larger screen setting).

#include <QMainWindow>

#include "species/window/graph_test_host.h"
#include "species/window/main_window_test_support.h"
#include "species/window/other_data.h"
#include "species/window/result_text_window.h"

namespace veltrane::species::testing {
namespace {

class ClippingTest : public MainWindowTest, public ::testing::WithParamInterface<double> {
protected:
    ClippingTest()
    {
        // The window was made before the font changed: make it again, at the
        // program's own size for this font (875 x 625 at 120 dpi).
        makeWindow(QSize(700, 500) * GetParam());
    }

    void expectNothingClipped(QWidget& top, const char* where)
    {
        QCoreApplication::processEvents();
        EXPECT_EQ(test::ClippedTexts(top).join("; ").toStdString(), "") << where << " at font x" << GetParam();
    }

    test::ScaledFont m_font { GetParam() };
};

TEST_P(ClippingTest, EveryWindowAndPanelShowsItsWholeTexts)
{
    expectNothingClipped(*window, "start");
    open("copper_edta.spc");
    expectNothingClipped(*window, "Reactants page");
    for (int page : { 1, 2 }) {
        find<QTabWidget>("inputdata")->setCurrentIndex(page);
        expectNothingClipped(*window, "input page");
    }
    click("SolubilBtn");
    expectNothingClipped(*window, "solubility controls");
    click("SolubilBtn");
    click("RemoveReactant");
    expectNothingClipped(*window, "remove banner");
    clickRow("ReactGrid", 0);
    click("pXBtn");
    expectNothingClipped(*window, "pX panel");
    click("pXOKBtn");
    expectNothingClipped(*window, "pX range panel");
    click("CalcReact");
    expectNothingClipped(*window, "total panel");
    trigger("PrecisionSpeed");
    expectNothingClipped(*window, "points panel");
    click("CalcpH");
    expectNothingClipped(*window, "pH panel");
    click("pHRangeBtn");
    ASSERT_TRUE(window->calculated());
    expectNothingClipped(*window, "after a calculation");

    click("ShowGraphs");
    auto* percent = qobject_cast<QMainWindow*>(window->graphWindows().percentageWindow());
    ASSERT_NE(percent, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(percent));
    expectNothingClipped(*percent, "percentage graphs");
    ChooseMenuItem(*percent, "&Edit Betas etc.");
    expectNothingClipped(*percent, "sensitivity panel");
    ChooseMenuItem(*percent, "to &Clipboard");
    expectNothingClipped(*percent, "copy panel");
    ChooseMenuItem(*percent, "to &Printer");
    expectNothingClipped(*percent, "print panel");
    ChooseMenuItem(*percent, "&Zoom graphs");
    expectNothingClipped(*percent, "zoom panel");
    ChooseMenuItem(*percent, "&Lg Graphs");
    auto* lg = qobject_cast<QMainWindow*>(window->graphWindows().lgWindow());
    ASSERT_NE(lg, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lg));
    expectNothingClipped(*lg, "lg graphs");

    window->showNumericalValues(View::Lg);
    expectNothingClipped(window->calculLgData(), "lg values");
    window->showNumericalValues(View::Percent);
    expectNothingClipped(window->calculData(), "percentages");
    window->otherData().showPlaced();
    expectNothingClipped(window->otherData(), "additional data");

    // The lg S graph of a system with a solid.
    lg->close();
    window->graphWindows().percentageWindow()->close();
    open("copper_hydroxide.spc");
    click("CalcpH");
    click("pHRangeBtn");
    ASSERT_TRUE(window->calculated());
    click("ShowGraphs");
    ChooseMenuItem(*percent, "&Lg Graphs");
    ChooseMenuItem(*lg, "Lg &S Graph");
    auto* lgS = qobject_cast<QMainWindow*>(window->graphWindows().lgSWindow());
    ASSERT_NE(lgS, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lgS));
    expectNothingClipped(*lgS, "lg S graph");
}

INSTANTIATE_TEST_SUITE_P(Fonts, ClippingTest, ::testing::Values(1.0, 1.25));

} // namespace
} // namespace veltrane::species::testing
