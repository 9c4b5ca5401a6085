#pragma once
// The main window of Proteon, "Calculation of equilibrium in electrolyte
// solutions and sea water": the "Title" page with its water animation and the
// calculation pages, the menu, and the saving and printing commands that work on
// the page shown.

#include <QMainWindow>
#include <array>
#include <filesystem>
#include <memory>

#include "common/window/program_window.h"
#include "proteon/model/acid_data.h"
#include "proteon/model/view_scheme.h"

class QTabWidget;

namespace veltrane::window {
class ChartView;
class DynamicDisplay;
struct SaveButtons;
} // namespace veltrane::window

namespace veltrane::proteon {

class AcidPage;
class ActivityPage;
class PkwPage;
class SeawaterPage;
class TStruct;
class Tfrm_mol;
class WeakPage;

class Tfrm_main : public QMainWindow {
public:
    //! `dataFolder`: where AB_input.txt is looked for alone (empty: the working
    //! folder, then the program's own folder).
    explicit Tfrm_main(const std::filesystem::path& dataFolder = {});
    ~Tfrm_main() override;

    QTabWidget& tabs() const { return *m_tabs; }
    QWidget& titlePage() const { return *m_titlePage; }
    window::DynamicDisplay& animation() const { return *m_animation; }
    SeawaterPage& seawaterPage() const { return *m_seawater; }
    PkwPage& pkwPage() const { return *m_pkw; }
    ActivityPage& activityPage() const { return *m_activity; }
    AcidPage& acidPage() const { return *m_acid; }
    window::ProgramWindow& program() { return m_program; }
    WeakPage& weakPage() const { return *m_weak; }
    //! The molecule views of "pK vs. salinity", "Acid dissociation" and "Weak
    //! complexation" (on pn_mol1, pn_mol2, pn_mol3).
    TStruct& moleculeView(int index) const { return *m_views.at(static_cast<std::size_t>(index)); }
    Tfrm_mol& moleculeWindow() const { return *m_molWindow; }
    //! The colours, materials and lights of the molecule views.
    const TView& scheme() const { return m_scheme; }
    //! Where the structure files lie: <folder>/Acids/<name>.xyz.
    const std::filesystem::path& moleculeFolder() const { return m_moleculeFolder; }
    //! The data file read at start (empty when none was read).
    const std::filesystem::path& dataFile() const { return m_dataFile; }

    //! The saving and printing commands of the page shown.
    void SaveTableClick();
    void SaveGraphClick();
    void SaveAllClick();
    void SaveAllAsFilesClick();
    void SaveAllAsDocumentClick();
    void PrintClick();
    //! Menu commands.
    void AbInputClick();
    void NotepadClick();
    void CalculatorClick();
    void HelpClick();
    void AboutClick();

private:
    QWidget* buildTitlePage();
    void buildMenu();
    void loadData(const std::filesystem::path& dataFolder);
    void connectSaving(const window::SaveButtons& buttons);
    void buildMoleculeViews();
    void saveScheme() const;
    window::ChartView* activeChart() const;
    //! On "Weak complexation": which of its two charts and tables ("Saving
    //! item..."); false when the question was closed. True on every other page.
    bool chooseWeakItem();
    void saveGraph();
    //! "Save table" of the page shown; `document` for the header of a "Save all" document.
    void saveTable(bool document);

    window::ProgramWindow m_program;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_titlePage = nullptr;
    window::DynamicDisplay* m_animation = nullptr;
    SeawaterPage* m_seawater = nullptr;
    PkwPage* m_pkw = nullptr;
    ActivityPage* m_activity = nullptr;
    AcidPage* m_acid = nullptr;
    WeakPage* m_weak = nullptr;
    std::filesystem::path m_dataFile;
    std::filesystem::path m_moleculeFolder;
    bool m_weakComplexes = false; // the complexes chart chosen on "Weak complexation"
    TView m_scheme;
    std::array<TStruct*, 3> m_views {};
    Tfrm_mol* m_molWindow = nullptr;
    std::unique_ptr<AcidData> m_data;
};

} // namespace veltrane::proteon
