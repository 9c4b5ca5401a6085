#pragma once
// Controls shared by the calculation tabs of every program: a named radio
// group, the range and point-count inputs, the save buttons, the layout of a
// tab (heading, inputs on the left, pointer read-out and chart over the result
// table on the right), and the writers of sweep and result columns, result
// rows and series.

#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "common/window/number_field.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QMainWindow;
class QTabWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QXYSeries;

namespace veltrane::window {

class ChartView;

//! A framed group of radio buttons named `name`, one chosen; the buttons are
//! named `name` + "_" + index. `changed` runs after a click changes the choice.
class ChoiceGroup : public QGroupBox {
public:
    ChoiceGroup(const QString& name, const QString& title, const QStringList& items, int chosen,
        QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);

    int index() const;
    //! Chooses an item as a click would.
    void setIndex(int index);
    //! Chooses an item without running `changed`.
    void setIndexQuietly(int index);
    //! Replaces the items (the first chosen unless `chosen` is given) without running `changed`.
    void setItems(const QStringList& items, int chosen = 0);
    QStringList items() const;
    QRadioButton* button(int index) const;
    void onChanged(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    void build(const QStringList& items, int chosen);

    QString m_name;
    QButtonGroup* m_buttons = nullptr;
    std::vector<QRadioButton*> m_radios;
    std::function<void()> m_changed;
    bool m_quiet = false;
};

//! Makes `tabs` (its pages added) the window's central widget under two rows of
//! page buttons ("PageButton0", …; the first `firstRowCount` in row 1), its own
//! tab row hidden: the captions together are wider than the window, and each
//! shows whole on its button. The buttons follow the page shown.
void SetPagesWithButtonRows(QMainWindow& window, QTabWidget& tabs, int firstRowCount);

//! A small button named `name` as wide as its text ("?" beside a model choice).
QAbstractButton* MakeSmallButton(const QString& name, const QString& text, QWidget* parent);

//! Widens the columns of a small parameter grid to its texts and keeps the
//! grid as wide as its columns, so that the inputs column makes room for it.
void FitParameterGrid(QTableWidget& grid);

//! The point counts every tab offers: "100", "90", … "10".
QStringList PointCounts();
//! A point-count list named `name` with "50" chosen.
QComboBox* MakePointCountList(const QString& name, QWidget* parent);
//! The number chosen in a point-count list.
int ChosenPoints(const QComboBox& list);

//! A number field of a calculation tab named `name`, at most `maxWidth` pixels wide.
NumberField* MakeNumberField(
    const QString& name, const QString& text, const NumberRule& rule, QWidget* parent, int maxWidth = 90);
//! A number field for one end of a range: 70 pixels at most.
NumberField* MakeRangeEdit(const QString& name, const QString& text, const NumberRule& rule, QWidget* parent);

//! The saving buttons of a tab: "Save table", "Save graph", "Save all" with
//! its choice "As files" / "RTF-file" (named rg_saveall + suffix), and "Print".
struct SaveButtons {
    QPushButton* table = nullptr;
    QPushButton* graph = nullptr;
    QPushButton* all = nullptr;
    QPushButton* print = nullptr;
    ChoiceGroup* allAs = nullptr;
    QGroupBox* box = nullptr;
};
SaveButtons MakeSaveButtons(const QString& suffix, QWidget* parent);

//! Lays a calculation tab out: the heading (when given) over everything, the
//! inputs on the left (scrolled vertically), the read-out labels over the chart
//! and the result table on the right, with `besideGrid` (when given) to the
//! right of the table. Returns the two read-out labels.
std::pair<QLabel*, QLabel*> LayOutCalculationTab(QWidget& tab, QLabel* heading, QWidget* inputs, ChartView* chart,
    QTableWidget* grid, const QString& readXName, const QString& readYName, QWidget* besideGrid = nullptr);

//! Scrolls the inputs of a tab so that `w` (a comparison panel just shown) can be seen.
void ScrollIntoView(QWidget* w);

//! The light grey of the title and calculation panels.
QColor PanelColor();

//! Writes result rows under the caption row (each a list of cells) and empties what was below.
void WriteResultRows(QTableWidget& grid, const std::vector<QStringList>& rows);
//! Empties the table below its caption row.
void ClearResultRows(QTableWidget& grid);
//! The rows under the caption row that hold a value, as the saving commands write them.
std::vector<QStringList> ResultRows(const QTableWidget& grid);
//! Writes column 0 of a result table (row 0 is the caption row): one row per
//! sweep value, every other cell under the caption row emptied.
void WriteSweepColumn(QTableWidget& grid, const std::vector<std::string>& rows);
void WriteSweepColumn(QTableWidget& grid, const QStringList& rows);
//! Writes a result column from row 1 (cell i into row i + 1) and empties the
//! cells of the column below them.
void WriteResultColumn(QTableWidget& grid, int column, const QStringList& cells);

//! Shows a series in the legend or hides it from there; the legend is shown
//! while at least one series is in it.
void SetInLegend(QXYSeries& series, bool shown);
bool InLegend(const QXYSeries& series);
//! Empties every series of the chart and takes them out of the legend.
void ClearChart(ChartView& chart);
//! Replaces a series' points, names it and puts it in the legend.
void DrawSeries(ChartView& chart, int series, const QString& title, const QList<QPointF>& points);

//! The header of a saved table: the header lines, an empty line and the column
//! header, each line break followed by the prefix of `prefixed` (two tabs) or none.
QString TableHeader(const QStringList& lines, const QString& columnHeader, bool prefixed);

} // namespace veltrane::window
