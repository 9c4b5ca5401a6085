// The page "Acid dissociation": pKm and pKc of an acid in NaCl, the value
// column rule, the comparison of acids and the saved table.
#include <QFile>

#include "proteon_test_support.h"

namespace veltrane::proteon::testing {
namespace {

class AcidPageTest : public ProteonWindowTest {
protected:
    AcidPageTest() { showPage("ts_1"); }
};

TEST_F(AcidPageTest, ThreeStepsFromZeroToTwoAreCutAndTheLastIsTheTypedText)
{
    type("ed_io1", "0");
    type("ed_io2", "2");
    pick("cb_num", "10");
    // N = 3 is not in the list: the value column rule is run with a list holding it
    auto* points = find<QComboBox>("cb_num");
    points->addItem("3");
    pick("cb_num", "3");
    QStringList values;
    for (int r = 0; r < 4; ++r)
        values << cell("sg_lm1", 0, r);
    EXPECT_EQ(values.join(" "), "0.00 0.66 1.33 2");
    EXPECT_EQ(rows("sg_lm1"), 4);
}

TEST_F(AcidPageTest, ZeroMolalityGivesTheThermodynamicConstant)
{
    EXPECT_EQ(find<QComboBox>("cb2_1")->currentText(), "25");
    pick("cb_ac", "Citric");
    EXPECT_EQ(find<QComboBox>("cb_fn")->currentText(), "NaCl");
    EXPECT_EQ(window::Cell(grid("sg2_1"), 1, 0), "3.13");
    pick("cb_num", "10");
    click("BitBtn23");
    // pKm = pK0 and pKc = pK0 − lg 0.998 at m = 0
    EXPECT_EQ(cell("sg_lm1", 2, 0), "3.130");
    EXPECT_EQ(cell("sg_lm1", 1, 0), "3.130");
    EXPECT_EQ(rows("sg_lm1"), 11);
    EXPECT_EQ(points("Chart5", 0), 11);
    EXPECT_EQ(chart("Chart5").title(), "Protonation of Citric acid on background NaCl");
}

TEST_F(AcidPageTest, ComparisonDrawsEachTickedAcid)
{
    click("bb_cmpacids");
    EXPECT_FALSE(find<QAbstractButton>("BitBtn23")->isVisible());
    auto* list = find<window::TickList>("clb_1");
    for (int i = 0; i < 3; ++i)
        list->setTicked(i, true);
    click("bb_compare1");
    EXPECT_GT(points("Chart5", 0), 0);
    EXPECT_GT(points("Chart5", 2), 0);
    EXPECT_EQ(points("Chart5", 3), 0);
    EXPECT_TRUE(chart("Chart5").legendVisible());
    click("bb_close1");
    EXPECT_TRUE(find<QAbstractButton>("BitBtn23")->isVisible());
}

TEST_F(AcidPageTest, SavedTableWritesTheStepCountOfThisPage)
{
    showPage("ts_5");
    pick("cb_5", "20");
    showPage("ts_1");
    pick("cb_num", "30");
    click("BitBtn23");
    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("acid.txt");
    click("bb_savetable1");
    QFile f(folder.filePath("acid.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n");
    ASSERT_GE(lines.size(), 39);
    EXPECT_EQ(lines[0], "Calculation of acid dissociation constant in electrolyte solution");
    EXPECT_EQ(lines[1], "Temperature: 25 °C");
    EXPECT_EQ(lines[2], "Acid: Oxalic\tBackground: NaCl");
    EXPECT_EQ(lines[3], "Concentration range: 0.00-2.00 Molality");
    EXPECT_EQ(lines[4], "Number of points for calculation: 30");
    EXPECT_EQ(lines[7], "Im\tpKc\tpKm");
}

} // namespace
} // namespace veltrane::proteon::testing
