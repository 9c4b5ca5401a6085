#pragma once
// Brenna's main window "Medium influence on the solubility of oxygen": the
// "Title" tab with its rising bubbles and the four working tabs (pure water,
// electrolyte solutions, fluid composition, sea water), the menu, the 3D
// window of the tabs and saving and printing.

#include <filesystem>
#include <memory>

#include "brenna/model/electrolyte_data.h"
#include "common/model/gas_rules.h"
#include "common/window/gas/gas_main_window.h"

namespace veltrane::window::gastabs {
template <class Rules>
class PureWaterTab;
template <class Rules>
class SeawaterTab;
} // namespace veltrane::window::gastabs

namespace veltrane::brenna {

class ElectrolyteTab;
class FluidTab;

class Tfrm_main : public window::gastabs::GasMainWindow {
public:
    //! `dataFolder`: where O2_input.txt is looked for alone (empty: the
    //! working folder, then the program's own folder).
    explicit Tfrm_main(const std::filesystem::path& dataFolder = {});
    ~Tfrm_main() override;

    window::gastabs::PureWaterTab<gas::BrennaRules>& pureWater() const { return *m_pureWater; }
    window::gastabs::SeawaterTab<gas::BrennaRules>& seawater() const { return *m_seawater; }
    ElectrolyteTab& electrolytes() const { return *m_electrolytes; }
    FluidTab& fluid() const { return *m_fluid; }
    //! The data file read at start (empty when none was found).
    const std::filesystem::path& dataFile() const { return m_dataFile; }

    //! The 3D command of the active tab (the 3D window's controls run it too):
    //! the fluid and sea-water commands recompute their ranges, the pure-water
    //! command keeps them once set.
    void BitBtn22Click();
    void surfaceCommand() override { BitBtn22Click(); }
    //! "O2_Input.txt" of the Tools menu: the data file in the desktop's editor.
    void Inputtxt1Click();

private:
    void loadData(const std::filesystem::path& dataFolder);

    window::gastabs::PureWaterTab<gas::BrennaRules>* m_pureWater = nullptr;
    ElectrolyteTab* m_electrolytes = nullptr;
    FluidTab* m_fluid = nullptr;
    window::gastabs::SeawaterTab<gas::BrennaRules>* m_seawater = nullptr;
    std::filesystem::path m_dataFile;
    std::unique_ptr<ElectrolyteData> m_data;
};

} // namespace veltrane::brenna
