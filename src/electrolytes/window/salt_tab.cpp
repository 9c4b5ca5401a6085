#include "electrolytes/window/salt_tab.h"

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

//! The series of the two models; the compare series follow them.
constexpr int kLtlSeries = 0;
constexpr int kPitzerSeries = 1;

int SeriesOf(SaltModel model)
{
    return model == SaltModel::Pitzer ? kPitzerSeries : kLtlSeries;
}

//! A parameter grid of four columns (captions and one row of values) with the
//! "Data not available" label over it.
QWidget* ParameterGrid(const QString& name, const QStringList& captions, QTableWidget*& grid, QLabel*& notAvailable,
    const QString& labelName, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* stack = new QGridLayout(box);
    stack->setContentsMargins(0, 0, 0, 0);
    grid = MakeStringGrid(name, GridShape { 4, 2, 0, 1, 52, false }, box);
    SetRow(*grid, 0, captions);
    FitParameterGrid(*grid);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int height = grid->rowHeight(0) + grid->rowHeight(1) + 2 * grid->frameWidth();
    grid->setFixedHeight(height);
    notAvailable = MakeLabel("Data not available", box, labelName);
    notAvailable->setAlignment(Qt::AlignCenter);
    notAvailable->setAutoFillBackground(true);
    notAvailable->setStyleSheet("background-color: #ffffe0; color: #a00000; border: 1px solid gray");
    stack->addWidget(grid, 0, 0);
    stack->addWidget(notAvailable, 0, 0);
    notAvailable->hide();
    return box;
}

} // namespace

SaltTab::SaltTab(SaltQuantity quantity, QWidget* parent)
    : QWidget(parent)
    , m_quantity(quantity)
    , m_suffix(quantity == SaltQuantity::MeanActivity ? "1" : "2")
{
    build();
    setData(nullptr);
}

void SaltTab::build()
{
    const bool gamma = m_quantity == SaltQuantity::MeanActivity;
    m_heading = MakeLabel(gamma ? "Calculation of electrolyte activity coefficient at 298 ± 20 K"
                                : "Calculation Osmotic coefficient and Water activity at 298 ± 20 K",
        this, "lb_heading" + m_suffix);

    auto* inputs = new QWidget;
    auto* form = new QGridLayout(inputs);
    form->setContentsMargins(4, 4, 4, 4);
    form->setVerticalSpacing(3);
    int row = 0;
    m_missing = MakeLabel("", inputs, "lb_missing" + m_suffix);
    m_missing->setWordWrap(true);
    m_missing->setStyleSheet("color: #a00000");
    form->addWidget(m_missing, row++, 0, 1, 4);

    form->addWidget(MakeLabel("1. Select electrolyte", inputs), row++, 0, 1, 4);
    m_salts = new QComboBox(inputs);
    m_salts->setObjectName(gamma ? "cb_sal1" : "cb_sal2");
    form->addWidget(m_salts, row++, 0, 1, 4);

    form->addWidget(MakeLabel("2. Select concentration range", inputs), row++, 0, 1, 4);
    // the upper end is limited by the salt's m max, with the model's message
    m_range = std::make_unique<RangeFields>(gamma ? "Edit3" : "Edit1", "0.00", gamma ? "Edit4" : "Edit2", "0.90",
        RangeQuantity { "Concentration range", "mol/kg" }, inputs);
    m_range->addTo(*form, row);
    form->addWidget(MakeLabel("Molal", inputs), row++, 3);

    m_model = new ChoiceGroup(
        gamma ? "rg_model" : "rg_mdl2", "3. Select equation", { "Pitzer-Mayorga", "Lin-Tseng-Lee" }, 0, inputs);
    form->addWidget(m_model, row, 0, 1, 3);
    m_help = MakeSmallButton("bb_help" + m_suffix, "?", inputs);
    m_help->setToolTip("The equations of both models in the help page");
    form->addWidget(m_help, row++, 3, Qt::AlignCenter);
    form->addWidget(ParameterGrid("sg_pitzer" + m_suffix, { "β(0)", "β(1)", "Cφ", "m max" }, m_pitzerGrid, m_noPitzer,
                        "lb_nopitzer" + m_suffix, inputs),
        row++, 0, 1, 4);
    form->addWidget(ParameterGrid("sg_ltl" + m_suffix, { "b", "De", "S", "m max" }, m_ltlGrid, m_noLtl,
                        "lb_noltl" + m_suffix, inputs),
        row++, 0, 1, 4);

    form->addWidget(MakeLabel("4. Select number of points:", inputs), row, 0, 1, 3);
    m_points = MakePointCountList(gamma ? "cb_cnt" : "cb_cnt2", inputs);
    form->addWidget(m_points, row++, 3);
    m_plot = new ChoiceGroup("rg_plot" + m_suffix, "Plot graph as",
        gamma ? QStringList { "γ±", "lg γ±" } : QStringList { "φ", "aw" }, 0, inputs, Qt::Horizontal);
    form->addWidget(m_plot, row++, 0, 1, 4);

    m_calculate = MakeButton("bb_calculate" + m_suffix, "Calculate", inputs);
    form->addWidget(m_calculate, row++, 0, 1, 4);
    m_compareModels = MakeButton("bb_cmpmodels" + m_suffix, "Compare models", inputs);
    form->addWidget(m_compareModels, row++, 0, 1, 4);
    m_compareSalts = MakeButton("bb_cmpsalts" + m_suffix, "Compare electrolytes", inputs);
    form->addWidget(m_compareSalts, row++, 0, 1, 4);

    m_comparePanel = new ComparisonPanel({ .name = "pn_compare" + m_suffix,
                                             .title = "Seach common ion from list",
                                             .listName = "clb_salts" + m_suffix,
                                             .suffix = m_suffix,
                                             .limit = kMaxCompared,
                                             .search = true,
                                             .searchText = "Br" },
        inputs);
    form->addWidget(m_comparePanel, row++, 0, 1, 4);

    m_save = MakeSaveButtons(m_suffix, inputs);
    form->addWidget(m_save.box, row++, 0, 1, 4);
    form->setRowStretch(row, 1);

    m_chart = new ChartView(gamma ? "Chart3" : "Chart1");
    if (gamma) {
        m_chart->addLine("LTL", Qt::blue);
        m_chart->addLine("Pitzer", QColor(0, 128, 64));
        m_chart->addLine("3", Qt::red);
        m_chart->addLine("4", QColor(166, 55, 166));
        m_chart->addLine("5", Qt::black);
    } else {
        m_chart->addLine("LTL", Qt::blue);
        m_chart->addLine("Pitzer", QColor(225, 0, 0));
        m_chart->addLine("3", QColor(35, 150, 29));
        m_chart->addLine("4", Qt::black);
        m_chart->addLine("5", QColor(255, 0, 255));
    }
    ClearChart(*m_chart);
    m_grid = MakeStringGrid(gamma ? "sg_2" : "sg_out", GridShape { 3, 2, 0, 1, 90, false });
    SetRow(*m_grid, 0, gamma ? QStringList { "m", "γ±", "lg γ±" } : QStringList { "m", "φ", "aw" });
    setAxisTitles();
    std::tie(m_readX, m_readY)
        = LayOutCalculationTab(*this, m_heading, inputs, m_chart, m_grid, "lb_readx" + m_suffix, "lb_ready" + m_suffix);

    connect(m_salts, &QComboBox::currentTextChanged, this, [this] {
        if (m_quiet)
            return;
        if (m_reload)
            m_reload();
        SelectSaltChange();
    });
    for (NumberField* e : { &m_range->start(), &m_range->end() })
        connect(e, &QLineEdit::textChanged, this, [this] { inputsChanged(); });
    connect(m_points, &QComboBox::currentTextChanged, this, [this] { inputsChanged(); });
    m_model->onChanged([this] { inputsChanged(); });
    m_plot->onChanged([this] {
        setAxisTitles();
        inputsChanged();
    });
    connect(m_calculate, &QPushButton::clicked, this, [this] { CalculateClick(); });
    connect(m_compareModels, &QPushButton::clicked, this, [this] { CompareModelsClick(); });
    connect(m_compareSalts, &QPushButton::clicked, this, [this] { CompareElectrolytesClick(); });
    m_comparePanel->onCompare([this] { CompareClick(); });
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) {
        const bool gamma = m_quantity == SaltQuantity::MeanActivity;
        ShowPointerReadout(*m_readX, *m_readY, v, m_range->end().value(), { "I=", 4, 2, gamma ? "g=" : "f=", 4, 2 });
    });
}

void SaltTab::setData(const ElsData* data, const QString& missingText)
{
    m_data = data;
    m_missing->setText(missingText);
    m_missing->setVisible(!missingText.isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*> { m_salts, m_calculate, m_compareModels, m_compareSalts })
        w->setEnabled(data != nullptr);
    m_quiet = true;
    m_salts->clear();
    m_comparePanel->setItems({});
    if (data) {
        const QStringList names = ToQStringList(LoadSaltList(*data));
        m_salts->addItems(names);
        m_comparePanel->setItems(names);
        m_salts->setCurrentIndex(m_salts->count() - 1);
    }
    m_quiet = false;
    // the window reports a salt it cannot read at start once, for both tabs
    m_reportErrors = false;
    SelectSaltChange();
    m_reportErrors = true;
}

void SaltTab::SelectSaltChange()
{
    m_salt.reset();
    if (m_data && m_salts->count() > 0) {
        auto salt = SelectSalt(*m_data, ToStdString(m_salts->currentText()));
        if (salt) {
            m_salt = std::move(*salt);
            m_missing->hide();
        } else {
            const QString text = ToQString(salt.error());
            if (m_reportErrors)
                ShowError("Error:", text);
            m_missing->setText("Electrolyte data cannot be used: " + text);
            m_missing->show();
        }
    }
    fillParameters();
    inputsChanged();
}

void SaltTab::fillParameters()
{
    if (!m_salt) {
        SetRow(*m_pitzerGrid, 1, { "", "", "", "" });
        SetRow(*m_ltlGrid, 1, { "", "", "", "" });
        m_noPitzer->hide();
        m_noLtl->hide();
        return;
    }
    const SaltRecord& s = *m_salt;
    SetRow(*m_pitzerGrid, 1,
        { ToQString(s.beta0Text()), ToQString(s.beta1Text()), ToQString(s.cphiText()), ToQString(s.pitzerMaxText) });
    SetRow(*m_ltlGrid, 1, { ToQString(s.bText), ToQString(s.deText), ToQString(s.sText), ToQString(s.ltlMaxText) });
    FitParameterGrid(*m_pitzerGrid);
    FitParameterGrid(*m_ltlGrid);
    m_noPitzer->setVisible(s.pitzerMaxText == "0");
    m_noLtl->setVisible(s.ltlMaxText == "0");
}

SaltModel SaltTab::model() const
{
    return m_model->index() == 1 ? SaltModel::LinTsengLee : SaltModel::Pitzer;
}

void SaltTab::writeRange(const RangeTexts& range)
{
    m_quiet = true;
    m_range->write(range);
    m_quiet = false;
}

void SaltTab::inputsChanged()
{
    if (m_quiet)
        return;
    ClearResultRows(*m_grid);
    ClearChart(*m_chart);
}

void SaltTab::setAxisTitles()
{
    const bool gamma = m_quantity == SaltQuantity::MeanActivity;
    const bool second = m_plot->index() == 1;
    QString left = gamma ? (second ? "lg γ±" : "γ±") : (second ? "aw" : "φ");
    m_chart->setAxisTitles("m, mol/kg", left);
}

void SaltTab::writeTable(const SaltTable& table)
{
    const bool gamma = m_quantity == SaltQuantity::MeanActivity;
    std::vector<QStringList> rows;
    rows.reserve(table.rows.size());
    for (const SaltTableRow& r : table.rows)
        rows.push_back({ ToQString(r.molalityText), ToQString(gamma ? r.gammaText() : r.phiText()),
            ToQString(gamma ? r.lgGammaText() : r.waterActivityText()) });
    WriteResultRows(*m_grid, rows);
}

void SaltTab::drawTable(const SaltTable& table, int series, const QString& title)
{
    const bool gamma = m_quantity == SaltQuantity::MeanActivity;
    const bool second = m_plot->index() == 1;
    QList<QPointF> points;
    for (const SaltTableRow& r : table.rows)
        points << QPointF(r.molality, gamma ? (second ? r.lgGamma : r.gamma) : (second ? r.waterActivity : r.phi));
    DrawSeries(*m_chart, series, title, points);
}

bool SaltTab::saltReady() const
{
    // a salt whose line cannot be read: the message says so again
    if (!m_salt && m_data)
        ShowError("Error:", m_missing->text());
    return m_salt.has_value();
}

void SaltTab::CalculateClick()
{
    if (!saltReady())
        return;
    const auto range = m_range->read();
    if (!range)
        return;
    const SaltTable table = CalculateTable(*m_salt, model(), *range, ChosenPoints(*m_points));
    writeRange(table.range);
    ShowModelMessages(table.messages);
    if (table.stopped)
        return;
    writeTable(table);
    drawTable(table, SeriesOf(model()), ToQString(SaltSeriesTitle(model())));
}

void SaltTab::CompareModelsClick()
{
    if (!saltReady())
        return;
    const auto range = m_range->read();
    if (!range)
        return;
    ClearChart(*m_chart);
    const SaltComparison comparison = CompareModels(*m_salt, model(), *range, ChosenPoints(*m_points));
    writeRange(comparison.range);
    ShowModelMessages(comparison.messages);
    ClearResultRows(*m_grid);
    for (const SaltSeries& s : comparison.series) {
        drawTable(s.table, SeriesOf(s.model), ToQString(s.title));
        // the second tab keeps the table of the selected model
        if (m_quantity == SaltQuantity::Osmotic && s.model == model())
            writeTable(s.table);
    }
}

void SaltTab::CompareElectrolytesClick()
{
    m_comparePanel->openPanel();
}

void SaltTab::CompareClick()
{
    if (!m_data)
        return;
    const auto range = m_range->read();
    if (!range)
        return;
    std::vector<std::string> names;
    for (const QString& n : m_comparePanel->tickedTexts())
        names.push_back(ToStdString(n));
    const auto comparison = CompareSalts(*m_data, names, model(), *range, ChosenPoints(*m_points));
    if (!comparison) {
        ShowError("Error:", ToQString(comparison.error()));
        return;
    }
    ClearChart(*m_chart);
    ClearResultRows(*m_grid);
    ShowModelMessages(comparison->messages);
    writeRange(comparison->range);
    m_chart->setTitle(m_quantity == SaltQuantity::MeanActivity ? "Electrolyte activity coefficients"
                                                               : "Osmotic coefficients and water activity");
    int series = 0;
    for (const SaltSeries& s : comparison->series)
        drawTable(s.table, series++, ToQString(s.title));
    if (comparison->series.empty())
        return;
    // The salts were selected one after the other: the last stays selected, with its table.
    const SaltSeries& last = comparison->series.back();
    writeTable(last.table);
    m_quiet = true;
    m_salts->setCurrentText(ToQString(last.salt));
    m_quiet = false;
    if (auto salt = SelectSalt(*m_data, last.salt)) {
        m_salt = std::move(*salt);
        fillParameters();
    }
}

QString SaltTab::heading() const
{
    return m_heading->text();
}

QStringList SaltTab::tableHeaderLines(const QString& stamp, bool headingFirst) const
{
    const bool gamma = m_quantity == SaltQuantity::MeanActivity;
    const QString points = m_points->currentText();
    QStringList lines;
    if (gamma)
        lines << (headingFirst ? heading() : m_chart->title());
    else
        lines << "Osmotic coefficient and water activity";
    lines << "Electrolyte: " + m_salts->currentText() + "\tModel: " + ToQString(SaltModelName(model()));
    lines << "Concentration range: " + m_range->start().text() + "-" + m_range->end().text() + " molal";
    lines << (gamma ? "Number of point for calculation: " : "Number of points for calculation: ") + points;
    lines << "File was created: " + stamp;
    return lines;
}

QString SaltTab::columnHeader() const
{
    return m_quantity == SaltQuantity::MeanActivity ? "m\tgamma\tlg (gamma)" : "m\tfi\taw";
}

} // namespace veltrane::electrolytes
