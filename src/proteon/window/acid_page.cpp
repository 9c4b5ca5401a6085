#include "proteon/window/acid_page.h"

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
#include "common/window/comparison_panel.h"
#include "common/window/messages.h"
#include "common/window/option_lists.h"
#include "common/window/string_grid.h"
#include "common/window/widgets.h"
#include "proteon/model/background_pk.h"
#include "proteon/window/molecule_view.h"
#include "proteon/window/number_rules.h"

namespace veltrane::proteon {

using namespace veltrane::window;
using window::ChoiceGroup;

AcidPage::AcidPage(QWidget* parent)
    : QWidget(parent)
{
    build();
    setData(nullptr);
}

void AcidPage::build()
{
    m_heading = MakeLabel("Calculation of acid dissociation constant in electrolyte solution", this, "lb_heading1");
    QPalette green = m_heading->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    m_heading->setPalette(green);
    auto* inputs = new QWidget;
    auto* form = new QGridLayout(inputs);
    form->setContentsMargins(4, 4, 4, 4);
    form->setVerticalSpacing(3);
    int row = 0;
    form->addWidget(MakeLabel("1. Select background", inputs, "lb_step1_1"), row++, 0, 1, 4);
    m_backgrounds = new QComboBox(inputs);
    m_backgrounds->setObjectName("cb_fn");
    form->addWidget(m_backgrounds, row++, 0, 1, 4);
    form->addWidget(MakeLabel("2. Select acid", inputs, "lb_step2_1"), row++, 0, 1, 4);
    m_acids = new QComboBox(inputs);
    m_acids->setObjectName("cb_ac");
    form->addWidget(m_acids, row++, 0, 1, 4);
    form->addWidget(MakeLabel("3. Select concentration range", inputs, "lb_step3_1"), row++, 0, 1, 4);
    m_from = window::MakeRangeEdit("ed_io1", "0.00", RangeEndRule("Concentration range", "mol/kg", false), inputs);
    m_to = window::MakeRangeEdit("ed_io2", "2.00", RangeEndRule("Concentration range", "mol/kg", true), inputs);
    form->addWidget(m_from, row, 0);
    form->addWidget(MakeLabel("to", inputs), row, 1);
    form->addWidget(m_to, row, 2);
    form->addWidget(MakeLabel("mol/kg", inputs), row++, 3);
    form->addWidget(MakeLabel("4. Select temperature", inputs, "lb_step4_1"), row, 0, 1, 3);
    m_temperatures = new QComboBox(inputs);
    m_temperatures->setObjectName("cb2_1");
    form->addWidget(m_temperatures, row++, 3);
    form->addWidget(MakeLabel("5. Select number of points", inputs, "lb_step5_1"), row, 0, 1, 3);
    m_points = window::MakePointCountList("cb_num", inputs);
    form->addWidget(m_points, row++, 3);
    m_plot = new ChoiceGroup("rg2_2", "6. Plot graph as", { "pKm (molal)", "pKc (molar)" }, 0, inputs);
    form->addWidget(m_plot, row++, 0, 1, 4);
    m_thermodynamic = MakeStringGrid("sg2_1", GridShape { 2, 1, 1, 0, 80, false }, inputs);
    m_thermodynamic->setFixedHeight(28);
    SetCell(*m_thermodynamic, 0, 0, "pK(HL)");
    form->addWidget(m_thermodynamic, row++, 0, 1, 4);
    m_calculate = MakeButton("BitBtn23", "Calculate", inputs);
    form->addWidget(m_calculate, row++, 0, 1, 4);
    m_compareAcids = MakeButton("bb_cmpacids", "  Compare\nacids", inputs);
    form->addWidget(m_compareAcids, row++, 0, 1, 4);
    m_comparePanel = new ComparisonPanel({ .name = "pn_cmpacids",
                                             .title = "Compare acids",
                                             .listName = "clb_1",
                                             .suffix = "1",
                                             .limit = kMaxComparedAcids },
        inputs);
    form->addWidget(m_comparePanel, row++, 0, 1, 4);
    m_save = window::MakeSaveButtons("1", inputs);
    form->addWidget(m_save.box, row++, 0, 1, 4);
    form->setRowStretch(row, 1);

    m_chart = new ChartView("Chart5");
    m_chart->addLine("1", Qt::blue);
    m_chart->addLine("2", Qt::red);
    m_chart->addLine("3", QColor(0, 128, 0));
    m_chart->addLine("4", QColor(64, 0, 0)); // colour 64
    m_chart->addLine("5", QColor(255, 0, 255));
    window::ClearChart(*m_chart);
    m_grid = MakeStringGrid("sg_lm1", GridShape { 3, 51, 0, 0, 80, false });
    m_grid->setHorizontalHeaderLabels({ "Molality", "pKc", "pKm" });
    m_grid->horizontalHeader()->show();
    m_molPanel = MakeMoleculePanel("pn_mol2");
    std::tie(m_readX, m_readY)
        = window::LayOutCalculationTab(*this, m_heading, inputs, m_chart, m_grid, "lb_readx1", "lb_ready1", m_molPanel);

    connect(m_temperatures, &QComboBox::currentTextChanged, this, [this] { fillAcids(); });
    connect(m_acids, &QComboBox::currentTextChanged, this, [this] { fillBackgrounds(); });
    connect(m_backgrounds, &QComboBox::currentTextChanged, this, [this] { backgroundChosen(); });
    for (NumberField* e : { m_from, m_to }) {
        connect(e, &QLineEdit::textChanged, this, [this] { inputsChanged(); });
        connect(e, &NumberField::committed, this, [](double molality) {
            if (const Status limit = MolalityFieldCheck(molality); !limit) // the value above 2 is kept
                ShowModelMessage(limit.message());
        });
    }
    connect(m_points, &QComboBox::currentTextChanged, this, [this] { inputsChanged(); });
    m_plot->onChanged([this] {
        m_chart->setAxisTitles(" Molality", m_plot->index() == 1 ? "pKc" : "pKm");
        inputsChanged();
    });
    connect(m_calculate, &QPushButton::clicked, this, [this] { CalculateClick(); });
    connect(m_compareAcids, &QPushButton::clicked, this, [this] { CompareAcidsClick(); });
    m_comparePanel->onCompare([this] { CompareClick(); });
    m_comparePanel->onClose([this] { m_calculate->show(); });
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) {
        ShowPointerReadout(*m_readX, *m_readY, v, m_to->value(), { "m=", 4, 2, "pK=", 4, 3 });
    });
    m_chart->setAxisTitles(" Molality", "pKm");
}

void AcidPage::setData(const AcidData* data)
{
    m_data = data;
    m_quiet = true;
    m_temperatures->clear();
    if (data)
        m_temperatures->addItems(ToQStringList(data->temperatures()));
    m_temperatures->setCurrentIndex(m_temperatures->count() - 1); // the last temperature
    m_quiet = false;
    fillAcids();
}

void AcidPage::fillAcids()
{
    if (m_quiet)
        return;
    QStringList acids;
    if (m_data)
        acids = ToQStringList(m_data->acidsAt(ToStdString(m_temperatures->currentText())));
    m_quiet = true;
    m_acids->clear();
    m_acids->addItems(acids);
    acids.sort();
    m_comparePanel->setItems(acids);
    m_quiet = false;
    m_calculate->setEnabled(!acids.isEmpty());
    fillBackgrounds();
}

void AcidPage::fillBackgrounds()
{
    if (m_quiet)
        return;
    QStringList backgrounds;
    if (m_data && m_acids->count() > 0)
        backgrounds = ToQStringList(
            m_data->backgroundsOf(ToStdString(m_temperatures->currentText()), ToStdString(m_acids->currentText())));
    m_quiet = true;
    m_backgrounds->clear();
    m_backgrounds->addItems(backgrounds);
    m_quiet = false;
    backgroundChosen();
}

void AcidPage::backgroundChosen()
{
    if (m_quiet)
        return;
    SetCell(*m_thermodynamic, 1, 0, "");
    if (m_data && m_backgrounds->count() > 0) {
        const auto entry = m_data->backgroundEntry(ToStdString(m_temperatures->currentText()),
            ToStdString(m_acids->currentText()), ToStdString(m_backgrounds->currentText()));
        if (entry)
            SetCell(*m_thermodynamic, 1, 0, ToQString(PlainText(entry->pK0)));
        m_chart->setTitle(ToQString(
            BackgroundChartCaption(ToStdString(m_acids->currentText()), ToStdString(m_backgrounds->currentText()))));
    }
    inputsChanged();
}

void AcidPage::inputsChanged()
{
    if (m_quiet)
        return;
    window::ClearChart(*m_chart);
    fillValueColumn();
}

void AcidPage::fillValueColumn()
{
    const auto rows = ValueColumnRows(
        ToStdString(m_from->text()), ToStdString(m_to->text()), window::ChosenPoints(*m_points), 2, true);
    ClearCells(*m_grid);
    SetRowCount(*m_grid, rows ? static_cast<int>(rows->size()) : 0);
    if (rows)
        for (std::size_t i = 0; i < rows->size(); ++i)
            SetCell(*m_grid, 0, static_cast<int>(i), ToQString((*rows)[i]));
}

std::vector<std::string> AcidPage::valueTexts() const
{
    std::vector<std::string> texts;
    for (int r = 0; r < m_grid->rowCount(); ++r)
        texts.push_back(ToStdString(Cell(*m_grid, 0, r)));
    return texts;
}

QList<QPointF> AcidPage::points(const BackgroundPkTable& table) const
{
    QList<QPointF> points;
    for (const BackgroundPkRow& r : table.rows)
        points << QPointF(r.molality, m_plot->index() == 1 ? r.pk.pKc : r.pk.pKm);
    return points;
}

void AcidPage::CalculateClick()
{
    if (!m_data || !ReadFields({ m_from, m_to }))
        return;
    fillValueColumn();
    window::ClearChart(*m_chart);
    const auto table = BackgroundPkSweep(*m_data, ToStdString(m_temperatures->currentText()),
        ToStdString(m_acids->currentText()), ToStdString(m_backgrounds->currentText()), valueTexts());
    if (!table) {
        ShowError("Error:", ToQString(table.error()));
        return;
    }
    for (std::size_t i = 0; i < table->rows.size(); ++i) {
        SetCell(*m_grid, 1, static_cast<int>(i), ToQString(TruncatedDecimals(table->rows[i].pk.pKc, 3)));
        SetCell(*m_grid, 2, static_cast<int>(i), ToQString(TruncatedDecimals(table->rows[i].pk.pKm, 3)));
    }
    if (QXYSeries* s = m_chart->xySeries(0))
        s->replace(points(*table));
    m_chart->rescale();
}

void AcidPage::CompareAcidsClick()
{
    m_comparePanel->openPanel();
    m_calculate->hide();
}

void AcidPage::CompareClick()
{
    if (!m_data || !ReadFields({ m_from, m_to }))
        return;
    std::vector<std::string> acids;
    for (const QString& a : m_comparePanel->tickedTexts())
        acids.push_back(ToStdString(a));
    fillValueColumn();
    const auto tables = CompareAcids(*m_data, ToStdString(m_temperatures->currentText()), acids, valueTexts());
    if (!tables) {
        ShowError("Error:", ToQString(tables.error()));
        return;
    }
    window::ClearChart(*m_chart);
    int series = 0;
    for (const BackgroundPkTable& t : *tables)
        window::DrawSeries(*m_chart, series++, ToQString(t.acid), points(t));
    m_chart->setTitle(ToQString(ComparisonChartCaption(ToStdString(m_backgrounds->currentText()))));
}

QStringList AcidPage::tableHeaderLines(const QString& stamp) const
{
    return { "Calculation of acid dissociation constant in electrolyte solution",
        "Temperature: " + m_temperatures->currentText() + " °C",
        "Acid: " + m_acids->currentText() + "\tBackground: " + m_backgrounds->currentText(),
        "Concentration range: " + m_from->text() + "-" + m_to->text() + " Molality",
        "Number of points for calculation: " + m_points->currentText(), "File was created: " + stamp };
}

QString AcidPage::columnHeader() const
{
    return "Im\tpKc\tpKm";
}

std::vector<QStringList> AcidPage::resultRows() const
{
    std::vector<QStringList> rows;
    for (int r = 0; r < m_grid->rowCount(); ++r)
        rows.push_back({ Cell(*m_grid, 0, r), Cell(*m_grid, 1, r), Cell(*m_grid, 2, r) });
    return rows;
}

} // namespace veltrane::proteon
