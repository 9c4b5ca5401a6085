/*
 * Computes oxygen solubility in a fluid of several ions while the concentration of one of them is
 * swept, and prepares the same model as a surface for the 3D window. Picking an ion copies its
 * molality into the start of the range; most later edits clear the curve and rewrite the sweep
 * column. A calculation checks the edits, asks the model, and gives up if the model refused the
 * temperature, in which case the earlier number returns to the edit. The surface path repeats
 * these checks the first time and afterwards works from a stored centre and span.
 */
#include "brenna/window/fluid_tab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <cmath>
#include <tuple>

#include "common/model/number_parse.h"
#include "common/model/sweep_rows.h"
#include "common/window/chart_view.h"
#include "common/window/gas/gas_fields.h"
#include "common/window/messages.h"
#include "common/window/option_lists.h"
#include "common/window/string_grid.h"
#include "common/window/surface_window.h"
#include "common/window/tab_controls.h"
#include "common/window/widgets.h"

namespace veltrane::brenna {

using namespace veltrane::window;
using namespace veltrane::window::gastabs;

namespace {

//! The edits and selectors of the twelve ions, in the order of kFluidIonTable.
const std::array<std::pair<const char*, const char*>, kFluidIons> kIonControls { {
    { "ed_mg", "rb1_8" },
    { "ed_na", "rb2_8" },
    { "ed_Cl", "rb3_8" },
    { "ed_SO4", "rb4_8" },
    { "ed_ca", "rb_Ca" },
    { "ed_K", "rb_K" },
    { "ed_Br", "rb_Br" },
    { "ed_i", "rb_I" },
    { "ed_Sr", "rg_Sr" },
    { "ed_HCO3", "rg_HCO3" },
    { "ed_CO3", "rg_CO3" },
    { "ed_F", "rg_F" },
} };

} // namespace

// build() must come first because the two calls after it use the chart, grid and ion edits. They
// supply the axis titles, the checked selector and the first sweep column.
FluidTab::FluidTab(QWidget* parent)
    : WorkingTab(parent)
{
    build();
    rg_grfClick();
    selectIon(gas::kMg);
}

void FluidTab::build()
{
    QGridLayout& form = makeInputs(2);
    QWidget* inputs = m_inputPanel;
    int row = 0;

    auto* ionBox = MakeGroup("Composition, mol/kg (● the swept ion)", inputs, "gb_ions");
    auto* ionGrid = new QGridLayout(ionBox);
    ionGrid->setContentsMargins(4, 2, 4, 2);
    ionGrid->setVerticalSpacing(1);
    // One index ties together the ion table, the control names, the selectors and the edits, and
    // later the ions in inputs(). Reordering one of these arrays alone would attach a number to
    // the wrong ion.
    for (int i = 0; i < kFluidIons; ++i) {
        const auto& ion = kFluidIonTable[static_cast<std::size_t>(i)];
        const auto& [edit, selector] = kIonControls[static_cast<std::size_t>(i)];
        auto* r = MakeRadio(selector, ion.name, false, ionBox);
        auto* e = MakeNumberField(edit, ion.defaultMolality, AmountRule(ion.name, "mol/kg"), ionBox, 80);
        m_selectors[static_cast<std::size_t>(i)] = r;
        m_ions[static_cast<std::size_t>(i)] = e;
        // Two ions share a grid row, each taking a selector column and an edit column. Ion 5 gives
        // column (5 % 2) * 2 = 2 and row 5 / 2 = 2, with its edit in column 3.
        const int col = (i % 2) * 2;
        ionGrid->addWidget(r, i / 2, col);
        ionGrid->addWidget(e, i / 2, col + 1);
        // clicked is emitted for user actions but not for setChecked(), so the setChecked() inside
        // selectIon() does not call back into it.
        connect(r, &QRadioButton::clicked, this, [this, i] { selectIon(i); });
        connect(e, &QLineEdit::textChanged, this, [this] { Edit23Change(); });
    }
    form.addWidget(ionBox, row++, 0, 1, 4);

    // The start given here is replaced during construction, when selectIon() copies the molality
    // of the first chosen ion.
    m_range = AddFromTo(form, row, { "lb_from3", "C from", "edit26", "0.05282", AmountRule({}, "mol/kg") },
        { "lb_to3", "C to", "Edit23", "0.8", AmountRule({}, "mol/kg") }, 80);
    m_unitX = new ChoiceGroup("rg_x", "", { "mol/kg soln.", "mg/Kg soln." }, 0, inputs, Qt::Horizontal);
    form.addWidget(m_unitX, row++, 0, 1, 4);

    form.addWidget(MakeLabel("t, °C", inputs, "lb_tem3"), row, 0);
    m_temperature = MakeNumberField("Edit24", "25", TemperatureRule("t", false), inputs, 80);
    form.addWidget(m_temperature, row, 1);
    form.addWidget(MakeLabel("Points", inputs, "lb_num9"), row, 2);
    m_points = MakePointList("cb1_9", { "50", "40", "30", "20", "10", "Single point" }, "50", inputs);
    form.addWidget(m_points, row++, 3);
    form.addWidget(MakeLabel("pH", inputs, "lb_pH"), row, 0);
    // pH is a logarithm and can be below zero, so this rule admits negative numbers.
    m_pH = MakeNumberField("ed_pH", "8.20", NumberRule { .label = "pH", .negativeAllowed = true }, inputs, 80);
    form.addWidget(m_pH, row, 1);
    form.addWidget(MakeLabel("γ(H+)", inputs, "lb_g"), row, 2);
    m_gammaH = MakeNumberField("ed_g", "1.00", AmountRule("γ(H+)", ""), inputs, 80);
    form.addWidget(m_gammaH, row++, 3);

    m_pr = AddPressureFields(form, row, "lb_pr3", "ed_pr3", "rg_pr3", 80);
    m_hum = AddHumidityFields(form, row, "lb_hum3", "ed_hum3", "ScrollBar1", 1, 80);
    m_con = new ChoiceGroup("rg_con3", "Output unit", { "mg/kg", "ml/kg", "micromol/kg" }, 2, inputs, Qt::Horizontal);
    m_plot = new ChoiceGroup("rg_grf", "Plot", { "concentration", "ratio" }, 0, inputs, Qt::Horizontal);
    m_calculate = MakeButton("BitBtn4", "Calculate", inputs);
    AddFullRows(form, row, { m_con, m_plot, m_calculate });
    // The order of these entries is relied on in BitBtn21Click(), where the index is cast to
    // FluidSurfaceType and also picks the titles: 0 is c, t, 1 is c, p and 2 is t, p.
    addSurfaceControls(form, row, "rg_cpt", { "c, t", "c, p", "t, p" }, "BitBtn21");

    auto* chart = new ChartView("Chart3");
    chart->addLine("O2", Qt::blue);
    chart->setLegendVisible(false);
    chart->setTitle("Oxygen solubility vs fluid composition");
    layOut(chart, MakeStringGrid("sg_ex_9", GridShape { 3, 2, 0, 1, 110, false }), "lb_readx3", "lb_ready3");
    // These two headers stay fixed. The header of column 0 depends on the swept ion and is written
    // by selectIon().
    SetCell(*m_grid, 1, 0, "[O₂]eq");
    SetCell(*m_grid, 2, 0, "[O₂]eq/[O₂]°");

    connect(m_calculate, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    for (NumberField* e : { m_range.start, m_range.end, m_temperature, m_pr.field })
        connect(e, &QLineEdit::textChanged, this, [this] { Edit23Change(); });
    connect(m_points, &QComboBox::currentTextChanged, this, [this] { Edit23Change(); });
    // The range rules quote the unit, so they are renewed before the sweep is rebuilt.
    m_unitX->onChanged([this] {
        updateRules();
        Edit23Change();
    });
    m_con->onChanged([this] { Edit23Change(); });
    m_plot->onChanged([this] { rg_grfClick(); });
    connect(m_hum.bar, &QScrollBar::valueChanged, this, [this](int p) { humidityScrolled(p); });
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) {
        ShowPointerReadout(*m_readX, *m_readY, v, m_range.end->value(), { "Conc=", 4, 2, "O2=", 4, 1 });
    });
}

// Collects the controls as text without checking it; the handlers call readInputs() beforehand.
// The unit and pressure indices are cast to enums, so button order must follow enum order.
FluidInputs FluidTab::inputs() const
{
    FluidInputs in;
    for (int i = 0; i < kFluidIons; ++i)
        in.ions[static_cast<std::size_t>(i)] = ToStdString(m_ions[static_cast<std::size_t>(i)]->text());
    in.selected = m_selected;
    in.start = ToStdString(m_range.start->text());
    in.end = ToStdString(m_range.end->text());
    in.mgPerKg = m_unitX->index() == 1;
    in.temperature = ToStdString(m_temperature->text());
    in.pH = ToStdString(m_pH->text());
    in.gammaH = ToStdString(m_gammaH->text());
    in.pressure = ToStdString(m_pr.field->text());
    in.pressureUnit = static_cast<PressureUnit>(m_pr.unit->index());
    in.humidity = ToStdString(m_hum.field->text());
    in.unit = static_cast<SolubilityUnit>(m_con->index());
    in.points = ToStdString(m_points->currentText());
    return in;
}

// The index must lie in 0 to kFluidIons - 1, as it is used unchecked. The start of the range is a
// copy: editing the ion's molality afterwards does not move it until the ion is selected again.
void FluidTab::selectIon(int ion)
{
    m_selected = ion;
    m_selectors[static_cast<std::size_t>(ion)]->setChecked(true);
    m_range.start->setText(m_ions[static_cast<std::size_t>(ion)]->text());
    SetCell(*m_grid, 0, 0, kFluidIonTable[static_cast<std::size_t>(ion)].axisLabel);
    // setText() emits no change if the text is the same, for instance when two ions have equal
    // molalities. This call makes sure the old ion's curve goes in that case too.
    Edit23Change();
}

void FluidTab::updateRules()
{
    const QString unit = m_unitX->index() == 1 ? "mg/kg" : "mol/kg";
    m_range.start->setRule(AmountRule("C from", unit));
    m_range.end->setRule(AmountRule("C to", unit));
}

// The humidity has its own check, which is reached once the other fields have passed, so a failure
// there does not add a second complaint.
bool FluidTab::readInputs()
{
    return ReadFields({ m_ions[0], m_ions[1], m_ions[2], m_ions[3], m_ions[4], m_ions[5], m_ions[6], m_ions[7],
               m_ions[8], m_ions[9], m_ions[10], m_ions[11], m_range.start, m_range.end, m_temperature, m_pH, m_gammaH,
               m_pr.field })
        && ReadHumidity(*m_hum.field);
}

// A non-empty writtenBack is the sign that the model replaced the temperature. Callers must fetch
// the earlier text before readInputs(), while it is still the committed one, and must stop on
// true. The messages have then been shown already.
bool FluidTab::temperatureRefused(const SweepResult<double>& rows, const QString& earlier)
{
    // The model reads a temperature outside its range as 25 °C, with its
    // message: the number typed is refused, and the edit shows its earlier value.
    if (rows.writtenBack.empty())
        return false;
    m_temperature->setText(earlier);
    ShowModelMessages(rows.messages);
    return true;
}

// Removes a curve that no longer fits the inputs and previews the new sweep values. A range that
// yields no sweep leaves the grid column as it was, although the chart is cleared.
void FluidTab::Edit23Change()
{
    // The ion edits are connected while the form is still being built, before the chart is laid
    // out.
    if (!m_chart)
        return;
    ClearChart(*m_chart);
    auto rows = SweepRows(
        ToStdString(m_range.start->text()), ToStdString(m_range.end->text()), ToStdString(m_points->currentText()), 5);
    if (rows && !rows->empty())
        WriteSweepColumn(*m_grid, *rows);
}

// The drawn points belong to the other quantity after a switch, so the curve is dropped and
// returns with the next calculation.
void FluidTab::rg_grfClick()
{
    m_chart->setAxisTitles("C of selected ion", m_plot->index() == 1 ? "[O2]eq/[O2]°" : "[O2], micromol/Kg");
    Edit23Change();
}

// Copies the bar position to the edit and discards the results of the old humidity. Unlike
// Edit23Change() it does not rewrite the sweep column.
void FluidTab::humidityScrolled(int position)
{
    m_hum.field->setText(HumidityText(position, 1));
    ClearChart(*m_chart);
    ClearCells(*m_grid);
}

// Leaves the previous table and curve in place until the model has accepted the temperature and
// returned rows.
void FluidTab::BitBtn4Click()
{
    // Has to be read before readInputs(), which can commit the newly typed number and so lose the
    // one to go back to.
    const QString earlier = m_temperature->committedText();
    if (!readInputs())
        return;
    const auto rows = CalculateFluid(inputs());
    if (temperatureRefused(rows, earlier))
        return;
    ShowModelMessages(rows.messages);
    if (rows.column0.empty())
        return;
    ClearChart(*m_chart);
    WriteSweepColumn(*m_grid, rows.column0);
    WriteResultColumn(*m_grid, 1, ResultCells(rows.value, 3));
    WriteResultColumn(*m_grid, 2, ResultCells(rows.second, 3));
    const bool ratio = m_plot->index() == 1;
    QList<QPointF> points;
    // x is parsed back from the printed sweep text, giving 0 if that fails, so points agree with
    // the table. The ratio comes from second, which must be as long as value.
    for (std::size_t i = 0; i < rows.value.size(); ++i)
        points << QPointF(ParseDouble(rows.column0[i]).valueOr(0), ratio ? rows.second[i] : rows.value[i]);
    m_chart->xySeries(0)->replace(points);
    m_chart->rescale();
}

QString FluidTab::tableHeader() const
{
    return "Oxygen solubility vs fluid composition, swept ion "
        + QString(kFluidIonTable[static_cast<std::size_t>(m_selected)].name);
}

// Opens the surface, deriving its centre and axes if m_rangesSet is false. Otherwise the stored
// m_surface and m_span are used, no axes are passed, and the current edits are not read.
void FluidTab::BitBtn21Click(Tfrm_3DG& window)
{
    std::optional<SurfaceSetup> axes;
    if (!m_rangesSet) {
        const QString earlier = m_temperature->committedText();
        if (!readInputs())
            return;
        const auto in = inputs();
        FluidInputs check = in;
        // One point is enough to learn whether the model accepts the temperature, without
        // computing a whole sweep. The real inputs in `in` keep their point count.
        check.points = std::string(kSinglePoint);
        if (temperatureRefused(CalculateFluid(check), earlier))
            return;
        auto centre = FluidSurfaceCentre(in, static_cast<FluidSurfaceType>(m_surfaceType->index()));
        if (!centre) {
            ShowError("Error:", ToQString(centre.error()));
            return;
        }
        m_surface = *centre;
        const double swept = m_ions[static_cast<std::size_t>(in.selected)]->value();
        axes = FluidSurfaceAxes(m_surface, swept, window.sx(), window.sy());
        // The span is the distance from the swept ion's molality to the centre. With a centre of
        // 0.4 and a molality of 0.1 it is 0.3, and 0.15 is passed on below. It is a member so that
        // later calls can reuse it.
        m_span = std::abs(m_surface.concentration - swept);
        const std::string u = in.mgPerKg ? "mg/Kg" : "mol/kg";
        static const char* const kFrom[] = { "C (%1) and t (°C)", "C (%1) and p (bar)", "t (°C) and p (bar)" };
        const int type = static_cast<int>(m_surface.type);
        axes->title = ToStdString("Oxygen solubility from " + QString(kFrom[type]).arg(ToQString(u)));
        // Temperature is on x for type 2 and on y for type 0; for type 1 the axes are
        // concentration and pressure.
        axes->x.name = type == 2 ? "t, °C" : "C, " + u;
        axes->y.name = type == 0 ? "t, °C" : "p, bar";
    }
    // Set after the last early return, so a refused input or failed centre is tried again from the
    // start on the next click.
    m_rangesSet = true;
    // The lambda captures this copy by value, so it does not depend on the tab or on later changes
    // to m_surface.
    const auto surface = m_surface;
    // the step along the concentration is 5 × its span × gx
    ShowSurface(window, axes ? &*axes : nullptr,
        { gas::VariablesOf(surface.type), 0.5f * static_cast<float>(m_span), surface.temperature, surface.pressure },
        [surface](float x, float y) { return static_cast<double>(FluidSurface(surface, x, y)); });
}

} // namespace veltrane::brenna
