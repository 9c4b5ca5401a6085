// The speciation program's main window: its menus, toolbar and layout, the
// state that shows and enables its commands, the sweeps and what shows their
// results. The input tables, the set-up panels and the file commands are in
// species_input_tables.cpp, species_setup_panels.cpp and species_files.cpp.

#include "species/window/species_main.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/window/messages.h"
#include "common/window/program_window.h"
#include "common/window/widgets.h"
#include "species/model/result_tables.h"
#include "species/window/other_data.h"
#include "species/window/program_starter.h"
#include "species/window/result_text_window.h"
#include "species/window/species_main_texts.h"
#include "species/window/start_picture.h"
#include "veltrane/version.h"

namespace veltrane::species {

using namespace veltrane::window;

// Builds the main window, keeps its commands in step with its state, and runs the sweeps. A
// calculation goes through runSweep, which reads the inputs into m_profile and has RunSweep work
// on m_results; sweepDone then fills the tables and enables the output commands. The graph windows
// call back through rerunSweep, showNumericalValues and showMainWindow. The state that decides
// what is enabled is m_dataPresent, m_calculated, m_results and the number of reactants, and
// updateChoices has to run after a change to them. Unsaved changes are found by comparing
// documentText with the copy in m_savedText.
TSpMain::TSpMain(QWidget* parent)
    : QMainWindow(parent)
    , m_profile(NewProfile())
    , m_openDialog1 { QString(),
        "Speciation system or database record (*.spc *.spd)|*.spc *.spd|Speciation system (*.spc)|*.spc|"
        "Database record (*.spd)|*.spd|All files (*)|*",
        QString(), QString() }
    , m_saveDialog1 { QString(), "Speciation system (*.spc)|*.spc", "spc", QString() }
    , m_saveDialog2 { QString(), "Text table (*.txt)|*.txt|CSV table (*.csv)|*.csv", "txt", QString() }
{
    setObjectName("TSpMain");
    setWindowTitle("Speciation - Calculation and Display");
    // Created before the menus, which are built with its help, and before the document kind is set
    // on it.
    m_program = new ProgramWindow(*this,
        { "species", kProgramCaption,
            QStringLiteral("Speciation - Calculation and Display\r\nVeltrane %1\r\n\r\n"
                           "Distribution of species in aqueous solution from formation "
                           "constants and solubility products.")
                .arg(kVersion),
            QStringLiteral("1. File > New starts a system of one ligand and hydrogen; File > Open reads a .spc data "
                           "file or a database record (.spd).\r\n"
                           "2. Reactants: names and total concentrations in mmol/l (hydrogen is always the last "
                           "reactant and is set by the pH).\r\n"
                           "3. Constants: lg beta of each complex and the number of each reactant in it (negative "
                           "for H+ in hydroxo or deprotonated species).\r\n"
                           "4. Solubility Data: lg *Kso and the coefficients of each solid, taken into account "
                           "after \"Include Solubility\".\r\n"
                           "5. Calculate over pH, over pX of one reactant at a fixed pH, or over the total "
                           "concentration of one reactant; then show the graphs or the tables, or save them.\r\n"
                           "Precision/Speed chooses 101 or 201 points per calculation.") });

    // The result windows are made once and reused. They are filled again when opened from the
    // menus, so they show the latest m_results.
    m_calculData = new TCalculData(this);
    m_calculAcData = new TCalculAcData(this);
    m_calculLgData = new TCalculLgData(this);
    m_otherData = new TOtherData(this);

    m_program->setDocumentKind({ m_openDialog1.filter, m_saveDialog1.filter, "spc",
        [this](const QString& path) { return openFile(path); }, [this] { return saveDocument(); } });
    buildMenus();
    buildToolbar();
    setCentralWidget(buildWorkArea());

    // F9 runs the calculation that is set up (a pH sweep over the range shown when none is).
    auto* calculate = new QAction("Calculate", this);
    calculate->setObjectName("Calculate");
    calculate->setShortcut(Qt::Key_F9);
    calculate->setShortcutContext(Qt::WindowShortcut);
    connect(calculate, &QAction::triggered, this, [this] { calculateShortcut(); });
    // The action is in no menu or toolbar, so its shortcut works only because it is added to the
    // window itself.
    addAction(calculate);

    m_settings = SweepSettings {};
    m_graphs = SpeciesGraphWindows::create(*this, this);

    // Programs started from the toolbar are offered only when present.
    SetToolButtonShown(*m_mlTitns, !FindProgram(TitrationSimulator()).isEmpty());
    SetToolButtonShown(*m_hlTitns, !FindProgram(AcidBaseTitrationProgram()).isEmpty());
    SetToolButtonShown(*m_tutorial, !FindProgram(SpeciationTutorialProgram()).isEmpty());
    // This touches widgets made by the menu, toolbar and work area builders, so it comes after all
    // three. With no data present yet, it disables the commands that need some.
    updateChoices();
}

TSpMain::~TSpMain() = default;

void TSpMain::buildMenus()
{
    ProgramWindow& p = *m_program;
    // The handlers are matched by position. The empty entry has to stay, or exitProgram would move
    // to another place in the list.
    p.addFileMenu(*menuBar(), "&File    ",
        { [this] { NewButtonClick(); }, [this] { ExistingButtonClick(); }, [this] { SaveClick(); },
            [this] { savedataClick(); }, {}, [this] { exitProgram(); } });
    // The actions are looked up by object name once addFileMenu has made them. A name that does
    // not match gives a null pointer, which updateChoices would then dereference.
    m_fileSave = findChild<QAction*>("FileSave");
    m_fileSaveAs = findChild<QAction*>("FileSaveAs");

    auto submenu = [](const QString& name, const QString& caption, std::vector<MenuEntry> items) {
        return MenuEntry { name, caption, {}, {}, {}, std::move(items) };
    };
    // Tables meant for the disk are built with TableForm::File, those for the result windows with
    // TableForm::Screen, both from the same m_results at the moment of the command.
    const MenuTable output {
        submenu("OutputMenu", "&Output   ",
            {
                submenu("ShowGraphsMenu", "&Show Graphs....",
                    {
                        { "PercentGraphs", "% Graphs", [this] { ShowGraphsClick(); } },
                        { "LgGraphs", "lg Graphs", [this] { showLgGraphs(); } },
                    }),
                submenu("PercentMenu", "Percentage values ....",
                    {
                        { "PercentToDisk", "to Disk", [this] { SaveOutputClick(); } },
                        { "PercentToScreen", "to Screen", [this] { ShowOutputClick(); } },
                    }),
                submenu("ActualMenu", "Actual concs.....",
                    {
                        { "ActualToDisk", "to Disk", [this] { saveLines(ActualTable(m_results, TableForm::File)); } },
                        { "ActualToScreen", "to Screen",
                            [this] {
                                m_calculAcData->fill(ActualTable(m_results, TableForm::Screen), m_results);
                                m_calculAcData->showCentred();
                            } },
                    }),
                submenu("LgMenu", "Lg values ...",
                    {
                        { "LgToDisk", "to Disk", [this] { saveLines(LgTable(m_results, TableForm::File)); } },
                        { "LgToScreen", "to Screen", [this] { showNumericalValues(View::Lg); } },
                    }),
            }),
        // A command of the menu bar itself: the points panel.
        { "PrecisionSpeed", "&Precision/Speed   ", [this] { showSetupPanel(m_pointsPanel); } }, p.helpMenu()
    };
    p.buildMenus(*menuBar(), output);
    // These pointers exist only after p.buildMenus has turned the table into menus. The names must
    // match those in the table above, since updateChoices uses the pointers without a check.
    m_showGraphsMenu = findChild<QMenu*>("ShowGraphsMenu");
    m_lgGraphsItem = findChild<QAction*>("LgGraphs");
    m_percentMenu = findChild<QMenu*>("PercentMenu");
    m_actualMenu = findChild<QMenu*>("ActualMenu");
    m_lgMenu = findChild<QMenu*>("LgMenu");
}

void TSpMain::showLgGraphs()
{
    // Besides missing results, this covers the case that there is no lg window at all.
    if (!m_graphs->lgWindow() || m_results.empty())
        return;
    m_graphs->showLgGraphs();
    // The main window is hidden only if the graph window really came up, so the user is not left
    // without a window. showMainWindow brings it back.
    if (m_graphs->lgWindow()->isVisible())
        hide();
}

void TSpMain::buildToolbar()
{
    auto* bar = addToolBar("Tools");
    bar->setObjectName("Toolbar");
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    auto* newButton = MakeToolButton(
        *bar, "NewButton", "New", QStyle::SP_FileIcon, "Clear any existing data and\r\nOpen a new profile");
    connect(newButton, &QToolButton::clicked, this, &TSpMain::NewButtonClick);
    auto* existing = MakeToolButton(*bar, "ExistingButton", "Open", QStyle::SP_DialogOpenButton,
        "Open an existing Species\r\ndata file and load data");
    connect(existing, &QToolButton::clicked, this, &TSpMain::ExistingButtonClick);
    m_savedata
        = MakeToolButton(*bar, "savedata", "Save", QStyle::SP_DialogSaveButton, "Save present data\r\nto a disk file");
    connect(m_savedata, &QToolButton::clicked, this, &TSpMain::savedataClick);
    bar->addSeparator();
    m_showOutput = MakeToolButton(*bar, "ShowOutput", "Show %", QStyle::SP_FileDialogContentsView,
        "Show calculated free percentage\r\nconcentrations on the screen");
    connect(m_showOutput, &QToolButton::clicked, this, &TSpMain::ShowOutputClick);
    m_saveOutput = MakeToolButton(*bar, "SaveOutput", "Save %", QStyle::SP_DriveFDIcon,
        "Save calculated free percentage\r\nconcentrations to a disk file");
    connect(m_saveOutput, &QToolButton::clicked, this, &TSpMain::SaveOutputClick);
    bar->addSeparator();
    auto* calculator
        = MakeToolButton(*bar, "SpeedButton7", "Calculator", QStyle::SP_ComputerIcon, "Windows Calculator");
    connect(calculator, &QToolButton::clicked, this, &TSpMain::SpeedButton7Click);
    m_mlTitns = MakeToolButton(*bar, "MLTitns", "M-L Titns", QStyle::SP_MediaPlay,
        "A program to simulate metal-ligand titration\r\ncurves and speciation. May not be present");
    connect(m_mlTitns, &QToolButton::clicked, this, &TSpMain::MLTitnsClick);
    m_hlTitns = MakeToolButton(*bar, "HLTitns", "H-L Titns", QStyle::SP_MediaPlay,
        "A program to simulate acid-base titration\r\ncurves. May not be present");
    connect(m_hlTitns, &QToolButton::clicked, this, &TSpMain::HLTitnsClick);
    m_tutorial = MakeToolButton(
        *bar, "Tutorial", "Tutorial", QStyle::SP_DialogHelpButton, "A tutorial on speciation.\r\nMay not be present");
    connect(m_tutorial, &QToolButton::clicked, this, &TSpMain::TutorialClick);
    // The expanding spacer takes the free width of the bar and pushes the Exit button to its right
    // end.
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    auto* exit = MakeToolButton(*bar, "SpeedButton3", "E&xit", QStyle::SP_DialogCloseButton, "Exit");
    connect(exit, &QToolButton::clicked, this, &TSpMain::exitProgram);
}

QWidget* TSpMain::buildWorkArea()
{
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName("WorkArea");
    // The order of the pages matters: index 0 is the start picture and index 1 the data area, to
    // which showDataPresent switches.
    m_stack->addWidget(new StartPicture(m_stack));

    auto* work = new QWidget(m_stack);
    work->setObjectName("DataArea");
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(MakeLabel("Title", work, "TitleLabel"));
    m_edit1 = MakeLineEdit("Edit1", {}, work);
    titleRow->addWidget(m_edit1, 1);

    // The remove banner lies over the title row while the window waits, so the
    // tables below do not move under the pointer.
    m_waitPanel = MakeLabel(QString(), work, "WaitPanel");
    m_waitPanel->setStyleSheet("background: #fff3b0; border: 1px solid #b09000; padding: 3px; font-weight: bold;");
    m_waitPanel->hide();

    m_inputdata = new QTabWidget(work);
    m_inputdata->setObjectName("inputdata");
    // The order of the tabs is relied on elsewhere: showCell finds the solubility page by its
    // index, 2.
    m_reactantsPage = buildReactantsPage();
    m_inputdata->addTab(m_reactantsPage, "Reactants");
    m_inputdata->addTab(buildConstantsPage(), "Constants");
    m_inputdata->addTab(buildSolubilityPage(), "Solubility Data");
    // Connected after the tabs are in place, because adding the first tab already emits
    // currentChanged.
    connect(m_inputdata, &QTabWidget::currentChanged, this, [this] { pageChanged(); });

    m_setup = new QStackedWidget(work);
    m_setup->setObjectName("SetupPanels");
    // The first widget of a stack becomes its current one, so this blank page shows until a panel
    // is chosen.
    m_setup->addWidget(new QWidget(m_setup)); // nothing set up
    m_pHPanel = buildPHPanel();
    m_pXPanel = buildPXPanel();
    m_totalPanel = buildTotalPanel();
    m_pointsPanel = buildPointsPanel();
    // The panels must be pages of the stack themselves and not be wrapped in another widget, since
    // updateChoices and calculateShortcut compare currentWidget with these pointers.
    for (QWidget* panel : { m_pHPanel, m_pXPanel, m_totalPanel, m_pointsPanel })
        m_setup->addWidget(panel);

    auto* sideColumn = new QWidget(work);
    // 250 px, or as wide as the widest text of its panels needs at a larger font.
    sideColumn->setMinimumWidth(250);
    // The fixed policy keeps the column at the width it asks for, so a wider window gives its
    // extra room to the tables.
    sideColumn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* side = new QVBoxLayout(sideColumn);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(buildChoices());
    side->addWidget(m_setup, 1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(m_inputdata, 1);
    middle->addWidget(sideColumn);

    auto* statusFrame = new QFrame(work);
    statusFrame->setObjectName("StatusFields");
    statusFrame->setFrameShape(QFrame::StyledPanel);
    m_statusFields = statusFrame;
    auto* status = new QHBoxLayout(m_statusFields);
    status->setContentsMargins(6, 2, 6, 2);
    // Adds a caption and a bold value to the status row and returns the value label, which the
    // caller keeps so that the text can be changed later.
    auto statusField = [&](const QString& caption, const QString& name, const QString& text) {
        status->addWidget(MakeLabel(caption, m_statusFields));
        QLabel* value = new ElidedLabel(text, m_statusFields);
        value->setObjectName(name);
        value->setStyleSheet("font-weight: bold;");
        status->addWidget(value);
        return value;
    };
    m_datafileLabel = statusField("Data file", "Datafilelabel", "None");
    status->addSpacing(12);
    m_dataInMemoryLabel = statusField("Graph data in memory:", "DatainMemoryLabel", "None");
    // A long title is cut at the window's edge; the whole of it is in the hint.
    m_dataInMemoryLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // With its size hint ignored the label could shrink to nothing; 40 pixels keep a part of the
    // title visible. The stretch factor below gives it the spare width of the row.
    m_dataInMemoryLabel->setMinimumWidth(40);
    status->setStretchFactor(m_dataInMemoryLabel, 1);
    status->addSpacing(12);
    m_notConvergedLabel = MakeLabel(QString(), m_statusFields, "NotConvergedLabel");
    m_notConvergedLabel->setStyleSheet("color: #b00000;");
    m_notConvergedLabel->hide();
    status->addWidget(m_notConvergedLabel);
    status->addSpacing(12);
    m_datapointsLabel = statusField("Data points", "DatapointsLabel", "201");

    auto* layout = new QVBoxLayout(work);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->addLayout(titleRow);
    layout->addLayout(middle, 1);
    layout->addWidget(m_statusFields);
    m_stack->addWidget(work);
    m_stack->setCurrentIndex(0);

    // What the user changes marks the window as holding unsaved changes.
    for (QTableWidget* grid : { m_reactGrid, m_konsGrid, m_solubGrid })
        connect(grid, &QTableWidget::itemChanged, this, [this, grid](QTableWidgetItem* item) {
            // itemChanged also comes when the program itself sets a cell. That does no harm, as
            // noteChange compares contents and does not simply set a flag.
            noteChange();
            // Column 1 of this table holds the reactant names. Row 0 is not a reactant, so the
            // name in grid row 3 belongs to index 2.
            if (grid == m_reactGrid && item->column() == 1)
                renameInReactantLists(item->row() - 1, item->text());
        });
    connect(m_edit1, &QLineEdit::textChanged, this, [this] { noteChange(); });

    // The additional-data window of a record imported at start opens at the first mouse move.
    for (QWidget* w : { static_cast<QWidget*>(work), m_reactantsPage, m_reactGrid->viewport() }) {
        // Without mouse tracking Qt delivers move events only while a button is held down, and the
        // filter would miss a plain movement.
        w->setMouseTracking(true);
        // The reactants viewport already has this filter from buildReactantsPage. Qt does not
        // install the same filter twice on an object, so a click there is still handled once.
        w->installEventFilter(this);
    }
    m_reactGrid->setMouseTracking(true);
    return m_stack;
}

void TSpMain::showDataPresent()
{
    // Set before the steps below, because noteChange and updateChoices do nothing useful for a
    // system until this flag is true.
    m_dataPresent = true;
    m_stack->setCurrentIndex(1);
    m_savedata->setEnabled(true);
    m_fileSaveAs->setEnabled(true);
    m_edit1->setText(ToQString(m_profile.title));
    // A removal begun in the previous system must not go on in the new one, where the next click
    // would pick a row of different data.
    m_waiting = Waiting::None;
    m_waitPanel->hide();
    hideSetupPanel();
    // The grids are filled from m_profile, so the caller must have put the new system there before
    // calling this.
    refreshTables();
    showSolubilityControls();
    updateChoices();
}

void TSpMain::updateChoices()
{
    const bool present = m_dataPresent;
    m_fileSave->setEnabled(present); // without a data file Save asks for one (Ctrl+S on a new system)
    m_fileSaveAs->setEnabled(present);
    m_savedata->setEnabled(present);
    m_calcPH->setEnabled(present);
    // pX and total-concentration sweeps need two reactants besides hydrogen.
    const bool several = present && m_profile.reactantCount > 2;
    m_pXBtn->setEnabled(several);
    m_calcReact->setEnabled(several);
    // Closes a set-up panel whose sweep is no longer possible, for instance after a reactant was
    // removed. The pH panel also serves the pX range, so m_rangeKind tells which of the two it is
    // showing.
    if (!several
        && (m_setup->currentWidget() == m_pXPanel || m_setup->currentWidget() == m_totalPanel
            || (m_setup->currentWidget() == m_pHPanel && m_rangeKind == SweepKind::PX)))
        hideSetupPanel();

    const bool results = m_calculated && !m_results.empty();
    // After a sweep over a total concentration the percentage outputs remain, while the lg and
    // actual concentration outputs are switched off.
    const bool lgViews = results && m_results.settings.kind != SweepKind::Total;
    m_showOutput->setEnabled(results);
    m_saveOutput->setEnabled(results);
    m_showGraphsMenu->menuAction()->setEnabled(results);
    m_lgGraphsItem->setEnabled(lgViews);
    m_percentMenu->menuAction()->setEnabled(results);
    m_actualMenu->menuAction()->setEnabled(lgViews);
    m_lgMenu->menuAction()->setEnabled(lgViews);
}

void TSpMain::exitProgram()
{
    // Every window goes with the main one; unsaved changes are asked about first.
    if (close())
        QCoreApplication::quit();
}

void TSpMain::calculateShortcut()
{
    if (!m_dataPresent)
        return;
    // The total panel has its own command. From a panel other than that and the pH one,
    // CalcpHClick is called first to set up a pH sweep, which pHRangeBtnClick then runs.
    if (m_setup->currentWidget() == m_totalPanel) {
        pXCalcBtnClick();
        return;
    }
    if (m_setup->currentWidget() != m_pHPanel)
        CalcpHClick();
    pHRangeBtnClick();
}

// Returns the document as a flat list: the title, the solubility flag as "1" or "0", then the
// cells of the three grids row by row. A cell without an item counts as empty text. Added rows or
// columns lengthen the list, so two equal lists mean the same contents on screen.
QStringList TSpMain::documentText() const
{
    QStringList text { m_edit1->text(), m_profile.includeSolubility ? "1" : "0" };
    for (const QTableWidget* grid : { m_reactGrid, m_konsGrid, m_solubGrid })
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                text << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
    return text;
}

void TSpMain::documentSaved(const QString& path)
{
    // From now on this copy is what noteChange compares with, so it must be taken when the grids
    // show what the file holds.
    m_savedText = documentText();
    m_program->setDocumentFile(path);
}

void TSpMain::noteChange()
{
    // Because contents are compared, taking a change back clears the mark again: a title altered
    // from "A" to "AB" and then back to "A" counts as unmodified. Before any data is present there
    // is nothing to compare.
    if (m_dataPresent)
        m_program->setModified(documentText() != m_savedText);
}

// ---------------------------------------------------------------- other programs

void TSpMain::SpeedButton7Click()
{
    m_program->startCalculator();
}

void TSpMain::MLTitnsClick()
{
    StartFirstPresent(TitrationSimulator());
}

void TSpMain::HLTitnsClick()
{
    StartFirstPresent(AcidBaseTitrationProgram());
}

void TSpMain::TutorialClick()
{
    StartFirstPresent(SpeciationTutorialProgram());
}

void TSpMain::AddndataClick()
{
    // The lines are set before the window is shown, so it opens with the current additional data.
    m_otherData->setLines(m_additionalData);
    m_otherData->showPlaced();
}

void TSpMain::runSweep(SweepKind kind)
{
    // On a refused input nothing has been touched yet: the earlier results and the graphs showing
    // them stay as they are.
    if (!readInputs())
        return;
    m_settings.kind = kind;
    // The graphs are taken away before the sweep works on m_results, which they would otherwise
    // still be showing.
    m_graphs->hideAll();
    const SweepOutcome outcome = RunSweep(m_profile, m_settings, m_results);
    // Messages are shown whether or not the sweep was done, since a successful one can carry
    // warnings too.
    ShowModelMessages(outcome.messages);
    if (outcome.done)
        sweepDone();
}

void TSpMain::sweepDone()
{
    // Has to be set before updateChoices at the end, which enables the output commands only when
    // this is true.
    m_calculated = true;
    // The title comes from the results and not from the title field, which the user may edit after
    // the calculation.
    m_dataInMemoryLabel->setText(ToQString(m_results.profile.title));
    m_dataInMemoryLabel->setToolTip(ToQString(m_results.profile.title));
    m_showGraphs->show();
    hideSetupPanel();
    // The percentage table is filled even while its window is closed; refreshShownResults below
    // deals only with windows that are visible.
    m_calculData->fill(PercentTable(m_results), m_results);
    refreshShownResults();
    updateChoices();
}

void TSpMain::showConvergence()
{
    int failed = 0;
    // Counts the points without convergence. With 3 such points among 201 the label reads "3 not
    // converged"; with none it is hidden.
    for (int p = 0; p < m_results.points; ++p)
        failed += m_results.converged(p) ? 0 : 1;
    m_notConvergedLabel->setText(QStringLiteral("%1 not converged").arg(failed));
    m_notConvergedLabel->setToolTip(NotConvergedNote(m_results));
    m_notConvergedLabel->setVisible(failed > 0);
}

void TSpMain::refreshShownResults()
{
    showConvergence();
    if (m_calculData->isVisible())
        m_calculData->fill(PercentTable(m_results), m_results);
    // Lg and actual values are not offered for a sweep over a total concentration, so a window
    // still open with them from an earlier sweep is hidden and not left showing outdated numbers.
    const bool lgViews = m_results.settings.kind != SweepKind::Total;
    if (m_calculAcData->isVisible()) {
        if (lgViews)
            m_calculAcData->fill(ActualTable(m_results, TableForm::Screen), m_results);
        else
            m_calculAcData->hide();
    }
    if (m_calculLgData->isVisible()) {
        if (lgViews)
            m_calculLgData->fill(LgTable(m_results, TableForm::Screen), m_results);
        else
            m_calculLgData->hide();
    }
}

void TSpMain::ShowGraphsClick()
{
    if (m_results.empty())
        return;
    m_graphs->showPercentageGraphs();
    // The graph windows stand in for the main window until they are closed.
    if (QWidget* graphs = m_graphs->percentageWindow(); graphs && graphs->isVisible())
        hide();
}

// ---------------------------------------------------------------- GraphHost

SweepOutcome TSpMain::rerunSweep()
{
    // Uses the settings stored with the results and not m_settings, so choices made in the set-up
    // panels since then do not alter the graphs being shown. The current m_profile is used, with
    // whatever the graph window has changed in it.
    SweepOutcome outcome = RunSweep(m_profile, m_results.settings, m_results, LgSource::Values);
    // The identical-constant warning was shown with the calculation; a rerun that
    // goes ahead (one per slider step) does not repeat it.
    if (!outcome.done)
        ShowModelMessages(outcome.messages);
    // Unlike sweepDone, this leaves the graph windows and set-up panels alone and just brings the
    // open tables and the convergence note up to date.
    if (outcome.done)
        refreshShownResults();
    return outcome;
}

void TSpMain::showNumericalValues(View view)
{
    if (m_results.empty())
        return;
    // Any view other than Lg shows the percentage table. The window is filled before it appears,
    // so it never opens with the numbers of an earlier sweep.
    if (view == View::Lg) {
        m_calculLgData->fill(LgTable(m_results, TableForm::Screen), m_results);
        m_calculLgData->showCentred();
    } else {
        m_calculData->fill(PercentTable(m_results), m_results);
        m_calculData->showCentred();
    }
}

void TSpMain::showMainWindow()
{
    // Undoes the hide() done when the graphs were opened. Showing alone may leave the window
    // behind others, so it is also raised and given the focus.
    show();
    raise();
    activateWindow();
}

} // namespace veltrane::species
