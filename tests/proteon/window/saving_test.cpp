// Saving and printing on every calculation page: "Save all" as files (graph,
// then table) and as one RTF document, and both prints; on "Weak complexation"
// the question "Saving item..." chooses between its two charts.
#include <QFile>

#include "proteon_test_support.h"

namespace veltrane::proteon::testing {
namespace {

QByteArray ReadAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct PageCase {
    const char* page;
    const char* heading; // first line of the saved table
    const char* documentHeading; // first line of the "Save all" document
};

class SavingTest : public ProteonWindowTest {
protected:
    //! Calculates on `page` as a user would.
    void calculate(const QString& page)
    {
        showPage(page);
        if (page == "ts_3") {
            choose("rg_io", 0);
            click("BitBtn20");
        } else if (page == "ts_5") {
            click("BitBtn21");
        } else if (page == "ts_8") {
            click("BitBtn22");
        } else if (page == "ts_1") {
            click("BitBtn23");
        } else {
            recorder.queueAnswer(true);
            click("bb_example");
            click("bb_calc");
        }
    }
    QString path(const QString& name) const { return folder.filePath(name); }
};

TEST_F(SavingTest, SaveAllAndPrintOnEveryPage)
{
    const PageCase cases[] = {
        { "ts_3", "Acid-base dissociation vs. salinity", "Acid-base dissociation vs. salinity at 298 K" },
        { "ts_5", "pKw vs. salinity.", "pKw vs. salinity." },
        { "ts_8", "Calculation of logarithm of activity coefficient H+  in electrolyte solution at 298 K",
            "Calculation of logarithm of activity coefficient H+  in electrolyte solution at 298 K" },
        { "ts_1", "Calculation of acid dissociation constant in electrolyte solution",
            "Calculation of acid dissociation constant in electrolyte solution" },
        { "ts_6", "Acid dissociation and weak complexation with background ions at 298 K",
            "Acid dissociation and weak complexation with background ions at 298 K" },
    };
    std::size_t printed = 0;
    for (const PageCase& c : cases) {
        const QString page = c.page;
        SCOPED_TRACE(c.page);
        calculate(page);
        recorder.clear(); // the notes of a calculation (a range the data cover)

        dialogs.setSavingOptions(true, false);
        dialogs.queueFileName(page + "_graph.bmp");
        dialogs.queueFileName(page + "_table.txt");
        if (page == "ts_6")
            dialogs.queuePrintChoice(1); // the acid species chart
        window->SaveAllAsFilesClick();
        EXPECT_TRUE(ReadAll(path(page + "_graph.bmp")).startsWith("BM"));
        const QStringList table = QString::fromUtf8(ReadAll(path(page + "_table.txt"))).split("\r\n");
        ASSERT_GE(table.size(), 8);
        EXPECT_EQ(table[0].toStdString(), c.heading);

        dialogs.queueFileName(page + "_all.rtf");
        if (page == "ts_6")
            dialogs.queuePrintChoice(2); // the complexes chart
        window->SaveAllAsDocumentClick();
        const QByteArray rtf = ReadAll(path(page + "_all.rtf"));
        EXPECT_TRUE(rtf.startsWith("{\\rtf"));
        EXPECT_TRUE(rtf.contains(QString(c.documentHeading).toUtf8())) << rtf.left(400).data();
        EXPECT_TRUE(rtf.contains("\\emfblip"));

        for (int choice : { 1, 2 }) {
            dialogs.queuePrintChoice(choice);
            if (page == "ts_6")
                dialogs.queuePrintChoice(choice); // then the chart to print
            window->PrintClick();
        }
        printed += 2;
        ASSERT_EQ(dialogs.printedFiles().size(), printed);
        for (const QString& pdf : dialogs.printedFiles())
            EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF")) << pdf.toStdString();
        EXPECT_TRUE(recorder.messages().empty() || MessageTexts(recorder).join(" ").contains("saved"))
            << MessageTexts(recorder).join("; ").toStdString();
        recorder.clear();
    }
}

TEST_F(SavingTest, WeakComplexationSavesTheChosenChartAsATable)
{
    calculate("ts_6");
    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("complexes.txt");
    dialogs.queuePrintChoice(2);
    window->SaveTableClick();
    const QStringList lines = QString::fromUtf8(ReadAll(path("complexes.txt"))).split("\r\n");
    ASSERT_GE(lines.size(), 20);
    EXPECT_EQ(lines[1], "Oxalic acid");
    EXPECT_EQ(lines[5], "Background, C=0.74 mol/l or mol/kg");
    EXPECT_EQ(lines[6], "lg K of weak complexes:");
    EXPECT_EQ(lines[7], "lgK(ML)\tlgK(MHL)\tlgK(MH2L)\tlgK(MH3L)");
    EXPECT_EQ(lines[8], "0.57\t-0.543\t-\t-");
    EXPECT_EQ(lines[9], "Apparent protonation constants:");
    EXPECT_EQ(lines[11], "3.698\t4.992\t-\t-");
    EXPECT_EQ(lines[15], "pH\tMH2L\tMHL\tML\tH2L*\tHL*\tL*"); // the species of the given constants
    // 50 steps: the first 48 pH points, from pH 1
    EXPECT_TRUE(lines[16].startsWith("1.000\t"));
    EXPECT_EQ(std::count_if(lines.begin() + 16, lines.end(), [](const QString& l) { return !l.isEmpty(); }), 48);

    // the question closed: nothing is written
    dialogs.queueFileName("none.txt");
    dialogs.queuePrintChoice(0);
    window->SaveTableClick();
    EXPECT_FALSE(QFile::exists(path("none.txt")));
}

} // namespace
} // namespace veltrane::proteon::testing
