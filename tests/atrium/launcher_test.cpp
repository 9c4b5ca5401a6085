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

// A help page holding `text`, with its folders.
void WritePage(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>" + text + "</p></body></html>");
}

QStringList VisibleMemos(const QWidget& window)
{
    QStringList names;
    for (const QPlainTextEdit* memo : window.findChildren<QPlainTextEdit*>())
        if (memo->isVisible() && memo->objectName().endsWith("Memo") && memo->objectName() != "AboutMemo")
            names << memo->objectName();
    return names;
}

using Launcher = testing::LauncherTest;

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
        trigger(c.control);
        ASSERT_EQ(m_starter.starts.size(), 1u);
        EXPECT_EQ(m_starter.starts[0], (Start { inSuite(c.program), inSuite(c.folder) }));
    }
    EXPECT_TRUE(m_messages.messages().empty());
    EXPECT_EQ(find<QPushButton>("WelkinBtn")->text(), "Other gases");
    EXPECT_EQ(find<QPushButton>("MLTitnBtn")->text(), "Titn.Simul.");
    EXPECT_EQ(find<QAction>("mi_MLTitn")->text(), "MLTitn");
}

TEST_F(Launcher, TheMenusReadAsAlwaysAndTheProgramsComeInTheirOrder)
{
    EXPECT_EQ(m_window->windowTitle(), "Veltrane");
    QStringList top;
    for (const QAction* action : m_window->menuBar()->actions())
        top << action->text();
    EXPECT_EQ(top,
        QStringList({ "E&xit    ", "&Dynamic display    ", "&Programs     ", "Calculator", "&About   ", "&Help" }));
    QStringList programs;
    for (const QAction* action : find<QMenu>("mi_programs")->actions())
        programs << action->text();
    EXPECT_EQ(programs,
        QStringList({ "SIT", "Electrolytes", "Proteon", "Heatwise", "Brenna", "Species", "MLTitn", "Other gases" }));
    QStringList groups;
    for (const char* panel : { "IonicPanel", "TempPanel", "GasesPanel", "StabilityPanel", "FeedbackPanel" })
        groups << find<QLabel>(QString(panel) + "Caption")->text();
    EXPECT_EQ(groups,
        QStringList({ "Ionic Strength Changes", "Temperature Changes", "Natural Gases Solubility",
            "Using Stability Constants", "Feedback" }));
    EXPECT_EQ(find<QLabel>("CaptionPanel")->text(), "A simulation of NaClO4 solution");
    EXPECT_EQ(find<QLabel>("DesignLabel1")->text(), "A suite of programs for environmental scientists,  ");
    EXPECT_EQ(find<QLabel>("DesignLabel2")->text(), "chemical engineers and chemists designed by ");
}

TEST_F(Launcher, ARealStartRunsTheProgramInItsWorkingFolder)
{
    ProgramStarter real;
    const auto window = m_suite.launcher(&real);
    trigger("HeatwiseBtn", window.get());
    const QString written = inSuite("Heatwise/started_in.txt");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(written).size() > 0; }, 5000));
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
    trigger("mi_MLTitn", &window);
    const std::vector<Start> expected { { inSuite("Species/Gradus"), inSuite("Species") } };
    EXPECT_EQ(m_starter.starts, expected);

    QFile::remove(inSuite("Species/Gradus"));
    trigger("MLTitnBtn", &window);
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
    trigger("BrennaBtn");
    EXPECT_TRUE(m_starter.starts.empty());
    ASSERT_EQ(m_messages.messages().size(), 1u);
    const window::BoxMessage shown = m_messages.last();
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
    trigger("mi_Heatwise", window.get());
    ASSERT_EQ(m_messages.messages().size(), 1u);
    EXPECT_EQ(m_messages.last().text,
        "Heatwise could not be started from " + QDir::toNativeSeparators(inSuite("Heatwise/Heatwise")) + ".");
}

TEST_F(Launcher, WithoutTheOutsideProgramItsButtonAndItemAreDisabledAndSaySo)
{
    const auto window = m_suite.launcher(&m_starter, false);
    const test::WindowDriver without(window.get());
    const auto& button = without.get<QPushButton>("SITBtn");
    auto& item = without.get<QAction>("mi_SIT");
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(item.isEnabled());
    EXPECT_TRUE(button.toolTip().contains("SIT is not installed"));
    EXPECT_EQ(item.toolTip(), button.toolTip());
    EXPECT_TRUE(without.get<QPushButton>("SITDescBtn").isEnabled());
}

TEST_F(Launcher, DescriptionOfOneProgramThenAnotherLeavesExactlyItsMemoVisible)
{
    const std::pair<const char*, const char*> buttons[] = { { "SITDescBtn", "SITMemo" },
        { "ElectrolytesDescBtn", "ElectrolytesMemo" }, { "ProteonDescBtn", "AcidBaseMemo" },
        { "HeatwiseDescBtn", "TempMemo" }, { "BrennaDescBtn", "O2SolubilityMemo" }, { "WelkinDescBtn", "GasesMemo" },
        { "SpeciesDescBtn", "SpeciesMemo" }, { "MLTitnDescBtn", "MLTitnMemo" } };
    auto* panel = find<QWidget>("Description_Panel");
    for (const auto& [button, memo] : buttons) {
        SCOPED_TRACE(button);
        trigger(button);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(VisibleMemos(*m_window), QStringList { memo });
        EXPECT_EQ(find<QPlainTextEdit>(memo)->toPlainText(), DescriptionLines(memo).join('\n'));
    }
    EXPECT_EQ(panel->geometry(), find<QWidget>("Panel2")->geometry());
    EXPECT_EQ(find<QPlainTextEdit>("SITMemo")->toPlainText().section('\n', 0, 0),
        "To correct stabilitry constants for changes in ionic strength");
    EXPECT_EQ(find<QPlainTextEdit>("TempMemo")->toPlainText().section('\n', 2, 2), "   Van't Hoff equation");
    trigger("DescCloseBtn");
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Launcher, AboutShowsTheContributorsInPlaceOfADescriptionUntilClose)
{
    auto* about = find<QWidget>("AboutPanel");
    trigger("BrennaDescBtn");
    trigger("mi_about");
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(find<QWidget>("Description_Panel")->isVisible());
    EXPECT_TRUE(find<QPlainTextEdit>("AboutMemo")->toPlainText().contains("Veltrane developers"));
    trigger("AboutCloseBtn");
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
        trigger(c.button);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&feedback));
        EXPECT_EQ(feedback.windowTitle(), "Feedback");
        EXPECT_EQ(feedback.size(), QSize(593, 340));
        const test::WindowDriver page(&feedback);
        auto* browser = page.find<QTextBrowser>("WebBrowser1");
        EXPECT_EQ(browser->source().toString(), c.page);
        EXPECT_TRUE(browser->toPlainText().contains(c.mentions));
        EXPECT_TRUE(browser->toPlainText().contains("issue tracker"));
        EXPECT_TRUE(page.get<QLabel>(c.heading).isVisible());
        EXPECT_FALSE(page.get<QLabel>(c.hidden).isVisible());
        trigger("Button1", &feedback);
        EXPECT_FALSE(feedback.isVisible());
    }
    const test::WindowDriver page(&feedback);
    EXPECT_EQ(page.get<QLabel>("Label1").text(), "Electrolyte's Physical Properties");
    EXPECT_EQ(page.get<QLabel>("Label2").text(), "Water Physical Properties");
}

TEST_F(Launcher, AHelpItemOpensThePageBesideTheProgramOrSaysItIsMissing)
{
    trigger("mi_helpMLTitn");
    EXPECT_TRUE(m_starter.documents.empty());
    ASSERT_EQ(m_messages.messages().size(), 1u);
    EXPECT_EQ(m_messages.last().text,
        "The help page of MLTitn was not found: " + QDir::toNativeSeparators(inSuite("Species/data/help/gradus.html")));

    WritePage(inSuite("Brenna/data/help/brenna.html"), "Brenna");
    trigger("mi_helpBrenna");
    EXPECT_EQ(m_starter.documents, std::vector<QString> { inSuite("Brenna/data/help/brenna.html") });
    EXPECT_EQ(m_messages.messages().size(), 1u);
    // "&Contents" (F1), a separator and the seven programs' pages; the About
    // panel has its own item on the menu bar.
    QStringList items;
    for (const QAction* action : find<QMenu>("HelpMenu")->actions())
        items << action->text();
    EXPECT_EQ(items,
        QStringList({ "&Contents", "", "Electrolytes", "Acid-Base", "Temp.effects", "O2 Solub.", "Other gases",
            "Species", "MLTitn" }));
    EXPECT_EQ(find<QAction>("HelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_FALSE(has<QAction>("HelpAbout"));

    // "&Contents" opens the launcher's own page.
    trigger("HelpContents");
    EXPECT_EQ(m_messages.messages().size(), 2u);
    EXPECT_TRUE(m_messages.last().text.startsWith("The help page of the suite was not found: "));
    WritePage(inSuite("Atrium/data/help/atrium.html"), "Atrium");
    trigger("HelpContents");
    EXPECT_EQ(m_starter.documents.back(), inSuite("Atrium/data/help/atrium.html"));
    EXPECT_FALSE(has<QTextBrowser>("HelpViewer"));
}

TEST_F(Launcher, WithoutABrowserF1AndTheHelpItemsShowThePagesInTheLaunchersOwnViewer)
{
    m_starter.opens = false;
    WritePage(inSuite("Atrium/data/help/atrium.html"), "Getting started with the suite");
    WritePage(inSuite("Brenna/data/help/brenna.html"), "Oxygen in water");
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_F1);
    QCoreApplication::processEvents();
    auto& viewer = get<QTextBrowser>("HelpViewer");
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.source(), QUrl::fromLocalFile(inSuite("Atrium/data/help/atrium.html")));
    EXPECT_TRUE(viewer.toPlainText().contains("Getting started with the suite"));
    trigger("mi_helpBrenna");
    EXPECT_EQ(viewer.source(), QUrl::fromLocalFile(inSuite("Brenna/data/help/brenna.html")));
    EXPECT_TRUE(viewer.toPlainText().contains("Oxygen in water"));
    EXPECT_EQ(m_starter.documents.size(), 2u); // the desktop was asked first
    EXPECT_TRUE(m_messages.messages().empty());
}

TEST_F(Launcher, CalculatorStartsTheDesktopsCalculatorOrSaysNoneIsThere)
{
    trigger("mi_calculator");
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
    trigger("mi_fast");
    ASSERT_TRUE(QTest::qWaitFor([&] { return display.frameCount() > 0; }, 3000));
    auto* stop = find<QAction>("mi_stop");
    stop->trigger();
    EXPECT_EQ(stop->text(), "&Activate");
    // Frames are drawn by the timer alone: stopped, it draws none.
    const long frames = display.frameCount();
    EXPECT_FALSE(display.timer()->isActive());
    QCoreApplication::processEvents();
    EXPECT_EQ(display.frameCount(), frames);
    stop->trigger();
    EXPECT_EQ(stop->text(), "&Stop");
    EXPECT_TRUE(display.timer()->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return display.frameCount() > frames; }, 3000));
}

TEST_F(Launcher, ChoosingTheCurrentStyleAgainRebuildsNothing)
{
    DynamicDisplay& display = m_window->display();
    ASSERT_TRUE(QTest::qWaitFor([&] { return display.listBuildCount() > 0; }, 3000));
    const int builds = display.listBuildCount();
    trigger("mi_spaceFilling");
    EXPECT_EQ(display.listBuildCount(), builds);
    trigger("mi_ballStick");
    EXPECT_EQ(display.listBuildCount(), builds + 1);
    trigger("mi_ballStick");
    EXPECT_EQ(display.listBuildCount(), builds + 1);
    EXPECT_TRUE(find<QAction>("mi_ballStick")->isChecked());
    EXPECT_FALSE(find<QAction>("mi_spaceFilling")->isChecked());
}

TEST_F(Launcher, TheSpeedItemsSetTheTimerInterval)
{
    const std::pair<const char*, int> speeds[] = { { "mi_slow", 700 }, { "mi_fast", 80 }, { "mi_medium", 150 } };
    for (const auto& [item, interval] : speeds) {
        trigger(item);
        EXPECT_EQ(m_window->display().timer()->interval(), interval) << item;
        EXPECT_TRUE(find<QAction>(item)->isChecked()) << item;
    }
}

TEST_F(Launcher, TheCaptionStripTakesTheColourOfTheHydrogenDisplay)
{
    auto* caption = find<QLabel>("CaptionPanel");
    auto* item = find<QAction>("mi_hDisplay");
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
