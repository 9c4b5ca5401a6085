/*
 * Builds the pieces that calculation tabs share: radio groups, number fields, save buttons, the
 * page buttons and the tab layout with its chart and grid. Results then flow into the grid and
 * chart through the writers further down. In the grid they start at row 1, and reading back starts
 * there too, so row 0 never counts as data. A sweep is written first, because it sets the row
 * count and clears the grid, and the result columns are filled in beside it. In the chart, a
 * property on each series records whether it belongs in the legend, and the legend's own
 * visibility follows from those marks.
 */
#include "common/window/tab_controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "common/window/chart_view.h"
#include "common/window/option_lists.h"
#include "common/window/program_window.h"
#include "common/window/string_grid.h"
#include "common/window/widgets.h"

namespace veltrane::window {

namespace {

//! The series property that says whether the series is shown in the legend.
constexpr const char* kInLegend = "inLegend";

} // namespace

// The layout is installed before build() runs, since build() adds its radios through layout().
ChoiceGroup::ChoiceGroup(const QString& name, const QString& title, const QStringList& items, int chosen,
    QWidget* parent, Qt::Orientation orientation)
    : QGroupBox(title, parent)
    , m_name(name)
{
    setObjectName(name);
    if (orientation == Qt::Vertical)
        new QVBoxLayout(this);
    else
        new QHBoxLayout(this);
    layout()->setContentsMargins(6, 2, 6, 2);
    layout()->setSpacing(2);
    build(items, chosen);
}

// Serves both the constructor and setItems(): the old radios and their button group are destroyed
// and new ones made. A button's id is its position in the list, so index() can return checkedId()
// directly. With a `chosen` outside the list, no radio starts checked.
void ChoiceGroup::build(const QStringList& items, int chosen)
{
    // Deleting a radio also takes it out of its layout and button group, so nothing else has to be
    // unhooked.
    for (QRadioButton* r : m_radios)
        delete r;
    m_radios.clear();
    delete m_buttons;
    m_buttons = new QButtonGroup(this);
    for (int i = 0; i < items.size(); ++i) {
        QRadioButton* r = MakeRadio(m_name + "_" + QString::number(i), items[i], i == chosen, this);
        m_buttons->addButton(r, i);
        layout()->addWidget(r);
        m_radios.push_back(r);
    }
    // Connected only after the radios are in place, so their initial check doesn't reach the
    // callback. Moving the choice toggles two buttons, one off and one on; testing `on` makes that
    // a single call.
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on && !m_quiet && m_changed)
            m_changed();
    });
}

void ChoiceGroup::setItems(const QStringList& items, int chosen)
{
    m_quiet = true;
    build(items, chosen);
    m_quiet = false;
}

QStringList ChoiceGroup::items() const
{
    QStringList texts;
    for (const QRadioButton* r : m_radios)
        texts << r->text();
    return texts;
}

// Gives -1 while no radio is checked.
int ChoiceGroup::index() const
{
    return m_buttons->checkedId();
}

// An index out of range leaves the choice as it is. Choosing the radio that is already checked
// toggles nothing, so the callback doesn't run then either.
void ChoiceGroup::setIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(m_radios.size()))
        m_radios[static_cast<std::size_t>(index)]->setChecked(true);
}

// For changes made by the program: the toggle signal arrives during setChecked(), while m_quiet is
// still set, so the callback is skipped.
void ChoiceGroup::setIndexQuietly(int index)
{
    m_quiet = true;
    setIndex(index);
    m_quiet = false;
}

QRadioButton* ChoiceGroup::button(int index) const
{
    return index >= 0 && index < static_cast<int>(m_radios.size()) ? m_radios[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

// Replaces the tab bar with two rows of checkable buttons. The pages must already be in `tabs`,
// because buttons are made only for those present now. With 9 pages and `firstRowCount` 5, pages 0
// to 4 go in the first row and 5 to 8 in the second.
void SetPagesWithButtonRows(QMainWindow& window, QTabWidget& tabs, int firstRowCount)
{
    auto* central = new QWidget(&window);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(2, 2, 2, 2);
    centralLayout->setSpacing(2);
    auto* pageButtons = new QWidget(central);
    pageButtons->setObjectName("pageButtons");
    auto* buttonRows = new QVBoxLayout(pageButtons);
    buttonRows->setContentsMargins(0, 0, 0, 0);
    buttonRows->setSpacing(2);
    auto* firstRow = new QHBoxLayout;
    auto* secondRow = new QHBoxLayout;
    buttonRows->addLayout(firstRow);
    buttonRows->addLayout(secondRow);
    tabs.tabBar()->hide();
    tabs.setDocumentMode(true);
    centralLayout->addWidget(pageButtons);
    centralLayout->addWidget(&tabs, 1);
    window.setCentralWidget(central);

    auto* group = new QButtonGroup(&window);
    for (int i = 0; i < tabs.count(); ++i) {
        auto* b = new QToolButton(pageButtons);
        b->setObjectName(QString("PageButton%1").arg(i));
        b->setText(tabs.tabText(i));
        b->setCheckable(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        group->addButton(b, i);
        // the first button (the title page) as narrow as its caption
        (i < firstRowCount ? firstRow : secondRow)->addWidget(b, i == 0 ? 0 : 1);
    }
    // With no pages currentIndex() is -1, no button has that id, and nothing is checked.
    if (QAbstractButton* b = group->button(tabs.currentIndex()))
        b->setChecked(true);
    // The two connections keep buttons and pages in step both ways. They can't chase each other,
    // as idClicked comes from a click and not from setChecked().
    QObject::connect(group, &QButtonGroup::idClicked, &tabs, &QTabWidget::setCurrentIndex);
    QObject::connect(&tabs, &QTabWidget::currentChanged, group, [group](int i) {
        if (QAbstractButton* b = group->button(i))
            b->setChecked(true);
    });
}

QAbstractButton* MakeSmallButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    return b;
}

// Makes the grid at least as wide as its columns plus both frame edges: columns of 62, 62, 66 and
// 48 with a frame of 1 give 238 + 2 = 240.
void FitParameterGrid(QTableWidget& grid)
{
    SetColumnWidthsToFit(grid, { 62, 62, 66, 48 });
    int width = 2 * grid.frameWidth();
    for (int c = 0; c < grid.columnCount(); ++c)
        width += grid.columnWidth(c);
    grid.setMinimumWidth(width);
    // the scrolled inputs column widens with it (it never scrolls sideways)
    for (QWidget* p = grid.parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            // Only the nearest enclosing scroll area is adjusted, and std::max lets it grow but
            // never shrink, so several grids in one column can each call this.
            if (QWidget* inputs = area->widget()) {
                const int needed = inputs->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width()
                    + 2 * area->frameWidth();
                area->setMinimumWidth(std::max(area->minimumWidth(), needed));
            }
            break;
        }
}

QStringList PointCounts()
{
    return { "100", "90", "80", "70", "60", "50", "40", "30", "20", "10" };
}

QComboBox* MakePointCountList(const QString& name, QWidget* parent)
{
    QComboBox* list = MakePointList(name, PointCounts(), "50", parent);
    list->setMaximumWidth(80);
    return list;
}

// Text that isn't a whole number, or an empty list, gives 0.
int ChosenPoints(const QComboBox& list)
{
    return list.currentText().toInt();
}

NumberField* MakeNumberField(
    const QString& name, const QString& text, const NumberRule& rule, QWidget* parent, int maxWidth)
{
    auto* field = new NumberField(name, text, rule, parent);
    field->setMaximumWidth(maxWidth);
    return field;
}

NumberField* MakeRangeEdit(const QString& name, const QString& text, const NumberRule& rule, QWidget* parent)
{
    return MakeNumberField(name, text, rule, parent, 70);
}

// `suffix` goes into every object name, so the sets on different tabs can be told apart. The
// "RTF-file" choice (index 1) is preselected.
SaveButtons MakeSaveButtons(const QString& suffix, QWidget* parent)
{
    SaveButtons b;
    b.box = MakeGroup("", parent, "gb_save" + suffix);
    auto* grid = new QGridLayout(b.box);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(3);
    b.table = MakeButton("bb_savetable" + suffix, "Save table", b.box);
    b.graph = MakeButton("bb_savegraph" + suffix, "Save graph", b.box);
    b.all = MakeButton("bb_saveall" + suffix, "Save all", b.box);
    b.print = MakeButton("bb_print" + suffix, "Print", b.box);
    b.allAs = new ChoiceGroup("rg_saveall" + suffix, "", { "As files", "RTF-file" }, 1, b.box, Qt::Horizontal);
    grid->addWidget(b.table, 0, 0);
    grid->addWidget(b.graph, 0, 1);
    grid->addWidget(b.all, 1, 0);
    grid->addWidget(b.print, 1, 1);
    grid->addWidget(b.allAs, 2, 0, 1, 2);
    return b;
}

// Puts the inputs on the left and the chart above the grid on the right, and returns the two
// readout labels above the chart. `inputs` should already hold its controls, since its size hints
// are read here, and `tab` must not have a layout yet. `heading` and `besideGrid` may be null.
std::pair<QLabel*, QLabel*> LayOutCalculationTab(QWidget& tab, QLabel* heading, QWidget* inputs, ChartView* chart,
    QTableWidget* grid, const QString& readXName, const QString& readYName, QWidget* besideGrid)
{
    // Without this a plain child widget doesn't paint its own background, and the palette colour
    // set below wouldn't show.
    tab.setAutoFillBackground(true);
    QPalette palette = tab.palette();
    palette.setColor(QPalette::Window, PanelColor());
    tab.setPalette(palette);
    if (heading) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setWordWrap(true);
    }

    auto* scroll = new QScrollArea;
    scroll->setWidget(inputs);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sideways scrolling is off, so room for the vertical bar and the frame is added to the
    // contents' width; otherwise the bar would cover or cut off part of the inputs.
    scroll->setMinimumWidth(std::max(inputs->sizeHint().width(), inputs->minimumSizeHint().width())
        + scroll->verticalScrollBar()->sizeHint().width() + 2 * scroll->frameWidth());

    QLabel* readX = MakeLabel("", &tab, readXName);
    QLabel* readY = MakeLabel("", &tab, readYName);
    readX->setMinimumWidth(80);
    readY->setMinimumWidth(80);
    auto* readoutRow = new QHBoxLayout;
    readoutRow->addWidget(readX);
    readoutRow->addWidget(readY);
    readoutRow->addStretch(1);
    auto* chartBox = new QWidget;
    auto* chartLayout = new QVBoxLayout(chartBox);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(0);
    chartLayout->addLayout(readoutRow);
    chartLayout->addWidget(chart, 1);

    EnableTableCopy(*grid); // Ctrl+C copies the selected cells
    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(chartBox);
    if (besideGrid) {
        auto* lower = new QSplitter(Qt::Horizontal);
        lower->addWidget(grid);
        lower->addWidget(besideGrid);
        lower->setStretchFactor(0, 1);
        lower->setStretchFactor(1, 0);
        lower->setChildrenCollapsible(false);
        right->addWidget(lower);
    } else {
        right->addWidget(grid);
    }
    // The sizes set below give the starting split, 330 to 150; on later resizing the height is
    // shared out by the factors 3 and 2.
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);
    right->setSizes({ 330, 150 });

    auto* body = new QHBoxLayout;
    body->addWidget(scroll);
    body->addWidget(right, 1);
    auto* layout = new QVBoxLayout(&tab);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    if (heading)
        layout->addWidget(heading);
    layout->addLayout(body, 1);
    return { readX, readY };
}

// Does nothing when `w` has no scroll area among its ancestors. The nearest one is used, and the
// delayed call is dropped if that area is destroyed first.
void ScrollIntoView(QWidget* w)
{
    QScrollArea* area = nullptr;
    for (QWidget* p = w->parentWidget(); p && !area; p = p->parentWidget())
        area = qobject_cast<QScrollArea*>(p);
    if (!area)
        return;
    // once the layout has placed the panel just shown
    QTimer::singleShot(0, area, [area, w] { area->ensureWidgetVisible(w, 0, 0); });
}

QColor PanelColor()
{
    return QColor(221, 221, 221);
}

// Three rows make a grid of 4, filled from row 1 to row 3.
void WriteResultRows(QTableWidget& grid, const std::vector<QStringList>& rows)
{
    SetRowCount(grid, static_cast<int>(rows.size()) + 1);
    ClearCells(grid);
    for (std::size_t i = 0; i < rows.size(); ++i)
        SetRow(grid, static_cast<int>(i) + 1, rows[i]);
}

// Leaves row 0 and one blank row, which ResultRows() skips.
void ClearResultRows(QTableWidget& grid)
{
    SetRowCount(grid, 2);
    ClearCells(grid);
}

// Rows whose cells are all empty are dropped, so an index in the result need not match the grid
// row.
std::vector<QStringList> ResultRows(const QTableWidget& grid)
{
    std::vector<QStringList> rows;
    for (int r = 1; r < grid.rowCount(); ++r) {
        QStringList row;
        bool any = false;
        for (int c = 0; c < grid.columnCount(); ++c) {
            row << Cell(grid, c, r);
            any = any || !row.back().isEmpty();
        }
        if (any)
            rows.push_back(row);
    }
    return rows;
}

// Sizes and clears the whole grid, so it has to run before WriteResultColumn(), whose columns it
// would otherwise wipe.
void WriteSweepColumn(QTableWidget& grid, const QStringList& rows)
{
    SetRowCount(grid, static_cast<int>(rows.size()) + 1);
    ClearCells(grid);
    SetColumn(grid, 0, rows, 1);
}

void WriteSweepColumn(QTableWidget& grid, const std::vector<std::string>& rows)
{
    WriteSweepColumn(grid, ToQStringList(rows));
}

// Touches one column and leaves the row count alone; the old cells go first, so a shorter list
// leaves no stale values beneath it.
void WriteResultColumn(QTableWidget& grid, int column, const QStringList& cells)
{
    ClearColumn(grid, column, 1);
    SetColumn(grid, column, cells, 1);
}

// The series must already be in a chart, otherwise not even the mark is stored.
void SetInLegend(QXYSeries& series, bool shown)
{
    QChart* chart = series.chart();
    if (!chart)
        return;
    series.setProperty(kInLegend, shown);
    for (QLegendMarker* marker : chart->legend()->markers(&series))
        marker->setVisible(shown);
    // The legend is shown while at least one series is marked; a series that was never marked has
    // no such property and reads as false.
    bool any = false;
    for (QAbstractSeries* s : chart->series())
        any = any || s->property(kInLegend).toBool();
    chart->legend()->setVisible(any);
}

bool InLegend(const QXYSeries& series)
{
    return series.property(kInLegend).toBool();
}

void ClearChart(ChartView& chart)
{
    for (int i = 0; i < chart.seriesCount(); ++i) {
        chart.clearSeries(i);
        if (QXYSeries* s = chart.xySeries(i))
            SetInLegend(*s, false);
    }
}

// An index without an xy series is ignored. The points are swapped in one go, and the rescale
// comes last so that it sees the new ones.
void DrawSeries(ChartView& chart, int series, const QString& title, const QList<QPointF>& points)
{
    QXYSeries* s = chart.xySeries(series);
    if (!s)
        return;
    s->replace(points);
    s->setName(title);
    SetInLegend(*s, true);
    chart.rescale();
}

// Joins the lines, a blank line and the column header. Lines "A" and "B" with header "T" give A,
// B, an empty line and T; with `prefixed`, every line after the first starts with two tabs, the
// empty one included.
QString TableHeader(const QStringList& lines, const QString& columnHeader, bool prefixed)
{
    QStringList all = lines;
    all << QString() << columnHeader;
    return all.join(prefixed ? QStringLiteral("\r\n\t\t") : QStringLiteral("\r\n"));
}

} // namespace veltrane::window
