// Files of the speciation main window: a database record imported from the
// clipboard at start or opened from a record file, a system saved as .spc and
// opened again, the result tables saved as text, files that cannot be read.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMouseEvent>

#include "main_window_test_support.h"

#include "common/model/text_file.h"
#include "species/model/result_tables.h"
#include "species/window/other_data.h"

namespace veltrane::species::testing {
namespace {

// The first line marks the text as a record, the second is the title, and the metal's name and two
// constants follow. The lines from Medium on are the additional data, with blank lines in between
// that the data window leaves out.
const char* const kRecord = "MiniQORA record 1\r\nCopper(II) glycinate\r\nCu2+\r\n8.15\r\n15.03\r\n"
                            "Medium: I = 0.1 M KNO3\r\n\r\nT = 25 C\r\n\r\nMethod: potentiometry\r\n"
                            "Ref: test record\r\n";

// The function returns a value, so it cannot use ASSERT. A failed open is reported with its path,
// and the caller then compares against an empty string.
QString readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

TEST_F(MainWindowTest, DatabaseRecordFromTheClipboardAtStart)
{
    QApplication::clipboard()->setText(kRecord);
    ASSERT_TRUE(window->ImportFromClipboard());
    // A record that can be read is taken over without a message.
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_EQ(label("Datafilelabel"), "from database");
    EXPECT_EQ(find<QLineEdit>("Edit1")->text(), "Copper(II) glycinate");
    EXPECT_TRUE(find<QWidget>("inputdata")->isVisible());
    EXPECT_TRUE(find<QWidget>("Addndata")->isVisible());
    EXPECT_TRUE(find<QWidget>("savedata")->isEnabled());
    EXPECT_TRUE(find<QWidget>("pXBtn")->isEnabled()); // metal, ligand and hydrogen
    QTableWidget& react = grid("ReactGrid");
    // Names start at row 1, so three rows hold two named reactants. The record names only the
    // metal; the other gets the general name ligand.
    ASSERT_EQ(react.rowCount(), 3);
    EXPECT_EQ(window::Cell(react, 1, 1), "Cu2+");
    EXPECT_EQ(window::Cell(react, 1, 2), "ligand");
    // Column 1, row 2: the second constant of the record, still in the record's own spelling.
    EXPECT_EQ(window::Cell(grid("KonsGrid"), 1, 2), "15.03");

    // The additional data appear at the first mouse move over the table.
    TOtherData& other = window->otherData();
    EXPECT_FALSE(other.isVisible());
    QWidget* viewport = react.viewport();
    // A table receives mouse moves through its viewport, so the event goes there and not to the
    // table itself.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), viewport->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    EXPECT_TRUE(other.isVisible());
    EXPECT_EQ(other.windowTitle(), "Speciation - additional data");
    // The blank line between the two entries is gone, and each line ends with six spaces before
    // its newline.
    EXPECT_TRUE(other.text().startsWith("Medium: I = 0.1 M KNO3      \nT = 25 C      \n"))
        << other.text().toStdString();
    EXPECT_TRUE(other.text().contains("Method: potentiometry"));
    other.hide();
    // The same event again, after hiding: the window must stay hidden, or it would come back each
    // time the user moved over the table.
    QApplication::sendEvent(viewport, &move);
    EXPECT_FALSE(other.isVisible()); // only the first move
    click("Addndata");
    EXPECT_TRUE(other.isVisible());

    // The imported system calculates like any other.
    click("CalcpH");
    click("pHRangeBtn");
    EXPECT_TRUE(window->calculated());
}

TEST_F(MainWindowTest, ClipboardWithoutARecordOrWithABrokenOne)
{
    // Text that is no record is passed over without a message, since the clipboard may hold
    // anything at start.
    QApplication::clipboard()->setText("some text");
    EXPECT_FALSE(window->ImportFromClipboard());
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_FALSE(window->dataPresent());

    QApplication::clipboard()->setText("FullQORA\r\nA\r\nH+\r\n4.7\r\n");
    EXPECT_FALSE(window->ImportFromClipboard());
    EXPECT_EQ(recorder.last().text, "Clipboard error after line 4");
    EXPECT_FALSE(window->dataPresent());
}

TEST_F(MainWindowTest, RecordFileOpenedShowsItsAdditionalData)
{
    // This file lies in the source tree and not in the test's folder, so nothing in the test may
    // write to it.
    open(QStringLiteral(VELTRANE_SOURCE_DIR "/tests/species/fixtures/proton_ligand_record.spd"));
    EXPECT_EQ(label("Datafilelabel"), "proton_ligand_record.spd");
    EXPECT_TRUE(find<QWidget>("Addndata")->isVisible());
    // After opening a record file the additional data show at once; after an import from the
    // clipboard they wait for the first mouse move.
    EXPECT_TRUE(window->otherData().isVisible());
    EXPECT_TRUE(window->otherData().text().contains("Ref: NIST 46"));
    EXPECT_EQ(find<QLineEdit>("Edit1")->text(), "Acetic acid");
    // Plain Save never turns the record file into a data file: it asks for a name.
    dialogs.queueFileName("acetic.spc");
    trigger("FileSave");
    EXPECT_EQ(label("Datafilelabel"), "acetic.spc");
    // The record must still begin with its marker after the save, which shows that the system went
    // to the new name only.
    EXPECT_TRUE(readAll(QStringLiteral(VELTRANE_SOURCE_DIR "/tests/species/fixtures/proton_ligand_record.spd"))
                    .startsWith("MiniQORA"));

    open("phosphoric_acid.spc");
    // An ordinary system has no additional data, so both the button and the window left from the
    // record disappear.
    EXPECT_FALSE(find<QWidget>("Addndata")->isVisible());
    EXPECT_FALSE(window->otherData().isVisible());
}

TEST_F(MainWindowTest, SavedSystemOpensAgainAsItWas)
{
    click("NewButton");
    find<QLineEdit>("Edit1")->setText("Nickel-ammonia");
    window::SetCell(grid("ReactGrid"), 1, 1, "nickel");
    click("AddReactant");
    window::SetCell(grid("ReactGrid"), 1, 2, "ammonia");
    // Column 2, row 2: the amount of ammonia. Nickel keeps the amount a new reactant starts with,
    // which the file below shows as 1.000000.
    window::SetCell(grid("ReactGrid"), 2, 2, "10");
    QTableWidget& kons = grid("KonsGrid");
    // A row holds a label, the constant, and then the coefficients of nickel, ammonia and
    // hydrogen.
    window::SetRow(kons, 1, { "a", "9.25", "0", "1", "1" });
    click("AddConstant");
    window::SetRow(kons, 2, { "b", "2.72", "1", "1", "0" });
    find<QTabWidget>("inputdata")->setCurrentIndex(2);
    // Solubility has to be switched on before its grid is filled.
    click("SolubilBtn");
    window::SetRow(grid("SolubGrid"), 1, { "x", "12.8", "1", "0", "-2" });

    dialogs.queueFileName("nickel.spc");
    click("savedata");
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs().back().filter, "Speciation system (*.spc)|*.spc");
    EXPECT_EQ(dialogs.fileDialogs().back().defaultSuffix, "spc");
    EXPECT_EQ(label("Datafilelabel"), "nickel.spc");
    EXPECT_TRUE(find<QAction>("FileSave")->isEnabled());
    const QString path = folder.filePath("nickel.spc");
    // The 3 counts nickel, ammonia and hydrogen, with only the first two listed. Then come 2
    // constants and 1 solubility row, each as the constant and three coefficients. The labels a, b
    // and x are not written.
    EXPECT_EQ(readAll(path),
        "Nickel-ammonia\r\n3\r\nnickel\r\n   1.000000\r\nammonia\r\n  10.000000\r\n2\r\n"
        "9.25, 0, 1, 1\r\n2.72, 1, 1, 0\r\n1\r\n12.8, 1, 0, -2\r\n");

    // What is being typed in a cell is saved too (toolbar buttons take no focus).
    QTableWidget& react = grid("ReactGrid");
    find<QTabWidget>("inputdata")->setCurrentIndex(0);
    react.setFocus();
    react.setCurrentCell(1, 1);
    react.editItem(react.item(1, 1));
    QLineEdit* editor = react.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The text is set in the open editor and not confirmed, so the table itself still holds the
    // old name when Save is clicked.
    editor->setText("nickel(II)");
    dialogs.queueFileName("nickel.spc");
    click("savedata");
    EXPECT_TRUE(readAll(path).contains("\r\nnickel(II)\r\n"));
    react.setFocus();
    QCoreApplication::processEvents();

    // Plain Save writes the same file without asking.
    window::SetCell(grid("ReactGrid"), 2, 2, "20");
    trigger("FileSave");
    // Still two dialogs, those of the two clicks on savedata: the plain Save opened none.
    EXPECT_EQ(dialogs.fileDialogs().size(), 2u);
    EXPECT_TRUE(readAll(path).contains("ammonia\r\n  20.000000\r\n"));

    // Starting a new system clears the grids, so the values checked below can only come from the
    // file. Everything was just saved, so no question is asked.
    click("NewButton");
    EXPECT_EQ(grid("ReactGrid").rowCount(), 2);
    open(path);
    EXPECT_EQ(find<QLineEdit>("Edit1")->text(), "Nickel-ammonia");
    EXPECT_EQ(window::Cell(grid("ReactGrid"), 1, 2), "ammonia");
    // The cell was set to 20 but comes back in the form the file uses, padded to eleven characters
    // with six decimals.
    EXPECT_EQ(window::Cell(grid("ReactGrid"), 2, 2), "  20.000000");
    EXPECT_EQ(window::Cell(grid("KonsGrid"), 1, 2), "2.72");
    EXPECT_EQ(window::Cell(grid("SolubGrid"), 1, 1), "12.8");
    EXPECT_EQ(window::Cell(grid("SolubGrid"), 4, 1), "-2");
    // The button offers the opposite of the present state: Exclude means the solubility row was
    // loaded and is in use.
    EXPECT_EQ(find<QAbstractButton>("SolubilBtn")->text(), "Exclude solubility");
}

TEST_F(MainWindowTest, ResultTablesAreSavedAsText)
{
    open("phosphoric_acid.spc");
    click("CalcpH");
    click("pHRangeBtn");
    ASSERT_TRUE(window->calculated());

    dialogs.queueFileName("percent.txt");
    click("SaveOutput");
    EXPECT_EQ(dialogs.fileDialogs().back().filter, "Text table (*.txt)|*.txt|CSV table (*.csv)|*.csv");
    // The expected text is built from the window's own results, so this checks which table is
    // written and how, not whether its numbers are right.
    EXPECT_EQ(readAll(folder.filePath("percent.txt")),
        QString::fromStdString(JoinCrLf(PercentTable(window->sweepResults()))));
    dialogs.queueFileName("percent2.txt");
    trigger("PercentToDisk");
    // The button and the menu item must write the same table.
    EXPECT_EQ(readAll(folder.filePath("percent2.txt")), readAll(folder.filePath("percent.txt")));
    dialogs.queueFileName("actual.txt");
    trigger("ActualToDisk");
    // TableForm::File asks for the form meant for files; PercentTable above takes no such choice.
    EXPECT_EQ(readAll(folder.filePath("actual.txt")),
        QString::fromStdString(JoinCrLf(ActualTable(window->sweepResults(), TableForm::File))));
    dialogs.queueFileName("lg.txt");
    trigger("LgToDisk");
    EXPECT_EQ(readAll(folder.filePath("lg.txt")),
        QString::fromStdString(JoinCrLf(LgTable(window->sweepResults(), TableForm::File))));
    // A cancelled dialog writes nothing; a folder that is not there is reported.
    dialogs.queueFileName("");
    click("SaveOutput");
    // Messages are cleared after the cancelled dialog, so the single one counted below belongs to
    // the missing folder.
    recorder.clear();
    dialogs.queueFileName(folder.filePath("missing/out.txt"));
    click("SaveOutput");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().icon, window::MessageIcon::Error);
}

TEST_F(MainWindowTest, FileThatCannotBeReadLeavesTheSystemAsItWas)
{
    open("fluorite.spc");
    QFile bad(folder.filePath("bad.spc"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The file announces 12 reactants and then ends, so reading fails after the title and the
    // count have already been read.
    bad.write("A title\r\n12\r\n");
    bad.close();
    open(folder.filePath("bad.spc"));
    EXPECT_EQ(recorder.last().icon, window::MessageIcon::Error);
    // Neither the title nor the count of the broken file may reach the window: the label and the
    // three reactants are still those of fluorite.spc.
    EXPECT_EQ(label("Datafilelabel"), "fluorite.spc");
    EXPECT_EQ(window->profile().reactantCount, 3);
    // This file was never created, so here the opening itself fails and not the reading.
    open(folder.filePath("none.spc"));
    EXPECT_EQ(recorder.last().icon, window::MessageIcon::Error);
    // The profile counts from 0, unlike the grid rows, so index 1 is the second reactant.
    EXPECT_EQ(window->profile().reactants[1].name, "fluoride");
}

} // namespace
} // namespace veltrane::species::testing
