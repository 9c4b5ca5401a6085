#pragma once
// String grids: a QTableWidget used the way the programs' tables are used.
// Cells are addressed (column, row) like the tables of the calculations, fixed
// (header) rows and columns are ordinary read-only cells in the header colour, so
// row 0 of a grid with one fixed row is its caption row.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QTableWidget;
class QWidget;

namespace veltrane::window {

struct GridShape {
    int columns = 2;
    int rows = 2;
    int fixedColumns = 0;
    int fixedRows = 1;
    int defaultColumnWidth = 64;
    bool editable = false;
};

//! A new grid named `name` (its objectName), without Qt's own headers.
QTableWidget* MakeStringGrid(const QString& name, const GridShape& shape, QWidget* parent = nullptr);

//! The text of a cell; empty for a cell outside the grid or never written.
QString Cell(const QTableWidget& grid, int column, int row);
//! Writes a cell (no effect outside the grid).
void SetCell(QTableWidget& grid, int column, int row, const QString& text);
//! Sets the row count; new rows are empty, fixed rows keep their look.
void SetRowCount(QTableWidget& grid, int rows);
void SetColumnCount(QTableWidget& grid, int columns);
//! Writes a whole row (from column 0) or a whole column (from row `fromRow`).
void SetRow(QTableWidget& grid, int row, const QStringList& cells);
void SetColumn(QTableWidget& grid, int column, const QStringList& cells, int fromRow = 0);
//! Empties every cell of a column from `fromRow` on; of every non-fixed cell.
void ClearColumn(QTableWidget& grid, int column, int fromRow = 0);
void ClearCells(QTableWidget& grid);
//! Fixed column widths in logical pixels (the user may not resize them).
void SetColumnWidths(QTableWidget& grid, const std::vector<int>& widths);
//! Every cell as text, row by row.
std::vector<QStringList> GridCells(const QTableWidget& grid);
//! The number of fixed rows/columns the grid was made with.
int FixedRows(const QTableWidget& grid);
int FixedColumns(const QTableWidget& grid);
void SetFixed(QTableWidget& grid, int fixedColumns, int fixedRows);

//! The selected cells of a table as text: cells separated by tabs, rows by
//! line ends (what a spreadsheet pastes), hidden rows and columns left out.
QString SelectionText(const QTableWidget& table);
//! Ctrl+C in `table` and "Copy" in its context menu copy its selection as
//! SelectionText. Every grid made by MakeStringGrid has it; a table made
//! otherwise calls it once.
void EnableTableCopy(QTableWidget& table);

//! Text cells of a calculation (UTF-8), row by row.
using TextCells = std::vector<std::vector<std::string>>;

//! Shapes the grid to `cells` (rows × the first row's columns) and writes every cell.
void FillGrid(QTableWidget& grid, const TextCells& cells);
//! Hands the text of a cell editor still open to its cell. Toolbar buttons and
//! menus take no focus, so nothing else would commit it before a command reads the grid.
void CommitOpenEditor(const QTableWidget& grid);
//! Every cell as text, row by row, after committing an open cell editor.
TextCells ReadGrid(const QTableWidget& grid);
//! Column widths from `widths`, each widened where a cell's text would be cut
//! (fonts differ between desktops).
void SetColumnWidthsToFit(QTableWidget& grid, std::vector<int> widths);

} // namespace veltrane::window
