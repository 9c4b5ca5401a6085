#pragma once
// The main window of Proteon, "Calculation of equilibrium in electrolyte
// solutions and sea water": the "Title" page with its water animation and the
// calculation pages, the menu, and the saving and printing commands that work on
// the page shown.

#include <QMainWindow>
#include <filesystem>
#include <memory>

#include "common/window/program_window.h"
#include "proteon/model/acid_data.h"

class QTabWidget;

namespace veltrane::window {
class ChartView;
class DynamicDisplay;
} // namespace veltrane::window

namespace veltrane::electrolytes {
struct SaveButtons;
}

namespace veltrane::proteon {

class AcidPage;
class ActivityPage;
class PkwPage;
class SeawaterPage;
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
    void connectSaving(const electrolytes::SaveButtons& buttons);
    window::ChartView* activeChart() const;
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
    std::unique_ptr<AcidData> m_data;
};

} // namespace veltrane::proteon
