// "Compare models" on the fitting page: the comparison window shows the same
// ranking and figures as `veltrane heatwise compare`, the residuals of the best
// two and how AICc and BIC are computed.
#include "heatwise_test_support.h"

#include "heatwise/window/model_comparison_dialog.h"
#include "support/golden_table.h"
#include "support/veltrane_cli.h"

namespace veltrane::heatwise::testing {
namespace {

using Column = ModelComparisonDialog::Column;

// Runs the comparison from the fitting page and holds its dialog against the command-line tool,
// started on the same data file, so that window and tool must agree row by row. The parameter is
// the weighting, which picks the page's radio button and decides whether the tool gets its flag.
// The later tests use the plain fixture and cover refused data and copying. The page must be shown
// and data loaded before the comparison is clicked, and the dialog pointer is checked before use
// because it stays null after a refusal.
class ComparisonWindow : public HeatwiseWindowTest, public ::testing::WithParamInterface<Weighting> { };

TEST_P(ComparisonWindow, TableShowsTheFiguresOfTheTool)
{
    const Weighting weighting = GetParam();
    showPage("TabSheet2");
    open(WaterData());
    choose("rg_method", static_cast<int>(weighting));
    click("CompareBtn");
    ModelComparisonDialog* dialog = window->comparisonDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());

    const test::Outcome run = test::runVeltrane(
        "heatwise compare " + WaterData().toStdString() + (weighting == Weighting::NonWeighted ? " --unweighted" : ""));
    ASSERT_EQ(run.status, 0) << run.err;
    auto rows = test::detail::tsvCells(run.out);
    ASSERT_EQ(rows.size(), 9u) << run.out; // the header and eight equations
    // With the header gone, tool row r faces table row r. Nothing is sorted here, so a different
    // ranking in the window fails the comparison as well.
    rows.erase(rows.begin());
    const QTableWidget& table = dialog->table();
    ASSERT_EQ(table.rowCount(), 8);
    // Tool column of each window column that holds a number.
    const std::pair<int, int> numbers[]
        = { { Column::kS2, 3 }, { Column::kSigmaRegress, 4 }, { Column::kF, 5 }, { Column::kAicc, 7 },
              { Column::kDeltaAicc, 8 }, { Column::kBic, 9 }, { Column::kLgK298, 10 }, { Column::kSigmaLgK298, 11 },
              { Column::kDH, 12 }, { Column::kSigmaDH, 13 }, { Column::kDCp, 14 }, { Column::kSigmaDCp, 15 } };
    for (int row = 0; row < 8; ++row) {
        const auto& tool = rows[static_cast<std::size_t>(row)];
        SCOPED_TRACE(tool[1]);
        EXPECT_EQ(table.item(row, Column::kEquation)->text().toStdString(), tool[1]);
        EXPECT_EQ(table.item(row, Column::kK)->text().toStdString(), tool[2]);
        EXPECT_EQ(table.item(row, Column::kBest)->text().toStdString(), tool[16]);
        if (tool[0].empty()) { // not fitted: the reason across the number columns
            EXPECT_EQ(table.item(row, Column::kS2)->text().toStdString(), tool[17]);
            // The row ends here because kS2 now holds a sentence, which the numeric checks below
            // could not read.
            continue;
        }
        for (const auto& [column, toolColumn] : numbers) {
            const QTableWidgetItem* item = table.item(row, column);
            const std::string& cell = tool[static_cast<std::size_t>(toolColumn)];
            // Must come before std::stod, which throws on an empty string.
            if (cell.empty()) {
                EXPECT_TRUE(item->text().isEmpty()) << column;
                continue;
            }
            const double value = std::stod(cell);
            // The item keeps the unrounded number under Qt::UserRole, so this check can be tight.
            // The tolerance is relative: a value of 0 has to match exactly.
            EXPECT_NEAR(item->data(Qt::UserRole).toDouble(), value, 1e-9 * std::fabs(value)) << column;
            // The shown text is the value rounded.
            const double shown = item->text().toDouble();
            // The relative part covers large figures and the constant part small ones: -55.8 may
            // be off by about 0.34, while 0.001 may be shown as 0.00.
            EXPECT_NEAR(shown, value, 0.006 * std::fabs(value) + 0.006) << column << " " << item->text().toStdString();
        }
    }
    // Tool column 17 serves twice: in the first row it is the reading shown under the dialog's
    // reading(), in a row without a fit it is the reason.
    EXPECT_EQ(dialog->reading().text().toStdString(), rows[0][17]);
    // The residuals of the two best, one point per temperature.
    EXPECT_EQ(dialog->chart().xySeries(0)->count(), 21);
    EXPECT_EQ(dialog->chart().xySeries(1)->count(), 21);
    // The series names tie the residuals to ranks one and two, which the point counts alone would
    // not show.
    EXPECT_EQ(dialog->chart().xySeries(0)->name().toStdString(), rows[0][1]);
    EXPECT_EQ(dialog->chart().xySeries(1)->name().toStdString(), rows[1][1]);
    EXPECT_TRUE(dialog->findChild<QLabel*>("ComparisonHelp")->text().contains("k counts every fitted parameter"));
}

INSTANTIATE_TEST_SUITE_P(Heatwise, ComparisonWindow, ::testing::Values(Weighting::NonWeighted, Weighting::Weighted),
    [](const auto& info) { return std::string(info.param == Weighting::Weighted ? "weighted" : "unweighted"); });

TEST_F(HeatwiseWindowTest, CompareRefusesBadDataWithAMessage)
{
    showPage("TabSheet2");
    open(WaterData());
    // The text replaces the opened data: its first line is valid and its second has a word where
    // lg K belongs, which the message must quote.
    find<QTextEdit>("re_file")->setPlainText("273.15 -14.938 0.001\n293.15 x 0.001\n");
    click("CompareBtn");
    EXPECT_EQ(window->comparisonDialog(), nullptr);
    ASSERT_FALSE(recorder.messages().empty());
    const QString messages = test::MessageTexts(recorder).join("|");
    EXPECT_TRUE(messages.contains("\"x\"")) << messages.toStdString();
}

TEST_F(HeatwiseWindowTest, CtrlCCopiesABlockOfTheComparisonTable)
{
    showPage("TabSheet2");
    open(WaterData());
    click("CompareBtn");
    ASSERT_NE(window->comparisonDialog(), nullptr);
    QTableWidget& table = window->comparisonDialog()->table();
    QString expected;
    for (int row = 1; row <= 3; ++row) {
        QStringList cells;
        for (int column = Column::kK; column < Column::kK + 3; ++column)
            cells << table.item(row, column)->text();
        expected += cells.join('\t') + '\n';
    }
    // The arguments are the first column, the first row and the size of the block, 3 by 3. Each
    // copied row ends in a newline, the last one too.
    EXPECT_EQ(test::CopyBlock(table, Column::kK, 1, 3, 3), expected);
    EXPECT_EQ(expected.count('\n'), 3);
}

} // namespace
} // namespace veltrane::heatwise::testing
