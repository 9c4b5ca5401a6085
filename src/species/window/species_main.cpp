#include "species/window/species_main.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/model/number_parse.h"
#include "common/model/text_file.h"
#include "common/window/key_filter.h"
#include "common/window/messages.h"
#include "common/window/option_lists.h"
#include "common/window/string_grid.h"
#include "species/model/database_record.h"
#include "species/model/result_tables.h"
#include "species/model/spc_file.h"
#include "species/window/other_data.h"
#include "species/window/program_starter.h"
#include "species/window/result_text_window.h"
#include "species/window/start_picture.h"
#include "veltrane/version.h"

namespace veltrane::species {

using namespace veltrane::window;

namespace {

constexpr const char* kErrorCaption = "Error";
constexpr const char* kProgramCaption = "Speciation";

const char* const kPHRange = "pH range from pH                         to pH";
const char* const kPXRange = "pX range from pX                         to pX";
const char* const kSolubilityHelp = "For hydroxides use *Kso; e.g. for Cu(OH)2\r\n*Kso=Cu(OH)2(s)+2H=Cu+2H2O = Kso - "
                                    "2Kw\r\nRemember that coefficients for H+ should be negative";
const char* const kRecalculate = "Remember to recalculate before displaying graphs";
const char* const kOnlyWithTwo = "only useable with 2 or more reactants in addition to hydrogen";

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

Grid gridCells(const QTableWidget& grid)
{
    Grid cells;
    for (const QStringList& row : GridCells(grid)) {
        std::vector<std::string> r;
        for (const QString& c : row)
            r.push_back(c.toStdString());
        cells.push_back(std::move(r));
    }
    return cells;
}

QString rangeText(double value)
{
    return QString::number(value, 'f', 1);
}

// The value of a range list nearest to `value`.
void selectNearest(QComboBox& list, double value)
{
    int best = 0;
    double distance = 1e300;
    for (int i = 0; i < list.count(); ++i) {
        const double d = std::abs(list.itemText(i).toDouble() - value);
        if (d < distance) {
            distance = d;
            best = i;
        }
    }
    list.setCurrentIndex(best);
}

// A label that ends a text too long for it with "…" rather than cutting it anywhere.
class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.drawText(
            area, static_cast<int>(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

QToolButton* toolButton(
    QToolBar& bar, const QString& name, const QString& text, QStyle::StandardPixmap icon, const QString& hint)
{
    auto* b = new QToolButton(&bar);
    b->setObjectName(name);
    b->setText(text);
    // Every icon at the same size, so that the captions line up.
    const QPixmap pixmap = bar.style()->standardIcon(icon).pixmap(bar.iconSize());
    b->setIcon(QIcon(pixmap.scaled(bar.iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setToolTip(DisplayText(hint));
    b->setAutoRaise(true);
    // A widget in a toolbar is shown and hidden through its action.
    QAction* action = bar.addWidget(b);
    action->setObjectName(name + "Action");
    return b;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QLabel* label(const QString& text, QWidget* parent, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

} // namespace

TSpMain::TSpMain(QWidget* parent)
    : QMainWindow(parent)
    , m_profile(NewProfile())
    , m_openDialog1 { QString(), "Species data files (*.spc *.spd)|*.spc *.spd|All files (*)|*", QString(), QString() }
    , m_saveDialog1 { QString(), "Species file [*.spc]|*.spc", "spc", QString() }
    , m_saveDialog2 { QString(), "Text file [*.txt]|*.txt", "txt", QString() }
{
    setObjectName("TSpMain");
    setWindowTitle("Speciation - Calculation and Display");

    m_calculData = new TCalculData(this);
    m_calculAcData = new TCalculAcData(this);
    m_calculLgData = new TCalculLgData(this);
    m_otherData = new TOtherData(this);

    buildMenus();
    buildToolbar();
    setCentralWidget(buildWorkArea());

    m_settings = SweepSettings {};
    m_graphs = SpeciesGraphWindows::create(*this, this);

    // Programs started from the toolbar are offered only when present.
    auto offerWhenPresent = [this](QToolButton* button, const ProgramPlaces& places) {
        findChild<QAction*>(button->objectName() + "Action")->setVisible(!FindProgram(places).isEmpty());
    };
    offerWhenPresent(m_mlTitns, TitrationSimulator());
    offerWhenPresent(m_hlTitns, AcidBaseTitrationProgram());
    offerWhenPresent(m_tutorial, SpeciationTutorialProgram());
    updateChoices();
}

TSpMain::~TSpMain() = default;

void TSpMain::buildMenus()
{
    QMenu* file = menuBar()->addMenu("&File    ");
    file->setObjectName("FileMenu");
    auto add = [](QMenu* menu, const QString& name, const QString& text, auto slot, QObject* receiver) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        QObject::connect(a, &QAction::triggered, receiver, slot);
        return a;
    };
    add(
        file, "FileNew", "&New", [this] { NewButtonClick(); }, this);
    add(
        file, "FileOpen", "&Open", [this] { ExistingButtonClick(); }, this);
    m_fileSave = add(
        file, "FileSave", "&Save", [this] { SaveClick(); }, this);
    m_fileSaveAs = add(
        file, "FileSaveAs", "Save &As", [this] { savedataClick(); }, this);
    file->addSeparator();
    add(
        file, "FileExit", "E&xit", [this] { exitProgram(); }, this);

    QMenu* output = menuBar()->addMenu("&Output   ");
    output->setObjectName("OutputMenu");
    m_showGraphsMenu = output->addMenu("&Show Graphs....");
    m_showGraphsMenu->setObjectName("ShowGraphsMenu");
    add(
        m_showGraphsMenu, "PercentGraphs", "% Graphs", [this] { ShowGraphsClick(); }, this);
    m_lgGraphsItem = add(
        m_showGraphsMenu, "LgGraphs", "lg Graphs",
        [this] {
            if (m_graphs->lgWindow() && !m_results.empty()) {
                m_graphs->showLgGraphs();
                if (m_graphs->lgWindow()->isVisible())
                    hide();
            }
        },
        this);
    m_percentMenu = output->addMenu("Percentage values ....");
    m_percentMenu->setObjectName("PercentMenu");
    add(
        m_percentMenu, "PercentToDisk", "to Disk", [this] { SaveOutputClick(); }, this);
    add(
        m_percentMenu, "PercentToScreen", "to Screen", [this] { ShowOutputClick(); }, this);
    m_actualMenu = output->addMenu("Actual concs.....");
    m_actualMenu->setObjectName("ActualMenu");
    add(
        m_actualMenu, "ActualToDisk", "to Disk", [this] { saveLines(ActualTable(m_results, TableForm::File)); }, this);
    add(
        m_actualMenu, "ActualToScreen", "to Screen",
        [this] {
            m_calculAcData->fill(ActualTable(m_results, TableForm::Screen), m_results);
            m_calculAcData->showCentred();
        },
        this);
    m_lgMenu = output->addMenu("Lg values ...");
    m_lgMenu->setObjectName("LgMenu");
    add(
        m_lgMenu, "LgToDisk", "to Disk", [this] { saveLines(LgTable(m_results, TableForm::File)); }, this);
    add(
        m_lgMenu, "LgToScreen", "to Screen", [this] { showNumericalValues(View::Lg); }, this);

    QAction* precision = menuBar()->addAction("&Precision/Speed   ");
    precision->setObjectName("PrecisionSpeed");
    connect(precision, &QAction::triggered, this, [this] { showSetupPanel(m_pointsPanel); });

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("HelpMenu");
    add(
        help, "HelpContents", "&Contents",
        [] {
            ShowPlain("Speciation - Help",
                "1. File > New starts a system of one ligand and hydrogen; File > Open reads a .spc data "
                "file or a database record (.spd).\r\n"
                "2. Reactants: names and total concentrations in mmol/l (hydrogen is always the last "
                "reactant and is set by the pH).\r\n"
                "3. Constants: lg beta of each complex and the number of each reactant in it (negative "
                "for H+ in hydroxo or deprotonated species).\r\n"
                "4. Solubility Data: lg *Kso and the coefficients of each solid, taken into account "
                "after \"Include Solubility\".\r\n"
                "5. Calculate over pH, over pX of one reactant at a fixed pH, or over the total "
                "concentration of one reactant; then show the graphs or the tables, or save them.\r\n"
                "Precision/Speed chooses 101 or 201 points per calculation.");
        },
        this);
    add(
        help, "HelpAbout", "&About...",
        [] {
            ShowApplicationMessage("About",
                QStringLiteral("Speciation - Calculation and Display\r\nVeltrane %1\r\n\r\n"
                               "Distribution of species in aqueous solution from formation "
                               "constants and solubility products.")
                    .arg(kVersion));
        },
        this);
}

void TSpMain::buildToolbar()
{
    auto* bar = addToolBar("Tools");
    bar->setObjectName("Toolbar");
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    auto* newButton = toolButton(
        *bar, "NewButton", "New", QStyle::SP_FileIcon, "Clear any existing data and\r\nOpen a new profile");
    connect(newButton, &QToolButton::clicked, this, &TSpMain::NewButtonClick);
    auto* existing = toolButton(*bar, "ExistingButton", "Open", QStyle::SP_DialogOpenButton,
        "Open an existing Species\r\ndata file and load data");
    connect(existing, &QToolButton::clicked, this, &TSpMain::ExistingButtonClick);
    m_savedata
        = toolButton(*bar, "savedata", "Save", QStyle::SP_DialogSaveButton, "Save present data\r\nto a disk file");
    connect(m_savedata, &QToolButton::clicked, this, &TSpMain::savedataClick);
    bar->addSeparator();
    m_showOutput = toolButton(*bar, "ShowOutput", "Show %", QStyle::SP_FileDialogContentsView,
        "Show calculated free percentage\r\nconcentrations on the screen");
    connect(m_showOutput, &QToolButton::clicked, this, &TSpMain::ShowOutputClick);
    m_saveOutput = toolButton(*bar, "SaveOutput", "Save %", QStyle::SP_DriveFDIcon,
        "Save calculated free percentage\r\nconcentrations to a disk file");
    connect(m_saveOutput, &QToolButton::clicked, this, &TSpMain::SaveOutputClick);
    bar->addSeparator();
    auto* calculator = toolButton(*bar, "SpeedButton7", "Calculator", QStyle::SP_ComputerIcon, "Windows Calculator");
    connect(calculator, &QToolButton::clicked, this, &TSpMain::SpeedButton7Click);
    m_mlTitns = toolButton(*bar, "MLTitns", "M-L Titns", QStyle::SP_MediaPlay,
        "A program to simulate metal-ligand titration\r\ncurves and speciation. May not be present");
    connect(m_mlTitns, &QToolButton::clicked, this, &TSpMain::MLTitnsClick);
    m_hlTitns = toolButton(*bar, "HLTitns", "H-L Titns", QStyle::SP_MediaPlay,
        "A program to simulate acid-base titration\r\ncurves. May not be present");
    connect(m_hlTitns, &QToolButton::clicked, this, &TSpMain::HLTitnsClick);
    m_tutorial = toolButton(
        *bar, "Tutorial", "Tutorial", QStyle::SP_DialogHelpButton, "A tutorial on speciation.\r\nMay not be present");
    connect(m_tutorial, &QToolButton::clicked, this, &TSpMain::TutorialClick);
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    auto* exit = toolButton(*bar, "SpeedButton3", "E&xit", QStyle::SP_DialogCloseButton, "Exit");
    connect(exit, &QToolButton::clicked, this, &TSpMain::exitProgram);
}

QWidget* TSpMain::buildWorkArea()
{
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName("WorkArea");
    m_stack->addWidget(new StartPicture(m_stack));

    auto* work = new QWidget(m_stack);
    work->setObjectName("DataArea");
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(label("Title", work, "TitleLabel"));
    m_edit1 = new QLineEdit(work);
    m_edit1->setObjectName("Edit1");
    titleRow->addWidget(m_edit1, 1);

    m_waitPanel = label(QString(), work, "WaitPanel");
    m_waitPanel->setStyleSheet("background: #fff3b0; border: 1px solid #b09000; padding: 3px; font-weight: bold;");
    m_waitPanel->hide();

    m_inputdata = new QTabWidget(work);
    m_inputdata->setObjectName("inputdata");
    m_reactantsPage = buildReactantsPage();
    m_inputdata->addTab(m_reactantsPage, "Reactants");
    m_inputdata->addTab(buildConstantsPage(), "Constants");
    m_inputdata->addTab(buildSolubilityPage(), "Solubility Data");
    connect(m_inputdata, &QTabWidget::currentChanged, this, [this] { pageChanged(); });

    m_setup = new QStackedWidget(work);
    m_setup->setObjectName("SetupPanels");
    m_setup->addWidget(new QWidget(m_setup)); // nothing set up
    m_pHPanel = buildPHPanel();
    m_pXPanel = buildPXPanel();
    m_totalPanel = buildTotalPanel();
    m_pointsPanel = buildPointsPanel();
    for (QWidget* panel : { m_pHPanel, m_pXPanel, m_totalPanel, m_pointsPanel })
        m_setup->addWidget(panel);

    auto* sideColumn = new QWidget(work);
    sideColumn->setFixedWidth(250);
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
    auto statusField = [&](const QString& caption, const QString& name, const QString& text) {
        status->addWidget(label(caption, m_statusFields));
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
    m_dataInMemoryLabel->setMinimumWidth(40);
    status->setStretchFactor(m_dataInMemoryLabel, 1);
    status->addSpacing(12);
    m_notConvergedLabel = label(QString(), m_statusFields, "NotConvergedLabel");
    m_notConvergedLabel->setStyleSheet("color: #b00000;");
    m_notConvergedLabel->hide();
    status->addWidget(m_notConvergedLabel);
    status->addSpacing(12);
    m_datapointsLabel = statusField("Data points", "DatapointsLabel", "201");

    auto* layout = new QVBoxLayout(work);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->addLayout(titleRow);
    layout->addWidget(m_waitPanel);
    layout->addLayout(middle, 1);
    layout->addWidget(m_statusFields);
    m_stack->addWidget(work);
    m_stack->setCurrentIndex(0);

    // The additional-data window of a record imported at start opens at the first mouse move.
    for (QWidget* w : { static_cast<QWidget*>(work), m_reactantsPage, m_reactGrid->viewport() }) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    m_reactGrid->setMouseTracking(true);
    return m_stack;
}

QWidget* TSpMain::buildReactantsPage()
{
    auto* page = new QWidget;
    page->setObjectName("ReactantsPage");
    m_reactGrid = MakeStringGrid("ReactGrid", GridShape { 3, 2, 1, 1, 64, true }, page);
    FilterGridColumn(*m_reactGrid, 1, NameCharacters(), Beep::Yes);
    FilterGridColumn(*m_reactGrid, 2, NumericCharacters(true), Beep::Yes);
    // Enter in the table moves on to "Add Reactant", also when it ends an edit.
    connect(m_reactGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
        [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
            if (hint == QAbstractItemDelegate::SubmitModelCache)
                m_addReactant->setFocus();
        });
    m_reactGrid->installEventFilter(this);
    m_addReactant = button("AddReactant", "Add Reactant", page);
    connect(m_addReactant, &QPushButton::clicked, this, &TSpMain::AddReactantClick);
    auto* remove = button("RemoveReactant", "Remove Reactant", page);
    connect(remove, &QPushButton::clicked, this, &TSpMain::RemoveReactantClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addReactant);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_reactGrid, 1);
    layout->addLayout(buttons);
    m_reactGrid->viewport()->installEventFilter(this);
    return page;
}

QWidget* TSpMain::buildConstantsPage()
{
    auto* page = new QWidget;
    page->setObjectName("ConstantsPage");
    m_konsGrid = MakeStringGrid("KonsGrid", GridShape { 4, 2, 1, 1, 64, true }, page);
    m_konsGrid->viewport()->installEventFilter(this);
    auto* add = button("AddConstant", "Add Constant", page);
    connect(add, &QPushButton::clicked, this, &TSpMain::AddConstantClick);
    auto* remove = button("RemoveConstant", "Remove Constant", page);
    connect(remove, &QPushButton::clicked, this, &TSpMain::RemoveConstantClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_konsGrid, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget* TSpMain::buildSolubilityPage()
{
    auto* page = new QWidget;
    page->setObjectName("SolubilityPage");
    m_solubilBtn = button("SolubilBtn", "Include Solubility", page);
    connect(m_solubilBtn, &QPushButton::clicked, this, &TSpMain::SolubilBtnClick);

    m_solubilityControls = new QWidget(page);
    m_solubilityControls->setObjectName("SolubilityControls");
    m_solubGrid = MakeStringGrid("SolubGrid", GridShape { 4, 2, 1, 1, 64, true }, m_solubilityControls);
    m_solubGrid->viewport()->installEventFilter(this);
    auto* add = button("AddSP", "Add Sol. Product", m_solubilityControls);
    connect(add, &QPushButton::clicked, this, &TSpMain::AddSPClick);
    auto* remove = button("RemoveSP", "Remove Sol. Prod.", m_solubilityControls);
    connect(remove, &QPushButton::clicked, this, &TSpMain::RemoveSPClick);
    m_solHelp = button("SolHelp", "Help on solubility products", page);
    connect(m_solHelp, &QPushButton::clicked, this, &TSpMain::SolHelpClick);
    m_solHelp->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* controls = new QVBoxLayout(m_solubilityControls);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(m_solubGrid, 1);
    controls->addLayout(buttons);
    m_solubilityControls->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(m_solubilBtn);
    top->addStretch();
    top->addWidget(m_solHelp);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(m_solubilityControls, 1);
    layout->addStretch(0);
    return page;
}

QWidget* TSpMain::buildChoices()
{
    auto* box = new QGroupBox("Calculate", this);
    box->setObjectName("CalcChoices");
    m_calcPH = button("CalcpH", "pH", box);
    connect(m_calcPH, &QPushButton::clicked, this, &TSpMain::CalcpHClick);
    m_pXBtn = button("pXBtn", "pX", box);
    connect(m_pXBtn, &QPushButton::clicked, this, &TSpMain::pXBtnClick);
    m_calcReact = button("CalcReact", "Reactant conc.", box);
    connect(m_calcReact, &QPushButton::clicked, this, &TSpMain::CalcReactClick);
    m_showGraphs = button("ShowGraphs", "Display &Graphs", box);
    connect(m_showGraphs, &QPushButton::clicked, this, &TSpMain::ShowGraphsClick);
    m_showGraphs->hide();
    m_addndata = button("Addndata", "Show &Additional data", box);
    connect(m_addndata, &QPushButton::clicked, this, &TSpMain::AddndataClick);
    m_addndata->hide();
    auto* row = new QHBoxLayout;
    row->addWidget(m_calcPH);
    row->addWidget(m_pXBtn);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(row);
    layout->addWidget(m_calcReact);
    layout->addWidget(m_showGraphs);
    layout->addWidget(m_addndata);
    return box;
}

QWidget* TSpMain::buildPHPanel()
{
    auto* panel = new QGroupBox(m_setup);
    panel->setObjectName("pHPanel");
    m_rangeLabel = label(kPHRange, panel, "RangeLabel");
    QStringList starts, ends;
    for (int i = 0; i <= 26; ++i)
        starts << rangeText(i * 0.5);
    for (int i = 2; i <= 30; ++i)
        ends << rangeText(i * 0.5);
    m_startList = MakePointList("StartList", starts, rangeText(m_settings.from), panel);
    m_endList = MakePointList("EndList", ends, rangeText(m_settings.to), panel);
    m_plotList = new QListWidget(panel);
    m_plotList->setObjectName("PlotList");
    auto* calculate = button("pHRangeBtn", "Calculate", panel);
    connect(calculate, &QPushButton::clicked, this, &TSpMain::pHRangeBtnClick);

    auto* lists = new QHBoxLayout;
    lists->addWidget(m_startList);
    lists->addWidget(m_endList);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(m_rangeLabel);
    layout->addLayout(lists);
    layout->addWidget(label(DisplayText("Reactant\r\n to Plot"), panel, "PlotLabel"));
    layout->addWidget(m_plotList, 1);
    layout->addWidget(calculate);
    return panel;
}

QWidget* TSpMain::buildPXPanel()
{
    auto* panel = new QGroupBox(m_setup);
    panel->setObjectName("pXPanel");
    m_varyList = new QListWidget(panel);
    m_varyList->setObjectName("VaryList");
    m_pHselected = new QLineEdit("7.0", panel);
    m_pHselected->setObjectName("pHselected");
    InstallNumericFilter(*m_pHselected, false, Beep::No);
    auto* ok = button("pXOKBtn", "OK", panel);
    connect(ok, &QPushButton::clicked, this, &TSpMain::pXOKBtnClick);
    auto* atPH = new QHBoxLayout;
    atPH->addWidget(label("at pH", panel));
    atPH->addWidget(m_pHselected, 1);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(label("Reactant to\nvary as pX", panel, "VaryLabel"));
    layout->addWidget(m_varyList, 1);
    layout->addLayout(atPH);
    layout->addWidget(ok);
    return panel;
}

QWidget* TSpMain::buildTotalPanel()
{
    auto* panel = new QGroupBox(m_setup);
    panel->setObjectName("ReactConcPanel");
    m_totalList = new QListWidget(panel);
    m_totalList->setObjectName("SelectReactList");
    m_edit2 = new QLineEdit(panel);
    m_edit2->setObjectName("Edit2");
    InstallNumericFilter(*m_edit2, false, Beep::No);
    QStringList totals;
    for (double t : kMaximumTotals)
        totals << (t < 10 ? QString::number(t, 'f', 1) : QString::number(t, 'f', 0));
    m_maxTotalList = MakePointList("MaxTotalList", totals, "10", panel);
    auto* calculate = button("pXCalcBtn", "Calculate", panel);
    connect(calculate, &QPushButton::clicked, this, &TSpMain::pXCalcBtnClick);
    auto* pH = new QHBoxLayout;
    pH->addWidget(label("Enter pH", panel));
    pH->addWidget(m_edit2, 1);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(label("Select reactant to vary", panel));
    layout->addWidget(m_totalList, 1);
    layout->addLayout(pH);
    auto* maxLabel = label("Total conc to vary from 0 to                   mM dm-3", panel, "MaxTotalLabel");
    maxLabel->setWordWrap(true);
    layout->addWidget(maxLabel);
    layout->addWidget(m_maxTotalList);
    layout->addWidget(calculate);
    return panel;
}

QWidget* TSpMain::buildPointsPanel()
{
    auto* panel = new QGroupBox(m_setup);
    panel->setObjectName("PointsPanel");
    auto* group = new QGroupBox("No. of points", panel);
    group->setObjectName("PointsGroup");
    m_points101 = new QRadioButton("101 points", group);
    m_points101->setObjectName("Points101");
    m_points201 = new QRadioButton("201 points", group);
    m_points201->setObjectName("Points201");
    m_points201->setChecked(true);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_points101);
    groupLayout->addWidget(m_points201);
    connect(m_points101, &QRadioButton::clicked, this, [this] { pointsChosen(101); });
    connect(m_points201, &QRadioButton::clicked, this, [this] { pointsChosen(201); });
    auto* close = button("PointsClose", "&Close", panel);
    connect(close, &QPushButton::clicked, this, [this] { hideSetupPanel(); });
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(group);
    layout->addWidget(close);
    layout->addStretch();
    return panel;
}

// ---------------------------------------------------------------- state

void TSpMain::showDataPresent()
{
    m_dataPresent = true;
    m_stack->setCurrentIndex(1);
    m_savedata->setEnabled(true);
    m_fileSaveAs->setEnabled(true);
    m_edit1->setText(q(m_profile.title));
    m_waiting = Waiting::None;
    m_waitPanel->hide();
    hideSetupPanel();
    refreshTables();
    showSolubilityControls();
    updateChoices();
}

void TSpMain::updateChoices()
{
    const bool present = m_dataPresent;
    m_fileSave->setEnabled(present && m_saveEnabled);
    m_fileSaveAs->setEnabled(present);
    m_savedata->setEnabled(present);
    m_calcPH->setEnabled(present);
    // pX and total-concentration sweeps need two reactants besides hydrogen.
    const bool several = present && m_profile.reactantCount > 2;
    m_pXBtn->setEnabled(several);
    m_calcReact->setEnabled(several);
    if (!several
        && (m_setup->currentWidget() == m_pXPanel || m_setup->currentWidget() == m_totalPanel
            || (m_setup->currentWidget() == m_pHPanel && m_rangeKind == SweepKind::PX)))
        hideSetupPanel();

    const bool results = m_calculated && !m_results.empty();
    const bool lgViews = results && m_results.settings.kind != SweepKind::Total;
    m_showOutput->setEnabled(results);
    m_saveOutput->setEnabled(results);
    m_showGraphsMenu->menuAction()->setEnabled(results);
    m_lgGraphsItem->setEnabled(lgViews);
    m_percentMenu->menuAction()->setEnabled(results);
    m_actualMenu->menuAction()->setEnabled(lgViews);
    m_lgMenu->menuAction()->setEnabled(lgViews);
}

void TSpMain::showSolubilityControls()
{
    m_solubilityControls->setVisible(m_profile.includeSolubility);
    m_solHelp->setVisible(m_profile.includeSolubility);
    if (m_profile.includeSolubility)
        m_solubilBtn->setText("Exclude solubility");
    else if (m_solubilBtn->text() != "Include Solubility")
        m_solubilBtn->setText("Include solubility");
}

void TSpMain::refreshTable(InputTable table)
{
    QTableWidget* grid = table == InputTable::Reactants ? m_reactGrid
        : table == InputTable::Constants                ? m_konsGrid
                                                        : m_solubGrid;
    const Grid cells = ShowTable(m_profile, table);
    grid->clearContents();
    SetRowCount(*grid, static_cast<int>(cells.size()));
    SetColumnCount(*grid, cells.empty() ? 0 : static_cast<int>(cells.front().size()));
    for (std::size_t r = 0; r < cells.size(); ++r) {
        QStringList row;
        for (const std::string& c : cells[r])
            row << q(c);
        SetRow(*grid, static_cast<int>(r), row);
    }
    // The table's widths, widened where a name or number would be cut (fonts differ between desktops).
    std::vector<int> widths = TableColumnWidths(m_profile, table);
    for (std::size_t c = 0; c < widths.size() && static_cast<int>(c) < grid->columnCount(); ++c) {
        int needed = 0;
        for (int r = 0; r < grid->rowCount(); ++r)
            needed = std::max(needed, grid->fontMetrics().horizontalAdvance(Cell(*grid, static_cast<int>(c), r)) + 12);
        widths[c] = std::max(widths[c], needed);
    }
    SetColumnWidths(*grid, widths);
    if (table != InputTable::Reactants)
        for (int c = 1; c < grid->columnCount(); ++c)
            FilterGridColumn(*grid, c, NumericCharacters(true), Beep::Yes);
}

void TSpMain::refreshTables()
{
    refreshTable(InputTable::Reactants);
    refreshTable(InputTable::Constants);
    refreshTable(InputTable::Solubility);
}

bool TSpMain::readTable(InputTable table)
{
    const QTableWidget* grid = table == InputTable::Reactants ? m_reactGrid
        : table == InputTable::Constants                      ? m_konsGrid
                                                              : m_solubGrid;
    // A cell editor still open holds text the table has not received yet (toolbar
    // buttons and menus take no focus, so nothing else would commit it).
    if (QWidget* editor = grid->indexWidget(grid->currentIndex()))
        QMetaObject::invokeMethod(
            const_cast<QTableWidget*>(grid), "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    const Status read = ReadTable(m_profile, table, gridCells(*grid));
    if (!read) {
        ShowError(kErrorCaption, q(read.error()));
        return false;
    }
    return true;
}

bool TSpMain::readTables()
{
    return readTable(InputTable::Reactants) && readTable(InputTable::Constants) && readTable(InputTable::Solubility);
}

bool TSpMain::readInputs()
{
    if (!readTables())
        return false;
    m_profile.title = m_edit1->text().toStdString();
    return true;
}

void TSpMain::pageChanged()
{
    if (!m_dataPresent)
        return;
    if (!readTables())
        return;
    refreshTable(InputTable::Constants);
    refreshTable(InputTable::Solubility);
}

void TSpMain::showSetupPanel(QWidget* panel)
{
    m_setup->setCurrentWidget(panel);
}

void TSpMain::hideSetupPanel()
{
    m_setup->setCurrentIndex(0);
}

void TSpMain::fillReactantList(QListWidget& list, int selected)
{
    list.clear();
    for (int j = 0; j < m_profile.reactantCount - 1; ++j)
        list.addItem(QString("%1  %2")
                         .arg(QChar(ReactantSymbol(j, m_profile.reactantCount)))
                         .arg(q(m_profile.reactants[static_cast<std::size_t>(j)].name)));
    list.setCurrentRow(std::min(selected, list.count() - 1));
}

// ---------------------------------------------------------------- files

void TSpMain::NewButtonClick()
{
    m_graphs->hideAll();
    m_profile = NewProfile();
    m_additionalData = {};
    m_otherDataAtMove = false;
    m_otherData->hide();
    m_addndata->hide();
    m_solubilBtn->setText("Include Solubility");
    showFileName(QString());
    m_saveEnabled = false;
    showDataPresent();
}

void TSpMain::ExistingButtonClick()
{
    const QString path = Dialogs().openFileName(this, m_openDialog1);
    if (!path.isEmpty())
        openFile(path);
}

bool TSpMain::openFile(const QString& path)
{
    Result<OpenedSystem> opened = ReadDataFile(fsPath(path));
    if (!opened) {
        ShowError(kErrorCaption, q(opened.error()));
        return false;
    }
    m_graphs->hideAll();
    OpenedSystem& system = opened.value();
    m_profile = std::move(system.profile);
    // Plain Save writes .spc files only: a database record keeps its own file.
    m_profile.fileName = system.fromDatabase ? std::string() : fsPath(path).string();
    m_additionalData = system.additionalData;
    m_otherDataAtMove = false;
    m_datafileLabel->setText(QFileInfo(path).fileName());
    m_showGraphs->hide();
    m_saveEnabled = true;
    showDataPresent();
    m_addndata->setVisible(system.fromDatabase);
    m_otherData->setLines(m_additionalData);
    if (system.fromDatabase)
        m_otherData->showPlaced();
    else
        m_otherData->hide();
    return true;
}

bool TSpMain::ImportFromClipboard()
{
    const QString text = QApplication::clipboard()->text();
    const std::string utf8 = text.toStdString();
    const auto lines = ClipboardRecordLines(utf8);
    if (!lines)
        return false;
    Result<DatabaseRecord> record = ImportDatabaseRecord(*lines);
    if (!record) {
        ShowWarning("ATTENTION!", q(record.error()));
        return false;
    }
    m_profile = std::move(record.value().profile);
    m_profile.fileName.clear();
    m_additionalData = record->additionalData;
    m_otherData->setLines(m_additionalData);
    m_datafileLabel->setText("from database");
    m_saveEnabled = false;
    showDataPresent();
    m_addndata->show();
    m_otherDataAtMove = true;
    return true;
}

void TSpMain::showFileName(const QString& path)
{
    m_datafileLabel->setText(path.isEmpty() ? QStringLiteral("None") : QFileInfo(path).fileName());
}

bool TSpMain::writeDataFile(const QString& path)
{
    if (!readInputs())
        return false;
    const Status written = WriteDataFile(m_profile, fsPath(path));
    if (!written) {
        ShowError(kErrorCaption, q(written.error()));
        return false;
    }
    m_profile.fileName = fsPath(path).string();
    m_saveEnabled = true;
    showFileName(path);
    refreshTable(InputTable::Reactants);
    updateChoices();
    return true;
}

void TSpMain::savedataClick()
{
    if (!m_dataPresent)
        return;
    m_saveDialog1.fileName = m_profile.fileName.empty() ? QString() : QFileInfo(q(m_profile.fileName)).fileName();
    const QString path = Dialogs().saveFileName(this, m_saveDialog1);
    if (!path.isEmpty())
        writeDataFile(path);
}

void TSpMain::SaveClick()
{
    if (!m_dataPresent)
        return;
    if (m_profile.fileName.empty())
        savedataClick();
    else
        writeDataFile(q(m_profile.fileName));
}

void TSpMain::saveLines(const std::vector<std::string>& lines)
{
    if (m_results.empty())
        return;
    const QString path = Dialogs().saveFileName(this, m_saveDialog2);
    if (path.isEmpty())
        return;
    const Status written = WriteTextFileAtomic(fsPath(path), JoinCrLf(lines));
    if (!written)
        ShowError(kErrorCaption, q(written.error()));
}

void TSpMain::ShowOutputClick()
{
    showNumericalValues(View::Percent);
}

void TSpMain::SaveOutputClick()
{
    saveLines(PercentTable(m_results));
}

void TSpMain::exitProgram()
{
    // At once, with no question: every window goes with the main one.
    close();
    QCoreApplication::quit();
}

// ---------------------------------------------------------------- other programs

void TSpMain::SpeedButton7Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString calculator;
    for (const char* name : { "gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc" }) {
        calculator = QStandardPaths::findExecutable(name);
        if (!calculator.isEmpty())
            break;
    }
    const bool started = !calculator.isEmpty() && QProcess::startDetached(calculator, {}, QDir::homePath());
    QApplication::restoreOverrideCursor();
    if (!started)
        ShowInformation(kProgramCaption, "No calculator program was found on this computer.");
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

// ---------------------------------------------------------------- profile operations

void TSpMain::AddReactantClick()
{
    if (!readTable(InputTable::Reactants))
        return;
    if (auto refused = AddReactant(m_profile)) {
        ShowModelMessage(*refused);
        return;
    }
    refreshTables();
    updateChoices();
}

void TSpMain::AddConstantClick()
{
    if (!readTable(InputTable::Constants))
        return;
    if (auto refused = AddConstant(m_profile)) {
        ShowModelMessage(*refused);
        return;
    }
    refreshTable(InputTable::Constants);
}

void TSpMain::AddSPClick()
{
    if (!readTable(InputTable::Solubility))
        return;
    if (auto refused = AddSolubilityProduct(m_profile)) {
        ShowModelMessage(*refused);
        return;
    }
    refreshTable(InputTable::Solubility);
}

void TSpMain::RemoveReactantClick()
{
    if (!readTable(InputTable::Reactants))
        return;
    if (auto refused = BeginRemoveReactant(m_profile)) {
        ShowModelMessage(*refused);
        return;
    }
    startWaiting(Waiting::Reactant, kRemoveReactantPanel);
}

void TSpMain::RemoveConstantClick()
{
    if (!readTable(InputTable::Constants))
        return;
    if (auto refused = BeginRemoveConstant(m_profile)) {
        ShowModelMessage(*refused);
        return;
    }
    startWaiting(Waiting::Constant, kRemoveConstantPanel);
}

void TSpMain::RemoveSPClick()
{
    if (!readTable(InputTable::Solubility))
        return;
    if (auto refused = BeginRemoveSolubilityProduct(m_profile)) {
        ShowModelMessage(*refused);
        return;
    }
    startWaiting(Waiting::Solid, kRemoveSolidPanel);
}

void TSpMain::startWaiting(Waiting waiting, std::string_view text)
{
    m_waiting = waiting;
    m_waitPanel->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    m_waitPanel->show();
}

void TSpMain::finishWaiting(int row)
{
    const Waiting waiting = m_waiting;
    m_waiting = Waiting::None;
    m_waitPanel->hide();
    // What was typed while the window waited is kept.
    const InputTable table = waiting == Waiting::Reactant ? InputTable::Reactants
        : waiting == Waiting::Constant                    ? InputTable::Constants
                                                          : InputTable::Solubility;
    if (waiting != Waiting::None && !readTable(table))
        return;
    Message question;
    switch (waiting) {
    case Waiting::Reactant:
        question = RemoveReactantQuestion(m_profile, row);
        break;
    case Waiting::Constant:
        question = RemoveConstantQuestion(m_profile, row);
        break;
    case Waiting::Solid:
        question = RemoveSolubilityProductQuestion(m_profile, row);
        break;
    case Waiting::None:
        return;
    }
    if (question.severity != veltrane::Severity::Question) {
        ShowModelMessage(question);
        return;
    }
    if (!ShowModelMessage(question))
        return;
    switch (waiting) {
    case Waiting::Reactant:
        RemoveReactant(m_profile, row);
        refreshTables();
        updateChoices();
        break;
    case Waiting::Constant:
        RemoveConstant(m_profile, row);
        refreshTable(InputTable::Constants);
        break;
    case Waiting::Solid:
        RemoveSolubilityProduct(m_profile, row);
        refreshTable(InputTable::Solubility);
        break;
    case Waiting::None:
        break;
    }
}

void TSpMain::SolubilBtnClick()
{
    if (!m_profile.includeSolubility) {
        if (!readTables())
            return;
        m_profile.includeSolubility = true;
    } else {
        m_profile.includeSolubility = false;
    }
    showSolubilityControls();
}

void TSpMain::SolHelpClick()
{
    ShowInformation("Solubility products", kSolubilityHelp);
}

void TSpMain::AddndataClick()
{
    m_otherData->setLines(m_additionalData);
    m_otherData->showPlaced();
}

bool TSpMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && m_otherDataAtMove) {
        m_otherDataAtMove = false;
        AddndataClick();
    }
    if (event->type() == QEvent::MouseButtonRelease && m_waiting != Waiting::None) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QTableWidget* grid = m_waiting == Waiting::Reactant ? m_reactGrid
            : m_waiting == Waiting::Constant                ? m_konsGrid
                                                            : m_solubGrid;
        if (watched == grid->viewport()) {
            const int row = grid->rowAt(mouse->position().toPoint().y());
            // Handled after the release, so that the grid finishes its own click first.
            QMetaObject::invokeMethod(
                this, [this, row] { finishWaiting(row); }, Qt::QueuedConnection);
        }
    }
    if (event->type() == QEvent::KeyPress && watched == m_reactGrid) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_addReactant->setFocus();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- sweeps

void TSpMain::CalcpHClick()
{
    if (!m_dataPresent)
        return;
    m_rangeKind = SweepKind::PH;
    m_rangeLabel->setText(kPHRange);
    selectNearest(*m_startList, m_settings.from);
    selectNearest(*m_endList, m_settings.to);
    fillReactantList(*m_plotList, 0);
    showSetupPanel(m_pHPanel);
}

void TSpMain::pXBtnClick()
{
    if (!m_dataPresent || m_profile.reactantCount <= 2)
        return;
    fillReactantList(*m_varyList, 1);
    showSetupPanel(m_pXPanel);
}

void TSpMain::pXOKBtnClick()
{
    const Result<double> pH = ParseDouble(m_pHselected->text().trimmed().toStdString());
    if (!pH) {
        ShowError(kErrorCaption, q(pH.error()));
        return;
    }
    m_settings.varied = std::max(m_varyList->currentRow(), 0);
    m_settings.fixedPH = *pH;
    m_rangeKind = SweepKind::PX;
    m_rangeLabel->setText(kPXRange);
    selectNearest(*m_startList, m_settings.from);
    selectNearest(*m_endList, m_settings.to);
    fillReactantList(*m_plotList, 0);
    showSetupPanel(m_pHPanel);
}

void TSpMain::CalcReactClick()
{
    if (!m_dataPresent)
        return;
    if (m_profile.reactantCount <= 2) {
        ShowWarning("ATTENTION!", kOnlyWithTwo);
        return;
    }
    fillReactantList(*m_totalList, 0);
    m_edit2->setText(QString::asprintf("%5.1f", m_settings.fixedPH));
    showSetupPanel(m_totalPanel);
}

void TSpMain::pHRangeBtnClick()
{
    m_settings.from = m_startList->currentText().toDouble();
    m_settings.to = m_endList->currentText().toDouble();
    m_settings.basis = std::max(m_plotList->currentRow(), 0);
    runSweep(m_rangeKind);
}

void TSpMain::pXCalcBtnClick()
{
    const Result<double> pH = ParseDouble(m_edit2->text().trimmed().toStdString());
    if (!pH) {
        ShowError(kErrorCaption, q(pH.error()));
        return;
    }
    m_settings.fixedPH = *pH;
    m_settings.varied = std::max(m_totalList->currentRow(), 0);
    m_settings.maxTotalMmol = m_maxTotalList->currentText().toDouble();
    runSweep(SweepKind::Total);
}

void TSpMain::runSweep(SweepKind kind)
{
    if (!readInputs())
        return;
    m_settings.kind = kind;
    m_graphs->hideAll();
    const SweepOutcome outcome = RunSweep(m_profile, m_settings, m_results);
    ShowModelMessages(outcome.messages);
    if (outcome.done)
        sweepDone();
}

void TSpMain::sweepDone()
{
    m_calculated = true;
    m_dataInMemoryLabel->setText(q(m_results.profile.title));
    m_dataInMemoryLabel->setToolTip(q(m_results.profile.title));
    m_showGraphs->show();
    hideSetupPanel();
    m_calculData->fill(PercentTable(m_results), m_results);
    refreshShownResults();
    updateChoices();
}

void TSpMain::showConvergence()
{
    int failed = 0;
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

void TSpMain::pointsChosen(int points)
{
    if (m_settings.points == points)
        return;
    m_settings.points = points;
    m_datapointsLabel->setText(QString::number(points));
    if (m_calculated)
        ShowInformation(kProgramCaption, kRecalculate);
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
    SweepOutcome outcome = RunSweep(m_profile, m_results.settings, m_results, LgSource::Values);
    // The identical-constant warning was shown with the calculation; a rerun that
    // goes ahead (one per slider step) does not repeat it.
    if (!outcome.done)
        ShowModelMessages(outcome.messages);
    if (outcome.done)
        refreshShownResults();
    return outcome;
}

void TSpMain::showNumericalValues(View view)
{
    if (m_results.empty())
        return;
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
    show();
    raise();
    activateWindow();
}

} // namespace veltrane::species
