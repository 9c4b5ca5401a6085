// Pictures of the titration simulator (program gradus_screenshots): the
// titration window for each system, curve matching with the answer, the
// metal display, the 3D look, the copy, print and zoom panels, and the
// demonstration before, during and after a run with the end-point plot.

#include <QAction>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common_window/screenshots.h"
#include "gradus/window/demo_window.h"
#include "gradus/window/titration_panels.h"
#include "gradus/window/titrations_window.h"

namespace veltrane::gradus {
namespace {

using screenshots::Shoot;

void Trigger(QWidget& window, const char* name)
{
    auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
}

TEST(GradusScreenshots, TitrationWindow)
{
    TTitrations window;
    window.resize(740, 560);
    for (int number = 1; number <= kSystemCount; ++number) {
        window.chooseSystem(number);
        Shoot(window, QStringLiteral("gradus_system%1").arg(number));
    }
    window.chooseSystem(2);
    window.findChild<QScrollBar*>(QStringLiteral("ScrollBarPie"))->setValue(25);
    Trigger(window, "CurveMatchingMenu");
    window.AnswerClick();
    Shoot(window, "gradus_curve_matching_answer");
    Trigger(window, "CurveMatchingMenu");
    Trigger(window, "DisplayAsMenu");
    Shoot(window, "gradus_percent_metal");
    Trigger(window, "Show3DMenu");
    Shoot(window, "gradus_3d");
    Trigger(window, "Show3DMenu");
    Trigger(window, "CopyMenu");
    Shoot(window, "gradus_copy_panel");
    window.clipPanel()->hide();
    Trigger(window, "PrintMenu");
    window.printPanel()->page()->setRectangle(QRect(20, 30, 100, 80));
    Shoot(window, "gradus_print_panel");
    window.printPanel()->hide();
    Trigger(window, "ZoomMenu");
    Shoot(window, "gradus_zoom_panel");
}

TEST(GradusScreenshots, Demonstration)
{
    TTitrations window;
    window.chooseSystem(2);
    TDemoFm* demo = window.demonstration();
    window.SimulateTitMenuClick();
    Shoot(*demo, "gradus_demo_before");
    demo->Image3MouseDown();
    demo->TitrateMenuClick();
    demo->timer1()->stop();
    for (int s = 0; s < 26; ++s)
        demo->Timer1Timer();
    Shoot(*demo, "gradus_demo_during");
    while (demo->step() <= 50)
        demo->Timer1Timer();
    Shoot(*demo, "gradus_demo_after");
    demo->EndpointClick();
    demo->Image2MouseMove(200);
    Shoot(*demo, "gradus_demo_endpoint");
    demo->EPHelpbtnClick();
    Shoot(*demo, "gradus_demo_endpoint_help");
}

} // namespace
} // namespace veltrane::gradus
