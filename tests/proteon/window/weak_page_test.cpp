// The page "Weak complexation": the oxalate example and an acid of the list.
#include <QLineEdit>

#include "proteon_test_support.h"

namespace veltrane::proteon::testing {
namespace {

class WeakPageTest : public ProteonWindowTest {
protected:
    WeakPageTest() { showTab("ts_6"); }
};

TEST_F(WeakPageTest, OxalateExampleGivesItsApparentConstants)
{
    recorder.queueAnswer(true);
    click("bb_example");
    EXPECT_EQ(find<QComboBox>("cb_acid")->currentText(), "Oxalic");
    EXPECT_EQ(window::Cell(grid("Overall"), 0, 1), "4.272");
    EXPECT_EQ(window::Cell(grid("sg_MHAn"), 1, 1), "-0.543");
    EXPECT_EQ(find<QLineEdit>("ed_background")->text(), "0.74");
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

} // namespace
} // namespace veltrane::proteon::testing
