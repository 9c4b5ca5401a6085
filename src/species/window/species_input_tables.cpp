// The three input tables of the speciation main window (reactants, constants,
// solubility products): their pages, filling them from the system and reading
// them back, and the commands that add and remove rows.

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/window/key_filter.h"
#include "common/window/messages.h"
#include "common/window/number_field.h"
#include "common/window/string_grid.h"
#include "common/window/widgets.h"
#include "species/window/species_main.h"
#include "species/window/species_main_texts.h"

namespace veltrane::species {

using namespace veltrane::window;

namespace {

// Builds the three table pages and moves their contents between the grids and m_profile. Adding a
// row, or starting or finishing a removal, first reads its table into the profile, then works on
// the profile, and a change made there is followed by a refill of the grids from it. A refused
// cell stops the command before that refill, so the typed text stays in place to be corrected.
// Removal takes two steps: beginRemoving sets m_waiting and shows the banner, then eventFilter
// catches a click in the awaited grid and queues finishWaiting, which asks and removes.
const char* const kSolubilityHelp = "For hydroxides use *Kso; e.g. for Cu(OH)2\r\n*Kso=Cu(OH)2(s)+2H=Cu+2H2O = Kso - "
                                    "2Kw\r\nRemember that coefficients for H+ should be negative";

// What the number cells of the tables accept: the limits within which a
// calculation can be done with them.
const NumberRule kTotalRule { .unit = "mmol/l", .min = 0.0, .max = kMaxTotalMmol };
const NumberRule kLgRule { .negativeAllowed = true, .min = -kMaxLg, .max = kMaxLg };
const NumberRule kCoefficientRule { .negativeAllowed = true,
    .wholeNumber = true,
    .min = -static_cast<double>(kMaxCoefficient),
    .max = static_cast<double>(kMaxCoefficient) };

// The rule of a column of `table`; nothing for the symbols and names.
std::optional<NumberRule> columnRule(InputTable table, int column)
{
    // In the reactants table the total in column 2 is the one number. In the other two, column 1
    // holds the lg value and column 2 onwards one coefficient per reactant, so with three
    // reactants the coefficients are in columns 2, 3 and 4. Column 0 has no rule in any of the
    // tables.
    if (table == InputTable::Reactants)
        return column == 2 ? std::optional(kTotalRule) : std::nullopt;
    if (column == 1)
        return kLgRule;
    return column >= 2 ? std::optional(kCoefficientRule) : std::nullopt;
}

// Cells are named in messages by the caption of their page.
CellPlace cellPlace(InputTable table)
{
    return { table == InputTable::Reactants  ? "Reactants"
            : table == InputTable::Constants ? "Constants"
                                             : "Solubility Data" };
}

// A page's table above its Add and Remove buttons.
void layOutTablePage(QWidget& page, QTableWidget& grid, QPushButton& add, QPushButton& remove)
{
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&add);
    buttons->addWidget(&remove);
    buttons->addStretch();
    // The layout gives the grid and buttons to the page as their parent. The stretch factor of 1
    // lets the grid take the spare height, while the buttons keep theirs.
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(&grid, 1);
    layout->addLayout(buttons);
}

} // namespace

// The pointers are set by the page builders, so this must not be called for a table before its
// page has begun to be built.
QTableWidget* TSpMain::tableGrid(InputTable table) const
{
    return table == InputTable::Reactants ? m_reactGrid : table == InputTable::Constants ? m_konsGrid : m_solubGrid;
}

QWidget* TSpMain::buildReactantsPage()
{
    // The page has no parent yet; addTab in buildWorkArea takes ownership of it.
    auto* page = new QWidget;
    page->setObjectName("ReactantsPage");
    m_reactGrid = MakeStringGrid("ReactGrid", GridShape { 3, 2, 1, 1, 64, true }, page);
    // This finds the grid through tableGrid, so it has to come after m_reactGrid is assigned.
    setNumberColumns(InputTable::Reactants);
    // Names take the characters from "(" to "z"; their column has an editor of its own.
    auto* names = new FilteredCellDelegate(m_reactGrid);
    names->setColumnRule(1, NameCharacters(), Beep::Yes);
    m_reactGrid->setItemDelegateForColumn(1, names);
    // Enter in the table moves on to "Add Reactant", also when it ends an edit.
    for (QAbstractItemDelegate* editors : { m_reactGrid->itemDelegate(), static_cast<QAbstractItemDelegate*>(names) })
        connect(editors, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                // Qt's delegates close an editor with SubmitModelCache on Return or Enter. Tab,
                // Escape and loss of focus give other hints and leave the focus alone. Both
                // delegates are connected because the name column does not use the grid's general
                // one.
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    m_addReactant->setFocus();
            });
    // Key presses arrive at the grid itself while mouse events arrive at its viewport, hence the
    // two separate filters on this table.
    m_reactGrid->installEventFilter(this);
    m_addReactant = MakeButton("AddReactant", "Add Reactant", page);
    connect(m_addReactant, &QPushButton::clicked, this, &TSpMain::AddReactantClick);
    auto* remove = MakeButton("RemoveReactant", "Remove Reactant", page);
    connect(remove, &QPushButton::clicked, this, &TSpMain::RemoveReactantClick);
    layOutTablePage(*page, *m_reactGrid, *m_addReactant, *remove);
    m_reactGrid->viewport()->installEventFilter(this);
    return page;
}

QWidget* TSpMain::buildConstantsPage()
{
    auto* page = new QWidget;
    page->setObjectName("ConstantsPage");
    m_konsGrid = MakeStringGrid("KonsGrid", GridShape { 4, 2, 1, 1, 64, true }, page);
    m_konsGrid->viewport()->installEventFilter(this);
    auto* add = MakeButton("AddConstant", "Add Constant", page);
    connect(add, &QPushButton::clicked, this, &TSpMain::AddConstantClick);
    auto* remove = MakeButton("RemoveConstant", "Remove Constant", page);
    connect(remove, &QPushButton::clicked, this, &TSpMain::RemoveConstantClick);
    layOutTablePage(*page, *m_konsGrid, *add, *remove);
    return page;
}

QWidget* TSpMain::buildSolubilityPage()
{
    auto* page = new QWidget;
    page->setObjectName("SolubilityPage");
    m_solubilBtn = MakeButton("SolubilBtn", "Include Solubility", page);
    connect(m_solubilBtn, &QPushButton::clicked, this, &TSpMain::SolubilBtnClick);

    // The grid and its two buttons share one widget, so that they can be shown and hidden
    // together. The help button stands outside it, in the top row, and has to be switched
    // separately.
    m_solubilityControls = new QWidget(page);
    m_solubilityControls->setObjectName("SolubilityControls");
    m_solubGrid = MakeStringGrid("SolubGrid", GridShape { 4, 2, 1, 1, 64, true }, m_solubilityControls);
    m_solubGrid->viewport()->installEventFilter(this);
    auto* add = MakeButton("AddSP", "Add Sol. Product", m_solubilityControls);
    connect(add, &QPushButton::clicked, this, &TSpMain::AddSPClick);
    auto* remove = MakeButton("RemoveSP", "Remove Sol. Prod.", m_solubilityControls);
    connect(remove, &QPushButton::clicked, this, &TSpMain::RemoveSPClick);
    m_solHelp = MakeButton("SolHelp", "Help on solubility products", page);
    connect(m_solHelp, &QPushButton::clicked, this, &TSpMain::SolHelpClick);
    m_solHelp->hide();
    layOutTablePage(*m_solubilityControls, *m_solubGrid, *add, *remove);
    m_solubilityControls->layout()->setContentsMargins(0, 0, 0, 0);
    m_solubilityControls->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(m_solubilBtn);
    top->addStretch();
    top->addWidget(m_solHelp);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(m_solubilityControls, 1);
    // With the controls hidden this stretch takes up the free height and keeps the button row at
    // the top. Its factor of 0 gives way to the controls once they are visible.
    layout->addStretch(0);
    return page;
}

void TSpMain::showSolubilityControls()
{
    // The profile's flag decides everything here, so this has to run after each change of
    // includeSolubility. The button keeps its first caption, with a capital S, until solubility
    // has been included once.
    m_solubilityControls->setVisible(m_profile.includeSolubility);
    m_solHelp->setVisible(m_profile.includeSolubility);
    if (m_profile.includeSolubility)
        m_solubilBtn->setText("Exclude solubility");
    else if (m_solubilBtn->text() != "Include Solubility")
        m_solubilBtn->setText("Include solubility");
}

void TSpMain::refreshTable(InputTable table)
{
    QTableWidget& grid = *tableGrid(table);
    // The fill comes first, because setNumberColumns goes over the columns the grid has by then
    // and the coefficient columns depend on the number of reactants.
    FillGrid(grid, ShowTable(m_profile, table));
    SetColumnWidthsToFit(grid, TableColumnWidths(m_profile, table));
    setNumberColumns(table);
}

void TSpMain::setNumberColumns(InputTable table)
{
    QTableWidget& grid = *tableGrid(table);
    // Columns without a rule are left untouched, so the reactant names keep the delegate that
    // buildReactantsPage gave them.
    for (int c = 1; c < grid.columnCount(); ++c)
        if (const auto rule = columnRule(table, c))
            SetNumberColumn(grid, c, *rule, cellPlace(table));
}

void TSpMain::refreshTables()
{
    refreshTable(InputTable::Reactants);
    refreshTable(InputTable::Constants);
    refreshTable(InputTable::Solubility);
}

// Reads in two stages: readNumberCells checks the number cells one by one and reports a refusal
// itself, then ReadTable takes the cells into m_profile and gives the place of what it refuses. On
// false the user has been told and the caller must stop.
bool TSpMain::readTable(InputTable table)
{
    Grid cells;
    if (!readNumberCells(table, cells))
        return false;
    TableCell where;
    const Status read = ReadTable(m_profile, table, cells, &where);
    if (!read) {
        showCell(where);
        ShowError(kErrorCaption, ToQString(CellPlaceText(m_profile, where) + read.error()));
        return false;
    }
    return true;
}

bool TSpMain::readNumberCells(InputTable table, Grid& cells)
{
    QTableWidget& grid = *tableGrid(table);
    // A cell being edited is committed with the rest; a text its column
    // refuses is named by the cell's editor, once, and the read stops there.
    if (const auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()))) {
        // indexWidget also returns an open cell editor. A blank text, or one in a column without a
        // rule, is not refused at this point and goes on to the reading below.
        const auto rule = columnRule(table, grid.currentColumn());
        if (rule && !editor->text().trimmed().isEmpty() && !AcceptedNumber(editor->text(), *rule)) {
            // The page is brought to the front before the commit, so that the refusal appears with
            // its cell in view.
            showCell({ table, grid.currentRow(), grid.currentColumn() });
            CommitOpenEditor(grid);
            return false;
        }
    }
    // From here on `cells` is a copy of the grid's text, indexed by row and then column.
    cells = ReadGrid(grid);
    // Every number cell is checked in the order the system reads them: the
    // first one refused is named, its page shown and the cell selected.
    const int rows = table == InputTable::Reactants ? m_profile.reactantCount - 1
        : table == InputTable::Constants            ? m_profile.constantCount
                                                    : m_profile.solidCount;
    // Row 0 is left out, and so is the last reactant, hydrogen, which has no total to read. With a
    // reactantCount of 3, the reactants table is checked in rows 1 and 2, and the other tables in
    // columns 1 to 4. The counts come from the profile, so a change of them must be followed by a
    // refill before the next read.
    const int lastColumn = table == InputTable::Reactants ? 2 : m_profile.reactantCount + 1;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= lastColumn; ++c) {
            const auto rule = columnRule(table, c);
            if (!rule)
                continue;
            // The cell is shown before ReadNumberCell reports it, so the message comes up over the
            // right page. Cell and ReadNumberCell take the column before the row, the reverse of
            // `cells` and TableCell.
            if (!AcceptedNumber(Cell(grid, c, r), *rule))
                showCell({ table, r, c });
            const std::optional<double> value = ReadNumberCell(grid, c, r, *rule, cellPlace(table));
            if (!value)
                return false;
            // A coefficient is read as the whole number it is ("2.0" and "2" alike).
            auto& text = cells.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c));
            // Just the copy is rewritten; the grid keeps what was typed until it is next filled.
            // The cast to int cannot overflow, as the rule has already held the value within
            // kMaxCoefficient.
            if (rule->wholeNumber)
                text = std::to_string(static_cast<int>(*value));
        }
    return true;
}

void TSpMain::showCell(const TableCell& where)
{
    // The page of the cell comes to the front (without reading the tables
    // again) and the cell is selected, ready to be corrected.
    QWidget* page = where.table == InputTable::Reactants ? m_reactantsPage
        : where.table == InputTable::Constants           ? m_konsGrid->parentWidget()
                                                         : m_inputdata->widget(2);
    {
        // Without the blocker, currentChanged would call pageChanged, which reads the tables,
        // meets the same refused cell and comes back here. The page still changes, since the tab
        // widget's inner tab bar is not blocked.
        const QSignalBlocker quiet(m_inputdata);
        m_inputdata->setCurrentWidget(page);
    }
    QTableWidget& grid = *tableGrid(where.table);
    grid.setCurrentCell(where.row, where.column);
    grid.setFocus();
}

bool TSpMain::readTables()
{
    // The && stops at the first refused table, so the user gets one message and is taken to one
    // cell.
    return readTable(InputTable::Reactants) && readTable(InputTable::Constants) && readTable(InputTable::Solubility);
}

bool TSpMain::readInputs()
{
    if (!readTables())
        return false;
    // The title is taken over once the tables have been accepted; after a refusal the profile
    // keeps its former title.
    m_profile.title = ToStdString(m_edit1->text());
    return true;
}

void TSpMain::pageChanged()
{
    if (!m_dataPresent)
        return;
    // A refusal has already sent the user back to the page with the faulty cell, and no table is
    // refilled over the typed text.
    if (!readTables())
        return;
    refreshTable(InputTable::Constants);
    refreshTable(InputTable::Solubility);
}

// ---------------------------------------------------------------- adding and removing rows

void TSpMain::addRow(InputTable table, veltrane::Status (*add)(SpeciationProfile&))
{
    // The read must come first, because the refill below would otherwise replace what was typed
    // with the old contents of the profile.
    if (!readTable(table))
        return;
    if (const veltrane::Status added = add(m_profile); !added) {
        ShowModelMessage(added.message());
        return;
    }
    if (table == InputTable::Reactants) {
        // A new reactant brings another coefficient column to the other tables: going from two
        // reactants to three moves the last one from column 3 to 4. It can also make the pX and
        // total sweeps possible, hence updateChoices.
        refreshTables();
        updateChoices();
    } else {
        refreshTable(table);
    }
}

void TSpMain::AddReactantClick()
{
    addRow(InputTable::Reactants, &AddReactant);
}

void TSpMain::AddConstantClick()
{
    addRow(InputTable::Constants, &AddConstant);
}

void TSpMain::AddSPClick()
{
    addRow(InputTable::Solubility, &AddSolubilityProduct);
}

void TSpMain::beginRemoving(
    Waiting waiting, veltrane::Status (*begin)(const SpeciationProfile&), std::string_view panel)
{
    if (!readTable(waitingTable(waiting)))
        return;
    // `begin` takes the profile as const, so nothing is removed yet; it just tells whether a
    // removal may start. On refusal m_waiting and the banner stay as they were.
    if (const veltrane::Status begun = begin(m_profile); !begun) {
        ShowModelMessage(begun.message());
        return;
    }
    m_waiting = waiting;
    m_waitPanel->setText(ToQString(panel));
    QRect titleRow = m_edit1->geometry();
    // The page's left edge is converted to the coordinates of the title field's parent, which the
    // banner shares. setLeft keeps the right edge, so the banner widens to the left until it
    // begins 2 pixels before the page.
    titleRow.setLeft(m_reactantsPage->mapTo(m_edit1->parentWidget(), QPoint(0, 0)).x() - 2);
    m_waitPanel->setGeometry(titleRow);
    m_waitPanel->raise();
    m_waitPanel->show();
}

void TSpMain::RemoveReactantClick()
{
    beginRemoving(Waiting::Reactant, &BeginRemoveReactant, kRemoveReactantPanel);
}

void TSpMain::RemoveConstantClick()
{
    beginRemoving(Waiting::Constant, &BeginRemoveConstant, kRemoveConstantPanel);
}

void TSpMain::RemoveSPClick()
{
    beginRemoving(Waiting::Solid, &BeginRemoveSolubilityProduct, kRemoveSolidPanel);
}

// Waiting::None would fall through to the solubility table, so callers rule it out first.
InputTable TSpMain::waitingTable(Waiting waiting)
{
    return waiting == Waiting::Reactant ? InputTable::Reactants
        : waiting == Waiting::Constant  ? InputTable::Constants
                                        : InputTable::Solubility;
}

void TSpMain::finishWaiting(int row)
{
    const Waiting waiting = m_waiting;
    // The wait ends before any message is shown, so a further click cannot queue a second removal
    // while the question is open. Whatever the outcome, the user has to press Remove again for
    // another row.
    m_waiting = Waiting::None;
    m_waitPanel->hide();
    // What was typed while the window waited is kept.
    if (waiting != Waiting::None && !readTable(waitingTable(waiting)))
        return;
    veltrane::Message question;
    switch (waiting) {
    case Waiting::Reactant:
        question = RemoveReactantQuestion(m_profile, row);
        break;
    case Waiting::Constant:
        question = RemoveConstantQuestion(m_profile, row);
        break;
    case Waiting::Solid:
        question = RemoveSolubilityProductQuestion(m_profile, row);
        break;
    // Reached when a second click was queued before the first was handled: the first call has
    // already cleared m_waiting.
    case Waiting::None:
        return;
    }
    // A message that is not a question tells why this row cannot be removed, and showing it ends
    // the command.
    if (question.severity != veltrane::Severity::Question) {
        ShowModelMessage(question);
        return;
    }
    if (!ShowModelMessage(question))
        return;
    switch (waiting) {
    case Waiting::Reactant:
        RemoveReactant(m_profile, row);
        refreshTables();
        updateChoices();
        break;
    case Waiting::Constant:
        RemoveConstant(m_profile, row);
        refreshTable(InputTable::Constants);
        break;
    case Waiting::Solid:
        RemoveSolubilityProduct(m_profile, row);
        refreshTable(InputTable::Solubility);
        break;
    case Waiting::None:
        break;
    }
}

void TSpMain::SolubilBtnClick()
{
    if (!m_profile.includeSolubility) {
        // Including solubility requires tables that can be read. Excluding it skips the check, so
        // a refused cell cannot keep the user from switching it off.
        if (!readTables())
            return;
        m_profile.includeSolubility = true;
    } else {
        m_profile.includeSolubility = false;
    }
    showSolubilityControls();
    // The flag is part of documentText but not of any grid, so no itemChanged signal would report
    // this change.
    noteChange();
}

void TSpMain::SolHelpClick()
{
    ShowInformation("Solubility products", kSolubilityHelp);
}

bool TSpMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && m_otherDataAtMove) {
        // Cleared before the window opens, so that further mouse moves do not open it again.
        m_otherDataAtMove = false;
        AddndataClick();
    }
    if (event->type() == QEvent::MouseButtonRelease && m_waiting != Waiting::None) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QTableWidget* grid = tableGrid(waitingTable(m_waiting));
        // A click elsewhere is ignored and the wait goes on. The position is relative to the
        // viewport, as rowAt expects; below the last row it gives -1, which is passed on to
        // finishWaiting like any other row.
        if (watched == grid->viewport()) {
            const int row = grid->rowAt(mouse->position().toPoint().y());
            // Handled after the release, so that the grid finishes its own click first.
            QMetaObject::invokeMethod(
                this, [this, row] { finishWaiting(row); }, Qt::QueuedConnection);
        }
    }
    if (event->type() == QEvent::KeyPress && watched == m_reactGrid) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // This handles Enter while no cell is being edited; an open editor is covered by the
            // closeEditor connection. Returning true keeps the key from the grid.
            m_addReactant->setFocus();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace veltrane::species
