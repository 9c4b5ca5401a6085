/*
 * Checks the start-up helpers, message boxes, grids, number fields and lists by calling them
 * directly or by typing into live widgets. A MessageRecorder on the stack collects the messages in
 * place of the user, so a test can count them and compare their wording; it has to exist before
 * the call that may complain. Number input follows one pattern throughout: text is accepted or
 * refused as a whole when it is read or committed, and a refusal gives one message and, in fields
 * and cell editors, brings the earlier text back. The grid helpers take column before row, whereas
 * QTableWidget's own calls take row before column.
 */
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

#include "qt_print.h"

#include "common/window/key_filter.h"
#include "common/window/messages.h"
#include "common/window/number_field.h"
#include "common/window/option_lists.h"
#include "common/window/program_start.h"
#include "common/window/string_grid.h"
#include "support/window_driver.h"

namespace veltrane::window {
namespace {

TEST(StartUp, CommaSeparatorShowsTheNoticeAndPointIsUsed)
{
    MessageRecorder recorder;
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // where the desktop has it (ignored when not installed)
    // The separator is passed in, so the outcome does not depend on the machine's settings. True
    // goes with a notice having been shown: the silent call in the next test gets false for the
    // same comma.
    EXPECT_TRUE(UsePointAsDecimalSeparator(QChar(','), SeparatorNotice::Show));
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().text,
        "Your computer uses   ','   instead of   '.'  (point)  as the decimal separator\r\n\r\n"
        "This software expects   '.'   (point) as the separator, and this will be set within the program "
        "for you,\r\n"
        "  but you must remember to enter   '.'   as the decimal separator when entering values for "
        "constants etc.");
    EXPECT_EQ(QLocale().decimalPoint(), ".");
    bool ok = false;
    EXPECT_DOUBLE_EQ(QLocale().toDouble("2.5", &ok), 2.5);
    EXPECT_TRUE(ok);
    // Qt's default locale and the C library's numeric locale are separate settings. snprintf
    // follows the second, so both have to use the point.
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", 2.5);
    EXPECT_STREQ(text, "2.50");
}

TEST(StartUp, PointOrSilentProgramsShowNothing)
{
    MessageRecorder recorder;
    EXPECT_FALSE(UsePointAsDecimalSeparator(QChar('.'), SeparatorNotice::Show));
    EXPECT_FALSE(UsePointAsDecimalSeparator(QChar(','), SeparatorNotice::Silent));
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_EQ(QLocale().decimalPoint(), ".");
}

TEST(StartUp, ApplicationGetsTheProgramName)
{
    PrepareApplication("Brenna");
    EXPECT_EQ(QApplication::applicationName(), "Brenna");
}

TEST(StartUp, WindowIsSizedAndCentred)
{
    QWidget window;
    SizeAndCentre(window, 800, 600);
    EXPECT_EQ(window.size(), QSize(800, 600));
}

TEST(Messages, RecorderKeepsMessagesAndAnswersQuestions)
{
    MessageRecorder recorder;
    // A queued answer serves one question. The first gets false, and the second finds the queue
    // empty and gets the default yes.
    recorder.queueAnswer(false);
    ShowWarning("ATTENTION!", "Temperature out of range");
    ShowInformation("It was saved", "Graph was saved in Clipboard");
    EXPECT_FALSE(AskYesNo("Question", "Replace?"));
    EXPECT_TRUE(AskYesNo("Question", "Again?")); // default answer
    // Questions are recorded along with plain messages: two of each makes four.
    ASSERT_EQ(recorder.messages().size(), 4u);
    EXPECT_EQ(
        recorder.messages()[0], (BoxMessage { MessageIcon::Warning, "ATTENTION!", "Temperature out of range", false }));
    EXPECT_EQ(recorder.messages()[1].icon, MessageIcon::Information);
    EXPECT_TRUE(recorder.messages()[2].question);
    {
        // Recorders nest: the newest one receives the messages until it goes out of scope. The
        // outer count therefore stays at 4 during this block and reaches 5 only with the next
        // error.
        MessageRecorder inner;
        ShowError("Error:", "x");
        EXPECT_EQ(inner.messages().size(), 1u);
    }
    ShowError("Error:", "y"); // back to the outer recorder
    EXPECT_EQ(recorder.messages().size(), 5u);
    EXPECT_EQ(DisplayText("a\r\nb"), "a\nb");
}

TEST(GridFilter, CellEditorsOfAColumnAreFiltered)
{
    QTableWidget* grid = MakeStringGrid("KonsGrid", GridShape { 3, 3, 0, 1, 64, true });
    FilterGridColumn(*grid, 2, NameCharacters(), Beep::Yes);
    grid->show();
    grid->setCurrentCell(1, 2);
    // A cell never written has no item, and editItem() needs one. SetCell creates it first, then
    // it is looked up again. Both calls mean the same cell: SetCell gets column 2, row 1, and
    // item() gets row 1, column 2.
    grid->editItem(grid->item(1, 2) ? grid->item(1, 2) : (SetCell(*grid, 2, 1, ""), grid->item(1, 2)));
    // The open editor is a descendant of the grid, so a search by type finds it.
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "Cu{2+} ~x");
    EXPECT_EQ(editor->text(), "Cu2+x"); // "(" to "z" only: braces, blank and tilde are not name characters
    delete grid;
}

// Every text that is not a number the field accepts is refused with a message
// that names the field and what it accepts; the earlier value comes back.
struct RefusedText {
    const char* typed;
    const char* why; // a piece of the message
};

class NumberFieldRefuses : public ::testing::TestWithParam<RefusedText> { };

TEST_P(NumberFieldRefuses, NamesTheFieldAndKeepsTheEarlierValue)
{
    MessageRecorder recorder;
    NumberField field("ed_hum", "100", NumberRule { .label = "Humidity", .unit = "%", .min = 0.0, .max = 100.0 });
    // Setting a text that is not accepted does not replace the value to come back to, so that is
    // still the 100 given at construction.
    field.setText(GetParam().typed);
    EXPECT_FALSE(field.read());
    EXPECT_EQ(field.text(), "100");
    ASSERT_EQ(recorder.messages().size(), 1u);
    const QString text = recorder.last().text;
    EXPECT_TRUE(text.startsWith("Humidity: ")) << text.toStdString();
    EXPECT_TRUE(text.contains("from 0 to 100 %")) << text.toStdString();
    EXPECT_TRUE(text.contains(GetParam().why)) << text.toStdString();
    EXPECT_EQ(field.peek(), 100.0);
}

// The wording depends on the cause. "-5" and "1e6" are numbers outside 0 to 100, so they are "not
// accepted"; "0.7.4" cannot be parsed at all. "1e999" is too large for a double and is reported as
// not a number, not as out of range. A comma gets the hint about the separator, and empty text has
// a message of its own.
INSTANTIATE_TEST_SUITE_P(BadTexts, NumberFieldRefuses,
    ::testing::Values(RefusedText { "2,5", "\".\" (point) as the decimal separator" },
        RefusedText { "-5", "\"-5\" is not accepted" }, RefusedText { "1e6", "\"1e6\" is not accepted" },
        RefusedText { "0.7.4", "\"0.7.4\" is not a number" }, RefusedText { "", "a number is needed" },
        RefusedText { "abc", "\"abc\" is not a number" }, RefusedText { "nan", "is not a number" },
        RefusedText { "1e999", "is not a number" }));

TEST(NumberField, KeysAreNeverDroppedAndANumberIsUsedAsTyped)
{
    MessageRecorder recorder;
    NumberField field(
        "ed_t", "25", NumberRule { .label = "t", .unit = "°C", .negativeAllowed = true, .min = -5.0, .max = 50.0 });
    field.selectAll();
    QTest::keyClicks(&field, "-2,5e");
    EXPECT_EQ(field.text(), "-2,5e"); // shown as typed, refused only when committed
    double committed = 0;
    QObject::connect(&field, &NumberField::committed, [&](double v) { committed = v; });
    // Selecting everything makes the next keys replace the text, so "-2,5e" is gone before Return
    // and causes no message.
    field.selectAll();
    QTest::keyClicks(&field, "4.5e1");
    QTest::keyClick(&field, Qt::Key_Return);
    // 4.5e1 is 45, inside -5 to 50. The field keeps the typed form, which is why "4.5e1" and not
    // "45" comes back after the next refusal.
    EXPECT_EQ(committed, 45.0);
    EXPECT_EQ(field.read(), 45.0);
    EXPECT_TRUE(recorder.messages().empty());
    // Enter on a refused text: one message, the committed 4.5e1 comes back.
    field.selectAll();
    // Negative values are allowed here, so it is the minimum of -5 that refuses -7.
    QTest::keyClicks(&field, "-7");
    QTest::keyClick(&field, Qt::Key_Return);
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(field.text(), "4.5e1");
    // A text the program sets is the value to come back to.
    field.setText("12");
    // "x" is refused, so the last accepted text, "12", remains the one to restore.
    field.setText("x");
    EXPECT_FALSE(field.read());
    EXPECT_EQ(field.text(), "12");
}

TEST(NumberField, WholeNumbersAndOpenRanges)
{
    MessageRecorder recorder;
    // With only a minimum given, the range is open above and the message says "at least 2" instead
    // of naming two ends.
    NumberField points("ed_n", "50", NumberRule { .label = "Points", .wholeNumber = true, .min = 2.0 });
    points.setText("10.5");
    EXPECT_FALSE(points.read());
    EXPECT_TRUE(recorder.last().text.contains("a whole number of at least 2")) << recorder.last().text.toStdString();
    // Blanks around the number are ignored when it is read.
    points.setText(" 12 ");
    EXPECT_EQ(points.read(), 12.0);
    NumberField lgK("ed_lgk", "0", NumberRule { .label = "lg K", .negativeAllowed = true });
    lgK.setText("-3.25");
    EXPECT_EQ(lgK.read(), -3.25);
    NumberField fields[] = { { "a", "1", NumberRule { .label = "A" } }, { "b", "1", NumberRule { .label = "B" } } };
    fields[1].setText("y");
    // Drops the message left by 10.5, so the count below covers ReadFields alone. "A" holds a
    // valid 1 and adds nothing; the single message belongs to "B".
    recorder.clear();
    EXPECT_FALSE(ReadFields({ &fields[0], &fields[1] }));
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.last().text.startsWith("B: "));
}

TEST(NumberCells, ARefusedCellIsNamedByPageRowAndColumnAndKeepsItsText)
{
    MessageRecorder recorder;
    QTableWidget* grid = MakeStringGrid("sg_ml", GridShape { 3, 3, 0, 1, 64, true });
    // Row 0 is the fixed heading row, and its text supplies the column name in the messages. Data
    // rows therefore count from 1, the same as their grid index.
    SetRow(*grid, 0, { "Name", "lg K(ML)", "x" });
    SetRow(*grid, 1, { "NaOx", "0.57", "" });
    SetNumberColumn(*grid, 1, NumberRule { .negativeAllowed = true }, CellPlace { "Weak complexation" });
    grid->show();
    grid->setCurrentCell(1, 1);
    grid->editItem(grid->item(1, 1));
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("0.57x");
    // Return commits the editor's text, which is when the column's rule is applied; the events are
    // then processed before the cell is examined.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Cell(*grid, 1, 1), "0.57");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.last().text.startsWith("Weak complexation, row 1, column \"lg K(ML)\": \"0.57x\""))
        << recorder.last().text.toStdString();

    // A calculation reading a bad cell names it and selects it.
    recorder.clear();
    // Writing from the program bypasses the editor check, so a bad text can be in a cell without a
    // message until it is read.
    SetCell(*grid, 1, 2, "1.2.3");
    // Moves the current cell away from the bad one, so that finding it at row 2, column 1
    // afterwards shows that the read moved it.
    grid->setCurrentCell(1, 0);
    EXPECT_FALSE(
        ReadNumberCell(*grid, 1, 2, NumberRule { .negativeAllowed = true }, CellPlace { "Weak complexation" }));
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 1);
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.last().text.contains("row 2, column \"lg K(ML)\""));
    EXPECT_EQ(
        ReadNumberCell(*grid, 1, 1, NumberRule { .negativeAllowed = true }, CellPlace { "Weak complexation" }), 0.57);
    delete grid;
}

TEST(StringGrid, CtrlCCopiesTheSelectedBlock)
{
    QTableWidget* grid = MakeStringGrid("sg_11", GridShape { 4, 5, 0, 1, 80, false });
    for (int r = 0; r < 5; ++r)
        SetRow(
            *grid, r, { QString("a%1").arg(r), QString("b%1").arg(r), QString("c%1").arg(r), QString("d%1").arg(r) });
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid));
    // Cells are separated by tabs, and every row ends with a newline, the last one included.
    EXPECT_EQ(test::CopyBlock(*grid, 1, 1, 3, 3), "b1\tc1\td1\nb2\tc2\td2\nb3\tc3\td3\n");
    // With this policy Qt builds the context menu from the widget's own actions.
    EXPECT_EQ(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_NE(grid->findChild<QAction*>("CopyCells"), nullptr);
    delete grid;
}

TEST(ClippingCheck, NamesWhatIsCutAndOnlyThat)
{
    QWidget top;
    top.resize(400, 200);
    auto* fits = new QPushButton("XY", &top);
    fits->setObjectName("fits");
    fits->setGeometry(0, 0, 40, 30); // narrower than the style's minimum, yet the text fits
    auto* cut = new QPushButton("Save all as an RTF document", &top);
    cut->setObjectName("cut");
    cut->setGeometry(0, 40, 60, 30);
    auto* label = new QLabel("Temperature range\nfrom 0 to 100 degrees Celsius", &top);
    label->setObjectName("twoLines");
    label->setGeometry(0, 80, 120, 40); // the second line is the longer one
    auto* box = new QGroupBox("Concentration of the background electrolyte", &top);
    box->setObjectName("box");
    box->setGeometry(0, 130, 80, 60);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    // Comparing the whole list also proves that "fits" is absent. The order is neither creation
    // nor position: the label comes before the button that was made earlier and sits above it.
    EXPECT_EQ(test::ClippedTexts(top).join("; ").toStdString(),
        "twoLines: Temperature range\nfrom 0 to 100 degrees Celsius; cut: Save all as an RTF document; "
        "box: Concentration of the background electrolyte");
}

TEST(StringGrid, CellsByColumnAndRowWithAFixedRow)
{
    QTableWidget* grid = MakeStringGrid("sg_11", GridShape { 3, 4, 0, 1, 80, false });
    SetRow(*grid, 0, { "T, C", "[O2]", "[O2]/l" });
    // The last argument is the first row to fill, so the heading stays and "2.50" lands in row 2.
    SetColumn(*grid, 0, { "0.00", "2.50", "5.00" }, 1);
    SetCell(*grid, 9, 9, "outside"); // ignored
    EXPECT_EQ(Cell(*grid, 0, 2), "2.50");
    EXPECT_EQ(Cell(*grid, 2, 0), "[O2]/l");
    // A cell that was never written reads as empty text, the same as a cleared one.
    EXPECT_EQ(Cell(*grid, 1, 1), "");
    EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
    ClearCells(*grid);
    EXPECT_EQ(Cell(*grid, 0, 2), "");
    EXPECT_EQ(Cell(*grid, 0, 0), "T, C"); // fixed rows are kept
    SetRowCount(*grid, 2);
    // The result has one entry per row, and the fixed row counts as one of the two.
    EXPECT_EQ(GridCells(*grid).size(), 2u);
    SetColumnWidths(*grid, { 50, 120 });
    EXPECT_EQ(grid->columnWidth(1), 120);
    delete grid;
}

TEST(TickList, HoldsAtMostFiveTicks)
{
    TickList list("clb_compare");
    list.setItems({ "water", "NaCl", "KCl", "MgCl2", "CaCl2", "Na2SO4", "KBr" });
    int lastCount = -1;
    QObject::connect(&list, &TickList::ticksChanged, [&](int n) { lastCount = n; });
    // Six ticks are tried. The sixth, row 5, is refused, and the last count reported stays 5.
    for (int r = 0; r < 6; ++r)
        list.setTicked(r, true);
    EXPECT_EQ(list.tickCount(), 5);
    EXPECT_FALSE(list.isTicked(5));
    EXPECT_EQ(lastCount, 5);
    EXPECT_EQ(list.tickedTexts(), (QStringList { "water", "NaCl", "KCl", "MgCl2", "CaCl2" }));
    // Removing one tick leaves four and makes room for row 6. The rows come back in list order,
    // not in the order of ticking.
    list.setTicked(0, false);
    list.setTicked(6, true);
    EXPECT_EQ(list.tickedRows(), (QList<int> { 1, 2, 3, 4, 6 }));
    // The search matches part of a text and includes the starting row: from row 3 it stops at
    // "MgCl2" itself, although "NaCl" in row 1 also contains "Cl".
    EXPECT_EQ(list.findAndSelect("Cl", 3), 3);
    EXPECT_EQ(list.findAndSelect("Br"), 6);
    list.clearTicks();
    EXPECT_EQ(list.tickCount(), 0);
}

TEST(PointList, HoldsItemsAndDefault)
{
    // The last argument selects an entry by its text; "50" is neither the first nor the last item,
    // so the choice cannot come from position.
    QComboBox* list = MakePointList("cb_num11", { "10", "20", "30", "40", "50", "Single point" }, "50");
    EXPECT_EQ(list->objectName(), "cb_num11");
    EXPECT_EQ(list->currentText(), "50");
    delete list;
}

} // namespace
} // namespace veltrane::window
