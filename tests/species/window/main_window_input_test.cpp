// The input tables and the number fields refuse what cannot be stored or
// calculated, before any calculation, with a message that names the field, or
// the page, row and column of the cell with that cell selected.

#include <QFileInfo>
#include <QGraphicsView>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <cmath>

#include "species/model/speciation_sweep.h"
#include "species/window/graph_test_host.h"
#include "species/window/main_window_test_support.h"

namespace veltrane::species::testing {
namespace {

// kSeparator has to stay first. Namespace-scope objects of one source file are initialized from
// top to bottom, and the three texts below are built from it at start-up.
const QString kSeparator = " with \".\" (point) as the decimal separator.";
const QString kCoefficient = " is not accepted here. Enter a whole number from -999 to 999," + kSeparator;
const QString kTotal = " is not accepted here. Enter a number from 0 to 100000 mmol/l," + kSeparator;
const QString kLg = " is not accepted here. Enter a number from -200 to 200," + kSeparator;

// The text is put into the cell directly and not through an editor, so the check made when an
// editor is committed does not stop it. The refusal then has to come from the calculation itself.
class InputCellTest : public MainWindowTest {
protected:
    //! Types `text` into a cell of `gridName` on `page`, then starts a pH calculation.
    void typeAndCalculate(int page, const QString& gridName, int row, int column, const QString& text)
    {
        click("NewButton");
        find<QTabWidget>("inputdata")->setCurrentIndex(page);
        // SetCell takes the column before the row, the reverse of this helper's own parameters:
        // row 1, column 2 is passed on as 2, 1.
        window::SetCell(grid(gridName), column, row, text);
        click("CalcpH");
        // Messages raised while the page is left or the set-up panel opens are dropped here, so a
        // caller that counts messages counts only those of the pH range button.
        recorder.clear();
        click("pHRangeBtn");
    }
};

// Each case starts from a new system through NewButton, so a bad cell of one case cannot cause the
// message of the next.
TEST_F(InputCellTest, ImpossibleCellsAreRefusedBeforeAnyCalculationNamingTheCell)
{
    // Row 0 of a grid is its header, so row 1 is the first entry. In the constants grid of a new
    // system, column 1 is lg beta, column 2 the ligand and column 3 hydrogen.
    struct Case {
        int page;
        const char* grid;
        int row, column;
        const char* text;
        QString message;
    };
    // Three kinds of refusal are mixed here. "1000" is one past the limit of 999, "1.5" is a
    // number but not a whole one and so gets the range text, and "0.57x" is no number at all.
    // "99999999999" is too large for a 32-bit int, so it must be refused and not wrapped to some
    // smaller value.
    const Case cases[] = {
        { 1, "KonsGrid", 1, 2, "99999999999", "Constants, row 1, column \"Ligand\": \"99999999999\"" + kCoefficient },
        { 1, "KonsGrid", 1, 3, "1000", "Constants, row 1, column \"hydrogen\": \"1000\"" + kCoefficient },
        { 1, "KonsGrid", 1, 2, "1.5", "Constants, row 1, column \"Ligand\": \"1.5\"" + kCoefficient },
        { 0, "ReactGrid", 1, 2, "-5", "Reactants, row 1, column \"mmol/l\": \"-5\"" + kTotal },
        { 0, "ReactGrid", 1, 2, "1e20", "Reactants, row 1, column \"mmol/l\": \"1e20\"" + kTotal },
        { 1, "KonsGrid", 1, 1, "400", "Constants, row 1, column \"Lg beta\": \"400\"" + kLg },
        { 1, "KonsGrid", 1, 1, "0.57x",
            "Constants, row 1, column \"Lg beta\": \"0.57x\" is not a number. Enter a number from -200 to 200,"
                + kSeparator },
        { 1, "KonsGrid", 1, 1, "1.2.3",
            "Constants, row 1, column \"Lg beta\": \"1.2.3\" is not a number. Enter a number from -200 to 200,"
                + kSeparator },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        typeAndCalculate(c.page, c.grid, c.row, c.column, c.text);
        // ASSERT leaves the whole test, not just this case, so last() is not asked for a message
        // when none was recorded.
        ASSERT_EQ(recorder.messages().size(), 1u);
        EXPECT_EQ(recorder.last().text, c.message);
        EXPECT_EQ(recorder.last().icon, window::MessageIcon::Error);
        EXPECT_FALSE(window->calculated());
        // The cell is selected on its page, and what was typed is kept.
        EXPECT_EQ(find<QTabWidget>("inputdata")->currentIndex(), c.page);
        EXPECT_EQ(grid(c.grid).currentRow(), c.row);
        EXPECT_EQ(grid(c.grid).currentColumn(), c.column);
        // The refused text stays in the cell, so the user can correct it instead of typing it
        // again.
        EXPECT_EQ(window::Cell(grid(c.grid), c.column, c.row), c.text);
    }
}

// The same bad text reaches the cell in two ways, through the editor and directly. The first must
// put the old number back; the second must keep the text but leave the earlier sweep untouched.
TEST_F(InputCellTest, AConstantCellThatIsNoNumberChangesNoResult)
{
    open("copper_edta.spc");
    click("CalcpH");
    click("pHRangeBtn");
    ASSERT_TRUE(window->calculated());
    // Point 100 is the middle one of the default 201 points. The row is copied now, because the
    // comparison at the end needs the values from before the refused calculation.
    const std::vector<double> before = ViewRow(window->sweepResults(), View::Percent, 100);
    showPage("ConstantsPage");
    QTableWidget& kons = grid("KonsGrid");
    const QString earlier = window::Cell(kons, 1, 1);

    // Typed into the cell: refused when it is committed, the cell keeps its number.
    QLineEdit& editor = typeInCell("KonsGrid", 1, 1, "0.57x");
    const QStringList said = commit(editor);
    // The check at commit gives one message and restores the cell, so the bad text does not reach
    // the table by this way.
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.front().startsWith("Constants, row 1, column \"Lg beta\": \"0.57x\" is not a number."));
    EXPECT_EQ(window::Cell(kons, 1, 1), earlier);

    // Come into the cell another way (pasted): the calculation names it and stops.
    window::SetCell(kons, 1, 1, "0.57x");
    showPage("ReactantsPage");
    click("CalcpH");
    // Leaving the constants page with a bad cell may already have raised a message. Clearing here
    // makes the count below cover the sweep attempt alone.
    recorder.clear();
    click("pHRangeBtn");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.last().text.startsWith("Constants, row 1, column \"Lg beta\": \"0.57x\" is not a number."));
    // The calculation was asked for after a move towards the reactants page, yet the constants
    // page must be in front, because the cell to correct is there.
    EXPECT_EQ(find<QTabWidget>("inputdata")->currentWidget()->objectName(), "ConstantsPage");
    EXPECT_EQ(kons.currentRow(), 1);
    EXPECT_EQ(kons.currentColumn(), 1);
    EXPECT_EQ(window::Cell(kons, 1, 1), "0.57x");
    EXPECT_EQ(ViewRow(window->sweepResults(), View::Percent, 100), before);
    // The results carry the profile they were calculated with. Its text is still the earlier
    // number, although the table now shows "0.57x".
    EXPECT_EQ(window->sweepResults().profile.constants[0].lgText, earlier.toStdString());
}

// A valid pX sweep at fixed pH is made first, so there are settings and results that a refused pH
// could spoil.
TEST_F(InputCellTest, EachBadTextInTheAtPHFieldIsNamedOnceAndChangesNothing)
{
    open("copper_edta.spc");
    click("pXBtn");
    click("pXOKBtn");
    selectRange(4.0, 14.0);
    click("pHRangeBtn");
    ASSERT_TRUE(window->calculated()) << MessageTexts(recorder).join('\n').toStdString();
    // Settings and values are held by value. A reference into the window would change along with
    // it, and the comparisons in the loop would prove nothing.
    const SweepSettings settings = window->settings();
    const std::vector<double> before = ViewRow(window->sweepResults(), View::Percent, 100);

    // Each entry is the start of the message after "at pH: ". A comma gets its own hint about the
    // separator, "-5" and "1e6" are numbers outside 0 to 14, and an empty field has no text to
    // quote.
    const struct {
        const char* typed;
        const char* why;
    } cases[] = {
        { "2,5", "\"2,5\" is not a number: this software expects \".\" (point) as the decimal separator" },
        { "-5", "\"-5\" is not accepted here." },
        { "1e6", "\"1e6\" is not accepted here." },
        { "0.7.4", "\"0.7.4\" is not a number." },
        { "", "a number is needed." },
        { "abc", "\"abc\" is not a number." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The panel is opened afresh for each case, and the recorder is cleared only afterwards,
        // so the one message expected belongs to the OK button.
        click("pXBtn");
        recorder.clear();
        type("pHselected", c.typed);
        click("pXOKBtn");
        ASSERT_EQ(recorder.messages().size(), 1u);
        EXPECT_EQ(recorder.last().icon, window::MessageIcon::Error);
        EXPECT_TRUE(recorder.last().text.startsWith(QString("at pH: ") + c.why)) << recorder.last().text.toStdString();
        EXPECT_TRUE(recorder.last().text.contains("Enter a number from 0 to 14"));
        // Unlike a table cell, this field does not keep the refused text: it goes back to the pH
        // it had before.
        EXPECT_EQ(text("pHselected"), "7.0");
        // The panel still waits for a pH; nothing was set or calculated.
        EXPECT_EQ(get<QStackedWidget>("SetupPanels").currentWidget()->objectName(), "pXPanel");
        EXPECT_EQ(window->settings().fixedPH, settings.fixedPH);
        EXPECT_EQ(window->settings().varied, settings.varied);
        EXPECT_EQ(ViewRow(window->sweepResults(), View::Percent, 100), before);
    }
}

// Saving makes the same check as calculating. The refused value is one past the limit, the
// accepted one lies exactly on it.
TEST_F(InputCellTest, ACoefficientTheFileCannotHoldIsNotSaved)
{
    typeAndCalculate(1, "KonsGrid", 1, 2, "1000");
    recorder.clear();
    dialogs.queueFileName("coefficient.spc");
    click("savedata");
    EXPECT_EQ(recorder.last().text, "Constants, row 1, column \"Ligand\": \"1000\"" + kCoefficient);
    // A file name was waiting for the dialog, so the missing file shows that the save was stopped
    // and not just left without a name.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("coefficient.spc")));

    // At the limit the system is saved and opens again as it was.
    window::SetCell(grid("KonsGrid"), 2, 1, "-999");
    dialogs.queueFileName("coefficient.spc");
    click("savedata");
    ASSERT_TRUE(QFileInfo::exists(folder.filePath("coefficient.spc")));
    // The file is opened again so that the coefficient checked next comes from the disk. Column 2
    // of the grid is the first reactant, which is index 0 in coefficients.
    open(folder.filePath("coefficient.spc"));
    EXPECT_EQ(window->profile().constants[0].coefficients[0], -999);
}

TEST_F(InputCellTest, TheLargestLgAndTotalAcceptedStillGiveNumbers)
{
    click("NewButton");
    // Both values are the upper limits named in the messages. 10^200 still fits a double but its
    // square does not, so a calculation that multiplies such terms carelessly would give infinity
    // or NaN.
    window::SetCell(grid("ReactGrid"), 2, 1, "100000");
    window::SetCell(grid("KonsGrid"), 1, 1, "200");
    click("CalcpH");
    recorder.clear();
    click("pHRangeBtn");
    ASSERT_TRUE(window->calculated()) << MessageTexts(recorder).join('\n').toStdString();
    const SweepResults& results = window->sweepResults();
    for (int p = 0; p < results.points; ++p)
        for (double v : ViewRow(results, View::Percent, p))
            ASSERT_TRUE(std::isfinite(v)) << "point " << p;
}

TEST_F(InputCellTest, AnEmptyLgBetaIsNamedOnceAndSelectedWhenThePageIsLeft)
{
    click("NewButton");
    QTabWidget& pages = *find<QTabWidget>("inputdata");
    pages.setCurrentIndex(1);
    window::SetCell(grid("KonsGrid"), 1, 1, "");
    // Cleared just before the page change, so that the single message counted next comes from
    // leaving the page.
    recorder.clear();
    pages.setCurrentIndex(0);
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().text,
        "Constants, row 1, column \"Lg beta\": a number is needed. Enter a number from -200 to 200," + kSeparator);
    // The change to page 0 is taken back. The way back to page 1 must not add a second message,
    // which the count above also covers.
    EXPECT_EQ(pages.currentIndex(), 1);
    EXPECT_EQ(grid("KonsGrid").currentRow(), 1);
    EXPECT_EQ(grid("KonsGrid").currentColumn(), 1);

    // With a number in the cell the same page change goes through silently, so the page is held
    // only as long as the cell is bad.
    window::SetCell(grid("KonsGrid"), 1, 1, "6.5");
    recorder.clear();
    pages.setCurrentIndex(0);
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_EQ(pages.currentIndex(), 0);
}

TEST_F(InputCellTest, WhatIsShownFollowsTheLatestInput)
{
    click("NewButton");
    click("CalcpH");
    // The plot list is already on show when the name changes, so it has to follow the cell without
    // another click on CalcpH. Grid row 1 is item 0 of the list, as the list has no header.
    window::SetCell(grid("ReactGrid"), 1, 1, "acetate");
    EXPECT_EQ(find<QListWidget>("PlotList")->item(0)->text(), "A  acetate");

    // The remove banner does not move the table under the pointer.
    QTableWidget& react = grid("ReactGrid");
    // The position is taken in window coordinates, so a banner that pushed the table down would
    // change it even if the table kept its place within its parent.
    const QPoint before = react.mapTo(window.get(), QPoint(0, 0));
    click("AddReactant");
    click("RemoveReactant");
    // Layout changes are carried out through posted events. Without this the position would be
    // measured before the banner could have moved anything.
    QCoreApplication::processEvents();
    EXPECT_TRUE(find<QLabel>("WaitPanel")->isVisible());
    EXPECT_EQ(react.mapTo(window.get(), QPoint(0, 0)), before);
    clickRow("ReactGrid", 2);
    EXPECT_EQ(recorder.last().text, "Remove New (row 2)?");
}

TEST_F(InputCellTest, ThePointerReadOutStartsEmptyOnANewGraph)
{
    open("copper_edta.spc");
    click("CalcpH");
    click("pHRangeBtn");
    click("ShowGraphs");
    QWidget* percent = window->graphWindows().percentageWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(percent));
    auto* x = percent->findChild<QLabel*>("XReadout");
    ASSERT_NE(x, nullptr);
    QWidget* chart = percent->findChild<QGraphicsView*>()->viewport();
    // A busy display may drop a pointer move: move again, a pixel on, until the read-out answers.
    int step = 0;
    EXPECT_TRUE(test::WaitUntil(
        [&] {
            QTest::mouseMove(chart, chart->rect().center() + QPoint(step++ % 8, 0));
            return x->text().startsWith("pH ");
        },
        3000))
        << x->text().toStdString();

    // Resting on a species name in the list says what it is made of.
    auto* list = percent->findChild<QListWidget*>("ListBoxConc");
    EXPECT_EQ(list->item(9)->text(), "ABH-1");
    // The minus sign in the tool tip is U+2212 and not a hyphen, hence the conversion from UTF-8.
    // The name "ABH-1" itself uses a plain hyphen.
    EXPECT_EQ(list->item(9)->toolTip(), QString::fromUtf8("ABH-1 = copper(II) + EDTA \u2212 H"));

    // Picking one curve does not move the list under the pointer.
    const QPoint listAt = list->mapTo(percent, QPoint(0, 0));
    list->item(1)->setSelected(true);
    list->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->mapTo(percent, QPoint(0, 0)), listAt);

    // x and percent are used again after this close, so the test relies on the graph window living
    // on and being filled anew by the next sweep.
    percent->close();
    click("CalcpH");
    selectRange(3.0, 11.0);
    click("pHRangeBtn");
    click("ShowGraphs");
    // The old read-out belonged to the range before. After a sweep from pH 3 to 11 it must be
    // empty until the pointer moves over the new graph.
    EXPECT_EQ(x->text(), "");
    EXPECT_EQ(percent->findChild<QLabel*>("YReadout")->text(), "");
}

TEST_F(InputCellTest, TheSensitivityPanelKeepsThePercentageWindowOnTheScreen)
{
    open("copper_edta.spc");
    click("CalcpH");
    click("pHRangeBtn");
    click("ShowGraphs");
    auto* percent = qobject_cast<QMainWindow*>(window->graphWindows().percentageWindow());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(percent));
    const int before = percent->width();
    ChooseMenuItem(*percent, "&Edit Betas etc.");
    // The frame is compared with the available area, so window borders count and space taken by a
    // task bar does not.
    EXPECT_LE(percent->frameGeometry().width(), percent->screen()->availableGeometry().width());
    // The button is searched by its text among all buttons of the window, and the visibility test
    // passes over a "Cancel" that belongs to a hidden panel.
    for (QAbstractButton* b : percent->findChildren<QAbstractButton*>())
        if (b->text() == "Cancel" && b->isVisible())
            b->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(percent->width(), before);
}

} // namespace
} // namespace veltrane::species::testing
