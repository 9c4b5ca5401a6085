#pragma once
// Brenna's main window "Medium influence on the solubility of oxygen": the
// "Title" tab with its rising bubbles and the four working tabs (pure water,
// electrolyte solutions, fluid composition, sea water), the menu, the 3D
// window of the tabs and saving and printing.

#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <optional>

#include "brenna/model/electrolyte_data.h"
#include "common/model/gas_rules.h"
#include "common/window/program_window.h"

class QTableWidget;
class QVBoxLayout;
class QTabWidget;

namespace veltrane::window {
class BubblePanel;
class ChartView;
} // namespace veltrane::window

namespace veltrane::brenna {

template <class Rules>
class PureWaterTab;
template <class Rules>
class SeawaterTab;
class ElectrolyteTab;
class FluidTab;

class Tfrm_main : public QMainWindow {
public:
    //! `dataFolder`: where O2_input.txt is looked for alone (empty: the
    //! working folder, then the program's own folder).
    explicit Tfrm_main(const std::filesystem::path& dataFolder = {});
    ~Tfrm_main() override;

    QTabWidget& tabs() const { return *m_tabs; }
    QWidget& titlePage() const { return *m_titlePage; }
    //! The bubbles of the "Title" tab (made just after the window first shows,
    //! or at the first call).
    window::BubblePanel& titleAnimation();
    PureWaterTab<gas::BrennaRules>& pureWater() const { return *m_pureWater; }
    SeawaterTab<gas::BrennaRules>& seawater() const { return *m_seawater; }
    ElectrolyteTab& electrolytes() const { return *m_electrolytes; }
    FluidTab& fluid() const { return *m_fluid; }
    window::ProgramWindow& program() { return m_program; }
    //! The data file read at start (empty when none was found).
    const std::filesystem::path& dataFile() const { return m_dataFile; }

    //! The 3D command of the active tab (the 3D window's controls run it too).
    void BitBtn22Click();
    //! Menu commands.
    void Inputtxt1Click();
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
    void loadData(const std::filesystem::path& dataFolder);
    window::Tfrm_3DG& surfaceWindow();
    window::ChartView* activeChart() const;
    QTableWidget* activeGrid() const;
    QString activeHeader();

    window::ProgramWindow m_program;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_titlePage = nullptr;
    window::BubblePanel* m_bubbles = nullptr;
    QVBoxLayout* m_titleLayout = nullptr;
    PureWaterTab<gas::BrennaRules>* m_pureWater = nullptr;
    ElectrolyteTab* m_electrolytes = nullptr;
    FluidTab* m_fluid = nullptr;
    SeawaterTab<gas::BrennaRules>* m_seawater = nullptr;
    std::filesystem::path m_dataFile;
    std::unique_ptr<ElectrolyteData> m_data;
    bool m_surfaceReady = false;
};

} // namespace veltrane::brenna
