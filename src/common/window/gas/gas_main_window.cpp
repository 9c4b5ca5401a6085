/*
 * Gives a gas program's main window its page control, its menus and a 3D window prepared on first
 * use, and gives the working tabs their common controls and layout. A menu command asks
 * activeTab() for the tab shown and hands that tab's chart or table to the saving session; on the
 * Title page it ends with a message instead. A tab calls makeInputs() first, then
 * addSurfaceControls() if it has a surface, and layOut() last, because the later two use the input
 * panel that the first one creates.
 */
#include "common/window/gas/gas_main_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <tuple>

#include "common/window/chart_view.h"
#include "common/window/document_text.h"
#include "common/window/messages.h"
#include "common/window/save_session.h"
#include "common/window/surface_window.h"
#include "common/window/tab_controls.h"
#include "common/window/widgets.h"

namespace veltrane::window::gastabs {

void WorkingTab::saveTable(SaveSession& saving) const
{
    // The time stamp is taken when the save runs, and the header text depends on the session's
    // current mode.
    saving.saveTable(grid(), HeaderText({ tableHeader(), FileTimeStamp() }, saving.mode()));
}

QGridLayout& WorkingTab::makeInputs(int spacing)
{
    m_inputPanel = new QWidget;
    auto* form = new QGridLayout(m_inputPanel);
    form->setContentsMargins(4, 4, 4, 4);
    form->setVerticalSpacing(spacing);
    return *form;
}

void WorkingTab::addSurfaceControls(
    QGridLayout& form, int& row, const QString& typeName, const QStringList& types, const QString& buttonName)
{
    m_surfaceType = new ChoiceGroup(typeName, "3D surface", types, 0, m_inputPanel, Qt::Horizontal);
    m_graph3D = MakeButton(buttonName, "3D-Graph", m_inputPanel);
    form.addWidget(m_surfaceType, row++, 0, 1, 4);
    form.addWidget(m_graph3D, row++, 0, 1, 4);
    // The ranges belong to one surface type, so another choice drops the mark and tells the owner.
    m_surfaceType->onChanged([this] { surfaceNoLongerHolds(); });
}

void WorkingTab::layOut(ChartView* chart, QTableWidget* grid, const QString& readXName, const QString& readYName)
{
    // Rows count from 0, so rowCount() is the index just below the last row: with rows 0 to 11
    // filled, the empty row 12 takes the spare height and the inputs stay packed at the top.
    if (auto* form = qobject_cast<QGridLayout*>(m_inputPanel->layout()))
        form->setRowStretch(form->rowCount(), 1);
    m_chart = chart;
    m_grid = grid;
    std::tie(m_readX, m_readY) = LayOutCalculationTab(*this, nullptr, m_inputPanel, chart, grid, readXName, readYName);
}

void WorkingTab::surfaceNoLongerHolds()
{
    m_rangesSet = false;
    // A tab may have no callback registered, and calling an empty std::function throws.
    if (m_surfaceTypeChanged)
        m_surfaceTypeChanged();
}

GasMainWindow::GasMainWindow(
    ProgramInfo info, const QString& title, const QStringList& scope, TitlePage::PanelMaker makePanel)
    : m_program(*this, std::move(info))
{
    setWindowTitle(title);
    m_tabs = new QTabWidget;
    m_tabs->setObjectName("pc_main");
    m_titlePage = new TitlePage(scope, std::move(makePanel));
    m_tabs->addTab(m_titlePage, "Title");
}

GasMainWindow::~GasMainWindow() = default;

Tfrm_3DG& GasMainWindow::surfaceWindow()
{
    Tfrm_3DG& w = m_program.surfaceWindow();
    // The look and the command are set at the first request only, so later calls keep what the
    // window has by then. The command goes through the virtual surfaceCommand(), which the derived
    // window supplies.
    if (!m_surfaceReady) {
        m_surfaceReady = true;
        w.applyOwnerDefaults();
        m_program.setSurfaceCommand([this] { surfaceCommand(); });
    }
    return w;
}

// The derived window's tools stay on top because the two common ones are appended to its list
// before the list moves into the menu.
void GasMainWindow::buildMenus(std::vector<MenuEntry> tools)
{
    tools.push_back({ "Notepad1", "Notepad", [this] { m_program.startTextEditor(); } });
    tools.push_back({ "Calculator1", "Calculator", [this] { m_program.startCalculator(); } });
    m_program.buildMenus(*menuBar(),
        {
            { "File1", "&File", {}, {}, {},
                {
                    { "SaveAll1", "Save all", {}, {}, {},
                        {
                            { "SaveAllRtf1", "as RTF document", [this] { SaveAllAsDocumentClick(); } },
                            { "SaveAllFiles1", "as files", [this] { SaveAllAsFilesClick(); } },
                        } },
                    { "SaveGraph1", "Save Graph", [this] { SaveGraphClick(); } },
                    { "SaveTable1", "Save Table", [this] { SaveTableClick(); }, QKeySequence::Save },
                    { "Print1", "Print", [this] { Print1Click(); }, QKeySequence::Print },
                    {},
                    { "Exit2", "&Exit", [this] { close(); }, QKeySequence::Quit },
                } },
            { "Tools1", "&Tools", {}, {}, {}, std::move(tools) },
            m_program.helpMenu(),
        });
}

WorkingTab* GasMainWindow::activeTab() const
{
    // The cast gives null for the Title page, and the message is shown here, so callers only test
    // the pointer.
    auto* tab = dynamic_cast<WorkingTab*>(m_tabs->currentWidget());
    if (!tab)
        ShowInformation(
            m_program.info().caption, "Choose one of the working tabs first: the Title tab has no table or graph.");
    return tab;
}

void GasMainWindow::SaveGraphClick()
{
    if (WorkingTab* tab = activeTab())
        m_program.saving().saveGraph(tab->chart());
}

void GasMainWindow::SaveTableClick()
{
    if (WorkingTab* tab = activeTab())
        tab->saveTable(m_program.saving());
}

void GasMainWindow::SaveAllAsFilesClick()
{
    // The tab is tested once up front, so on the Title page the message comes before any saving
    // starts. The two callbacks look the tab up again when they run.
    if (activeTab())
        m_program.saving().saveAllAsFiles([this] { SaveGraphClick(); }, [this] { SaveTableClick(); });
}

void GasMainWindow::SaveAllAsDocumentClick()
{
    if (WorkingTab* tab = activeTab())
        m_program.saving().saveAllAsDocument([this] { SaveTableClick(); }, tab->chart());
}

void GasMainWindow::Print1Click()
{
    if (WorkingTab* tab = activeTab())
        m_program.saving().print(&tab->chart(), [this] { SaveTableClick(); });
}

} // namespace veltrane::window::gastabs
