// No text of the titration simulator is cut: every visible label, button and
// group title of the titration window (each system, the curve-matching
// exercise with its answer, the copy, print and zoom panels) and of the
// demonstration (before, during and after a run, the end-point plot and its
// help) is at least as wide as its text, at the normal font and at a font 1.25
// times as large (the 120 dpi of a larger screen setting, with the titration
// window 1.25 times as large).

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "gradus/window/demo_window.h"
#include "gradus/window/titration_panels.h"
#include "gradus/window/titrations_window.h"
#include "support/window_driver.h"

namespace veltrane::gradus {
namespace {

class Clipping : public ::testing::TestWithParam<double>, public test::WindowDriver {
protected:
    Clipping()
        : WindowDriver(&window)
    {
        window.resize(QSize(740, 560) * GetParam());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void trigger(const QString& action) { get<QAction>(action).trigger(); }
    void expectNothingClipped(QWidget& top, const QString& where)
    {
        QCoreApplication::processEvents();
        EXPECT_EQ(test::ClippedTexts(top).join("; ").toStdString(), "")
            << where.toStdString() << " at font x" << GetParam();
    }

    // The font is changed before the windows are made.
    const double normalSize = QApplication::font().pointSizeF();
    test::ScaledFont font { GetParam() };
    TTitrations window;
};

TEST_P(Clipping, TitrationWindowShowsItsWholeTexts)
{
    ASSERT_NEAR(window.font().pointSizeF(), normalSize * GetParam(), 0.01);
    for (int number = 1; number <= kSystemCount; ++number) {
        window.chooseSystem(number);
        expectNothingClipped(window, QStringLiteral("system %1").arg(number));
    }
    window.chooseSystem(2);
    trigger("CurveMatchingMenu");
    click("AnswerBtn");
    expectNothingClipped(window, "curve matching with the answer");
    click("AnswerCancel");
    trigger("CurveMatchingMenu");
    trigger("DisplayAsMenu");
    trigger("Show3DMenu");
    expectNothingClipped(window, "% of metal in 3D");
    trigger("Show3DMenu");
    trigger("CopyMenu");
    expectNothingClipped(window, "copy panel");
    window.clipPanel()->hide();
    trigger("PrintMenu");
    window.printPanel()->page()->setRectangle(QRect(20, 30, 100, 80));
    expectNothingClipped(window, "print panel");
    window.printPanel()->hide();
    trigger("ZoomMenu");
    expectNothingClipped(window, "zoom panel");
}

TEST_P(Clipping, DemonstrationShowsItsWholeTexts)
{
    window.chooseSystem(2);
    TDemoFm& demo = *window.demonstration();
    window.SimulateTitMenuClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&demo));
    expectNothingClipped(demo, "before a run");
    demo.TitrateMenuClick();
    demo.timer1()->stop();
    for (int s = 0; s < 26; ++s)
        demo.Timer1Timer();
    expectNothingClipped(demo, "during a run");
    demo.PauseTitrationMenuClick();
    expectNothingClipped(demo, "paused");
    demo.TitrateMenuClick();
    while (demo.step() <= 50)
        demo.Timer1Timer();
    expectNothingClipped(demo, "after the run");
    demo.EndpointClick();
    demo.Image2MouseMove(200);
    expectNothingClipped(demo, "end-point plot");
    demo.EPHelpbtnClick();
    expectNothingClipped(demo, "end-point help");
    demo.ExitMenuClick();
}

INSTANTIATE_TEST_SUITE_P(Fonts, Clipping, ::testing::Values(1.0, 1.25),
    [](const auto& info) { return info.param > 1.0 ? std::string("Large") : std::string("Normal"); });

} // namespace
} // namespace veltrane::gradus
