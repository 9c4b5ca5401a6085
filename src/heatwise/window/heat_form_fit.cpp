// The fitting page of THeatForm: the data text, the calculation, the result
// boxes, the two charts, the Q-test and the transfer to the prediction page.

#include "heatwise/model/q_test.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <cmath>
#include <limits>

#include "common/model/text_file.h"
#include "common/window/chart_view.h"
#include "common/window/messages.h"
#include "common/window/picture_files.h"
#include "common/window/string_grid.h"
#include "common/window/user_dialogs.h"
#include "common/window/widgets.h"
#include "heatwise/model/model_comparison.h"
#include "heatwise/model/temperature_models.h"
#include "heatwise/model/transfer.h"
#include "heatwise/window/equation_pictures.h"
#include "heatwise/window/heat_form.h"
#include "heatwise/window/model_comparison_dialog.h"
#include "heatwise/window/parameter_field.h"
#include "heatwise/window/progress_window.h"

namespace veltrane::heatwise {

using namespace veltrane::window;

namespace {

const char* const kDataFilter = "Text file (*.txt)|*.txt|Dat file (*.dat)|*.dat";

// Series of the two charts, in the order they were added.
enum LgKSeries { kSeries2 = 0, kSeries1, kSeries3, kSeries4, kSeries5 };
// The values are passed to xySeries() as indexes, so a series added to a chart at another place
// must be moved here too. kSeries5 and kSeries6 carry only the point found doubtful by the Q-test.
enum ResidualSeries { kFastLineSeries1 = 0, kFastLineSeries4, kSeries6 };

} // namespace

// One pass over the points of all XY series gives a common range, so curves and markers share the
// same axes. It has to be called again after a series is replaced, because the range is fixed and
// no longer follows the data.
void FitChartRanges(ChartView& chart)
{
    // The limits start inverted, at plus and minus infinity, so the first finite point sets all
    // four of them.
    double xmin = std::numeric_limits<double>::infinity(), xmax = -xmin, ymin = xmin, ymax = -xmin;
    for (int i = 0; i < chart.seriesCount(); ++i) {
        if (QXYSeries* s = chart.xySeries(i)) {
            for (const QPointF& p : s->points()) {
                // An infinite coordinate would stretch the axis without bound, so a point counts
                // only when both its coordinates are finite.
                if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                    continue;
                xmin = std::min(xmin, p.x());
                xmax = std::max(xmax, p.x());
                ymin = std::min(ymin, p.y());
                ymax = std::max(ymax, p.y());
            }
        }
    }
    // With no usable point the limits are still inverted and the test holds; the chart then goes
    // back to automatic ranges.
    if (!(xmax >= xmin) || !(ymax >= ymin)) {
        chart.setAutomaticRanges();
        return;
    }
    // A margin of 4 % keeps the markers at the ends inside the plot.
    const double dx = xmax > xmin ? 0.04 * (xmax - xmin) : std::max(std::fabs(xmin) * 0.04, 1e-6);
    // Values from 2 to 7 get a margin of 0.2 and an axis from 1.8 to 7.2. If all are 5 the margin
    // is 4 % of the value, 4.8 to 5.2; if all are 0 it is 1e-6, so the axis never has zero length.
    const double dy = ymax > ymin ? 0.04 * (ymax - ymin) : std::max(std::fabs(ymin) * 0.04, 1e-6);
    chart.setBottomRange(xmin - dx, xmax + dx);
    chart.setLeftRange(ymin - dy, ymax + dy);
}

void THeatForm::clearResults()
{
    for (const auto& name : kResultBoxes)
        box(QString::fromLatin1(name.data(), static_cast<int>(name.size())))->clear();
    m_label125->clear();
}

// Puts the page back to the state before a calculation and then offers what the chosen model
// supports. With `byOpen` the caller puts its own text into the editor afterwards, so reloading
// here would be wasted.
void THeatForm::rg_modelClick(bool byOpen)
{
    m_pnStat->hide();
    m_bbStat->hide();
    clearResults();
    // Results and graph go together with the boxes that showed them. An empty graph also makes the
    // Q-test refuse until the next calculation.
    m_calc.results = {};
    m_calc.graph.clear();
    m_panel27->hide();
    m_calculated = false;
    if (!byOpen) {
        // The data text as opened, or as the user edited it: an edit is never
        // thrown away, only the marks of a Q-test are taken off.
        const auto text = m_fileName.isEmpty() || m_reFile->document()->isModified()
            ? Result<std::string>(ToStdString(m_reFile->toPlainText()))
            : ReadTextFile(ToFsPath(m_fileName));
        // If the file can no longer be read, the text in the editor stays as it is.
        if (text) {
            // The flag is taken before the text is replaced and put back after it, so a reload
            // neither marks the data as edited nor hides a real edit from the unsaved-changes
            // question.
            const bool modified = m_reFile->document()->isModified();
            m_reFile->setCurrentCharFormat(QTextCharFormat());
            m_reFile->setPlainText(ToQString(*text));
            m_reFile->document()->setModified(modified);
        }
    }
    m_lgKChart->clearAllSeries();
    m_statisticsChart->clearAllSeries();
    for (auto* rb : m_rbStat) {
        rb->setChecked(false);
        rb->hide();
    }
    // Indexes into m_rbStat, in the order in which that array lists its buttons.
    enum : std::size_t { lgK, dH, dS, dCp, dCpdT };
    const Model m = model();
    auto show = [this](std::initializer_list<std::size_t> which, std::initializer_list<std::size_t> checked) {
        for (const std::size_t i : which)
            m_rbStat[i]->show();
        for (const std::size_t i : checked)
            m_rbStat[i]->setChecked(true);
    };
    // Each of these models starts with exactly two parameters checked, the number rb_lgKClick()
    // requires for the surface. The other models offer no choice of parameters.
    switch (m) {
    case Model::ExtendedIsobar:
        show({ dH, dS, dCp }, { dH, dS });
        break;
    case Model::ClarkeGlew:
        show({ dH, dCp, lgK }, { dH, lgK });
        break;
    case Model::ExtendedClarkeGlew:
        show({ dH, dCp, lgK, dCpdT }, { lgK, dH });
        break;
    default:
        break;
    }
    // This relies on the order of the Model enumeration: a model placed before or after Dquant
    // gains or loses the statistics button by its position alone.
    if (static_cast<int>(m) <= static_cast<int>(Model::Dquant))
        m_bbStat->show();
    placeEdit16(m == Model::BlandamerRobertsonScott);
    m_label13->setText(QString("Used  ") + ModelShortName(m) + " method " + " and "
        + (weighting() == Weighting::NonWeighted ? "Non weighted MLS" : "Weighted MLS"));
}

// A single Edit16 widget serves both places and is moved between the grid and the row of
// m_panel27. Its present parent tells where it is, so a repeated call with the same argument
// changes nothing.
void THeatForm::placeEdit16(bool brs)
{
    QLineEdit* edit16 = box("Edit16");
    auto* row = static_cast<QBoxLayout*>(m_panel27->layout());
    const bool inRow = edit16->parentWidget() == m_panel27;
    if (brs && !inRow) {
        m_statsGrid->removeWidget(edit16);
        row->insertWidget(1, edit16);
    } else if (!brs && inRow) {
        row->removeWidget(edit16);
        m_statsGrid->addWidget(edit16, m_edit16Row, 3);
    }
}

// Keeps the choice at two parameters. With ΔH and ΔS checked, checking ΔCp makes three: all are
// unchecked and the button goes away until two are checked again. Hidden buttons are not counted.
void THeatForm::rb_lgKClick()
{
    int checked = 0;
    for (auto* rb : m_rbStat)
        checked += rb->isVisible() && rb->isChecked() ? 1 : 0;
    if (checked > 2) {
        for (auto* rb : m_rbStat)
            rb->setChecked(false);
        m_bbStat->hide();
    } else if (checked == 2) {
        m_bbStat->show();
    }
}

// The drawn points belong to the old abscissa, so both charts are emptied; the next calculation
// reads the new choice and fills them.
void THeatForm::TempRadioGroupClick()
{
    m_lgKChart->clearAllSeries();
    m_statisticsChart->clearAllSeries();
    const bool celsius = m_tempRadio->checkedId() == 1;
    const QString caption = celsius ? "T, C" : "1/T, K-1";
    m_label271->setText(caption);
    m_label272->setText(caption);
    // Near room temperature 1/T is about 0.00335, which needs the five decimals, while whole
    // degrees are enough for Celsius.
    for (ChartView* chart : { m_lgKChart, m_statisticsChart })
        chart->bottomAxis()->setLabelFormat(celsius ? "%.0f" : "%.5f");
}

void THeatForm::setUpDataDocument()
{
    m_program.setDocumentKind({ kDataFilter, kDataFilter, "txt",
        [this](const QString& path) { return loadDataFile(path); }, [this] { return saveDataText(); } });
    // The editor's own flag is the one source of the modified state; the program window only
    // follows it. Code here therefore sets the flag on the document.
    connect(m_reFile->document(), &QTextDocument::modificationChanged, this,
        [this](bool changed) { m_program.setModified(changed); });
}

bool THeatForm::loadDataFile(const QString& path)
{
    // The file is read before anything is cleared, so a failed read leaves the present text, name
    // and results untouched.
    const auto text = ReadTextFile(ToFsPath(path));
    if (!text) {
        ShowError("Error", ToQString(text.error()));
        return false;
    }
    clearResults();
    m_fileName = path;
    rg_modelClick(true);
    m_reFile->setCurrentCharFormat(QTextCharFormat());
    m_reFile->setPlainText(ToQString(*text));
    // Filling the editor is not an edit by the user, so the flag is cleared after the text is set.
    m_reFile->document()->setModified(false);
    m_program.setDocumentFile(path);
    m_saveData->show();
    m_calculate->show();
    return true;
}

void THeatForm::BitBtn1Click()
{
    if (!m_program.maySaveChanges())
        return;
    const QString name = m_program.chooseOpenFile({ "Open file", kDataFilter, "txt", {} });
    if (name.isEmpty())
        return;
    loadDataFile(name);
}

void THeatForm::CreateNewBtnClick()
{
    if (!m_program.maySaveChanges())
        return;
    clearResults();
    // Without a name the next Save asks for one instead of overwriting the file opened before.
    m_fileName.clear();
    rg_modelClick(true);
    m_reFile->clear();
    m_reFile->document()->setModified(false);
    m_program.setDocumentFile({});
    ShowPlain("Heatwise", QString::fromUtf8(kDataFormatMessage));
    m_saveData->show();
    m_calculate->show();
}

void THeatForm::SaveDataBtnClick()
{
    const QString name = m_program.chooseSaveFile({ "Open a file to save data", kDataFilter, "txt", {} });
    if (name.isEmpty())
        return;
    QString text = m_reFile->toPlainText();
    // toPlainText() separates lines with a bare line feed, so this gives Windows line ends without
    // doubling a carriage return.
    text.replace("\n", "\r\n");
    // Name and flag change only after a successful write; otherwise the text still counts as
    // unsaved.
    if (WriteWholeFile(name, text.toUtf8())) {
        m_fileName = name;
        m_reFile->document()->setModified(false);
        m_program.setDocumentFile(name);
    }
}

bool THeatForm::saveDataText()
{
    if (m_fileName.isEmpty()) {
        SaveDataBtnClick();
        // SaveDataBtnClick() returns nothing, so success is read from what it leaves behind. The
        // name is tested too, because an unedited new text is unmodified even when the dialog was
        // cancelled.
        return !m_reFile->document()->isModified() && !m_fileName.isEmpty();
    }
    QString text = m_reFile->toPlainText();
    text.replace("\n", "\r\n");
    if (!WriteWholeFile(m_fileName, text.toUtf8()))
        return false;
    m_reFile->document()->setModified(false);
    m_program.setDocumentFile(m_fileName);
    return true;
}

std::optional<DataTable> THeatForm::readDataText()
{
    const QString source = m_fileName.isEmpty() ? QString("data text") : QFileInfo(m_fileName).fileName();
    const auto read = ReadDataTextRows(ToStdString(m_reFile->toPlainText()), ToStdString(source));
    if (!read) {
        ShowError("Error", ToQString(read.error()));
        return std::nullopt;
    }
    if (read->table.n <= 2) {
        ShowPlain("Heatwise", ToQString(ToStdString(source) + ": " + TooFewPointsMessage(read->table.n)));
        return std::nullopt;
    }
    return read->table;
}

void THeatForm::CalculateParamBtnClick()
{
    m_pnStat->show();
    // The mark of an earlier Q-test goes first, even when the data text is then refused.
    m_lgKChart->clearSeries(kSeries5);
    m_statisticsChart->clearSeries(kSeries6);
    const auto table = readDataText();
    if (!table)
        return;
    // The stored table is replaced only once the text has been accepted, with at least 3 points.
    m_calc.table = *table;
    m_calc.weighting = weighting();
    m_calc.abscissa = m_tempRadio->checkedId() == 1 ? Abscissa::Celsius : Abscissa::InverseKelvin;
    m_calc.graph.clear();
    m_calc.messages.clear();
    m_progress->start();
    const Outcome outcome = RunModel(model(), m_calc);
    m_progress->finish();
    // TransferBtnClick() needs the model that produced the results to interpret them.
    m_lastModel = model();
    m_calculated = outcome == Outcome::Completed || outcome == Outcome::Partial;
    showResults();
    drawFitCharts();
    // The messages are taken out of the calculation and shown last, when the boxes and charts
    // already hold the new results.
    const veltrane::Messages messages = m_calc.messages;
    m_calc.messages.clear();
    ShowModelMessages(messages);
}

void THeatForm::showResults()
{
    const FitResults& r = m_calc.results;
    for (const auto& name : kResultBoxes) {
        const QString boxName = QString::fromLatin1(name.data(), static_cast<int>(name.size()));
        box(boxName)->setText(ToQString(BoxText(r, name)));
        // Shows the start of a number too long for its box, with its sign and leading digits,
        // rather than its end.
        box(boxName)->setCursorPosition(0);
    }
    const bool brs = model() == Model::BlandamerRobertsonScott;
    m_panel27->setVisible(brs);
    m_label125->setText(ToQString(r.comparison));
    m_label125->setStyleSheet(r.comparison == ">" ? "color: blue;" : "color: red;");
}

void THeatForm::drawFitCharts()
{
    m_lgKChart->clearAllSeries();
    m_statisticsChart->clearAllSeries();
    // All six lists are filled in one pass and share their x values; the zero line gets a point at
    // each of them and so spans the residuals exactly.
    QList<QPointF> data, fit, lower, upper, residuals, zero;
    for (const GraphPoint& p : m_calc.graph) {
        data << QPointF(p.x, p.measured);
        fit << QPointF(p.x, p.fitted);
        lower << QPointF(p.x, p.lower);
        upper << QPointF(p.x, p.upper);
        residuals << QPointF(p.x, p.residual);
        zero << QPointF(p.x, 0.0);
    }
    m_lgKChart->xySeries(kSeries2)->replace(data);
    m_lgKChart->xySeries(kSeries1)->replace(fit);
    m_lgKChart->xySeries(kSeries3)->replace(lower);
    m_lgKChart->xySeries(kSeries4)->replace(upper);
    m_statisticsChart->xySeries(kFastLineSeries1)->replace(residuals);
    m_statisticsChart->xySeries(kFastLineSeries4)->replace(zero);
    FitChartRanges(*m_lgKChart);
    FitChartRanges(*m_statisticsChart);
}

void THeatForm::CompareBtnClick()
{
    const auto table = readDataText();
    if (!table)
        return;
    // The progress window counts the fits of every search and offers the break;
    // a search broken off is listed with the equations not ranked.
    m_progress->start();
    // The comparison works on its own table and leaves m_calc alone, so the results and charts of
    // the page stay as they were.
    const ModelComparison comparison = CompareModels(*table, weighting(), 0, m_progress);
    m_progress->finish();
    // The window is made at the first comparison and reused later; as a child of this form it is
    // deleted with it.
    if (!m_comparison)
        m_comparison = new ModelComparisonDialog(this);
    m_comparison->showComparison(comparison, *table);
    m_comparison->show();
    m_comparison->raise();
}

void THeatForm::BitBtn9Click()
{
    equationWindow().showModel(model());
}

void THeatForm::QTestBtnClick()
{
    if (m_calc.graph.size() < 3) {
        ShowWarning("ATTENTION!", "Calculate first: the Q-test needs the residuals of a fit.");
        return;
    }
    const QTestResult q = DixonQTest(m_calc.graph);
    ShowModelMessage(q.message);
    if (!q.doubtful)
        return;
    // Rows count from 1 and the graph from 0: row 4 is graph[3]. The row is used only after
    // `doubtful` has been checked.
    const GraphPoint& p = m_calc.graph[static_cast<std::size_t>(q.row - 1)];
    m_lgKChart->xySeries(kSeries5)->replace(QList<QPointF> { QPointF(p.x, p.measured) });
    m_statisticsChart->xySeries(kSeries6)->replace(QList<QPointF> { QPointF(p.x, p.residual) });
    FitChartRanges(*m_lgKChart);
    FitChartRanges(*m_statisticsChart);
    // The point's line in the data text: red, bold and italic.
    const int line = TextLineOfDataLine(ToStdString(m_reFile->toPlainText()), q.row);
    const QTextBlock block = m_reFile->document()->findBlockByNumber(line - 1);
    if (block.isValid()) {
        QTextCursor cursor(block);
        cursor.select(QTextCursor::LineUnderCursor);
        QTextCharFormat format;
        format.setForeground(Qt::red);
        format.setFontWeight(QFont::Bold);
        format.setFontItalic(true);
        // Colouring changes the document and would count as an edit. The old flag is restored, so
        // the user is not asked to save a mere mark.
        const bool modified = m_reFile->document()->isModified();
        cursor.mergeCharFormat(format);
        m_reFile->document()->setModified(modified);
        m_reFile->setTextCursor(QTextCursor(block));
        m_reFile->ensureCursorVisible();
        // Text typed next would otherwise continue in red, bold and italic.
        m_reFile->setCurrentCharFormat(QTextCharFormat());
    }
}

void THeatForm::TransferBtnClick()
{
    // The table and chart of an earlier prediction belong to other parameters, so they are emptied
    // before the new ones arrive.
    m_chart2->clearAllSeries();
    ClearCells(*m_tbl);
    SetRowCount(*m_tbl, 1);
    const PredictionTexts texts = TransferFromFit(m_calc.results, m_lastModel);
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        m_values[i]->setText(ToQString(texts.values[i]));
        m_sigmas[i]->setText(ToQString(texts.sigmas[i]));
        m_values[i]->setCursorPosition(0);
        m_sigmas[i]->setCursorPosition(0);
    }
    m_tabs->setCurrentIndex(2);
}

} // namespace veltrane::heatwise
