// The page "Activity coefficient H+": lg γH+ and lg yH+ of H+ in NaCl at 298 K.
#include <QFile>

#include "proteon_test_support.h"

namespace veltrane::proteon::testing {
namespace {

class ActivityPageTest : public ProteonWindowTest {
protected:
    ActivityPageTest() { showPage("ts_8"); }
};

TEST_F(ActivityPageTest, HydrogenIonInSodiumChloride)
{
    pick("cb1_8", "NaCl");
    pick("cb_8", "10");
    click("BitBtn22");
    EXPECT_EQ(rows("sg_ex_8"), 11);
    EXPECT_EQ(cell("sg_ex_8", 0, 0), "0.00");
    EXPECT_EQ(cell("sg_ex_8", 1, 0), "0.000");
    EXPECT_EQ(cell("sg_ex_8", 0, 5), "1.00");
    // m = 1 with the shipped NaCl parameters, evaluated by hand:
    // lg γH+ = −0.08364, lg yH+ = −0.07595 (cut to 3 decimals)
    EXPECT_EQ(cell("sg_ex_8", 1, 5), "-0.083");
    EXPECT_EQ(cell("sg_ex_8", 2, 5), "-0.075");
    EXPECT_EQ(cell("sg_ex_8", 0, 10), "2.00");
    EXPECT_EQ(points("Chart2", 0), 11);
    EXPECT_EQ(chart("Chart2").title(), "lg H+ activity coefficient in NaCl solution");
}

TEST_F(ActivityPageTest, MolalityAboveTwoWarnsAndIsKept)
{
    enter("Edit18", "3");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().caption, "ATTENTION!");
    EXPECT_EQ(text("Edit18"), "3");
}

TEST_F(ActivityPageTest, SavedTableHasItsHeader)
{
    pick("cb_8", "20");
    click("BitBtn22");
    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("gamma.txt");
    click("bb_savetable8");
    QFile f(folder.filePath("gamma.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n");
    ASSERT_GE(lines.size(), 28);
    EXPECT_EQ(lines[0], "Calculation of logarithm of activity coefficient H+  in electrolyte solution at 298 K");
    EXPECT_EQ(lines[1], "Background: NaCl");
    EXPECT_EQ(lines[2], "Ionic strength range: 0.00-2.00 molality");
    EXPECT_EQ(lines[3], "Number of points for calculation: 20");
    EXPECT_EQ(lines[6], "Im\tlg (gH+)m\tlg (gH+)M");
    EXPECT_TRUE(lines[7].startsWith("0.00\t0.000\t")) << lines[7].toStdString();
}

} // namespace
} // namespace veltrane::proteon::testing
