// The prediction page and the saving and printing commands: the transfer of a
// Clarke-Glew fit of the water data, lg K over 273–373 K checked against the
// case-3 formula, the edge cases of the prediction, and every file written.
#include "heatwise_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "common/window/surface_window.h"
#include "heatwise/model/constants.h"

namespace veltrane::heatwise::testing {
namespace {

class PredictPage : public HeatwiseWindowTest {
protected:
    //! Clarke-Glew fit of the water data, transferred to the prediction page.
    void transfer()
    {
        fit(WaterData(), Model::ClarkeGlew);
        click("TransferBtn");
        ASSERT_EQ(window->tabs().currentIndex(), 2);
    }

    QByteArray fileBytes(const QString& name)
    {
        QFile f(folder.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return f.readAll();
    }
};

TEST_F(PredictPage, TransferCopiesTheBoxesAndCaseThreeFollowsItsFormula)
{
    transfer();
    for (const auto& [to, from] : { std::pair { "ed1", "Edit18" }, std::pair { "ErEd1", "Edit17" },
             std::pair { "ed2", "Edit2" }, std::pair { "ErEd2", "Edit5" }, std::pair { "Ed3", "Edit3" },
             std::pair { "ErEd3", "Edit6" }, std::pair { "Ed4", "Edit12" }, std::pair { "ErEd4", "Edit7" } })
        EXPECT_EQ(text(to), text(from)) << to;
    EXPECT_TRUE(text("Ed5").isEmpty());
    click("CalculateKvTBtn");
    ASSERT_EQ(window->prediction().caseNumber, 3);
    ASSERT_EQ(find<QTableWidget>("tbl")->rowCount(), 11);
    EXPECT_EQ(cell("tbl", 0, 1), "273.00");
    EXPECT_EQ(cell("tbl", 0, 10), "373.00");
    // Row 4 (306.33 K) by lg K = g·ΔCp°/(R ln 10) + x·ΔH°/(R ln 10) + lg K298 and
    // σ² = x²σH²/(R ln 10)² + σlgK² + g²σCp²/(R ln 10)².
    const double t = cell("tbl", 0, 4).toDouble();
    const double g = std::log(t / 298.15) + 298.15 / t - 1, x = 1 / 298.15 - 1 / t, rln10 = 19.144760466;
    const double l = text("ed1").toDouble(), h = 1000 * text("ed2").toDouble(), c = text("Ed4").toDouble();
    const double sl = text("ErEd1").toDouble(), sh = 1000 * text("ErEd2").toDouble(), sc = text("ErEd4").toDouble();
    const double lgK = g * c / rln10 + x * h / rln10 + l;
    const double sigma = std::sqrt(x * x * sh * sh / (rln10 * rln10) + sl * sl + g * g * sc * sc / (rln10 * rln10));
    EXPECT_NEAR(cell("tbl", 1, 4).toDouble(), lgK, 0.0005 + 1e-9);
    EXPECT_NEAR(cell("tbl", 2, 4).toDouble(), sigma, 0.0005 + 1e-9);
    EXPECT_NEAR(cell("tbl", 3, 4).toDouble(), lgK - sigma, 0.001);
    EXPECT_NEAR(cell("tbl", 4, 4).toDouble(), lgK + sigma, 0.001);
    // Chart2: the points and the line on the ten temperatures, with both limits.
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(points("Chart2", s), 10) << s;
    EXPECT_NEAR(chart("Chart2").xySeries(1)->at(3).y(), lgK, 1e-9);
    // lg Kw at 25 °C, -13.995 (Marshall & Franck), within the fit.
    EXPECT_NEAR(text("ed1").toDouble(), -13.995, 0.005);
}

TEST_F(PredictPage, WithoutConfidenceIntervalOnlyLgKIsFilled)
{
    transfer();
    choose("ConfidenceRadioGroup", 1);
    click("CalculateKvTBtn");
    EXPECT_FALSE(cell("tbl", 1, 1).isEmpty());
    for (int c = 2; c <= 4; ++c)
        EXPECT_TRUE(cell("tbl", c, 1).isEmpty());
    EXPECT_EQ(points("Chart2", 1), 10);
    EXPECT_EQ(points("Chart2", 2), 0);
    EXPECT_EQ(points("Chart2", 3), 0);
}

TEST_F(PredictPage, EdgeCases)
{
    showPage("TabSheet3");
    type("ed1", "1.5");
    type("ed2", "-20");
    // N = 1 counts as 2 points: TBeg and TEnd.
    find<QComboBox>("cb_points")->setCurrentText("1");
    click("CalculateKvTBtn");
    EXPECT_EQ(window->prediction().caseNumber, 6);
    EXPECT_EQ(find<QTableWidget>("tbl")->rowCount(), 3);
    EXPECT_EQ(cell("tbl", 0, 2), "373.00");
    // °C from -10 to 90: no temperature check, 273.15 added to each rounded cell.
    choose("TempUnitsRadioGroup", 1);
    type("TBeg", "-10");
    type("TEnd", "90");
    click("CalculateKvTBtn");
    ASSERT_EQ(window->prediction().rows.size(), 2u);
    EXPECT_DOUBLE_EQ(window->prediction().rows[0].kelvin, -10 + 273.15);
    EXPECT_NEAR(chart("Chart2").xySeries(0)->at(0).x(), -10, 1e-9);
    // Below 250 K in K: refused.
    choose("TempUnitsRadioGroup", 0);
    type("TBeg", "240");
    recorder.clear();
    click("CalculateKvTBtn");
    EXPECT_EQ(recorder.last().text, "Temperature unrealistic");
    // Not enough parameters.
    type("TBeg", "273");
    type("ed2", "");
    click("CalculateKvTBtn");
    EXPECT_EQ(recorder.last().caption, "ERROR");
    EXPECT_EQ(recorder.last().text, "Insufficient data to calculate");
    EXPECT_EQ(find<QTableWidget>("tbl")->rowCount(), 1);
}

// Texts that are no number the number of points accepts (a whole number from
// 0 to 60): each reaches the field as typed and is refused naming the field.
const char* const kBadTexts[] = { "2,5", "-5", "1e6", "0.7.4", "", "abc" };

TEST_F(PredictPage, BadTextsInTheNumberOfPointsAreRefusedNamingTheField)
{
    transfer();
    click("CalculateKvTBtn");
    ASSERT_EQ(window->prediction().rows.size(), 10u);
    for (const char* bad : kBadTexts) {
        SCOPED_TRACE(bad);
        // Typed, then the command that reads it: one message naming the field
        // and what it accepts; the field shows its earlier value; no prediction.
        type("cb_points", bad);
        recorder.clear();
        click("CalculateKvTBtn");
        ASSERT_EQ(recorder.messages().size(), 1u) << test::MessageTexts(recorder).join("|").toStdString();
        EXPECT_EQ(recorder.last().caption, "Error:");
        EXPECT_TRUE(recorder.last().text.startsWith("Number of points: ")) << recorder.last().text.toStdString();
        EXPECT_TRUE(recorder.last().text.contains("a whole number from 0 to 60")) << recorder.last().text.toStdString();
        EXPECT_EQ(text("cb_points"), "10");
        EXPECT_TRUE(window->prediction().rows.empty());
        EXPECT_EQ(grid("tbl").rowCount(), 1);
        EXPECT_EQ(points("Chart2", 0), 0);
        // Typed key by key and committed with Enter: every key reached the
        // field (the message quotes the whole text) and the value stays.
        if (*bad) {
            recorder.clear();
            enter("cb_points", bad);
            ASSERT_EQ(recorder.messages().size(), 1u);
            EXPECT_TRUE(recorder.last().text.startsWith(QString("Number of points: \"") + bad + "\""))
                << recorder.last().text.toStdString();
            EXPECT_EQ(text("cb_points"), "10");
        }
    }
    // The earlier value still predicts.
    recorder.clear();
    click("CalculateKvTBtn");
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_EQ(window->prediction().rows.size(), 10u);
    // 60 points are accepted as typed, 1 counts as 2.
    enter("cb_points", "60");
    click("CalculateKvTBtn");
    EXPECT_EQ(window->prediction().rows.size(), 60u);
    enter("cb_points", "1");
    click("CalculateKvTBtn");
    EXPECT_EQ(window->prediction().rows.size(), 2u);
    EXPECT_TRUE(recorder.messages().empty()) << test::MessageTexts(recorder).join("|").toStdString();
}

struct FieldCase {
    const char* field;
    const char* typed;
    const char* named; // the start of the message; empty: accepted
};

TEST_F(PredictPage, EachBoxAcceptsWhatItsQuantityCanBe)
{
    transfer();
    const FieldCase cases[] = {
        { "ed2", "-55.8", "" }, // a parameter may be negative
        { "ed2", "2,5", "\u0394H\u00b0: \"2,5\" is not a number" },
        { "ErEd2", "-0.1", "\u03c3(\u0394H\u00b0): \"-0.1\" is not accepted here" }, // an uncertainty is not
        { "Ed4", "1e6", "" },
        { "TBeg", "-5", "Temperature range, from: \"-5\" is not accepted here" },
        { "TEnd", "abc", "Temperature range, to: \"abc\" is not a number" },
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.field);
        SCOPED_TRACE(c.typed);
        const QString before = text(c.field);
        type(c.field, c.typed);
        recorder.clear();
        click("CalculateKvTBtn");
        if (!*c.named) {
            EXPECT_TRUE(recorder.messages().empty()) << test::MessageTexts(recorder).join("|").toStdString();
            EXPECT_EQ(window->prediction().rows.size(), 10u);
            EXPECT_EQ(text(c.field), c.typed);
            type(c.field, before);
            continue;
        }
        ASSERT_EQ(recorder.messages().size(), 1u);
        EXPECT_TRUE(recorder.last().text.startsWith(QString::fromUtf8(c.named))) << recorder.last().text.toStdString();
        EXPECT_EQ(text(c.field), before);
        EXPECT_TRUE(window->prediction().rows.empty());
    }
    // In °C a temperature may be negative, down to -273.15.
    choose("TempUnitsRadioGroup", 1);
    type("TBeg", "-274");
    recorder.clear();
    click("CalculateKvTBtn");
    EXPECT_TRUE(recorder.last().text.startsWith(QString::fromUtf8("Temperature range, from: \"-274\" is not accepted "
                                                                  "here. Enter a number of at least -273.15 °C")))
        << recorder.last().text.toStdString();
}

TEST_F(PredictPage, AnEmptyBoxIsAParameterNotGiven)
{
    transfer();
    // Emptied and left: no message, the case without ΔCp° (6: lg K298 and ΔH°
    // once ΔS° is emptied too).
    for (const char* box : { "Ed4", "Ed3" }) {
        auto& field = get<QLineEdit>(box);
        field.setFocus();
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_Delete);
        QTest::keyClick(&field, Qt::Key_Return);
    }
    EXPECT_TRUE(recorder.messages().empty()) << test::MessageTexts(recorder).join("|").toStdString();
    EXPECT_TRUE(text("Ed4").isEmpty());
    click("CalculateKvTBtn");
    EXPECT_TRUE(recorder.messages().empty()) << test::MessageTexts(recorder).join("|").toStdString();
    EXPECT_EQ(window->prediction().caseNumber, 6);
    // A refused text in an empty box gives the empty box back, whether typed
    // and committed or read by the command.
    enter("Ed4", "abc");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.last().text.startsWith(QString::fromUtf8("ΔCp°: \"abc\"")))
        << recorder.last().text.toStdString();
    EXPECT_TRUE(text("Ed4").isEmpty());
    type("Ed4", "0.7.4");
    click("CalculateKvTBtn");
    EXPECT_EQ(recorder.messages().size(), 2u);
    EXPECT_TRUE(text("Ed4").isEmpty());
    EXPECT_TRUE(window->prediction().rows.empty());
    click("CalculateKvTBtn");
    EXPECT_EQ(window->prediction().caseNumber, 6);
}

TEST_F(PredictPage, CtrlCCopiesABlockOfTheTable)
{
    transfer();
    click("CalculateKvTBtn");
    QString expected;
    for (int row = 2; row <= 4; ++row)
        expected += cell("tbl", 1, row) + "\t" + cell("tbl", 2, row) + "\t" + cell("tbl", 3, row) + "\n";
    EXPECT_EQ(test::CopyBlock(grid("tbl"), 1, 2, 3, 3), expected);
    EXPECT_EQ(expected.count('\t'), 6);
    EXPECT_FALSE(cell("tbl", 2, 3).isEmpty());
}

TEST_F(PredictPage, TransferAfterExtendedClarkeGlewLeavesEd6Empty)
{
    fit(NeutralisationData(), Model::ExtendedClarkeGlew);
    ASSERT_FALSE(text("Edit16").isEmpty());
    click("TransferBtn");
    EXPECT_FALSE(text("Ed5").isEmpty());
    EXPECT_TRUE(text("Ed6").isEmpty());
    EXPECT_TRUE(text("ErEd6").isEmpty());
}

TEST_F(PredictPage, AnInputChangeClearsTableAndChart)
{
    transfer();
    click("CalculateKvTBtn");
    ASSERT_EQ(points("Chart2", 0), 10);
    type("TEnd", "363");
    EXPECT_EQ(points("Chart2", 0), 0);
    EXPECT_EQ(find<QTableWidget>("tbl")->rowCount(), 1);
}

TEST_F(PredictPage, PredictionSurfaceOnlyWithAParameterChosen)
{
    transfer();
    click("CalculateKvTBtn");
    EXPECT_FALSE(window->predictionSurface().isVisible());
    EXPECT_TRUE(find("rb_2DeltaH")->isVisible());
    EXPECT_FALSE(find("rb_2dDeltaCpdT")->isVisible()); // Ed5 is empty
    click("rb_2DeltaCp");
    click("rb_2DeltaH");
    EXPECT_FALSE(find<QRadioButton>("rb_2DeltaCp")->isChecked());
    click("CalculateKvTBtn");
    window::Tfrm_3DG& surface = window->predictionSurface();
    EXPECT_TRUE(surface.isVisible());
    EXPECT_EQ(surface.titleText(), QString::fromUtf8("Dependence lg K from T, ΔH"));
    EXPECT_FLOAT_EQ(surface.graph().axes[0].minimum, 273.0f);
    EXPECT_FLOAT_EQ(surface.graph().axes[0].maximum, 373.0f);
    // The parameter axis spans ΔH° ± 2 %: σ/ΔH° is below the bar's 2 %.
    const double dH = text("ed2").toDouble();
    EXPECT_NEAR(surface.graph().axes[1].minimum, dH * 0.98, 1e-3);
    EXPECT_NEAR(surface.graph().axes[1].maximum, dH * 1.02, 1e-3);
    ASSERT_TRUE(surface.graph().surface);
    EXPECT_GT(surface.graph().surface->rows, 2);
    // With cb_range the bar sets the half-width.
    find<QCheckBox>("cb_range")->setChecked(true);
    find<QScrollBar>("sb_range")->setValue(10);
    EXPECT_EQ(find<QLabel>("Label35")->text(), "10 %");
    EXPECT_NEAR(surface.graph().axes[1].maximum, dH * 1.10, 1e-3);
    // The window's own smoothing bar draws the surface again on a finer grid.
    const int rows = surface.graph().surface->rows;
    surface.findChild<QScrollBar*>("sb_smooth")->setValue(110);
    EXPECT_GT(surface.graph().surface->rows, rows + rows / 2);
    EXPECT_EQ(surface.titleText(), QString::fromUtf8("Dependence lg K from T, ΔH"));
    surface.hide();
}

TEST_F(PredictPage, StatisticsSurfaceHasItsMinimumAtTheFittedParameters)
{
    showPage("TabSheet2");
    // Van't Hoff's lg K298 and ΔH° are nearly uncorrelated for temperatures
    // centred on 298.15 K, so that the bowl has one clear lowest grid point.
    fit(QString::fromUtf8(VELTRANE_TEST_DATA_DIR) + "/fixtures/water_ionization_10-40C.txt", Model::VantHoff);
    click("Bb_stat");
    window::Tfrm_3DG& surface = window->statisticsSurface();
    ASSERT_TRUE(surface.isVisible());
    EXPECT_EQ(surface.titleText(), QString::fromUtf8("Mean-square error vs (lg K,ΔH)"));
    const window::TGraph3D& g = surface.graph();
    ASSERT_TRUE(g.surface);
    const window::SurfaceGrid& grid = *g.surface;
    ASSERT_GT(grid.rows, 3);
    ASSERT_GT(grid.columns, 3);
    int best = 0;
    for (int i = 1; i < static_cast<int>(grid.vertices.size()); ++i)
        if (grid.vertices[i].position[2] < grid.vertices[best].position[2])
            best = i;
    const auto& at = grid.vertices[static_cast<std::size_t>(best)].position;
    const auto& X = g.axes[0];
    const auto& Y = g.axes[1];
    const double x = X.minimum + (at[0] + 1) * (X.maximum - X.minimum) / 2;
    const double y = Y.minimum + (at[1] + 1) * (Y.maximum - Y.minimum) / 2;
    const double xStep = std::fabs(surface.gx() * text("Edit18").toDouble());
    const double yStep = std::fabs(surface.gy() * text("Edit2").toDouble());
    EXPECT_NEAR(x, text("Edit18").toDouble(), xStep + 1e-9);
    EXPECT_NEAR(y, text("Edit2").toDouble(), yStep + 1e-9);
    surface.hide();
}

TEST_F(PredictPage, SavesEveryFileAndPrints)
{
    transfer();
    click("CalculateKvTBtn");
    // "Save table" with its comment.
    window->setCommentAsker([](const QString& caption) {
        EXPECT_EQ(caption, "Input the comment on the PredictTable.txt - file");
        return std::optional<CommentAnswer>(CommentAnswer { "Water ionisation", "Marshall & Franck (1981)" });
    });
    dialogs.queueFileName("table.txt");
    click("BitBtn10");
    const QString table = QString::fromUtf8(fileBytes("table.txt"));
    EXPECT_TRUE(table.startsWith("To predict the chemical equilibrium constants\r\nWater ionisation\r\nMarshall"));
    EXPECT_TRUE(table.contains("T, K\tlgK \tSigma(lgK)\tlgKmin\tlgKmax\r\n273.00\t"));
    EXPECT_EQ(recorder.last().caption, "Data were saved successfully.");
    // "Save graph", as PNG and as BMP.
    dialogs.queueFileName("prediction.png");
    click("BitBtn12");
    EXPECT_TRUE(fileBytes("prediction.png").startsWith("\x89PNG"));
    dialogs.queueFileName("prediction.bmp");
    click("BitBtn12");
    EXPECT_TRUE(fileBytes("prediction.bmp").startsWith("BM"));
    // "Save all": one RTF with the chart as an EMF picture.
    dialogs.queueFileName("prediction.rtf");
    click("BitBtn15");
    const QByteArray rtf = fileBytes("prediction.rtf");
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("Times New Roman"));
    EXPECT_EQ(rtf.count("\\emfblip"), 1);
    EXPECT_FALSE(rtf.contains("emfContainer"));
    EXPECT_EQ(recorder.last().text, "The all information was saved in \r\n" + folder.filePath("prediction.rtf"));
    // Printing the table and the graph to PDF.
    dialogs.setPrintChoice(2);
    window->Print1Click();
    dialogs.setPrintChoice(1);
    window->Print1Click();
    ASSERT_EQ(dialogs.printedFiles().size(), 2u);
    for (const QString& pdf : dialogs.printedFiles()) {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    }
}

TEST_F(PredictPage, FittingPageSavesStatisticsGraphsAndRtf)
{
    fit(WaterData(), Model::ClarkeGlew);
    dialogs.setSavingOptions(true, true);
    dialogs.queueFileName("statistics.txt");
    click("BitBtn6");
    const QString statistics = QString::fromUtf8(fileBytes("statistics.txt"));
    EXPECT_TRUE(statistics.startsWith(
        "The calculation of thermodynamic parameters by  weighted MLS,\r\nusing the  Clarke - Glew (C-G).\r\n"));
    EXPECT_TRUE(statistics.contains("DeltaH0, kJ/mole\t" + text("Edit2") + "\r\n"));
    EXPECT_EQ(recorder.last().caption, "The statistics was saved");
    EXPECT_EQ(recorder.last().text,
        "The statistics was saved in file " + folder.filePath("statistics.txt") + "\r\nand Clipboard.");
    dialogs.queueFileName("main.bmp");
    click("BitBtn5");
    EXPECT_TRUE(fileBytes("main.bmp").startsWith("BM"));
    dialogs.queueFileName("residuals.svg");
    click("BitBtn8");
    EXPECT_TRUE(fileBytes("residuals.svg").contains("<svg"));
    dialogs.queueFileName("all.rtf");
    click("SaveAllBtn");
    const QByteArray rtf = fileBytes("all.rtf");
    EXPECT_EQ(rtf.count("\\emfblip"), 2);
    EXPECT_FALSE(rtf.contains("emfContainer"));
    EXPECT_TRUE(rtf.contains("DeltaH0, kJ/mole"));
    EXPECT_EQ(recorder.last().text, "All information saved in \r\n" + folder.filePath("all.rtf"));
    // Printing: the graphs on one page, then the statistics.
    dialogs.setPrintChoice(1);
    window->Print1Click();
    dialogs.setPrintChoice(2);
    window->Print1Click();
    EXPECT_EQ(dialogs.printedFiles().size(), 2u);
    // The print titles are taken off again.
    EXPECT_TRUE(chart("lgKChart").title().trimmed().isEmpty());
    // "Save data file" writes the text as it stands.
    dialogs.queueFileName("data.txt");
    click("SaveDataBtn");
    EXPECT_TRUE(fileBytes("data.txt").contains("298.15  -13.995  0.001"));
}

} // namespace
} // namespace veltrane::heatwise::testing
