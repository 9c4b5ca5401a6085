// The main window: its pages, the water animation of the title page, the menu
// and the start without AB_input.txt.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "proteon_test_support.h"

#include "common/window/dynamic_display.h"

namespace veltrane::proteon::testing {
namespace {

using MainWindow = ProteonWindowTest;

TEST_F(MainWindow, StartsOnTheTitlePageWithTheDataFileRead)
{
    EXPECT_EQ(window->windowTitle(), "Calculation of equilibrium in electrolyte solutions and sea water");
    EXPECT_EQ(window->tabs().currentWidget(), &window->titlePage());
    EXPECT_EQ(window->tabs().objectName(), "pc_main");
    EXPECT_EQ(window->dataFile().filename(), "AB_input.txt");
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_EQ(find<QLabel>("lb_title1")->text(), "Calculation of acid-base equilibrium");
    EXPECT_EQ(find<QLabel>("lb_title8")->text(), "calculation in different electrolyte media");
}

TEST_F(MainWindow, WaterTimerRunsOnlyWhileTheTitlePageIsShown)
{
    QTimer* timer = window->animation().timer();
    EXPECT_TRUE(timer->isActive());
    const long before = window->animation().frameCount();
    QTRY_VERIFY(window->animation().frameCount() > before);
    showPage("ts_5");
    EXPECT_FALSE(timer->isActive());
    // nothing to wait for: three periods of the timer pass without a frame
    const long hidden = window->animation().frameCount();
    QTest::qWait(3 * timer->interval());
    EXPECT_EQ(window->animation().frameCount(), hidden);
    window->tabs().setCurrentWidget(&window->titlePage());
    QCoreApplication::processEvents();
    EXPECT_TRUE(timer->isActive());
}

TEST_F(MainWindow, MenusKeepTheirNamesAndCaptions)
{
    const QStringList items { "SaveTable1 Save table", "SaveGraph1 Save graph", "SaveAllRtf1 RTF-file",
        "SaveAllFiles1 As files", "Print1 Print", "Exit1 &Exit", "ABinput1 AB_input.txt", "Notepad1 &Notepad",
        "Calculator1 &Calculator", "HelpContents &Contents", "HelpAbout &About program" };
    for (const QString& item : items)
        EXPECT_EQ(get<QAction>(item.section(' ', 0, 0)).text(), item.section(' ', 1)) << item.toStdString();
    EXPECT_EQ(get<QAction>("SaveTable1").shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(get<QAction>("HelpContents").shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(window->menuBar()->actions().size(), 3);
    EXPECT_EQ(get<QMenu>("File1").title(), "&File");
    EXPECT_EQ(get<QMenu>("Tools1").title(), "&Tools");
}

TEST_F(MainWindow, AboutProgramShowsTheProgramLines)
{
    auto& about = get<QAction>("HelpAbout");
    about.trigger();
    ASSERT_FALSE(recorder.messages().empty());
    EXPECT_EQ(recorder.last().caption, "About program");
    EXPECT_TRUE(recorder.last().text.startsWith("Calculation of acid-base equilibrium\r\n"
                                                "in electrolyte solutions and sea water\r\n"));
    EXPECT_TRUE(recorder.last().text.contains("for more than 300 organic and inorganic acids"));
}

TEST_F(MainWindow, SavingOnTheTitlePageExplainsWhy)
{
    window->SaveTableClick();
    ASSERT_FALSE(recorder.messages().empty());
    EXPECT_TRUE(recorder.last().text.contains("Title page has no table"));
}

class MissingData : public ProteonWindowTest {
protected:
    MissingData()
        : ProteonWindowTest(std::filesystem::path(VELTRANE_SOURCE_DIR) / "tests" / "proteon" / "window")
    {
    }
};

TEST_F(MissingData, NamesTheFileAndTheSeaWaterModelsStillWork)
{
    EXPECT_TRUE(window->dataFile().empty());
    EXPECT_TRUE(MessageTexts(recorder).join("\n").contains("AB_input.txt"))
        << MessageTexts(recorder).join("\n").toStdString();
    showPage("ts_5");
    click("BitBtn21");
    EXPECT_EQ(cell("sg_ex_5", 1, 0), "13.996");
}

} // namespace
} // namespace veltrane::proteon::testing
