#include "brenna/window/seawater_tab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <tuple>

#include "brenna/window/gas_tab_controls.h"
#include "common/model/gas_result_text.h"
#include "common/model/number_parse.h"
#include "common/model/sweep_rows.h"
#include "common/window/chart_view.h"
#include "common/window/graph3d.h"
#include "common/window/key_filter.h"
#include "common/window/messages.h"
#include "common/window/option_lists.h"
#include "common/window/string_grid.h"
#include "common/window/surface_window.h"
#include "common/window/widgets.h"

namespace veltrane::brenna {

using namespace veltrane::window;

namespace {

const QStringList kMethods { "from Garcia-Gordon equation", "From Pitzer-Millero equation using ASW standards",
    "from Millero experimental data" };
//! The series of a method: Millero's data (blue), Pitzer-Millero (dark red), Garcia-Gordon (green).
int SeriesOf(gas::SeawaterMethod method)
{
    return 2 - static_cast<int>(method);
}

} // namespace

template <class Rules>
SeawaterTab<Rules>::SeawaterTab(const GasTabSettings& settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
{
    build();
    salinityChosen();
    rg_calcClick();
    rg_fromClick();
}

template <class Rules>
void SeawaterTab<Rules>::build()
{
    auto* inputs = new QWidget;
    auto* form = new QGridLayout(inputs);
    form->setContentsMargins(4, 4, 4, 4);
    form->setVerticalSpacing(3);
    int row = 0;

    m_salinity = MakeRadio("rb_sal4", "Salinity", true, inputs);
    m_chlorinity = MakeRadio("rb_clor4", "Chlorinity", false, inputs);
    form->addWidget(m_salinity, row, 0, 1, 2);
    form->addWidget(m_chlorinity, row++, 2, 1, 2);
    m_rangeLabel = MakeLabel("S, ‰", inputs, "lb_range4");
    form->addWidget(m_rangeLabel, row++, 0, 1, 4);
    form->addWidget(MakeLabel("from", inputs), row, 0);
    m_start = NumberEdit("Edit27", "0.00", inputs, true);
    form->addWidget(m_start, row, 1);
    form->addWidget(MakeLabel("to", inputs), row, 2);
    m_end = NumberEdit("Edit28", "20.00", inputs, true);
    form->addWidget(m_end, row++, 3);
    m_temperatureLabel = MakeLabel("t, °C", inputs, "lb_tem4");
    form->addWidget(m_temperatureLabel, row, 0);
    m_temperature = NumberEdit("Edit29", "25", inputs, true);
    form->addWidget(m_temperature, row, 1);
    if (m_settings.seawaterTemperatureUnit) {
        m_temperatureUnit = new RadioGroup("rg_tck", "", { "°C", "K" }, 0, inputs, Qt::Horizontal);
        form->addWidget(m_temperatureUnit, row, 2, 1, 2);
    }
    ++row;

    m_method = new RadioGroup("rg_from", "Method", kMethods, 0, inputs);
    form->addWidget(m_method, row++, 0, 1, 4);
    m_standard
        = new RadioGroup("rg_type_gg", "Select ASW standard", { "Millero ASW", "SSWE" }, 0, inputs, Qt::Horizontal);
    form->addWidget(m_standard, row++, 0, 1, 4);

    form->addWidget(MakeLabel("Points", inputs, "lb_num10"), row, 0);
    m_points = MakePointList("cb_10", { "50", "40", "30", "20", "10", "5", "Single point" }, "40", inputs);
    form->addWidget(m_points, row++, 1, 1, 2);

    form->addWidget(MakeLabel("Pressure", inputs, "lb_pr4"), row, 0);
    m_pressure = NumberEdit("ed_pr4", "760", inputs, true);
    form->addWidget(m_pressure, row++, 1);
    m_pressureUnit = new RadioGroup("rg_pr4", "", { "bar", "mm Hg", "kPa" }, 1, inputs, Qt::Horizontal);
    form->addWidget(m_pressureUnit, row++, 0, 1, 4);

    form->addWidget(MakeLabel("Humidity, %", inputs, "lb_hum4"), row, 0);
    m_humidity = NumberEdit("ed_hum4", "100", inputs, false);
    form->addWidget(m_humidity, row++, 1);
    const int scale = m_settings.humidityScale;
    m_humidityBar = MakeScrollBar("ScrollBar2", Qt::Horizontal, 0, 100 * scale, 100 * scale, inputs);
    m_humidityBar->setSingleStep(scale);
    m_humidityBar->setPageStep(10 * scale);
    form->addWidget(m_humidityBar, row++, 0, 1, 4);

    m_con = new RadioGroup("rg_con4", "Output unit", { "mg/kg water", "ml/kg water", "micromol/kg water" }, 2, inputs);
    form->addWidget(m_con, row++, 0, 1, 4);
    m_plot = new RadioGroup("rg_calc", "Plot", { "concentration", "ratio" }, 0, inputs, Qt::Horizontal);
    form->addWidget(m_plot, row++, 0, 1, 4);

    m_calculate = MakeButton("BitBtn5", " Calculate", inputs);
    form->addWidget(m_calculate, row++, 0, 1, 4);
    m_hypersaline = MakeButton("BitBtn3", "Calculate for hypersaline water", inputs);
    form->addWidget(m_hypersaline, row++, 0, 1, 4);
    m_compare = MakeButton("BitBtn11", "Compare models and experimental data", inputs);
    form->addWidget(m_compare, row++, 0, 1, 4);
    m_surfaceType = new RadioGroup("RadioGroup1", "3D surface", { "s, t", "s, p", "t, p" }, 0, inputs, Qt::Horizontal);
    form->addWidget(m_surfaceType, row++, 0, 1, 4);
    m_graph3D = MakeButton("BitBtn27", "3D-Graph", inputs);
    form->addWidget(m_graph3D, row++, 0, 1, 4);
    form->setRowStretch(row, 1);

    m_chart = new ChartView("Chart4");
    m_chart->addLine("from Millero experimental data", Qt::blue);
    m_chart->addLine("From Pitzer-Millero equation", QColor(138, 0, 0));
    m_chart->addLine("from Garcia-Gordon equation", QColor(0, 128, 0));
    ClearAndHideSeries(*m_chart);
    m_chart->setTitle("Oxygen solubility in sea water");
    m_grid = MakeStringGrid("sg_ex_10", GridShape { 3, 2, 0, 1, 110, false });
    SetCell(*m_grid, 1, 0, "[O₂]eq");
    SetCell(*m_grid, 2, 0, "[O₂]eq/[O₂]°");
    std::tie(m_readX, m_readY) = LayOutWorkingTab(*this, inputs, m_chart, m_grid, "lb_readx4", "lb_ready4");

    connect(m_calculate, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(m_hypersaline, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(m_compare, &QPushButton::clicked, this, [this] { BitBtn11Click(); });
    connect(m_salinity, &QRadioButton::toggled, this, [this] { salinityChosen(); });
    for (QLineEdit* e : { m_start, m_end, m_temperature, m_pressure })
        connect(e, &QLineEdit::textChanged, this, [this] { Edit23Change(); });
    connect(m_points, &QComboBox::currentTextChanged, this, [this] { Edit23Change(); });
    m_method->onChanged([this] { rg_fromClick(); });
    m_standard->onChanged([this] { rg_calcClick(); });
    m_plot->onChanged([this] { rg_calcClick(); });
    m_con->onChanged([this] { Edit23Change(); });
    m_pressureUnit->onChanged([this] { pressureUnitChosen(); });
    connect(m_humidityBar, &QScrollBar::valueChanged, this, [this](int p) { humidityScrolled(p); });
    if (m_settings.humidityChecked)
        OnEditFinished(
            *m_humidity, [this] { CheckHumidityEdit(*m_humidity, *m_humidityBar, m_settings.humidityScale); });
    if (m_temperatureUnit)
        m_temperatureUnit->onChanged([this] { rg_tckClick(); });
    m_surfaceType->onChanged([this] {
        m_rangesSet = false;
        if (m_surfaceTypeChanged)
            m_surfaceTypeChanged();
    });
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) { readout(v); });
    m_chart->chart()->legend()->setShowToolTips(true); // the whole title of an entry cut short
}

template <class Rules>
void SeawaterTab<Rules>::rg_tckClick()
{
    m_temperatureLabel->setText(m_temperatureUnit->index() == 1 ? "T, K" : "t, °C");
    ClearAndHideSeries(*m_chart);
    m_rangesSet = false;
}

template <class Rules>
gas::SeawaterInputs SeawaterTab<Rules>::inputs() const
{
    gas::SeawaterInputs in;
    in.chlorinity = m_chlorinity->isChecked();
    in.start = ToStdString(m_start->text());
    in.end = ToStdString(m_end->text());
    in.temperature = ToStdString(m_temperature->text());
    in.kelvin = m_temperatureUnit && m_temperatureUnit->index() == 1;
    in.method = static_cast<gas::SeawaterMethod>(m_method->index());
    in.standard = static_cast<gas::SeawaterStandard>(m_standard->index());
    in.points = ToStdString(m_points->currentText());
    in.pressure = ToStdString(m_pressure->text());
    in.pressureUnit = static_cast<gas::PressureUnit>(m_pressureUnit->index());
    in.humidity = ToStdString(m_humidity->text());
    in.unit = static_cast<gas::SolubilityUnit>(m_con->index());
    return in;
}

template <class Rules>
void SeawaterTab<Rules>::cb_numChange()
{
    if (m_clearBeforeCalculate)
        ClearAndHideSeries(*m_chart);
    auto rows
        = SweepRows(ToStdString(m_start->text()), ToStdString(m_end->text()), ToStdString(m_points->currentText()), 2);
    if (rows && !rows->empty())
        WriteSweepColumn(*m_grid, *rows);
}

template <class Rules>
void SeawaterTab<Rules>::Edit23Change()
{
    cb_numChange();
}

template <class Rules>
void SeawaterTab<Rules>::rg_fromClick()
{
    const bool pitzer = m_method->index() == 1;
    m_standard->setEnabled(pitzer);
    m_hypersaline->setVisible(m_method->index() == 0);
    Edit23Change();
}

template <class Rules>
void SeawaterTab<Rules>::rg_calcClick()
{
    m_chart->setAxisTitles(m_chart->bottomAxis()->titleText(),
        m_plot->index() == 1 ? QString() : QStringLiteral("[O2], micromol/Kg sea water"));
    Edit23Change();
}

template <class Rules>
void SeawaterTab<Rules>::salinityChosen()
{
    const bool s = m_salinity->isChecked();
    m_chart->setAxisTitles(s ? "S, ‰" : "Clorinity ‰", m_chart->leftAxis()->titleText());
    m_rangeLabel->setText(s ? "S, ‰" : "Clorinity, ‰");
    SetCell(*m_grid, 0, 0, s ? "salinity, ‰" : "Clorinity, ‰");
    Edit23Change();
}

template <class Rules>
void SeawaterTab<Rules>::pressureUnitChosen()
{
    static const char* const kDefaults[] = { "1.0", "760", "101.325" };
    m_pressure->setText(kDefaults[m_pressureUnit->index()]);
}

template <class Rules>
void SeawaterTab<Rules>::humidityScrolled(int position)
{
    m_humidity->setText(HumidityText(position, m_settings.humidityScale));
    ClearAndHideSeries(*m_chart);
    ClearResultCells(*m_grid);
}

template <class Rules>
void SeawaterTab<Rules>::writeRows(const gas::SweepResult<typename Rules::Real>& rows, gas::SeawaterMethod method)
{
    if (rows.column0.empty())
        return;
    WriteSweepColumn(*m_grid, rows.column0);
    const auto [d1, d2] = gas::SeawaterDecimals(method);
    WriteResultColumn(*m_grid, 1, rows.value, d1);
    WriteResultColumn(*m_grid, 2, rows.second, d2);
    QXYSeries* s = m_chart->xySeries(SeriesOf(method));
    const bool ratio = m_plot->index() == 1;
    QList<QPointF> points;
    for (std::size_t i = 0; i < rows.value.size(); ++i) {
        if (i < rows.charted.size() && !rows.charted[i])
            continue;
        const double x = ParseDouble(rows.column0[i]).valueOr(0);
        points << QPointF(x, static_cast<double>(ratio ? rows.second[i] : rows.value[i]));
    }
    s->replace(points);
    m_chart->rescale();
}

template <class Rules>
void SeawaterTab<Rules>::calculate(bool hypersaline)
{
    auto in = inputs();
    in.hypersaline = hypersaline;
    const auto rows = gas::CalculateSeawater<Rules>(in);
    if (m_clearBeforeCalculate)
        ClearAndHideSeries(*m_chart);
    ShowModelMessages(rows.messages);
    if (!rows.writtenBack.empty()) {
        const QSignalBlocker block(m_temperature);
        m_temperature->setText(ToQString(rows.writtenBack));
    }
    writeRows(rows, in.method);
}

template <class Rules>
void SeawaterTab<Rules>::BitBtn5Click()
{
    calculate(false);
}

template <class Rules>
void SeawaterTab<Rules>::BitBtn3Click()
{
    calculate(true);
}

template <class Rules>
void SeawaterTab<Rules>::BitBtn11Click()
{
    m_clearBeforeCalculate = false;
    ClearAndHideSeries(*m_chart);
    const auto runs = gas::CompareSeawaterMethods<Rules>(inputs());
    for (std::size_t m = 0; m < runs.size(); ++m) {
        const auto method = static_cast<gas::SeawaterMethod>(m);
        ShowModelMessages(runs[m].rows.messages);
        writeRows(runs[m].rows, method);
        QXYSeries* s = m_chart->xySeries(SeriesOf(method));
        s->setName(ToQString(runs[m].title));
        SetInLegend(*s, true);
    }
    m_clearBeforeCalculate = true;
    ClearResultCells(*m_grid);
}

template <class Rules>
void SeawaterTab<Rules>::readout(QPointF value)
{
    ShowPointerReadout(*m_readX, *m_readY, value, EditNumber(*m_end), { "S‰=", 4, 1, "O2=", 4, 1 });
}

template <class Rules>
QString SeawaterTab<Rules>::tableHeader() const
{
    return "Oxygen solubility in sea water, " + kMethods[m_method->index()];
}

template <class Rules>
void SeawaterTab<Rules>::BitBtn27Click(Tfrm_3DG& window)
{
    TGraph3D& g = window.graph();
    const auto in = inputs();
    if (!m_rangesSet) {
        veltrane::Messages messages;
        auto centre
            = gas::SeawaterSurfaceCentre(in, static_cast<gas::SeawaterSurfaceType>(m_surfaceType->index()), messages);
        ShowModelMessages(messages);
        if (!centre) {
            ShowError("Error:", ToQString(centre.error()));
            return;
        }
        m_surface = *centre;
        const auto setup = gas::SeawaterSurfaceAxes(in, m_surface, window.sx(), window.sy());
        m_salinitySpan = setup.x.to - setup.x.from;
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
    const float t0 = m_surface.temperature, p0 = m_surface.pressure;
    const float sSpan = static_cast<float>(m_salinitySpan);
    float xStep = 10 * sSpan * window.gx(), yStep = 10 * t0 * window.gy();
    switch (m_surface.type) {
    case gas::SeawaterSurfaceType::SalinityTemperature:
        break;
    case gas::SeawaterSurfaceType::SalinityPressure:
        yStep = 10 * p0 * window.gy();
        break;
    case gas::SeawaterSurfaceType::TemperaturePressure:
        xStep = 10 * t0 * window.gx();
        yStep = 10 * p0 * window.gy();
        break;
    }
    const auto surface = m_surface;
    BuildGraph3DSurface(
        g, [surface](float x, float y) { return static_cast<double>(gas::SeawaterSurface(surface, x, y)); }, xStep,
        yStep);
    DrawGraph3D(g);
    BitBtn5Click();
}

template class SeawaterTab<gas::BrennaRules>;
template class SeawaterTab<gas::WelkinRules>;

} // namespace veltrane::brenna
