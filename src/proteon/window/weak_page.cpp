/*
 * Turns typed or stored protonation constants into apparent constants and two species charts, and
 * prepares the same results as text rows for saving. setData fills the acid list, AcidChanged
 * writes the chosen acid's constants into the editable grid, and CalculateClick reads the inputs,
 * runs WeakComplexation and shows its result. That result stays in m_result, from which the saved
 * tables take their species, while their header lines take the other entries from the widgets at
 * the time of saving. m_quiet is the shared guard: while it is true, cells and the acid list can
 * be written by the program without the change handlers acting on it.
 */
#include "proteon/window/weak_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <cmath>

#include "common/model/number_text.h"
#include "common/window/chart_view.h"
#include "common/window/messages.h"
#include "common/window/option_lists.h"
#include "common/window/string_grid.h"
#include "common/window/widgets.h"
#include "proteon/window/molecule_view.h"

namespace veltrane::proteon {

using namespace veltrane::window;

namespace {

// These figures are typed separately from OxalateExample() and from the pH and background texts in
// ExampleClick, so a change to the example has to be made in each place.
const char* const kExampleText
    = "Example of oxalate protonation in aqueous NaCl with the weak complexes Na(Ox) and Na(HOx) at 25 °C and "
      "Im = 0.74.\r\nInput data: lgB(H1) = 4.272, lgB(H2) = 5.590; lgK(ML) = 0.57, lgK(MHL) = -0.543; background "
      "C = 0.74; pH 1.0 - 6.0.\r\nThe program calculates the apparent constants lgB(H1)* = 3.698 and lgB(H2)* = "
      "4.992; the published values are 3.59 and 4.65.\r\nLoad the example?";

//! The typed constants are logarithms: any sign.
const NumberRule kConstantRule { .negativeAllowed = true };
//! Messages name a refused cell by this page, its row and its column.
const CellPlace kPage { "Weak complexation" };

// Row 0 holds the captions and row 1 the four values; the other methods address the values as
// (column, 1). The number rule goes only to editable grids, since the apparent constants are
// written by the program.
QTableWidget* MakeConstantsGrid(const QString& name, const QStringList& captions, bool editable, QWidget* parent)
{
    QTableWidget* grid = MakeStringGrid(name, GridShape { 4, 2, 0, 1, 76, editable }, parent);
    SetRow(*grid, 0, captions);
    if (editable)
        for (int c = 0; c < 4; ++c)
            SetNumberColumn(*grid, c, kConstantRule, kPage);
    grid->setFixedHeight(2 * 24 + 6);
    return grid;
}

// Captions("lgB", "*") gives lgB(H1)* to lgB(H4)*. The prefix is inserted first and the later
// arg() calls search the result again, so a prefix must not contain a marker such as %2.
QStringList Captions(const char* prefix, const char* suffix = "")
{
    QStringList c;
    for (int j = 1; j <= 4; ++j)
        c << QString("%1(H%2)%3").arg(prefix).arg(j).arg(suffix);
    return c;
}

// The order is tied to the data: readRow copies column c to index c, so the caption in column 0
// names lgK[0], and so on.
QStringList ComplexCaptions()
{
    return { "lgK(ML)", "lgK(MHL)", "lgK(MH2L)", "lgK(MH3L)" };
}

//! A pH range end: the pH scale of the species distributions runs from 0 to 14.
NumberRule PhRule(bool upper)
{
    return { .label = upper ? "pH range, to" : "pH range, from", .min = 0.0, .max = 14.0 };
}

} // namespace

// build() has to come first, because setData works on the widgets it creates. The call with
// nullptr puts the page into its empty starting state.
WeakPage::WeakPage(QWidget* parent)
    : QWidget(parent)
{
    build();
    setData(nullptr);
}

void WeakPage::build()
{
    m_heading = MakeLabel(
        "Calculation of acid ptotonation and weak complexation with background ions at 298 K", this, "lb_heading6");
    QPalette green = m_heading->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    m_heading->setPalette(green);
    // Created without a parent: the page takes ownership when `body`, which holds this widget, is
    // added to the page's own layout below.
    auto* inputs = new QWidget;
    auto* form = new QGridLayout(inputs);
    form->setContentsMargins(4, 4, 4, 4);
    form->setVerticalSpacing(3);
    // `row` is advanced only by the last widget of a grid line; a plain `row` means that another
    // widget follows on the same line.
    int row = 0;
    form->addWidget(MakeLabel("1. Select acid", inputs, "lb_step1_6"), row, 0);
    m_acids = new QComboBox(inputs);
    m_acids->setObjectName("cb_acid");
    form->addWidget(m_acids, row++, 1, 1, 2);
    form->addWidget(
        MakeLabel("2. Select background\nion concentration (mol/l, mol/kg)", inputs, "lb_step2_6"), row, 0, 1, 2);
    // above 0.5 the model warns, above 1 it calculates at 1 and says so
    m_background = window::MakeRangeEdit("ed_background", "0.5",
        NumberRule { .label = "Background ion concentration", .unit = "mol/l or mol/kg" }, inputs);
    form->addWidget(m_background, row++, 2);
    m_overall = MakeConstantsGrid("Overall", Captions("lgB"), true, inputs);
    form->addWidget(m_overall, row++, 0, 1, 3);
    form->addWidget(MakeLabel("3. Enter lg K of weak complexes", inputs, "lb_step3_6"), row++, 0, 1, 3);
    m_complexes = MakeConstantsGrid("sg_MHAn", ComplexCaptions(), true, inputs);
    form->addWidget(m_complexes, row++, 0, 1, 3);
    form->addWidget(MakeLabel("4. Select pH range", inputs, "lb_step4_6"), row, 0);
    m_pHMin = window::MakeRangeEdit("ed_pHmin", "1.0", PhRule(false), inputs);
    m_pHMax = window::MakeRangeEdit("ed_pHmax", "13.0", PhRule(true), inputs);
    form->addWidget(m_pHMin, row, 1);
    form->addWidget(m_pHMax, row++, 2);
    form->addWidget(MakeLabel("5. Select number\nof points", inputs, "lb_step5_6"), row, 0, 1, 2);
    m_points = MakePointList("cb_num1", { "90", "80", "70", "60", "50", "40", "30", "20", "10" }, "50", inputs);
    form->addWidget(m_points, row++, 2);
    // the vertical "Calculate" button: one letter per line
    m_calculate = MakeButton("bb_calc", QString("Calculate").split("", Qt::SkipEmptyParts).join('\n'), inputs);
    // Capped at the width of the one-letter lines, so the button stays narrow whatever the
    // column's width. It spans three grid lines: the example button, the molecule panel and the
    // caption of the apparent constants.
    m_calculate->setMaximumWidth(m_calculate->sizeHint().width());
    m_example = MakeButton("bb_example", "Use example", inputs);
    form->addWidget(m_calculate, row, 0, 3, 1);
    form->addWidget(m_example, row++, 1, 1, 2);
    m_molPanel = MakeMoleculePanel("pn_mol3", inputs);
    m_molPanel->setFixedHeight(84);
    form->addWidget(m_molPanel, row++, 1, 1, 2);
    form->addWidget(MakeLabel("Apparent protonation constants:", inputs, "lb_apparent6"), row++, 1, 1, 2);
    m_apparent = MakeConstantsGrid("sg_Husl", Captions("lgB", "*"), false, inputs);
    form->addWidget(m_apparent, row++, 0, 1, 3);
    // The empty line after the last grid takes up the spare height and keeps the inputs together
    // at the top.
    form->setRowStretch(row, 1);

    m_acidChart = new ChartView("Chart4");
    m_acidChart->setTitle("Acid species distribution");
    m_complexChart = new ChartView("Chart3");
    m_complexChart->setTitle("Acid and weak complexes species distribution");
    for (ChartView* c : { m_acidChart, m_complexChart })
        c->setAxisTitles("pH", "α");
    auto* charts = new QSplitter(Qt::Vertical);
    charts->addWidget(m_acidChart);
    charts->addWidget(m_complexChart);
    auto* body = new QHBoxLayout;
    body->addWidget(inputs);
    body->addWidget(charts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    layout->addWidget(m_heading);
    layout->addLayout(body, 1);
    // Without this a child widget does not paint its own background, and the panel colour set
    // below would not show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, window::PanelColor());
    setPalette(p);

    // Connected last: the handlers use the charts and grids, which must exist by then, and the
    // captions written above must not set them off.
    connect(m_acids, &QComboBox::currentTextChanged, this, [this] { AcidChanged(); });
    for (QTableWidget* g : { m_overall, m_complexes })
        connect(g, &QTableWidget::cellChanged, this, [this] {
            if (!m_quiet)
                clearResults();
        });
    connect(m_calculate, &QPushButton::clicked, this, [this] { CalculateClick(); });
    connect(m_example, &QPushButton::clicked, this, [this] { ExampleClick(); });
}

// Only the pointer is kept, so the data must outlive the page or be replaced by another call.
// Clearing and filling the list emits text changes; they are silenced, and AcidChanged then runs
// once for the final selection.
void WeakPage::setData(const AcidData* data)
{
    m_data = data;
    m_quiet = true;
    m_acids->clear();
    if (data)
        m_acids->addItems(ToQStringList(data->weakAcids()));
    m_quiet = false;
    AcidChanged();
}

// Ends with m_quiet false whatever it was before. A caller that needs silence must therefore set
// the flag after this call, as AcidChanged does, or call this when its own writing is over, as
// ExampleClick does.
void WeakPage::clearResults()
{
    m_result = WeakResult {};
    m_quiet = true;
    ClearCells(*m_apparent);
    SetRow(*m_apparent, 0, Captions("lgB", "*"));
    m_quiet = false;
    for (ChartView* c : { m_acidChart, m_complexChart })
        c->removeAllSeries();
}

void WeakPage::AcidChanged()
{
    if (m_quiet)
        return;
    clearResults();
    m_quiet = true;
    // Emptied first, so an acid with two constants leaves columns 2 and 3 blank and not with those
    // of the previous acid. The lg K of the complexes are left as typed.
    for (int c = 0; c < 4; ++c)
        SetCell(*m_overall, c, 1, "");
    if (m_data && m_acids->count() > 0) {
        const auto lgBeta = WeakAcidOverallConstants(*m_data, ToStdString(m_acids->currentText()));
        if (lgBeta) {
            // The calculation later reads the cell text, so it works with the three decimals
            // shown: a stored 4.2716 enters it as 4.272.
            for (std::size_t j = 0; j < lgBeta->size() && j < 4; ++j)
                SetCell(*m_overall, static_cast<int>(j), 1, ToQString(FixedText((*lgBeta)[j], 3)));
        } else {
            ShowError("Error:", ToQString(lgBeta.error()));
        }
    }
    m_quiet = false;
}

// An empty return value means a refused cell. A row with no entries is valid and returns four
// unset constants.
std::optional<OptionalConstants> WeakPage::readRow(QTableWidget& grid) const
{
    // a cell still being edited: its editor's text is refused when it is handed
    // to the cell (the message names the cell, which keeps its earlier text)
    const auto* editor = qobject_cast<const QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    // Must be decided before the commit, because afterwards the refused text is gone and the
    // calculation would go on with the cell's earlier number. Without an open editor the cast
    // gives null and nothing is refused; an editor holding only blanks is not refused either.
    const bool refused
        = editor && !editor->text().trimmed().isEmpty() && !AcceptedNumber(editor->text(), kConstantRule);
    CommitOpenEditor(grid);
    if (refused)
        return std::nullopt;
    OptionalConstants values;
    for (int c = 0; c < 4; ++c) {
        // The position is kept: with columns 0 and 2 filled, index 1 stays unset and the third
        // constant does not move up.
        if (Cell(grid, c, 1).trimmed().isEmpty())
            continue;
        const auto v = ReadNumberCell(grid, c, 1, kConstantRule, kPage);
        if (!v)
            return std::nullopt;
        values[static_cast<std::size_t>(c)] = *v;
    }
    return values;
}

void WeakPage::drawSpecies(ChartView& chart, const std::vector<SpeciesSeries>& species, const std::vector<double>& pH)
{
    chart.removeAllSeries();
    static const QColor kColours[] = { Qt::blue, Qt::red, QColor(0, 128, 0), QColor(255, 0, 255), QColor(0, 128, 128),
        Qt::darkYellow, Qt::darkBlue, Qt::darkRed, Qt::darkGray, Qt::black };
    // The divisor 10 is the length of kColours and must change with it; an eleventh species is
    // blue again.
    int i = 0;
    for (const SpeciesSeries& s : species) {
        QLineSeries* line = chart.addLine(ToQString(s.name), kColours[i++ % 10]);
        // the species without complexes of the acid chart are dash-dot-dot lines
        if (!s.name.empty() && s.name.find("°") == std::string::npos && &chart == m_acidChart) {
            // Reached only for a non-empty name without the "°" mark. pen() returns a copy, so the
            // changed pen has to be set back; its colour is kept.
            QPen pen = line->pen();
            pen.setStyle(Qt::DashDotDotLine);
            line->setPen(pen);
        }
        // Values that are not finite are left out, so the line joins their neighbours. The points
        // are collected first and handed over in one replace(), which updates the chart once per
        // series and not once per point.
        QList<QPointF> points;
        for (std::size_t k = 0; k < pH.size() && k < s.alpha.size(); ++k)
            if (std::isfinite(s.alpha[k]))
                points << QPointF(pH[k], s.alpha[k]);
        line->replace(points);
    }
    chart.setLegendVisible(true);
    chart.rescale();
}

void WeakPage::CalculateClick()
{
    // in the order of the page's steps; the first refusal stops the calculation
    if (!m_background->read())
        return;
    const auto lgBeta = readRow(*m_overall);
    if (!lgBeta)
        return;
    const auto lgK = readRow(*m_complexes);
    // If a complex constant was refused, the pH fields are not read, so one click does not bring
    // up a second refusal.
    if (!lgK || !ReadFields({ m_pHMin, m_pHMax }))
        return;
    WeakInputs in;
    in.lgBeta = *lgBeta;
    in.lgK = *lgK;
    in.background = m_background->value();
    in.pHMin = m_pHMin->value();
    in.pHMax = m_pHMax->value();
    in.steps = window::ChosenPoints(*m_points);
    const auto result = WeakComplexation(in);
    if (!result) {
        ShowError("Error:", ToQString(result.error()));
        return;
    }
    // Messages are shown even when the model returned a result; some of them end the calculation
    // here, before the earlier results are touched.
    ShowModelMessages(result->messages);
    if (Stopped(result->messages))
        return;
    // The field takes the concentration the model used: a typed 1.5, calculated at 1, is replaced
    // by that value, which the saved header then quotes.
    m_background->setText(ToQString(PlainText(result->background)));
    // Has to precede the assignment, since it resets m_result as well as the cells and charts.
    clearResults();
    m_result = *result;
    // An apparent constant that is unset or not finite leaves its cell empty, which the saved
    // table shows as "-".
    for (std::size_t j = 0; j < 4; ++j)
        if (const auto& v = result->apparentLgBeta[j]; v && std::isfinite(*v))
            SetCell(*m_apparent, static_cast<int>(j), 1, ToQString(FixedText(*v, 3)));
    drawSpecies(*m_acidChart, result->acidSpecies, result->pH);
    drawSpecies(*m_complexChart, result->complexSpecies, result->pH);
}

// The dash keeps four entries under the four captions once the line is joined with TABs: 4.272,
// 5.590, -, -.
QStringList WeakPage::GridRowValues(const QTableWidget& grid)
{
    QStringList values;
    for (int c = 0; c < 4; ++c) {
        const QString v = Cell(grid, c, 1).trimmed();
        values << (v.isEmpty() ? "-" : v);
    }
    return values;
}

// The last line names the columns in the order in which TableRows writes them: pH, then the
// species of m_result.
QStringList WeakPage::speciesTableHeader(const QString& stamp) const
{
    const QStringList values = GridRowValues(*m_overall);
    QStringList columns { "pH" };
    for (const SpeciesSeries& s : m_result.acidSpecies)
        columns << ToQString(s.name);
    return { "Acid dissociation and weak complexation with background ions at 298 K", m_acids->currentText() + " acid",
        " acid protonation lgB constant:", Captions("lgB").join('\t'), values.join('\t'),
        "Number of points for calculation: " + m_points->currentText(), "File was created: " + stamp,
        "\tSpecies molar fraction", columns.join('\t') };
}

// A missing or non-finite fraction becomes an empty text, not a skipped entry, so later species
// stay under their captions.
std::vector<QStringList> WeakPage::TableRows(
    const std::vector<SpeciesSeries>& species, const std::vector<double>& pH, int points)
{
    std::vector<QStringList> rows;
    // Both limits are compared as signed numbers, so a zero or negative `points` gives no rows.
    for (int k = 0; k < points && k < static_cast<int>(pH.size()); ++k) {
        const auto i = static_cast<std::size_t>(k);
        QStringList row { ToQString(FixedText(pH[i], 3)) };
        for (const SpeciesSeries& s : species)
            row << (i < s.alpha.size() && std::isfinite(s.alpha[i]) ? ToQString(FixedText(s.alpha[i], 3)) : QString());
        rows.push_back(row);
    }
    return rows;
}

std::vector<QStringList> WeakPage::speciesTableRows() const
{
    // With 50 points chosen, at most 48 rows are written; before a calculation m_result holds no
    // pH values and the table is empty.
    return TableRows(m_result.acidSpecies, m_result.pH, window::ChosenPoints(*m_points) - 2);
}

QStringList WeakPage::complexTableHeader(const QString& stamp) const
{
    QStringList columns { "pH" };
    for (const SpeciesSeries& s : m_result.complexSpecies)
        columns << ToQString(s.name);
    return { "Acid dissociation and weak complexation with background ions at 298 K", m_acids->currentText() + " acid",
        " acid protonation lgB constant:", Captions("lgB").join('\t'), GridRowValues(*m_overall).join('\t'),
        "Background, C=" + m_background->text() + " mol/l or mol/kg",
        "lg K of weak complexes:", ComplexCaptions().join('\t'), GridRowValues(*m_complexes).join('\t'),
        "Apparent protonation constants:", Captions("lgB", "*").join('\t'), GridRowValues(*m_apparent).join('\t'),
        "Number of points for calculation: " + m_points->currentText(), "File was created: " + stamp,
        "\tSpecies molar fraction", columns.join('\t') };
}

std::vector<QStringList> WeakPage::complexTableRows() const
{
    return TableRows(m_result.complexSpecies, m_result.pH, window::ChosenPoints(*m_points) - 2);
}

void WeakPage::ExampleClick()
{
    if (!AskYesNo("Example information", kExampleText))
        return;
    const WeakInputs example = OxalateExample();
    // Silenced so that choosing the acid does not load the data file's constants and the cell
    // writes do not clear the results one by one.
    m_quiet = true;
    // Selects an existing entry only; if the list has no such acid, the selection stays and the
    // constants are filled in all the same.
    m_acids->setCurrentText("Oxalic");
    for (int c = 0; c < 4; ++c) {
        const auto& b = example.lgBeta[static_cast<std::size_t>(c)];
        const auto& k = example.lgK[static_cast<std::size_t>(c)];
        // Unset constants are written as empty texts, so nothing typed earlier remains in the
        // columns the example does not use.
        SetCell(*m_overall, c, 1, b ? ToQString(FixedText(*b, 3)) : QString());
        SetCell(*m_complexes, c, 1, k ? ToQString(PlainText(*k)) : QString());
    }
    m_pHMin->setText("1.0");
    m_pHMax->setText("6.0");
    m_background->setText("0.74");
    m_quiet = false;
    // Done once for all the silenced changes. The example is only loaded here; its results appear
    // after "Calculate".
    clearResults();
}

} // namespace veltrane::proteon
