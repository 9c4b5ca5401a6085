// The page "Weak complexation": the oxalate example and an acid of the list.
#include <QFile>

#include "proteon_test_support.h"

namespace veltrane::proteon::testing {
namespace {

class WeakPageTest : public ProteonWindowTest {
protected:
    WeakPageTest() { showPage("ts_6"); }
};

TEST_F(WeakPageTest, OxalateExampleGivesItsApparentConstants)
{
    recorder.queueAnswer(true);
    click("bb_example");
    EXPECT_EQ(find<QComboBox>("cb_acid")->currentText(), "Oxalic");
    EXPECT_EQ(window::Cell(grid("Overall"), 0, 1), "4.272");
    EXPECT_EQ(window::Cell(grid("sg_MHAn"), 1, 1), "-0.543");
    EXPECT_EQ(text("ed_background"), "0.74");
    click("bb_calc");
    EXPECT_EQ(window::Cell(grid("sg_Husl"), 0, 1), "3.698");
    EXPECT_EQ(window::Cell(grid("sg_Husl"), 1, 1), "4.992");
    EXPECT_EQ(window::Cell(grid("sg_Husl"), 2, 1), "");
    EXPECT_GT(chart("Chart4").seriesCount(), 0);
    EXPECT_GT(chart("Chart3").seriesCount(), 0);
}

TEST_F(WeakPageTest, WithoutComplexesTheApparentConstantsAreTheThermodynamicOnes)
{
    pick("cb_acid", "Adipic");
    const QString lgB1 = window::Cell(grid("Overall"), 0, 1);
    const QString lgB2 = window::Cell(grid("Overall"), 1, 1);
    ASSERT_FALSE(lgB2.isEmpty());
    click("bb_calc");
    EXPECT_EQ(window::Cell(grid("sg_Husl"), 0, 1), lgB1);
    EXPECT_EQ(window::Cell(grid("sg_Husl"), 1, 1), lgB2);
}

TEST_F(WeakPageTest, SavingTheAcidSpeciesAsATableKeepsTheFirstNMinusTwoPoints)
{
    recorder.queueAnswer(true);
    click("bb_example");
    pick("cb_num1", "10");
    click("bb_calc");
    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("species.txt");
    window->SaveTableClick();
    QFile f(folder.filePath("species.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n");
    ASSERT_GE(lines.size(), 17);
    EXPECT_EQ(lines[0], "Acid dissociation and weak complexation with background ions at 298 K");
    EXPECT_EQ(lines[1], "Oxalic acid");
    EXPECT_EQ(lines[3], "lgB(H1)\tlgB(H2)\tlgB(H3)\tlgB(H4)");
    EXPECT_EQ(lines[4], "4.272\t5.590\t-\t-");
    EXPECT_EQ(lines[5], "Number of points for calculation: 10");
    EXPECT_EQ(lines[7], "\tSpecies molar fraction");
    EXPECT_TRUE(lines[8].startsWith("pH\tHL°")) << lines[8].toStdString();
    EXPECT_TRUE(lines[9].startsWith("1.000\t")) << lines[9].toStdString();
    // 10 − 2 rows of points, then the empty end
    EXPECT_EQ(lines.size(), 9 + 8 + 1);
}

} // namespace
} // namespace veltrane::proteon::testing
