/*
 * Lets the user choose a range of salinity or chlorinity and shows the oxygen solubility over it
 * as a table and curves, with a 3D surface on request. readInputs() checks the fields, inputs()
 * packs them as text, the model in gas:: computes, and writeRows() fills the grid and one chart
 * series. Most input changes go through Edit23Change(), which drops the curves and previews the
 * first column. m_clearBeforeCalculate holds that clearing back during a comparison, and
 * m_rangesSet decides whether the surface gets new axes. build() must run before the handlers,
 * which use the controls it makes.
 */
#include "common/window/gas/seawater_tab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLegend>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <tuple>

#include "common/model/gas_result_text.h"
#include "common/model/number_parse.h"
#include "common/model/sweep_rows.h"
#include "common/window/chart_view.h"
#include "common/window/messages.h"
#include "common/window/option_lists.h"
#include "common/window/string_grid.h"
#include "common/window/surface_window.h"
#include "common/window/tab_controls.h"
#include "common/window/widgets.h"

namespace veltrane::window::gastabs {

namespace {

// The position of a text is the button index that inputs() casts to gas::SeawaterMethod, so the
// order must follow that enum.
const QStringList kMethods { "from Garcia-Gordon equation", "From Pitzer-Millero equation using ASW standards",
    "from Millero experimental data" };
//! The series of a method: Millero's data (blue), Pitzer-Millero (dark red), Garcia-Gordon (green).
int SeriesOf(gas::SeawaterMethod method)
{
    // The chart's lines are added in the reverse order of the methods: Garcia-Gordon is method 0
    // and the third line, 2 - 0 = 2.
    return 2 - static_cast<int>(method);
}

} // namespace

template <class Rules>
SeawaterTab<Rules>::SeawaterTab(const GasTabSettings& settings, QWidget* parent)
    : WorkingTab(parent)
    , m_settings(settings)
{
    build();
    // Run once by hand to set the state the signals set later: axis titles, field rules, first
    // column, the enabled standard and the visible hypersaline button.
    salinityChosen();
    rg_calcClick();
    rg_fromClick();
}

template <class Rules>
void SeawaterTab<Rules>::build()
{
    QGridLayout& form = makeInputs();
    QWidget* inputs = m_inputPanel;
    int row = 0;

    // The rules start without a name; updateRules(), reached from salinityChosen() in the
    // constructor, replaces them with named ones.
    m_range = AddSalinityRange(form, row, { "rb_sal4", "rb_clor4", "lb_range4" },
        { "lb_from4", "S from", "Edit27", "0.00", AmountRule({}, "‰") },
        { "lb_to4", "S to", "Edit28", "20.00", AmountRule({}, "‰") });
    m_temperatureLabel = MakeLabel("t, °C", inputs, "lb_tem4");
    form.addWidget(m_temperatureLabel, row, 0);
    m_temperature = MakeNumberField("Edit29", "25", TemperatureRule("t", false), inputs);
    form.addWidget(m_temperature, row, 1);
    // Without this setting m_temperatureUnit stays null, which inputs() and updateRules() read as
    // °C.
    if (m_settings.seawaterTemperatureUnit) {
        m_temperatureUnit = new ChoiceGroup("rg_tck", "", { "°C", "K" }, 0, inputs, Qt::Horizontal);
        form.addWidget(m_temperatureUnit, row, 2, 1, 2);
    }
    ++row;

    // The index of a button in this group, as in the standard and output unit groups, is cast
    // straight to a model enum in inputs(); reordering the texts changes the calculation.
    m_method = new ChoiceGroup("rg_from", "Method", kMethods, 0, inputs);
    m_standard
        = new ChoiceGroup("rg_type_gg", "Select ASW standard", { "Millero ASW", "SSWE" }, 0, inputs, Qt::Horizontal);
    AddFullRows(form, row, { m_method, m_standard });

    form.addWidget(MakeLabel("Points", inputs, "lb_num10"), row, 0);
    m_points = MakePointList("cb_10", { "50", "40", "30", "20", "10", "5", "Single point" }, "40", inputs);
    form.addWidget(m_points, row++, 1, 1, 2);

    m_pr = AddPressureFields(form, row, "lb_pr4", "ed_pr4", "rg_pr4");
    m_hum = AddHumidityFields(form, row, "lb_hum4", "ed_hum4", "ScrollBar2", m_settings.humidityScale);

    m_con = new ChoiceGroup("rg_con4", "Output unit", { "mg/kg water", "ml/kg water", "micromol/kg water" }, 2, inputs);
    m_plot = new ChoiceGroup("rg_calc", "Plot", { "concentration", "ratio" }, 0, inputs, Qt::Horizontal);
    AddFullRows(form, row, { m_con, m_plot });

    m_calculate = MakeButton("BitBtn5", " Calculate", inputs);
    m_hypersaline = MakeButton("BitBtn3", "Calculate for hypersaline water", inputs);
    m_compare = MakeButton("BitBtn11", "Compare models and experimental data", inputs);
    AddFullRows(form, row, { m_calculate, m_hypersaline, m_compare });
    addSurfaceControls(form, row, "RadioGroup1", { "s, t", "s, p", "t, p" }, "BitBtn27");

    auto* chart = new ChartView("Chart4");
    // SeriesOf() depends on the order of these three calls.
    chart->addLine("from Millero experimental data", Qt::blue);
    chart->addLine("From Pitzer-Millero equation", QColor(138, 0, 0));
    chart->addLine("from Garcia-Gordon equation", QColor(0, 128, 0));
    ClearChart(*chart);
    chart->setTitle("Oxygen solubility in sea water");
    layOut(chart, MakeStringGrid("sg_ex_10", GridShape { 3, 2, 0, 1, 110, false }), "lb_readx4", "lb_ready4");
    SetCell(*m_grid, 1, 0, "[O₂]eq");
    SetCell(*m_grid, 2, 0, "[O₂]eq/[O₂]°");

    // Connected once the controls, chart and grid exist, because a handler may touch nearly all of
    // them.
    connect(m_calculate, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(m_hypersaline, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(m_compare, &QPushButton::clicked, this, [this] { BitBtn11Click(); });
    // toggled fires on checking and on unchecking, so this one connection serves both salinity and
    // chlorinity.
    connect(m_range.salinity, &QRadioButton::toggled, this, [this] { salinityChosen(); });
    for (NumberField* e : { m_range.range.start, m_range.range.end, m_temperature, m_pr.field })
        connect(e, &QLineEdit::textChanged, this, [this] { Edit23Change(); });
    connect(m_points, &QComboBox::currentTextChanged, this, [this] { Edit23Change(); });
    m_method->onChanged([this] { rg_fromClick(); });
    m_standard->onChanged([this] { rg_calcClick(); });
    m_plot->onChanged([this] { rg_calcClick(); });
    m_con->onChanged([this] { Edit23Change(); });
    connect(m_hum.bar, &QScrollBar::valueChanged, this, [this](int p) { humidityScrolled(p); });
    if (m_settings.humidityChecked)
        CheckHumidityOnCommit(*m_hum.field, *m_hum.bar, m_settings.humidityScale);
    if (m_temperatureUnit)
        m_temperatureUnit->onChanged([this] { rg_tckClick(); });
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) { readout(v); });
    m_chart->chart()->legend()->setShowToolTips(true); // the whole title of an entry cut short
}

// The number typed is kept as it is; what changes is the label, the rule it is checked by and the
// unit that inputs() reports.
template <class Rules>
void SeawaterTab<Rules>::rg_tckClick()
{
    m_temperatureLabel->setText(m_temperatureUnit->index() == 1 ? "T, K" : "t, °C");
    updateRules();
    ClearChart(*m_chart);
    // Makes the next press of the 3D button read the fields and work out its axes again.
    m_rangesSet = false;
}

// Keeps the rules in step with the two choices they depend on. With chlorinity and K chosen, the
// fields are named "Clorinity from", "Clorinity to" and "T"; with salinity and °C, "S from", "S
// to" and "t".
template <class Rules>
void SeawaterTab<Rules>::updateRules()
{
    const QString range = m_range.salinity->isChecked() ? "S" : "Clorinity";
    m_range.range.start->setRule(AmountRule(range + " from", "‰"));
    m_range.range.end->setRule(AmountRule(range + " to", "‰"));
    const bool kelvin = m_temperatureUnit && m_temperatureUnit->index() == 1;
    m_temperature->setRule(TemperatureRule(kelvin ? "T" : "t", kelvin));
}

template <class Rules>
bool SeawaterTab<Rules>::readInputs()
{
    // Humidity is checked only when the other fields pass. On false the callers return before they
    // clear or compute anything, so the earlier results stay on screen.
    return ReadFields({ m_range.range.start, m_range.range.end, m_temperature, m_pr.field })
        && ReadHumidity(*m_hum.field);
}

// Numbers are passed on as the text typed and nothing is checked here, so call readInputs() first.
// The hypersaline mark is left at its default; calculate() sets it.
template <class Rules>
gas::SeawaterInputs SeawaterTab<Rules>::inputs() const
{
    gas::SeawaterInputs in;
    in.chlorinity = m_range.chlorinity->isChecked();
    in.start = ToStdString(m_range.range.start->text());
    in.end = ToStdString(m_range.range.end->text());
    in.temperature = ToStdString(m_temperature->text());
    in.kelvin = m_temperatureUnit && m_temperatureUnit->index() == 1;
    in.method = static_cast<gas::SeawaterMethod>(m_method->index());
    in.standard = static_cast<gas::SeawaterStandard>(m_standard->index());
    in.points = ToStdString(m_points->currentText());
    in.pressure = ToStdString(m_pr.field->text());
    in.pressureUnit = static_cast<gas::PressureUnit>(m_pr.unit->index());
    in.humidity = ToStdString(m_hum.field->text());
    in.unit = static_cast<gas::SolubilityUnit>(m_con->index());
    return in;
}

template <class Rules>
void SeawaterTab<Rules>::cb_numChange()
{
    // The flag is false while BitBtn11Click() runs, so a signal arriving then cannot wipe curves
    // already drawn.
    if (m_clearBeforeCalculate)
        ClearChart(*m_chart);
    auto rows = SweepRows(ToStdString(m_range.range.start->text()), ToStdString(m_range.range.end->text()),
        ToStdString(m_points->currentText()), 2);
    // While a range is half typed there may be no rows; the column then keeps its last contents.
    if (rows && !rows->empty())
        WriteSweepColumn(*m_grid, *rows);
}

template <class Rules>
void SeawaterTab<Rules>::Edit23Change()
{
    cb_numChange();
}

// The standard can be chosen only for Pitzer-Millero (index 1) and the hypersaline button shows
// only for Garcia-Gordon (index 0); for Millero's data neither is offered.
template <class Rules>
void SeawaterTab<Rules>::rg_fromClick()
{
    const bool pitzer = m_method->index() == 1;
    m_standard->setEnabled(pitzer);
    m_hypersaline->setVisible(m_method->index() == 0);
    Edit23Change();
}

// Also serves a change of the standard. setAxisTitles() takes both titles, so the bottom one is
// read back and passed on unchanged. A ratio has no unit, hence the empty title.
template <class Rules>
void SeawaterTab<Rules>::rg_calcClick()
{
    m_chart->setAxisTitles(m_chart->bottomAxis()->titleText(),
        m_plot->index() == 1 ? QString() : QStringLiteral("[O2], micromol/Kg sea water"));
    Edit23Change();
}

// The counterpart of rg_calcClick() for the bottom axis: here the left title is the one passed
// back unchanged. Updates whatever names the swept quantity, then renews the preview.
template <class Rules>
void SeawaterTab<Rules>::salinityChosen()
{
    const bool s = m_range.salinity->isChecked();
    m_chart->setAxisTitles(s ? "S, ‰" : "Clorinity ‰", m_chart->leftAxis()->titleText());
    m_range.label->setText(s ? "S, ‰" : "Clorinity, ‰");
    updateRules();
    SetCell(*m_grid, 0, 0, s ? "salinity, ‰" : "Clorinity, ‰");
    Edit23Change();
}

// Results on screen belong to the old humidity, so both chart and cells are cleared, whatever
// m_clearBeforeCalculate says.
template <class Rules>
void SeawaterTab<Rules>::humidityScrolled(int position)
{
    m_hum.field->setText(HumidityText(position, m_settings.humidityScale));
    ClearChart(*m_chart);
    ClearCells(*m_grid);
}

// Expects column0, and second when the ratio is plotted, to be at least as long as value, since
// they share its index. An empty result leaves the grid and chart untouched.
template <class Rules>
void SeawaterTab<Rules>::writeRows(const gas::SweepResult<typename Rules::Real>& rows, gas::SeawaterMethod method)
{
    if (rows.column0.empty())
        return;
    WriteSweepColumn(*m_grid, rows.column0);
    const auto [d1, d2] = gas::SeawaterDecimals(method);
    WriteResultColumn(*m_grid, 1, ResultCells(rows.value, d1));
    WriteResultColumn(*m_grid, 2, ResultCells(rows.second, d2));
    QXYSeries* s = m_chart->xySeries(SeriesOf(method));
    const bool ratio = m_plot->index() == 1;
    QList<QPointF> points;
    for (std::size_t i = 0; i < rows.value.size(); ++i) {
        // A row marked as not charted stays in the table but gets no point; a row past the end of
        // the marks is charted. With three values and marks true, false, rows 0 and 2 are plotted.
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
    if (!readInputs())
        return;
    auto in = inputs();
    in.hypersaline = hypersaline;
    // Millero's data are for 25 °C: the rows are computed there, the message
    // says so, and the temperature typed stays in its edit.
    const auto rows = gas::CalculateSeawater<Rules>(in);
    if (m_clearBeforeCalculate)
        ClearChart(*m_chart);
    // Messages are shown before the rows are written, and also when there are no rows.
    ShowModelMessages(rows.messages);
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
    if (!readInputs())
        return;
    // Must be set back to true at the end, or later edits would leave outdated curves on the
    // chart.
    m_clearBeforeCalculate = false;
    ClearChart(*m_chart);
    const auto runs = gas::CompareSeawaterMethods<Rules>(inputs());
    for (std::size_t m = 0; m < runs.size(); ++m) {
        // The position in runs is taken as the method, so runs must come in the order of
        // gas::SeawaterMethod.
        const auto method = static_cast<gas::SeawaterMethod>(m);
        ShowModelMessages(runs[m].rows.messages);
        writeRows(runs[m].rows, method);
        QXYSeries* s = m_chart->xySeries(SeriesOf(method));
        s->setName(ToQString(runs[m].title));
        SetInLegend(*s, true);
    }
    m_clearBeforeCalculate = true;
    // Each run wrote to the same grid columns, so what is left would show one method while the
    // chart shows the comparison.
    ClearCells(*m_grid);
}

template <class Rules>
void SeawaterTab<Rules>::readout(QPointF value)
{
    ShowPointerReadout(*m_readX, *m_readY, value, m_range.range.end->value(), { "S‰=", 4, 1, "O2=", 4, 1 });
}

template <class Rules>
QString SeawaterTab<Rules>::tableHeader() const
{
    return "Oxygen solubility in sea water, " + kMethods[m_method->index()];
}

// The first press computes centre and axes and keeps them in m_surface and m_salinitySpan; later
// presses reuse both while m_rangesSet holds. A failed check or centre returns with the mark
// unset, so the next press tries again.
template <class Rules>
void SeawaterTab<Rules>::BitBtn27Click(Tfrm_3DG& window)
{
    std::optional<gas::SurfaceSetup> axes;
    if (!m_rangesSet) {
        if (!readInputs())
            return;
        const auto in = inputs();
        veltrane::Messages messages;
        auto centre
            = gas::SeawaterSurfaceCentre(in, static_cast<gas::SeawaterSurfaceType>(m_surfaceType->index()), messages);
        ShowModelMessages(messages);
        if (!centre) {
            ShowError("Error:", ToQString(centre.error()));
            return;
        }
        m_surface = *centre;
        axes = gas::SeawaterSurfaceAxes(in, m_surface, window.sx(), window.sy());
        m_salinitySpan = axes->x.to - axes->x.from;
    }
    m_rangesSet = true;
    // A copy for the lambda, so the surface function depends neither on this tab nor on later
    // changes of m_surface.
    const auto surface = m_surface;
    // A null axes pointer tells ShowSurface() that there are no new axes; otherwise it points to a
    // local that ends with this method.
    ShowSurface(window, axes ? &*axes : nullptr,
        { gas::VariablesOf(surface.type), static_cast<float>(m_salinitySpan), surface.temperature, surface.pressure },
        [surface](float x, float y) { return static_cast<double>(gas::SeawaterSurface(surface, x, y)); });
    BitBtn5Click();
}

// The member definitions are in this source, so a further Rules type needs a line here and an
// extern line in the header, or linking fails.
template class SeawaterTab<gas::BrennaRules>;
template class SeawaterTab<gas::WelkinRules>;

} // namespace veltrane::window::gastabs
