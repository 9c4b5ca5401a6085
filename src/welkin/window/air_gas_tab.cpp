#include "welkin/window/air_gas_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <tuple>

#include "common/model/constants.h"
#include "common/model/gas_result_text.h"
#include "common/model/number_parse.h"
#include "common/model/number_text.h"
#include "common/window/chart_view.h"
#include "common/window/document_text.h"
#include "common/window/gas/gas_fields.h"
#include "common/window/messages.h"
#include "common/window/option_lists.h"
#include "common/window/save_session.h"
#include "common/window/string_grid.h"
#include "common/window/surface_window.h"
#include "common/window/tab_controls.h"
#include "common/window/widgets.h"

namespace veltrane::welkin {

using namespace veltrane::window;
using namespace veltrane::window::gastabs;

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

//! The text of an input as the tab writes it back: with `decimals` decimals
//! where that is the same number, else with the digits the number has, so that
//! writing it back never changes a number typed.
QString Shown(float value, int decimals)
{
    const QString fixed = Fixed(value, decimals);
    if (static_cast<float>(ParseDouble(ToStdString(fixed)).valueOr(0)) == value)
        return fixed;
    return QString::number(static_cast<double>(value), 'g', 7);
}

QString ResultCell(float value, int decimals)
{
    return ToQString(gas::ResultText(static_cast<double>(value), decimals));
}

} // namespace

AirGasTab::AirGasTab(QWidget* parent)
    : WorkingTab(parent)
{
    build();
    recalculate();
}

void AirGasTab::build()
{
    QGridLayout& form = makeInputs();
    QWidget* inputs = m_inputPanel;
    int row = 0;

    m_range = AddSalinityRange(form, row, { "rb_sal5", "rb_clor5", "lb_range5" },
        { "lb_from5", "S from", "ed_start", "0.00", AmountRule({}, "‰") },
        { "lb_to5", "S to", "ed_end", "40", AmountRule({}, "‰") });

    form.addWidget(MakeLabel("Temperature", inputs, "lb_tem5"), row, 0, 1, 2);
    m_temperature = MakeRangeEdit("ed_tem", "25", TemperatureRule("Temperature", false), inputs);
    form.addWidget(m_temperature, row, 2);
    m_temperatureUnit = new ChoiceGroup("rg_t", "", { "°C", "K" }, 0, inputs, Qt::Horizontal);
    form.addWidget(m_temperatureUnit, row++, 3);

    form.addWidget(MakeLabel("Pressure", inputs, "lb_press5"), row, 0, 1, 2);
    m_pressure = MakeRangeEdit("ed_press", "1", AmountRule("Pressure", "bar"), inputs);
    form.addWidget(m_pressure, row++, 2);
    m_pressureUnit = new ChoiceGroup("rg_presstype", "", kPressureUnits, 0, inputs, Qt::Horizontal);
    form.addWidget(m_pressureUnit, row++, 0, 1, 4);

    form.addWidget(MakeLabel("Points", inputs, "lb_points5"), row, 0, 1, 2);
    m_points = MakePointList("cb_points", { "50", "40", "30", "20", "10", "5", "Single point" }, "40", inputs);
    form.addWidget(m_points, row++, 2, 1, 2);

    m_gas = new ChoiceGroup("rg_gas", "Gas", kGases, 0, inputs, Qt::Horizontal);
    m_components = MakeCheck("cb_solshow", "Show air components solubilities", false, inputs);
    m_mixture = MakeCheck("cb_mixture", "Gas mixture", false, inputs);
    AddFullRows(form, row, { m_gas, m_components, m_mixture });
    m_mixturePanel = new QWidget(inputs);
    m_mixturePanel->setObjectName("pn_mixture");
    auto* mixture = new QHBoxLayout(m_mixturePanel);
    mixture->setContentsMargins(0, 0, 0, 0);
    m_nitrogen = MakeNumberField("ed_N", "78.08", AmountRule("N₂", "%"), m_mixturePanel, 60);
    m_oxygen = MakeNumberField("ed_O", "20.95", AmountRule("O₂", "%"), m_mixturePanel, 60);
    m_argon = MakeNumberField("ed_Ar", "0.93", AmountRule("Ar", "%"), m_mixturePanel, 60);
    for (auto [label, edit] :
        { std::pair { "N₂, %", m_nitrogen }, std::pair { "O₂, %", m_oxygen }, std::pair { "Ar, %", m_argon } }) {
        mixture->addWidget(MakeLabel(label, m_mixturePanel));
        mixture->addWidget(edit);
    }
    form.addWidget(m_mixturePanel, row++, 0, 1, 4);

    m_con = new ChoiceGroup(
        "rg_conc", kUnitCaption[0], { "mg/kg water", "ml/kg water", "micromol/kg water" }, 2, inputs, Qt::Horizontal);
    m_plot = new ChoiceGroup("rg_rel", "Plot", { "concentration", "ratio" }, 0, inputs, Qt::Horizontal);
    AddFullRows(form, row, { m_con, m_plot });

    m_hum = AddHumidityFields(form, row, "lb_hm", "ed_hm", "sb_hum", 10, 70, 2);

    m_calculate = MakeButton("bb_aircalc", " Calculate", inputs);
    m_calculate->hide();
    form.addWidget(m_calculate, row++, 0, 1, 4);
    addSurfaceControls(form, row, "rg_3dtype", { "s and t", "s and p", "t and p" }, "BitBtn4");
    m_saveGraph = MakeButton("BitBtn20", "Save Graph", inputs);
    m_saveTable = MakeButton("BitBtn21", "Save Table", inputs);
    form.addWidget(m_saveGraph, row, 0, 1, 2);
    form.addWidget(m_saveTable, row++, 2, 1, 2);
    m_saveAll = MakeButton("BitBtn22", "Save all", inputs);
    m_saveKind = new ChoiceGroup("rg_stype", "", { "As files", "RTF-file" }, 1, inputs, Qt::Horizontal);
    form.addWidget(m_saveAll, row, 0, 1, 2);
    form.addWidget(m_saveKind, row++, 2, 1, 2);

    auto* chart = new ChartView("Chart5");
    chart->addLine("Air", Qt::blue);
    chart->addLine("Oxygen", Qt::red);
    chart->addLine("Nitrogen", QColor(0, 128, 0));
    chart->addLine("Argon", Qt::green);
    ClearChart(*chart);
    layOut(chart, MakeStringGrid("sg_sol", GridShape { 6, 2, 0, 1, 110, false }), "lb_readx5", "lb_ready5");
    SetCell(*m_grid, 3, 0, "[N₂]eq, µmol/kg");
    SetCell(*m_grid, 4, 0, "[O₂]eq, µmol/kg");
    SetCell(*m_grid, 5, 0, "[Ar]eq, µmol/kg");

    // Leaving, or Enter in, an edit or the point list recalculates.
    for (QWidget* w : std::initializer_list<QWidget*> { m_range.range.start, m_range.range.end, m_temperature,
             m_pressure, m_nitrogen, m_oxygen, m_argon, m_hum.field, m_points })
        w->installEventFilter(this);
    connect(m_calculate, &QPushButton::clicked, this, [this] { recalculate(); });
    connect(m_points, &QComboBox::currentIndexChanged, this, [this] { recalculate(); });
    connect(m_hum.bar, &QScrollBar::valueChanged, this, [this](int p) { sb_humScroll(p); });
    connect(m_range.salinity, &QRadioButton::toggled, this, [this] { salinityChosen(); });
    for (ChoiceGroup* g : { m_gas, m_con, m_plot })
        g->onChanged([this] { rg_presstypeClick(); });
    m_pressureUnit->onChanged([this] { pressureUnitChosen(); });
    m_temperatureUnit->onChanged([this] { temperatureUnitChosen(); });
    for (QCheckBox* c : { m_components, m_mixture })
        connect(c, &QCheckBox::toggled, this, [this] { recalculate(); });
    m_surfaceType->onChanged([this] {
        recalculate();
        surfaceNoLongerHolds();
    });
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) {
        ShowPointerReadout(*m_readX, *m_readY, v, m_inputs.end, { "S‰=", 4, 1, "C=", 4, 1 });
    });
}

AirGasFocus AirGasTab::focusOf(QObject* control) const
{
    if (control == m_range.range.start)
        return AirGasFocus::Start;
    if (control == m_range.range.end)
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

void AirGasTab::readSwitches(AirGasInputs& in) const
{
    in.chlorinity = m_range.chlorinity->isChecked();
    in.kelvin = m_temperatureUnit->index() == 1;
    in.pressureUnit = static_cast<PressureUnit>(m_pressureUnit->index());
    in.gas = static_cast<Gas>(m_gas->index());
    in.unit = static_cast<SolubilityUnit>(m_con->index());
    in.plotRatio = m_plot->index() == 1;
    in.mixture = m_mixture->isChecked();
    in.showComponents = m_components->isChecked();
    in.surfaceType = static_cast<AirGasSurfaceType>(m_surfaceType->index());
}

void AirGasTab::updateRules()
{
    const bool chlorinity = m_range.chlorinity->isChecked();
    const QString range = chlorinity ? "Cl" : "S";
    const QString rangeUnit = chlorinity ? "g/kg" : "‰";
    m_range.range.start->setRule(AmountRule(range + " from", rangeUnit));
    m_range.range.end->setRule(AmountRule(range + " to", rangeUnit));
    m_temperature->setRule(TemperatureRule("Temperature", m_temperatureUnit->index() == 1));
    m_pressure->setRule(AmountRule("Pressure", kPressureUnits.value(m_pressureUnit->index())));
}

AirGasTexts AirGasTab::texts() const
{
    AirGasTexts t;
    t.start = ToStdString(m_range.range.start->text().trimmed());
    t.end = ToStdString(m_range.range.end->text().trimmed());
    t.temperature = ToStdString(m_temperature->text().trimmed());
    t.pressure = ToStdString(m_pressure->text().trimmed());
    t.points = ToStdString(m_points->currentText());
    t.humidity = ToStdString(m_hum.field->text().trimmed());
    t.nitrogen = ToStdString(m_nitrogen->text().trimmed());
    t.oxygen = ToStdString(m_oxygen->text().trimmed());
    t.argon = ToStdString(m_argon->text().trimmed());
    return t;
}

void AirGasTab::recalculate(AirGasFocus focus)
{
    if (m_recalculating)
        return;
    const QScopedValueRollback busy(m_recalculating, true);
    AirGasInputs in = m_inputs;
    readSwitches(in);
    updateRules();
    const bool numbers
        = ReadShownFields(*this,
              { m_range.range.start, m_range.range.end, m_temperature, m_pressure, m_nitrogen, m_oxygen, m_argon })
        && ReadHumidity(*m_hum.field);
    const veltrane::Messages messages = numbers ? ValidateAirGasInputs(texts(), in, focus) : veltrane::Messages {};
    if (!numbers || !messages.empty()) {
        // A number refused (by its field, or by the range the tables cover): its
        // message, and the inputs of the last calculation shown again.
        ShowModelMessages(messages);
        ShowAirGas();
        return;
    }
    m_inputs = in;
    m_table = ComputeAirGas(m_inputs);
    ShowAirGas();
    showTable();
}

void AirGasTab::ShowAirGas()
{
    const AirGasInputs& in = m_inputs;
    {
        // the switches of the inputs shown
        const QSignalBlocker salinity(m_range.salinity), chlorinity(m_range.chlorinity), mixture(m_mixture),
            components(m_components);
        (in.chlorinity ? m_range.chlorinity : m_range.salinity)->setChecked(true);
        m_mixture->setChecked(in.mixture);
        m_components->setChecked(in.showComponents);
        m_temperatureUnit->setIndexQuietly(in.kelvin ? 1 : 0);
        m_pressureUnit->setIndexQuietly(static_cast<int>(in.pressureUnit));
        m_gas->setIndexQuietly(static_cast<int>(in.gas));
        m_con->setIndexQuietly(static_cast<int>(in.unit));
        m_plot->setIndexQuietly(in.plotRatio ? 1 : 0);
        m_surfaceType->setIndexQuietly(static_cast<int>(in.surfaceType));
        m_lastChlorinity = in.chlorinity;
        m_lastPressureUnit = static_cast<int>(in.pressureUnit);
        m_lastTemperatureUnit = in.kelvin ? 1 : 0;
        m_range.label->setText(in.chlorinity ? "Cl, g/kg" : "S, ‰");
    }
    updateRules();
    m_range.range.start->setText(Shown(in.start, 2));
    m_range.range.end->setText(Shown(in.end, 2));
    m_temperature->setText(Shown(in.temperature, 2));
    m_pressure->setText(Shown(in.pressure, 2));
    m_nitrogen->setText(Shown(in.nitrogen, 2));
    m_oxygen->setText(Shown(in.oxygen, 2));
    m_argon->setText(Shown(in.argon, 2));
    m_hum.field->setText(Shown(in.humidity, 1));
    {
        const QSignalBlocker block(m_hum.bar);
        m_hum.bar->setValue(static_cast<int>(std::lround(in.humidity * 10)));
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
    m_con->setTitle(kUnitCaption[gas]);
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
    ClearCells(*m_grid);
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

    ClearChart(*m_chart);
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
            SetInLegend(*m_chart->xySeries(s), true);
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
    if (auto p = m_pressure->peek())
        m_pressure->setText(Fixed(*p / kReferencePressure[m_lastPressureUnit] * kReferencePressure[to], 2));
    m_lastPressureUnit = to;
    rg_presstypeClick();
}

void AirGasTab::temperatureUnitChosen()
{
    const int to = m_temperatureUnit->index();
    if (auto t = m_temperature->peek(); t && to != m_lastTemperatureUnit)
        m_temperature->setText(Fixed(to == 1 ? *t + kKelvinOffset : *t - kKelvinOffset, 2));
    m_lastTemperatureUnit = to;
    recalculate();
}

void AirGasTab::salinityChosen()
{
    // The range keeps its meaning: salinity = chlorinity × 1.806545.
    const bool chlorinity = m_range.chlorinity->isChecked();
    if (chlorinity != m_lastChlorinity) {
        const double f = chlorinity ? 1 / kSalinityPerChlorinity : kSalinityPerChlorinity;
        for (NumberField* e : { m_range.range.start, m_range.range.end })
            if (auto v = e->peek())
                e->setText(Fixed(std::min(*v * f, chlorinity ? 22.1417 : 40.0), 2));
    }
    m_lastChlorinity = chlorinity;
    m_range.label->setText(chlorinity ? "Cl, g/kg" : "S, ‰");
    recalculate();
}

void AirGasTab::sb_humScroll(int position)
{
    m_hum.field->setText(HumidityText(position, 10));
    recalculate();
}

int AirGasTab::saveAllKind() const
{
    return m_saveKind->index();
}

QString AirGasTab::tableHeader() const
{
    return tableHeader(SavingMode::Interactive).section(QStringLiteral("\r\n"), 0, 0);
}

void AirGasTab::saveTable(SaveSession& saving) const
{
    saving.saveTable(tableRows(), tableHeader(saving.mode()));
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
            QString(in.chlorinity ? "Chlorinity" : "Salinity") + " interval:\t" + m_range.range.start->text() + "-"
                + m_range.range.end->text() + "‰",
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
    const AirGasInputs in = m_inputs;
    std::optional<gas::SurfaceSetup> axes;
    if (!m_rangesSet)
        axes = AirGasSurfaceAxes(in, window.sx(), window.sy());
    m_rangesSet = true;
    ShowSurface(window, axes ? &*axes : nullptr,
        { gas::VariablesOf(in.surfaceType), in.end - in.start, gas::CelsiusFrom(in.temperature, in.kelvin),
            in.pressure },
        [in](float x, float y) { return static_cast<double>(AirGasSurface(in, x, y)); });
}

} // namespace veltrane::welkin
