#include "common/window/string_grid.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <QTableWidget>

namespace veltrane::window {
namespace {

const char* const kFixedRows = "veltraneFixedRows";
const char* const kFixedColumns = "veltraneFixedColumns";

bool isFixed(const QTableWidget& grid, int column, int row)
{
    return row < FixedRows(grid) || column < FixedColumns(grid);
}

void styleItem(const QTableWidget& grid, QTableWidgetItem& item, int column, int row)
{
    if (isFixed(grid, column, row)) {
        item.setFlags(Qt::ItemIsEnabled);
        item.setBackground(grid.palette().color(QPalette::Button));
    } else if (grid.editTriggers() == QAbstractItemView::NoEditTriggers) {
        item.setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    } else {
        item.setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
}

QTableWidgetItem& itemAt(QTableWidget& grid, int column, int row)
{
    QTableWidgetItem* item = grid.item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        styleItem(grid, *item, column, row);
        grid.setItem(row, column, item);
    }
    return *item;
}

void restyleAll(QTableWidget& grid)
{
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            if (QTableWidgetItem* item = grid.item(r, c))
                styleItem(grid, *item, c, r);
}

} // namespace

QTableWidget* MakeStringGrid(const QString& name, const GridShape& shape, QWidget* parent)
{
    auto* grid = new QTableWidget(shape.rows, shape.columns, parent);
    grid->setObjectName(name);
    grid->setProperty(kFixedRows, shape.fixedRows);
    grid->setProperty(kFixedColumns, shape.fixedColumns);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(shape.defaultColumnWidth);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setEditTriggers(shape.editable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    // A block of cells can be chosen and copied (Ctrl+C, "Copy" in the menu).
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setWordWrap(false);
    EnableTableCopy(*grid);
    return grid;
}

QString SelectionText(const QTableWidget& table)
{
    const QModelIndexList selected
        = table.selectionModel() ? table.selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty())
        return {};
    int top = table.rowCount(), bottom = -1, left = table.columnCount(), right = -1;
    for (const QModelIndex& index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    QStringList rows;
    for (int r = top; r <= bottom; ++r) {
        if (table.isRowHidden(r))
            continue;
        QStringList cells;
        for (int c = left; c <= right; ++c) {
            if (table.isColumnHidden(c))
                continue;
            const QTableWidgetItem* item = table.item(r, c);
            const bool chosen = table.selectionModel()->isSelected(table.model()->index(r, c));
            cells << (chosen && item ? item->text() : QString());
        }
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

namespace {

// Ctrl+C pressed in the grid copies the whole selection: the item view's own
// key handling would copy the current cell only.
class CopyKeys : public QObject {
public:
    explicit CopyKeys(QTableWidget& table)
        : QObject(&table)
        , m_table(table)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
            && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept(); // the grid's copy, not a window-wide one
                return true;
            }
            QGuiApplication::clipboard()->setText(SelectionText(m_table));
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableWidget& m_table;
};

} // namespace

void EnableTableCopy(QTableWidget& table)
{
    if (table.findChild<QAction*>(QStringLiteral("CopyCells"), Qt::FindDirectChildrenOnly))
        return;
    auto* copy = new QAction(QStringLiteral("&Copy"), &table);
    copy->setObjectName(QStringLiteral("CopyCells"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(
        copy, &QAction::triggered, &table, [&table] { QGuiApplication::clipboard()->setText(SelectionText(table)); });
    table.addAction(copy);
    table.installEventFilter(new CopyKeys(table));
    // "Copy" in the grid's context menu, unless the grid has a menu of its own.
    if (table.contextMenuPolicy() == Qt::DefaultContextMenu)
        table.setContextMenuPolicy(Qt::ActionsContextMenu);
}

QString Cell(const QTableWidget& grid, int column, int row)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

void SetCell(QTableWidget& grid, int column, int row, const QString& text)
{
    if (column < 0 || row < 0 || column >= grid.columnCount() || row >= grid.rowCount())
        return;
    itemAt(grid, column, row).setText(text);
}

void SetRowCount(QTableWidget& grid, int rows)
{
    grid.setRowCount(std::max(rows, 0));
}

void SetColumnCount(QTableWidget& grid, int columns)
{
    grid.setColumnCount(std::max(columns, 0));
}

void SetRow(QTableWidget& grid, int row, const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c)
        SetCell(grid, c, row, cells[c]);
}

void SetColumn(QTableWidget& grid, int column, const QStringList& cells, int fromRow)
{
    for (int r = 0; r < cells.size(); ++r)
        SetCell(grid, column, fromRow + r, cells[r]);
}

void ClearColumn(QTableWidget& grid, int column, int fromRow)
{
    for (int r = fromRow; r < grid.rowCount(); ++r)
        if (QTableWidgetItem* item = grid.item(r, column))
            item->setText(QString());
}

void ClearCells(QTableWidget& grid)
{
    for (int r = FixedRows(grid); r < grid.rowCount(); ++r)
        for (int c = FixedColumns(grid); c < grid.columnCount(); ++c)
            if (QTableWidgetItem* item = grid.item(r, c))
                item->setText(QString());
}

void SetColumnWidths(QTableWidget& grid, const std::vector<int>& widths)
{
    for (int c = 0; c < static_cast<int>(widths.size()) && c < grid.columnCount(); ++c) {
        grid.horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
        grid.setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    }
}

std::vector<QStringList> GridCells(const QTableWidget& grid)
{
    std::vector<QStringList> rows;
    rows.reserve(static_cast<std::size_t>(grid.rowCount()));
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c)
            cells << Cell(grid, c, r);
        rows.push_back(cells);
    }
    return rows;
}

int FixedRows(const QTableWidget& grid)
{
    return grid.property(kFixedRows).toInt();
}

int FixedColumns(const QTableWidget& grid)
{
    return grid.property(kFixedColumns).toInt();
}

void SetFixed(QTableWidget& grid, int fixedColumns, int fixedRows)
{
    grid.setProperty(kFixedRows, fixedRows);
    grid.setProperty(kFixedColumns, fixedColumns);
    restyleAll(grid);
}

void FillGrid(QTableWidget& grid, const TextCells& cells)
{
    grid.clearContents();
    SetRowCount(grid, static_cast<int>(cells.size()));
    SetColumnCount(grid, cells.empty() ? 0 : static_cast<int>(cells.front().size()));
    for (std::size_t r = 0; r < cells.size(); ++r) {
        QStringList row;
        for (const std::string& c : cells[r])
            row << QString::fromStdString(c);
        SetRow(grid, static_cast<int>(r), row);
    }
}

void CommitOpenEditor(const QTableWidget& grid)
{
    if (QWidget* editor = grid.indexWidget(grid.currentIndex()))
        QMetaObject::invokeMethod(
            const_cast<QTableWidget*>(&grid), "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
}

TextCells ReadGrid(const QTableWidget& grid)
{
    CommitOpenEditor(grid);
    TextCells cells;
    for (const QStringList& row : GridCells(grid)) {
        std::vector<std::string> r;
        r.reserve(static_cast<std::size_t>(row.size()));
        for (const QString& c : row)
            r.push_back(c.toStdString());
        cells.push_back(std::move(r));
    }
    return cells;
}

void SetColumnWidthsToFit(QTableWidget& grid, std::vector<int> widths)
{
    for (std::size_t c = 0; c < widths.size() && static_cast<int>(c) < grid.columnCount(); ++c) {
        int needed = 0;
        for (int r = 0; r < grid.rowCount(); ++r)
            needed = std::max(needed, grid.fontMetrics().horizontalAdvance(Cell(grid, static_cast<int>(c), r)) + 12);
        widths[c] = std::max(widths[c], needed);
    }
    SetColumnWidths(grid, widths);
}

} // namespace veltrane::window
