// Pictures of the launcher (program atrium_screenshots): both model styles
// with both hydrogen displays, the description panel of each program, the
// About panel and both feedback pages.
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "atrium/launcher_test_support.h"
#include "atrium/window/feedback_window.h"
#include "common/window/dynamic_display.h"
#include "common_window/screenshots.h"

namespace veltrane::atrium {
namespace {

using screenshots::Shoot;

class LauncherPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_window = m_suite.launcher(&m_starter);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void trigger(const char* name) { m_window->findChild<QAction*>(name)->trigger(); }
    void click(const char* name) { m_window->findChild<QPushButton*>(name)->click(); }

    testing::StubSuite m_suite;
    testing::RecordingStarter m_starter;
    std::unique_ptr<TAtrilaunchFm> m_window;
};

TEST_F(LauncherPictures, BothStylesWithBothHydrogenDisplays)
{
    // Let the particles spread before each picture.
    auto frames = [this] {
        for (int i = 0; i < 10; ++i)
            m_window->display().tick();
    };
    frames();
    Shoot(*m_window, "launcher_space_filling_h1");
    trigger("mi_hDisplay");
    frames();
    Shoot(*m_window, "launcher_space_filling_h2");
    trigger("mi_ballStick");
    frames();
    Shoot(*m_window, "launcher_ball_and_stick_h2");
    trigger("mi_hDisplay");
    frames();
    Shoot(*m_window, "launcher_ball_and_stick_h1");
}

TEST_F(LauncherPictures, DescriptionOfEachProgramAndAbout)
{
    trigger("mi_stop");
    for (const char* key : { "SIT", "Electrolytes", "Proteon", "Heatwise", "Brenna", "Welkin", "Species", "MLTitn" }) {
        click((std::string(key) + "DescBtn").c_str());
        Shoot(*m_window, QStringLiteral("description_") + key);
    }
    trigger("mi_about");
    Shoot(*m_window, "about");
}

TEST_F(LauncherPictures, BothFeedbackPages)
{
    click("ElectrolyteInfoBtn");
    Shoot(m_window->feedbackWindow(), "feedback_electrolytes");
    click("WaterInfoBtn");
    Shoot(m_window->feedbackWindow(), "feedback_water");
}

TEST_F(LauncherPictures, WithoutTheOutsideProgram)
{
    const auto window = m_suite.launcher(&m_starter, false);
    Shoot(*window, "launcher_without_sit");
}

} // namespace
} // namespace veltrane::atrium
