// The speciation main window driven as a chemist uses it: a system built by
// hand, example systems swept over pH, pX and a total concentration with the
// checks of each sweep, reactants removed, solubility switched on and off, the
// number of points changed and points that did not converge noted.
#include <QDir>
#include <QFile>
#include <QRadioButton>

#include "main_window_test_support.h"

#include "species/window/program_starter.h"
#include "species/window/result_text_window.h"

namespace veltrane::species::testing {
namespace {

const QString kFinalPH = "Final pH/pL MUST be more than initial pH";
const QString kDiffer = "The reactant to plot must differ from that to vary!";
const QString kPHRange = "pH must be between 0.1 and 14";

// The line of a result table whose x column starts with `x`.
QString rowAt(const QStringList& lines, const QString& x)
{
    // Gives the first match only. The header line of a table starts with " pH/pL", blank included,
    // and a data line with its x value to three decimals, such as "12.000".
    for (const QString& line : lines)
        if (line.startsWith(x))
            return line;
    // No match gives an empty string. A contains() on it is false, so a missing line fails the
    // test instead of passing unseen.
    return {};
}

TEST_F(MainWindowTest, BeforeAnySystemOnlyTheStartPictureToolbarAndMenusAreShown)
{
    EXPECT_EQ(window->windowTitle(), "Speciation - Calculation and Display");
    EXPECT_EQ(find<QStackedWidget>("WorkArea")->currentWidget()->objectName(), "StartPicture");
    // Saving needs a system and the output needs a sweep. Neither exists yet, so both sets of
    // controls start disabled.
    EXPECT_FALSE(find<QWidget>("savedata")->isEnabled());
    EXPECT_FALSE(find<QWidget>("ShowOutput")->isEnabled());
    EXPECT_FALSE(find<QWidget>("SaveOutput")->isEnabled());
    EXPECT_FALSE(find<QAction>("FileSave")->isEnabled());
    EXPECT_FALSE(find<QAction>("FileSaveAs")->isEnabled());
    EXPECT_FALSE(find<QWidget>("inputdata")->isVisible());
    EXPECT_EQ(find<QWidget>("NewButton")->toolTip(), "Clear any existing data and\nOpen a new profile");
    EXPECT_EQ(find<QWidget>("ExistingButton")->toolTip(), "Open an existing Species\ndata file and load data");
    EXPECT_EQ(find<QAbstractButton>("SpeedButton3")->text(), "E&xit");
    EXPECT_EQ(label("DatapointsLabel"), "201");
    EXPECT_EQ(label("DatainMemoryLabel"), "None");
}

// Follows one system from the empty form to the graph window. Later steps use the rows and names
// typed earlier, so the order of the steps cannot be changed freely.
TEST_F(MainWindowTest, NewSystemBuiltByHandIsSweptOverPH)
{
    click("NewButton");
    EXPECT_TRUE(find<QWidget>("inputdata")->isVisible());
    EXPECT_EQ(find<QLineEdit>("Edit1")->text(), "Title");
    EXPECT_EQ(label("Datafilelabel"), "None");
    EXPECT_TRUE(find<QWidget>("savedata")->isEnabled());
    // pX and total sweeps vary one reactant while another is plotted. With a single reactant there
    // is no such pair, and both buttons stay disabled until the second is added.
    EXPECT_FALSE(find<QWidget>("pXBtn")->isEnabled());
    EXPECT_FALSE(find<QWidget>("CalcReact")->isEnabled());
    QTableWidget& react = grid("ReactGrid");
    // The header counts as a row, so one reactant gives 2 rows.
    EXPECT_EQ(react.rowCount(), 2);
    EXPECT_EQ(window::Cell(react, 1, 1), "Ligand");
    // Totals are shown with six decimals, padded on the left to 11 characters, so the blanks are
    // part of the text compared.
    EXPECT_EQ(window::Cell(react, 2, 1), "   1.000000");

    // Copper and glycine.
    find<QLineEdit>("Edit1")->setText("Copper(II)-glycine");
    window::SetCell(react, 1, 1, "copper");
    click("AddReactant");
    ASSERT_EQ(react.rowCount(), 3);
    EXPECT_EQ(window::Cell(react, 0, 2), "B");
    EXPECT_EQ(window::Cell(react, 1, 1), "copper"); // what was typed is kept
    EXPECT_EQ(window::Cell(react, 1, 2), "New");
    window::SetCell(react, 1, 2, "glycine");
    window::SetCell(react, 2, 2, "2.0");
    EXPECT_TRUE(find<QWidget>("pXBtn")->isEnabled());
    EXPECT_TRUE(find<QWidget>("CalcReact")->isEnabled());

    // Changing the page carries the reactant names over into the header of the constants table,
    // which the next lines read.
    find<QTabWidget>("inputdata")->setCurrentIndex(1);
    QTableWidget& kons = grid("KonsGrid");
    EXPECT_EQ(window::Cell(kons, 2, 0), "copper");
    EXPECT_EQ(window::Cell(kons, 3, 0), "glycine");
    EXPECT_EQ(window::Cell(kons, 4, 0), "hydrogen");
    // A new system already has one constant. Three more make four, and with the header the table
    // has 5 rows.
    click("AddConstant");
    click("AddConstant");
    click("AddConstant");
    ASSERT_EQ(kons.rowCount(), 5);
    // The cells are letter, lg beta and the coefficients of copper, glycine and hydrogen. So a is
    // BH, b is AB, c is AB2, and d, with hydrogen -1 alone, is hydroxide.
    window::SetRow(kons, 1, { "a", "9.78", "0", "1", "1" });
    window::SetRow(kons, 2, { "b", "8.1", "1", "1", "0" });
    window::SetRow(kons, 3, { "c", "15.0", "1", "2", "0" });
    window::SetRow(kons, 4, { "d", "-13.997", "0", "0", "-1" });

    click("CalcpH");
    EXPECT_EQ(label("RangeLabel"), "pH range from pH                         to pH");
    // With the default 201 points the range from 2.0 to 12.0 has 200 steps of 0.05 pH.
    EXPECT_EQ(find<QComboBox>("StartList")->currentText(), "2.0");
    EXPECT_EQ(find<QComboBox>("EndList")->currentText(), "12.0");
    QListWidget* plot = find<QListWidget>("PlotList");
    // Hydrogen is left out of the list: only copper and glycine can be plotted.
    ASSERT_EQ(plot->count(), 2);
    EXPECT_EQ(plot->currentRow(), 0);
    click("pHRangeBtn");

    ASSERT_TRUE(window->calculated());
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join("|").toStdString();
    EXPECT_EQ(label("DatainMemoryLabel"), "Copper(II)-glycine");
    EXPECT_TRUE(find<QWidget>("ShowGraphs")->isVisible());
    EXPECT_TRUE(find<QWidget>("ShowOutput")->isEnabled());
    EXPECT_TRUE(find<QWidget>("SaveOutput")->isEnabled());
    EXPECT_TRUE(find<QMenu>("ShowGraphsMenu")->menuAction()->isEnabled());
    EXPECT_TRUE(find<QMenu>("ActualMenu")->menuAction()->isEnabled());
    EXPECT_TRUE(find<QMenu>("LgMenu")->menuAction()->isEnabled());
    EXPECT_EQ(find<QStackedWidget>("SetupPanels")->currentIndex(), 0); // set-up panel hidden

    const SweepResults& r = window->sweepResults();
    ASSERT_EQ(r.points, 201);
    EXPECT_EQ(r.complexes, 4);
    // At pH 12 nearly all copper is the bis complex AB2; at pH 2 it is free.
    EXPECT_GT(ViewRow(r, View::Percent, 200)[3 + 2], 90.0);
    EXPECT_GT(ViewRow(r, View::Percent, 0)[0], 99.0);

    click("ShowOutput");
    TCalculData& data = window->calculData();
    EXPECT_TRUE(data.isVisible());
    EXPECT_EQ(data.windowTitle(), "Calculated Data");
    const QStringList lines = data.lines();
    EXPECT_EQ(lines.front(), "Copper(II)-glycine");
    EXPECT_TRUE(lines.contains("Total formation % of copper"));
    EXPECT_TRUE(rowAt(lines, " pH/pL").contains("BH")) << rowAt(lines, " pH/pL").toStdString();
    EXPECT_TRUE(rowAt(lines, " pH/pL").contains("AB2"));
    EXPECT_FALSE(rowAt(lines, "12.000").isEmpty());
    // A note is written only for points that did not converge, so an empty one means the whole
    // sweep did.
    EXPECT_TRUE(data.note().isEmpty());

    // "Display Graphs" puts the percentage graphs in the main window's place;
    // closing them brings the main window back.
    click("ShowGraphs");
    QWidget* graphs = window->graphWindows().percentageWindow();
    ASSERT_NE(graphs, nullptr);
    EXPECT_TRUE(graphs->isVisible());
    EXPECT_FALSE(window->isVisible());
    graphs->close();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, PXSweepOfAnExampleWithItsChecks)
{
    open("copper_edta.spc");
    EXPECT_EQ(label("Datafilelabel"), "copper_edta.spc");
    EXPECT_FALSE(find<QWidget>("ShowGraphs")->isVisible());
    EXPECT_FALSE(find<QWidget>("Addndata")->isVisible());
    EXPECT_TRUE(find<QAction>("FileSave")->isEnabled());
    ASSERT_TRUE(find<QWidget>("pXBtn")->isEnabled());

    click("pXBtn");
    QListWidget* vary = find<QListWidget>("VaryList");
    ASSERT_EQ(vary->count(), 2);
    // The second reactant is chosen from the start, so it differs from the plotted first one and
    // the default choice passes the check made below.
    EXPECT_EQ(vary->currentRow(), 1); // EDTA
    EXPECT_EQ(find<QLineEdit>("pHselected")->text(), "7.0");
    click("pXOKBtn");
    EXPECT_EQ(label("RangeLabel"), "pX range from pX                         to pX");

    // A range that does not rise.
    selectRange(10.0, 5.0);
    click("pHRangeBtn");
    EXPECT_EQ(recorder.last().text, kFinalPH);
    EXPECT_EQ(recorder.last().icon, window::MessageIcon::Warning);
    EXPECT_FALSE(window->calculated());

    // The reactant plotted is the one varied.
    click("pXBtn");
    // Row 0 is copper, which is also the reactant plotted. The panel accepts the choice, and the
    // conflict is reported only by the range button.
    find<QListWidget>("VaryList")->setCurrentRow(0);
    click("pXOKBtn");
    selectRange(4.0, 14.0);
    click("pHRangeBtn");
    EXPECT_EQ(recorder.last().text, kDiffer);
    EXPECT_FALSE(window->calculated());

    // pEDTA from 4 to 14 at pH 7, copper plotted.
    click("pXBtn");
    click("pXOKBtn");
    selectRange(4.0, 14.0);
    // Drops the two warnings provoked above, so that a failure of the next assertion prints only
    // messages of this sweep.
    recorder.clear();
    click("pHRangeBtn");
    ASSERT_TRUE(window->calculated()) << MessageTexts(recorder).join("|").toStdString();
    const SweepResults& r = window->sweepResults();
    EXPECT_EQ(r.settings.kind, SweepKind::PX);
    // The index counts reactants from 0, so 1 is EDTA, the second row of the reactant table.
    EXPECT_EQ(r.settings.varied, 1);
    EXPECT_DOUBLE_EQ(r.settings.fixedPH, 7.0);
    EXPECT_DOUBLE_EQ(r.x(0), 4.0);
    EXPECT_DOUBLE_EQ(r.x(200), 14.0);
    EXPECT_TRUE(find<QMenu>("ActualMenu")->menuAction()->isEnabled());
    trigger("ActualToScreen");
    EXPECT_TRUE(window->calculAcData().isVisible());
    EXPECT_EQ(window->calculAcData().lines().at(1), "Conc. of species concentrations");
    trigger("LgToScreen");
    EXPECT_TRUE(window->calculLgData().isVisible());
    EXPECT_EQ(window->calculLgData().lines().at(1), "log(10) of species concentrations");
}

TEST_F(MainWindowTest, TotalConcentrationSweepWithItsPHCheck)
{
    open("fluorite.spc");
    click("CalcReact");
    EXPECT_EQ(find<QLineEdit>("Edit2")->text(), "  7.0");
    EXPECT_EQ(find<QComboBox>("MaxTotalList")->currentText(), "10");
    EXPECT_EQ(find<QListWidget>("SelectReactList")->currentRow(), 0);
    EXPECT_EQ(label("MaxTotalLabel"), "Total conc to vary from 0 to                   mM dm-3");

    // 20 lies above the upper limit of 14. The sweep is refused and nothing is calculated, so the
    // valid run below starts from a clean state.
    find<QLineEdit>("Edit2")->setText("20");
    click("pXCalcBtn");
    EXPECT_EQ(recorder.last().text, kPHRange);
    EXPECT_FALSE(window->calculated());

    find<QLineEdit>("Edit2")->setText("6.5");
    find<QListWidget>("SelectReactList")->setCurrentRow(1); // fluoride
    QComboBox* max = find<QComboBox>("MaxTotalList");
    // findText gives -1 when no entry matches, which would leave the box without a choice. The
    // text must therefore be written as in the list, "5.0" and not "5".
    max->setCurrentIndex(max->findText("5.0"));
    click("pXCalcBtn");
    ASSERT_TRUE(window->calculated()) << MessageTexts(recorder).join("|").toStdString();
    const SweepResults& r = window->sweepResults();
    EXPECT_EQ(r.settings.kind, SweepKind::Total);
    // The percentages refer to fluoride, the reactant chosen to vary, as the heading looked for at
    // the end confirms.
    EXPECT_EQ(r.basis(), 1);
    // The total runs from 0 to the chosen maximum, so the last of the 201 points, index 200, lies
    // at 5.0.
    EXPECT_DOUBLE_EQ(r.x(200), 5.0);
    EXPECT_DOUBLE_EQ(r.settings.fixedPH, 6.5);
    // No lg or actual-concentration views after a total-concentration sweep.
    EXPECT_TRUE(find<QMenu>("PercentMenu")->menuAction()->isEnabled());
    EXPECT_FALSE(find<QMenu>("ActualMenu")->menuAction()->isEnabled());
    EXPECT_FALSE(find<QMenu>("LgMenu")->menuAction()->isEnabled());
    EXPECT_FALSE(find<QAction>("LgGraphs")->isEnabled());
    // The text of the result window is filled by the sweep itself: it is read here without
    // ShowOutput having been clicked.
    EXPECT_TRUE(window->calculData().lines().contains("Total formation % of fluoride"));
}

TEST_F(MainWindowTest, RemovingReactantsDownToOneBesidesHydrogen)
{
    open("copper_edta.spc");
    QTableWidget& react = grid("ReactGrid");
    ASSERT_EQ(react.rowCount(), 3);

    // The header row is no reactant.
    click("RemoveReactant");
    EXPECT_TRUE(find<QLabel>("WaitPanel")->isVisible());
    EXPECT_EQ(label("WaitPanel"), "Click on reactant to remove");
    clickRow("ReactGrid", 0);
    EXPECT_EQ(recorder.last().text, "This is not a reactant!");
    EXPECT_FALSE(find<QLabel>("WaitPanel")->isVisible());
    EXPECT_EQ(react.rowCount(), 3);

    // "No" keeps it.
    click("RemoveReactant");
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    recorder.queueAnswer(false);
    clickRow("ReactGrid", 1);
    EXPECT_TRUE(recorder.last().question);
    EXPECT_EQ(recorder.last().text, "Remove copper(II) (row 1)?");
    EXPECT_EQ(react.rowCount(), 3);

    // "Yes" removes copper: EDTA and hydrogen move up, with what was typed meanwhile.
    click("RemoveReactant");
    // Typed between arming the removal and choosing the row. The value belongs to EDTA in row 2
    // and must move with it to row 1.
    window::SetCell(react, 2, 2, "3.5");
    recorder.queueAnswer(true);
    clickRow("ReactGrid", 1);
    EXPECT_EQ(react.rowCount(), 2);
    EXPECT_EQ(window::Cell(react, 0, 1), "A");
    EXPECT_EQ(window::Cell(react, 1, 1), "EDTA");
    // "3.5" comes back as "   3.500000", which shows that the cell was read into the profile and
    // written out again and not merely shifted.
    EXPECT_EQ(window::Cell(react, 2, 1), "   3.500000");
    // The count includes hydrogen, so 2 means EDTA and hydrogen.
    EXPECT_EQ(window->profile().reactantCount, 2);
    EXPECT_FALSE(find<QWidget>("pXBtn")->isEnabled());
    EXPECT_FALSE(find<QWidget>("CalcReact")->isEnabled());
    // Removing copper also takes its column out of the constants table, so hydrogen moves from
    // column 4 to column 3.
    EXPECT_EQ(window::Cell(grid("KonsGrid"), 3, 0), "hydrogen");

    // The button is disabled by now and a click on it would do nothing. The handler is called
    // directly to reach its own check.
    window->CalcReactClick();
    EXPECT_EQ(recorder.last().text, "only useable with 2 or more reactants in addition to hydrogen");
    // With one reactant left the refusal comes at once, without arming a removal, so no banner may
    // remain.
    click("RemoveReactant");
    EXPECT_EQ(recorder.last().text, "You maust have at least ONE reactant in addition to H+");
    EXPECT_FALSE(find<QLabel>("WaitPanel")->isVisible());

    // Constants: the only one left cannot go; another can.
    click("NewButton");
    click("RemoveConstant");
    EXPECT_EQ(recorder.last().text, "You must have at least ONE constant!");
    click("AddConstant");
    click("RemoveConstant");
    EXPECT_EQ(label("WaitPanel"), "Click on constant to remove");
    recorder.queueAnswer(true);
    // Row 2 is the constant just added. The question quotes its lg beta with two decimals, and
    // after the answer the header and one constant remain.
    clickRow("KonsGrid", 2);
    EXPECT_EQ(recorder.last().text, "Remove Lg Beta 1.00 (row 2)?");
    EXPECT_EQ(grid("KonsGrid").rowCount(), 2);
}

TEST_F(MainWindowTest, SolubilityIsIncludedAndExcluded)
{
    click("NewButton");
    find<QTabWidget>("inputdata")->setCurrentIndex(2);
    QAbstractButton* toggle = find<QAbstractButton>("SolubilBtn");
    EXPECT_EQ(toggle->text(), "Include Solubility");
    EXPECT_FALSE(find<QWidget>("SolubGrid")->isVisible());
    EXPECT_FALSE(find<QWidget>("SolHelp")->isVisible());
    click("SolubilBtn");
    EXPECT_EQ(toggle->text(), "Exclude solubility");
    EXPECT_TRUE(find<QWidget>("SolHelp")->isVisible());
    EXPECT_TRUE(find<QWidget>("SolubGrid")->isVisible());
    EXPECT_TRUE(find<QWidget>("AddSP")->isVisible());
    EXPECT_TRUE(find<QWidget>("RemoveSP")->isVisible());
    EXPECT_TRUE(window->profile().includeSolubility);
    click("SolHelp");
    EXPECT_EQ(recorder.last().text,
        "For hydroxides use *Kso; e.g. for Cu(OH)2\r\n*Kso=Cu(OH)2(s)+2H=Cu+2H2O = Kso - "
        "2Kw\r\nRemember that coefficients for H+ should be negative");
    // Only one solubility product exists at this point. It cannot be removed, and the message
    // points to the switch instead.
    click("RemoveSP");
    EXPECT_EQ(recorder.last().text, "Click on \"Exclude solubility\" to ignore solubility products");
    // The first two clicks bring the products to 3 and the third is refused, so the table has 4
    // rows with its header.
    click("AddSP");
    click("AddSP");
    click("AddSP");
    EXPECT_EQ(recorder.last().text, "Maximum of 3 solubility products");
    EXPECT_EQ(grid("SolubGrid").rowCount(), 4);
    click("SolubilBtn");
    EXPECT_EQ(toggle->text(), "Include solubility");
    EXPECT_FALSE(find<QWidget>("SolubGrid")->isVisible());
    EXPECT_FALSE(find<QWidget>("SolHelp")->isVisible());
    EXPECT_FALSE(window->profile().includeSolubility);

    // An example with a solid: precipitation appears in the results only while included.
    open("copper_hydroxide.spc");
    EXPECT_EQ(toggle->text(), "Exclude solubility");
    EXPECT_TRUE(find<QWidget>("SolubGrid")->isVisible());
    click("CalcpH");
    click("pHRangeBtn");
    ASSERT_TRUE(window->calculated());
    EXPECT_EQ(window->sweepResults().solids, 1);
    // Point 120 lies at 2.0 + 120 * 0.05 = 8.0. The second argument is the index of the solid, and
    // the example has one.
    EXPECT_GT(window->sweepResults().solidAmount(120, 0), 0.0); // Cu(OH)2(s) at pH 8
    EXPECT_TRUE(window->calculData().lines().last().size() > 0);
    click("SolubilBtn");
    // A finished sweep hides the set-up panel, so CalcpH has to be clicked again before the range
    // button. The solids disappear from the results only through this new sweep.
    click("CalcpH");
    click("pHRangeBtn");
    EXPECT_EQ(window->sweepResults().solids, 0);
}

TEST_F(MainWindowTest, NumberOfPointsAndTheReminder)
{
    click("NewButton");
    trigger("PrecisionSpeed");
    EXPECT_EQ(find<QStackedWidget>("SetupPanels")->currentWidget()->objectName(), "PointsPanel");
    // Changing the number of points before a first sweep gives no reminder, as there are no
    // results that could be out of date.
    find<QRadioButton>("Points101")->click();
    EXPECT_EQ(label("DatapointsLabel"), "101");
    EXPECT_TRUE(recorder.messages().empty()); // nothing calculated yet
    click("PointsClose");
    EXPECT_EQ(find<QStackedWidget>("SetupPanels")->currentIndex(), 0);

    click("CalcpH");
    click("pHRangeBtn");
    ASSERT_EQ(window->sweepResults().points, 101);
    // 101 points enclose 100 steps, so the step is (12 - 2) / 100 = 0.1. The small tolerance
    // allows for binary rounding.
    EXPECT_NEAR(window->sweepResults().step, 0.1, 1e-12);

    trigger("PrecisionSpeed");
    find<QRadioButton>("Points201")->click();
    EXPECT_EQ(label("DatapointsLabel"), "201");
    EXPECT_EQ(recorder.last().text, "Remember to recalculate before displaying graphs");
    // The label already says 201 while the results still hold 101 points, which is the reason for
    // the reminder.
    EXPECT_EQ(window->sweepResults().points, 101); // not recomputed
}

TEST_F(MainWindowTest, PointsThatDidNotConvergeAreNotedUnderTheTable)
{
    open("phosphoric_acid.spc");
    click("CalcpH");
    click("pHRangeBtn");
    ASSERT_TRUE(window->calculated());
    // Taken from a sweep that converged, as the measure for the same table after a sweep that did
    // not.
    const int convergedLines = window->calculData().lines().size();
    EXPECT_TRUE(window->calculData().note().isEmpty());
    EXPECT_FALSE(find<QLabel>("NotConvergedLabel")->isVisible());

    // With no phosphate at all the first point runs into the iteration limit.
    window::SetCell(grid("ReactGrid"), 2, 1, "0");
    click("CalcpH");
    click("pHRangeBtn");
    const SweepResults& r = window->sweepResults();
    // The rest of the test is about the note, so it stops here if the zero total did not cause a
    // failure at point 0.
    ASSERT_FALSE(r.converged(0));
    // The result window must be on show before the note is checked, because isVisible() is false
    // for a child of a hidden window.
    click("ShowOutput");
    const QString note = window->calculData().note();
    EXPECT_TRUE(note.startsWith("Not converged at ")) << note.toStdString();
    EXPECT_TRUE(note.contains("iteration limit reached"));
    EXPECT_TRUE(note.contains("pH 2.00"));
    EXPECT_TRUE(window->calculData().findChild<QLabel*>("NotConvergedNote")->isVisible());
    EXPECT_TRUE(find<QLabel>("NotConvergedLabel")->isVisible());
    EXPECT_TRUE(label("NotConvergedLabel").endsWith(" not converged"));
    // The label in the main window is short and ends with "not converged", while its tool tip
    // carries the full text of the note.
    EXPECT_EQ(find<QLabel>("NotConvergedLabel")->toolTip(), note);
    EXPECT_EQ(window->calculData().lines().size(), convergedLines); // the table keeps its layout
    trigger("LgToScreen");
    // The note belongs to the sweep and not to one view, so the lg table shows the same text.
    EXPECT_EQ(window->calculLgData().note(), note);
}

TEST_F(MainWindowTest, LeavingAPageReadsTheTablesBack)
{
    click("NewButton");
    window::SetCell(grid("ReactGrid"), 1, 1, "acetate");
    // The change of page is what reads the reactant table. The new name then stands both in the
    // constants header and in the profile.
    find<QTabWidget>("inputdata")->setCurrentIndex(1);
    EXPECT_EQ(window::Cell(grid("KonsGrid"), 2, 0), "acetate");
    EXPECT_EQ(window->profile().reactants[0].name, "acetate");

    // A cell that is no number stops the read-back with a message; nothing typed is lost.
    window::SetCell(grid("KonsGrid"), 1, 1, "7,5");
    find<QTabWidget>("inputdata")->setCurrentIndex(0);
    EXPECT_EQ(recorder.last().icon, window::MessageIcon::Error);
    EXPECT_EQ(window::Cell(grid("KonsGrid"), 1, 1), "7,5");
    click("CalcpH");
    // The page change and CalcpH met the same bad cell. After clearing, the one message counted is
    // that of the range button.
    recorder.clear();
    click("pHRangeBtn");
    EXPECT_EQ(recorder.messages().size(), 1u) << MessageTexts(recorder).join('\n').toStdString();
    EXPECT_FALSE(window->calculated());
}

// Follows number cells and name cells through their editors, then the same kind of bad text put in
// past the editor, where the check at commit does not see it.
TEST_F(MainWindowTest, NumberCellsAreCheckedWhenCommittedAndNamesKeepTheirCharacters)
{
    click("NewButton");
    QTableWidget& react = grid("ReactGrid");
    QLineEdit* editor = &typeInCell("ReactGrid", 2, 1, "2x.5-");
    EXPECT_EQ(editor->text(), "2x.5-"); // every key reaches the cell
    // commit() hands back the messages raised by committing, so they can be checked without
    // clearing the recorder first.
    QStringList said = commit(*editor);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.front().startsWith("Reactants, row 1, column \"mmol/l\": \"2x.5-\" is not a number."))
        << said.front().toStdString();
    EXPECT_EQ(window::Cell(react, 2, 1), "   1.000000"); // the cell keeps its number
    EXPECT_EQ(window->focusWidget(), find<QWidget>("AddReactant")); // Enter moves on

    // An item view removes a closed editor with deleteLater, and the old line edit stays a child
    // of the table until this event is delivered. Without this step it could be taken for the
    // editor of the next cell.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed editor
    // The limits are character codes: a blank is 32 and "(" is 40, so the blank is dropped, while
    // "+" with 43 and the digits pass.
    editor = &typeInCell("ReactGrid", 1, 1, "Cu 2+"); // names take "(" to "z": no blank
    EXPECT_EQ(editor->text(), "Cu2+");
    EXPECT_TRUE(commit(*editor).isEmpty());
    EXPECT_EQ(window::Cell(react, 1, 1), "Cu2+");
    EXPECT_EQ(window->focusWidget(), find<QWidget>("AddReactant"));

    // A text that came into a cell another way (pasted) is refused when the table is read.
    window::SetCell(react, 2, 1, "2.5-");
    recorder.clear();
    click("AddReactant");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().icon, window::MessageIcon::Error);
    // The table is read before the row is added, so a bad cell leaves the number of rows as it
    // was. The same click works once the cell is corrected.
    EXPECT_EQ(react.rowCount(), 2);
    window::SetCell(react, 2, 1, "2.5");
    click("AddReactant");
    EXPECT_EQ(react.rowCount(), 3);

    showPage("ConstantsPage");
    // Two reactants exist by now, so column 3 is the coefficient of "New" and hydrogen has moved
    // to column 4.
    editor = &typeInCell("KonsGrid", 3, 1, "a-1 e");
    EXPECT_EQ(editor->text(), "a-1 e");
    said = commit(*editor);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.front().startsWith("Constants, row 1, column \"New\": \"a-1 e\" is not a number."))
        << said.front().toStdString();
    EXPECT_EQ(window::Cell(grid("KonsGrid"), 3, 1), "0");
}

TEST_F(MainWindowTest, TitrationSimulatorButtonOnlyWhenItIsThere)
{
    // isHidden() tells whether the widget itself was hidden, whereas isVisible() would also be
    // false because of a hidden parent.
    EXPECT_TRUE(find<QWidget>("MLTitns")->isHidden());
    EXPECT_EQ(find<QWidget>("MLTitns")->toolTip(),
        "A program to simulate metal-ligand titration\ncurves and speciation. May not be present");
    EXPECT_TRUE(find<QWidget>("HLTitns")->isHidden());
    EXPECT_TRUE(find<QWidget>("Tutorial")->isHidden());

    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    QFile program(folder.filePath("Gradus"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // The script writes down the folder it was started in, which is how the working folder is
    // checked further on.
    program.write("#!/bin/sh\npwd > started_in.txt\n");
    program.close();
    // A shell script needs the execute permission of its owner before it can be started.
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(FindProgram(TitrationSimulator()), QDir(folder.path()).absoluteFilePath("Gradus"));
    // A new window is made because the one of the fixture was built before the program existed.
    TSpMain second;
    EXPECT_TRUE(second.findChild<QAction*>("MLTitnsAction")->isVisible());
    EXPECT_FALSE(second.findChild<QAction*>("HLTitnsAction")->isVisible());
    // Started from a folder below, it runs in the speciation program's working folder.
    ASSERT_TRUE(QDir(folder.path()).mkpath("Species"));
    ASSERT_TRUE(QFile::rename(folder.filePath("Gradus"), folder.filePath("Species/Gradus")));
    EXPECT_TRUE(StartFirstPresent(TitrationSimulator()));
    QFile startedIn(folder.filePath("started_in.txt"));
    // The script runs as a process of its own, and the shell creates the file empty before pwd
    // writes to it. Waiting for a size above 0 avoids reading it too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return startedIn.size() > 0; }, 5000));
    ASSERT_TRUE(startedIn.open(QIODevice::ReadOnly));
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link. trimmed() takes off the line end written by pwd.
    EXPECT_EQ(
        QDir(QString::fromUtf8(startedIn.readAll()).trimmed()).canonicalPath(), QDir(folder.path()).canonicalPath());
    // The current folder belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    QDir::setCurrent(previous);
    EXPECT_FALSE(StartFirstPresent(AcidBaseTitrationProgram()));
}

} // namespace
} // namespace veltrane::species::testing

namespace veltrane::species::testing {
namespace {

TEST_F(MainWindowTest, GraphWindowsWorkOnTheSystemInMemoryUntilTheNextCalculation)
{
    open("phosphoric_acid.spc");
    click("CalcpH");
    click("pHRangeBtn");
    ASSERT_TRUE(window->calculated());
    // The graph windows see the main window through this interface. The test uses the same way in,
    // without opening a graph.
    GraphHost& host = *window;
    // This system has two components, A and hydrogen, so index 2 is the first complex, AH.
    const double before = ViewRow(host.sweepResults(), View::Percent, 100)[2]; // AH at pH 7
    ASSERT_EQ(host.sweepResults().profile.constants[0].lgText, "12.375");

    // A sensitivity slider changes lg beta in memory and runs the sweep again.
    host.workingProfile().constants[1].lg += 1.0; // AH2
    const SweepOutcome rerun = host.rerunSweep();
    ASSERT_TRUE(rerun.done);
    EXPECT_TRUE(recorder.messages().empty());
    const double changed = ViewRow(host.sweepResults(), View::Percent, 100)[2];
    // The difference must exceed one percentage point, so rounding cannot pass for an effect of
    // the changed constant.
    EXPECT_GT(std::abs(changed - before), 1.0);

    host.showNumericalValues(View::Lg);
    EXPECT_TRUE(window->calculLgData().isVisible());
    host.showNumericalValues(View::Percent);
    EXPECT_TRUE(window->calculData().isVisible());

    window->hide();
    host.showMainWindow();
    EXPECT_TRUE(window->isVisible());

    // The next calculation from the main window reads the tables again.
    click("CalcpH");
    click("pHRangeBtn");
    // The table still holds the old lg beta, so the value returns to the earlier one and the
    // change made in memory is gone.
    EXPECT_NEAR(ViewRow(host.sweepResults(), View::Percent, 100)[2], before, 1e-9);

    // Opening a file hides "Display Graphs" until the next calculation.
    EXPECT_TRUE(find<QWidget>("ShowGraphs")->isVisible());
    open("fluorite.spc");
    EXPECT_FALSE(find<QWidget>("ShowGraphs")->isVisible());
    click("CalcpH");
    click("pHRangeBtn");
    EXPECT_TRUE(find<QWidget>("ShowGraphs")->isVisible());
}

} // namespace
} // namespace veltrane::species::testing

namespace veltrane::species::testing {
namespace {

TEST_F(MainWindowTest, IdenticalConstantsAreReportedOncePerCalculation)
{
    click("NewButton");
    click("AddConstant");
    // With one reactant a row has four cells: letter, lg beta and the coefficients of the reactant
    // and of hydrogen.
    window::SetRow(grid("KonsGrid"), 2, { "b", "7.5", "1", "1" });
    click("CalcpH");
    click("pHRangeBtn");
    // Identical constants are only reported: the sweep is still carried out, unlike with a cell
    // that cannot be read.
    ASSERT_TRUE(window->calculated());
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().text, "2 identical constants");
    // Slider steps of the graph windows rerun the sweep without repeating it.
    recorder.clear();
    GraphHost& host = *window;
    // The rerun takes the profile in memory and must stay silent, since a slider can cause many
    // reruns in a row.
    host.workingProfile().constants[0].lg = 6.0;
    EXPECT_TRUE(host.rerunSweep().done);
    EXPECT_TRUE(recorder.messages().empty());
}

} // namespace
} // namespace veltrane::species::testing
