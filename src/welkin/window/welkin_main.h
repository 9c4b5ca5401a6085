#pragma once
// Welkin's main window "Air gases solubility": the "Title" tab with its water
// surface, oxygen in pure water and in sea water (the tabs Brenna has, computed
// in single precision), the gases of air in sea water, the menu, the 3D window
// of the tabs and saving and printing.

#include <QMainWindow>

#include "common/model/gas_rules.h"
#include "common/window/program_window.h"

class QTableWidget;
class QVBoxLayout;
class QTabWidget;

namespace veltrane::window {
class ChartView;
class Tfrm_3DG;
class WaterSurfacePanel;
} // namespace veltrane::window

namespace veltrane::brenna {
template <class Rules>
class PureWaterTab;
template <class Rules>
class SeawaterTab;
} // namespace veltrane::brenna

namespace veltrane::welkin {

class AirGasTab;

class Tfrm_main : public QMainWindow {
public:
    Tfrm_main();
    ~Tfrm_main() override;

    QTabWidget& tabs() const { return *m_tabs; }
    QWidget& titlePage() const { return *m_titlePage; }
    //! The water surface of the "Title" tab (made just after the window first
    //! shows, or at the first call).
    window::WaterSurfacePanel& titleAnimation();
    brenna::PureWaterTab<gas::WelkinRules>& pureWater() const { return *m_pureWater; }
    brenna::SeawaterTab<gas::WelkinRules>& seawater() const { return *m_seawater; }
    AirGasTab& airGas() const { return *m_airGas; }
    window::ProgramWindow& program() { return m_program; }

    //! The 3D dispatcher: the 3D command of the active tab (the 3D window's controls run it too).
    void BitBtn4Click();
    //! Menu commands.
    void Notepad1Click();
    void Calculator1Click();
    void Help1Click();
    void About2Click();
    void Print1Click();
    void SaveGraphClick();
    void SaveTableClick();
    void SaveAllAsFilesClick();
    void SaveAllAsDocumentClick();

private:
    void buildMenu();
    QWidget* buildTitlePage();
    window::Tfrm_3DG& surfaceWindow();
    window::ChartView* activeChart() const;
    //! Saves the active tab's table (the air-gas tab builds its own rows and header).
    void saveActiveTable();

    window::ProgramWindow m_program;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_titlePage = nullptr;
    window::WaterSurfacePanel* m_surface = nullptr;
    QVBoxLayout* m_titleLayout = nullptr;
    brenna::PureWaterTab<gas::WelkinRules>* m_pureWater = nullptr;
    brenna::SeawaterTab<gas::WelkinRules>* m_seawater = nullptr;
    AirGasTab* m_airGas = nullptr;
    bool m_surfaceReady = false;
};

} // namespace veltrane::welkin
