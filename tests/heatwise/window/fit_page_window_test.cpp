// The fitting page: every model on the shipped water-ionisation data shows the
// model's figures in its result boxes and charts, the Q-test marks a planted
// outlier, and the page's choices clear what they must.
#include "heatwise_test_support.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include "common/window/surface_window.h"
#include "heatwise/window/equation_pictures.h"
#include "heatwise/window/progress_window.h"

namespace veltrane::heatwise::testing {
namespace {

// Works the fitting page through its own controls and compares what it shows with ModelFit, which
// runs the model code directly on the same file. FitPage repeats one check for each model; the
// tests on the plain fixture cover marks, messages, the search's progress, clearing and the
// document. Calculated results live in the page until a change of model or abscissa empties them,
// so the order of clicks matters in each test. Messages pile up in the recorder, which is why some
// tests clear it before the step whose messages they count.
class FitPage : public HeatwiseWindowTest, public ::testing::WithParamInterface<Model> { };

TEST_P(FitPage, ResultBoxesShowTheModelsFiguresForTheWaterData)
{
    // The extended Clarke-Glew search needs lg K > 0 at the first point: it
    // takes the same data written for the neutralisation, lg K = pKw.
    const Model model = GetParam();
    const QString data = model == Model::ExtendedClarkeGlew ? NeutralisationData() : WaterData();
    fit(data, model);
    // ModelFit is weighted by default, and so is the page as long as rg_method is left alone; the
    // two are comparable for that reason.
    const Calculation expected = ModelFit(data, model);
    ASSERT_EQ(expected.graph.size(), 21u);
    int filled = 0;
    for (const auto& name : kResultBoxes) {
        const QString box = QString::fromLatin1(name.data(), static_cast<int>(name.size()));
        EXPECT_EQ(text(box).toStdString(), BoxText(expected.results, name)) << box.toStdString();
        filled += text(box).isEmpty() ? 0 : 1;
    }
    // Without a minimum, boxes left empty on both sides would pass the comparison above.
    EXPECT_GE(filled, 8) << test::MessageTexts(recorder).join("|").toStdString();
    EXPECT_EQ(find<QLabel>("Label125")->text().toStdString(), expected.results.comparison);
    // Both charts hold one point per data line: 21 temperatures.
    EXPECT_EQ(points("lgKChart", 0), 21);
    EXPECT_EQ(points("lgKChart", 1), 21);
    EXPECT_EQ(points("StatisticsChart", 0), 21);
    for (int i = 0; i < 21; ++i) {
        // Graph point i belongs to table row i + 1: the first point, i = 0, is checked against the
        // temperature in row 1. The horizontal axis is 1/T here, so 273.15 K lies at about
        // 0.003661.
        const GraphPoint& p = expected.graph[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(chart("lgKChart").xySeries(1)->at(i).y(), p.fitted);
        EXPECT_DOUBLE_EQ(chart("StatisticsChart").xySeries(0)->at(i).y(), p.residual);
        EXPECT_NEAR(chart("lgKChart").xySeries(0)->at(i).x(), 1.0 / expected.table.at(i + 1, kColT), 1e-9);
    }
    EXPECT_TRUE(find("pn_stat")->isVisible());
    // These two models offer no statistics graph, so their button stays hidden although the panel
    // appears.
    const bool hasStatistic = model != Model::Valentiner && model != Model::BlandamerRobertsonScott;
    EXPECT_EQ(find("Bb_stat")->isVisible(), hasStatistic);
    EXPECT_EQ(find("Panel27")->isVisible(), model == Model::BlandamerRobertsonScott);
    EXPECT_TRUE(find<QLabel>("Label13")->text().startsWith(QString("Used  ") + ModelShortName(model) + " method "));
}

INSTANTIATE_TEST_SUITE_P(EveryModel, FitPage,
    ::testing::Values(Model::VantHoff, Model::ReactionIsobar, Model::ExtendedIsobar, Model::ClarkeGlew,
        Model::ExtendedClarkeGlew, Model::Dquant, Model::Valentiner, Model::BlandamerRobertsonScott),
    [](const auto& info) {
        std::string name = ModelShortName(info.param);
        // GoogleTest allows letters, digits and underscores in a parameter name, so the hyphen
        // goes: "V-H" becomes "VH".
        std::erase(name, '-');
        return name;
    });

using FitPageWindow = HeatwiseWindowTest;

TEST_F(FitPageWindow, ExtendedClarkeGlewRefusesNegativeLgKWithTheModelsMessage)
{
    fit(WaterData(), Model::ExtendedClarkeGlew);
    const Calculation expected = ModelFit(WaterData(), Model::ExtendedClarkeGlew);
    ASSERT_FALSE(expected.messages.empty());
    ASSERT_FALSE(recorder.messages().empty());
    // The page must pass on the model's own wording; the last message is compared with the last
    // one of the direct run.
    EXPECT_EQ(window::ToStdString(recorder.last().text), expected.messages.back().text);
    EXPECT_TRUE(text("Edit2").isEmpty());
}

TEST_F(FitPageWindow, ClarkeGlewGivesTheEnthalpyOfWaterIonisation)
{
    // ΔH° of H2O = H+ + OH- at 25 °C is 55.8 kJ/mol (Marshall & Franck's lg Kw).
    fit(WaterData(), Model::ClarkeGlew);
    // The tolerance is half a unit of the second decimal: 55.755 to 55.765 passes.
    EXPECT_NEAR(text("Edit2").toDouble(), 55.76, 0.005);
    EXPECT_NEAR(text("Edit18").toDouble(), -13.995, 0.005);
}

TEST_F(FitPageWindow, QTestMarksThePlantedOutlierInBothChartsAndTheText)
{
    fit(Fixture("outlier.txt"), Model::ReactionIsobar);
    // Drops messages from the fit, so that the count of one below belongs to the Q-test.
    recorder.clear();
    click("QTestBtn");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().caption, "ATTENTION!");
    EXPECT_TRUE(recorder.last().text.startsWith("Doubtful data were found by the Q-test."));
    // The fourth temperature, 313.15 K, with lg K 3.70.
    ASSERT_EQ(points("lgKChart", 4), 1);
    ASSERT_EQ(points("StatisticsChart", 2), 1);
    EXPECT_NEAR(chart("lgKChart").xySeries(4)->at(0).x(), 1.0 / 313.15, 1e-7);
    EXPECT_NEAR(chart("lgKChart").xySeries(4)->at(0).y(), 3.70, 1e-6);
    const double residual = chart("StatisticsChart").xySeries(2)->at(0).y();
    double largest = 0;
    for (int i = 0; i < points("StatisticsChart", 0); ++i)
        largest = std::max(largest, std::fabs(chart("StatisticsChart").xySeries(0)->at(i).y()));
    // The marked point has to be the one farthest from the fit. Absolute values are compared
    // because a residual may have either sign.
    EXPECT_DOUBLE_EQ(std::fabs(residual), largest);
    // Its line of the data text (the fifth: one comment line above) is red.
    const QTextBlock line = find<QTextEdit>("re_file")->document()->findBlockByNumber(4);
    // Blocks count from zero, so block 4 is the fifth line. Checking its text first keeps the
    // colour check from looking at the wrong line.
    EXPECT_TRUE(line.text().startsWith("313.15"));
    EXPECT_EQ(line.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
    // A new calculation takes the marks away.
    click("CalculateParamBtn");
    EXPECT_EQ(points("lgKChart", 4), 0);
    EXPECT_EQ(points("StatisticsChart", 2), 0);
    // Another model takes the mark off the text; an edit of the text stays.
    choose("rg_model", 0);
    auto* data = find<QTextEdit>("re_file");
    EXPECT_NE(
        data->document()->findBlockByNumber(4).begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
    // The appended line exists in the editor and not in the file, so it would be lost if a model
    // change reloaded the data instead of just resetting the colour.
    data->append("353.15 2.90 0.01");
    choose("rg_model", 1);
    EXPECT_TRUE(data->toPlainText().endsWith("353.15 2.90 0.01"));
}

TEST_F(FitPageWindow, QTestWithoutDoubtfulDataChangesNothing)
{
    fit(WaterData(), Model::ClarkeGlew);
    recorder.clear();
    click("QTestBtn");
    // The verdict is computed here from the same graph, so both the message and the number of
    // marks, one or none, follow from it.
    const QTestResult expected = DixonQTest(ModelFit(WaterData(), Model::ClarkeGlew).graph);
    EXPECT_EQ(window::ToStdString(recorder.last().text), expected.message.text);
    EXPECT_EQ(points("lgKChart", 4), expected.doubtful ? 1 : 0);
}

TEST_F(FitPageWindow, ValentinerAndBlandamerNeverShowStatistic)
{
    showPage("TabSheet2");
    for (Model m : { Model::Valentiner, Model::BlandamerRobertsonScott }) {
        // The steps of fit() are written out so that the button can be checked between choosing
        // the model and calculating.
        choose("rg_model", static_cast<int>(m));
        EXPECT_FALSE(find("Bb_stat")->isVisible());
        open(WaterData());
        click("CalculateParamBtn");
        EXPECT_TRUE(find("pn_stat")->isVisible());
        EXPECT_FALSE(find("Bb_stat")->isVisible()) << ModelShortName(m);
    }
}

TEST_F(FitPageWindow, ThreeCheckedStatisticsParametersUncheckAll)
{
    fit(WaterData(), Model::ExtendedClarkeGlew);
    ASSERT_TRUE(find("Bb_stat")->isVisible());
    EXPECT_TRUE(find<QRadioButton>("rb_lgK")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("rb_DeltaH")->isChecked());
    EXPECT_FALSE(find("rb_DeltaS")->isVisible());
    // lg K and ΔH° are already checked, so this is the third choice; it clears all of them, itself
    // included, and hides the button.
    click("rb_DeltaCp");
    for (const char* name : { "rb_lgK", "rb_DeltaH", "rb_DeltaCp", "rb_dDeltaCpdT" })
        EXPECT_FALSE(find<QRadioButton>(name)->isChecked()) << name;
    EXPECT_FALSE(find("Bb_stat")->isVisible());
    // Two choices from the cleared state bring the button back, since the surface is drawn over
    // two parameters.
    click("rb_DeltaCp");
    click("rb_dDeltaCpdT");
    EXPECT_TRUE(find("Bb_stat")->isVisible());
}

TEST_F(FitPageWindow, AbscissaSwitchEmptiesBothCharts)
{
    fit(WaterData(), Model::VantHoff);
    ASSERT_EQ(points("lgKChart", 0), 21);
    // Points drawn over 1/T would be wrong on a °C axis, so every series is emptied, marks
    // included, and a new calculation is needed to fill them.
    choose("TempRadioGroup", 1);
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(points("lgKChart", s), 0);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(points("StatisticsChart", s), 0);
    EXPECT_EQ(find<QLabel>("Label271")->text(), "T, C");
    EXPECT_EQ(find<QLabel>("Label272")->text(), "T, C");
    click("CalculateParamBtn");
    EXPECT_NEAR(chart("lgKChart").xySeries(0)->at(0).x(), 0.0, 1e-4); // 273.15 K is 0 °C
}

TEST_F(FitPageWindow, ModelChangeEmptiesBoxesAndCharts)
{
    fit(WaterData(), Model::ClarkeGlew);
    choose("rg_model", 0);
    for (const auto& name : kResultBoxes)
        EXPECT_TRUE(text(QString::fromLatin1(name.data(), static_cast<int>(name.size()))).isEmpty());
    EXPECT_EQ(points("lgKChart", 0), 0);
    EXPECT_FALSE(find("pn_stat")->isVisible());
    // The label follows the radio buttons at once, before any calculation, both for the model and
    // for the method below.
    EXPECT_EQ(find<QLabel>("Label13")->text(), "Used  V-H method  and Weighted MLS");
    choose("rg_method", 0);
    EXPECT_EQ(find<QLabel>("Label13")->text(), "Used  V-H method  and Non weighted MLS");
}

TEST_F(FitPageWindow, BadDataTextGivesAMessageAndKeepsTheText)
{
    showPage("TabSheet2");
    click("CreateNewBtn");
    // The button itself already gives one message, the format hint, before any data is typed.
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.last().text.startsWith("Enter data in the format:"));
    auto* data = find<QTextEdit>("re_file");
    data->setPlainText("< two points >\n298.15 1.0 0.01\n308.15 0.9 0.01\n");
    click("CalculateParamBtn");
    // The line in angle brackets is a comment and does not count: two data lines remain, one short
    // of the minimum of three.
    EXPECT_EQ(recorder.last().text, "data text: A minimum of 3 data sets required. You have only 2");
    data->setPlainText("298.15 1.0 0.01\n308.15 0.9x 0.01\n318.15 0.8 0.01\n");
    click("CalculateParamBtn");
    EXPECT_TRUE(recorder.last().text.contains("line 2")) << recorder.last().text.toStdString();
    EXPECT_TRUE(recorder.last().text.contains("0.9x")) << recorder.last().text.toStdString();
    // A refusal leaves the faulty text in place for the user to correct.
    EXPECT_EQ(data->toPlainText(), "298.15 1.0 0.01\n308.15 0.9x 0.01\n318.15 0.8 0.01\n");
    // More than 50 data lines: refused, naming the file and the line.
    open(Fixture("fifty_one_lines.txt"));
    click("CalculateParamBtn");
    // For an opened file the message starts with the file's name, where typed text is called "data
    // text".
    EXPECT_EQ(recorder.last().text,
        "fifty_one_lines.txt, line 51: more than 50 data lines; a calculation takes at most 50 points");
    EXPECT_TRUE(text("Edit9").isEmpty());
}

TEST_F(FitPageWindow, StatisticsGraphNeedsACalculation)
{
    showPage("TabSheet2");
    choose("rg_model", 0);
    open(WaterData());
    // The page hides this panel while it has no results, as after a model change. It is shown by
    // force here so that the click reaches the refusal.
    find("pn_stat")->show();
    click("Bb_stat");
    EXPECT_EQ(recorder.last().text, "Calculate first: the statistics graph needs the fitted parameters.");
    EXPECT_FALSE(window->statisticsSurface().isVisible());
}

TEST_F(FitPageWindow, ProgressWindowCountsAndBreakStops)
{
    fit(WaterData(), Model::Valentiner);
    // Valentiner's walk makes thousands of fits: the counter was shown.
    EXPECT_GT(window->calculation().counter.count(), 500);
    EXPECT_GT(window->progressWindow().reports(), 0);
    EXPECT_FALSE(window->progressWindow().isVisible());
}

TEST_F(FitPageWindow, BreakStopsTheSearchAndKeepsTheEarlierResults)
{
    fit(WaterData(), Model::Valentiner);
    // The full length of the undisturbed search is the yardstick for the interrupted one below.
    const long full = window->calculation().counter.count();
    const QString dH = text("Edit2");
    // An empty box would make the later comparison pass without proving that results are kept.
    ASSERT_FALSE(dH.isEmpty());
    // "Break" pressed while the first progress report processes the events.
    QTimer::singleShot(0, &window->progressWindow(), [this] { window->progressWindow().BreakBtnClick(); });
    // The zero timer has to be queued before this click: the search holds the thread, and the
    // timer fires once a progress report lets events through.
    click("CalculateParamBtn");
    EXPECT_LT(window->calculation().counter.count(), full);
    // The stop must also come early, within 1000 fits, and not just somewhere before the end.
    EXPECT_LE(window->calculation().counter.count(), 1000);
    EXPECT_EQ(text("Edit2"), dH);
    EXPECT_FALSE(window->progressWindow().isVisible());
}

TEST_F(FitPageWindow, ProgressQuestionAsksWhetherToGoOn)
{
    // The recorder answers in the user's place, so the answer has to be queued before the question
    // is asked.
    recorder.queueAnswer(false);
    EXPECT_FALSE(window->progressWindow().askContinue(50000));
    EXPECT_TRUE(recorder.last().question);
    EXPECT_EQ(recorder.last().caption, "ATTENTION:");
    EXPECT_EQ(recorder.last().text, "The iterative process is not converging.\r\n          Continue?");
    recorder.queueAnswer(true);
    EXPECT_TRUE(window->progressWindow().askContinue(100000));
}

TEST_F(FitPageWindow, EquationPictureShowsTheChosenModel)
{
    showPage("TabSheet2");
    choose("rg_model", 3);
    click("BitBtn9");
    EXPECT_TRUE(window->equationWindow().isVisible());
    EXPECT_EQ(window->equationWindow().windowTitle(), "Equation(s) used:");
    // The button index is the numeric value of Model, as fit() also assumes; index 3 has to arrive
    // as ClarkeGlew.
    EXPECT_EQ(window->equationWindow().model(), Model::ClarkeGlew);
}

TEST_F(FitPageWindow, TheDataTextIsTheWindowsDocument)
{
    showPage("TabSheet2");
    // The test saves over its file, so it works on a copy in the temporary folder and leaves the
    // shipped data alone.
    const QString copy = folder.filePath("water.txt");
    ASSERT_TRUE(QFile::copy(WaterData(), copy));
    open(copy);
    // "[*]" is Qt's placeholder for the modified mark; windowTitle() returns it unexpanded.
    EXPECT_TRUE(window->windowTitle().startsWith("water.txt[*] - ")) << window->windowTitle().toStdString();
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->program().recentFiles().value(0), QFileInfo(copy).absoluteFilePath());

    // An edit marks the document; Save (Ctrl+S) writes it to its file.
    auto* data = find<QTextEdit>("re_file");
    data->moveCursor(QTextCursor::End);
    data->insertPlainText("\n< checked >");
    EXPECT_TRUE(window->isWindowModified());
    QAction* save = window->findChild<QAction*>("FileSave");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->shortcut(), QKeySequence(QKeySequence::Save));
    // The action is triggered directly; its shortcut is compared above but no key is pressed.
    save->trigger();
    EXPECT_FALSE(window->isWindowModified());
    QFile written(copy);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file is read without text translation, so the bytes show that the typed "\n" was written
    // as "\r\n".
    EXPECT_TRUE(written.readAll().endsWith("\r\n< checked >"));
}

} // namespace
} // namespace veltrane::heatwise::testing
