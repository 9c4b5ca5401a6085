/*
 * Runs the tab that computes oxygen solubility in one electrolyte, or in several for comparison,
 * and shows it as curves and a table. Choosing an electrolyte lets the model adjust the inputs,
 * then sets up the fields for the chosen sweep; later edits clear the curves and refill the sweep
 * column. A calculation validates the edits, packs them as text into a struct, calls the model and
 * hands the rows to one shared writer. The flag m_selecting mutes the change handlers while code
 * itself alters widgets, so it has to be cleared before the final refresh. The model data are held
 * by pointer, and null is a valid state in which nothing is computed.
 */
#include "brenna/window/electrolyte_tab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <tuple>

#include "common/model/gas_result_text.h"
#include "common/model/number_parse.h"
#include "common/model/sweep_rows.h"
#include "common/window/chart_view.h"
#include "common/window/gas/gas_fields.h"
#include "common/window/messages.h"
#include "common/window/option_lists.h"
#include "common/window/string_grid.h"
#include "common/window/tab_controls.h"
#include "common/window/widgets.h"

namespace veltrane::brenna {

using namespace veltrane::window;
using namespace veltrane::window::gastabs;

namespace {

// The order matters: the button index is cast to ConcentrationUnit in inputs(), looked up here
// again by updateRules(), and compared with 2 (mol/l) where that unit is withdrawn.
const QStringList kConcentrationUnits { "g/Kg water", "mol/Kg water", "mol/l solution" };

} // namespace

// The widgets must exist before setData(), which dereferences them. Starting with null leaves the
// tab disabled until real data arrive.
ElectrolyteTab::ElectrolyteTab(QWidget* parent)
    : WorkingTab(parent)
{
    build();
    setData(nullptr);
}

void ElectrolyteTab::build()
{
    QGridLayout& form = makeInputs();
    int row = 0;

    m_missing = MakeLabel("", m_inputPanel, "lb_missing");
    m_missing->setWordWrap(true);
    m_missing->setStyleSheet("color: #a00000");
    form.addWidget(m_missing, row++, 0, 1, 4);
    form.addWidget(MakeLabel("Electrolyte", m_inputPanel, "lb_list"), row, 0);
    m_list = new QComboBox(m_inputPanel);
    m_list->setObjectName("cb_list");
    form.addWidget(m_list, row++, 1, 1, 3);

    m_rbTem = MakeRadio("rb_tem", "From temperature", true, m_inputPanel);
    m_rbCon = MakeRadio("rb_con", "From electrolyte concentration", false, m_inputPanel);
    form.addWidget(m_rbTem, row++, 0, 1, 4);
    form.addWidget(m_rbCon, row++, 0, 1, 4);

    // The empty labels and fixed units in these rules are placeholders. updateRules() replaces
    // them with the current label text and unit, for the first time through setData() in the
    // constructor.
    m_tem = AddFieldPair(form, row, { "lb_temstrt", "Start t", "ed_temstrt", "0", TemperatureRule({}, false) },
        { "lb_temend2", "End t", "ed_temend", "25", TemperatureRule({}, false) }, "rg_seltem", { "°C", "K" });
    m_conc = AddFieldPair(form, row, { "lb_Edit2", "Start C", "Edit2", "0", AmountRule({}, "mol/Kg water") },
        { "lb_Edit3", "C", "Edit3", "0.8", AmountRule({}, "mol/Kg water") });
    m_concUnit = new ChoiceGroup("rg_edin", "Concentration unit", kConcentrationUnits, 1, m_inputPanel);
    form.addWidget(m_concUnit, row++, 0, 1, 4);

    m_pr = AddPressureFields(form, row, "lb_pr2", "ed_pr", "rg_pr2");
    m_con = new ChoiceGroup(
        "rg_con2", "Output unit", { "mg/kg water", "ml/kg water", "micromol/kg water" }, 2, m_inputPanel);
    form.addWidget(m_con, row++, 0, 1, 4);
    form.addWidget(MakeLabel("Points", m_inputPanel, "lb_num1"), row, 0);
    // The entry "Single point" is recognised by its text: cb_numChange() compares it with
    // kSinglePoint, so rewording it here would stop the end field from being hidden.
    m_points = MakePointList("cb_num1", { "10", "20", "30", "40", "50", "Single point" }, "50", m_inputPanel);
    form.addWidget(m_points, row++, 1, 1, 2);
    m_plot = new ChoiceGroup("rg_plot", "Plot", { "[O2]eq", "[O2]eq/[O2]°" }, 0, m_inputPanel, Qt::Horizontal);
    form.addWidget(m_plot, row++, 0, 1, 4);

    m_calculate = MakeButton("bb_calculate", " Calculate", m_inputPanel);
    m_compareButton = MakeButton("BitBtn8", "Compare electrolytes", m_inputPanel);
    AddFullRows(form, row, { m_calculate, m_compareButton });
    m_comparePanel = new QWidget(m_inputPanel);
    m_comparePanel->setObjectName("pn_compare");
    auto* panel = new QGridLayout(m_comparePanel);
    panel->setContentsMargins(0, 0, 0, 0);
    // The five passed here matches the first five chart lines below, because compare() draws run
    // number i into series i.
    m_compareList = new TickList("clb_compare", 5, m_comparePanel);
    m_compareList->setMinimumHeight(110);
    panel->addWidget(m_compareList, 0, 0, 1, 2);
    m_five = MakeButton("BitBtn9", "5 one (as plot)", m_comparePanel);
    m_two = MakeButton("BitBtn10", "2 ones  (as plot and table)", m_comparePanel);
    m_close = MakeButton("BitBtn16", "Close", m_comparePanel);
    panel->addWidget(m_five, 1, 0);
    panel->addWidget(m_close, 1, 1);
    panel->addWidget(m_two, 2, 0, 1, 2);
    form.addWidget(m_comparePanel, row++, 0, 1, 4);
    m_comparePanel->hide();
    m_graph3D = MakeButton("BitBtn20", "3D-Graph", m_inputPanel);
    m_graph3D->setEnabled(false);
    m_graph3D->setToolTip("No surface for electrolyte solutions");
    form.addWidget(m_graph3D, row++, 0, 1, 4);

    auto* chart = new ChartView("Chart1");
    chart->addFastLine("1", Qt::blue);
    chart->addFastLine("2", Qt::red);
    chart->addFastLine("3", QColor(0, 128, 0));
    chart->addFastLine("4", QColor(64, 0, 64));
    chart->addFastLine("5", QColor(255, 0, 255));
    chart->addLine("6", Qt::black);
    ClearChart(*chart);
    // This has to come before the connections, since the pointer handler is attached to m_chart.
    layOut(chart, MakeStringGrid("sg_1", GridShape { 3, 2, 0, 1, 110, false }), "lb_readx1", "lb_ready1");

    // Clearing and refilling the list also emits this signal. The flag keeps those intermediate
    // texts from being treated as a choice by the user.
    connect(m_list, &QComboBox::currentTextChanged, this, [this] {
        if (!m_selecting)
            cb_listChange();
    });
    // One connection serves both radio buttons: checking either one flips the state of this one,
    // so sweepChanged() runs once for each switch.
    connect(m_rbTem, &QRadioButton::toggled, this, [this] { sweepChanged(); });
    for (NumberField* e : { m_tem.start, m_tem.end, m_conc.start, m_conc.end, m_pr.field })
        connect(e, &QLineEdit::textChanged, this, [this] { Edit27Change(); });
    connect(m_points, &QComboBox::currentTextChanged, this, [this] { cb_numChange(); });
    // The rules quote the unit, so they are renewed before the sweep is rewritten.
    for (ChoiceGroup* g : { m_tem.unit, m_concUnit, m_con })
        g->onChanged([this] {
            updateRules();
            Edit27Change();
        });
    m_plot->onChanged([this] {
        setHeaders();
        Edit27Change();
    });
    connect(m_calculate, &QPushButton::clicked, this, [this] { bb_calculateClick(); });
    connect(m_compareButton, &QPushButton::clicked, this, [this] { BitBtn8Click(); });
    connect(m_close, &QPushButton::clicked, this, [this] { BitBtn16Click(); });
    connect(m_five, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
    connect(m_two, &QPushButton::clicked, this, [this] { BitBtn10Click(); });
    // A plot needs at least one tick, and the table has room for exactly two electrolytes. With
    // three ticks, for example, m_five is enabled and m_two is not.
    connect(m_compareList, &TickList::ticksChanged, this, [this](int count) {
        m_five->setEnabled(count >= 1);
        m_two->setEnabled(count == 2);
    });
    // The readout follows the sweep: the end value and the prefix, "T=" or "C=", come from the
    // quantity on the horizontal axis.
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) {
        if (m_rbTem->isChecked())
            ShowPointerReadout(*m_readX, *m_readY, v, m_tem.end->value(), { "T=", 4, 1, "O2=", 4, 1 });
        else
            ShowPointerReadout(*m_readX, *m_readY, v, m_conc.end->value(), { "C=", 4, 2, "O2=", 4, 1 });
    });
    // No tick has been reported yet, so both buttons start in the state that a count of zero would
    // give.
    m_five->setEnabled(false);
    m_two->setEnabled(false);
}

// Stores the pointer without copying, so the data must outlive the tab or be replaced by another
// call. With null the message is shown and the list, Calculate and Compare are disabled; the
// remaining controls still react.
void ElectrolyteTab::setData(const ElectrolyteData* data, const QString& missingText)
{
    m_data = data;
    m_missing->setText(missingText);
    m_missing->setVisible(!data);
    for (QWidget* w :
        { static_cast<QWidget*>(m_list), static_cast<QWidget*>(m_calculate), static_cast<QWidget*>(m_compareButton) })
        w->setEnabled(data != nullptr);
    // clear() and addItems() change the current text. Without the flag cb_listChange() would run
    // on a half-filled tab.
    m_selecting = true;
    m_list->clear();
    m_compareList->setItems({});
    if (data) {
        m_list->addItems(ToQStringList(data->names()));
        m_compareList->setItems(ToQStringList(data->compareNames()));
        m_list->setCurrentIndex(0);
    }
    m_selecting = false;
    // The list's own signals were muted above, so the handler for the first electrolyte is called
    // by hand, once.
    if (data)
        cb_listChange();
    // Needed for the null case too, where no selection handler has run and the headers and field
    // rules would otherwise be unset.
    setHeaders();
}

// Takes a snapshot of the controls. Numbers stay as typed text, so a caller that needs them valid
// runs readInputs() first. The unit enums are cast straight from button indices, so the button
// order and the enum order must agree.
ElectrolyteInputs ElectrolyteTab::inputs() const
{
    ElectrolyteInputs in;
    in.name = ToStdString(m_list->currentText());
    in.sweep = m_rbTem->isChecked() ? ElectrolyteSweep::Temperature : ElectrolyteSweep::Concentration;
    in.temStart = ToStdString(m_tem.start->text());
    in.temEnd = ToStdString(m_tem.end->text());
    in.kelvin = m_tem.unit->index() == 1;
    // The enabled state of this edit doubles as storage: cb_listChange() sets it from the model's
    // answer, and it is passed back to the model here.
    in.temEndEnabled = m_tem.end->isEnabled();
    in.concStart = ToStdString(m_conc.start->text());
    in.concEnd = ToStdString(m_conc.end->text());
    in.concentrationUnit = static_cast<ConcentrationUnit>(m_concUnit->index());
    in.pressure = ToStdString(m_pr.field->text());
    in.pressureUnit = static_cast<PressureUnit>(m_pr.unit->index());
    in.unit = static_cast<SolubilityUnit>(m_con->index());
    in.points = ToStdString(m_points->currentText());
    return in;
}

// Gives the current inputs to SelectElectrolyte(), which can change them through the reference,
// and then writes the result back to the widgets. Without data it does nothing.
void ElectrolyteTab::cb_listChange()
{
    if (!m_data)
        return;
    // The setText() and setChecked() calls below would each start a refresh with the widgets only
    // partly updated. They are muted, and one refresh follows at the end.
    m_selecting = true;
    auto in = inputs();
    const auto sel = SelectElectrolyte(*m_data, in);
    m_tem.start->setText(ToQString(in.temStart));
    m_tem.end->setText(ToQString(in.temEnd));
    m_tem.unit->setIndexQuietly(in.kelvin ? 1 : 0);
    m_tem.end->setEnabled(in.temEndEnabled);
    m_tem.endLabel->setEnabled(in.temEndEnabled);
    m_tem.unit->setEnabled(in.temEndEnabled);
    m_rbTem->setVisible(sel.temperatureSweepOffered);
    m_rbCon->setVisible(sel.concentrationSweepOffered);
    if (in.sweep == ElectrolyteSweep::Temperature)
        m_rbTem->setChecked(true);
    else
        m_rbCon->setChecked(true);
    // Water has no solute, so its concentration and the choice between value and ratio are hidden.
    for (QWidget* w : { static_cast<QWidget*>(m_conc.end), static_cast<QWidget*>(m_conc.endLabel),
             static_cast<QWidget*>(m_concUnit), static_cast<QWidget*>(m_plot) })
        w->setVisible(!sel.isWater);
    // With the selector hidden the user could not leave a ratio plot, so the index goes back to
    // the plain value.
    if (sel.isWater)
        m_plot->setIndexQuietly(0);
    m_concUnit->button(2)->setEnabled(sel.molPerLitreOffered);
    // A unit that is not offered must not stay selected, or inputs() would still send it. Index 2
    // falls back to 1, mol/Kg water.
    if (!sel.molPerLitreOffered && m_concUnit->index() == 2)
        m_concUnit->setIndexQuietly(1);
    if (!sel.bottomAxisTitle.empty())
        m_chart->setAxisTitles(ToQString(sel.bottomAxisTitle), m_chart->leftAxis()->titleText());
    // Must come before the next call, because sweepChanged() returns at once while the flag is
    // set.
    m_selecting = false;
    sweepChanged();
}

// Adapts the fields to the swept quantity. That quantity shows a start and an end, while the other
// one keeps just its end edit as a fixed value. A temperature sweep thus reads "Start t", "End t",
// "C", and a concentration sweep "t", "Start C", "End C".
void ElectrolyteTab::sweepChanged()
{
    if (m_selecting)
        return;
    const bool tSweep = m_rbTem->isChecked();
    const bool water = m_list->currentText() == ToQString(kWater);
    m_tem.showStart(tSweep);
    m_tem.endLabel->setText(tSweep ? "End t" : "t");
    m_conc.showStart(!tSweep);
    m_conc.endLabel->setText(tSweep ? "C" : "End C");
    if (m_data) {
        // For a salt found by FindBuiltInSalt() the mol/l unit is withdrawn during a temperature
        // sweep, and a selection of it moves to mol/Kg water.
        const bool builtIn = FindBuiltInSalt(ToStdString(m_list->currentText())) != nullptr;
        m_concUnit->button(2)->setEnabled(!(tSweep && builtIn));
        if (tSweep && builtIn && m_concUnit->index() == 2)
            m_concUnit->setIndexQuietly(1);
    }
    // An electrolyte without temperature data gets the concentration title whichever radio button
    // is checked. The left title is read back and passed on unchanged, because the setter takes
    // both.
    if (!water && m_data && !m_data->hasTemperatureData(ToStdString(m_list->currentText())))
        m_chart->setAxisTitles("C of selected electrolyte", m_chart->leftAxis()->titleText());
    else
        m_chart->setAxisTitles(tSweep ? "T,°C" : "C of selected electrolyte", m_chart->leftAxis()->titleText());
    // The labels were changed above, and setHeaders() copies them into the field rules through
    // updateRules(), so it cannot run earlier.
    setHeaders();
    Edit27Change();
}

// Rules hold copies of the label and unit, so this must run again after either changes. value()
// returns an empty string for an index outside the unit list, where at() would assert.
void ElectrolyteTab::updateRules()
{
    const bool kelvin = m_tem.unit->index() == 1;
    m_tem.start->setRule(TemperatureRule(m_tem.startLabel->text(), kelvin));
    m_tem.end->setRule(TemperatureRule(m_tem.endLabel->text(), kelvin));
    const QString unit = kConcentrationUnits.value(m_concUnit->index());
    m_conc.start->setRule(AmountRule(m_conc.startLabel->text(), unit));
    m_conc.end->setRule(AmountRule(m_conc.endLabel->text(), unit));
}

// Names the five edits to be checked. On false, both callers stop before asking the model for
// anything.
bool ElectrolyteTab::readInputs()
{
    return ReadShownFields(*this, { m_tem.start, m_tem.end, m_conc.start, m_conc.end, m_pr.field });
}

// Besides the headers this renews the field rules, and it restores the column titles that a
// two-electrolyte table replaced with names. The bottom axis title is passed back as it was;
// sweepChanged() is where it is chosen.
void ElectrolyteTab::setHeaders()
{
    updateRules();
    SetCell(*m_grid, 0, 0, m_rbTem->isChecked() ? (m_tem.unit->index() == 1 ? "T, K" : "t, °C") : "C");
    SetCell(*m_grid, 1, 0, "[O₂]eq");
    SetCell(*m_grid, 2, 0, "[O₂]eq/[O₂]°");
    m_chart->setAxisTitles(m_chart->bottomAxis()->titleText(),
        m_plot->index() == 1 ? QStringLiteral("[O2]eq/[O2]°") : QStringLiteral("[O2]eq, micromol/Kg"));
}

// Curves no longer match the inputs once an edit changes, so they are removed, and the sweep
// column is rebuilt from the new range.
void ElectrolyteTab::Edit27Change()
{
    if (m_selecting)
        return;
    ClearChart(*m_chart);
    cb_numChange();
}

// Shows or hides the upper concentration and previews the sweep values in the grid before any
// calculation.
void ElectrolyteTab::cb_numChange()
{
    const bool single = m_points->currentText() == ToQString(kSinglePoint);
    const bool tSweep = m_rbTem->isChecked();
    // A single point of a concentration sweep uses the start alone, so the end is hidden. In a
    // temperature sweep the same edit is the fixed concentration and stays, even for a single
    // point. Water hides it in both cases.
    const bool showEnd = !(single && !tSweep) && m_list->currentText() != ToQString(kWater);
    m_conc.end->setVisible(showEnd);
    m_conc.endLabel->setVisible(showEnd);
    const NumberField* start = tSweep ? m_tem.start : m_conc.start;
    const NumberField* end = tSweep ? m_tem.end : m_conc.end;
    auto rows
        = SweepRows(ToStdString(start->text()), ToStdString(end->text()), ToStdString(m_points->currentText()), 2);
    // While a number is half typed there may be no valid sweep; the grid then keeps its previous
    // column.
    if (rows && !rows->empty())
        WriteSweepColumn(*m_grid, *rows);
}

// Writes one run to the grid and to the given chart series. All runs share the same grid columns,
// so after several calls the last non-empty run is what remains there. Empty rows leave both grid
// and chart untouched.
void ElectrolyteTab::writeRun(const SweepResult<double>& rows, int series)
{
    if (rows.column0.empty())
        return;
    WriteSweepColumn(*m_grid, rows.column0);
    WriteResultColumn(*m_grid, 1, ResultCells(rows.value, 3));
    WriteResultColumn(*m_grid, 2, ResultCells(rows.second, 3));
    const bool ratio = m_plot->index() == 1;
    QList<QPointF> points;
    // The x value is parsed back from the sweep text, so a point lies at the number printed in the
    // table; text that does not parse gives 0. column0 and second must be at least as long as
    // value.
    for (std::size_t i = 0; i < rows.value.size(); ++i)
        points << QPointF(ParseDouble(rows.column0[i]).valueOr(0), ratio ? rows.second[i] : rows.value[i]);
    m_chart->xySeries(series)->replace(points);
    m_chart->rescale();
}

// Validates before taking the inputs, and shows the model's messages even if it returned no rows.
// The title set here is also what tableHeader() returns.
void ElectrolyteTab::bb_calculateClick()
{
    if (!m_data || !readInputs())
        return;
    const auto in = inputs();
    m_chart->setTitle(in.name == kWater ? QString("Oxygen solubility in water")
                                        : "Oxygen solubility in " + ToQString(in.name) + " solution");
    setHeaders();
    m_chart->clearSeries(0);
    const auto rows = CalculateElectrolyte(*m_data, in);
    ShowModelMessages(rows.messages);
    writeRun(rows, 0);
}

// The panel and the Calculate button replace each other, so a single calculation cannot be started
// while the comparison is open.
void ElectrolyteTab::BitBtn8Click()
{
    m_comparePanel->show();
    m_calculate->hide();
}

void ElectrolyteTab::BitBtn16Click()
{
    m_comparePanel->hide();
    m_calculate->show();
}

void ElectrolyteTab::BitBtn9Click()
{
    compare(false);
}

void ElectrolyteTab::BitBtn10Click()
{
    compare(true);
}

// Draws one curve for each ticked electrolyte and, if asked, puts two of them side by side in the
// grid. The tick count is checked again here because the handlers are public and can be called
// without the buttons.
void ElectrolyteTab::compare(bool table)
{
    if (!m_data)
        return;
    std::vector<std::string> names;
    for (const QString& n : m_compareList->tickedTexts())
        names.push_back(ToStdString(n));
    if (table && names.size() != 2)
        return;
    // Comparison runs over concentration. Checking the button first lets sweepChanged() show the
    // matching fields before they are read.
    m_rbCon->setChecked(true);
    if (!readInputs())
        return;
    ClearChart(*m_chart);
    BitBtn16Click();
    auto in = inputs();
    in.sweep = ElectrolyteSweep::Concentration;
    // On an error the old curves are already gone and the panel is closed; the message is all that
    // is left to show.
    const auto runs = CompareElectrolytes(*m_data, in, names);
    if (!runs) {
        ShowError("Error:", ToQString(runs.error()));
        return;
    }
    m_chart->setTitle("Oxygen solubility in electrolyte solutions");
    for (std::size_t i = 0; i < runs->size(); ++i) {
        const auto& run = (*runs)[i];
        ShowModelMessages(run.rows.messages);
        writeRun(run.rows, static_cast<int>(i));
        QXYSeries* s = m_chart->xySeries(static_cast<int>(i));
        s->setName(ToQString(run.name));
        SetInLegend(*s, true);
    }
    // The grid now holds the last run, so the list is set to that electrolyte. The flag is needed
    // because cb_listChange() would clear the new curves. back() requires at least one name, which
    // is why m_five stays disabled at zero ticks.
    m_selecting = true;
    m_list->setCurrentText(ToQString(names.back()));
    m_selecting = false;
    // Columns 1 and 2, filled by writeRun() with value and ratio, are overwritten with one
    // quantity for each electrolyte. Column 0 keeps the sweep of the last run. The extra row is
    // the header.
    if (table) {
        const auto cells = TwoElectrolyteTable((*runs)[0], (*runs)[1], m_plot->index() == 1);
        SetRowCount(*m_grid, static_cast<int>(cells.size()) + 1);
        for (int c = 0; c < 2; ++c) {
            QStringList column;
            for (const auto& r : cells) {
                const auto& v = r[static_cast<std::size_t>(c)];
                // An electrolyte without a value in this row gets an empty cell, which keeps the
                // later rows aligned.
                column << (v ? ToQString(gas::ResultText(*v, 3)) : QString());
            }
            WriteResultColumn(*m_grid, c + 1, column);
            SetCell(*m_grid, c + 1, 0, ToQString((*runs)[static_cast<std::size_t>(c)].name));
        }
    }
}

QString ElectrolyteTab::tableHeader() const
{
    return m_chart->title();
}

} // namespace veltrane::brenna
