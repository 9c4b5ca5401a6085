/*
 * Runs the pure-water tab: it builds the inputs, keeps labels, number rules and titles in step
 * with the chosen sweep and units, and puts calculated rows into the grid and the chart. An edit
 * passes through inputChanged(), which clears the chart and rebuilds the sweep column; Calculate
 * and Compare check the edits first, run the model and hand the rows to writeRows(). The pressure
 * edits double as altitude edits, so sweepChanged() has to relabel them before rules and titles
 * are renewed. Two flags steer the clearing: m_switching mutes inputChanged() during a change of
 * sweep, and m_clearBeforeCalculate is off while several models share the chart.
 */
#include "common/window/gas/pure_water_tab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLegend>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <tuple>

#include "common/model/gas_pure_water_sweep.h"
#include "common/model/number_parse.h"
#include "common/window/chart_view.h"
#include "common/window/messages.h"
#include "common/window/option_lists.h"
#include "common/window/string_grid.h"
#include "common/window/surface_window.h"
#include "common/window/tab_controls.h"
#include "common/window/widgets.h"

namespace veltrane::window::gastabs {

namespace {

// The position in this list is the model number throughout the tab: it is cast to
// gas::PureWaterModel, picks the reference text and names the chart series that Compare fills.
// Reordering one of these lists means reordering them all.
const QStringList kModels { "Millero experimental data", "Garsia-Gordon equation", "Recommended tabular data" };
const QStringList kSeriesTitles { "Millero experimental data", "Garcia-Gordon equation", "Recommended tabular data" };
const QStringList kPressureUnits { "bar", "mm Hg", "kPa" };
// These replace the pressure units in the same choice group during an altitude sweep, so an index
// of that group means nothing without the sweep.
const QStringList kAltitudeUnits { "meters", "feet" };

//! The references of the three models, shown by the information button.
const char* const kModelReferences[] = {
    "The data were taken from several journal articles on the measurement of the solubility of oxygen in "
    "water, compiled and fitted by F. J. Millero.\r\nSee the help file for the list of articles.",
    "H. E. Garcia and L. I. Gordon, \"Oxygen solubility in seawater: better fitting equations\", "
    "Limnology and Oceanography 37 (1992) 1307-1312.",
    "M. L. Hitchman, \"Measurement of dissolved oxygen\", John Wiley & Sons, New York, 1978 "
    "(recommended tabular data).",
};

} // namespace

template <class Rules>
PureWaterTab<Rules>::PureWaterTab(const GasTabSettings& settings, QWidget* parent)
    : WorkingTab(parent)
    , m_settings(settings)
{
    // The settings are stored before this call because build() reads the humidity scale and the
    // modelTitles switch from them.
    build();
    updateTitles();
    cb_numChange();
}

// Creates the controls from top to bottom, then connects them, then applies the initial sweep. The
// signals are connected after the starting texts are set, so no handler runs on a half-built tab.
template <class Rules>
void PureWaterTab<Rules>::build()
{
    QGridLayout& form = makeInputs();
    QWidget* inputs = m_inputPanel;
    int row = 0;

    m_method = new ChoiceGroup("rg_method", "Model", kModels, 0, inputs);
    form.addWidget(m_method, row, 0, 1, 3);
    m_info = MakeSmallButton("BitBtn25", "?", inputs);
    m_info->setToolTip("Where the data of the model come from");
    form.addWidget(m_info, row++, 3, Qt::AlignTop);

    auto* sweepBox = MakeGroup("Sweep", inputs);
    auto* sweepLayout = new QVBoxLayout(sweepBox);
    sweepLayout->setContentsMargins(6, 2, 6, 2);
    m_rbTemp = MakeRadio("rbtemp", "From temperature", true, sweepBox);
    m_rbPress = MakeRadio("rbpress", "From external pressure", false, sweepBox);
    m_rbAlt = MakeRadio("rbalt", "From altitude", false, sweepBox);
    sweepLayout->addWidget(m_rbTemp);
    sweepLayout->addWidget(m_rbPress);
    sweepLayout->addWidget(m_rbAlt);
    form.addWidget(sweepBox, row++, 0, 1, 4);

    m_tem = AddFieldPair(form, row, { "lb_temstart", "Start t", "ed_temstart", "5", TemperatureRule({}, false) },
        { "lb_temend", "End t", "edtemend", "25", TemperatureRule({}, false) }, "rg_temun", { "°C", "K" });
    // This pair also holds the start and end altitude; sweepChanged() swaps its labels, texts and
    // units.
    m_pr = AddFieldPair(form, row, { "lb_prstart", "Start p", "ed_prstart", "0.5", AmountRule({}, "bar") },
        { "lb_prend", "p", "ed_prend", "1.0", AmountRule({}, "bar") }, "rg_un", kPressureUnits);

    m_altPrLabel = MakeLabel("Sea-level p", inputs, "lb_altpr");
    m_altPr = MakeNumberField("ed_altpr", "1.000", AmountRule("Sea-level p", "bar"), inputs);
    m_altUnit = new ChoiceGroup("rg_altun", "", kPressureUnits, 0, inputs, Qt::Horizontal);
    form.addWidget(m_altPrLabel, row, 0);
    form.addWidget(m_altPr, row++, 1);
    form.addWidget(m_altUnit, row++, 0, 1, 4);

    m_hum = AddHumidityFields(form, row, "lb_hum", "ed_hum", "sb_hud", m_settings.humidityScale);

    form.addWidget(MakeLabel("Points", inputs, "lb_num11"), row, 0);
    m_points = MakePointList("cb_num11", { "10", "20", "30", "40", "50", "Single point" }, "50", inputs);
    form.addWidget(m_points, row++, 1, 1, 2);

    // The index is cast to gas::SolubilityUnit and also picks the unit texts in updateTitles(), so
    // the order here must match both.
    m_con = new ChoiceGroup("rg_con", "Output unit", { "mg/kg water", "ml/kg water", "micromol/kg water" }, 2, inputs);
    // This choice only selects which result column is drawn; the grid shows both.
    m_plot = new ChoiceGroup("rg_plot1", "Plot", { "per kg", "per litre" }, 0, inputs, Qt::Horizontal);
    AddFullRows(form, row, { m_con, m_plot });

    m_calculate = MakeButton("BitBtn18", " Calculate", inputs);
    m_compareModels = MakeButton("BitBtn24", "Compare models", inputs);
    form.addWidget(m_calculate, row, 0, 1, 2);
    form.addWidget(m_compareModels, row++, 2, 1, 2);
    m_modelList = MakeList("clb_cmpmodel", inputs);
    // The items are added in model order, because Compare reads the tick of item i as the tick of
    // model i.
    for (const QString& m : kModels) {
        auto* item = new QListWidgetItem(m, m_modelList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_modelList->setMaximumHeight(64);
    form.addWidget(m_modelList, row++, 0, 1, 4);
    m_compare = MakeButton("bb_cmpmodel", "Compare", inputs);
    m_close = MakeButton("bb_close", "Close", inputs);
    form.addWidget(m_compare, row, 0, 1, 2);
    form.addWidget(m_close, row++, 2, 1, 2);
    // Starts with the comparison controls hidden; it needs the list and both buttons to exist
    // already.
    bb_closeClick();

    addSurfaceControls(form, row, "rg_atp", { "a, t", "a, p", "t, p" }, "BitBtn22");

    auto* chart = new ChartView("Chart2");
    // Series are added in model order, so Compare can use the model number as the series number.
    // Calculate uses series 0.
    chart->addLine(kSeriesTitles[0], Qt::blue);
    chart->addLine(kSeriesTitles[1], Qt::black);
    chart->addLine(kSeriesTitles[2], Qt::red);
    ClearChart(*chart);
    layOut(chart, MakeStringGrid("sg_11", GridShape { 3, 2, 0, 1, 110, false }), "lb_readx", "lb_ready");

    connect(m_info, &QAbstractButton::clicked, this, [this] { BitBtn25Click(); });
    connect(m_calculate, &QPushButton::clicked, this, [this] { BitBtn18Click(); });
    connect(m_compareModels, &QPushButton::clicked, this, [this] { BitBtn24Click(); });
    connect(m_compare, &QPushButton::clicked, this, [this] { bb_cmpmodelClick(); });
    connect(m_close, &QPushButton::clicked, this, [this] { bb_closeClick(); });
    // A switch of radio button emits toggled twice, once for the button going off and once for the
    // one going on. Acting only on the second runs sweepChanged() once per switch.
    for (QRadioButton* r : { m_rbTemp, m_rbPress, m_rbAlt })
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                sweepChanged();
        });
    // textChanged also fires when the program calls setText(), which is why sweepChanged() raises
    // m_switching around its own edits.
    for (NumberField* e : { m_tem.start, m_tem.end, m_pr.start, m_pr.end, m_altPr })
        connect(e, &QLineEdit::textChanged, this, [this] { inputChanged(); });
    // A new unit changes the rules and headings, and the drawn points would still be in the old
    // one, so inputChanged() runs as well.
    for (ChoiceGroup* g : { m_tem.unit, m_pr.unit, m_altUnit, m_con, m_plot })
        g->onChanged([this] {
            updateRules();
            updateTitles();
            inputChanged();
        });
    // Another model always renews the title and clears the chart; whether it also ends the surface
    // shown depends on the settings.
    m_method->onChanged([this] {
        if (m_settings.modelTitles)
            surfaceNoLongerHolds();
        updateTitles();
        inputChanged();
    });
    if (m_settings.humidityChecked)
        CheckHumidityOnCommit(*m_hum.field, *m_hum.bar, m_settings.humidityScale);
    connect(m_points, &QComboBox::currentTextChanged, this, [this] { inputChanged(); });
    connect(m_hum.bar, &QScrollBar::valueChanged, this, [this](int p) { humidityScrolled(p); });
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) { readout(v); });
    m_chart->chart()->legend()->setShowToolTips(true); // the whole title of an entry cut short
    // Brings labels, visible fields, rules, titles and the first sweep column in line with the
    // radio button checked above.
    sweepChanged();
}

// The radio buttons are the only record of the sweep; temperature is the answer when neither of
// the other two is checked.
template <class Rules>
gas::PureWaterSweep PureWaterTab<Rules>::sweep() const
{
    if (m_rbPress->isChecked())
        return gas::PureWaterSweep::Pressure;
    if (m_rbAlt->isChecked())
        return gas::PureWaterSweep::Altitude;
    return gas::PureWaterSweep::Temperature;
}

// Collects the texts unparsed, so it can be called while an edit holds something that is no
// number. In an altitude sweep prStart, prEnd and pressureUnit carry altitudes and the index of an
// altitude unit; the pressure at sea level travels separately in altPressure.
template <class Rules>
gas::PureWaterInputs PureWaterTab<Rules>::inputs() const
{
    gas::PureWaterInputs in;
    in.model = static_cast<gas::PureWaterModel>(m_method->index());
    in.sweep = sweep();
    in.temStart = ToStdString(m_tem.start->text());
    in.temEnd = ToStdString(m_tem.end->text());
    in.kelvin = m_tem.unit->index() == 1;
    in.prStart = ToStdString(m_pr.start->text());
    in.prEnd = ToStdString(m_pr.end->text());
    in.pressureUnit = m_pr.unit->index();
    in.altPressure = ToStdString(m_altPr->text());
    in.altPressureUnit = static_cast<gas::PressureUnit>(m_altUnit->index());
    in.humidity = ToStdString(m_hum.field->text());
    in.points = ToStdString(m_points->currentText());
    in.unit = static_cast<gas::SolubilityUnit>(m_con->index());
    return in;
}

template <class Rules>
void PureWaterTab<Rules>::sweepChanged()
{
    // The setText() calls below would otherwise each run inputChanged() and rebuild the column
    // from a mix of old and new settings.
    m_switching = true;
    const auto s = sweep();
    const bool tSweep = s == gas::PureWaterSweep::Temperature;
    const bool altitude = s == gas::PureWaterSweep::Altitude;
    // Only the swept quantity shows a start edit; the other one keeps its end edit as the fixed
    // value. A temperature sweep thus shows "Start t", "End t" and a single "p".
    m_tem.showStart(tSweep);
    m_tem.endLabel->setText(tSweep ? "End t" : "t");
    m_pr.showStart(!tSweep);
    m_pr.startLabel->setText(altitude ? "Start altitude" : "Start p");
    m_pr.endLabel->setText(tSweep ? "p" : altitude ? "End altitude" : "End p");
    m_altPr->setVisible(altitude);
    m_altPrLabel->setVisible(altitude);
    m_altUnit->setVisible(altitude);
    if (altitude) {
        m_pr.start->setText("0");
        m_pr.end->setText("1000");
        m_pr.unit->setItems(kAltitudeUnits, 0);
    } else {
        m_pr.end->setText("1.0");
        // The list is replaced only when coming back from altitude, so a switch between
        // temperature and pressure keeps the pressure unit the user chose.
        if (m_pr.unit->items() != kPressureUnits)
            m_pr.unit->setItems(kPressureUnits, 0);
    }
    // Must be cleared before the calls below, since inputChanged() returns at once while it is
    // set.
    m_switching = false;
    updateRules();
    updateTitles();
    inputChanged();
}

// Each rule is made from the field's present label and unit, so this has to run after the labels
// change. In an altitude sweep in feet, for example, the first pressure edit gets a rule made from
// "Start altitude" and "feet".
template <class Rules>
void PureWaterTab<Rules>::updateRules()
{
    const bool kelvin = m_tem.unit->index() == 1;
    m_tem.start->setRule(TemperatureRule(m_tem.startLabel->text(), kelvin));
    m_tem.end->setRule(TemperatureRule(m_tem.endLabel->text(), kelvin));
    const QString unit = m_pr.unit->items().value(m_pr.unit->index());
    for (auto [field, label] : { std::pair { m_pr.start, m_pr.startLabel }, std::pair { m_pr.end, m_pr.endLabel } }) {
        NumberRule rule = AmountRule(label->text(), unit);
        // below sea level the models give their own message for what they cover
        rule.negativeAllowed = sweep() == gas::PureWaterSweep::Altitude;
        field->setRule(rule);
    }
    m_altPr->setRule(AmountRule(m_altPrLabel->text(), kPressureUnits.value(m_altUnit->index())));
}

// The humidity is looked at only when the number fields have passed, so a bad number field stops
// the reading there. Callers give up when this returns false.
template <class Rules>
bool PureWaterTab<Rules>::readInputs()
{
    return ReadShownFields(*this, { m_tem.start, m_tem.end, m_pr.start, m_pr.end, m_altPr })
        && ReadHumidity(*m_hum.field);
}

template <class Rules>
void PureWaterTab<Rules>::inputChanged()
{
    if (m_switching)
        return;
    // The drawn curve belongs to the old inputs. During a comparison the flag is off, so curves
    // already drawn stay.
    if (m_clearBeforeCalculate)
        ClearChart(*m_chart);
    cb_numChange();
}

template <class Rules>
void PureWaterTab<Rules>::cb_numChange()
{
    // the rows follow the edits as they are typed; a text that is no number leaves them
    auto rows = gas::PureWaterRows(inputs());
    // A failed or empty result leaves the present column alone.
    if (rows && !rows->empty())
        WriteSweepColumn(*m_grid, *rows);
}

// The humidity edit is not among the fields connected to inputChanged(), so a move of the bar
// clears the old results here, from the chart and the grid alike.
template <class Rules>
void PureWaterTab<Rules>::humidityScrolled(int position)
{
    m_hum.field->setText(HumidityText(position, m_settings.humidityScale));
    ClearChart(*m_chart);
    ClearCells(*m_grid);
    if (m_settings.modelTitles)
        surfaceNoLongerHolds();
}

// Sets the chart title, the three column headings and the axis titles together. With temperature
// in K, unit mg and the plot per litre, the x heading is "T, K", the result headings end in
// "mg/Kg" and "mg/l", and the y axis reads "C, mg/l water".
template <class Rules>
void PureWaterTab<Rules>::updateTitles()
{
    const QString model = kModels[m_method->index()];
    m_chart->setTitle(
        m_settings.modelTitles ? "Oxygen solubility (" + model + ")" : "Oxygen solubility in water(" + model + ")");
    QString x;
    switch (sweep()) {
    case gas::PureWaterSweep::Temperature:
        x = m_tem.unit->index() == 1 ? "T, K" : "T, °C";
        break;
    case gas::PureWaterSweep::Pressure:
        x = "p, " + kPressureUnits.value(m_pr.unit->index());
        break;
    case gas::PureWaterSweep::Altitude:
        x = kAltitudeUnits.value(m_pr.unit->index());
        break;
    }
    // Both arrays are indexed by the output unit choice and must keep its order and length.
    static const char* const kUnit[] = { "mg", "ml", "µmol" };
    static const char* const kAxisUnit[] = { "C, mg", "C, ml", "C, micromol" };
    const int unit = m_con->index();
    const QString suffix = m_plot->index() == 0 ? "/Kg water" : "/l water";
    SetCell(*m_grid, 0, 0, x);
    SetCell(*m_grid, 1, 0, QString("[O₂]eq,  %1/Kg").arg(kUnit[unit]));
    SetCell(*m_grid, 2, 0, QString("[O₂]eq,  %1/l").arg(kUnit[unit]));
    m_chart->setAxisTitles(x, kAxisUnit[unit] + suffix);
}

// Puts one run into the grid and one chart series. The grid is overwritten on each call, so after
// a comparison it holds the last run that had rows, while the chart keeps a series for each model.
// The loop expects column0 and second to be at least as long as value.
template <class Rules>
void PureWaterTab<Rules>::writeRows(const gas::SweepResult<typename Rules::Real>& rows, int series)
{
    if (rows.column0.empty())
        return;
    WriteSweepColumn(*m_grid, rows.column0);
    WriteResultColumn(*m_grid, 1, ResultCells(rows.value, 3));
    WriteResultColumn(*m_grid, 2, ResultCells(rows.second, 3));
    QXYSeries* s = m_chart->xySeries(series);
    const bool perLitre = m_plot->index() == 1;
    QList<QPointF> points;
    for (std::size_t i = 0; i < rows.value.size(); ++i) {
        // The sweep values arrive as text, so x is parsed back from the same text the grid shows;
        // a text that does not parse is drawn at x = 0.
        const double x = ParseDouble(rows.column0[i]).valueOr(0);
        points << QPointF(x, static_cast<double>(perLitre ? rows.second[i] : rows.value[i]));
    }
    // Swapping the whole list at once makes the series signal a single change instead of one per
    // point.
    s->replace(points);
    m_chart->rescale();
}

template <class Rules>
void PureWaterTab<Rules>::BitBtn18Click()
{
    // Comes before the inputs are read, so the surface is ended even when the calculation is then
    // refused.
    if (m_settings.modelTitles)
        surfaceNoLongerHolds();
    if (!readInputs())
        return;
    const auto rows = gas::CalculatePureWater<Rules>(inputs());
    // Messages are shown before the test for rows, so the user sees them also when the model
    // returned nothing. In that case the old chart stays, because clearing comes later.
    ShowModelMessages(rows.messages);
    if (rows.column0.empty())
        return;
    if (m_clearBeforeCalculate)
        ClearChart(*m_chart);
    m_chart->clearSeries(0);
    writeRows(rows, 0);
}

template <class Rules>
void PureWaterTab<Rules>::bb_cmpmodelClick()
{
    // Hiding the list does not touch its ticks, which are read further down.
    bb_closeClick();
    if (!readInputs())
        return;
    ClearChart(*m_chart);
    std::array<bool, 3> ticked {};
    for (int i = 0; i < 3; ++i)
        ticked[static_cast<std::size_t>(i)] = m_modelList->item(i)->checkState() == Qt::Checked;
    // Keeps inputChanged() from wiping the curves of earlier runs, should it run during the loop.
    m_clearBeforeCalculate = false;
    // The inputs are read once, before the loop starts moving the model choice, so the runs share
    // the same sweep and units.
    const auto runs = gas::ComparePureWaterModels<Rules>(inputs(), ticked);
    for (const auto& run : runs) {
        const int model = static_cast<int>(run.model);
        // The choice follows the run so that updateTitles() names the right model, and it is set
        // quietly so the handler of m_method does not run. After the loop the choice and the title
        // stay at the last model run.
        m_method->setIndexQuietly(model);
        updateTitles();
        ShowModelMessages(run.rows.messages);
        writeRows(run.rows, model);
        // A model that gave no points is not added to the legend.
        if (QXYSeries* s = m_chart->xySeries(model); s && s->count() > 0)
            SetInLegend(*s, true);
    }
    m_clearBeforeCalculate = true;
}

template <class Rules>
void PureWaterTab<Rules>::BitBtn24Click()
{
    m_modelList->show();
    m_compare->show();
    m_close->show();
}

template <class Rules>
void PureWaterTab<Rules>::bb_closeClick()
{
    m_modelList->hide();
    m_compare->hide();
    m_close->hide();
}

template <class Rules>
void PureWaterTab<Rules>::BitBtn25Click()
{
    ShowInformation("Information!", kModelReferences[m_method->index()]);
}

// The end value of the swept quantity goes along with the pointer position. For altitude it comes
// from the pressure pair, which holds the altitudes then.
template <class Rules>
void PureWaterTab<Rules>::readout(QPointF value)
{
    switch (sweep()) {
    case gas::PureWaterSweep::Temperature:
        ShowPointerReadout(*m_readX, *m_readY, value, m_tem.end->value(), { "T=", 4, 1, "O2=", 4, 1 });
        break;
    case gas::PureWaterSweep::Pressure:
        ShowPointerReadout(*m_readX, *m_readY, value, m_pr.end->value(), { "P=", 4, 2, "O2=", 4, 1 });
        break;
    case gas::PureWaterSweep::Altitude:
        ShowPointerReadout(*m_readX, *m_readY, value, m_pr.end->value(), { "h=", 4, 0, "O2=", 4, 1 });
        break;
    }
}

template <class Rules>
QString PureWaterTab<Rules>::tableHeader() const
{
    // The saved table thus names the model the chart title shows at that moment.
    return m_chart->title();
}

// Shows the surface in two ways. With the mark clear, the inputs are read, the centre is worked
// out and kept in m_surface, and new axes are made. With the mark set, the stored centre is used
// again and no axes are passed, so edits made since then do not enter the surface until the mark
// is cleared.
template <class Rules>
void PureWaterTab<Rules>::BitBtn22Click(Tfrm_3DG& window)
{
    std::optional<gas::SurfaceSetup> axes;
    if (!m_rangesSet) {
        if (!readInputs())
            return;
        veltrane::Messages messages;
        auto centre = gas::PureWaterSurfaceCentre(
            inputs(), static_cast<gas::PureWaterSurfaceType>(m_surfaceType->index()), messages);
        ShowModelMessages(messages);
        // This return, like the one after readInputs(), comes before the mark is set, so the next
        // press reads the inputs afresh.
        if (!centre) {
            ShowError("Error:", ToQString(centre.error()));
            return;
        }
        m_surface = *centre;
        axes = gas::PureWaterSurfaceAxes(m_surface, window.sx(), window.sy());
    }
    m_rangesSet = true;
    // The function below captures this copy by value, so it depends neither on the tab's lifetime
    // nor on later changes of m_surface.
    const auto surface = m_surface;
    // The axes pointer refers to a local and is valid only during this call; null stands for axes
    // left as they are.
    ShowSurface(window, axes ? &*axes : nullptr,
        { gas::VariablesOf(surface.type), surface.altitude, surface.temperature, surface.pressure },
        [surface](float x, float y) { return static_cast<double>(gas::PureWaterSurface(surface, x, y)); });
}

// The member bodies are in this source only and the header declares both instances extern, so
// another Rules type needs a line in both places or it will not link.
template class PureWaterTab<gas::BrennaRules>;
template class PureWaterTab<gas::WelkinRules>;

} // namespace veltrane::window::gastabs
