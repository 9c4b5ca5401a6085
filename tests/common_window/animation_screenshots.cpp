// Pictures of the title animations and the three dynamic display scenes
// (program animation_screenshots).
#include <QTest>
#include <gtest/gtest.h>

#include "common/window/dynamic_display.h"
#include "common/window/title_panels.h"
#include "common_window/screenshots.h"

namespace veltrane::window {
namespace {

using screenshots::Shoot;

constexpr unsigned kSeed = 20261216;

template <class Panel>
void ShootAfterFrames(Panel& panel, int frames, const QString& name)
{
    panel.resize(560, 360);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    for (int i = 0; i < frames; ++i)
        panel.frame();
    Shoot(panel, name);
}

TEST(Screenshots, TitleAnimations)
{
    BubblePanel bubbles(kSeed);
    ShootAfterFrames(bubbles, 40, "animation_bubbles");
    WaterSurfacePanel water(kSeed);
    ShootAfterFrames(water, 40, "animation_water_surface");
}

TEST(Screenshots, DynamicDisplayScenes)
{
    struct Case {
        DynamicScene scene;
        ModelStyle style;
        int hydrogen;
        const char* name;
    };
    const Case cases[] = {
        { DynamicScene::SodiumPerchlorate, ModelStyle::SpaceFilling, 1, "animation_naclo4_space_filling" },
        { DynamicScene::SodiumPerchlorate, ModelStyle::BallAndStick, 1, "animation_naclo4_ball_and_stick" },
        { DynamicScene::SodiumPerchlorate, ModelStyle::BallAndStick, 2, "animation_naclo4_ball_and_stick_h2" },
        { DynamicScene::ProteonWater, ModelStyle::SpaceFilling, 1, "animation_proteon_water" },
        { DynamicScene::ElectrolytesWater, ModelStyle::SpaceFilling, 1, "animation_electrolytes_water" },
    };
    for (const Case& c : cases) {
        DynamicDisplay display(c.scene);
        display.stop();
        display.setStyle(c.style);
        display.setHydrogenDisplay(c.hydrogen);
        display.resize(560, 360);
        display.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
        for (int i = 0; i < 20; ++i)
            display.tick();
        Shoot(display, c.name);
    }
}

} // namespace
} // namespace veltrane::window
