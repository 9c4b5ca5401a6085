#pragma once
// The speciation program's main window "Speciation - Calculation and Display":
// the three input tables of the system, the title, the sweep set-up panels, the
// file commands, the result windows and the buttons that start other programs.
// It owns the system and the results of the last sweep and lends them to the
// graph windows. The class is written in four files: species_main.cpp (menus,
// toolbar, layout, sweeps and results), species_input_tables.cpp,
// species_setup_panels.cpp and species_files.cpp.

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/window/user_dialogs.h"
#include "species/model/speciation_profile.h"
#include "species/model/speciation_sweep.h"
#include "species/window/graph_host.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace veltrane::window {
class NumberField;
class ProgramWindow;
} // namespace veltrane::window

namespace veltrane::species {

class TCalculAcData;
class TCalculData;
class TCalculLgData;
class TOtherData;

class TSpMain : public QMainWindow, public GraphHost {
    Q_OBJECT
public:
    explicit TSpMain(QWidget* parent = nullptr);
    ~TSpMain() override;

    // GraphHost
    const SweepResults& sweepResults() const override { return m_results; }
    SpeciationProfile& workingProfile() override { return m_profile; }
    SweepOutcome rerunSweep() override;
    void showNumericalValues(View view) override;
    void showMainWindow() override;

    //! Start-up: imports a database record when the clipboard holds one; true when imported.
    bool ImportFromClipboard();
    //! Opens a data file or database record file as the Open command does after its dialog.
    bool openFile(const QString& path);
    //! Opens the first file named in `arguments` (after the program's name); false when none is named.
    bool openCommandLineFile(const QStringList& arguments);
    window::ProgramWindow& program() { return *m_program; }

    const SpeciationProfile& profile() const { return m_profile; }
    const SweepSettings& settings() const { return m_settings; }
    bool dataPresent() const { return m_dataPresent; }
    bool calculated() const { return m_calculated; }
    SpeciesGraphWindows& graphWindows() { return *m_graphs; }
    TCalculData& calculData() { return *m_calculData; }
    TCalculAcData& calculAcData() { return *m_calculAcData; }
    TCalculLgData& calculLgData() { return *m_calculLgData; }
    TOtherData& otherData() { return *m_otherData; }

public slots:
    void NewButtonClick();
    void ExistingButtonClick();
    void savedataClick();
    void SaveClick();
    void ShowOutputClick();
    void SaveOutputClick();
    void SpeedButton7Click();
    void CalcpHClick();
    void pXBtnClick();
    void pXOKBtnClick();
    void CalcReactClick();
    void pHRangeBtnClick();
    void pXCalcBtnClick();
    void ShowGraphsClick();
    void AddndataClick();
    void SolubilBtnClick();
    void SolHelpClick();
    void AddReactantClick();
    void RemoveReactantClick();
    void AddConstantClick();
    void RemoveConstantClick();
    void AddSPClick();
    void RemoveSPClick();
    void MLTitnsClick();
    void HLTitnsClick();
    void TutorialClick();
    void exitProgram();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Waiting { None, Reactant, Constant, Solid };

    void buildMenus();
    //! The lg graphs in the main window's place (the menu item "lg Graphs").
    void showLgGraphs();
    void buildToolbar();
    QWidget* buildWorkArea();
    QWidget* buildReactantsPage();
    QWidget* buildConstantsPage();
    QWidget* buildSolubilityPage();
    QWidget* buildChoices();
    QWidget* buildPHPanel();
    QWidget* buildPXPanel();
    QWidget* buildTotalPanel();
    QWidget* buildPointsPanel();

    //! Shows the input pages, the title box and the calculation choices.
    void showDataPresent();
    void refreshTable(InputTable table);
    //! Gives the number columns of `table` their rules (the columns follow the reactants).
    void setNumberColumns(InputTable table);
    void refreshTables();
    bool readTable(InputTable table);
    //! The cells of `table` with every number checked by its column's rule
    //! (the first refused is named and shown); false at a refusal.
    bool readNumberCells(InputTable table, Grid& cells);
    //! Shows the page of `where` with that cell selected.
    void showCell(const TableCell& where);
    bool readTables();
    //! The tables and the title box read back into the system.
    bool readInputs();
    void updateChoices();
    void showSolubilityControls();
    void showSetupPanel(QWidget* panel);
    //! The range panel for a pH or pX sweep.
    void showRangePanel(SweepKind kind);
    void hideSetupPanel();
    QTableWidget* tableGrid(InputTable table) const;
    static InputTable waitingTable(Waiting waiting);
    //! Reads `table` back, then adds a row with `add` (its message when refused).
    void addRow(InputTable table, veltrane::Status (*add)(SpeciationProfile&));
    //! Reads the table back, then waits for a click on the row to remove, with `panel` shown.
    void beginRemoving(Waiting waiting, veltrane::Status (*begin)(const SpeciationProfile&), std::string_view panel);
    void finishWaiting(int row);
    void pageChanged();
    void pointsChosen(int points);
    void runSweep(SweepKind kind);
    void sweepDone();
    void refreshShownResults();
    //! The count of points that did not converge, beside the status fields.
    void showConvergence();
    void saveLines(const std::vector<std::string>& lines);
    bool writeDataFile(const QString& path);
    void showFileName(const QString& path);
    void fillReactantList(QListWidget& list, int selected);
    void renameInReactantLists(int reactant, const QString& name);
    void showOtherDataAtFirstMove();
    //! F9: the calculation of the set-up panel shown, else a pH sweep over the range shown.
    void calculateShortcut();
    //! What the user can change: title, solubility choice and every cell of the three tables.
    QStringList documentText() const;
    //! The system now shown is as in `path` (empty: a new system without a file).
    void documentSaved(const QString& path);
    //! Marks the window changed when what it shows differs from what was saved.
    void noteChange();
    //! Plain Save; false when nothing was saved.
    bool saveDocument();

    window::ProgramWindow* m_program = nullptr;
    SpeciationProfile m_profile;
    SweepSettings m_settings;
    SweepResults m_results;
    SweepKind m_rangeKind = SweepKind::PH; // the sweep the range panel's Calculate runs
    bool m_dataPresent = false;
    bool m_calculated = false;
    bool m_otherDataAtMove = false;
    Waiting m_waiting = Waiting::None;
    std::array<std::string, 7> m_additionalData {};
    QStringList m_savedText;
    window::FileDialogSpec m_openDialog1;
    window::FileDialogSpec m_saveDialog1;
    window::FileDialogSpec m_saveDialog2;

    std::unique_ptr<SpeciesGraphWindows> m_graphs;
    TCalculData* m_calculData = nullptr;
    TCalculAcData* m_calculAcData = nullptr;
    TCalculLgData* m_calculLgData = nullptr;
    TOtherData* m_otherData = nullptr;

    // Menus
    QAction* m_fileSave = nullptr;
    QAction* m_fileSaveAs = nullptr;
    QMenu* m_showGraphsMenu = nullptr;
    QAction* m_lgGraphsItem = nullptr;
    QMenu* m_percentMenu = nullptr;
    QMenu* m_actualMenu = nullptr;
    QMenu* m_lgMenu = nullptr;

    // Toolbar
    QToolButton* m_savedata = nullptr;
    QToolButton* m_showOutput = nullptr;
    QToolButton* m_saveOutput = nullptr;
    QToolButton* m_mlTitns = nullptr;
    QToolButton* m_hlTitns = nullptr;
    QToolButton* m_tutorial = nullptr;

    // Work area
    QStackedWidget* m_stack = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QLabel* m_waitPanel = nullptr;
    QTabWidget* m_inputdata = nullptr;
    QWidget* m_reactantsPage = nullptr;
    QTableWidget* m_reactGrid = nullptr;
    QTableWidget* m_konsGrid = nullptr;
    QTableWidget* m_solubGrid = nullptr;
    QPushButton* m_addReactant = nullptr;
    QPushButton* m_solubilBtn = nullptr;
    QWidget* m_solubilityControls = nullptr;
    QPushButton* m_solHelp = nullptr;
    QPushButton* m_calcPH = nullptr;
    QPushButton* m_pXBtn = nullptr;
    QPushButton* m_calcReact = nullptr;
    QPushButton* m_showGraphs = nullptr;
    QPushButton* m_addndata = nullptr;
    QLabel* m_datafileLabel = nullptr;
    QLabel* m_dataInMemoryLabel = nullptr;
    QLabel* m_datapointsLabel = nullptr;
    QLabel* m_notConvergedLabel = nullptr;
    QWidget* m_statusFields = nullptr;

    // Set-up panels
    QStackedWidget* m_setup = nullptr;
    QWidget* m_pHPanel = nullptr;
    QLabel* m_rangeLabel = nullptr;
    QComboBox* m_startList = nullptr;
    QComboBox* m_endList = nullptr;
    QListWidget* m_plotList = nullptr;
    QWidget* m_pXPanel = nullptr;
    QListWidget* m_varyList = nullptr;
    window::NumberField* m_pHselected = nullptr;
    QWidget* m_totalPanel = nullptr;
    QListWidget* m_totalList = nullptr;
    window::NumberField* m_edit2 = nullptr;
    QComboBox* m_maxTotalList = nullptr;
    QWidget* m_pointsPanel = nullptr;
    QRadioButton* m_points101 = nullptr;
    QRadioButton* m_points201 = nullptr;
};

} // namespace veltrane::species
