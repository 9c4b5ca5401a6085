// The launcher driven as a new user drives it: start buttons and menu items,
// descriptions, feedback pages, About, help pages and the dynamic display.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "atrium/launcher_test_support.h"
#include "atrium/window/feedback_window.h"
#include "atrium/window/launcher_texts.h"
#include "common/window/dynamic_display.h"
#include "common/window/messages.h"
#include "common/window/program_window.h"

namespace veltrane::atrium {
namespace {

using testing::RecordingStarter;
using testing::Start;
using testing::StubSuite;
using window::DynamicDisplay;
using window::MessageRecorder;

void Trigger(QWidget& window, const QString& control)
{
    if (auto* button = window.findChild<QPushButton*>(control)) {
        button->click();
    } else {
        auto* action = window.findChild<QAction*>(control);
        ASSERT_NE(action, nullptr) << control.toStdString();
        action->trigger();
    }
}

QStringList VisibleMemos(const QWidget& window)
{
    QStringList names;
    for (const QPlainTextEdit* memo : window.findChildren<QPlainTextEdit*>())
        if (memo->isVisible() && memo->objectName().endsWith("Memo") && memo->objectName() != "AboutMemo")
            names << memo->objectName();
    return names;
}

class Launcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_suite.root.isValid());
        m_window = m_suite.launcher(&m_starter);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    QString inSuite(const QString& path) const { return m_suite.start().filePath(path); }

    MessageRecorder m_messages;
    StubSuite m_suite;
    RecordingStarter m_starter;
    std::unique_ptr<TAtrilaunchFm> m_window;
};

TEST_F(Launcher, EachStartButtonAndMenuItemStartsItsProgramInItsWorkingFolder)
{
    struct Case {
        const char* control;
        const char* program;
        const char* folder;
    };
    const Case cases[] = {
        { "SITBtn", "SIT/sit_program", "SIT" },
        { "mi_SIT", "SIT/sit_program", "SIT" },
        { "ElectrolytesBtn", "Electrolytes/Electrolytes", "Electrolytes" },
        { "mi_Electrolytes", "Electrolytes/Electrolytes", "Electrolytes" },
        { "ProteonBtn", "Proteon/Proteon", "Proteon" },
        { "mi_Proteon", "Proteon/Proteon", "Proteon" },
        { "HeatwiseBtn", "Heatwise/Heatwise", "Heatwise" },
        { "mi_Heatwise", "Heatwise/Heatwise", "Heatwise" },
        { "BrennaBtn", "Brenna/Brenna", "Brenna" },
        { "mi_Brenna", "Brenna/Brenna", "Brenna" },
        { "WelkinBtn", "Welkin/Welkin", "Welkin" },
        { "mi_Welkin", "Welkin/Welkin", "Welkin" },
        { "SpeciesBtn", "Species/species", "Species" },
        { "mi_Species", "Species/species", "Species" },
        // The titration simulator runs in the speciation program's folder.
        { "MLTitnBtn", "Species/Gradus", "Species" },
        { "mi_MLTitn", "Species/Gradus", "Species" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        m_starter.starts.clear();
        Trigger(*m_window, c.control);
        ASSERT_EQ(m_starter.starts.size(), 1u);
        EXPECT_EQ(m_starter.starts[0], (Start { inSuite(c.program), inSuite(c.folder) }));
    }
    EXPECT_TRUE(m_messages.messages().empty());
    EXPECT_EQ(m_window->findChild<QPushButton*>("WelkinBtn")->text(), "Other gases");
    EXPECT_EQ(m_window->findChild<QPushButton*>("MLTitnBtn")->text(), "Titn.Simul.");
    EXPECT_EQ(m_window->findChild<QAction*>("mi_MLTitn")->text(), "MLTitn");
}

TEST_F(Launcher, TheMenusReadAsAlwaysAndTheProgramsComeInTheirOrder)
{
    EXPECT_EQ(m_window->windowTitle(), "Veltrane");
    QStringList top;
    for (const QAction* action : m_window->menuBar()->actions())
        top << action->text();
    EXPECT_EQ(
        top, QStringList({ "E&xit    ", "&Dynamic display    ", "&Programs     ", "Calculator", "&About   ", "Help" }));
    QStringList programs;
    for (const QAction* action : m_window->findChild<QMenu*>("mi_programs")->actions())
        programs << action->text();
    EXPECT_EQ(programs,
        QStringList({ "SIT", "Electrolytes", "Proteon", "Heatwise", "Brenna", "Species", "MLTitn", "Other gases" }));
    QStringList groups;
    for (const char* panel : { "IonicPanel", "TempPanel", "GasesPanel", "StabilityPanel", "FeedbackPanel" })
        groups << m_window->findChild<QLabel*>(QString(panel) + "Caption")->text();
    EXPECT_EQ(groups,
        QStringList({ "Ionic Strength Changes", "Temperature Changes", "Natural Gases Solubility",
            "Using Stability Constants", "Feedback" }));
    EXPECT_EQ(m_window->findChild<QLabel*>("CaptionPanel")->text(), "A simulation of NaClO4 solution");
    EXPECT_EQ(
        m_window->findChild<QLabel*>("DesignLabel1")->text(), "A suite of programs for environmental scientists,  ");
    EXPECT_EQ(m_window->findChild<QLabel*>("DesignLabel2")->text(), "chemical engineers and chemists designed by ");
}

TEST_F(Launcher, ARealStartRunsTheProgramInItsWorkingFolder)
{
    ProgramStarter real;
    const auto window = m_suite.launcher(&real);
    window->findChild<QPushButton*>("HeatwiseBtn")->click();
    const QString written = inSuite("Heatwise/started_in.txt");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(written).size() > 0, 5000);
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(file.readAll()).trimmed()).canonicalFilePath(),
        QFileInfo(inSuite("Heatwise")).canonicalFilePath());
    EXPECT_TRUE(m_messages.messages().empty());
}

TEST_F(Launcher, StartedInAnotherFolderItStartsTheProgramsOfTheSuiteAroundIt)
{
    // As ./run starts it: in the launcher's own folder of the built suite.
    QTemporaryDir elsewhere;
    LauncherSetup setup;
    setup.startFolder = elsewhere.path();
    setup.suiteFolder = m_suite.root.path();
    setup.starter = &m_starter;
    TAtrilaunchFm window(setup);
    Trigger(window, "mi_MLTitn");
    const std::vector<Start> expected { { inSuite("Species/Gradus"), inSuite("Species") } };
    EXPECT_EQ(m_starter.starts, expected);

    QFile::remove(inSuite("Species/Gradus"));
    Trigger(window, "MLTitnBtn");
    EXPECT_EQ(m_starter.starts.size(), 1u);
    ASSERT_EQ(m_messages.messages().size(), 1u);
    EXPECT_EQ(m_messages.last().text,
        "MLTitn could not be started: there is no program "
            + QDir::toNativeSeparators(QDir(elsewhere.path()).filePath("Species/Gradus")) + " or "
            + QDir::toNativeSeparators(inSuite("Species/Gradus")) + ".");
}

TEST_F(Launcher, AMissingProgramGivesAMessageNamingItAndThePathTriedAndNothingElse)
{
    QFile::remove(inSuite("Brenna/Brenna"));
    Trigger(*m_window, "BrennaBtn");
    EXPECT_TRUE(m_starter.starts.empty());
    ASSERT_EQ(m_messages.messages().size(), 1u);
    const window::Message shown = m_messages.last();
    EXPECT_EQ(shown.icon, window::MessageIcon::Error);
    EXPECT_EQ(shown.caption, "Veltrane");
    EXPECT_EQ(shown.text,
        "Brenna could not be started: there is no program " + QDir::toNativeSeparators(inSuite("Brenna/Brenna")) + ".");
    EXPECT_TRUE(VisibleMemos(*m_window).isEmpty());
    EXPECT_FALSE(m_window->feedbackWindow().isVisible());

    // A program that is there but does not start is named with its path too.
    class Refusing : public ProgramStarter {
        bool start(const QString&, const QString&) override { return false; }
    } refusing;
    const auto window = m_suite.launcher(&refusing);
    m_messages.clear();
    Trigger(*window, "mi_Heatwise");
    ASSERT_EQ(m_messages.messages().size(), 1u);
    EXPECT_EQ(m_messages.last().text,
        "Heatwise could not be started from " + QDir::toNativeSeparators(inSuite("Heatwise/Heatwise")) + ".");
}

TEST_F(Launcher, WithoutTheOutsideProgramItsButtonAndItemAreDisabledAndSaySo)
{
    const auto window = m_suite.launcher(&m_starter, false);
    auto* button = window->findChild<QPushButton*>("SITBtn");
    auto* item = window->findChild<QAction*>("mi_SIT");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(item->isEnabled());
    EXPECT_TRUE(button->toolTip().contains("SIT is not installed"));
    EXPECT_EQ(item->toolTip(), button->toolTip());
    EXPECT_TRUE(window->findChild<QPushButton*>("SITDescBtn")->isEnabled());
}

TEST_F(Launcher, DescriptionOfOneProgramThenAnotherLeavesExactlyItsMemoVisible)
{
    const std::pair<const char*, const char*> buttons[] = { { "SITDescBtn", "SITMemo" },
        { "ElectrolytesDescBtn", "ElectrolytesMemo" }, { "ProteonDescBtn", "AcidBaseMemo" },
        { "HeatwiseDescBtn", "TempMemo" }, { "BrennaDescBtn", "O2SolubilityMemo" }, { "WelkinDescBtn", "GasesMemo" },
        { "SpeciesDescBtn", "SpeciesMemo" }, { "MLTitnDescBtn", "MLTitnMemo" } };
    auto* panel = m_window->findChild<QWidget*>("Description_Panel");
    for (const auto& [button, memo] : buttons) {
        SCOPED_TRACE(button);
        Trigger(*m_window, button);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(VisibleMemos(*m_window), QStringList { memo });
        EXPECT_EQ(m_window->findChild<QPlainTextEdit*>(memo)->toPlainText(), DescriptionLines(memo).join('\n'));
    }
    EXPECT_EQ(panel->geometry(), m_window->findChild<QWidget*>("Panel2")->geometry());
    EXPECT_EQ(m_window->findChild<QPlainTextEdit*>("SITMemo")->toPlainText().section('\n', 0, 0),
        "To correct stabilitry constants for changes in ionic strength");
    EXPECT_EQ(
        m_window->findChild<QPlainTextEdit*>("TempMemo")->toPlainText().section('\n', 2, 2), "   Van't Hoff equation");
    Trigger(*m_window, "DescCloseBtn");
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Launcher, AboutShowsTheContributorsInPlaceOfADescriptionUntilClose)
{
    auto* about = m_window->findChild<QWidget*>("AboutPanel");
    Trigger(*m_window, "BrennaDescBtn");
    Trigger(*m_window, "mi_about");
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(m_window->findChild<QWidget*>("Description_Panel")->isVisible());
    EXPECT_TRUE(m_window->findChild<QPlainTextEdit*>("AboutMemo")->toPlainText().contains("Veltrane developers"));
    Trigger(*m_window, "AboutCloseBtn");
    EXPECT_FALSE(about->isVisible());
}

TEST_F(Launcher, EachFeedbackButtonShowsItsPageUnderItsHeadingUntilOk)
{
    struct Case {
        const char* button;
        const char* page;
        const char* heading;
        const char* hidden;
        const char* mentions;
    };
    const Case cases[] = {
        { "ElectrolyteInfoBtn", "qrc:/atrium/INFO", "Label1", "Label2", "surface tension" },
        { "WaterInfoBtn", "qrc:/atrium/WINFO", "Label2", "Label1", "pressure and electrolyte concentration" },
    };
    TForm1& feedback = m_window->feedbackWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Trigger(*m_window, c.button);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&feedback));
        EXPECT_EQ(feedback.windowTitle(), "Feedback");
        EXPECT_EQ(feedback.size(), QSize(593, 340));
        auto* browser = feedback.findChild<QTextBrowser*>("WebBrowser1");
        EXPECT_EQ(browser->source().toString(), c.page);
        EXPECT_TRUE(browser->toPlainText().contains(c.mentions));
        EXPECT_TRUE(browser->toPlainText().contains("issue tracker"));
        EXPECT_TRUE(feedback.findChild<QLabel*>(c.heading)->isVisible());
        EXPECT_FALSE(feedback.findChild<QLabel*>(c.hidden)->isVisible());
        Trigger(feedback, "Button1");
        EXPECT_FALSE(feedback.isVisible());
    }
    EXPECT_EQ(feedback.findChild<QLabel*>("Label1")->text(), "Electrolyte's Physical Properties");
    EXPECT_EQ(feedback.findChild<QLabel*>("Label2")->text(), "Water Physical Properties");
}

TEST_F(Launcher, AHelpItemOpensThePageBesideTheProgramOrSaysItIsMissing)
{
    Trigger(*m_window, "mi_helpMLTitn");
    EXPECT_TRUE(m_starter.documents.empty());
    ASSERT_EQ(m_messages.messages().size(), 1u);
    EXPECT_EQ(m_messages.last().text,
        "The help page of MLTitn was not found: "
            + QDir::toNativeSeparators(inSuite("Species/data/help/gradus.html")));

    m_suite.start().mkpath("Brenna/data/help");
    QFile page(inSuite("Brenna/data/help/brenna.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    Trigger(*m_window, "mi_helpBrenna");
    EXPECT_EQ(m_starter.documents, std::vector<QString> { inSuite("Brenna/data/help/brenna.html") });
    EXPECT_EQ(m_messages.messages().size(), 1u);
    // Getting started, a separator and the seven programs' pages.
    EXPECT_EQ(m_window->findChild<QMenu*>("mi_help")->actions().size(), 9);

    // "Getting started" opens the launcher's own page.
    Trigger(*m_window, "mi_helpStart");
    EXPECT_EQ(m_messages.messages().size(), 2u);
    EXPECT_TRUE(m_messages.last().text.startsWith("The help page of the suite was not found: "));
    m_suite.start().mkpath("Atrium/data/help");
    QFile start(inSuite("Atrium/data/help/atrium.html"));
    ASSERT_TRUE(start.open(QIODevice::WriteOnly));
    start.close();
    Trigger(*m_window, "mi_helpStart");
    EXPECT_EQ(m_starter.documents.back(), inSuite("Atrium/data/help/atrium.html"));
}

TEST_F(Launcher, CalculatorStartsTheDesktopsCalculatorOrSaysNoneIsThere)
{
    Trigger(*m_window, "mi_calculator");
    if (m_starter.starts.empty()) {
        ASSERT_EQ(m_messages.messages().size(), 1u);
        EXPECT_EQ(m_messages.last().text, window::NoProgramFoundText("calculator", window::CalculatorPrograms()));
    } else {
        ASSERT_EQ(m_starter.starts.size(), 1u);
        EXPECT_TRUE(window::CalculatorPrograms().contains(QFileInfo(m_starter.starts[0].program).fileName()));
        EXPECT_TRUE(m_messages.messages().empty());
    }
}

TEST_F(Launcher, StopHoldsTheFramesUntilActivate)
{
    DynamicDisplay& display = m_window->display();
    Trigger(*m_window, "mi_fast");
    QTRY_VERIFY_WITH_TIMEOUT(display.frameCount() > 0, 3000);
    auto* stop = m_window->findChild<QAction*>("mi_stop");
    stop->trigger();
    EXPECT_EQ(stop->text(), "&Activate");
    const long frames = display.frameCount();
    QTest::qWait(400);
    EXPECT_EQ(display.frameCount(), frames);
    stop->trigger();
    EXPECT_EQ(stop->text(), "&Stop");
    QTRY_VERIFY_WITH_TIMEOUT(display.frameCount() > frames, 3000);
}

TEST_F(Launcher, ChoosingTheCurrentStyleAgainRebuildsNothing)
{
    DynamicDisplay& display = m_window->display();
    QTRY_VERIFY_WITH_TIMEOUT(display.listBuildCount() > 0, 3000);
    const int builds = display.listBuildCount();
    Trigger(*m_window, "mi_spaceFilling");
    EXPECT_EQ(display.listBuildCount(), builds);
    Trigger(*m_window, "mi_ballStick");
    EXPECT_EQ(display.listBuildCount(), builds + 1);
    Trigger(*m_window, "mi_ballStick");
    EXPECT_EQ(display.listBuildCount(), builds + 1);
    EXPECT_TRUE(m_window->findChild<QAction*>("mi_ballStick")->isChecked());
    EXPECT_FALSE(m_window->findChild<QAction*>("mi_spaceFilling")->isChecked());
}

TEST_F(Launcher, TheSpeedItemsSetTheTimerInterval)
{
    const std::pair<const char*, int> speeds[] = { { "mi_slow", 700 }, { "mi_fast", 80 }, { "mi_medium", 150 } };
    for (const auto& [item, interval] : speeds) {
        Trigger(*m_window, item);
        EXPECT_EQ(m_window->display().timer()->interval(), interval) << item;
        EXPECT_TRUE(m_window->findChild<QAction*>(item)->isChecked()) << item;
    }
}

TEST_F(Launcher, TheCaptionStripTakesTheColourOfTheHydrogenDisplay)
{
    auto* caption = m_window->findChild<QLabel*>("CaptionPanel");
    auto* item = m_window->findChild<QAction*>("mi_hDisplay");
    EXPECT_EQ(caption->palette().color(QPalette::Window), QColor(Qt::cyan));
    item->trigger();
    EXPECT_EQ(item->text(), "H display 1");
    EXPECT_EQ(caption->palette().color(QPalette::Window), m_window->palette().color(QPalette::Button));
    item->trigger();
    EXPECT_EQ(item->text(), "H display 2");
    EXPECT_EQ(caption->palette().color(QPalette::Window), QColor(Qt::cyan));
}

} // namespace
} // namespace veltrane::atrium
