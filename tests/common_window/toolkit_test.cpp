#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/window/messages.h"
#include "common/window/program_window.h"
#include "common/window/save_session.h"
#include "common/window/string_grid.h"
#include "common/window/surface_window.h"
#include "common/window/widgets.h"

namespace veltrane::window {
namespace {

TEST(Widgets, BuildersNameTheirControls)
{
    QWidget parent;
    MakeButton("bb_go", "Go", &parent);
    MakeCheck("cb_on", "On", true, &parent);
    MakeRadio("rb_off", "Off", false, &parent);
    MakeScrollBar("sb_x", Qt::Horizontal, 0, 360, 285, &parent);
    MakeLineEdit("ed_t", "7.0", &parent);
    EXPECT_EQ(parent.findChild<QPushButton*>("bb_go")->text(), "Go");
    EXPECT_TRUE(parent.findChild<QCheckBox*>("cb_on")->isChecked());
    EXPECT_FALSE(parent.findChild<QRadioButton*>("rb_off")->isChecked());
    const auto* bar = parent.findChild<QScrollBar*>("sb_x");
    EXPECT_EQ(bar->value(), 285);
    EXPECT_EQ(bar->pageStep(), 36);
    EXPECT_EQ(parent.findChild<QLineEdit*>("ed_t")->text(), "7.0");
}

TEST(Widgets, TextAndPathsSurviveTheRoundTrip)
{
    const std::string utf8 = "[O2]eq, µmol/kg, ‰";
    EXPECT_EQ(ToStdString(ToQString(utf8)), utf8);
    EXPECT_EQ(ToQStringList({ "a", "°C" }), (QStringList { "a", "°C" }));
    const QString path = QStringLiteral("data/Ω folder/Cu(II).spc");
    EXPECT_EQ(FromFsPath(ToFsPath(path)), path);
}

TEST(StringGridText, FillThenReadBackCommitsTheOpenEditor)
{
    QTableWidget* grid = MakeStringGrid("g", GridShape { 3, 2, 1, 1, 20, true });
    grid->show();
    const TextCells cells { { "", "Name", "Total" }, { "A", "Cu", "1.0" }, { "B", "EDTA", "2.0" } };
    FillGrid(*grid, cells);
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(ReadGrid(*grid), cells);

    // A value typed into a cell whose editor is still open is read.
    grid->setCurrentCell(2, 2);
    grid->editItem(grid->item(2, 2));
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText("3.5");
    EXPECT_EQ(ReadGrid(*grid)[2][2], "3.5");

    // Columns are widened where a text would be cut, never narrowed.
    SetColumnWidthsToFit(*grid, { 20, 20, 200 });
    EXPECT_GT(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance("EDTA"));
    EXPECT_EQ(grid->columnWidth(2), 200);
    delete grid;
}

TEST(TitleTab, AnimationRunsOnlyWhileItsTabIsShown)
{
    QTabWidget tabs;
    auto* title = new QWidget;
    tabs.addTab(title, "Title");
    tabs.addTab(new QWidget, "Work");
    std::vector<bool> calls;
    RunWhileTabShown(tabs, *title, [&](bool shown) { calls.push_back(shown); });
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    tabs.setCurrentIndex(1);
    tabs.setCurrentIndex(0);
    tabs.hide();
    EXPECT_EQ(calls, (std::vector<bool> { true, false, true, false }));
}

class Program : public ::testing::Test {
protected:
    QMainWindow m_window;
    ProgramWindow m_program { m_window, { "Demo", "Demo program", "Demo\r\nVeltrane" } };
    MessageRecorder m_messages;
};

TEST_F(Program, HelpMenuAndAbout)
{
    m_program.addHelpMenu(*m_window.menuBar());
    auto* about = m_window.findChild<QAction*>("HelpAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(m_window.findChild<QAction*>("HelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
    about->trigger();
    EXPECT_EQ(m_messages.last(), (BoxMessage { MessageIcon::Application, "About", "Demo\r\nVeltrane", false }));
}

TEST_F(Program, MissingHelpPageOrDataFileIsNamed)
{
    const QString page = HelpPagePath("Demo");
    EXPECT_TRUE(page.endsWith("/data/help/demo.html"));
    EXPECT_TRUE(page.startsWith(QCoreApplication::applicationDirPath()));
    EXPECT_FALSE(m_program.showHelp());
    EXPECT_EQ(m_messages.last().icon, MessageIcon::Error);
    EXPECT_TRUE(m_messages.last().text.contains(QDir::toNativeSeparators(page)))
        << m_messages.last().text.toStdString();
    EXPECT_FALSE(m_program.openDataFile("no_such_file.txt"));
    EXPECT_TRUE(m_messages.last().text.contains("no_such_file.txt"));
}

TEST_F(Program, TheHelpViewerShowsAPageAndFollowsItsLinks)
{
    QTemporaryDir folder;
    auto write = [&](const QString& name, const QByteArray& html) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    };
    write("demo.html", "<html><body><h1>Demo help</h1><p><a href=\"tool.html\">The tool</a></p></body></html>");
    write("tool.html", "<html><body><h1>The veltrane tool</h1></body></html>");
    auto* viewer = qobject_cast<QTextBrowser*>(m_program.showHelpViewer(folder.filePath("demo.html")));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), "Demo program - Help");
    EXPECT_TRUE(viewer->toPlainText().contains("Demo help"));
    viewer->setSource(QUrl("tool.html"));
    EXPECT_TRUE(viewer->toPlainText().contains("The veltrane tool"));
    // One viewer: a second page replaces the first.
    EXPECT_EQ(m_program.showHelpViewer(folder.filePath("demo.html")), viewer);
    EXPECT_TRUE(viewer->toPlainText().contains("Demo help"));
}

TEST_F(Program, NothingFoundOnThePathIsSaid)
{
    EXPECT_FALSE(StartFirstOnPath({ "veltrane-no-such-program" }));
    EXPECT_EQ(NoProgramFoundText("calculator", { "kcalc", "xcalc" }),
        "No calculator program was found on this computer (looked for kcalc, xcalc).");
}

TEST_F(Program, OneSavingSessionAndOneSurfaceWindowRunningTheOwnersCommand)
{
    EXPECT_EQ(&m_program.saving(), &m_program.saving());
    EXPECT_EQ(m_program.saving().saveDialog().filter, "Picture files (*.bmp)|*.bmp");
    int runs = 0;
    m_program.setSurfaceCommand([&] { ++runs; });
    Tfrm_3DG& surface = m_program.surfaceWindow();
    EXPECT_EQ(&surface, &m_program.surfaceWindow());
    EXPECT_EQ(surface.parentWidget(), &m_window);
    surface.findChild<QScrollBar*>("sb_smooth")->setValue(100);
    EXPECT_GE(runs, 1);
}

} // namespace
} // namespace veltrane::window

namespace veltrane::window {
namespace {

TEST(TableText, SelectionAsTabsTableAndColumnsAsCsv)
{
    QTableWidget table(2, 3);
    table.setHorizontalHeaderLabels({ "pH", "Free A, %", "AH" });
    const char* cells[2][3] = { { "2.00", "1.5", "98.5" }, { "2.05", "say \"x\"", "" } };
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            table.setItem(r, c, new QTableWidgetItem(QString::fromUtf8(cells[r][c])));
    table.setRangeSelected(QTableWidgetSelectionRange(0, 1, 1, 2), true);
    EXPECT_EQ(SelectionText(table), "1.5\t98.5\nsay \"x\"\t\n");
    EXPECT_EQ(TableCsv(table), "pH,\"Free A, %\",AH\r\n2.00,1.5,98.5\r\n2.05,\"say \"\"x\"\"\",\r\n");
    EXPECT_EQ(ColumnsTextCsv({ "Acetic acid, 25 C", "  pH     FreeA   AH", " 2.00    1.500   98.500", "" }),
        "\"Acetic acid, 25 C\"\r\npH,FreeA,AH\r\n2.00,1.500,98.500\r\n\r\n");
}

} // namespace
} // namespace veltrane::window
