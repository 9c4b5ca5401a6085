// Pictures of the shared dialogs, the chart and the 3D surface window in each
// of its modes (program common_screenshots).
#include <QDir>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/window/chart_view.h"
#include "common/window/demo/surface_demo_window.h"
#include "common/window/graph3d_panel.h"
#include "common/window/save_dialogs.h"
#include "common_window/screenshots.h"

namespace veltrane::window {
namespace {

using screenshots::Shoot;

TEST(Screenshots, SavingDialogsAndChart)
{
    SavingOptionsDialog options;
    Shoot(options, "saving_options");
    options.setQuestion("Where would you like to save data?");
    Shoot(options, "saving_options_data");
    SavingNowDialog wait;
    Shoot(wait, "saving_now");
    PrintChoiceDialog choice("Form3");
    Shoot(choice, "print_choice");
    ChartView chart("Chart1");
    chart.resize(500, 360);
    QLineSeries* s = chart.addLine("O2", Qt::blue);
    for (int i = 0; i <= 50; ++i)
        s->append(i * 0.5, 400 - i * 3.1);
    chart.setAxisTitles("t, °C", "[O2], micromol/Kg");
    chart.setTitle("Oxygen solubility in pure water");
    chart.rescale();
    Shoot(chart, "chart");
}

TEST(Screenshots, SurfaceWindowInEveryMode)
{
    SurfaceDemoWindow demo;
    demo.BitBtn22Click();
    Tfrm_3DG& window = demo.surfaceWindow();
    window.setTitleText("Oxygen solubility, DeltaH");
    const std::pair<const char*, const char*> modes[] = { { "rb_fill", "surface_filled" },
        { "rb_full", "surface_full_spectrum" }, { "rb_rtb", "surface_red_to_blue" }, { "rb_gray", "surface_gray" },
        { "rb_mesh", "surface_mesh" }, { "rb_points", "surface_points" } };
    for (const auto& [button, name] : modes) {
        window.findChild<QRadioButton*>(button)->click();
        Shoot(window, name);
    }
    window.setScalingShown(true);
    Shoot(window, "surface_with_scaling");
    ASSERT_TRUE(window.capturePicture().save(QDir(screenshots::Folder()).filePath("surface_copy.png")));
}

} // namespace
} // namespace veltrane::window
