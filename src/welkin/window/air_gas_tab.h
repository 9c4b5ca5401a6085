#pragma once
// The tab "3. Air gases solubility in sea water": oxygen, nitrogen, argon or air
// (or a gas mixture of chosen composition) over a range of salinity or
// chlorinity at one temperature, from the gas tables, corrected for pressure,
// humidity and unit. Every change on the tab recalculates: the edits are
// checked (their messages and fallbacks), written back, computed and shown.

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <vector>

#include "welkin/model/air_gas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;

namespace veltrane::window {
class ChartView;
class ChoiceGroup;
class Tfrm_3DG;
enum class SavingMode;
} // namespace veltrane::window

namespace veltrane::brenna {
using RadioGroup = window::ChoiceGroup;
}

namespace veltrane::welkin {

class AirGasTab : public QWidget {
public:
    explicit AirGasTab(QWidget* parent = nullptr);

    //! The inputs as the last recalculation checked them, and its work table.
    const AirGasInputs& inputs() const { return m_inputs; }
    const AirGasTable& table() const { return m_table; }

    //! The recalculation (the hidden " Calculate", `bb_aircalc`): the edits are
    //! checked (`focus`: the edit that has the focus), written back, computed and shown.
    void recalculate(AirGasFocus focus = AirGasFocus::None);
    //! "3D-Graph": the ranges and titles while the mark is not set, then the surface.
    void graph3D(window::Tfrm_3DG& surface);
    void clearRangesSet() { m_rangesSet = false; }

    window::ChartView& chart() const { return *m_chart; }
    QTableWidget& grid() const { return *m_grid; }
    //! The header of the saved table, dated `now`.
    QString tableHeader(window::SavingMode mode, const QDateTime& now = QDateTime::currentDateTime()) const;
    //! The rows of the saved table: the points, with the three parts of air in
    //! columns 3 to 5 when air is chosen.
    std::vector<QStringList> tableRows() const;
    //! "As files" (0) or "RTF-file" (1) for "Save all".
    int saveAllKind() const;

    //! Runs when the surface type changes (the owner hides its 3D window).
    void onSurfaceTypeChanged(std::function<void()> run) { m_surfaceTypeChanged = std::move(run); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void readSwitches();
    AirGasTexts texts() const;
    void ShowAirGas();
    void showTable();
    void rg_presstypeClick();
    void pressureUnitChosen();
    void temperatureUnitChosen();
    void salinityChosen();
    void sb_humScroll(int position);
    AirGasFocus focusOf(QObject* control) const;

    QRadioButton* m_salinity = nullptr;
    QRadioButton* m_chlorinity = nullptr;
    QLabel* m_rangeLabel = nullptr;
    QLineEdit* m_start = nullptr;
    QLineEdit* m_end = nullptr;
    QLineEdit* m_temperature = nullptr;
    brenna::RadioGroup* m_temperatureUnit = nullptr;
    QLineEdit* m_pressure = nullptr;
    brenna::RadioGroup* m_pressureUnit = nullptr;
    QComboBox* m_points = nullptr;
    brenna::RadioGroup* m_gas = nullptr;
    brenna::RadioGroup* m_unit = nullptr;
    brenna::RadioGroup* m_plot = nullptr;
    QLineEdit* m_humidity = nullptr;
    QScrollBar* m_humidityBar = nullptr;
    QCheckBox* m_mixture = nullptr;
    QWidget* m_mixturePanel = nullptr;
    QLineEdit* m_nitrogen = nullptr;
    QLineEdit* m_oxygen = nullptr;
    QLineEdit* m_argon = nullptr;
    QCheckBox* m_components = nullptr;
    brenna::RadioGroup* m_surfaceType = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_graph3D = nullptr;
    QPushButton* m_saveGraph = nullptr;
    QPushButton* m_saveTable = nullptr;
    QPushButton* m_saveAll = nullptr;
    brenna::RadioGroup* m_saveKind = nullptr;
    QLabel* m_readX = nullptr;
    QLabel* m_readY = nullptr;
    window::ChartView* m_chart = nullptr;
    QTableWidget* m_grid = nullptr;

    AirGasInputs m_inputs;
    AirGasTable m_table;
    bool m_rangesSet = false;
    bool m_recalculating = false;
    int m_lastPressureUnit = 0;
    int m_lastTemperatureUnit = 0;
    bool m_lastChlorinity = false;
    std::function<void()> m_surfaceTypeChanged;
};

} // namespace veltrane::welkin
