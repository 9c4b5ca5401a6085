// No text of the launcher is cut: every visible label, button and group title
// of the window, its description and About panels and the feedback window is
// at least as wide as its text, at the normal font and at a font 1.25 times as
// large (the 120 dpi of a larger screen setting, where the window is 875 × 625).

#include <QPushButton>
#include <string>

#include "atrium/launcher_test_support.h"
#include "atrium/window/feedback_window.h"

namespace veltrane::atrium {
namespace {

class LauncherClipping : public testing::LauncherTest, public ::testing::WithParamInterface<double> {
protected:
    LauncherClipping()
    {
        // The window was made before the font changed: make it again, at the
        // launcher's size for this font.
        makeWindow(QSize(700, 500) * GetParam());
    }

    void expectNothingClipped(QWidget& top, const std::string& where) const
    {
        QCoreApplication::processEvents();
        EXPECT_EQ(test::ClippedTexts(top).join("; ").toStdString(), "") << where << " at font x" << GetParam();
    }

    test::ScaledFont m_font { GetParam() };
};

TEST_P(LauncherClipping, EveryPanelShowsItsWholeTexts)
{
    expectNothingClipped(*m_window, "launcher");
    for (const char* key : { "SIT", "Electrolytes", "Proteon", "Heatwise", "Brenna", "Welkin", "Species", "MLTitn" }) {
        trigger(QString(key) + "DescBtn");
        expectNothingClipped(*m_window, std::string("description of ") + key);
    }
    trigger("mi_about");
    expectNothingClipped(*m_window, "About panel");
    trigger("AboutCloseBtn");

    TForm1& feedback = m_window->feedbackWindow();
    for (const char* button : { "ElectrolyteInfoBtn", "WaterInfoBtn" }) {
        trigger(button);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&feedback));
        expectNothingClipped(feedback, std::string("feedback of ") + button);
        trigger("Button1", &feedback);
    }

    // Without the outside program its start button is disabled, its text still whole.
    const auto withoutSit = m_suite.launcher(&m_starter, false);
    withoutSit->setFixedSize(QSize(700, 500) * GetParam());
    withoutSit->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(withoutSit.get()));
    expectNothingClipped(*withoutSit, "launcher without the outside program");
}

INSTANTIATE_TEST_SUITE_P(Fonts, LauncherClipping, ::testing::Values(1.0, 1.25));

} // namespace
} // namespace veltrane::atrium
