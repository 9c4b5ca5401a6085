// The title animations and the dynamic display: their state rules without a
// display, then the panels themselves (timers, menu, framebuffer read-back).
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "common/window/dynamic_display.h"
#include "common/window/title_panels.h"

namespace veltrane::window {
namespace {

constexpr std::uint32_t kSeed = 20240611;

// Processes events until `done` holds or five seconds have passed.
bool WaitFor(const std::function<bool()>& done)
{
    for (int i = 0; i < 500 && !done(); ++i)
        QTest::qWait(10);
    return done();
}

// ------------------------------------------------------------- bubbles

TEST(Bubbles, OneLeavingTheTopReappearsAtTheBottomWithANewRadiusAndSpeed)
{
    BubbleField field(kSeed);
    Bubble& bubble = field.bubble(3);
    const Bubble before = bubble;
    bubble.y = 1 + bubble.r - bubble.v / 2; // one rise takes it above 1 + r
    field.step();
    EXPECT_FLOAT_EQ(bubble.y, -1.0f);
    EXPECT_NE(bubble.r, before.r);
    EXPECT_GE(bubble.r, 0.02f);
    EXPECT_LT(bubble.r, 0.1f);
    EXPECT_FLOAT_EQ(bubble.v, 300.0f * bubble.r * bubble.r * bubble.r);
}

TEST(Bubbles, SpeedGrowsWithTheCubeOfTheRadius)
{
    BubbleField field(kSeed);
    for (int frame = 0; frame < 400; ++frame)
        field.step();
    std::vector<Bubble> bubbles(field.bubbles().begin(), field.bubbles().end());
    std::sort(bubbles.begin(), bubbles.end(), [](const Bubble& a, const Bubble& b) { return a.r < b.r; });
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const Bubble& b = bubbles[i];
        EXPECT_NEAR(b.v / (b.r * b.r * b.r), 300.0f, 1e-3f);
        EXPECT_GE(b.x, -0.5f);
        EXPECT_LT(b.x, 0.5f);
        EXPECT_LE(b.y, 1 + b.r);
        if (i > 0) {
            EXPECT_GE(b.v, bubbles[i - 1].v);
        }
    }
}

// --------------------------------------------------------- water scene

struct NoiseCase {
    int n;
    int a;
    double expected; // the hash evaluated independently in unbounded integers, reduced mod 2^32
};

TEST(WaterScene, CloudNoiseIsTheIntegerHashScaledTo0To0Point8)
{
    const NoiseCase cases[] = { { 0, 0, 0.28728360645473006 }, { 1, 1, 0.48949004150927067 },
        { 4, 4, 0.6711491983383895 }, { 130, 130, 0.4707689698785544 }, { 255, 255, 0.463012008741498 } };
    for (const NoiseCase& c : cases)
        EXPECT_NEAR(CloudNoise(c.n, c.a), c.expected, 1e-6) << c.n << ", " << c.a;
    // The octave image: side 256 / a, texel i from noise(i + a, i + a).
    const std::vector<std::uint8_t> octave = CloudOctave(128, 0.7f);
    ASSERT_EQ(octave.size(), 4u);
    EXPECT_EQ(octave[2], static_cast<std::uint8_t>(std::round(0.7 * 0.4707689698785544 * 255)));
}

TEST(WaterScene, ADropLowersItsNeighbourhoodBy0Point004TimesTheSumOfItsWeights)
{
    WaterScene scene(kSeed);
    std::vector<float> before;
    for (int r = 0; r < WaterScene::kSide; ++r)
        for (int c = 0; c < WaterScene::kSide; ++c)
            before.push_back(scene.height(r, c));
    scene.dropAt(20, 10); // centre at row 13, column 23
    double removed = 0;
    for (int r = 0; r < WaterScene::kSide; ++r)
        for (int c = 0; c < WaterScene::kSide; ++c)
            removed += before[static_cast<std::size_t>(r * WaterScene::kSide + c)] - scene.height(r, c);
    // weights max(0, 6 - d^2 - e^2) over the 7 x 7 neighbourhood add up to 58
    EXPECT_NEAR(removed, 0.004 * 58, 1e-5);
    EXPECT_NEAR(before[13 * WaterScene::kSide + 23] - scene.height(13, 23), 0.024, 1e-6);
    EXPECT_FLOAT_EQ(before[13 * WaterScene::kSide + 26], scene.height(13, 26)); // d^2 + e^2 = 9
}

TEST(WaterScene, TheBorderStaysFlatAndTheCloudsDrift)
{
    WaterScene scene(kSeed);
    for (int frame = 0; frame < 200; ++frame)
        scene.step();
    for (int i = 0; i < WaterScene::kSide; ++i) {
        EXPECT_EQ(scene.height(0, i), 0.0f);
        EXPECT_EQ(scene.height(WaterScene::kSide - 1, i), 0.0f);
        EXPECT_EQ(scene.height(i, 0), 0.0f);
        EXPECT_EQ(scene.height(i, WaterScene::kSide - 1), 0.0f);
    }
    EXPECT_NEAR(scene.cloudOffset(), 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(scene.vertex(7, 40).x, 40.0f / 50.0f);
    EXPECT_FLOAT_EQ(scene.vertex(7, 40).z, 7.0f / 50.0f);
    for (const SpriteBubble& b : scene.sprites()) {
        EXPECT_GE(b.t, -1.0f);
        EXPECT_LT(b.t, 22.0f);
        EXPECT_FLOAT_EQ(b.z, 0.1f * b.t - 1);
    }
}

// ------------------------------------------------------ dynamic solution

struct WalkCase {
    const char* name;
    float y;
    int k;
    float expected;
};

TEST(DynamicSolution, AParticleAboveTheTopAfterTheRandomStepMovesBackExactlyOneStep)
{
    const float vy = 0.05f;
    const float top = 0.8f;
    const float bottom = 1.0f;
    const WalkCase cases[] = {
        { "up two, above the top: back one", 0.75f, 0, 0.75f + 2 * vy - vy },
        { "up one, above the top: back one", 0.78f, 1, 0.78f + vy - vy },
        { "up two, still below the top", 0.6f, 0, 0.6f + 2 * vy },
        { "no step", 0.79f, 2, 0.79f },
        { "down two, below the bottom: up one", -0.95f, 4, -0.95f - 2 * vy + vy },
        { "down one, inside", 0.0f, 3, -vy },
    };
    for (const WalkCase& c : cases) {
        Particle p;
        p.y = c.y;
        p.vy = vy;
        WalkVertically(p, c.k, top, bottom);
        EXPECT_FLOAT_EQ(p.y, c.expected) << c.name;
    }
}

TEST(DynamicSolution, AParticleAtAnEdgeTurnsBack)
{
    const float edge = -1.5f;
    Particle right;
    right.x = 1.52f;
    right.vx = 0.1f;
    TurnAtEdges(right, edge, 60);
    EXPECT_EQ(right.dir, -1);
    EXPECT_FLOAT_EQ(right.x, 1.5f + 0.1f);
    EXPECT_FLOAT_EQ(right.vx, -60.0f / 600.0f + 1.0f / 60.0f);

    Particle left;
    left.x = -1.5f;
    left.vx = -0.05f;
    left.dir = -1;
    TurnAtEdges(left, edge, 30);
    EXPECT_EQ(left.dir, 1);
    EXPECT_FLOAT_EQ(left.x, -1.5f + 0.05f);
    EXPECT_FLOAT_EQ(left.vx, 30.0f / 600.0f + 1.0f / 60.0f);

    Particle inside;
    inside.x = 0.3f;
    inside.vx = 0.02f;
    TurnAtEdges(inside, edge, 99);
    EXPECT_FLOAT_EQ(inside.x, 0.3f);
    EXPECT_FLOAT_EQ(inside.vx, 0.02f);
}

struct SceneCase {
    DynamicScene scene;
    std::vector<std::size_t> counts;
    std::vector<float> speeds;
};

TEST(DynamicSolution, EachSceneHasItsSetsAndKeepsItsParticlesInside)
{
    const SceneCase cases[] = {
        { DynamicScene::SodiumPerchlorate, { 20, 2, 2 }, { 1.0f, 0.75f, 0.8f } },
        { DynamicScene::ProteonWater, { 20 }, { 1.0f } },
        { DynamicScene::ElectrolytesWater, { 30 }, { 1.0f } },
    };
    for (const SceneCase& c : cases) {
        DynamicSolution solution(c.scene, kSeed);
        solution.setPanelSize(785, 217);
        ASSERT_EQ(solution.sets().size(), c.counts.size());
        for (std::size_t i = 0; i < c.counts.size(); ++i) {
            EXPECT_EQ(solution.sets()[i].particles.size(), c.counts[i]);
            EXPECT_FLOAT_EQ(solution.sets()[i].speed, c.speeds[i]);
        }
        EXPECT_FLOAT_EQ(solution.edge(), -785.0f / 217.0f);
        EXPECT_FLOAT_EQ(solution.yTop(), 1.3f * 217.0f / 785.0f);
        const float e = solution.edge();
        for (int tick = 0; tick < 300; ++tick) {
            solution.step();
            for (const ParticleSet& set : solution.sets())
                for (const Particle& p : set.particles) {
                    if (c.scene == DynamicScene::SodiumPerchlorate) {
                        // beyond an edge only while turning back from it
                        if (p.x >= -e) {
                            EXPECT_EQ(p.dir, -1);
                        }
                        if (p.x <= e) {
                            EXPECT_EQ(p.dir, 1);
                        }
                    } else {
                        EXPECT_GE(p.x, e);
                        EXPECT_LT(p.x, -e);
                        EXPECT_GE(p.y, -1.0f);
                        EXPECT_LT(p.y, 1.0f);
                    }
                    EXPECT_GE(p.z, 0.1f);
                    EXPECT_LT(p.z, 0.9f);
                }
        }
    }
}

TEST(DynamicSolution, ASeedRepeatsTheRun)
{
    DynamicSolution a(DynamicScene::SodiumPerchlorate, kSeed);
    DynamicSolution b(DynamicScene::SodiumPerchlorate, kSeed);
    a.setPanelSize(350, 250);
    b.setPanelSize(350, 250);
    for (int tick = 0; tick < 50; ++tick) {
        a.step();
        b.step();
    }
    EXPECT_EQ(a.sets()[2].particles[1].x, b.sets()[2].particles[1].x);
    EXPECT_EQ(a.sets()[0].particles[7].y, b.sets()[0].particles[7].y);
}

// ------------------------------------------------------------- windows

// Distinct colours of a picture.
int Colours(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            seen.insert(image.pixel(x, y) & 0xFFFFFF);
    return static_cast<int>(seen.size());
}

bool Has(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= 2 && std::abs(c.green() - colour.green()) <= 2
                && std::abs(c.blue() - colour.blue()) <= 2)
                return true;
        }
    return false;
}

struct FrameCase {
    const char* name;
    std::function<QOpenGLWidget*()> make;
    std::function<void(QOpenGLWidget*)> advance;
    QColor background; // invalid: no single background colour
};

TEST(AnimationPanels, EveryScenesFramebufferHoldsAPicture)
{
    auto title = [](QOpenGLWidget* w) {
        for (int i = 0; i < 5; ++i)
            static_cast<TitlePanel*>(w)->frame();
    };
    auto dynamic = [](QOpenGLWidget* w) {
        for (int i = 0; i < 5; ++i)
            static_cast<DynamicDisplay*>(w)->tick();
    };
    const FrameCase cases[] = {
        { "bubbles", [] { return new BubblePanel(kSeed); }, title, QColor(26, 55, 238) },
        { "water surface", [] { return new WaterSurfacePanel(kSeed); }, title, QColor() },
        { "NaClO4", [] { return new DynamicDisplay(DynamicScene::SodiumPerchlorate, kSeed); }, dynamic,
            QColor(0, 255, 255) },
        { "Proteon water", [] { return new DynamicDisplay(DynamicScene::ProteonWater, kSeed); }, dynamic,
            QColor(0, 0, 255) },
        { "Electrolytes water", [] { return new DynamicDisplay(DynamicScene::ElectrolytesWater, kSeed); }, dynamic,
            QColor(0, 0, 255) },
    };
    for (const FrameCase& c : cases) {
        std::unique_ptr<QOpenGLWidget> widget(c.make());
        widget->resize(420, 300);
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get())) << c.name;
        ASSERT_TRUE(widget->isValid()) << c.name << ": no OpenGL context";
        if (auto* display = dynamic_cast<DynamicDisplay*>(widget.get()))
            display->stop();
        c.advance(widget.get());
        const QImage image = widget->grabFramebuffer();
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_GT(Colours(image), 1) << c.name;
        if (c.background.isValid()) {
            EXPECT_TRUE(Has(image, c.background)) << c.name;
        }
    }
}

TEST(AnimationPanels, TheTitleTimerRunsOnlyWhileTheTitleTabIsShownAndResumesFromTheSameState)
{
    QTabWidget tabs;
    auto* panel = new BubblePanel(kSeed);
    tabs.addTab(panel, "Title");
    tabs.addTab(new QWidget, "Other");
    RunWhileShown(&tabs, panel, panel->timer());
    tabs.resize(400, 300);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    EXPECT_EQ(panel->timer()->interval(), 70);
    EXPECT_TRUE(panel->timer()->isActive());
    ASSERT_TRUE(WaitFor([&] { return panel->frameCount() >= 2; }));

    tabs.setCurrentIndex(1);
    EXPECT_FALSE(panel->timer()->isActive());
    const long stoppedAt = panel->frameCount();
    BubbleField replay = panel->field(); // the state and its random generator
    QTest::qWait(5 * 70);
    EXPECT_EQ(panel->frameCount(), stoppedAt);

    tabs.setCurrentIndex(0);
    EXPECT_TRUE(panel->timer()->isActive());
    ASSERT_TRUE(WaitFor([&] { return panel->frameCount() >= stoppedAt + 3; }));
    tabs.setCurrentIndex(1);
    for (long frame = stoppedAt; frame < panel->frameCount(); ++frame)
        replay.step();
    for (int i = 0; i < BubbleField::kCount; ++i) {
        EXPECT_EQ(panel->field().bubbles()[i].y, replay.bubbles()[i].y) << i;
        EXPECT_EQ(panel->field().bubbles()[i].r, replay.bubbles()[i].r) << i;
    }
}

TEST(AnimationPanels, TheWaterPanelsTimerFollowsItsTabToo)
{
    QTabWidget tabs;
    tabs.addTab(new QWidget, "Other");
    auto* panel = new WaterSurfacePanel(kSeed);
    tabs.addTab(panel, "Title");
    tabs.resize(400, 300);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    RunWhileShown(&tabs, panel, panel->timer());
    EXPECT_FALSE(panel->timer()->isActive());
    tabs.setCurrentIndex(1);
    EXPECT_TRUE(panel->timer()->isActive());
    tabs.setCurrentIndex(0);
    EXPECT_FALSE(panel->timer()->isActive());
    EXPECT_EQ(panel->caption(), QStringList({ "Oxygen", "Nitrogen", "Argon" }));
}

class DynamicMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_display.resize(350, 250);
        m_display.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_display));
        ASSERT_TRUE(WaitFor([&] { return m_display.listBuildCount() >= 1; }));
    }
    QAction* item(const char* name)
    {
        QAction* action = m_menu->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    DynamicDisplay m_display { DynamicScene::SodiumPerchlorate, kSeed };
    std::unique_ptr<QMenu> m_menu { MakeDynamicDisplayMenu(m_display) };
};

TEST_F(DynamicMenu, StartsRunningSpaceFillingAtMediumSpeedWithTheItemTexts)
{
    EXPECT_EQ(m_menu->title(), "&Dynamic display    ");
    QStringList texts;
    for (QAction* a : m_menu->actions())
        texts << a->text();
    EXPECT_EQ(texts,
        QStringList({ "&Stop", "Ball and Stick", "Space Filling", "Speed - fast", "Speed - medium", "Speed - slow",
            "H display 2" }));
    EXPECT_TRUE(m_display.isRunning());
    EXPECT_TRUE(item("mi_spaceFilling")->isChecked());
    EXPECT_TRUE(item("mi_medium")->isChecked());
    EXPECT_EQ(m_display.timer()->interval(), 150);
    EXPECT_EQ(m_display.hydrogenDisplay(), 1);
}

TEST_F(DynamicMenu, ChoosingTheCurrentStyleAgainRebuildsNothing)
{
    const int builds = m_display.listBuildCount();
    item("mi_spaceFilling")->trigger();
    EXPECT_EQ(m_display.listBuildCount(), builds);
    item("mi_ballStick")->trigger();
    EXPECT_EQ(m_display.listBuildCount(), builds + 1);
    EXPECT_EQ(m_display.style(), ModelStyle::BallAndStick);
    item("mi_ballStick")->trigger();
    EXPECT_EQ(m_display.listBuildCount(), builds + 1);
    EXPECT_TRUE(item("mi_ballStick")->isChecked());
    EXPECT_FALSE(item("mi_spaceFilling")->isChecked());
}

TEST_F(DynamicMenu, StopDrawsNoFrameUntilActivate)
{
    ASSERT_TRUE(WaitFor([&] { return m_display.frameCount() >= 1; }));
    item("mi_stop")->trigger();
    EXPECT_FALSE(m_display.isRunning());
    EXPECT_EQ(item("mi_stop")->text(), "&Activate");
    const long stoppedAt = m_display.frameCount();
    QTest::qWait(4 * 150);
    EXPECT_EQ(m_display.frameCount(), stoppedAt);
    item("mi_stop")->trigger();
    EXPECT_TRUE(m_display.isRunning());
    EXPECT_EQ(item("mi_stop")->text(), "&Stop");
    EXPECT_TRUE(WaitFor([&] { return m_display.frameCount() > stoppedAt; }));
}

TEST_F(DynamicMenu, SpeedItemsSetTheTimerInterval)
{
    const std::pair<const char*, int> cases[] = { { "mi_fast", 80 }, { "mi_slow", 700 }, { "mi_medium", 150 } };
    for (const auto& [name, interval] : cases) {
        item(name)->trigger();
        EXPECT_EQ(m_display.timer()->interval(), interval) << name;
        EXPECT_TRUE(item(name)->isChecked()) << name;
    }
}

TEST_F(DynamicMenu, HydrogenDisplayItemSwitchesRebuildsAndRenamesItself)
{
    const int builds = m_display.listBuildCount();
    EXPECT_EQ(m_display.captionColor(), QColor(Qt::cyan));
    item("mi_hDisplay")->trigger();
    EXPECT_EQ(m_display.hydrogenDisplay(), 2);
    EXPECT_EQ(item("mi_hDisplay")->text(), "H display 1");
    EXPECT_EQ(m_display.listBuildCount(), builds + 1);
    EXPECT_EQ(m_display.captionColor(), m_display.palette().color(QPalette::Button));
    item("mi_hDisplay")->trigger();
    EXPECT_EQ(m_display.hydrogenDisplay(), 1);
    EXPECT_EQ(item("mi_hDisplay")->text(), "H display 2");
    EXPECT_EQ(m_display.listBuildCount(), builds + 2);
}

} // namespace
} // namespace veltrane::window
