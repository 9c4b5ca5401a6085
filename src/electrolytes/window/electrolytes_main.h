#pragma once
// The main window of Electrolytes, "Calculation of thermodynamic properties of
// aqueous electrolyte solutions": the "Title" tab with its water animation and
// the four calculation tabs, the menu, and the saving and printing commands
// that work on the tab shown.

#include <QMainWindow>
#include <filesystem>
#include <memory>

#include "common/window/program_window.h"
#include "electrolytes/model/els_data.h"

class QTabWidget;
class QTableWidget;

namespace veltrane::window {
class ChartView;
class DynamicDisplay;
struct SaveButtons;
} // namespace veltrane::window

namespace veltrane::electrolytes {

class SaltTab;
class IonTab;
class SeawaterTab;

class TForm1 : public QMainWindow {
public:
    //! `dataFolder`: where ELS_input.txt is looked for alone (empty: the working
    //! folder, then the program's own folder).
    explicit TForm1(const std::filesystem::path& dataFolder = {});
    ~TForm1() override;

    QTabWidget& tabs() const { return *m_tabs; }
    QWidget& titlePage() const { return *m_titlePage; }
    window::DynamicDisplay& animation() const { return *m_animation; }
    SaltTab& activityTab() const { return *m_activity; }
    SaltTab& osmoticTab() const { return *m_osmotic; }
    IonTab& ionTab() const { return *m_ions; }
    SeawaterTab& seawaterTab() const { return *m_seawater; }
    window::ProgramWindow& program() { return m_program; }
    //! The data file read at start (empty when none was read).
    const std::filesystem::path& dataFile() const { return m_dataFile; }

    //! The saving and printing commands of the tab shown.
    void SaveTableClick();
    void SaveGraphClick();
    void SaveAllClick();
    void SaveAllAsFilesClick();
    void SaveAllAsDocumentClick();
    void PrintClick();
    //! Menu commands.
    void ElsInputClick();
    void NotepadClick();
    void CalculatorClick();
    void HelpClick();
    void AboutClick();

private:
    QWidget* buildTitlePage();
    void buildMenu();
    void loadData(const std::filesystem::path& dataFolder);
    //! Reads ELS_input.txt again (a salt changed); a file that cannot be read keeps the earlier data.
    void reloadData();
    void connectSaving(const window::SaveButtons& buttons);
    window::ChartView* activeChart() const;
    //! "Save table" of the tab shown; `headingFirst` for "Save all" as files.
    void saveTable(bool headingFirst);

    window::ProgramWindow m_program;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_titlePage = nullptr;
    window::DynamicDisplay* m_animation = nullptr;
    SaltTab* m_activity = nullptr;
    SaltTab* m_osmotic = nullptr;
    IonTab* m_ions = nullptr;
    SeawaterTab* m_seawater = nullptr;
    std::filesystem::path m_dataFile;
    std::unique_ptr<ElsData> m_data;
};

} // namespace veltrane::electrolytes
