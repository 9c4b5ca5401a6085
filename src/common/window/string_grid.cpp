#include "common/window/string_grid.h"

#include <QHeaderView>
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
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    return grid;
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
