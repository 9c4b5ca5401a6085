#include "proteon/window/activity_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "common/model/number_text.h"
#include "common/model/sweep_rows.h"
#include "common/window/chart_view.h"
#include "common/window/messages.h"
#include "common/window/string_grid.h"
#include "common/window/widgets.h"
#include "proteon/model/hydrogen_activity.h"
#include "proteon/window/number_rules.h"

namespace veltrane::proteon {

using namespace veltrane::window;
using window::ChoiceGroup;

ActivityPage::ActivityPage(QWidget* parent)
    : QWidget(parent)
{
    build();
    setData(nullptr);
}

void ActivityPage::build()
{
    m_heading
        = MakeLabel("Calculation of activity coefficient H+  in electrolyte solution at 298 K", this, "lb_heading8");
    QPalette green = m_heading->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    m_heading->setPalette(green);
    auto* inputs = new QWidget;
    auto* form = new QGridLayout(inputs);
    form->setContentsMargins(4, 4, 4, 4);
    form->setVerticalSpacing(3);
    int row = 0;
    form->addWidget(MakeLabel("1. Select background", inputs, "lb_step1_8"), row++, 0, 1, 4);
    m_backgrounds = new QComboBox(inputs);
    m_backgrounds->setObjectName("cb1_8");
    form->addWidget(m_backgrounds, row++, 0, 1, 4);
    form->addWidget(MakeLabel("2. Select ionic strength range", inputs, "lb_step2_8"), row++, 0, 1, 4);
    m_from = window::MakeRangeEdit("Edit17", "0.00", RangeEndRule("Ionic strength range", "mol/kg", false), inputs);
    m_to = window::MakeRangeEdit("Edit18", "2.00", RangeEndRule("Ionic strength range", "mol/kg", true), inputs);
    form->addWidget(m_from, row, 0);
    form->addWidget(MakeLabel("to", inputs), row, 1);
    form->addWidget(m_to, row, 2);
    form->addWidget(MakeLabel("mol/kg", inputs), row++, 3);
    form->addWidget(MakeLabel("3. Select number of points", inputs, "lb_step3_8"), row, 0, 1, 3);
    m_points = window::MakePointCountList("cb_8", inputs);
    form->addWidget(m_points, row++, 3);
    m_plot = new ChoiceGroup("rg_5", "4. Select plot graph as", { "lg γH+ (molal)", "lg yH+ (molar)" }, 0, inputs);
    form->addWidget(m_plot, row++, 0, 1, 4);
    m_calculate = MakeButton("BitBtn22", "Calculate", inputs);
    form->addWidget(m_calculate, row++, 0, 1, 4);
    m_save = window::MakeSaveButtons("8", inputs);
    form->addWidget(m_save.box, row++, 0, 1, 4);
    form->setRowStretch(row, 1);

    m_chart = new ChartView("Chart2");
    m_chart->addLine("1", Qt::blue);
    m_grid = MakeStringGrid("sg_ex_8", GridShape { 3, 51, 0, 0, 80, false });
    m_grid->setHorizontalHeaderLabels({ "Molality", "lg γH+", "lg yH+" });
    m_grid->horizontalHeader()->show();
    std::tie(m_readX, m_readY)
        = window::LayOutCalculationTab(*this, m_heading, inputs, m_chart, m_grid, "lb_readx8", "lb_ready8");

    connect(m_backgrounds, &QComboBox::currentTextChanged, this, [this] {
        setTitles();
        inputsChanged();
    });
    for (NumberField* e : { m_from, m_to }) {
        connect(e, &QLineEdit::textChanged, this, [this] { inputsChanged(); });
        connect(e, &NumberField::committed, this, [](double molality) {
            if (const Status limit = IonicStrengthFieldCheck(molality); !limit) // the value above 2 is kept
                ShowModelMessage(limit.message());
        });
    }
    connect(m_points, &QComboBox::currentTextChanged, this, [this] { inputsChanged(); });
    m_plot->onChanged([this] {
        setTitles();
        inputsChanged();
    });
    connect(m_calculate, &QPushButton::clicked, this, [this] { CalculateClick(); });
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) {
        ShowPointerReadout(*m_readX, *m_readY, v, m_to->value(), { "m=", 4, 2, "lg=", 4, 3 });
    });
}

void ActivityPage::setData(const AcidData* data)
{
    m_data = data;
    m_backgrounds->clear();
    if (data)
        m_backgrounds->addItems(ToQStringList(data->activityBackgrounds()));
    m_calculate->setEnabled(m_backgrounds->count() > 0);
    setTitles();
    inputsChanged();
}

void ActivityPage::setTitles()
{
    m_chart->setTitle("lg H+ activity coefficient in " + m_backgrounds->currentText() + " solution");
    m_chart->setAxisTitles("Molality", m_plot->index() == 1 ? "lg yH+" : "lg γH+");
}

void ActivityPage::inputsChanged()
{
    m_chart->clearSeries(0);
    fillValueColumn();
}

void ActivityPage::fillValueColumn()
{
    const auto rows = ValueColumnRows(
        ToStdString(m_from->text()), ToStdString(m_to->text()), window::ChosenPoints(*m_points), 2, true);
    ClearCells(*m_grid);
    SetRowCount(*m_grid, rows ? static_cast<int>(rows->size()) : 0);
    if (rows)
        for (std::size_t i = 0; i < rows->size(); ++i)
            SetCell(*m_grid, 0, static_cast<int>(i), ToQString((*rows)[i]));
}

void ActivityPage::CalculateClick()
{
    if (!m_data || !ReadFields({ m_from, m_to }))
        return;
    fillValueColumn();
    std::vector<std::string> texts;
    for (int r = 0; r < m_grid->rowCount(); ++r)
        texts.push_back(ToStdString(Cell(*m_grid, 0, r)));
    const auto table = HydrogenActivitySweep(*m_data, ToStdString(m_backgrounds->currentText()), texts);
    if (!table) {
        ShowError("Error:", ToQString(table.error()));
        return;
    }
    QList<QPointF> points;
    for (std::size_t i = 0; i < table->size(); ++i) {
        const HydrogenActivityRow& r = (*table)[i];
        SetCell(*m_grid, 1, static_cast<int>(i), ToQString(TruncatedDecimals(r.value.lgGamma, 3)));
        SetCell(*m_grid, 2, static_cast<int>(i), ToQString(TruncatedDecimals(r.value.lgY, 3)));
        points << QPointF(r.molality, m_plot->index() == 1 ? r.value.lgY : r.value.lgGamma);
    }
    if (QXYSeries* s = m_chart->xySeries(0))
        s->replace(points);
    m_chart->rescale();
}

QStringList ActivityPage::tableHeaderLines(const QString& stamp) const
{
    return { "Calculation of logarithm of activity coefficient H+  in electrolyte solution at 298 K",
        "Background: " + m_backgrounds->currentText(),
        "Ionic strength range: " + m_from->text() + "-" + m_to->text() + " molality",
        "Number of points for calculation: " + m_points->currentText(), "File was created: " + stamp };
}

QString ActivityPage::columnHeader() const
{
    return "Im\tlg (gH+)m\tlg (gH+)M";
}

std::vector<QStringList> ActivityPage::resultRows() const
{
    std::vector<QStringList> rows;
    for (int r = 0; r < m_grid->rowCount(); ++r)
        rows.push_back({ Cell(*m_grid, 0, r), Cell(*m_grid, 1, r), Cell(*m_grid, 2, r) });
    return rows;
}

} // namespace veltrane::proteon
