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

#include "common/window/tab_controls.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QTableWidget;
class QXYSeries;

namespace veltrane::window {
class ChartView;
}

namespace veltrane::brenna {

//! What a program sets on the pure-water and sea-water tabs it shares.
struct GasTabSettings {
    //! Humidity bar positions per percent: 1 (bar 0..100, whole percents) or
    //! 10 (bar 0..1000, the humidity written with one decimal).
    int humidityScale = 1;
    //! Leaving the humidity edit (or Enter in it) checks the text as 0..100
    //! ("Humidity must be in 0-100%", fallback 100), writes it with one decimal
    //! and moves the bar to it.
    bool humidityChecked = false;
    //! Pure water: the chart title is "Oxygen solubility (" + model + ")", and
    //! choosing a model, moving the humidity bar or " Calculate" hide the 3D
    //! window and clear its ranges-set mark; otherwise the title is
    //! "Oxygen solubility in water(" + model + ")".
    bool modelTitles = false;
    //! Sea water: a temperature unit (°C or K, `rg_tck`) beside the temperature edit.
    bool seawaterTemperatureUnit = false;
};

//! Brenna's tabs.
inline constexpr GasTabSettings kBrennaTabSettings {};
//! Welkin's tabs: humidity bars 0..1000 with checked edits, the model in the
//! pure-water chart title, temperatures of the sea-water tab in °C or K.
inline constexpr GasTabSettings kWelkinTabSettings { 10, true, true, true };

//! The humidity edit as leaving it checks it: a number in 0..100 with one
//! decimal, else the message in an "Error:" box and 100; the bar is moved to
//! the value × `scale` without running its handler.
void CheckHumidityEdit(QLineEdit& edit, QScrollBar& bar, int scale);
//! The text a humidity bar writes into its edit at `position`.
QString HumidityText(int position, int scale);
//! Runs `run` when the edit is left or Enter is pressed in it.
void OnEditFinished(QLineEdit& edit, std::function<void()> run);

//! The radio groups of the working tabs are those of every calculation tab.
using RadioGroup = window::ChoiceGroup;

//! Writes column 0 of a result table (row 0 is the caption row): one row per
//! sweep value, the other cells emptied.
void WriteSweepColumn(QTableWidget& grid, const std::vector<std::string>& rows);
//! Writes a result column from row 1: value i into row i + 1 with `decimals`
//! fixed decimals; cells beyond the values are emptied.
template <class Real>
void WriteResultColumn(QTableWidget& grid, int column, const std::vector<Real>& values, int decimals);
//! Empties every cell below the caption row.
void ClearResultCells(QTableWidget& grid);

using window::InLegend;
using window::SetInLegend;
//! Empties every series of a chart and hides them all from the legend.
inline void ClearAndHideSeries(window::ChartView& chart)
{
    window::ClearChart(chart);
}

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
