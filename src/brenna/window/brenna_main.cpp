#include "brenna/window/brenna_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "brenna/window/electrolyte_tab.h"
#include "brenna/window/fluid_tab.h"
#include "brenna/window/pure_water_tab.h"
#include "brenna/window/seawater_tab.h"
#include "common/model/data_files.h"
#include "common/window/chart_view.h"
#include "common/window/document_text.h"
#include "common/window/messages.h"
#include "common/window/save_session.h"
#include "common/window/surface_window.h"
#include "common/window/tab_controls.h"
#include "common/window/title_panels.h"
#include "common/window/widgets.h"
#include "veltrane/version.h"

namespace veltrane::brenna {

using namespace veltrane::window;

namespace {

QString AboutText()
{
    return QString("Oxygen solubility in pure water,\r\nsea waters, brines, natural and artificial fluids\r\n"
                   "and electrolyte solutions,\r\n using Pitzer-Millero theory with \r\n"
                   "Millero and SSWE artificial sea water standards\r\nand the Garcia-Gordon equation,\r\n"
                   "Including correction for external pressure\r\naltitude and humidity\r\n"
                   "\r\nBrenna, version ")
        + kVersion + "\r\npart of the Veltrane suite of programs for aqueous-solution chemistry";
}

const char* const kHelp
    = "Each working tab computes the solubility of oxygen from air: choose the inputs on the left, press "
      "\" Calculate\"; the table and the chart show the results. \"3D-Graph\" draws the solubility over two "
      "variables. The help page will be shipped as data/help/brenna.html beside the program.";

const char* const kScope[] = {
    "Oxygen solubility",
    "in pure water: three models, with external pressure, humidity and altitude",
    "in electrolyte solutions: salting-out by the electrolytes of O2_input.txt",
    "in natural fluids of given ion composition: the Pitzer-Millero model",
    "in sea water and brines: Garcia-Gordon tables, Pitzer-Millero theory with the Millero ASW and SSWE "
    "standards, Millero's data",
};

} // namespace

Tfrm_main::Tfrm_main(const std::filesystem::path& dataFolder)
    : m_program(*this, { "Brenna", "Brenna", AboutText(), kHelp })
{
    setWindowTitle("Medium influence on the solubility of oxygen");
    // the captions are chosen with two rows of buttons (they do not fit one tab row)
    m_tabs = new QTabWidget;
    m_tabs->setObjectName("pc_main");

    m_titlePage = buildTitlePage();
    m_pureWater = new PureWaterTab<gas::BrennaRules>;
    m_pureWater->setObjectName("ts_water");
    m_electrolytes = new ElectrolyteTab;
    m_electrolytes->setObjectName("ts_electrolytes");
    m_fluid = new FluidTab;
    m_fluid->setObjectName("ts_fluid");
    m_seawater = new SeawaterTab<gas::BrennaRules>;
    m_seawater->setObjectName("ts_seawater");
    m_tabs->addTab(m_titlePage, "Title");
    m_tabs->addTab(m_pureWater, "1. Oxygen solubility in water");
    m_tabs->addTab(m_electrolytes, "2. Oxygen solubility in electrolyte solutions");
    m_tabs->addTab(m_fluid, "3. Oxygen Solubility vs Fluid Composition");
    m_tabs->addTab(m_seawater, "4. Oxygen solubility in sea water");
    SetPagesWithButtonRows(*this, *m_tabs, 3);

    auto hide3D = [this] { surfaceWindow().hide(); };
    m_pureWater->onSurfaceTypeChanged(hide3D);
    m_fluid->onSurfaceTypeChanged(hide3D);
    m_seawater->onSurfaceTypeChanged(hide3D);
    for (auto [name, tab] : { std::pair { "BitBtn22", static_cast<QWidget*>(m_pureWater) },
             std::pair { "BitBtn21", static_cast<QWidget*>(m_fluid) },
             std::pair { "BitBtn27", static_cast<QWidget*>(m_seawater) } }) {
        if (auto* b = tab->findChild<QAbstractButton*>(name))
            connect(b, &QAbstractButton::clicked, this, [this, tab = tab] {
                if (tab == m_pureWater)
                    m_pureWater->BitBtn22Click(surfaceWindow());
                else if (tab == m_fluid)
                    m_fluid->BitBtn21Click(surfaceWindow());
                else
                    m_seawater->BitBtn27Click(surfaceWindow());
            });
    }

    buildMenu();
    m_tabs->setCurrentWidget(m_electrolytes);
    loadData(dataFolder);
    m_tabs->setCurrentWidget(m_titlePage);
    // The bubbles need an OpenGL context, whose set-up takes longer than the
    // rest of the start: they are made just after the window first shows.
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
    for (int i = 1; i < 5; ++i) {
        QLabel* l = MakeLabel(kScope[i], page, QString("lb_scope%1").arg(i));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    m_titleLayout = layout;
    return page;
}

BubblePanel& Tfrm_main::titleAnimation()
{
    if (!m_bubbles) {
        m_bubbles = new BubblePanel(m_titlePage);
        m_bubbles->setObjectName("pn_title");
        m_titleLayout->addWidget(m_bubbles, 1);
        RunWhileShown(m_tabs, m_titlePage, m_bubbles->timer());
    }
    return *m_bubbles;
}

void Tfrm_main::loadData(const std::filesystem::path& dataFolder)
{
    const std::string file(kElectrolyteFile);
    auto located = LocateDataFile(file, "Brenna", dataFolder);
    if (!located) {
        const QString text = ToQString(located.error());
        ShowError("Error:", text);
        m_electrolytes->setData(nullptr, "The data of this tab are missing: " + text);
        return;
    }
    auto data = ElectrolyteData::Load(*located);
    if (!data) {
        const QString text = ToQString(data.error());
        ShowError("Error:", text);
        m_electrolytes->setData(nullptr, "The data of this tab are missing: " + text);
        return;
    }
    m_dataFile = *located;
    m_data = std::make_unique<ElectrolyteData>(std::move(*data));
    m_electrolytes->setData(m_data.get());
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
    p.addAction(*tools, "Inputtxt1", "O2_Input.txt", [this] { Inputtxt1Click(); });
    p.addAction(*tools, "Notepad1", "Notepad", [this] { Notepad1Click(); });
    p.addAction(*tools, "Calculator1", "Calculator", [this] { Calculator1Click(); });
    QMenu* help = p.addHelpMenu(*menuBar());
    // "&About..." of the help menu runs the window's own About command (the box takes the icon)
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
        m_program.setSurfaceCommand([this] { BitBtn22Click(); });
    }
    return w;
}

void Tfrm_main::BitBtn22Click()
{
    QWidget* page = m_tabs->currentWidget();
    if (page == m_fluid) {
        m_fluid->clearRangesSet();
        m_fluid->BitBtn21Click(surfaceWindow());
    } else if (page == m_seawater) {
        m_seawater->clearRangesSet();
        m_seawater->BitBtn27Click(surfaceWindow());
    } else {
        m_pureWater->BitBtn22Click(surfaceWindow());
    }
}

void Tfrm_main::Inputtxt1Click()
{
    if (m_dataFile.empty()) {
        ShowError("Error:", ToQString(std::string(kElectrolyteFile)) + " was not found when the program started.");
        return;
    }
    m_program.openDataFile(FromFsPath(m_dataFile));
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
    if (page == m_electrolytes)
        return &m_electrolytes->chart();
    if (page == m_fluid)
        return &m_fluid->chart();
    if (page == m_seawater)
        return &m_seawater->chart();
    return nullptr;
}

QTableWidget* Tfrm_main::activeGrid() const
{
    QWidget* page = m_tabs->currentWidget();
    if (page == m_pureWater)
        return &m_pureWater->grid();
    if (page == m_electrolytes)
        return &m_electrolytes->grid();
    if (page == m_fluid)
        return &m_fluid->grid();
    if (page == m_seawater)
        return &m_seawater->grid();
    return nullptr;
}

QString Tfrm_main::activeHeader()
{
    QWidget* page = m_tabs->currentWidget();
    QString title;
    if (page == m_pureWater)
        title = m_pureWater->tableHeader();
    else if (page == m_electrolytes)
        title = m_electrolytes->tableHeader();
    else if (page == m_fluid)
        title = m_fluid->tableHeader();
    else if (page == m_seawater)
        title = m_seawater->tableHeader();
    return HeaderText({ title, FileTimeStamp() }, m_program.saving().mode());
}

namespace {

void NoWorkingTab()
{
    ShowInformation("Brenna", "Choose one of the working tabs first: the Title tab has no table or graph.");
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
    if (QTableWidget* grid = activeGrid())
        m_program.saving().saveTable(*grid, activeHeader());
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

} // namespace veltrane::brenna
