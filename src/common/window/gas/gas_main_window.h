#pragma once
// What the main windows of Brenna and Welkin share: the working tabs as the
// saving commands see them, the page control with its "Title" page, the 3D
// window with its look, the menu (File, Tools, Help) and the saving and
// printing of the tab shown.

#include <QMainWindow>
#include <QWidget>
#include <functional>
#include <vector>

#include "common/window/program_window.h"
#include "common/window/title_panels.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace veltrane::window {
class ChartView;
class ChoiceGroup;
class SaveSession;
class Tfrm_3DG;
} // namespace veltrane::window

namespace veltrane::window::gastabs {

//! A working tab of a gas program: its inputs on the left, the pointer
//! read-out and the chart over the result table on the right, and the
//! ranges-set mark of its 3D command. The controls most tabs have are here
//! (those a tab lacks stay null).
class WorkingTab : public QWidget {
public:
    using QWidget::QWidget;

    ChartView& chart() const { return *m_chart; }
    QTableWidget& grid() const { return *m_grid; }
    //! The first header line of the saved table.
    virtual QString tableHeader() const = 0;
    //! "Save Table": the grid under its header and the time it was saved.
    virtual void saveTable(SaveSession& saving) const;

    //! Clears the ranges-set mark (the next 3D command recomputes the ranges).
    void clearRangesSet() { m_rangesSet = false; }
    //! Runs when the surface the 3D window shows no longer holds (the owner hides the window).
    void onSurfaceTypeChanged(std::function<void()> run) { m_surfaceTypeChanged = std::move(run); }

protected:
    //! The inputs column (m_inputPanel): a grid of four columns, rows `spacing` apart.
    QGridLayout& makeInputs(int spacing = 3);
    //! The surface type of the 3D window (`typeName`, captioned "3D surface",
    //! its `types` on a row) and the "3D-Graph" button (`buttonName`), each on
    //! a row of the inputs; another type chosen means surfaceNoLongerHolds().
    void addSurfaceControls(
        QGridLayout& form, int& row, const QString& typeName, const QStringList& types, const QString& buttonName);
    //! Lays the tab out (LayOutCalculationTab) with the inputs (the rows below
    //! the last one stretching), `chart` over `grid` and the read-out labels
    //! named `readXName` and `readYName`.
    void layOut(ChartView* chart, QTableWidget* grid, const QString& readXName, const QString& readYName);
    //! Clears the mark and tells the owner.
    void surfaceNoLongerHolds();

    QWidget* m_inputPanel = nullptr;
    QComboBox* m_points = nullptr;
    ChoiceGroup* m_con = nullptr; //!< the output unit
    ChoiceGroup* m_plot = nullptr;
    QPushButton* m_calculate = nullptr;
    ChoiceGroup* m_surfaceType = nullptr;
    QPushButton* m_graph3D = nullptr;
    ChartView* m_chart = nullptr;
    QTableWidget* m_grid = nullptr;
    QLabel* m_readX = nullptr;
    QLabel* m_readY = nullptr;
    bool m_rangesSet = false;

private:
    std::function<void()> m_surfaceTypeChanged;
};

class GasMainWindow : public QMainWindow {
public:
    //! A window captioned `title` whose page control `pc_main` holds the title
    //! page with `scope` over the scene `makePanel` makes.
    GasMainWindow(ProgramInfo info, const QString& title, const QStringList& scope, TitlePage::PanelMaker makePanel);
    ~GasMainWindow() override;

    QTabWidget& tabs() const { return *m_tabs; }
    TitlePage& titlePage() const { return *m_titlePage; }
    //! The scene of the "Title" tab (made just after the window first shows, or at the first call).
    TitlePanel& titleAnimation() { return m_titlePage->panel(); }
    ProgramWindow& program() { return m_program; }

    //! The 3D window with the look the gas programs give it; its own controls
    //! run surfaceCommand().
    Tfrm_3DG& surfaceWindow();
    //! The 3D command of the tab shown.
    virtual void surfaceCommand() = 0;

    //! Menu commands on the tab shown (the "Title" tab has nothing to save).
    void SaveGraphClick();
    void SaveTableClick();
    void SaveAllAsFilesClick();
    void SaveAllAsDocumentClick();
    void Print1Click();

protected:
    //! The menus: "&File" (Save all, Save Graph, Save Table, Print, Exit),
    //! "&Tools" (`tools` first, then Notepad and Calculator) and "&Help".
    void buildMenus(std::vector<MenuEntry> tools);
    //! The tab shown when it is a working tab, else a message and nothing.
    WorkingTab* activeTab() const;

private:
    ProgramWindow m_program;
    QTabWidget* m_tabs = nullptr;
    TitlePage* m_titlePage = nullptr;
    bool m_surfaceReady = false;
};

} // namespace veltrane::window::gastabs
