#include "heatwise/window/model_comparison_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QScatterSeries>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/model/number_text.h"
#include "common/window/chart_view.h"
#include "common/window/program_window.h"
#include "common/window/widgets.h"
#include "heatwise/window/heat_form.h"

namespace veltrane::heatwise {

using window::ChartView;
using window::MakeLabel;
using window::ToQString;

namespace {

QTableWidgetItem* textItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// A number rounded for reading, its full value kept in Qt::UserRole.
QTableWidgetItem* numberItem(const std::optional<double>& value, bool exponential, int digits)
{
    if (!value)
        return textItem({});
    auto* item = textItem(ToQString(exponential ? ExponentialText(*value, digits) : FixedText(*value, digits)));
    item->setData(Qt::UserRole, *value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

ModelComparisonDialog::ModelComparisonDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("ModelComparisonDialog");
    setWindowTitle("Compare models");
    auto* layout = new QVBoxLayout(this);
    m_weighting = MakeLabel({}, this, "ComparisonWeighting");
    layout->addWidget(m_weighting);
    m_table = new QTableWidget(0, kColumnCount, this);
    m_table->setObjectName("ComparisonTable");
    m_table->setHorizontalHeaderLabels(
        { "", "Equation", "k", QString::fromUtf8("S²"), QString::fromUtf8("σ regress., %"), "F", "AICc",
            QString::fromUtf8("ΔAICc"), "BIC", "lg K298", QString::fromUtf8("σ"), QString::fromUtf8("ΔH°, kJ/mol"),
            QString::fromUtf8("σ"), QString::fromUtf8("ΔCp°, J/mol·K"), QString::fromUtf8("σ") });
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    window::EnableTableCopy(*m_table);
    layout->addWidget(m_table, 1);
    m_reading = MakeLabel({}, this, "ComparisonReading");
    QFont bold = m_reading->font();
    bold.setBold(true);
    m_reading->setFont(bold);
    layout->addWidget(m_reading);
    m_chart = new ChartView("ComparisonChart", this);
    m_chart->setTitle("Residuals of the two best equations");
    m_chart->setAxisTitles(QString::fromUtf8("t, °C"), QString::fromUtf8("Δ lg K"));
    m_chart->addPoints("best", Qt::blue, QScatterSeries::MarkerShapeRotatedRectangle, 9);
    m_chart->addPoints("second", QColor(0, 160, 0), QScatterSeries::MarkerShapeCircle, 8);
    m_chart->addLine("Zero line", Qt::red, 1);
    m_chart->setMinimumHeight(220);
    layout->addWidget(m_chart, 1);
    auto* help = MakeLabel(QString::fromUtf8(kComparisonFormulas), this, "ComparisonHelp");
    help->setWordWrap(true);
    layout->addWidget(help);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(1100, 720);
}

void ModelComparisonDialog::showComparison(const ModelComparison& c, const DataTable& table)
{
    m_weighting->setText(QString("%1 points, %2 least squares; ranked by AICc, the best marked *")
                             .arg(c.n)
                             .arg(c.weighting == Weighting::Weighted ? "weighted" : "unweighted"));
    m_table->clearSpans();
    m_table->setRowCount(static_cast<int>(c.models.size()));
    for (int row = 0; row < static_cast<int>(c.models.size()); ++row) {
        const ComparedModel& m = c.models[static_cast<std::size_t>(row)];
        m_table->setItem(row, kBest, textItem(m.best ? "*" : ""));
        m_table->setItem(row, kEquation, textItem(ToQString(ModelShortName(m.model))));
        m_table->item(row, kEquation)->setToolTip(ToQString(ModelSentenceName(m.model)));
        auto* k = textItem(QString::number(m.k));
        k->setData(Qt::UserRole, m.k);
        m_table->setItem(row, kK, k);
        if (!m.fitted) {
            for (int col = kS2; col < kColumnCount; ++col)
                m_table->setItem(row, col, textItem({}));
            m_table->item(row, kS2)->setText(ToQString("not fitted: " + m.reason));
            m_table->item(row, kS2)->setToolTip(ToQString(m.reason));
            m_table->setSpan(row, kS2, 1, kColumnCount - kS2);
            continue;
        }
        m_table->setItem(row, kS2, numberItem(m.s2, true, 4));
        m_table->setItem(row, kSigmaRegress, numberItem(m.sigmaRegress, false, 3));
        m_table->setItem(row, kF, numberItem(m.f, false, 1));
        m_table->setItem(row, kAicc, numberItem(m.aicc, false, 2));
        m_table->setItem(row, kDeltaAicc, numberItem(m.deltaAicc, false, 2));
        m_table->setItem(row, kBic, numberItem(m.bic, false, 2));
        m_table->setItem(row, kLgK298, numberItem(m.lgK298, false, 3));
        m_table->setItem(row, kSigmaLgK298, numberItem(m.sigmaLgK298, true, 3));
        m_table->setItem(row, kDH, numberItem(m.dH, false, 3));
        m_table->setItem(row, kSigmaDH, numberItem(m.sigmaDH, true, 3));
        m_table->setItem(row, kDCp, numberItem(m.dCp, false, 2));
        m_table->setItem(row, kSigmaDCp, numberItem(m.sigmaDCp, true, 3));
        if (m.best)
            for (int col = 0; col < kColumnCount; ++col)
                m_table->item(row, col)->setBackground(QColor(220, 240, 220));
    }
    m_table->resizeColumnsToContents();
    m_reading->setText(c.reading.empty() ? QString("Fewer than two equations could be ranked.") : ToQString(c.reading));

    for (int s = 0; s < 3; ++s)
        m_chart->xySeries(s)->clear();
    QList<QPointF> zero;
    for (int i = 1; i <= table.n; ++i)
        zero << QPointF(table.at(i, kColT) - kKelvinOffset, 0.0);
    for (int s = 0; s < 2 && s < c.rankedCount(); ++s) {
        const ComparedModel& m = c.models[static_cast<std::size_t>(s)];
        QList<QPointF> points;
        for (int i = 0; i < static_cast<int>(m.graph.size()) && i < table.n; ++i)
            points << QPointF(table.at(i + 1, kColT) - kKelvinOffset, m.graph[static_cast<std::size_t>(i)].residual);
        m_chart->xySeries(s)->replace(points);
        m_chart->xySeries(s)->setName(ToQString(ModelShortName(m.model)));
    }
    m_chart->xySeries(2)->replace(zero);
    m_chart->setLegendVisible(true);
    FitChartRanges(*m_chart);
}

} // namespace veltrane::heatwise
