// The page "pKw and gamma H+ vs salinity" as a marine chemist uses it: pKw of
// sea water by each model, the comparison, the range checks and the saved table.
#include <QFile>

#include "proteon_test_support.h"

namespace veltrane::proteon::testing {
namespace {

class PkwPageTest : public ProteonWindowTest {
protected:
    PkwPageTest() { showPage("ts_5"); }
};

struct PkwCase {
    int model;
    const char* pKwAtZero; // S = 0, 25 °C, truncated to 3 decimals
};

class PkwModels : public PkwPageTest, public ::testing::WithParamInterface<PkwCase> { };

TEST_P(PkwModels, PkwOfPureWaterAt25)
{
    choose("rg_model", GetParam().model);
    pick("cb_5", "10");
    click("BitBtn21");
    EXPECT_EQ(cell("sg_ex_5", 0, 0), "0.00");
    EXPECT_EQ(cell("sg_ex_5", 1, 0), GetParam().pKwAtZero);
    // γH+ = 1 in pure water
    EXPECT_EQ(cell("sg_ex_5", 2, 0), "0.000");
    EXPECT_EQ(cell("sg_ex_5", 3, 0), "1.000");
    EXPECT_EQ(rows("sg_ex_5"), 11);
    EXPECT_EQ(cell("sg_ex_5", 0, 10), "50.00");
    EXPECT_EQ(points("Chart7", 0), 11);
}

// Culberson-Pytkowicz-Dickson-Riley-Hansson, Millero equation, Millero ion
// pairing, Sammartano-De Robertis: pure water at 25 °C.
INSTANTIATE_TEST_SUITE_P(FourModels, PkwModels,
    ::testing::Values(
        PkwCase { 0, "13.996" }, PkwCase { 1, "14.001" }, PkwCase { 2, "13.999" }, PkwCase { 3, "13.999" }));

TEST_F(PkwPageTest, SalinityAboveFiftyIsSetBackToFifty)
{
    enter("Edit7", "60");
    EXPECT_EQ(text("Edit7"), "50");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().caption, "ATTENTION!");
}

TEST_F(PkwPageTest, IonPairingModelOutside20To30DegreesComputesNothing)
{
    find<QScrollBar>("ScrollBar1")->setValue(10);
    EXPECT_EQ(text("Edit5"), "10");
    choose("rg_model", 2);
    click("BitBtn21");
    ASSERT_FALSE(recorder.messages().empty());
    EXPECT_TRUE(recorder.last().text.startsWith("Millero ion pairing model approximation"));
    EXPECT_EQ(cell("sg_ex_5", 1, 0), "");
}

TEST_F(PkwPageTest, ComparisonDrawsOneCurvePerTickedModelInTheLegend)
{
    click("bb_cmpmodel");
    auto* list = find<window::TickList>("clb_cmpmodel");
    list->setTicked(0, true);
    list->setTicked(1, true);
    click("bb_compare5");
    int drawn = 0;
    for (int s = 0; s < 4; ++s)
        drawn += points("Chart7", s) > 0 ? 1 : 0;
    EXPECT_EQ(drawn, 2);
    EXPECT_TRUE(chart("Chart7").legendVisible());
    // a later change of the model empties the curves and hides the legend
    choose("rg_model", 1);
    EXPECT_EQ(points("Chart7", 0) + points("Chart7", 1) + points("Chart7", 2) + points("Chart7", 3), 0);
    EXPECT_FALSE(chart("Chart7").legendVisible());
}

TEST_F(PkwPageTest, SavedTableHasItsHeaderBlock)
{
    pick("cb_5", "10");
    click("BitBtn21");
    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("pkw.txt");
    click("bb_savetable5");
    QFile f(folder.filePath("pkw.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n");
    ASSERT_GE(lines.size(), 19);
    EXPECT_EQ(lines[0], "pKw vs. salinity.");
    EXPECT_EQ(lines[1], "From Culberson-Pytkowicz-Dickson-Riley-Hansson's data");
    EXPECT_EQ(lines[2], "Temperature: 25 °C");
    EXPECT_EQ(lines[3], "Salinity range: 0.00-50.00‰");
    EXPECT_EQ(lines[4], "Number of points for calculation: 10");
    EXPECT_TRUE(lines[5].startsWith("File was created: "));
    EXPECT_EQ(lines[7], "S, ‰\tpKw\tlg(GammaH+)\tGammaH+");
    EXPECT_TRUE(lines[8].startsWith("0.00\t13.996\t0.000\t1.000")) << lines[8].toStdString();
}

} // namespace
} // namespace veltrane::proteon::testing
