#include "electrolytes/window/seawater_tab.h"

#include "electrolytes/model/salt_table.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "common/window/chart_view.h"
#include "common/window/comparison_panel.h"
#include "common/window/messages.h"
#include "common/window/option_lists.h"
#include "common/window/string_grid.h"
#include "common/window/widgets.h"

namespace veltrane::electrolytes {

using namespace veltrane::window;

namespace {

const char* const kMilleroSource
    = "Millero ion pairing model:\r\nF. J. Millero and D. R. Schreiber, Use of the ion pairing model to estimate "
      "activity coefficients of the ionic components of natural waters,\r\nAmerican Journal of Science 282 (1982) "
      "1508-1540.\r\nThe program holds fits of the single-ion activity coefficients of that model against the "
      "salinity of sea water at 25 °C.";
const char* const kLundSource
    = "Lund - Jonsson - Pedersen model:\r\nM. Lund, B. Jönsson and T. Pedersen, Activity coefficients in sea "
      "water using Monte Carlo simulations,\r\nMarine Chemistry 80 (2003) 95-101.\r\nThe program holds fits of the "
      "simulated single-ion activity coefficients against the salinity of sea water at 25 °C.";

} // namespace

SeawaterTab::SeawaterTab(QWidget* parent)
    : QWidget(parent)
{
    build();
    FillIonList();
}

void SeawaterTab::build()
{
    m_heading = MakeLabel("Calculation ionic activity coefficient in seawater at 298 ± 10 K", this, "lb_heading4");
    auto* inputs = new QWidget;
    auto* form = new QGridLayout(inputs);
    form->setContentsMargins(4, 4, 4, 4);
    form->setVerticalSpacing(3);
    int row = 0;
    m_model = new ChoiceGroup("rg_model5", "1. Select model",
        { ToQString(SeawaterModelName(SeawaterModel::Millero)),
            ToQString(SeawaterModelName(SeawaterModel::LundJonssonPedersen)) },
        0, inputs);
    form->addWidget(m_model, row, 0, 1, 3);
    auto* info = new QWidget(inputs);
    auto* infoColumn = new QVBoxLayout(info);
    infoColumn->setContentsMargins(0, 8, 0, 0);
    QAbstractButton* milleroInfo = MakeSmallButton("bb_info5a", "?", info);
    QAbstractButton* lundInfo = MakeSmallButton("bb_info5b", "?", info);
    milleroInfo->setToolTip("The publication of the Millero ion pairing model");
    lundInfo->setToolTip("The publication of the Lund - Jonsson - Pedersen model");
    infoColumn->addWidget(milleroInfo);
    infoColumn->addWidget(lundInfo);
    form->addWidget(info, row++, 3);
    m_kind = new ChoiceGroup("rg_kind5", "2. Select Ion", { "anion", "cation" }, 0, inputs, Qt::Horizontal);
    form->addWidget(m_kind, row++, 0, 1, 4);
    m_ions = new QComboBox(inputs);
    m_ions->setObjectName("cb_ion5");
    form->addWidget(m_ions, row++, 0, 1, 4);
    m_scale
        = new ChoiceGroup("rg_scale5", "", { "3. Select salinity range, ‰", "or chlorinity range, g/kg" }, 0, inputs);
    form->addWidget(m_scale, row++, 0, 1, 4);
    m_range = std::make_unique<RangeFields>("ed_sMin", "0.00", "ed_sMax", "50.00", rangeQuantity(), inputs);
    m_range->addTo(*form, row++);
    form->addWidget(MakeLabel("4. Select number of points", inputs), row, 0, 1, 3);
    m_points = MakePointCountList("cb_5", inputs);
    form->addWidget(m_points, row++, 3);
    m_plot = new ChoiceGroup("rg_plot5", "Plot graph as", { "γ", "lg γ" }, 0, inputs, Qt::Horizontal);
    form->addWidget(m_plot, row++, 0, 1, 4);
    m_calculate = MakeButton("bb_calculate5", "Calculate", inputs);
    form->addWidget(m_calculate, row++, 0, 1, 4);
    form->addWidget(MakeLabel("Recalculate salinity in corresponding\nmolal ionic strength Im", inputs, "lb_recalc"),
        row++, 0, 1, 4);
    m_recalculate = MakeButton("bb_recalc", "Recalculate", inputs);
    form->addWidget(m_recalculate, row++, 0, 1, 4);
    m_compareIons = MakeButton("bb_cmpions5", "Compare ions", inputs);
    form->addWidget(m_compareIons, row++, 0, 1, 4);
    m_comparePanel = new ComparisonPanel(
        { .name = "Panel_cmp", .title = "Compare ions", .listName = "clb_ions5", .suffix = "5", .limit = kMaxCompared },
        inputs);
    form->addWidget(m_comparePanel, row++, 0, 1, 4);
    m_save = MakeSaveButtons("4", inputs);
    form->addWidget(m_save.box, row++, 0, 1, 4);
    form->setRowStretch(row, 1);

    m_chart = new ChartView("Chart4");
    m_chart->addLine("1", Qt::blue);
    m_chart->addLine("2", Qt::red);
    m_chart->addLine("3", QColor(0, 128, 0));
    m_chart->addLine("4", QColor(0, 0, 64));
    m_chart->addLine("5", QColor(221, 0, 221));
    ClearChart(*m_chart);
    m_grid = MakeStringGrid("sg_ion", GridShape { 3, 2, 0, 1, 90, false });
    std::tie(m_readX, m_readY)
        = LayOutCalculationTab(*this, m_heading, inputs, m_chart, m_grid, "lb_readx4", "lb_ready4");

    m_model->onChanged([this] { FillIonList(); });
    m_kind->onChanged([this] { FillIonList(); });
    connect(m_ions, &QComboBox::currentTextChanged, this, [this] {
        if (m_quiet)
            return;
        setTitles();
        inputsChanged();
    });
    m_scale->onChanged([this] {
        m_range->setQuantity(rangeQuantity());
        m_ionicStrength = false;
        setTitles();
        inputsChanged();
    });
    m_plot->onChanged([this] {
        setTitles();
        inputsChanged();
    });
    for (NumberField* e : { &m_range->start(), &m_range->end() })
        connect(e, &QLineEdit::textChanged, this, [this] { inputsChanged(); });
    connect(m_points, &QComboBox::currentTextChanged, this, [this] { inputsChanged(); });
    connect(m_calculate, &QPushButton::clicked, this, [this] { CalculateClick(); });
    connect(m_recalculate, &QPushButton::clicked, this, [this] { RecalculateClick(); });
    connect(m_compareIons, &QPushButton::clicked, this, [this] { CompareIonsClick(); });
    m_comparePanel->onCompare([this] { CompareClick(); });
    connect(milleroInfo, &QAbstractButton::clicked, this, [this] { MilleroInfoClick(); });
    connect(lundInfo, &QAbstractButton::clicked, this, [this] { LundInfoClick(); });
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) {
        ShowPointerReadout(*m_readX, *m_readY, v, m_range->end().value(), { "I=", 4, 2, "g=", 4, 2 });
    });
}

SeawaterModel SeawaterTab::model() const
{
    return m_model->index() == 1 ? SeawaterModel::LundJonssonPedersen : SeawaterModel::Millero;
}

bool SeawaterTab::anions() const
{
    return m_kind->index() == 0;
}

bool SeawaterTab::chlorinity() const
{
    return m_scale->index() == 1;
}

void SeawaterTab::FillIonList()
{
    const QStringList ions = ToQStringList(SeawaterIons(model(), anions()));
    m_quiet = true;
    m_ions->clear();
    m_ions->addItems(ions);
    m_ions->setCurrentText(anions() ? "Cl-" : "H+");
    m_comparePanel->setItems(ions);
    m_quiet = false;
    setTitles();
    inputsChanged();
}

QString SeawaterTab::xLabel() const
{
    if (m_ionicStrength)
        return "Im";
    return chlorinity() ? "clor., ‰" : "S, ‰";
}

void SeawaterTab::setTitles()
{
    m_chart->setTitle("Activity coefficient of " + m_ions->currentText() + " ion");
    const QString bottom = m_ionicStrength ? "Im" : (chlorinity() ? "Clorinity, ‰" : "S, ‰");
    m_chart->setAxisTitles(bottom, m_plot->index() == 1 ? "lg γ" : "γ");
    SetRow(*m_grid, 0, { xLabel(), "γ", "lg γ" });
}

void SeawaterTab::inputsChanged()
{
    if (m_quiet)
        return;
    ClearResultRows(*m_grid);
    ClearChart(*m_chart);
}

RangeQuantity SeawaterTab::rangeQuantity() const
{
    // salinity and chlorinity are grams in a kilogram of sea water: never above 1000
    return chlorinity() ? RangeQuantity { "Chlorinity range", "g/kg", 1000.0 }
                        : RangeQuantity { "Salinity range", "‰", 1000.0 };
}

SeawaterScale SeawaterTab::scale(bool ionicStrength) const
{
    return { chlorinity(), ionicStrength };
}

void SeawaterTab::writeTable(const IonTable& table)
{
    std::vector<QStringList> rows;
    for (const IonTableRow& r : table.rows)
        rows.push_back({ ToQString(r.xText), ToQString(r.gammaText()), ToQString(r.lgGammaText()) });
    WriteResultRows(*m_grid, rows);
}

void SeawaterTab::drawTable(const IonTable& table, int series, const QString& title)
{
    QList<QPointF> points;
    for (const IonTableRow& r : table.rows)
        points << QPointF(r.x, m_plot->index() == 1 ? r.lgGamma : r.gamma);
    DrawSeries(*m_chart, series, title, points);
}

void SeawaterTab::calculate(bool ionicStrength)
{
    const auto range = m_range->read();
    if (!range)
        return;
    m_ionicStrength = ionicStrength;
    setTitles();
    ClearChart(*m_chart);
    const IonTable table = CalculateSeawaterTable(
        model(), ToStdString(m_ions->currentText()), *range, ChosenPoints(*m_points), scale(ionicStrength));
    ShowModelMessages(table.messages);
    writeTable(table);
    if (!table.rows.empty())
        drawTable(table, 0, m_ions->currentText());
}

void SeawaterTab::CalculateClick()
{
    calculate(false);
}

void SeawaterTab::RecalculateClick()
{
    calculate(true);
}

void SeawaterTab::CompareIonsClick()
{
    m_comparePanel->openPanel();
}

void SeawaterTab::CompareClick()
{
    const auto range = m_range->read();
    if (!range)
        return;
    std::vector<std::string> ions;
    for (const QString& t : m_comparePanel->tickedTexts())
        ions.push_back(ToStdString(t));
    const auto comparison = CompareSeawaterIons(model(), ions, *range, ChosenPoints(*m_points), scale(m_ionicStrength));
    if (!comparison) {
        ShowError("Error:", ToQString(comparison.error()));
        return;
    }
    ClearChart(*m_chart);
    ClearResultRows(*m_grid);
    ShowModelMessages(comparison->messages);
    m_chart->setTitle("Activity coefficients of ions in seawater");
    int series = 0;
    for (const IonSeries& s : comparison->series)
        drawTable(s.table, series++, ToQString(s.title));
}

void SeawaterTab::MilleroInfoClick()
{
    ShowInformation("Millero ion pairing model", kMilleroSource);
}

void SeawaterTab::LundInfoClick()
{
    ShowInformation("Lund - Jonsson - Pedersen", kLundSource);
}

QStringList SeawaterTab::tableHeaderLines(const QString& stamp) const
{
    return { m_heading->text(), ToQString(SeawaterModelName(model())),
        (anions() ? "anion: " : "cation: ") + m_ions->currentText(),
        QString(chlorinity() ? "Clorinity " : "Salinity ") + "range:",
        m_range->start().text() + " - " + m_range->end().text(),
        "Number of points for calculations: " + m_points->currentText(), "File was created: " + stamp };
}

QString SeawaterTab::columnHeader() const
{
    return xLabel() + "\tgamma\tlg (gamma)";
}

} // namespace veltrane::electrolytes
