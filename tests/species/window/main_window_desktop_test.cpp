// The desktop conventions of the speciation main window: shortcuts, the title
// with the file's name and the unsaved mark, the question before unsaved
// changes are lost, recent files, dropped and command-line files, the folder
// the file dialogs start in, copying cells and CSV tables.

#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include "common/window/program_window.h"
#include "species/window/main_window_test_support.h"

namespace veltrane::species::testing {
namespace {

// `[*]` is Qt's placeholder for the unsaved mark. windowTitle() returns it as written whether or
// not the mark is shown, so the title checks spell it out and the mark itself is checked through
// isWindowModified().
const QString kTitle = "Speciation - Calculation and Display";

// A file that cannot be opened reads as an empty string, so a missing file fails in the caller's
// comparison. Without QIODevice::Text the line ends are not translated, and the checks can see
// each CR LF.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class DesktopTest : public MainWindowTest {
protected:
    // Shortcuts and focusWidget() depend on the window being active, so tests that use real key
    // strokes call this first. The ASSERT is possible here because the function returns void.
    void activate()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Sends press and release together, then runs the pending events, so that whatever the key set
    // off has happened before the caller's next check.
    void keys(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(target, key, modifiers);
        QCoreApplication::processEvents();
    }

    //! Types `text` into a cell the way a user does: move there, type, Enter.
    void typeCell(QTableWidget& g, int row, int column, const QString& text)
    {
        // The row comes before the column here, as in QTableWidget. window::Cell and
        // window::SetCell take the column first: 1, 2 means the first reactant's amount here, but
        // the second reactant's name there.
        g.setFocus();
        g.setCurrentCell(row, column);
        keys(&g, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        // F2 moves the focus into the cell's editor. If the grid still has it, no editor opened
        // and the keys below would go to the table.
        ASSERT_NE(editor, &g);
        // Selecting the old text first makes the typed text replace it instead of being added to
        // it.
        keys(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        keys(editor, Qt::Key_Return);
    }
};

TEST_F(DesktopTest, AChemistsSessionWithoutTheMouse)
{
    activate();
    keys(window.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(window->dataPresent());
    EXPECT_EQ(window->windowTitle(), "Untitled[*] - " + kTitle);
    // A fresh system counts as unchanged although it has no file yet.
    EXPECT_FALSE(window->isWindowModified());

    QLineEdit* title = find<QLineEdit>("Edit1");
    title->setFocus();
    keys(title, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(title, "Acetic acid");
    typeCell(grid("ReactGrid"), 1, 1, "acetate");
    typeCell(grid("ReactGrid"), 1, 2, "2.5");
    keys(window.get(), Qt::Key_PageDown, Qt::ControlModifier); // the Constants page
    typeCell(grid("KonsGrid"), 1, 1, "4.76");
    EXPECT_TRUE(window->isWindowModified());

    keys(window.get(), Qt::Key_F9);
    ASSERT_TRUE(window->calculated()) << MessageTexts(recorder).join('\n').toStdString();
    EXPECT_EQ(window->profile().reactants[0].name, "acetate");
    EXPECT_DOUBLE_EQ(window->profile().reactants[0].totalMmol, 2.5);

    // The name is queued before the shortcut because the dialog takes its answer while the key
    // stroke is still being handled. A bare name ends up in the test's own folder.
    dialogs.queueFileName("acetate.spc");
    EXPECT_TRUE(find<QAction>("FileSave")->isEnabled()); // a new system: Ctrl+S asks for a name
    keys(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(MessageTexts(recorder).join('\n'), "");
    const QString path = folder.filePath("acetate.spc");
    // The 2 counts acetate and hydrogen, but only acetate is written with a name and an amount.
    // Amounts are padded to eleven characters with six decimals: 2.5 becomes three spaces and
    // 2.500000. The 1 is the number of constants, and 4.76 is followed by its two coefficients.
    EXPECT_TRUE(ReadText(path).startsWith("Acetic acid\r\n2\r\nacetate\r\n   2.500000\r\n1\r\n4.76, 1, 1\r\n"));
    EXPECT_EQ(window->windowTitle(), "acetate.spc[*] - " + kTitle);
    EXPECT_FALSE(window->isWindowModified());

    typeCell(grid("KonsGrid"), 1, 1, "4.75");
    EXPECT_TRUE(window->isWindowModified());
    recorder.queueSaveChoice(window::SaveChoice::Cancel);
    keys(window.get(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(recorder.saveQuestions().size(), 1u);
    EXPECT_EQ(recorder.saveQuestions().back().text, "Save the changes to acetate.spc before they are lost?");
    EXPECT_TRUE(window->isVisible()); // cancelled: nothing lost

    // No file name is queued this time: the system already has a file, so Save writes to it and
    // the window then closes.
    recorder.queueSaveChoice(window::SaveChoice::Save);
    keys(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(recorder.saveQuestions().size(), 2u);
    EXPECT_TRUE(ReadText(path).contains("\r\n4.75, 1, 1\r\n"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DesktopTest, StandardShortcutsOfTheFileMenu)
{
    const std::pair<const char*, QKeySequence> items[] = {
        { "FileNew", QKeySequence(Qt::CTRL | Qt::Key_N) },
        { "FileOpen", QKeySequence(Qt::CTRL | Qt::Key_O) },
        { "FileSave", QKeySequence(Qt::CTRL | Qt::Key_S) },
        { "FileSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) },
        { "FileExit", QKeySequence(Qt::CTRL | Qt::Key_Q) },
        { "HelpContents", QKeySequence(Qt::Key_F1) },
        { "Calculate", QKeySequence(Qt::Key_F9) },
    };
    // Inside the loop `keys` is the expected shortcut and hides the fixture's method of that name.
    // EXPECT lets the remaining items be checked after a mismatch, and the name tells which one
    // failed.
    for (const auto& [name, keys] : items)
        EXPECT_EQ(find<QAction>(name)->shortcut(), keys) << name;
}

TEST_F(DesktopTest, NewOpenAndExitAskOnlyWhenChangesWouldBeLost)
{
    click("NewButton");
    click("NewButton");
    open("fluorite.spc");
    EXPECT_TRUE(recorder.saveQuestions().empty()); // nothing unsaved, nothing asked
    EXPECT_EQ(window->windowTitle(), "fluorite.spc[*] - " + kTitle);

    // Column 1, row 1: the name of the first reactant, which the file gives as calcium.
    window::SetCell(grid("ReactGrid"), 1, 1, "calcium(II)");
    EXPECT_TRUE(window->isWindowModified());
    recorder.queueSaveChoice(window::SaveChoice::Cancel);
    click("NewButton");
    EXPECT_EQ(window::Cell(grid("ReactGrid"), 1, 1), "calcium(II)");
    recorder.queueSaveChoice(window::SaveChoice::Cancel);
    // A file name stands ready, so the check of the cell below would fail if the opening went on
    // in spite of Cancel.
    dialogs.queueFileName(ExamplePath("copper_edta.spc"));
    click("ExistingButton");
    EXPECT_EQ(window::Cell(grid("ReactGrid"), 1, 1), "calcium(II)");
    EXPECT_EQ(recorder.saveQuestions().size(), 2u);

    // Changing a cell back to what was saved leaves nothing unsaved.
    window::SetCell(grid("ReactGrid"), 1, 1, "calcium");
    // The modified state follows the content and not the fact that an edit took place: calcium to
    // calcium(II) and back to calcium is no change.
    EXPECT_FALSE(window->isWindowModified());
    window::SetCell(grid("ReactGrid"), 1, 1, "Ca");
    recorder.queueSaveChoice(window::SaveChoice::Discard);
    click("NewButton");
    // Ligand is the name a new system starts with, so the discarded Ca is really gone.
    EXPECT_EQ(window::Cell(grid("ReactGrid"), 1, 1), "Ligand");
    EXPECT_EQ(recorder.saveQuestions().size(), 3u);
    EXPECT_EQ(window->windowTitle(), "Untitled[*] - " + kTitle);
}

TEST_F(DesktopTest, RecentFilesKeepTheLastEight)
{
    open("fluorite.spc");
    open("copper_edta.spc");
    QAction* first = find<QAction>("RecentFile1");
    ASSERT_NE(first, nullptr);
    // The ampersand makes the digit the entry's access key in the menu.
    EXPECT_EQ(first->text(), "&1 copper_edta.spc");
    // The second entry is the older file, fluorite.spc. Opening it from the list moves it to the
    // front.
    find<QAction>("RecentFile2")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(label("Datafilelabel"), "fluorite.spc");
    EXPECT_EQ(find<QAction>("RecentFile1")->text(), "&1 fluorite.spc");

    // Nine saves under new names follow the two opened files, eleven names in all. With room for
    // eight, system9 to system2 remain, newest first, while system1 and both examples drop out.
    for (int i = 1; i <= 9; ++i) {
        dialogs.queueFileName(QStringLiteral("system%1.spc").arg(i));
        click("savedata");
    }
    const QStringList recent = window->program().recentFiles();
    ASSERT_EQ(recent.size(), 8);
    EXPECT_EQ(recent.front(), folder.filePath("system9.spc"));
    EXPECT_EQ(recent.back(), folder.filePath("system2.spc"));
    EXPECT_EQ(find<QMenu>("RecentFilesMenu")->actions().size(), 8);
}

TEST_F(DesktopTest, DroppedAndCommandLineFilesOpen)
{
    // The drag and drop events only point to the data and do not own it, so it must outlive both
    // and is deleted by the test.
    auto* mime = new QMimeData;
    mime->setUrls({ QUrl::fromLocalFile(ExamplePath("fluorite.spc")) });
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &enter);
    // In a real drag the drop arrives only if the enter event was accepted. The events are sent by
    // hand here, so this has to be checked separately.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
    QCoreApplication::processEvents();
    EXPECT_EQ(label("Datafilelabel"), "fluorite.spc");
    delete mime;

    // The first argument is the program's own name, so a list with nothing else names no file and
    // the answer is false.
    EXPECT_FALSE(window->openCommandLineFile({ "species" }));
    EXPECT_TRUE(window->openCommandLineFile({ "species", ExamplePath("copper_edta.spc") }));
    EXPECT_EQ(label("Datafilelabel"), "copper_edta.spc");
}

TEST_F(DesktopTest, FileDialogsStartInTheFolderOfTheOpenFile)
{
    dialogs.queueFileName(ExamplePath("fluorite.spc"));
    click("ExistingButton");
    const QString examples = QFileInfo(ExamplePath("fluorite.spc")).absolutePath();
    dialogs.queueFileName(""); // cancelled
    click("savedata");
    // Saving proposes the full path of the open file, even though this dialog is then cancelled.
    EXPECT_EQ(dialogs.fileDialogs().back().fileName, examples + "/fluorite.spc");
    click("NewButton");
    click("ExistingButton"); // cancelled: no name queued
    // After New there is no file name to propose, but the folder of the last file is kept, with a
    // slash at its end.
    EXPECT_EQ(dialogs.fileDialogs().back().fileName, examples + "/");
    EXPECT_TRUE(dialogs.fileDialogs().back().filter.startsWith("Speciation system or database record (*.spc *.spd)"));
}

TEST_F(DesktopTest, CellsCopyAsTabsAndTablesSaveAsCsv)
{
    open("fluorite.spc");
    QTableWidget& react = grid("ReactGrid");
    react.setFocus();
    // The range is given as top, left, bottom, right: row 1, columns 1 to 2, the name and the
    // amount of the first reactant.
    react.setRangeSelected(QTableWidgetSelectionRange(1, 1, 1, 2), true);
    QAction* copy = react.findChild<QAction*>("CopyCells");
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    // Cells are joined by a tab and the row ends with a newline. The three spaces are written out
    // because the amount must be copied with its padding.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "calcium\t   " + window::Cell(react, 2, 1).trimmed() + "\n");

    click("CalcpH");
    click("pHRangeBtn");
    ASSERT_TRUE(window->calculated());
    dialogs.queueFileName("percent.csv");
    click("SaveOutput");
    // The text ends with a line end, which would leave an empty last piece. Skipping empty parts
    // makes back() the last row of the table.
    const QStringList lines = ReadText(folder.filePath("percent.csv")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 10);
    const int fields = lines.back().split(',').size();
    EXPECT_GT(fields, 2);
    bool number = false;
    lines.back().split(',').front().toDouble(&number);
    EXPECT_TRUE(number) << lines.back().toStdString();
}

TEST_F(DesktopTest, CtrlCOnABlockOfCellsCopiesTheBlockAsTabSeparatedRows)
{
    open("copper_edta.spc");
    showPage("ConstantsPage");
    QTableWidget& kons = grid("KonsGrid");
    ASSERT_GE(kons.rowCount(), 4);
    ASSERT_GE(kons.columnCount(), 4);
    QString block;
    // The loop variable is the row and stands second in window::Cell: rows 2 to 4, columns 1 to 3.
    for (int r = 2; r <= 4; ++r)
        block += QStringList { window::Cell(kons, 1, r), window::Cell(kons, 2, r), window::Cell(kons, 3, r) }.join('\t')
            + '\n';
    // Pinning the values keeps the comparison below from passing on two equally empty blocks.
    EXPECT_EQ(block, "17.221\t0\t1\n20.34\t0\t1\n22.5\t0\t1\n");
    EXPECT_EQ(test::CopyBlock(kons, 1, 2, 3, 3), block);
}

} // namespace
} // namespace veltrane::species::testing
