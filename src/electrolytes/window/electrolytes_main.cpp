#include "electrolytes/window/electrolytes_main.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/model/data_files.h"
#include "common/window/chart_view.h"
#include "common/window/document_text.h"
#include "common/window/dynamic_display.h"
#include "common/window/messages.h"
#include "common/window/save_session.h"
#include "common/window/tab_controls.h"
#include "common/window/title_panels.h"
#include "common/window/widgets.h"
#include "electrolytes/window/ion_tab.h"
#include "electrolytes/window/salt_tab.h"
#include "electrolytes/window/seawater_tab.h"
#include "veltrane/version.h"

namespace veltrane::electrolytes {

using namespace veltrane::window;

namespace {

QString AboutText()
{
    return QString("Thermodynamic properties of aqueous electrolyte solutions at 25 °C:\r\n"
                   "mean activity coefficients, osmotic coefficients and water activity\r\n"
                   "by the Pitzer-Mayorga and Lin-Tseng-Lee models,\r\n"
                   "single-ion activity coefficients in electrolyte backgrounds\r\n"
                   "(Millero-Pitzer method) and in sea water\r\n"
                   "(Millero ion pairing and Lund - Jonsson - Pedersen models)\r\n"
                   "\r\nElectrolytes, version ")
        + kVersion + "\r\npart of the Veltrane suite of programs for aqueous-solution chemistry";
}

const char* const kHelp
    = "Each calculation tab works in numbered steps: choose the electrolyte or ion, the range and the number of "
      "points, then press \"Calculate\"; the table and the chart show the results. The comparison buttons draw up to "
      "five curves on one chart. The parameters are read from ELS_input.txt (Tools menu). The help page will be "
      "shipped as data/help/electrolytes.html beside the program.";

const char* const kTitleLines[] = {
    "Calculation of",
    "Thermodynamic properties",
    "of aqueous electrolyte solutions:",
    "Electrolyte activity coefficients,",
    "Osmotic coefficients and water activity,",
    "using the",
    "Pitzer-Mayorga and Lin-Tseng-Lee models",
    "and the",
    "Ionic activity coefficients in electrolyte solutions,",
    "Ionic activity coefficients in seawater ",
    "using the",
    "Millero-Pitzer method",
};

void SetPanelColour(QWidget& w, const QColor& colour)
{
    w.setAutoFillBackground(true);
    QPalette p = w.palette();
    p.setColor(QPalette::Window, colour);
    w.setPalette(p);
}

} // namespace

TForm1::TForm1(const std::filesystem::path& dataFolder)
    : m_program(*this, { "Electrolytes", "Electrolytes", AboutText(), kHelp })
{
    setObjectName("Form1");
    setWindowTitle("Calculation of thermodynamic properties of aqueous electrolyte solutions");
    // the captions are chosen with two rows of buttons (they do not fit one tab row)
    m_tabs = new QTabWidget;
    m_tabs->setObjectName("PageControl1");

    m_titlePage = buildTitlePage();
    m_activity = new SaltTab(SaltQuantity::MeanActivity);
    m_activity->setObjectName("ts_1");
    m_osmotic = new SaltTab(SaltQuantity::Osmotic);
    m_osmotic->setObjectName("ts_2");
    m_ions = new IonTab;
    m_ions->setObjectName("ts_3");
    m_seawater = new SeawaterTab;
    m_seawater->setObjectName("TabSheet2");
    m_tabs->addTab(m_titlePage, "Title");
    m_tabs->addTab(m_activity, "Electrolyte activity coefficients");
    m_tabs->addTab(m_osmotic, "Osmotic coefficients and  Water activity");
    m_tabs->addTab(m_ions, "Ionic activity coefficients");
    m_tabs->addTab(m_seawater, "Ionic coefficients in seawater");
    for (SaltTab* t : { m_activity, m_osmotic }) {
        connectSaving(t->saveButtons());
        connect(t->helpButton(), &QAbstractButton::clicked, this, [this] { HelpClick(); });
    }
    connectSaving(m_ions->saveButtons());
    connectSaving(m_seawater->saveButtons());
    SetPagesWithButtonRows(*this, *m_tabs, 3);

    buildMenu();
    loadData(dataFolder);
    m_tabs->setCurrentWidget(m_titlePage);
    RunWhileShown(m_tabs, m_titlePage, m_animation->timer());
}

TForm1::~TForm1() = default;

QWidget* TForm1::buildTitlePage()
{
    auto* page = new QWidget;
    page->setObjectName("Tabsheet1");
    SetPanelColour(*page, PanelColor());
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    int i = 0;
    for (const char* line : kTitleLines) {
        QLabel* l = MakeLabel(line, page, QString("lb_title%1").arg(++i));
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        if (i <= 3) {
            f.setPointSize(f.pointSize() + 4);
            f.setBold(true);
        } else if (i == 7 || i == 12) {
            f.setItalic(true);
        }
        l->setFont(f);
        layout->addWidget(l);
    }
    layout->addSpacing(6);
    m_animation = new DynamicDisplay(DynamicScene::ElectrolytesWater, page);
    m_animation->setObjectName("GLPanel");
    m_animation->setPanelColor(Qt::blue);
    m_animation->setMinimumHeight(180);
    layout->addWidget(m_animation, 1);
    QLabel* caption = MakeLabel("H<sub>2</sub>O simulation", page, "lb_simulation");
    caption->setTextFormat(Qt::RichText);
    caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(caption);
    return page;
}

void TForm1::buildMenu()
{
    CalculationCommands commands = CalculationCommandsOf(*this);
    commands.dataFileName = "ELSinput1";
    commands.dataFileCaption = "ELS_input.txt";
    commands.dataFile = [this] { ElsInputClick(); };
    const MenuTable menus = CalculationMenus(commands, m_program.helpMenu("&About"));
    m_program.buildMenus(*menuBar(), menus);
}

void TForm1::loadData(const std::filesystem::path& dataFolder)
{
    auto fail = [this](const QString& text) {
        ShowError("Error:", text);
        const QString missing = "This tab needs " + ToQString(kElsFileName) + ": " + text;
        m_activity->setData(nullptr, missing);
        m_osmotic->setData(nullptr, missing);
        m_ions->setData(nullptr, missing);
    };
    auto located = LocateDataFile(kElsFileName, kProgramFolder, dataFolder);
    if (!located)
        return fail(ToQString(located.error()));
    auto data = LoadElsFile(*located);
    if (!data)
        return fail(ToQString(data.error()));
    m_dataFile = *located;
    m_data = std::make_unique<ElsData>(std::move(*data));
    const auto salts = LoadSaltList(*m_data);
    if (salts.empty())
        return fail(FromFsPath(m_dataFile) + " holds no electrolyte.");
    // the tabs start with the last salt: a line of it that cannot be read is reported once
    if (const auto last = SelectSalt(*m_data, salts.back()); !last)
        ShowError("Error:", ToQString(last.error()));
    m_activity->setData(m_data.get());
    m_osmotic->setData(m_data.get());
    m_ions->setData(m_data.get());
    m_activity->setReload([this] { reloadData(); });
    m_osmotic->setReload([this] { reloadData(); });
}

void TForm1::reloadData()
{
    auto data = LoadElsFile(m_dataFile);
    if (!data) {
        ShowError("Error:", ToQString(data.error()) + "\r\nThe data read before are used.");
        return;
    }
    *m_data = std::move(*data);
}

void TForm1::connectSaving(const window::SaveButtons& b)
{
    connect(b.table, &QPushButton::clicked, this, [this] { SaveTableClick(); });
    connect(b.graph, &QPushButton::clicked, this, [this] { SaveGraphClick(); });
    connect(b.all, &QPushButton::clicked, this, [this] { SaveAllClick(); });
    connect(b.print, &QPushButton::clicked, this, [this] { PrintClick(); });
}

ChartView* TForm1::activeChart() const
{
    QWidget* page = m_tabs->currentWidget();
    if (page == m_activity || page == m_osmotic)
        return &static_cast<SaltTab*>(page)->chart();
    if (page == m_ions)
        return &m_ions->chart();
    if (page == m_seawater)
        return &m_seawater->chart();
    return nullptr;
}

namespace {

void NoCalculationTab()
{
    ShowInformation("Electrolytes", "Choose one of the calculation tabs first: the Title tab has no table or graph.");
}

} // namespace

void TForm1::saveTable(bool headingFirst)
{
    QWidget* page = m_tabs->currentWidget();
    SaveSession& saving = m_program.saving();
    const bool collecting = saving.mode() == SavingMode::Collect;
    const QString stamp = FileTimeStamp();
    QStringList lines;
    QString columns;
    std::vector<QStringList> rows;
    // The osmotic tab writes two tabs after every line break, as every tab does when collecting.
    bool prefixed = collecting;
    if (page == m_activity || page == m_osmotic) {
        auto* tab = static_cast<SaltTab*>(page);
        lines = tab->tableHeaderLines(stamp, headingFirst);
        columns = tab->columnHeader();
        rows = ResultRows(tab->grid());
        prefixed = prefixed || page == m_osmotic;
    } else if (page == m_ions) {
        lines = m_ions->tableHeaderLines(stamp);
        columns = m_ions->columnHeader();
        rows = ResultRows(m_ions->grid());
    } else if (page == m_seawater) {
        lines = m_seawater->tableHeaderLines(stamp);
        columns = m_seawater->columnHeader();
        rows = ResultRows(m_seawater->grid());
    } else {
        return NoCalculationTab();
    }
    if (prefixed && !collecting)
        for (QStringList& row : rows)
            if (!row.isEmpty())
                row.front().prepend("\t\t");
    saving.saveTable(rows, TableHeader(lines, columns, prefixed));
}

void TForm1::SaveTableClick()
{
    saveTable(false);
}

void TForm1::SaveGraphClick()
{
    if (ChartView* chart = activeChart())
        m_program.saving().saveGraph(*chart);
    else
        NoCalculationTab();
}

void TForm1::SaveAllClick()
{
    QWidget* page = m_tabs->currentWidget();
    const ChoiceGroup* choice = nullptr;
    if (page)
        for (const ChoiceGroup* g : page->findChildren<ChoiceGroup*>())
            if (g->objectName().startsWith("rg_saveall"))
                choice = g;
    if (choice && choice->index() == 0)
        SaveAllAsFilesClick();
    else
        SaveAllAsDocumentClick();
}

void TForm1::SaveAllAsFilesClick()
{
    if (!activeChart())
        return NoCalculationTab();
    m_program.saving().saveAllAsFiles([this] { SaveGraphClick(); }, [this] { saveTable(true); });
}

void TForm1::SaveAllAsDocumentClick()
{
    ChartView* chart = activeChart();
    if (!chart)
        return NoCalculationTab();
    m_program.saving().saveAllAsDocument([this] { saveTable(false); }, *chart);
}

void TForm1::PrintClick()
{
    ChartView* chart = activeChart();
    if (!chart)
        return NoCalculationTab();
    SaveSession& saving = m_program.saving();
    const int choice = saving.askPrintChoice();
    if (choice == 1) {
        // the chart is printed with the tab's heading as its title
        QWidget* page = m_tabs->currentWidget();
        const QString title = chart->title();
        for (const QLabel* l : page->findChildren<QLabel*>())
            if (l->objectName().startsWith("lb_heading"))
                chart->setTitle(l->text());
        saving.printChart(*chart);
        chart->setTitle(title);
    } else if (choice == 2) {
        saving.printTable([this] { saveTable(false); });
    }
}

void TForm1::ElsInputClick()
{
    if (m_dataFile.empty()) {
        ShowError("Error:", ToQString(kElsFileName) + " was not found when the program started.");
        return;
    }
    m_program.startTextEditor(FromFsPath(m_dataFile));
}

void TForm1::NotepadClick()
{
    m_program.startTextEditor();
}

void TForm1::CalculatorClick()
{
    m_program.startCalculator();
}

void TForm1::HelpClick()
{
    m_program.showHelp();
}

void TForm1::AboutClick()
{
    m_program.showAbout();
}

} // namespace veltrane::electrolytes
