#include "electrolytes/window/ion_tab.h"

#include "electrolytes/model/salt_table.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "common/model/number_text.h"
#include "common/window/chart_view.h"
#include "common/window/comparison_panel.h"
#include "common/window/messages.h"
#include "common/window/option_lists.h"
#include "common/window/string_grid.h"
#include "common/window/widgets.h"

namespace veltrane::electrolytes {

using namespace veltrane::window;

IonTab::IonTab(QWidget* parent)
    : QWidget(parent)
{
    build();
    setData(nullptr);
}

void IonTab::build()
{
    m_heading
        = MakeLabel("Calculate ionic activity coefficient by Millero-Pitzer method at 298 ± 10 K", this, "lb_heading3");
    auto* inputs = new QWidget;
    auto* form = new QGridLayout(inputs);
    form->setContentsMargins(4, 4, 4, 4);
    form->setVerticalSpacing(3);
    int row = 0;
    m_missing = MakeLabel("", inputs, "lb_missing3");
    m_missing->setWordWrap(true);
    m_missing->setStyleSheet("color: #a00000");
    form->addWidget(m_missing, row++, 0, 1, 4);

    form->addWidget(MakeLabel("1. Select Ion", inputs), row++, 0, 1, 4);
    m_ions = new QComboBox(inputs);
    m_ions->setObjectName("cb_ion");
    form->addWidget(m_ions, row++, 0, 1, 4);
    form->addWidget(MakeLabel("2. Select Background", inputs), row++, 0, 1, 4);
    m_backgrounds = new QComboBox(inputs);
    m_backgrounds->setObjectName("cb_fon");
    form->addWidget(m_backgrounds, row++, 0, 1, 4);
    m_params = MakeStringGrid("sg_params", GridShape { 4, 2, 0, 1, 52, false }, inputs);
    SetRow(*m_params, 0, { "B(0)", "B(1)", "C", "m max" });
    FitParameterGrid(*m_params);
    m_params->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_params->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_params->setFixedHeight(m_params->rowHeight(0) + m_params->rowHeight(1) + 2 * m_params->frameWidth());
    form->addWidget(m_params, row++, 0, 1, 4);

    m_scale = new ChoiceGroup("rg_3", "", { "Im", "Ic" }, 0, inputs, Qt::Horizontal);
    // the upper end is limited by the ion's m max, with the model's message
    m_range = std::make_unique<RangeFields>("Edit7", "0.00", "Edit8", "0.70", rangeQuantity(), inputs);
    m_range->addTo(*form, row++);
    form->addWidget(m_scale, row++, 0, 1, 4);
    form->addWidget(MakeLabel("3. Select number of points:", inputs), row, 0, 1, 3);
    m_points = MakePointCountList("cb_points", inputs);
    form->addWidget(m_points, row++, 3);
    m_plot = new ChoiceGroup("rg_plot3", "Plot graph as", { "γ", "lg γ" }, 0, inputs, Qt::Horizontal);
    form->addWidget(m_plot, row++, 0, 1, 4);

    m_calculate = MakeButton("bb_calculate3", "Calculate", inputs);
    form->addWidget(m_calculate, row++, 0, 1, 4);
    m_compareBackgrounds = MakeButton("bb_cmpfon", "Compare backgrounds", inputs);
    form->addWidget(m_compareBackgrounds, row++, 0, 1, 4);
    m_compareIons = MakeButton("bb_cmpions3", "Compare ions", inputs);
    form->addWidget(m_compareIons, row++, 0, 1, 4);
    m_comparePanel = new ComparisonPanel({ .name = "ComparePanel",
                                             .title = "Compare ions",
                                             .listName = "clb_ions3",
                                             .suffix = "3",
                                             .limit = kMaxCompared },
        inputs);
    form->addWidget(m_comparePanel, row++, 0, 1, 4);
    m_save = MakeSaveButtons("3", inputs);
    form->addWidget(m_save.box, row++, 0, 1, 4);
    form->setRowStretch(row, 1);

    m_chart = new ChartView("Chart2");
    m_chart->addLine("1", Qt::blue);
    m_chart->addLine("2", Qt::red);
    m_chart->addLine("3", QColor(0, 128, 0));
    m_chart->addLine("4", QColor(0, 0, 64));
    m_chart->addLine("5", QColor(221, 0, 221));
    ClearChart(*m_chart);
    m_grid = MakeStringGrid("sg_23", GridShape { 3, 2, 0, 1, 90, false });
    scaleChanged();
    std::tie(m_readX, m_readY)
        = LayOutCalculationTab(*this, m_heading, inputs, m_chart, m_grid, "lb_readx3", "lb_ready3");

    connect(m_backgrounds, &QComboBox::currentTextChanged, this, [this] {
        if (!m_quiet)
            SelectBackgroundChange();
    });
    connect(m_ions, &QComboBox::currentTextChanged, this, [this] {
        if (!m_quiet)
            SelectIonChange();
    });
    for (NumberField* e : { &m_range->start(), &m_range->end() })
        connect(e, &QLineEdit::textChanged, this, [this] { inputsChanged(); });
    connect(m_points, &QComboBox::currentTextChanged, this, [this] { inputsChanged(); });
    m_scale->onChanged([this] {
        m_range->setQuantity(rangeQuantity());
        scaleChanged();
        inputsChanged();
    });
    m_plot->onChanged([this] {
        scaleChanged();
        inputsChanged();
    });
    connect(m_calculate, &QPushButton::clicked, this, [this] { CalculateClick(); });
    connect(m_compareBackgrounds, &QPushButton::clicked, this, [this] { CompareBackgroundsClick(); });
    connect(m_compareIons, &QPushButton::clicked, this, [this] { CompareIonsClick(); });
    m_comparePanel->onCompare([this] { CompareClick(); });
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) {
        ShowPointerReadout(*m_readX, *m_readY, v, m_range->end().value(), { "I=", 4, 2, "g=", 4, 2 });
    });
}

void IonTab::setData(const ElsData* data, const QString& missingText)
{
    m_data = data;
    m_missing->setText(missingText);
    m_missing->setVisible(!missingText.isEmpty());
    for (QWidget* w :
        std::initializer_list<QWidget*> { m_ions, m_backgrounds, m_calculate, m_compareBackgrounds, m_compareIons })
        w->setEnabled(data != nullptr);
    m_quiet = true;
    m_backgrounds->clear();
    if (data)
        m_backgrounds->addItems(ToQStringList(LoadBackgroundList(*data)));
    m_backgrounds->setCurrentIndex(0);
    m_quiet = false;
    SelectBackgroundChange();
}

QString IonTab::background() const
{
    return m_backgrounds->currentText();
}

void IonTab::SelectBackgroundChange()
{
    m_quiet = true;
    m_ions->clear();
    m_comparePanel->setItems({});
    if (m_data && m_backgrounds->count() > 0) {
        const auto ions = SelectBackground(*m_data, ToStdString(background()));
        if (ions) {
            QStringList texts;
            for (const IonListEntry& e : *ions)
                texts << ToQString(e.display());
            m_ions->addItems(texts);
            m_comparePanel->setItems(texts);
            m_ions->setCurrentIndex(m_ions->count() - 1);
        } else {
            ShowError("Error:", ToQString(ions.error()));
        }
    }
    m_quiet = false;
    SelectIonChange();
}

void IonTab::SelectIonChange()
{
    m_ion.reset();
    SetRow(*m_params, 1, { "", "", "", "" });
    if (m_data && m_ions->count() > 0) {
        const auto ion = SelectIon(*m_data, ToStdString(background()), ToStdString(m_ions->currentText()));
        if (ion) {
            m_ion = *ion;
            SetRow(*m_params, 1,
                { ToQString(GeneralText(ion->b0)), ToQString(GeneralText(ion->b1)), ToQString(GeneralText(ion->c)),
                    ToQString(ion->mMaxText) });
            FitParameterGrid(*m_params);
            m_chart->setTitle(ToQString(IonChartHeading(ion->name, ToStdString(background()))));
            veltrane::Messages messages;
            const RangeTexts limited = ApplyIonLimit(*ion, m_range->texts(), messages);
            ShowModelMessages(messages);
            writeRange(limited);
        } else {
            ShowModelMessage(Attention(ion.error()));
        }
    }
    inputsChanged();
}

bool IonTab::molar() const
{
    return m_scale->index() == 1;
}

RangeQuantity IonTab::rangeQuantity() const
{
    return molar() ? RangeQuantity { "Ionic strength range (Ic)", "mol/l" }
                   : RangeQuantity { "Ionic strength range (Im)", "mol/kg" };
}

void IonTab::writeRange(const RangeTexts& range)
{
    m_quiet = true;
    m_range->write(range);
    m_quiet = false;
}

void IonTab::inputsChanged()
{
    if (m_quiet)
        return;
    ClearResultRows(*m_grid);
    ClearChart(*m_chart);
}

void IonTab::scaleChanged()
{
    const QString x = molar() ? "c" : "m";
    SetRow(*m_grid, 0, { x, "γ", "lg γ" });
    m_chart->setAxisTitles(molar() ? "Ic" : "Im", m_plot->index() == 1 ? "lg γ" : "γ");
}

void IonTab::writeTable(const IonTable& table)
{
    std::vector<QStringList> rows;
    for (const IonTableRow& r : table.rows)
        rows.push_back({ ToQString(r.xText), ToQString(r.gammaText()), ToQString(r.lgGammaText()) });
    WriteResultRows(*m_grid, rows);
}

void IonTab::drawTable(const IonTable& table, int series, const QString& title)
{
    QList<QPointF> points;
    for (const IonTableRow& r : table.rows)
        points << QPointF(r.x, m_plot->index() == 1 ? r.lgGamma : r.gamma);
    DrawSeries(*m_chart, series, title, points);
}

void IonTab::CalculateClick()
{
    if (!m_data || !m_ion)
        return;
    const auto range = m_range->read();
    if (!range)
        return;
    std::optional<MolarConstants> constants;
    if (molar()) {
        const auto k = LoadMolarConstants(*m_data, ToStdString(background()));
        if (!k) {
            ShowError("Error:", ToQString(k.error()));
            return;
        }
        constants = *k;
    }
    ClearChart(*m_chart);
    const IonTable table = CalculateIonTable(*m_ion, constants, *range, ChosenPoints(*m_points));
    writeRange(table.range);
    ShowModelMessages(table.messages);
    m_chart->setTitle(ToQString(IonChartHeading(m_ion->name, ToStdString(background()))));
    writeTable(table);
    if (!table.rows.empty())
        drawTable(table, 0, ToQString(m_ion->name));
}

void IonTab::CompareBackgroundsClick()
{
    if (!m_data || !m_ion)
        return;
    const auto range = m_range->read();
    if (!range)
        return;
    ClearChart(*m_chart);
    ClearResultRows(*m_grid);
    const IonComparison comparison = CompareBackgrounds(*m_data, m_ion->name, molar(), *range, ChosenPoints(*m_points));
    ShowModelMessages(comparison.messages);
    writeRange(comparison.range);
    m_chart->setTitle("Activity coefficient of " + ToQString(m_ion->name) + " ion on different backgrounds");
    int series = 0;
    for (const IonSeries& s : comparison.series)
        drawTable(s.table, series++, ToQString(s.title));
}

void IonTab::CompareIonsClick()
{
    m_comparePanel->openPanel();
}

void IonTab::CompareClick()
{
    if (!m_data)
        return;
    const auto range = m_range->read();
    if (!range)
        return;
    std::vector<std::string> ions;
    for (const QString& t : m_comparePanel->tickedTexts())
        ions.push_back(ToStdString(t));
    const auto comparison
        = CompareIons(*m_data, ToStdString(background()), ions, molar(), *range, ChosenPoints(*m_points));
    if (!comparison) {
        ShowError("Error:", ToQString(comparison.error()));
        return;
    }
    ClearChart(*m_chart);
    ClearResultRows(*m_grid);
    ShowModelMessages(comparison->messages);
    writeRange(comparison->range);
    m_chart->setTitle("On background " + background());
    int series = 0;
    for (const IonSeries& s : comparison->series)
        drawTable(s.table, series++, ToQString(s.title));
}

QStringList IonTab::tableHeaderLines(const QString& stamp) const
{
    return { m_chart->title(), "Background: " + background() + "\tIon: " + m_ions->currentText(),
        "Concentration range: " + m_range->start().text() + "-" + m_range->end().text() + " "
            + (molar() ? "molar" : "molal"),
        "Number of point for calculation: " + m_points->currentText(), "File was created: " + stamp };
}

QString IonTab::columnHeader() const
{
    return QString(molar() ? "c" : "m") + "\tgamma\tlg (gamma)";
}

} // namespace veltrane::electrolytes
