// Writes pictures of the dialogs and windows to the folder named by
// VELTRANE_SCREENSHOTS (nothing is written when it is not set), for a person to
// look at: readable labels, nothing clipped or overlapping.
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include "qt_print.h"

#include "common/window/chart_view.h"
#include "common/window/demo/surface_demo_window.h"
#include "common/window/graph3d_panel.h"
#include "common/window/save_dialogs.h"
#include <QRadioButton>

namespace veltrane::window {
namespace {

QString screenshotFolder()
{
    return qEnvironmentVariable("VELTRANE_SCREENSHOTS");
}

void shoot(QWidget& widget, const QString& name)
{
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QTest::qWait(50);
    ASSERT_TRUE(widget.grab().save(QDir(screenshotFolder()).filePath(name + ".png")));
}

TEST(Screenshots, SavingDialogsAndChart)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "VELTRANE_SCREENSHOTS not set";
    SavingOptionsDialog options;
    shoot(options, "saving_options");
    options.setQuestion("Where would you like to save data?");
    shoot(options, "saving_options_data");
    SavingNowDialog wait;
    shoot(wait, "saving_now");
    PrintChoiceDialog choice("Form3");
    shoot(choice, "print_choice");
    ChartView chart("Chart1");
    chart.resize(500, 360);
    QLineSeries* s = chart.addLine("O2", Qt::blue);
    for (int i = 0; i <= 50; ++i)
        s->append(i * 0.5, 400 - i * 3.1);
    chart.setAxisTitles("t, °C", "[O2], micromol/Kg");
    chart.setTitle("Oxygen solubility in pure water");
    chart.rescale();
    shoot(chart, "chart");
}

TEST(Screenshots, SurfaceWindowInEveryMode)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "VELTRANE_SCREENSHOTS not set";
    SurfaceDemoWindow demo;
    demo.BitBtn22Click();
    Tfrm_3DG& window = demo.surfaceWindow();
    window.setTitleText("Oxygen solubility, DeltaH");
    const std::pair<const char*, const char*> modes[] = { { "rb_fill", "surface_filled" },
        { "rb_full", "surface_full_spectrum" }, { "rb_rtb", "surface_red_to_blue" }, { "rb_gray", "surface_gray" },
        { "rb_mesh", "surface_mesh" }, { "rb_points", "surface_points" } };
    for (const auto& [button, name] : modes) {
        window.findChild<QRadioButton*>(button)->click();
        shoot(window, name);
    }
    window.setScalingShown(true);
    shoot(window, "surface_with_scaling");
    ASSERT_TRUE(window.capturePicture().save(QDir(screenshotFolder()).filePath("surface_copy.png")));
}

} // namespace
} // namespace veltrane::window
