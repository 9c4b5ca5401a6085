#include "proteon/window/pkw_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include "common/model/number_parse.h"
#include "common/model/number_text.h"
#include "common/model/sweep_rows.h"
#include "common/window/chart_view.h"
#include "common/window/comparison_panel.h"
#include "common/window/document_text.h"
#include "common/window/messages.h"
#include "common/window/option_lists.h"
#include "common/window/string_grid.h"
#include "common/window/widgets.h"
#include "proteon/window/number_rules.h"

namespace veltrane::proteon {

using namespace veltrane::window;
using window::ChoiceGroup;

namespace {

constexpr int kMainSeries = 0;
//! Series of models 1, 2, 3 in the comparison.
int SeriesOfModel(int model)
{
    return model;
}

QString Truncated3(double value)
{
    return ToQString(TruncatedDecimals(value, 3));
}

} // namespace

PkwPage::PkwPage(QWidget* parent)
    : QWidget(parent)
{
    build();
    setTitles();
    fillValueColumn();
}

void PkwPage::build()
{
    m_heading = MakeLabel("Calculation of pKw and H+ activity coefficients in sea water", this, "lb_heading5");
    QPalette green = m_heading->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    m_heading->setPalette(green);
    auto* inputs = new QWidget;
    auto* form = new QGridLayout(inputs);
    form->setContentsMargins(4, 4, 4, 4);
    form->setVerticalSpacing(3);
    int row = 0;
    QStringList models;
    for (std::string_view name : PkwModelNames())
        models << ToQString(std::string(name));
    m_model = new ChoiceGroup("rg_model", "1. Select model", models, 0, inputs);
    form->addWidget(m_model, row, 0, 1, 3);
    m_help = window::MakeSmallButton("bb_help5", "?", inputs);
    m_help->setToolTip("Help");
    form->addWidget(m_help, row++, 3, Qt::AlignTop);

    form->addWidget(MakeLabel("2. Select temperature", inputs, "lb_temp5"), row, 0, 1, 2);
    // set by the scroll bar below it
    m_temperature = new NumberField(
        "Edit5", "25", NumberRule { .label = "Temperature", .unit = "°C", .min = 0.0, .max = 50.0 }, inputs);
    m_temperature->setReadOnly(true);
    m_temperature->setMaximumWidth(50);
    form->addWidget(m_temperature, row, 2);
    form->addWidget(MakeLabel("°C", inputs), row++, 3);
    m_temperatureBar = MakeScrollBar("ScrollBar1", Qt::Horizontal, 0, 50, 25, inputs);
    m_temperatureBar->setPageStep(5);
    form->addWidget(m_temperatureBar, row++, 0, 1, 4);

    m_scale
        = new ChoiceGroup("rg_scale5", "", { "3. Select salinity range, ‰", "or clorinity range, g/kg" }, 0, inputs);
    m_scale->button(0)->setObjectName("rb_sal2");
    m_scale->button(1)->setObjectName("rb_clor2");
    form->addWidget(m_scale, row++, 0, 1, 4);
    m_from = window::MakeRangeEdit("Edit6", "0.00", {}, inputs);
    m_to = window::MakeRangeEdit("Edit7", "50.00", {}, inputs);
    SetSalinityRules(*m_from, *m_to, false);
    form->addWidget(m_from, row, 0);
    form->addWidget(MakeLabel("to", inputs), row, 1);
    form->addWidget(m_to, row++, 2);

    m_plot = new ChoiceGroup("rg_plot", "4. Select plot graph as", { "pKw", "lg γH+", "γH+" }, 0, inputs);
    form->addWidget(m_plot, row, 0, 1, 3);
    QAbstractButton* info = window::MakeSmallButton("bb_info5", "?", inputs);
    info->setToolTip("Where the values come from");
    form->addWidget(info, row++, 3, Qt::AlignTop);
    form->addWidget(MakeLabel("5. Select number of points", inputs, "lb_points5"), row, 0, 1, 3);
    m_points = window::MakePointCountList("cb_5", inputs);
    form->addWidget(m_points, row++, 3);
    m_calculate = MakeButton("BitBtn21", "Calculate", inputs);
    form->addWidget(m_calculate, row++, 0, 1, 4);
    m_compareModels = MakeButton("bb_cmpmodel", "Compare models and experimental data", inputs);
    form->addWidget(m_compareModels, row++, 0, 1, 4);
    m_comparePanel = new ComparisonPanel({ .name = "pn_cmpmodel",
                                             .title = "Compare models",
                                             .listName = "clb_cmpmodel",
                                             .suffix = "5",
                                             .limit = 4,
                                             .clearTicks = false,
                                             .listHeight = 80 },
        inputs);
    QStringList sorted = models;
    sorted.sort();
    m_comparePanel->setItems(sorted);
    form->addWidget(m_comparePanel, row++, 0, 1, 4);
    m_save = window::MakeSaveButtons("5", inputs);
    form->addWidget(m_save.box, row++, 0, 1, 4);
    form->setRowStretch(row, 1);

    m_chart = new ChartView("Chart7");
    m_chart->addLine(ToQString(std::string(PkwSeriesNames()[0])), Qt::blue);
    m_chart->addLine(ToQString(std::string(PkwSeriesNames()[1])), QColor(0, 128, 0));
    m_chart->addLine(ToQString(std::string(PkwSeriesNames()[2])), Qt::red);
    m_chart->addLine(ToQString(std::string(PkwSeriesNames()[3])), QColor(64, 0, 64)); // colour 4194368
    window::ClearChart(*m_chart);
    m_grid = MakeStringGrid("sg_ex_5", GridShape { 4, 51, 0, 0, 80, false });
    m_grid->setHorizontalHeaderLabels({ "S, ‰", "pKw", "lg γH+", "γH+" });
    m_grid->horizontalHeader()->show();
    std::tie(m_readX, m_readY)
        = window::LayOutCalculationTab(*this, m_heading, inputs, m_chart, m_grid, "lb_readx5", "lb_ready5");

    m_model->onChanged([this] { inputsChanged(); });
    m_plot->onChanged([this] {
        setTitles();
        inputsChanged();
    });
    m_scale->onChanged([this] {
        SetSalinityRules(*m_from, *m_to, chlorinity());
        setTitles();
        inputsChanged();
    });
    connect(m_temperatureBar, &QScrollBar::valueChanged, this, [this](int v) {
        m_temperature->setText(QString::number(v));
        temperatureChanged();
    });
    for (NumberField* e : { m_from, m_to }) {
        connect(e, &QLineEdit::textChanged, this, [this] { inputsChanged(); });
        connect(e, &NumberField::committed, this, [this, e](double value) { rangeFieldChanged(*e, value); });
    }
    connect(m_points, &QComboBox::currentTextChanged, this, [this] { inputsChanged(); });
    connect(m_calculate, &QPushButton::clicked, this, [this] { CalculateClick(); });
    connect(m_compareModels, &QPushButton::clicked, this, [this] { CompareModelsClick(); });
    m_comparePanel->onCompare([this] { CompareClick(); });
    connect(info, &QAbstractButton::clicked, this, [this] { InformationClick(); });
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) {
        ShowPointerReadout(*m_readX, *m_readY, v, m_to->value(), { "S=", 4, 2, "y=", 4, 3 });
    });
}

bool PkwPage::chlorinity() const
{
    return m_scale->index() == 1;
}

void PkwPage::setTitles()
{
    m_chart->setTitle("pKw vs Salinity");
    static const char* const kLeft[] = { "pKw", "lg γH+", "γH+" };
    m_chart->setAxisTitles(chlorinity() ? "Clorinity, ‰" : "S, ‰", kLeft[std::max(0, m_plot->index())]);
    m_grid->setHorizontalHeaderItem(0, new QTableWidgetItem(chlorinity() ? "Clor, ‰" : "S, ‰"));
}

void PkwPage::inputsChanged()
{
    if (m_quiet)
        return;
    window::ClearChart(*m_chart);
    fillValueColumn();
}

void PkwPage::fillValueColumn()
{
    const auto rows = ValueColumnRows(
        ToStdString(m_from->text()), ToStdString(m_to->text()), window::ChosenPoints(*m_points), 2, true);
    ClearCells(*m_grid);
    if (!rows) {
        SetRowCount(*m_grid, 0);
        return;
    }
    SetRowCount(*m_grid, static_cast<int>(rows->size()));
    for (std::size_t i = 0; i < rows->size(); ++i)
        SetCell(*m_grid, 0, static_cast<int>(i), ToQString((*rows)[i]));
}

void PkwPage::temperatureChanged()
{
    if (auto limit = SeaTemperatureFieldCheck(m_temperature->value())) {
        ShowModelMessage(limit->message);
        m_temperature->setText(ToQString(limit->resetText));
    }
    inputsChanged();
}

void PkwPage::rangeFieldChanged(NumberField& field, double value)
{
    if (auto limit = SeaSalinityFieldCheck(value)) {
        ShowModelMessage(limit->message);
        field.setText(ToQString(limit->resetText));
    }
}

std::vector<std::string> PkwPage::valueTexts() const
{
    std::vector<std::string> texts;
    for (int r = 0; r < m_grid->rowCount(); ++r)
        texts.push_back(ToStdString(Cell(*m_grid, 0, r)));
    return texts;
}

QList<QPointF> PkwPage::points(const std::vector<PkwRow>& rows) const
{
    QList<QPointF> points;
    for (const PkwRow& r : rows) {
        switch (m_plot->index()) {
        case 1:
            if (r.lgGammaH)
                points << QPointF(r.value, *r.lgGammaH);
            break;
        case 2:
            if (r.gammaH)
                points << QPointF(r.value, *r.gammaH);
            break;
        default:
            points << QPointF(r.value, r.pKw);
        }
    }
    return points;
}

void PkwPage::CalculateClick()
{
    if (!ReadFields({ m_temperature, m_from, m_to }))
        return;
    fillValueColumn();
    window::ClearChart(*m_chart);
    const auto table = SeaWaterPkwTable(static_cast<PkwModel>(m_model->index()), m_temperature->value(),
        m_from->value(), m_to->value(), chlorinity(), valueTexts());
    if (!table) {
        ShowError("Error:", ToQString(table.error()));
        return;
    }
    ShowModelMessages(table->messages);
    if (!table->computed)
        return;
    for (std::size_t i = 0; i < table->rows.size(); ++i) {
        const PkwRow& r = table->rows[i];
        const int row = static_cast<int>(i);
        SetCell(*m_grid, 1, row, Truncated3(r.pKw));
        if (r.lgGammaH)
            SetCell(*m_grid, 2, row, Truncated3(*r.lgGammaH));
        if (r.gammaH)
            SetCell(*m_grid, 3, row, Truncated3(*r.gammaH));
    }
    QXYSeries* main = m_chart->xySeries(kMainSeries);
    main->replace(points(table->rows));
    m_chart->rescale();
}

void PkwPage::CompareModelsClick()
{
    m_comparePanel->openPanel();
}

void PkwPage::CompareClick()
{
    if (!ReadFields({ m_temperature, m_from, m_to }))
        return;
    std::array<bool, 4> ticked {};
    const QStringList texts = m_comparePanel->tickedTexts();
    for (std::size_t m = 0; m < 4; ++m)
        ticked[m] = texts.contains(ToQString(std::string(PkwModelNames()[m])));
    m_plot->setIndexQuietly(0);
    setTitles();
    fillValueColumn();
    const auto result
        = ComparePkwModels(ticked, m_temperature->value(), m_from->value(), m_to->value(), chlorinity(), valueTexts());
    if (!result) {
        ShowError("Error:", ToQString(result.error()));
        return;
    }
    window::ClearChart(*m_chart);
    ShowModelMessages(result->messages);
    if (!result->computed)
        return;
    for (int m : { 3, 2, 1, 0 }) {
        const auto& rows = result->series[static_cast<std::size_t>(m)];
        const int series = m == 0 ? kMainSeries : SeriesOfModel(m);
        if (!rows.empty())
            window::DrawSeries(
                *m_chart, series, ToQString(std::string(PkwSeriesNames()[static_cast<std::size_t>(m)])), points(rows));
    }
}

void PkwPage::InformationClick()
{
    ShowInformation("Information", ToQString(std::string(PkwInformation())));
}

QStringList PkwPage::tableHeaderLines(const QString& stamp, bool document) const
{
    const QString range
        = QString(chlorinity() ? "Clorinity " : "Salinity ") + "range: " + m_from->text() + "-" + m_to->text() + "‰";
    const QString points = "Number of points for calculation: " + m_points->currentText();
    if (document)
        return { "pKw vs. salinity.\tTemperature: " + m_temperature->text() + " °C",
            "Salinity range: " + m_from->text() + "-" + m_to->text() + "‰", points, "File was created: " + stamp };
    return { "pKw vs. salinity.", m_model->button(m_model->index())->text(),
        "Temperature: " + m_temperature->text() + " °C", range, points, "File was created: " + stamp };
}

QString PkwPage::columnHeader(bool document) const
{
    return document ? "S, ‰\tpKw" : "S, ‰\tpKw\tlg(GammaH+)\tGammaH+";
}

std::vector<QStringList> PkwPage::resultRows() const
{
    std::vector<QStringList> rows;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m_grid->columnCount(); ++c)
            row << Cell(*m_grid, c, r);
        rows.push_back(row);
    }
    return rows;
}

} // namespace veltrane::proteon
