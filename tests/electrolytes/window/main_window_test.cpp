// The main window: saving and printing, the pointer read-out, the animation of
// the title tab, and the start with a missing or broken ELS_input.txt.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>

#include "electrolytes_test_support.h"

#include "common/window/dynamic_display.h"

namespace veltrane::electrolytes::testing {
namespace {

using MainWindow = ElectrolytesWindowTest;

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(MainWindow, SaveTableOfAnEmptyTableWritesTheHeaderLinesOnly)
{
    showPage("ts_1");
    pick("cb_sal1", "NaCl");
    ASSERT_EQ(rows("sg_2"), 0);
    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("empty.txt");
    click("bb_savetable1");
    const QString text = QString::fromUtf8(ReadAll(folder.filePath("empty.txt")));
    const QRegularExpression expected(QRegularExpression::anchoredPattern(
        "\r\nElectrolyte: NaCl\tModel: Pitzer\r\nConcentration range: 0.00-0.90 molal\r\n"
        "Number of point for calculation: 50\r\nFile was created: [1-9]?[0-9]:[1-5]?[0-9]:[1-5]?[0-9] "
        "[1-3]?[0-9]\\.1?[0-9]\\.[0-9]{4}\r\n\r\nm\tgamma\tlg \\(gamma\\)\r\n"));
    EXPECT_TRUE(expected.match(text).hasMatch()) << text.toStdString();
    ASSERT_FALSE(recorder.messages().empty());
    EXPECT_EQ(recorder.last().caption, "It was saved...");
    EXPECT_EQ(recorder.last().text, "Data was saved in " + folder.filePath("empty.txt"));
}

TEST_F(MainWindow, SaveTableOfTheOsmoticTabIndentsEveryLine)
{
    showPage("ts_2");
    pick("cb_sal2", "NaCl");
    pick("cb_cnt2", "10");
    click("bb_calculate2");
    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("osmotic.txt");
    click("bb_savetable2");
    const QStringList lines = QString::fromUtf8(ReadAll(folder.filePath("osmotic.txt"))).split("\r\n");
    ASSERT_GE(lines.size(), 18);
    EXPECT_EQ(lines[0], "Osmotic coefficient and water activity");
    EXPECT_EQ(lines[1], "\t\tElectrolyte: NaCl\tModel: Pitzer");
    EXPECT_EQ(lines[3], "\t\tNumber of points for calculation: 10");
    EXPECT_EQ(lines[5], "\t\t");
    EXPECT_EQ(lines[6], "\t\tm\tfi\taw");
    EXPECT_EQ(lines[7], "\t\t0.000\t1.0000\t1.0000\t");
}

TEST_F(MainWindow, SeawaterTableHeader)
{
    showPage("TabSheet2");
    pick("cb_5", "10");
    click("bb_calculate5");
    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("sea.txt");
    click("bb_savetable4");
    const QStringList lines = QString::fromUtf8(ReadAll(folder.filePath("sea.txt"))).split("\r\n");
    ASSERT_GE(lines.size(), 19);
    const QStringList head { "Calculation ionic activity coefficient in seawater at 298 ± 10 K",
        "Millero ion pairing model", "anion: Cl-", "Salinity range:", "0.00 - 50.00",
        "Number of points for calculations: 10" };
    EXPECT_EQ(lines.mid(0, 6), head);
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "S, ‰\tgamma\tlg (gamma)");
    EXPECT_EQ(lines[9], "0.000\t1.000\t0.000\t");
}

TEST_F(MainWindow, RtfDocumentHoldsTheTableAndAnEmfPicture)
{
    showPage("ts_1");
    pick("cb_sal1", "NaCl");
    pick("cb_cnt", "10");
    click("bb_calculate1");
    dialogs.queueFileName("all.rtf");
    click("bb_saveall1"); // "RTF-file" is the default choice
    const QByteArray rtf = ReadAll(folder.filePath("all.rtf"));
    ASSERT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("Electrolyte: NaCl"));
    EXPECT_TRUE(rtf.contains("0.7768") || rtf.contains("0.9")); // rows of the table
    EXPECT_FALSE(rtf.contains("emfContainer1"));
    // the picture group: an enhanced metafile with its tag and a 32-digit id, then its bytes in hexadecimal
    const QRegularExpression opening(R"(\\emfblip\\bliptag-?[0-9]+\{\\\*\\blipuid [0-9a-f]{32}\})");
    const QRegularExpressionMatch match = opening.match(QString::fromLatin1(rtf));
    ASSERT_TRUE(match.hasMatch());
    const QByteArray hex = rtf.mid(match.capturedEnd(), 200);
    // EMR_HEADER: record type 1, then at byte 40 the signature " EMF"
    EXPECT_EQ(hex.left(8), "01000000");
    EXPECT_EQ(hex.mid(80, 8), "20454d46");
}

TEST_F(MainWindow, SaveAllAsFilesWritesTheGraphAndTheTableUnderTheHeading)
{
    showPage("ts_1");
    pick("cb_sal1", "NaCl");
    pick("cb_cnt", "10");
    click("bb_calculate1");
    choose("rg_saveall1", 0);
    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("graph.bmp");
    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("table.txt");
    click("bb_saveall1");
    EXPECT_TRUE(ReadAll(folder.filePath("graph.bmp")).startsWith("BM"));
    const QStringList lines = QString::fromUtf8(ReadAll(folder.filePath("table.txt"))).split("\r\n");
    ASSERT_GE(lines.size(), 17);
    EXPECT_EQ(lines[0], "Calculation of electrolyte activity coefficient at 298 ± 20 K");
    EXPECT_EQ(lines[6], "m\tgamma\tlg (gamma)");
    EXPECT_EQ(lines[16], cell("sg_2", 0, 10) + "\t" + cell("sg_2", 1, 10) + "\t" + cell("sg_2", 2, 10) + "\t");
    EXPECT_EQ(cell("sg_2", 0, 10), "0.90");
}

TEST_F(MainWindow, PrintTableAndGraphGoToPdf)
{
    showPage("ts_3");
    click("bb_calculate3");
    dialogs.setPrintChoice(2);
    click("bb_print3");
    dialogs.setPrintChoice(1);
    click("bb_print3");
    ASSERT_EQ(dialogs.printedFiles().size(), 2u);
    for (const QString& f : dialogs.printedFiles())
        EXPECT_TRUE(ReadAll(f).startsWith("%PDF")) << f.toStdString();
}

TEST_F(MainWindow, PointerReadOutShowsIonicStrengthAndCoefficient)
{
    showPage("ts_1");
    pick("cb_sal1", "NaCl");
    click("bb_calculate1");
    window::ChartView& c = chart("Chart3");
    emit c.pointerMoved(QPointF(0.5, 0.68));
    EXPECT_EQ(find<QLabel>("lb_readx1")->text(), "I=0.50");
    EXPECT_EQ(find<QLabel>("lb_ready1")->text(), "g=0.68");
    emit c.pointerMoved(QPointF(3.0, 0.68)); // beyond trunc(0.90 + 1)
    EXPECT_TRUE(find<QLabel>("lb_readx1")->text().isEmpty());
    showPage("ts_2");
    emit chart("Chart1").pointerMoved(QPointF(0.25, 0.93));
    EXPECT_EQ(find<QLabel>("lb_ready2")->text(), "f=0.93");
}

TEST_F(MainWindow, CtrlCCopiesAThreeByThreeBlockOfTheResultTable)
{
    showPage("ts_1");
    pick("cb_sal1", "NaCl");
    click("bb_calculate1");
    EXPECT_EQ(test::CopyBlock(grid("sg_2"), 0, 1, 3, 3),
        "0.000\t1.0000\t0.0000\n0.018\t0.8761\t-0.0574\n" + cell("sg_2", 0, 3) + "\t" + cell("sg_2", 1, 3) + "\t"
            + cell("sg_2", 2, 3) + "\n");
    // the same from the grid's context menu
    auto& copy = get<QAction>("CopyCells");
    EXPECT_EQ(copy.shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(grid("sg_2").contextMenuPolicy(), Qt::ActionsContextMenu);
}

TEST_F(MainWindow, MenusKeepTheirNamesAndCaptionsAndAboutTellsTheVersion)
{
    QStringList menus;
    for (const QAction* a : window->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({ "&File", "&Tools", "&Help" }));
    const QStringList items { "SaveTable1 Save table", "SaveGraph1 Save graph", "SaveAllRtf1 RTF-file",
        "SaveAllFiles1 As files", "Print1 Print", "Exit1 &Exit", "ELSinput1 ELS_input.txt", "Notepad1 &Notepad",
        "Calculator1 &Calculator", "HelpContents &Contents", "HelpAbout &About" };
    for (const QString& item : items)
        EXPECT_EQ(get<QAction>(item.section(' ', 0, 0)).text(), item.section(' ', 1)) << item.toStdString();
    get<QAction>("HelpAbout").trigger();
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().caption, "About");
    EXPECT_TRUE(recorder.last().text.contains("Electrolytes, version")) << recorder.last().text.toStdString();
}

TEST_F(MainWindow, AnimationRunsOnlyOnTheTitleTab)
{
    QTimer* timer = window->animation().timer();
    EXPECT_EQ(window->tabs().currentWidget(), &window->titlePage());
    EXPECT_TRUE(timer->isActive());
    showPage("ts_1");
    EXPECT_FALSE(timer->isActive());
    showPage("TabSheet2");
    EXPECT_FALSE(timer->isActive());
    showPage("Tabsheet1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(find<QLabel>("lb_title1")->text(), "Calculation of");
}

class MissingDataWindow : public ElectrolytesWindowTest {
protected:
    MissingDataWindow()
        : ElectrolytesWindowTest(EmptyFolder())
    {
    }
    static std::filesystem::path EmptyFolder()
    {
        static QTemporaryDir empty;
        return empty.path().toStdString();
    }
};

TEST_F(MissingDataWindow, SaysWhichFileIsMissingAndCalculatesNothing)
{
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.last().text.contains("ELS_input.txt")) << recorder.last().text.toStdString();
    showPage("ts_1");
    auto* missing = find<QLabel>("lb_missing1");
    EXPECT_TRUE(missing->isVisible());
    EXPECT_TRUE(missing->text().contains("ELS_input.txt")) << missing->text().toStdString();
    EXPECT_FALSE(find<QAbstractButton>("bb_calculate1")->isEnabled());
    showPage("ts_3");
    EXPECT_TRUE(find<QLabel>("lb_missing3")->text().contains("ELS_input.txt"));
    // the menu item that opens the file says it was not found
    get<QAction>("ELSinput1").trigger();
    ASSERT_EQ(recorder.messages().size(), 2u);
    EXPECT_EQ(recorder.last().text, "ELS_input.txt was not found when the program started.");
    // the sea-water tab holds its own tables
    showPage("TabSheet2");
    click("bb_calculate5");
    EXPECT_EQ(rows("sg_ion"), 50);
}

TEST(EditedDataWindow, AChangeOfSaltReadsTheFileAgain)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("ELS_input.txt");
    ASSERT_TRUE(QFile::copy(QString::fromStdString((ShippedDataFolder() / "ELS_input.txt").string()), file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    window::MessageRecorder recorder;
    TForm1 window(dir.path().toStdString());
    auto* salts = window.findChild<QComboBox*>("cb_sal1");
    auto* pitzer = window.findChild<QTableWidget*>("sg_pitzer1");
    ASSERT_NE(salts, nullptr);
    ASSERT_NE(pitzer, nullptr);
    salts->setCurrentText("NaCl");
    EXPECT_EQ(window::Cell(*pitzer, 0, 1), "0.0765");

    QByteArray text = ReadAll(file);
    ASSERT_TRUE(text.contains("NaCl\t2.9407\t75.22\t0.1407\t6\t0.0765\t"));
    text.replace("NaCl\t2.9407\t75.22\t0.1407\t6\t0.0765\t", "NaCl\t2.9407\t75.22\t0.1407\t6\t0.0766\t");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(text);
    out.close();
    salts->setCurrentText("KCl");
    salts->setCurrentText("NaCl");
    EXPECT_EQ(window::Cell(*pitzer, 0, 1), "0.0766");
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(BrokenDataWindow, NamesTheFileLineAndField)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(QString(VELTRANE_SOURCE_DIR) + "/tests/electrolytes/fixtures/salt_bad_number.txt",
        dir.filePath("ELS_input.txt")));
    window::MessageRecorder recorder;
    TForm1 window(dir.path().toStdString());
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages().front().text, "ELS_input.txt, line 2, field 7: \"4.7x\" is not a valid number");
    auto* missing = window.findChild<QLabel*>("lb_missing1");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->text().contains("line 2"));
    // Calculate says it again and draws nothing
    auto* calculate = window.findChild<QAbstractButton*>("bb_calculate1");
    ASSERT_NE(calculate, nullptr);
    calculate->click();
    ASSERT_EQ(recorder.messages().size(), 2u);
    EXPECT_TRUE(recorder.last().text.contains("line 2, field 7"));
    EXPECT_EQ(window.findChild<window::ChartView*>("Chart3")->xySeries(1)->count(), 0);
}

} // namespace
} // namespace veltrane::electrolytes::testing
