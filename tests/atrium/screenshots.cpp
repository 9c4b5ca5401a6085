// Pictures of the launcher (program atrium_screenshots): both model styles
// with both hydrogen displays, the description panel of each program, the
// About panel, both feedback pages and the help page in the launcher's own viewer.
#include <QDir>
#include <QFile>

#include "atrium/launcher_test_support.h"
#include "atrium/window/feedback_window.h"
#include "common/window/dynamic_display.h"
#include "common_window/screenshots.h"

namespace veltrane::atrium {
namespace {

using screenshots::Shoot;

using LauncherPictures = testing::LauncherTest;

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
        trigger(QString(key) + "DescBtn");
        Shoot(*m_window, QStringLiteral("description_") + key);
    }
    trigger("mi_about");
    Shoot(*m_window, "about");
}

TEST_F(LauncherPictures, BothFeedbackPages)
{
    trigger("ElectrolyteInfoBtn");
    Shoot(m_window->feedbackWindow(), "feedback_electrolytes");
    trigger("WaterInfoBtn");
    Shoot(m_window->feedbackWindow(), "feedback_water");
}

TEST_F(LauncherPictures, HelpPageInTheLaunchersOwnViewerWithoutABrowser)
{
    m_starter.opens = false;
    QDir().mkpath(inSuite("Atrium/data/help"));
    for (const char* file : { "atrium.html", "veltrane.css" })
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VELTRANE_SOURCE_DIR "/data/help/") + file, inSuite("Atrium/data/help/") + file));
    trigger("HelpContents");
    Shoot(get<QWidget>("HelpViewer"), "help_viewer");
}

TEST_F(LauncherPictures, WithoutTheOutsideProgram)
{
    const auto window = m_suite.launcher(&m_starter, false);
    Shoot(*window, "launcher_without_sit");
}

} // namespace
} // namespace veltrane::atrium
