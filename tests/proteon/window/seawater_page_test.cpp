// The page "pK vs. salinity" as a marine chemist uses it: the constants of the
// inorganic acids of sea water against their published check values, the value
// column, the range checks, and the organic list without sea-water data.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <cmath>

#include "proteon_test_support.h"

namespace veltrane::proteon::testing {
namespace {

class SeawaterPageTest : public ProteonWindowTest {
protected:
    SeawaterPageTest() { showPage("ts_3"); }

    //! The row of the table whose value cell reads `value`; -1 when none.
    int rowOf(const QString& value)
    {
        for (int r = 1; r < grid("sg_ex_3").rowCount(); ++r)
            if (cell("sg_ex_3", 0, r) == value)
                return r;
        return -1;
    }
};

struct InorganicCase {
    const char* name;
    const char* acid;
    const char* from; // a range within the equation's salinity range, S 35 on a row
    const char* to;
    const char* points;
    int column; // 1: first constant
    double lnK; // published check value at S 35, 25 °C
    double factor; // pK = factor · (−ln K)
};

constexpr double kLnToPk = 1.0 / 2.30259;

class InorganicAcids : public SeawaterPageTest, public ::testing::WithParamInterface<InorganicCase> { };

TEST_P(InorganicAcids, ConstantAtSalinity35And25Degrees)
{
    const InorganicCase& c = GetParam();
    choose("rg_io", 0);
    pick("cb_ac_3", c.acid);
    type("ed_sl1_3", c.from);
    type("ed_sl2_3", c.to);
    pick("cb_3", c.points);
    click("BitBtn20");
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join("\n").toStdString();
    const int row = rowOf("35.0");
    ASSERT_GT(row, 0);
    const double expected = -c.lnK * c.factor;
    const double shown = cell("sg_ex_3", c.column, row).toDouble();
    // the page cuts to 3 decimals
    EXPECT_LE(expected - shown, 0.0011) << c.name;
    EXPECT_GE(expected - shown, -0.0001) << c.name;
}

// Dickson (1990) ln KS and ln KB, Roy et al. (1993) ln K1 and ln K2, at S 35 and 25 °C.
INSTANTIATE_TEST_SUITE_P(PublishedCheckValues, InorganicAcids,
    ::testing::Values(
        InorganicCase { "KS", "Bisulfate ion (Dickson, 1990)", "0.00", "35.00", "10", 1, -2.2996, 0.43429355638650389 },
        InorganicCase { "KB", "Boric acid (Dickson, 1990)", "0.00", "35.00", "10", 1, -19.7964, kLnToPk },
        InorganicCase { "K1", "Carbonic acid (Roy et al.,1993)", "5.00", "35.00", "10", 1, -13.4847, kLnToPk },
        InorganicCase { "K2", "Carbonic acid (Roy et al.,1993)", "5.00", "35.00", "10", 2, -20.5504, kLnToPk }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeawaterPageTest, TenStepsFromZeroToFiftyGiveElevenRowsWithOneDecimal)
{
    pick("cb_3", "10");
    type("ed_sl1_3", "0.00");
    type("ed_sl2_3", "50.00");
    EXPECT_EQ(cell("sg_ex_3", 0, 0), "S,‰");
    EXPECT_EQ(rows("sg_ex_3", 1), 11);
    QStringList values;
    for (int r = 1; r <= 11; ++r)
        values << cell("sg_ex_3", 0, r);
    EXPECT_EQ(values.join(" "), "0.0 5.0 10.0 15.0 20.0 25.0 30.0 35.0 40.0 45.0 50.0");
    click("rb_clor1");
    EXPECT_EQ(cell("sg_ex_3", 0, 0), "Clor, ‰");
}

TEST_F(SeawaterPageTest, MilleroCarbonicAcidAtSalinity35)
{
    choose("rg_io", 0);
    pick("cb_ac_3", "Carbonic acid (Millero et al.,2002)");
    type("ed_sl2_3", "35.00");
    pick("cb_3", "10");
    click("BitBtn20");
    const int row = rowOf("35.0");
    ASSERT_GT(row, 0);
    EXPECT_EQ(cell("sg_ex_3", 1, row), "5.835");
    EXPECT_EQ(cell("sg_ex_3", 2, row), "8.949");
    EXPECT_EQ(points("Chart1", 0), 11);
    // the constants at S = 0 go to the small grid
    EXPECT_FALSE(window::Cell(grid("gs_k_3"), 1, 0).isEmpty());
}

TEST_F(SeawaterPageTest, ChlorinityAboveTheRangeOfBoricAcidResetsTheFields)
{
    choose("rg_io", 0);
    pick("cb_ac_3", "Boric acid (Dickson, 1990)");
    click("rb_clor1");
    type("ed_sl2_3", "25");
    click("BitBtn20");
    ASSERT_FALSE(recorder.messages().empty());
    EXPECT_TRUE(recorder.last().text.contains("clorinity range 0.000 - 22.141")) << recorder.last().text.toStdString();
    EXPECT_EQ(text("ed_sl1_3"), "0.0");
    EXPECT_EQ(text("ed_sl2_3"), "27.677");
    EXPECT_EQ(points("Chart1", 0), 0);
}

TEST_F(SeawaterPageTest, OrganicAcidRangeAboveFiftyIsWarnedWhenEntered)
{
    enter("ed_sl1_3", "60");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().caption, "ATTENTION!");
    EXPECT_EQ(recorder.last().text, "The used limit of salinity range is 0 - 50.000‰");
}

TEST_F(SeawaterPageTest, BasesGiveOneLgKColumn)
{
    choose("rg_io", 0);
    choose("rg_3", 1);
    EXPECT_EQ(find<QComboBox>("cb_ac_3")->currentText(), "Ca(OH)2");
    pick("cb_ac_3", "NaOH");
    pick("cb_3", "10");
    click("BitBtn20");
    // NaOH at S 0, 25 °C: lg K = −0.083
    EXPECT_EQ(window::Cell(grid("gs_k_3"), 1, 0), "-0.083");
    EXPECT_EQ(cell("sg_ex_3", 1, 0), "lg K");
    EXPECT_EQ(cell("sg_ex_3", 2, 1), "");
}

TEST_F(SeawaterPageTest, OrganicListSaysPlainlyThatNoSeaWaterDataAreShipped)
{
    // the shipped AB_input.txt has empty sea-water sections
    EXPECT_EQ(find<QComboBox>("cb_ac_3")->count(), 0);
    auto* note = find<QLabel>("lb_nodata3");
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().startsWith("No sea-water data are shipped for organic acids"))
        << note->text().toStdString();
    EXPECT_FALSE(find<QAbstractButton>("BitBtn20")->isEnabled());
    choose("rg_io", 0);
    EXPECT_FALSE(note->isVisible());
    EXPECT_GE(find<QComboBox>("cb_ac_3")->count(), 9);
}

TEST_F(SeawaterPageTest, SavedTableHasItsHeaderBlock)
{
    choose("rg_io", 0);
    type("ed_sl2_3", "40.00");
    pick("cb_3", "10");
    click("BitBtn20");
    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("pk.txt");
    click("bb_savetable3");
    QFile f(folder.filePath("pk.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n");
    ASSERT_GE(lines.size(), 20);
    EXPECT_EQ(lines[0], "Acid-base dissociation vs. salinity");
    EXPECT_EQ(lines[1], "Bisulfate ion (Dickson, 1990) acid");
    EXPECT_EQ(lines[2], "Used overall protonation constant");
    EXPECT_EQ(lines[3], "Temperature: 25°C");
    EXPECT_EQ(lines[4], "Salinity range: 0.00-40.00‰");
    EXPECT_EQ(lines[5], "Number of points for calculation: 10");
    EXPECT_TRUE(lines[6].startsWith("File was created: "));
    EXPECT_TRUE(lines[8].startsWith("S,‰\tpK1")) << lines[8].toStdString();
    EXPECT_TRUE(lines[9].startsWith("0.0\t")) << lines[9].toStdString();
}

//! A data folder whose AB_input.txt has sea-water records of organic acids.
std::filesystem::path OrganicDataFolder()
{
    static QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("AB_input.txt");
    if (!QFile::exists(file))
        QFile::copy(QString(VELTRANE_SOURCE_DIR) + "/tests/proteon/fixtures/small_ab_input.txt", file);
    return dir.path().toStdString();
}

class OrganicSeawater : public ProteonWindowTest {
protected:
    OrganicSeawater()
        : ProteonWindowTest(OrganicDataFolder())
    {
        showPage("ts_3");
    }
};

TEST_F(OrganicSeawater, ChoosingAnAcidShowsItsStoredConstantsInTheChosenForm)
{
    // Oxalic: stored dissociation constants 1.40 and 4.25
    pick("cb_ac_3", "Oxalic");
    EXPECT_EQ(chart("Chart1").title(), "Protonation of Oxalic acid");
    EXPECT_EQ(cell("gs_k_3", 1, 0), "4.250"); // overall protonation: lg B1 = pK2
    EXPECT_EQ(cell("gs_k_3", 1, 1), "5.650"); // lg B2 = pK1 + pK2
    EXPECT_EQ(cell("gs_k_3", 1, 2), "0");
    choose("rg_ctype", 1); // stepwise
    EXPECT_EQ(cell("gs_k_3", 1, 0), "4.250");
    EXPECT_EQ(cell("gs_k_3", 1, 1), "1.400");
    EXPECT_EQ(cell("gs_k_3", 1, 3), "0");
}

} // namespace
} // namespace veltrane::proteon::testing
