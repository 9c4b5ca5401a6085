#include "welkin/window/welkin_main.h"

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "brenna/window/gas_tab_controls.h"
#include "brenna/window/pure_water_tab.h"
#include "brenna/window/seawater_tab.h"
#include "common/window/chart_view.h"
#include "common/window/document_text.h"
#include "common/window/messages.h"
#include "common/window/save_session.h"
#include "common/window/surface_window.h"
#include "common/window/title_panels.h"
#include "common/window/widgets.h"
#include "veltrane/version.h"
#include "welkin/window/air_gas_tab.h"

namespace veltrane::welkin {

using namespace veltrane::window;

namespace {

QString AboutText()
{
    return QString("Air gases solubility in pure water \r\nand sea waters,\r\n using Pitzer-Millero theory with \r\n"
                   "Millero and SSWE artificial sea water standards,\r\n"
                   "Hamme-Emerson and the Garcia-Gordon equations,\r\n"
                   "Including correction for external pressure\r\naltitude and humidity\r\n"
                   "\r\nWelkin, version ")
        + kVersion + "\r\npart of the Veltrane suite of programs for aqueous-solution chemistry";
}

const char* const kHelp
    = "The first two tabs compute the solubility of oxygen from air in pure water and in sea water; the third "
      "that of oxygen, nitrogen, argon, air or a gas mixture in sea water over a range of salinity. "
      "\"3D-Graph\" draws the solubility over two variables. The help page will be shipped as "
      "data/help/welkin.html beside the program.";

const char* const kScope[] = {
    "Air gases solubility",
    "oxygen in pure water: three models, with external pressure, humidity and altitude",
    "oxygen in sea water: Garcia-Gordon tables, Pitzer-Millero theory with the Millero ASW and SSWE standards, "
    "Millero's data",
    "oxygen, nitrogen, argon, air and gas mixtures in sea water: Garcia-Gordon and Hamme-Emerson equations",
};

} // namespace

Tfrm_main::Tfrm_main()
    : m_program(*this, { "Welkin", "Welkin", AboutText(), kHelp })
{
    setWindowTitle("Air gases solubility");
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("pc_main");
    m_tabs->setDocumentMode(true);
    m_tabs->tabBar()->setElideMode(Qt::ElideNone);
    m_tabs->tabBar()->setExpanding(false);
    setCentralWidget(m_tabs);

    m_titlePage = buildTitlePage();
    m_pureWater = new brenna::PureWaterTab<gas::WelkinRules>(brenna::kWelkinTabSettings);
    m_pureWater->setObjectName("ts_water");
    m_seawater = new brenna::SeawaterTab<gas::WelkinRules>(brenna::kWelkinTabSettings);
    m_seawater->setObjectName("ts_seawater");
    m_airGas = new AirGasTab;
    m_airGas->setObjectName("ts_airgas");
    m_tabs->addTab(m_titlePage, "Title");
    m_tabs->addTab(m_pureWater, "1. Oxygen solubility in water");
    m_tabs->addTab(m_seawater, "2. Oxygen solubility in sea water");
    m_tabs->addTab(m_airGas, "3. Air gases solubility in sea water");

    auto hide3D = [this] { surfaceWindow().hide(); };
    m_pureWater->onSurfaceTypeChanged(hide3D);
    m_seawater->onSurfaceTypeChanged(hide3D);
    m_airGas->onSurfaceTypeChanged(hide3D);
    if (auto* b = m_pureWater->findChild<QAbstractButton*>("BitBtn22"))
        connect(b, &QAbstractButton::clicked, this, [this] { m_pureWater->BitBtn22Click(surfaceWindow()); });
    if (auto* b = m_seawater->findChild<QAbstractButton*>("BitBtn27"))
        connect(b, &QAbstractButton::clicked, this, [this] { m_seawater->BitBtn27Click(surfaceWindow()); });
    const std::pair<const char*, std::function<void()>> airButtons[] = {
        { "BitBtn4", [this] { BitBtn4Click(); } },
        { "BitBtn20", [this] { SaveGraphClick(); } },
        { "BitBtn21", [this] { SaveTableClick(); } },
        { "BitBtn22",
            [this] {
                if (m_airGas->saveAllKind() == 0)
                    SaveAllAsFilesClick();
                else
                    SaveAllAsDocumentClick();
            } },
    };
    for (const auto& [name, run] : airButtons)
        if (auto* b = m_airGas->findChild<QAbstractButton*>(name))
            connect(b, &QAbstractButton::clicked, this, run);

    buildMenu();
    // The pure-water tab is the active page while the sweep rows are built.
    m_tabs->setCurrentWidget(m_pureWater);
    m_pureWater->cb_numChange();
    m_seawater->cb_numChange();
    m_tabs->setCurrentWidget(m_titlePage);
    // The water surface needs an OpenGL context, whose set-up takes longer than
    // the rest of the start: it is made just after the window first shows.
    QTimer::singleShot(0, this, [this] { titleAnimation(); });
}

Tfrm_main::~Tfrm_main() = default;

QWidget* Tfrm_main::buildTitlePage()
{
    auto* page = new QWidget;
    page->setObjectName("ts_title");
    auto* layout = new QVBoxLayout(page);
    QLabel* heading = MakeLabel(kScope[0], page, "lb_title");
    QFont big = heading->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    heading->setFont(big);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    for (int i = 1; i < 4; ++i) {
        QLabel* l = MakeLabel(kScope[i], page, QString("lb_scope%1").arg(i));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    m_titleLayout = layout;
    return page;
}

WaterSurfacePanel& Tfrm_main::titleAnimation()
{
    if (!m_surface) {
        m_surface = new WaterSurfacePanel(m_titlePage);
        m_surface->setObjectName("pn_title");
        m_titleLayout->addWidget(m_surface, 1);
        RunWhileShown(m_tabs, m_titlePage, m_surface->timer());
    }
    return *m_surface;
}

void Tfrm_main::buildMenu()
{
    ProgramWindow& p = m_program;
    QMenu* file = p.addMenu(*menuBar(), "File1", "&File");
    QMenu* saveAll = p.addMenu(*file, "SaveAll1", "Save all");
    p.addAction(*saveAll, "SaveAllRtf1", "as RTF document", [this] { SaveAllAsDocumentClick(); });
    p.addAction(*saveAll, "SaveAllFiles1", "as files", [this] { SaveAllAsFilesClick(); });
    p.addAction(*file, "SaveGraph1", "Save Graph", [this] { SaveGraphClick(); });
    p.addAction(
        *file, "SaveTable1", "Save Table", [this] { SaveTableClick(); }, QKeySequence::Save);
    p.addAction(
        *file, "Print1", "Print", [this] { Print1Click(); }, QKeySequence::Print);
    file->addSeparator();
    p.addAction(
        *file, "Exit2", "&Exit", [this] { close(); }, QKeySequence::Quit);
    QMenu* tools = p.addMenu(*menuBar(), "Tools1", "&Tools");
    p.addAction(*tools, "Notepad1", "Notepad", [this] { Notepad1Click(); });
    p.addAction(*tools, "Calculator1", "Calculator", [this] { Calculator1Click(); });
    QMenu* help = p.addHelpMenu(*menuBar());
    // "&About..." of the help menu runs the window's own About command
    if (QAction* about = help->findChild<QAction*>("HelpAbout")) {
        disconnect(about, &QAction::triggered, &m_program, nullptr);
        connect(about, &QAction::triggered, this, [this] { About2Click(); });
    }
}

Tfrm_3DG& Tfrm_main::surfaceWindow()
{
    Tfrm_3DG& w = m_program.surfaceWindow();
    if (!m_surfaceReady) {
        m_surfaceReady = true;
        QFont title("Arial");
        title.setPixelSize(12);
        QFont symbol("Symbol");
        symbol.setPixelSize(15);
        w.applyOwnerDefaults("S^2", { 285, 0, 225 }, title, symbol);
        m_program.setSurfaceCommand([this] { BitBtn4Click(); });
    }
    return w;
}

void Tfrm_main::BitBtn4Click()
{
    QWidget* page = m_tabs->currentWidget();
    if (page == m_seawater) {
        m_seawater->clearRangesSet();
        m_seawater->BitBtn27Click(surfaceWindow());
    } else if (page == m_pureWater) {
        m_pureWater->clearRangesSet();
        m_pureWater->BitBtn22Click(surfaceWindow());
    } else {
        m_airGas->graph3D(surfaceWindow());
    }
}

void Tfrm_main::Notepad1Click()
{
    m_program.startTextEditor();
}
void Tfrm_main::Calculator1Click()
{
    m_program.startCalculator();
}
void Tfrm_main::Help1Click()
{
    m_program.showHelp();
}
void Tfrm_main::About2Click()
{
    m_program.showAbout();
}

ChartView* Tfrm_main::activeChart() const
{
    QWidget* page = m_tabs->currentWidget();
    if (page == m_pureWater)
        return &m_pureWater->chart();
    if (page == m_seawater)
        return &m_seawater->chart();
    if (page == m_airGas)
        return &m_airGas->chart();
    return nullptr;
}

void Tfrm_main::saveActiveTable()
{
    SaveSession& saving = m_program.saving();
    QWidget* page = m_tabs->currentWidget();
    if (page == m_airGas) {
        saving.saveTable(m_airGas->tableRows(), m_airGas->tableHeader(saving.mode()));
        return;
    }
    QTableWidget* grid = page == m_pureWater ? &m_pureWater->grid() : &m_seawater->grid();
    const QString title = page == m_pureWater ? m_pureWater->tableHeader() : m_seawater->tableHeader();
    saving.saveTable(*grid, HeaderText({ title, FileTimeStamp() }, saving.mode()));
}

namespace {

void NoWorkingTab()
{
    ShowInformation("Welkin", "Choose one of the working tabs first: the Title tab has no table or graph.");
}

} // namespace

void Tfrm_main::SaveGraphClick()
{
    if (ChartView* chart = activeChart())
        m_program.saving().saveGraph(*chart);
    else
        NoWorkingTab();
}

void Tfrm_main::SaveTableClick()
{
    if (activeChart())
        saveActiveTable();
    else
        NoWorkingTab();
}

void Tfrm_main::SaveAllAsFilesClick()
{
    if (!activeChart())
        return NoWorkingTab();
    m_program.saving().saveAllAsFiles([this] { SaveGraphClick(); }, [this] { SaveTableClick(); });
}

void Tfrm_main::SaveAllAsDocumentClick()
{
    ChartView* chart = activeChart();
    if (!chart)
        return NoWorkingTab();
    m_program.saving().saveAllAsDocument([this] { SaveTableClick(); }, *chart);
}

void Tfrm_main::Print1Click()
{
    ChartView* chart = activeChart();
    if (!chart)
        return NoWorkingTab();
    m_program.saving().print(chart, [this] { SaveTableClick(); });
}

} // namespace veltrane::welkin
