#pragma once
// The tab "3. Air gases solubility in sea water": oxygen, nitrogen, argon or air
// (or a gas mixture of chosen composition) over a range of salinity or
// chlorinity at one temperature, from the gas tables, corrected for pressure,
// humidity and unit. Every change on the tab recalculates: the edits are read
// and checked, computed and shown. A number the checks refuse gives its message
// and the tab shows the inputs of the last calculation again.

#include <QDateTime>
#include <functional>
#include <vector>

#include "common/window/gas/gas_fields.h"
#include "common/window/gas/gas_main_window.h"
#include "welkin/model/air_gas.h"

class QCheckBox;

namespace veltrane::window {
enum class SavingMode;
}

namespace veltrane::welkin {

class AirGasTab : public window::gastabs::WorkingTab {
public:
    explicit AirGasTab(QWidget* parent = nullptr);

    //! The inputs of the last recalculation, and its work table.
    const AirGasInputs& inputs() const { return m_inputs; }
    const AirGasTable& table() const { return m_table; }

    //! The recalculation (the hidden " Calculate", `bb_aircalc`): the edits are
    //! read and checked (`focus`: the edit that has the focus), computed and shown.
    void recalculate(AirGasFocus focus = AirGasFocus::None);
    //! "3D-Graph": the ranges and titles while the mark is not set, then the surface.
    void graph3D(window::Tfrm_3DG& surface);

    //! The first line of the saved table's header, dated now.
    QString tableHeader() const override;
    //! The header of the saved table, dated `now`.
    QString tableHeader(window::SavingMode mode, const QDateTime& now = QDateTime::currentDateTime()) const;
    //! "Save Table": the rows of tableRows() under the header.
    void saveTable(window::SaveSession& saving) const override;
    //! The rows of the saved table: the points, with the three parts of air in
    //! columns 3 to 5 when air is chosen.
    std::vector<QStringList> tableRows() const;
    //! "As files" (0) or "RTF-file" (1) for "Save all".
    int saveAllKind() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void readSwitches(AirGasInputs& in) const;
    AirGasTexts texts() const;
    void updateRules();
    void ShowAirGas();
    void showTable();
    void rg_presstypeClick();
    void pressureUnitChosen();
    void temperatureUnitChosen();
    void salinityChosen();
    void sb_humScroll(int position);
    AirGasFocus focusOf(QObject* control) const;

    window::gastabs::SalinityRange m_range;
    window::NumberField* m_temperature = nullptr;
    window::ChoiceGroup* m_temperatureUnit = nullptr;
    window::NumberField* m_pressure = nullptr;
    window::ChoiceGroup* m_pressureUnit = nullptr;
    window::ChoiceGroup* m_gas = nullptr;
    window::gastabs::HumidityFields m_hum;
    QCheckBox* m_mixture = nullptr;
    QWidget* m_mixturePanel = nullptr;
    window::NumberField* m_nitrogen = nullptr;
    window::NumberField* m_oxygen = nullptr;
    window::NumberField* m_argon = nullptr;
    QCheckBox* m_components = nullptr;
    QPushButton* m_saveGraph = nullptr;
    QPushButton* m_saveTable = nullptr;
    QPushButton* m_saveAll = nullptr;
    window::ChoiceGroup* m_saveKind = nullptr;

    AirGasInputs m_inputs;
    AirGasTable m_table;
    bool m_recalculating = false;
    int m_lastPressureUnit = 0;
    int m_lastTemperatureUnit = 0;
    bool m_lastChlorinity = false;
};

} // namespace veltrane::welkin
