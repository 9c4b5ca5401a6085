#pragma once
// Controls and table writers shared by the sweep tabs of the gas programs
// (Brenna's and Welkin's pure-water and sea-water tabs, Brenna's fluid and
// electrolyte tabs): a named radio group, the sweep column of a result table,
// result cells with fixed decimals, series shown in or hidden from the legend.

#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QXYSeries;

namespace veltrane::window {
class ChartView;
}

namespace veltrane::brenna {

//! A framed group of radio buttons named `name`, one chosen; the buttons are
//! named `name` + "_" + index. `changed` runs after a click changes the choice.
class RadioGroup : public QGroupBox {
public:
    RadioGroup(const QString& name, const QString& title, const QStringList& items, int chosen,
        QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);

    int index() const;
    //! Chooses an item as a click would (`changed` runs when the choice changes).
    void setIndex(int index);
    //! Chooses an item without running `changed`.
    void setIndexQuietly(int index);
    //! Replaces the items (the first chosen unless `chosen` is given).
    void setItems(const QStringList& items, int chosen = 0);
    QStringList items() const;
    QRadioButton* button(int index) const;
    void onChanged(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    void build(const QStringList& items, int chosen);

    QString m_name;
    Qt::Orientation m_orientation;
    QButtonGroup* m_buttons = nullptr;
    std::vector<QRadioButton*> m_radios;
    std::function<void()> m_changed;
    bool m_quiet = false;
};

//! Writes column 0 of a result table (row 0 is the caption row): one row per
//! sweep value, the other cells emptied.
void WriteSweepColumn(QTableWidget& grid, const std::vector<std::string>& rows);
//! Writes a result column from row 1: value i into row i + 1 with `decimals`
//! fixed decimals; cells beyond the values are emptied.
template <class Real>
void WriteResultColumn(QTableWidget& grid, int column, const std::vector<Real>& values, int decimals);
//! Empties every cell below the caption row.
void ClearResultCells(QTableWidget& grid);

//! Shows a series in the legend or hides it from there; the legend itself is
//! shown while at least one series of the chart is in it.
void SetInLegend(QXYSeries& series, bool shown);
bool InLegend(const QXYSeries& series);
//! Empties every series of a chart and hides them all from the legend.
void ClearAndHideSeries(window::ChartView& chart);

//! The number typed in an edit for the pointer read-out's range (0 when it is none).
double EditNumber(const QLineEdit& edit);

//! A named number edit of the working tabs, at most `maxWidth` pixels wide;
//! `filtered`: only digits, "." and editing keys.
QLineEdit* NumberEdit(
    const QString& name, const QString& text, QWidget* parent, bool filtered = true, int maxWidth = 90);

//! Lays a working tab out: its inputs on the left, scrolled vertically; on the right the
//! pointer read-out (two labels with the names given) over the chart, above the
//! result grid. Returns the two read-out labels.
std::pair<QLabel*, QLabel*> LayOutWorkingTab(QWidget& tab, QWidget* inputs, window::ChartView* chart,
    QTableWidget* grid, const QString& readXName, const QString& readYName);

} // namespace veltrane::brenna
