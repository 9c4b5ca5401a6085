#pragma once
// Welkin's main window "Air gases solubility": the "Title" tab with its water
// surface, oxygen in pure water and in sea water (the tabs Brenna has, computed
// in single precision), the gases of air in sea water, the menu, the 3D window
// of the tabs and saving and printing.

#include "common/model/gas_rules.h"
#include "common/window/gas/gas_main_window.h"

namespace veltrane::window::gastabs {
template <class Rules>
class PureWaterTab;
template <class Rules>
class SeawaterTab;
} // namespace veltrane::window::gastabs

namespace veltrane::welkin {

class AirGasTab;

class Tfrm_main : public window::gastabs::GasMainWindow {
public:
    Tfrm_main();
    ~Tfrm_main() override;

    window::gastabs::PureWaterTab<gas::WelkinRules>& pureWater() const { return *m_pureWater; }
    window::gastabs::SeawaterTab<gas::WelkinRules>& seawater() const { return *m_seawater; }
    AirGasTab& airGas() const { return *m_airGas; }

    //! The 3D dispatcher: the 3D command of the active tab (the 3D window's
    //! controls run it too); every command recomputes its ranges.
    void BitBtn4Click();
    void surfaceCommand() override { BitBtn4Click(); }

private:
    window::gastabs::PureWaterTab<gas::WelkinRules>* m_pureWater = nullptr;
    window::gastabs::SeawaterTab<gas::WelkinRules>* m_seawater = nullptr;
    AirGasTab* m_airGas = nullptr;
};

} // namespace veltrane::welkin
