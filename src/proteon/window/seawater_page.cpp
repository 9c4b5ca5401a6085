/*
 * Calculates the dissociation constants of an acid or base in sea water over a range of salinity
 * or chlorinity and shows them in a table and a chart. A changed input runs inputsChanged, which
 * empties the old results and rebuilds the value column. CalculateClick plans the calculation,
 * reads the values back from that column and lets writeConstants fill the table and the chart.
 * Organic species need the data passed to setData, while the inorganic ones use built-in
 * equations. m_quiet holds back these updates while FillList refills the species list.
 */
#include "proteon/window/seawater_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "common/model/number_text.h"
#include "common/model/sweep_rows.h"
#include "common/window/chart_view.h"
#include "common/window/messages.h"
#include "common/window/string_grid.h"
#include "common/window/widgets.h"
#include "proteon/model/seawater_inorganic.h"
#include "proteon/model/seawater_organic.h"
#include "proteon/model/seawater_plan.h"
#include "proteon/window/molecule_view.h"
#include "proteon/window/number_rules.h"

namespace veltrane::proteon {

using namespace veltrane::window;
using window::ChoiceGroup;

namespace {

// Gives both tables the same text form for a constant. The chart does not use it: writeConstants
// plots the number as calculated.
QString Truncated3(double value)
{
    return ToQString(TruncatedDecimals(value, 3));
}

} // namespace

// m_noData is what FillList passes to ProtolyteNames while m_data is null, so the species list can
// be built without a loaded file.
SeawaterPage::SeawaterPage(QWidget* parent)
    : QWidget(parent)
    , m_noData(AcidData::FromRaw(""))
{
    build();
    // Needs the widgets made by build, and sets the titles and the value column for the first
    // time.
    FillList();
}

// Lays out the numbered steps in a grid of four columns. A call that passes row shares its line
// with the next widget, and a call that passes row++ closes the line. The signals are connected
// last, when the widgets exist and have their start values, so no handler meets a null pointer
// during the build.
void SeawaterPage::build()
{
    m_heading = MakeLabel("Calcalution of acid-base dissociation constants from  in sea water", this, "lb_heading3");
    QPalette green = m_heading->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    m_heading->setPalette(green);
    auto* inputs = new QWidget;
    auto* form = new QGridLayout(inputs);
    form->setContentsMargins(4, 4, 4, 4);
    form->setVerticalSpacing(3);
    int row = 0;
    form->addWidget(MakeLabel("1. Select protolyte type", inputs, "lb_step1_3"), row++, 0, 1, 4);
    m_io = new ChoiceGroup("rg_io", "", { "Inorganic", "Organic" }, 1, inputs);
    m_kind = new ChoiceGroup("rg_3", "", { "Acid", "Base" }, 0, inputs);
    form->addWidget(m_io, row, 0, 1, 2);
    form->addWidget(m_kind, row++, 2, 1, 2);
    m_list = new QComboBox(inputs);
    m_list->setObjectName("cb_ac_3");
    m_list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_list->setMinimumContentsLength(24);
    form->addWidget(m_list, row++, 0, 1, 4);
    m_noDataLabel = MakeLabel("", inputs, "lb_nodata3");
    m_noDataLabel->setWordWrap(true);
    form->addWidget(m_noDataLabel, row++, 0, 1, 4);
    form->addWidget(MakeLabel("2. Select type of constants", inputs, "lb_step2_3"), row++, 0, 1, 4);
    m_ctype = new ChoiceGroup("rg_ctype", "", { "overall", "stepwise" }, 0, inputs);
    m_direct = new ChoiceGroup("rg_direct", "", { "protonation", "dissociation" }, 0, inputs);
    form->addWidget(m_ctype, row, 0, 1, 2);
    form->addWidget(m_direct, row++, 2, 1, 2);
    form->addWidget(MakeLabel("3. Select temperature", inputs, "lb_step3_3"), row, 0, 1, 2);
    // below 0 °C and above the equations' range the models say what they cover
    m_temperature = window::MakeRangeEdit(
        "ed_tem1", "25", NumberRule { .label = "Temperature", .unit = "°C", .negativeAllowed = true }, inputs);
    form->addWidget(m_temperature, row, 2);
    form->addWidget(MakeLabel("°C", inputs), row++, 3);
    m_scale = new ChoiceGroup("rg_scale3", "", { "4. Select salinity  ‰", "or clorinity range, g/kg" }, 0, inputs);
    m_scale->button(0)->setObjectName("rb_sal1");
    m_scale->button(1)->setObjectName("rb_clor1");
    form->addWidget(m_scale, row++, 0, 1, 4);
    m_from = window::MakeRangeEdit("ed_sl1_3", "0.00", {}, inputs);
    m_to = window::MakeRangeEdit("ed_sl2_3", "50.00", {}, inputs);
    // The last argument says whether the fields hold chlorinity; the handler of m_scale repeats
    // this call when the user switches.
    SetSalinityRules(*m_from, *m_to, false);
    form->addWidget(m_from, row, 0);
    form->addWidget(MakeLabel("to", inputs), row, 1);
    form->addWidget(m_to, row++, 2);
    form->addWidget(MakeLabel("5. Select number of points", inputs, "lb_step5_3"), row, 0, 1, 3);
    m_points = window::MakePointCountList("cb_3", inputs);
    form->addWidget(m_points, row++, 3);
    m_plot = new ChoiceGroup(
        "rg_plot3", "6. Select plot graph as", { "constant 1", "constant 2", "constant 3", "constant 4" }, 0, inputs);
    for (int i = 0; i < 4; ++i)
        m_plot->button(i)->setObjectName(QString("rb%1_3").arg(i + 1));
    form->addWidget(m_plot, row++, 0, 1, 4);
    m_calculate = MakeButton("BitBtn20", "Calculate", inputs);
    form->addWidget(m_calculate, row++, 0, 1, 4);
    m_constantsLabel = MakeLabel("", inputs, "lb_k_3");
    form->addWidget(m_constantsLabel, row++, 0, 1, 4);
    m_constants = MakeStringGrid("gs_k_3", GridShape { 2, 4, 1, 0, 80, false }, inputs);
    m_constants->setFixedHeight(4 * 24 + 4);
    form->addWidget(m_constants, row++, 0, 1, 4);
    m_save = window::MakeSaveButtons("3", inputs);
    form->addWidget(m_save.box, row++, 0, 1, 4);
    form->setRowStretch(row, 1);

    m_chart = new ChartView("Chart1");
    // This is series 0, the one that writeConstants fills and inputsChanged clears.
    m_chart->addLine("1", Qt::blue);
    m_grid = MakeStringGrid("sg_ex_3", GridShape { 5, 52, 0, 1, 72, false });
    m_molPanel = MakeMoleculePanel("pn_mol1");
    std::tie(m_readX, m_readY)
        = window::LayOutCalculationTab(*this, m_heading, inputs, m_chart, m_grid, "lb_readx3", "lb_ready3", m_molPanel);

    m_io->onChanged([this] { FillList(); });
    m_kind->onChanged([this] { FillList(); });
    // These groups also drop the results shown, so plotting another constant takes a new
    // Calculate. The order matters: setTitles writes the plain chart title and inputsChanged
    // empties the constants column, so showStoredConstants has to come last to put in the stored
    // values and the caption of the record.
    for (ChoiceGroup* g : { m_ctype, m_direct, m_plot })
        g->onChanged([this] {
            setTitles();
            inputsChanged();
            showStoredConstants();
        });
    m_scale->onChanged([this] {
        // Stays true from the first change on; setTitles uses it for the caption of the value
        // column.
        m_scaleChosen = true;
        SetSalinityRules(*m_from, *m_to, chlorinity());
        setTitles();
        inputsChanged();
    });
    connect(m_temperature, &QLineEdit::textChanged, this, [this] { inputsChanged(); });
    // The value column follows each change of the text, while the salinity message waits for the
    // committed signal and so does not interrupt typing.
    for (NumberField* e : { m_from, m_to }) {
        connect(e, &QLineEdit::textChanged, this, [this] { inputsChanged(); });
        connect(e, &NumberField::committed, this, [this] { rangeFieldCommitted(); });
    }
    connect(m_points, &QComboBox::currentTextChanged, this, [this] { inputsChanged(); });
    // Also fires while FillList refills the list. m_quiet then stops the last two calls, and
    // FillList makes all three itself when it is done.
    connect(m_list, &QComboBox::currentTextChanged, this, [this] {
        setTitles();
        inputsChanged();
        showStoredConstants();
    });
    connect(m_calculate, &QPushButton::clicked, this, [this] { CalculateClick(); });
    connect(m_chart, &ChartView::pointerMoved, this, [this](QPointF v) {
        ShowPointerReadout(*m_readX, *m_readY, v, m_to->value(), { "S=", 4, 1, "K=", 4, 3 });
    });
}

// The page keeps the pointer and does not own the data, so the object must exist as long as the
// page uses it. With null the page offers only what is built into the program.
void SeawaterPage::setData(const AcidData* data)
{
    m_data = data;
    FillList();
}

// Index 1 is the second caption given to the group in build, here as in base, chlorinity and form;
// changing the order of the captions there would reverse these tests.
bool SeawaterPage::organic() const
{
    return m_io->index() == 1;
}

bool SeawaterPage::base() const
{
    return m_kind->index() == 1;
}

bool SeawaterPage::chlorinity() const
{
    return m_scale->index() == 1;
}

// An index other than 1 falls back to overall and protonation, so the result is defined even if no
// button is selected.
ConstantForm SeawaterPage::form() const
{
    return { m_ctype->index() == 1 ? ConstantKind::Stepwise : ConstantKind::Overall,
        m_direct->index() == 1 ? ConstantDirection::Dissociation : ConstantDirection::Protonation };
}

void SeawaterPage::FillList()
{
    QStringList names = ToQStringList(ProtolyteNames(m_data ? *m_data : m_noData, organic(), base()));
    names.sort();
    // clear and addItems change the current text and would otherwise run the updates for
    // half-filled lists.
    m_quiet = true;
    m_list->clear();
    m_list->addItems(names);
    // The list is not editable, so setCurrentText selects a matching entry and changes nothing if
    // there is none; the first name in sorted order then stays selected, as it does for organic
    // species.
    if (!organic())
        m_list->setCurrentText(base() ? "Ca(OH)2" : ToQString(DefaultInorganicAcid()));
    m_quiet = false;
    if (names.isEmpty()) {
        const QString section = base() ? "[bases]" : "[acids]";
        // Missing data and an empty section need different action from the user, so the text tells
        // them apart.
        m_noDataLabel->setText(!m_data
                ? "AB_input.txt was not read: only the inorganic acids and bases built into the program can be "
                  "calculated."
                : "No sea-water data are shipped for organic " + QString(base() ? "bases" : "acids") + ": the "
                    + section
                    + " section of AB_input.txt is empty. Choose \"Inorganic\", or add salinity "
                      "coefficients from a published source to that section.");
        m_noDataLabel->show();
    } else {
        m_noDataLabel->clear();
        m_noDataLabel->hide();
    }
    // Without a name there is nothing to calculate, so the button stays off until a choice gives a
    // list with entries.
    m_calculate->setEnabled(!names.isEmpty());
    // Held back during the refill, these updates run once for the final selection, with the stored
    // constants last because inputsChanged empties their column.
    setTitles();
    inputsChanged();
    showStoredConstants();
}

void SeawaterPage::setTitles()
{
    const bool overall = m_ctype->index() == 0;
    m_constantsLabel->setText(
        QString(overall ? "lg B" : "  pK") + " " + (m_direct->index() == 0 ? "(protonation)" : "(dissociation)"));
    QStringList labels;
    // For j = 2 the overall form gives lgB(H2L) and the stepwise form pK(H2L); for j = 1 the digit
    // is left out, as in lgB(HL).
    for (int j = 1; j <= 4; ++j) {
        const QString h = j == 1 ? "H" : "H" + QString::number(j);
        labels << (overall ? "lgB(" + h + "L)" : "pK(" + h + "L)");
    }
    // The built-in equations give pK1.. (acids) or lg K (bases) as published,
    // whatever form is chosen for the data-file constants.
    if (!organic()) {
        // The empty captions are needed to overwrite those left from an organic species in columns
        // that now have no constant.
        labels = base() ? QStringList { "lg K", "", "", "" } : QStringList { "pK1", "pK2", "pK3", "" };
        m_constantsLabel->setText(base() ? "lg K (hydroxo complex)" : "  pK (dissociation)");
    }
    SetColumn(*m_constants, 0, labels);
    // Until the scale is changed for the first time the caption is written without a space after
    // the comma. columnHeader passes this text on to saved tables.
    const QString x = m_scaleChosen ? (chlorinity() ? "Clor, ‰" : "S, ‰") : "S,‰";
    SetRow(*m_grid, 0, QStringList { x } + labels);
    m_chart->setTitle(m_list->currentText());
    m_chart->setAxisTitles(chlorinity() ? "Clorinity, ‰" : "S, ‰", "lg B");
}

// Early message for organic acids only; organic bases and inorganic species are judged when
// Calculate is pressed.
void SeawaterPage::rangeFieldCommitted()
{
    if (organic() && !base())
        if (const Status salinity = OrganicSalinityFieldCheck(m_from->value(), chlorinity()); !salinity)
            ShowModelMessage(salinity.message()); // the value is kept: Calculate checks the whole range
}

// Each text that changes runs inputsChanged, which empties the results and rebuilds the value
// column for the new range. Call this before writing results, not after.
void SeawaterPage::resetRange(const std::array<std::string, 2>& texts)
{
    m_from->setText(ToQString(texts[0]));
    m_to->setText(ToQString(texts[1]));
}

// Removes results that no longer fit the inputs: the chart line and the constants column here, the
// result columns of the table through fillValueColumn.
void SeawaterPage::inputsChanged()
{
    if (m_quiet)
        return;
    m_chart->clearSeries(0);
    ClearColumn(*m_constants, 1);
    fillValueColumn();
}

// Shows the constants of a data-file species as soon as it is selected, before a calculation.
// Species for which UsesDataFile says no keep an empty column until Calculate.
void SeawaterPage::showStoredConstants()
{
    const std::string name = ToStdString(m_list->currentText());
    if (m_quiet || !m_data || name.empty() || !UsesDataFile(*m_data, name, organic()))
        return;
    // The zeros go in first, so that both returns below, for no record and for no first constant,
    // leave four zeros and not empty cells.
    for (int j = 0; j < 4; ++j)
        SetCell(*m_constants, 1, j, "0");
    const auto selected = SelectSeaRecord(*m_data, name, !base(), form());
    if (!selected)
        return;
    m_chart->setTitle(ToQString(selected->caption));
    if (selected->shown[0] == 0.0)
        return;
    for (int j = 0; j < 4; ++j) {
        const double k = selected->shown[static_cast<std::size_t>(j)];
        SetCell(*m_constants, 1, j, k == 0.0 ? QString("0") : Truncated3(k)); // 0: the record has no such constant
    }
}

// Row 0 holds the captions, so the grid gets one row more than there are values: 11 values make 12
// rows. If the fields give no values, only the caption row is left. Clearing starts at row 1 to
// keep the captions.
void SeawaterPage::fillValueColumn()
{
    const auto rows = ValueColumnRows(
        ToStdString(m_from->text()), ToStdString(m_to->text()), window::ChosenPoints(*m_points), 1, false);
    SetRowCount(*m_grid, rows ? static_cast<int>(rows->size()) + 1 : 1);
    for (int c = 1; c < m_grid->columnCount(); ++c)
        ClearColumn(*m_grid, c, 1);
    if (rows)
        for (std::size_t i = 0; i < rows->size(); ++i)
            SetCell(*m_grid, 0, static_cast<int>(i) + 1, ToQString((*rows)[i]));
}

// Reads the values back as they are shown, so the calculation uses the numbers in the table.
// Element i belongs to grid row i + 1, the pairing that writeConstants relies on.
std::vector<std::string> SeawaterPage::valueTexts() const
{
    std::vector<std::string> texts;
    for (int r = 1; r < m_grid->rowCount(); ++r)
        texts.push_back(ToStdString(Cell(*m_grid, 0, r)));
    return texts;
}

// Expects rows in the order of the value column, which must already be filled. constants limits
// the columns written: with 1, only the first constant is entered. Skipped cells keep their
// content, so the caller has to clear them beforehand.
void SeawaterPage::writeConstants(
    const std::array<double, 3>& atZero, const std::vector<std::array<double, 4>>& rows, int constants)
{
    // a constant that is exactly 0 (absent) leaves its cell empty
    for (int j = 0; j < 3 && j < constants; ++j)
        if (atZero[static_cast<std::size_t>(j)] != 0.0)
            SetCell(*m_constants, 1, j, Truncated3(atZero[static_cast<std::size_t>(j)]));
    // For a base the first constant is plotted whatever is selected. For an acid, max turns a
    // negative index, which means no selection, into 0.
    const int plotted = base() ? 0 : std::max(0, m_plot->index());
    QList<QPointF> points;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        for (int j = 0; j < constants; ++j)
            if (rows[i][static_cast<std::size_t>(j)] != 0.0)
                SetCell(*m_grid, j + 1, r, Truncated3(rows[i][static_cast<std::size_t>(j)]));
        // An inorganic acid has 0.0 as its fourth value, so with "constant 4" selected plotted is
        // 3, no row gives a point and the line stays empty.
        const double k = rows[i][static_cast<std::size_t>(plotted)];
        if (k != 0.0)
            points << QPointF(Cell(*m_grid, 0, r).toDouble(), k);
    }
    // replace exchanges the whole line at once, so old points go even when the new list is empty;
    // the axes are fitted afterwards.
    if (QXYSeries* s = m_chart->xySeries(0))
        s->replace(points);
    m_chart->rescale();
}

void SeawaterPage::CalculateClick()
{
    // A field that cannot be read ends the command here, before the calls below clear the old
    // results.
    if (!ReadFields({ m_temperature, m_from, m_to }))
        return;
    fillValueColumn();
    ClearColumn(*m_constants, 1);
    m_chart->clearSeries(0);
    SeawaterChoice choice;
    choice.name = ToStdString(m_list->currentText());
    choice.base = base();
    choice.organic = organic();
    choice.inorganic = !organic();
    choice.celsius = m_temperature->value();
    choice.lower = m_from->value();
    choice.upper = m_to->value();
    choice.chlorinity = chlorinity();
    const SeawaterPlan plan = PlanSeawaterCalculation(m_data, choice);
    ShowModelMessages(plan.messages);
    // Has to come before valueTexts: the new texts rebuild the value column, and reading it
    // earlier would give the values of the old range.
    if (plan.resetFields)
        resetRange(*plan.resetFields);
    // The messages and the corrected range are shown even if the plan does not allow the
    // calculation; the results then stay empty.
    if (!plan.proceed())
        return;
    const std::vector<std::string> texts = valueTexts();
    std::vector<std::array<double, 4>> rows;
    if (plan.branch == SeawaterBranch::Organic) {
        if (!m_data)
            return ShowError("Error:", "AB_input.txt was not read when the program started.");
        const auto table = OrganicSeaWaterTable(
            *m_data, choice.name, form(), choice.celsius, choice.lower, choice.upper, choice.chlorinity, texts);
        if (!table)
            return ShowError("Error:", ToQString(table.error()));
        ShowModelMessages(table->messages);
        // Has to come before writeConstants, because changing the range fields empties the result
        // cells and the chart.
        if (table->resetFields)
            resetRange(*table->resetFields);
        // For organic species the constants column comes from the record and not from the
        // calculated table. Without a matching record the values stay 0, and writeConstants leaves
        // the cells empty.
        std::array<double, 3> atZero {};
        if (const auto selected = SelectSeaRecord(*m_data, choice.name, !choice.base, form()))
            atZero = { selected->shown[0], selected->shown[1], selected->shown[2] };
        for (const OrganicSeaRow& r : table->rows)
            rows.push_back(r.constants);
        writeConstants(atZero, rows, 4);
        return;
    }
    // plan.base and plan.acid are each read only in their own branch. Both functions must return
    // the same type for the conditional expression to compile.
    const auto table = plan.branch == SeawaterBranch::InorganicBase
        ? InorganicBaseTable(*plan.base, choice.celsius, texts, choice.chlorinity)
        : InorganicAcidTable(plan.acid->acid, choice.celsius, texts, choice.chlorinity);
    if (!table)
        return ShowError("Error:", ToQString(table.error()));
    for (const SeaWaterRow& r : table->rows)
        rows.push_back({ r.constants[0], r.constants[1], r.constants[2], 0.0 });
    // A base has the single constant lg K, so one column is written; for an acid the plan says how
    // many there are.
    writeConstants(table->atZero, rows, plan.branch == SeawaterBranch::InorganicBase ? 1 : plan.acid->constants);
}

// Empty captions are kept, so the line has as many fields as a row from resultRows: for an
// inorganic base it is the value caption, lg K and three empty fields.
QString SeawaterPage::columnHeader() const
{
    QStringList captions;
    for (int c = 0; c < m_grid->columnCount(); ++c)
        captions << Cell(*m_grid, c, 0);
    return captions.join('\t');
}

// The document form has five lines. The other has seven, with one line more for the form of the
// constant and one for the temperature entered. The range is written as typed, for example
// 0.00-50.00‰.
QStringList SeawaterPage::tableHeaderLines(const QString& stamp, bool document) const
{
    const QString name = m_list->currentText() + " " + (base() ? "base" : "acid");
    const QString range = m_from->text() + "-" + m_to->text() + "‰";
    if (document)
        return { "Acid-base dissociation vs. salinity at 298 K", name, "Salinity range: " + range,
            "Number of point for calculation: " + m_points->currentText(), "File was created: " + stamp };
    return { "Acid-base dissociation vs. salinity", name,
        QString("Used ") + (m_ctype->index() == 0 ? "overall " : "stepwise ")
            + (m_direct->index() == 0 ? "protonation " : "dissociation ") + "constant",
        "Temperature: " + m_temperature->text() + "°C",
        QString(chlorinity() ? "Clorinity " : "Salinity ") + "range: " + range,
        "Number of points for calculation: " + m_points->currentText(), "File was created: " + stamp };
}

// Row 0 is left out because columnHeader supplies it. After a changed input and before Calculate,
// the rows hold the values of the range with empty constants.
std::vector<QStringList> SeawaterPage::resultRows() const
{
    std::vector<QStringList> rows;
    for (int r = 1; r < m_grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m_grid->columnCount(); ++c)
            row << Cell(*m_grid, c, r);
        rows.push_back(row);
    }
    return rows;
}

} // namespace veltrane::proteon
