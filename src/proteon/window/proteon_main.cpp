/*
 * Builds the main window: a title page and five calculation pages in one tab widget, the menu, the
 * acid data shared by the pages, and a molecule view beside each of three acid lists. The
 * constructor makes the pages, then loads the data, then makes the views, because the views look
 * for structure files in the folder that loading settles. The save and print commands take no page
 * as argument; they ask the tab widget which page is shown and pass its table or chart to the save
 * session of m_program. For the weak complexation page the item meant is kept in m_weakComplexes.
 */
#include "proteon/window/proteon_main.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/model/data_files.h"
#include "common/window/chart_view.h"
#include "common/window/document_text.h"
#include "common/window/dynamic_display.h"
#include "common/window/messages.h"
#include "common/window/save_dialogs.h"
#include "common/window/save_session.h"
#include "common/window/tab_controls.h"
#include "common/window/title_panels.h"
#include "common/window/user_dialogs.h"
#include "common/window/widgets.h"
#include "proteon/window/acid_page.h"
#include "proteon/window/activity_page.h"
#include "proteon/window/molecule_view.h"
#include "proteon/window/pkw_page.h"
#include "proteon/window/seawater_page.h"
#include "proteon/window/weak_page.h"
#include "veltrane/version.h"

namespace veltrane::proteon {

using namespace veltrane::window;
using window::SaveButtons;

namespace {

//! The folder of the built or installed suite that holds the program and AB_input.txt.
constexpr std::string_view kProgramFolder = "Proteon";

// kTitleLines holds much the same wording with other line breaks, so a change of wording has to be
// made in both lists. This one ends with two more lines, on protonation constants and the number
// of acids.
const char* const kAboutLines[] = {
    "Calculation of acid-base equilibrium",
    "in electrolyte solutions and sea water",
    "including calculation of",
    "acids weak complexation",
    "with background electrolyte ions",
    "plotting species distribution,",
    "pKw and H+ activity coefficients",
    "calculation in different electrolyte media",
    "including thermodynamic protonation constants",
    "for more than 300 organic and inorganic acids",
};

// Uses no window state, because the constructor calls it in its member initializer list, before a
// page or the menu exists.
QString AboutText()
{
    QStringList lines;
    for (const char* l : kAboutLines)
        lines << l;
    return lines.join("\r\n") + "\r\n\r\nProteon, version " + kVersion
        + "\r\npart of the Veltrane suite of programs for aqueous-solution chemistry";
}

const char* const kHelp
    = "Each calculation page works in numbered steps: choose the acid or the model, the temperature, the range and "
      "the number of points, then press \"Calculate\"; the table and the chart show the results. The acid data are "
      "read from AB_input.txt (Tools menu). The help page will be shipped as data/help/proteon.html beside the "
      "program.";

// buildTitlePage makes one label per entry and numbers the object names by position, from
// lb_title1 to lb_title8; inserting a line renames the labels after it.
const char* const kTitleLines[] = {
    "Calculation of acid-base equilibrium",
    "in electrolyte solutions and sea water",
    "including calculation of",
    "acids weak complexation with",
    "background electrolyte ions,",
    "plotting species distribution,",
    "pKw and H+ activity coefficients",
    "calculation in different electrolyte media",
};

//! The window's background colour 14540253 (0xDDDDDD).
QColor WindowColour()
{
    return QColor(221, 221, 221);
}

// Shared answer of the save and print commands when the page shown is none of the calculation
// pages.
void NoCalculationPage()
{
    ShowInformation("Proteon", "Choose one of the calculation pages first: the Title page has no table or graph.");
}

} // namespace

Tfrm_main::Tfrm_main(const std::filesystem::path& dataFolder)
    : m_program(*this, { "Proteon", "Proteon", AboutText(), kHelp, "About program" })
{
    setObjectName("frm_main");
    setWindowTitle("Calculation of equilibrium in electrolyte solutions and sea water");
    // the captions are chosen with two rows of buttons (they do not fit one tab row)
    m_tabs = new QTabWidget;
    m_tabs->setObjectName("pc_main");

    m_titlePage = buildTitlePage();
    // The pages are created without a parent; addTab puts them under the tab widget, which then
    // deletes them. The member pointers do not own them.
    m_seawater = new SeawaterPage;
    m_seawater->setObjectName("ts_3");
    m_pkw = new PkwPage;
    m_pkw->setObjectName("ts_5");
    m_tabs->addTab(m_titlePage, "Title");
    m_tabs->addTab(m_seawater, "pK vs. salinity");
    m_tabs->addTab(m_pkw, "pKw and gamma H+ vs salinity");
    m_activity = new ActivityPage;
    m_activity->setObjectName("ts_8");
    m_tabs->addTab(m_activity, "Activity coefficient H+");
    m_acid = new AcidPage;
    m_acid->setObjectName("ts_1");
    m_tabs->addTab(m_acid, "Acid dissociation");
    m_weak = new WeakPage;
    m_weak->setObjectName("ts_6");
    m_tabs->addTab(m_weak, "Weak complexation");
    connectSaving(m_seawater->saveButtons());
    connectSaving(m_pkw->saveButtons());
    connectSaving(m_activity->saveButtons());
    connectSaving(m_acid->saveButtons());
    connect(m_pkw->helpButton(), &QAbstractButton::clicked, this, [this] { HelpClick(); });

    SetPagesWithButtonRows(*this, *m_tabs, 3);

    buildMenu();
    // Needs the pages above, which receive the data pointer here, and must come before
    // buildMoleculeViews, which reads m_moleculeFolder and the filled acid lists for its first
    // structures.
    loadData(dataFolder);
    buildMoleculeViews();
    m_tabs->setCurrentWidget(m_titlePage);
    RunWhileShown(m_tabs, m_titlePage, m_animation->timer());
}

Tfrm_main::~Tfrm_main()
{
    // Runs in the destructor body, while m_scheme still exists. A failed write is only logged, so
    // it does not stop the window from closing.
    saveScheme();
}

namespace {

std::filesystem::path WorkingFolder()
{
    // The overload with an error code does not throw: if the working folder cannot be determined,
    // for example because it was deleted, the result is an empty path.
    std::error_code error;
    return std::filesystem::current_path(error);
}

std::filesystem::path SchemeConfigFolder()
{
    return ToFsPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

} // namespace

// Makes one view for each of three pages and binds it to that page's acid list: the selected text
// is the name from which MoleculeFilePath forms the path, and an empty text clears the view.
void Tfrm_main::buildMoleculeViews()
{
    // one set of colours for every view, read at start; the views clear to white
    m_scheme = LoadScheme(WorkingFolder(), SchemeConfigFolder());
    m_scheme.background = { 1.f, 1.f, 1.f };
    m_molWindow = new Tfrm_mol(m_scheme, this);
    // The order here is the index that moleculeView() takes: 0 for sea water, 1 for acid
    // dissociation, 2 for weak complexation. The number of entries must match the size of m_views.
    const std::array<std::pair<QWidget*, QComboBox*>, 3> pages { {
        { &m_seawater->moleculePanel(), &m_seawater->acidList() },
        { &m_acid->moleculePanel(), &m_acid->acidList() },
        { &m_weak->moleculePanel(), &m_weak->acidList() },
    } };
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto [panel, list] = pages[i];
        auto* view = new TStruct(m_scheme, panel);
        view->setObjectName(QString("mol%1").arg(i + 1));
        panel->layout()->addWidget(view);
        m_views[i] = view;
        // Reads the list and the folder when it is called, so the same lambda serves both the
        // signal and the first load.
        auto load = [this, view, list] {
            if (list->currentText().isEmpty())
                view->clear();
            else
                view->load(MoleculeFilePath(m_moleculeFolder, list->currentText().toStdString()));
        };
        // The view is the context object, so Qt drops the connection when the view is destroyed
        // and the captured pointer is not used afterwards.
        connect(list, &QComboBox::currentTextChanged, view, load);
        view->setOnDoubleClick([this, list] {
            if (!list->currentText().isEmpty())
                m_molWindow->showAcid(m_moleculeFolder, list->currentText());
        });
        // The signal reports only later changes, so the entry already selected has to be loaded
        // once here.
        load();
    }
}

void Tfrm_main::saveScheme() const
{
    // The working folder is asked for again, so the scheme goes to the folder that is current at
    // closing, even if the process has changed it since the start.
    auto written = SaveScheme(m_scheme, WorkingFolder(), SchemeConfigFolder());
    // The message is passed as an argument and not as the format, so a percent sign in a path is
    // printed as it stands.
    if (!written)
        qWarning("%s", written.error().c_str());
}

QWidget* Tfrm_main::buildTitlePage()
{
    auto* page = new QWidget;
    page->setObjectName("ts_main");
    // A plain child widget does not paint its own background unless this is set; without it the
    // colour given to the palette below would not show.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, WindowColour());
    page->setPalette(palette);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    int i = 0;
    for (const char* line : kTitleLines) {
        QLabel* l = MakeLabel(line, page, QString("lb_title%1").arg(++i));
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setPointSize(f.pointSize() + 3);
        f.setBold(true);
        l->setFont(f);
        QPalette blue = l->palette();
        blue.setColor(QPalette::WindowText, Qt::blue);
        l->setPalette(blue);
        layout->addWidget(l);
    }
    layout->addSpacing(6);
    m_animation = new DynamicDisplay(DynamicScene::ProteonWater, page);
    m_animation->setObjectName("GLPanel");
    m_animation->setPanelColor(Qt::blue);
    m_animation->setMinimumHeight(180);
    // The stretch factor gives the spare height to the animation, while the labels keep their own
    // height.
    layout->addWidget(m_animation, 1);
    QLabel* caption = MakeLabel("H<sub>2</sub>O simulation", page, "lb_simulation");
    caption->setTextFormat(Qt::RichText);
    caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(caption);
    return page;
}

void Tfrm_main::buildMenu()
{
    CalculationCommands commands = CalculationCommandsOf(*this);
    // The entries for the data file have to be set before CalculationMenus turns the commands into
    // the menu table.
    commands.dataFileName = "ABinput1";
    commands.dataFileCaption = "AB_input.txt";
    commands.dataFile = [this] { AbInputClick(); };
    const MenuTable menus = CalculationMenus(commands, m_program.helpMenu("&About program"));
    m_program.buildMenus(*menuBar(), menus);
}

// Finds the acid data file, parses it and gives four pages a pointer to the result. If either step
// fails, a message is shown, m_data stays null and the window still opens; SeawaterPage then
// offers the species built into the program.
void Tfrm_main::loadData(const std::filesystem::path& dataFolder)
{
    // Fallback folder for the structure files when no data file can be read; a successful load
    // replaces it with the folder of that file.
    m_moleculeFolder = dataFolder.empty() ? ToFsPath(QCoreApplication::applicationDirPath()) : dataFolder;
    auto located = LocateDataFile(kAcidDataFile, kProgramFolder, dataFolder);
    if (!located) {
        ShowError("Error:", ToQString(located.error()));
        return;
    }
    auto data = AcidData::Load(*located);
    if (!data) {
        ShowError("Error:", ToQString(data.error()));
        return;
    }
    // Set only after parsing has succeeded, so a path that is not empty means that the data was
    // read. AbInputClick depends on this.
    m_dataFile = *located;
    m_moleculeFolder = located->parent_path();
    // The window owns the data and the pages get a plain pointer. Loading the data again would
    // replace the object, so setData would have to follow for each of these pages.
    m_data = std::make_unique<AcidData>(std::move(*data));
    m_seawater->setData(m_data.get());
    m_activity->setData(m_data.get());
    m_acid->setData(m_data.get());
    m_weak->setData(m_data.get());
}

// The same four handlers serve each set of buttons passed in, because they look up the page shown
// at the moment of the click.
void Tfrm_main::connectSaving(const SaveButtons& b)
{
    connect(b.table, &QPushButton::clicked, this, [this] { SaveTableClick(); });
    connect(b.graph, &QPushButton::clicked, this, [this] { SaveGraphClick(); });
    connect(b.all, &QPushButton::clicked, this, [this] { SaveAllClick(); });
    connect(b.print, &QPushButton::clicked, this, [this] { PrintClick(); });
}

// Null means that the page shown has no chart, and the callers use this as their test for the
// title page. On the weak complexation page the result follows m_weakComplexes, so chooseWeakItem
// has to run before the chart itself is used.
ChartView* Tfrm_main::activeChart() const
{
    QWidget* page = m_tabs->currentWidget();
    if (page == m_seawater)
        return &m_seawater->chart();
    if (page == m_pkw)
        return &m_pkw->chart();
    if (page == m_activity)
        return &m_activity->chart();
    if (page == m_acid)
        return &m_acid->chart();
    if (page == m_weak)
        return m_weakComplexes ? &m_weak->complexChart() : &m_weak->acidChart();
    return nullptr;
}

bool Tfrm_main::chooseWeakItem()
{
    if (m_tabs->currentWidget() != m_weak)
        return true;
    PrintChoiceDialog dialog(
        "Saving item...", "Which chart?", "Acid species distribution", "Acid and weak complexes distribution", this);
    const int tag = Dialogs().runPrintChoice(dialog);
    if (tag == 0)
        return false;
    // Tag 2 is the second choice, and another tag that is not zero selects the acid species. A
    // closed dialog has already returned above, so the earlier choice is kept.
    m_weakComplexes = tag == 2;
    return true;
}

void Tfrm_main::saveTable(bool document)
{
    QWidget* page = m_tabs->currentWidget();
    SaveSession& saving = m_program.saving();
    const bool collecting = saving.mode() == SavingMode::Collect;
    // A session in Collect mode gets the document form of the header even if the caller passed
    // false.
    document = document || collecting;
    const QString stamp = FileTimeStamp();
    QStringList lines;
    QString columns;
    std::vector<QStringList> rows;
    if (page == m_seawater) {
        lines = m_seawater->tableHeaderLines(stamp, document);
        columns = m_seawater->columnHeader();
        rows = m_seawater->resultRows();
    } else if (page == m_weak) {
        // the chosen species chart as a table: its own header block, no blank line
        if (m_weakComplexes)
            saving.saveTable(m_weak->complexTableRows(), HeaderText(m_weak->complexTableHeader(stamp), saving.mode()));
        else
            saving.saveTable(m_weak->speciesTableRows(), HeaderText(m_weak->speciesTableHeader(stamp), saving.mode()));
        // The table has already gone to the session with its own header; going on to the shared
        // call below would save a second, empty one.
        return;
    } else if (page == m_acid) {
        lines = m_acid->tableHeaderLines(stamp);
        columns = m_acid->columnHeader();
        rows = m_acid->resultRows();
    } else if (page == m_activity) {
        lines = m_activity->tableHeaderLines(stamp);
        columns = m_activity->columnHeader();
        rows = m_activity->resultRows();
    } else if (page == m_pkw) {
        lines = m_pkw->tableHeaderLines(stamp, document);
        columns = m_pkw->columnHeader(document);
        rows = m_pkw->resultRows();
    } else {
        return NoCalculationPage();
    }
    // printed and collected tables have their header lines indented by two tabs
    saving.saveTable(rows, window::TableHeader(lines, columns, collecting));
}

void Tfrm_main::SaveTableClick()
{
    if (chooseWeakItem())
        saveTable(false);
}

void Tfrm_main::SaveGraphClick()
{
    if (chooseWeakItem())
        saveGraph();
}

// Does not ask which chart is meant, so that SaveAllAsFilesClick can use it after asking once.
void Tfrm_main::saveGraph()
{
    if (ChartView* chart = activeChart())
        m_program.saving().saveGraph(*chart);
    else
        NoCalculationPage();
}

// Looks on the page for a choice group whose object name begins with rg_saveall. Its first option
// means separate files; another option, or a page without such a group, leads to one document.
void Tfrm_main::SaveAllClick()
{
    QWidget* page = m_tabs->currentWidget();
    const window::ChoiceGroup* choice = nullptr;
    if (page)
        for (const auto* g : page->findChildren<window::ChoiceGroup*>())
            if (g->objectName().startsWith("rg_saveall"))
                choice = g;
    if (choice && choice->index() == 0)
        SaveAllAsFilesClick();
    else
        SaveAllAsDocumentClick();
}

void Tfrm_main::SaveAllAsFilesClick()
{
    if (!activeChart())
        return NoCalculationPage();
    if (!chooseWeakItem())
        return;
    // The callbacks are saveGraph and saveTable and not the click handlers, which would each ask
    // the weak complexation question again.
    m_program.saving().saveAllAsFiles([this] { saveGraph(); }, [this] { saveTable(false); });
}

void Tfrm_main::SaveAllAsDocumentClick()
{
    if (!activeChart())
        return NoCalculationPage();
    if (!chooseWeakItem())
        return;
    // activeChart is called again because the answer just given may have changed which chart it
    // returns.
    m_program.saving().saveAllAsDocument([this] { saveTable(true); }, *activeChart());
}

void Tfrm_main::PrintClick()
{
    if (!activeChart())
        return NoCalculationPage();
    SaveSession& saving = m_program.saving();
    const int choice = saving.askPrintChoice();
    // The test for 0 comes first, so a cancelled print command does not go on to the weak
    // complexation question.
    if (choice == 0 || !chooseWeakItem())
        return;
    ChartView* chart = activeChart();
    if (choice == 1) {
        // the chart is printed with the page's heading as its title
        QWidget* page = m_tabs->currentWidget();
        // The chart's own title is kept here and put back after printing. A page without a heading
        // label prints under that title; if several labels match, the last one found is used.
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

void Tfrm_main::AbInputClick()
{
    if (m_dataFile.empty()) {
        ShowError("Error:", ToQString(kAcidDataFile) + " was not found when the program started.");
        return;
    }
    m_program.startTextEditor(FromFsPath(m_dataFile));
}

void Tfrm_main::NotepadClick()
{
    m_program.startTextEditor();
}

void Tfrm_main::CalculatorClick()
{
    m_program.startCalculator();
}

void Tfrm_main::HelpClick()
{
    m_program.showHelp();
}

void Tfrm_main::AboutClick()
{
    m_program.showAbout();
}

} // namespace veltrane::proteon
