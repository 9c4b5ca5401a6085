#include "welkin/window/air_gas_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <tuple>

#include "brenna/window/gas_tab_controls.h"
#include "common/model/constants.h"
#include "common/model/gas_result_text.h"
#include "common/model/number_parse.h"
#include "common/model/number_text.h"
#include "common/window/chart_view.h"
#include "common/window/document_text.h"
#include "common/window/graph3d.h"
#include "common/window/messages.h"
#include "common/window/option_lists.h"
#include "common/window/string_grid.h"
#include "common/window/surface_window.h"
#include "common/window/widgets.h"

namespace veltrane::welkin {

using namespace veltrane::window;
using brenna::NumberEdit;
using brenna::RadioGroup;

namespace {

const QStringList kGases { "Oxygen", "Nitrogen", "Argon", "Air" };
const QStringList kPressureUnits { "bar", "mm Hg", "kPa" };
//! The gas of each column caption and axis title.
const char* const kColumnGas[] = { "[O₂]", "[N₂]", "[Ar]", "[Air]" };
const char* const kAxisGas[] = { "[O2]", "[N2]", "[Ar]", "[Air]" };
const char* const kHeaderGas[] = { "O2", "N2", "Ar", "Air" };
const char* const kUnitCaption[] = { "8. Select oxygen", "8. Select nitrogen", "8. Select argon", "8. Select air" };
const char* const kUnits[] = { "mg/kg", "ml/kg", "micromol/kg" };
const char* const kColumnUnits[] = { "mg/kg", "ml/kg", "µmol/kg" };
const char* const kHeaderUnits[] = { "mg/Kg", "ml/Kg", "micromol/Kg" };
//! The reference pressure in each unit ("bar", mm Hg, kPa).
const double kReferencePressure[] = { 1, kStandardAtmosphereMmHg, kStandardAtmosphereKPa };

enum Series { kAirSeries = 0, kOxygenSeries = 1, kNitrogenSeries = 2, kArgonSeries = 3 };

QString Fixed(double value, int decimals)
{
    return ToQString(FixedText(value, decimals));
}

QString ResultCell(float value, int decimals)
{
    return ToQString(gas::ResultText(static_cast<double>(value), decimals));
}

} // namespace

AirGasTab::AirGasTab(QWidget* parent)
    : QWidget(parent)
{
    build();
    recalculate();
}

void AirGasTab::build()
{
    auto* inputs = new QWidget;
    auto* form = new QGridLayout(inputs);
    form->setContentsMargins(4, 4, 4, 4);
    form->setVerticalSpacing(3);
    int row = 0;

    m_salinity = MakeRadio("rb_sal5", "Salinity", true, inputs);
    m_chlorinity = MakeRadio("rb_clor5", "Chlorinity", false, inputs);
    form->addWidget(m_salinity, row, 0, 1, 2);
    form->addWidget(m_chlorinity, row++, 2, 1, 2);
    m_rangeLabel = MakeLabel("S, ‰", inputs, "lb_range5");
    form->addWidget(m_rangeLabel, row++, 0, 1, 4);
    form->addWidget(MakeLabel("from", inputs), row, 0);
    m_start = NumberEdit("ed_start", "0.00", inputs, true, 70);
    form->addWidget(m_start, row, 1);
    form->addWidget(MakeLabel("to", inputs), row, 2);
    m_end = NumberEdit("ed_end", "40", inputs, true, 70);
    form->addWidget(m_end, row++, 3);

    form->addWidget(MakeLabel("Temperature", inputs, "lb_tem5"), row, 0, 1, 2);
    m_temperature = NumberEdit("ed_tem", "25", inputs, false, 70);
    form->addWidget(m_temperature, row, 2);
    m_temperatureUnit = new RadioGroup("rg_t", "", { "°C", "K" }, 0, inputs, Qt::Horizontal);
    form->addWidget(m_temperatureUnit, row++, 3);

    form->addWidget(MakeLabel("Pressure", inputs, "lb_press5"), row, 0, 1, 2);
    m_pressure = NumberEdit("ed_press", "1", inputs, true, 70);
    form->addWidget(m_pressure, row++, 2);
    m_pressureUnit = new RadioGroup("rg_presstype", "", kPressureUnits, 0, inputs, Qt::Horizontal);
    form->addWidget(m_pressureUnit, row++, 0, 1, 4);

    form->addWidget(MakeLabel("Points", inputs, "lb_points5"), row, 0, 1, 2);
    m_points = MakePointList("cb_points", { "50", "40", "30", "20", "10", "5", "Single point" }, "40", inputs);
    form->addWidget(m_points, row++, 2, 1, 2);

    m_gas = new RadioGroup("rg_gas", "Gas", kGases, 0, inputs, Qt::Horizontal);
    form->addWidget(m_gas, row++, 0, 1, 4);
    m_components = MakeCheck("cb_solshow", "Show air components solubilities", false, inputs);
    form->addWidget(m_components, row++, 0, 1, 4);
    m_mixture = MakeCheck("cb_mixture", "Gas mixture", false, inputs);
    form->addWidget(m_mixture, row++, 0, 1, 4);
    m_mixturePanel = new QWidget(inputs);
    m_mixturePanel->setObjectName("pn_mixture");
    auto* mixture = new QHBoxLayout(m_mixturePanel);
    mixture->setContentsMargins(0, 0, 0, 0);
    m_nitrogen = NumberEdit("ed_N", "78.08", m_mixturePanel, true, 60);
    m_oxygen = NumberEdit("ed_O", "20.95", m_mixturePanel, true, 60);
    m_argon = NumberEdit("ed_Ar", "0.93", m_mixturePanel, true, 60);
    for (auto [label, edit] :
        { std::pair { "N₂, %", m_nitrogen }, std::pair { "O₂, %", m_oxygen }, std::pair { "Ar, %", m_argon } }) {
        mixture->addWidget(MakeLabel(label, m_mixturePanel));
        mixture->addWidget(edit);
    }
    form->addWidget(m_mixturePanel, row++, 0, 1, 4);

    m_unit = new RadioGroup(
        "rg_conc", kUnitCaption[0], { "mg/kg water", "ml/kg water", "micromol/kg water" }, 2, inputs, Qt::Horizontal);
    form->addWidget(m_unit, row++, 0, 1, 4);
    m_plot = new RadioGroup("rg_rel", "Plot", { "concentration", "ratio" }, 0, inputs, Qt::Horizontal);
    form->addWidget(m_plot, row++, 0, 1, 4);

    form->addWidget(MakeLabel("Humidity, %", inputs, "lb_hm"), row, 0, 1, 2);
    m_humidity = NumberEdit("ed_hm", "100", inputs, false, 70);
    form->addWidget(m_humidity, row++, 2);
    m_humidityBar = MakeScrollBar("sb_hum", Qt::Horizontal, 0, 1000, 1000, inputs);
    m_humidityBar->setSingleStep(10);
    m_humidityBar->setPageStep(100);
    form->addWidget(m_humidityBar, row++, 0, 1, 4);

    m_calculate = MakeButton("bb_aircalc", " Calculate", inputs);
    m_calculate->hide();
    form->addWidget(m_calculate, row++, 0, 1, 4);
    m_surfaceType
        = new RadioGroup("rg_3dtype", "3D surface", { "s and t", "s and p", "t and p" }, 0, inputs, Qt::Horizontal);
    form->addWidget(m_surfaceType, row++, 0, 1, 4);
    m_graph3D = MakeButton("BitBtn4", "3D-Graph", inputs);
    form->addWidget(m_graph3D, row++, 0, 1, 4);
    m_saveGraph = MakeButton("BitBtn20", "Save Graph", inputs);
    m_saveTable = MakeButton("BitBtn21", "Save Table", inputs);
    form->addWidget(m_saveGraph, row, 0, 1, 2);
    form->addWidget(m_saveTable, row++, 2, 1, 2);
    m_saveAll = MakeButton("BitBtn22", "Save all", inputs);
    m_saveKind = new RadioGroup("rg_stype", "", { "As files", "RTF-file" }, 1, inputs, Qt::Horizontal);
    form->addWidget(m_saveAll, row, 0, 1, 2);
    form->addWidget(m_saveKind, row++, 2, 1, 2);
    form->setRowStretch(row, 1);

    m_chart = new ChartView("Chart5");
    m_chart->addLine("Air", Qt::blue);
    m_chart->addLine("Oxygen", Qt::red);
    m_chart->addLine("Nitrogen", QColor(0, 128, 0));
    m_chart->addLine("Argon", Qt::green);
    brenna::ClearAndHideSeries(*m_chart);
    m_grid = MakeStringGrid("sg_sol", GridShape { 6, 2, 0, 1, 110, false });
    SetCell(*m_grid, 3, 0, "[N₂]eq, µmol/kg");
    SetCell(*m_grid, 4, 0, "[O₂]eq, µmol/kg");
    SetCell(*m_grid, 5, 0, "[Ar]eq, µmol/kg");
    std::tie(m_readX, m_readY) = brenna::LayOutWorkingTab(*this, inputs, m_chart, m_grid, "lb_readx5", "lb_ready5");

    // Leaving, or Enter in, an edit or the point list recalculates.
    for (QWidget* w : std::initializer_list<QWidget*> {
             m_start, m_end, m_temperature, m_pressure, m_nitrogen, m_oxygen, m_argon, m_humidity, m_points })
        w->installEventFilter(this);
    connect(m_calculate, &QPushButton::clicked, this, [this] { recalculate(); });
    connect(m_points, &QComboBox::activated, this, [this] { recalculate(); });
    connect(m_humidityBar, &QScrollBar::valueChanged, this, [this](int p) { sb_humScroll(p); });
    connect(m_salinity, &QRadioButton::toggled, this, [this] { salinityChosen(); });
    for (RadioGroup* g : { m_gas, m_unit, m_plot })
        g->onChanged([this] { rg_presstypeClick(); });
    m_pressureUnit->onChanged([this] { pressureUnitChosen(); });
    m_temperatureUnit->onChanged([this] { temperatureUnitChosen(); });
    for (QCheckBox* c : { m_components, m_mixture })
        connect(c, &QCheckBox::toggled, this, [this] { recalculate(); });
    m_surfaceType->onChanged([this] {
        recalculate();
        m_rangesSet = false;
        if (m_surfaceTypeChanged)
            m_surfaceTypeChanged();
    });
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) {
        ShowPointerReadout(*m_readX, *m_readY, v, m_inputs.end, { "S‰=", 4, 1, "C=", 4, 1 });
    });
}

AirGasFocus AirGasTab::focusOf(QObject* control) const
{
    if (control == m_start)
        return AirGasFocus::Start;
    if (control == m_end)
        return AirGasFocus::End;
    if (control == m_nitrogen)
        return AirGasFocus::Nitrogen;
    if (control == m_oxygen)
        return AirGasFocus::Oxygen;
    if (control == m_argon)
        return AirGasFocus::Argon;
    return AirGasFocus::None;
}

bool AirGasTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // A message box or a menu taking the focus for a moment is no leaving.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !m_recalculating)
            recalculate(focusOf(watched));
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            recalculate(focusOf(watched));
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                edit->selectAll();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AirGasTab::readSwitches()
{
    m_inputs.chlorinity = m_chlorinity->isChecked();
    m_inputs.kelvin = m_temperatureUnit->index() == 1;
    m_inputs.pressureUnit = static_cast<PressureUnit>(m_pressureUnit->index());
    m_inputs.gas = static_cast<Gas>(m_gas->index());
    m_inputs.unit = static_cast<SolubilityUnit>(m_unit->index());
    m_inputs.plotRatio = m_plot->index() == 1;
    m_inputs.mixture = m_mixture->isChecked();
    m_inputs.showComponents = m_components->isChecked();
    m_inputs.surfaceType = static_cast<AirGasSurfaceType>(m_surfaceType->index());
}

AirGasTexts AirGasTab::texts() const
{
    AirGasTexts t;
    t.start = ToStdString(m_start->text().trimmed());
    t.end = ToStdString(m_end->text().trimmed());
    t.temperature = ToStdString(m_temperature->text().trimmed());
    t.pressure = ToStdString(m_pressure->text().trimmed());
    t.points = ToStdString(m_points->currentText());
    t.humidity = ToStdString(m_humidity->text().trimmed());
    t.nitrogen = ToStdString(m_nitrogen->text().trimmed());
    t.oxygen = ToStdString(m_oxygen->text().trimmed());
    t.argon = ToStdString(m_argon->text().trimmed());
    return t;
}

void AirGasTab::recalculate(AirGasFocus focus)
{
    if (m_recalculating)
        return;
    m_recalculating = true;
    readSwitches();
    const veltrane::Messages messages = ValidateAirGasInputs(texts(), m_inputs, focus);
    ShowAirGas();
    ShowModelMessages(messages);
    m_table = ComputeAirGas(m_inputs);
    ShowAirGas();
    showTable();
    m_recalculating = false;
}

void AirGasTab::ShowAirGas()
{
    const AirGasInputs& in = m_inputs;
    m_start->setText(Fixed(in.start, 2));
    m_end->setText(Fixed(in.end, 2));
    m_temperature->setText(Fixed(in.temperature, 2));
    m_pressure->setText(Fixed(in.pressure, 2));
    m_nitrogen->setText(Fixed(in.nitrogen, 2));
    m_oxygen->setText(Fixed(in.oxygen, 2));
    m_argon->setText(Fixed(in.argon, 2));
    m_humidity->setText(Fixed(in.humidity, 1));
    {
        const QSignalBlocker block(m_humidityBar);
        m_humidityBar->setValue(static_cast<int>(std::lround(in.humidity * 10)));
    }
    {
        const QSignalBlocker block(m_points);
        const QString points = in.points == 1 ? QStringLiteral("Single point") : QString::number(in.points);
        int i = m_points->findText(points);
        if (i < 0) {
            m_points->addItem(points);
            i = m_points->count() - 1;
        }
        m_points->setCurrentIndex(i);
    }

    const int gas = static_cast<int>(in.gas);
    const int unit = static_cast<int>(in.unit);
    const bool air = in.gas == Gas::Air;
    SetCell(*m_grid, 0, 0, in.chlorinity ? "chlorinity, g/kg" : "salinity, ‰");
    SetCell(*m_grid, 1, 0, QString(kColumnGas[gas]) + "eq, " + kColumnUnits[unit]);
    SetCell(*m_grid, 2, 0, QString(kColumnGas[gas]) + "eq/" + kColumnGas[gas] + "°");
    for (int c = 3; c < 6; ++c)
        m_grid->setColumnHidden(c, !air);
    m_unit->setTitle(kUnitCaption[gas]);
    m_components->setVisible(air);
    m_mixture->setVisible(air);
    m_mixturePanel->setVisible(air);
    for (QLineEdit* e : { m_nitrogen, m_oxygen, m_argon })
        e->setEnabled(in.mixture);

    m_chart->setTitle(kGases[gas] + " solubility in sea water vs. " + (in.chlorinity ? "chlorinity" : "salinity"));
    const QString left = in.plotRatio ? QString(kAxisGas[gas]) + "eq/" + kAxisGas[gas] + "°"
                                      : QString(kAxisGas[gas]) + ", " + kUnits[unit] + " sea water";
    m_chart->setAxisTitles(in.chlorinity ? "Chlorinity, g/kg" : "Salinity, ‰", left);
}

void AirGasTab::showTable()
{
    const auto& rows = m_table.rows;
    const int n = static_cast<int>(rows[0].size());
    SetRowCount(*m_grid, n + 1);
    brenna::ClearResultCells(*m_grid);
    const bool air = m_inputs.gas == Gas::Air;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        SetCell(*m_grid, 0, i + 1, ResultCell(rows[0][k], 3));
        SetCell(*m_grid, 1, i + 1, ResultCell(rows[1][k], 3));
        SetCell(*m_grid, 2, i + 1, ResultCell(rows[2][k], 4));
        if (air) {
            for (int c = 0; c < 3; ++c)
                SetCell(*m_grid, 3 + c, i + 1, ResultCell(rows[static_cast<std::size_t>(4 + c)][k], 3));
        }
    }

    brenna::ClearAndHideSeries(*m_chart);
    auto fill = [&](int series, const std::vector<float>& values) {
        QList<QPointF> points;
        for (std::size_t i = 0; i < values.size() && i < rows[0].size(); ++i)
            points << QPointF(rows[0][i], values[i]);
        m_chart->xySeries(series)->replace(points);
    };
    fill(kAirSeries, m_inputs.plotRatio ? rows[2] : rows[1]);
    const bool components = air && m_inputs.showComponents && !m_inputs.plotRatio;
    if (components) {
        fill(kNitrogenSeries, rows[4]);
        fill(kOxygenSeries, rows[5]);
        fill(kArgonSeries, rows[6]);
        for (int s = 0; s < 4; ++s)
            brenna::SetInLegend(*m_chart->xySeries(s), true);
    }
    m_chart->rescale();
}

void AirGasTab::rg_presstypeClick()
{
    m_rangesSet = false;
    recalculate();
}

void AirGasTab::pressureUnitChosen()
{
    // The pressure typed keeps its value in the new unit, so that the change
    // of unit alone is no input error.
    const int to = m_pressureUnit->index();
    if (auto p = ParseDouble(ToStdString(m_pressure->text().trimmed())))
        m_pressure->setText(Fixed(*p / kReferencePressure[m_lastPressureUnit] * kReferencePressure[to], 2));
    m_lastPressureUnit = to;
    rg_presstypeClick();
}

void AirGasTab::temperatureUnitChosen()
{
    const int to = m_temperatureUnit->index();
    if (auto t = ParseDouble(ToStdString(m_temperature->text().trimmed())); t && to != m_lastTemperatureUnit)
        m_temperature->setText(Fixed(to == 1 ? *t + kKelvinOffset : *t - kKelvinOffset, 2));
    m_lastTemperatureUnit = to;
    recalculate();
}

void AirGasTab::salinityChosen()
{
    // The range keeps its meaning: salinity = chlorinity × 1.806545.
    const bool chlorinity = m_chlorinity->isChecked();
    if (chlorinity != m_lastChlorinity) {
        const double f = chlorinity ? 1 / kSalinityPerChlorinity : kSalinityPerChlorinity;
        for (QLineEdit* e : { m_start, m_end })
            if (auto v = ParseDouble(ToStdString(e->text().trimmed())))
                e->setText(Fixed(std::min(*v * f, chlorinity ? 22.1417 : 40.0), 2));
    }
    m_lastChlorinity = chlorinity;
    m_rangeLabel->setText(chlorinity ? "Cl, g/kg" : "S, ‰");
    recalculate();
}

void AirGasTab::sb_humScroll(int position)
{
    m_humidity->setText(brenna::HumidityText(position, 10));
    recalculate();
}

int AirGasTab::saveAllKind() const
{
    return m_saveKind->index();
}

QString AirGasTab::tableHeader(SavingMode mode, const QDateTime& now) const
{
    const AirGasInputs& in = m_inputs;
    const int gas = static_cast<int>(in.gas);
    const bool air = in.gas == Gas::Air;
    const QString name = air ? "Air mixture (N2=" + m_nitrogen->text() + "%, " + "O2=" + m_oxygen->text() + "%, "
            + "Ar=" + m_argon->text() + "%)"
                             : kGases[gas];
    const QString g = kHeaderGas[gas];
    const QString u = kHeaderUnits[static_cast<int>(in.unit)];
    QString columns = window::Cell(*m_grid, 0, 0) + "\t[" + g + "]eq, " + u + "\t[" + g + "]eq/[" + g + "]°";
    if (air)
        columns += "\t[N2]eq, micromol/Kg\t[O2]eq, micromol/Kg\t[Ar]eq, micromol/Kg";
    return HeaderText(
        {
            name + " solubility data was saved in " + QLocale().toString(now, QLocale::ShortFormat),
            "External pressure:\t" + m_pressure->text() + " " + kPressureUnits[static_cast<int>(in.pressureUnit)],
            "Temperature\t" + m_temperature->text() + " " + (in.kelvin ? "K" : "°C"),
            QString(in.chlorinity ? "Chlorinity" : "Salinity") + " interval:\t" + m_start->text() + "-" + m_end->text()
                + "‰",
            "Number of points:\t" + m_points->currentText(),
            "",
            columns,
        },
        mode);
}

std::vector<QStringList> AirGasTab::tableRows() const
{
    const int columns = m_inputs.gas == Gas::Air ? 6 : 3;
    std::vector<QStringList> rows;
    for (int r = 1; r < m_grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << window::Cell(*m_grid, c, r);
        rows.push_back(cells);
    }
    return rows;
}

void AirGasTab::graph3D(Tfrm_3DG& window)
{
    TGraph3D& g = window.graph();
    const AirGasInputs in = m_inputs;
    if (!m_rangesSet) {
        const auto setup = AirGasSurfaceAxes(in, window.sx(), window.sy());
        SetGraph3DRanges(5, 5, 5, g, 0, 0, static_cast<float>(setup.y.to), static_cast<float>(setup.y.from),
            static_cast<float>(setup.x.to), static_cast<float>(setup.x.from));
        g.automaticZ = true;
        window.setTitleText(ToQString(setup.title));
        g.axes[0].title = ToQString(setup.x.name);
        g.axes[1].title = ToQString(setup.y.name);
        g.axes[2].title = ToQString(setup.valueName);
    }
    m_rangesSet = true;
    window.show();
    const float t0 = gas::CelsiusFrom(in.temperature, in.kelvin);
    const float p0 = in.pressure;
    const float salinitySpan = in.end - in.start;
    float xStep = 10 * salinitySpan * window.gx(), yStep = 10 * t0 * window.gy();
    switch (in.surfaceType) {
    case AirGasSurfaceType::SalinityTemperature:
        break;
    case AirGasSurfaceType::SalinityPressure:
        yStep = 10 * p0 * window.gy();
        break;
    case AirGasSurfaceType::TemperaturePressure:
        xStep = 10 * t0 * window.gx();
        yStep = 10 * p0 * window.gy();
        break;
    }
    BuildGraph3DSurface(
        g, [in](float x, float y) { return static_cast<double>(AirGasSurface(in, x, y)); }, xStep, yStep);
    DrawGraph3D(g);
}

} // namespace veltrane::welkin
