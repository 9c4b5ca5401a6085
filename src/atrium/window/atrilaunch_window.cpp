#include "atrium/window/atrilaunch_window.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "atrium/window/feedback_window.h"
#include "atrium/window/launcher_panels.h"
#include "atrium/window/launcher_texts.h"
#include "common/window/dynamic_display.h"
#include "common/window/messages.h"
#include "common/window/program_window.h"
#include "common/window/widgets.h"

namespace veltrane::atrium {

namespace {

const QString kCaption = QStringLiteral("Veltrane");

// Panel colours as the launcher has always had them (RGB).
const QColor kPaleYellow(255, 255, 128);
const QColor kPaleCyan(128, 255, 255);
const QColor kPaleGreen(128, 255, 128);
const QColor kSilver(192, 192, 192);

constexpr int kWidth = 700;
constexpr int kHeight = 500;
constexpr int kMemoLeft = 4;

QString Native(const std::filesystem::path& path)
{
    return QDir::toNativeSeparators(window::FromFsPath(path));
}

std::filesystem::path FsPath(const QString& path)
{
    return window::ToFsPath(path);
}

QColor GroupColour(ProgramGroup group)
{
    switch (group) {
    case ProgramGroup::IonicStrength:
        return kPaleYellow;
    case ProgramGroup::Temperature:
        return kPaleCyan;
    case ProgramGroup::Gases:
        return kSilver;
    case ProgramGroup::StabilityConstants:
        return kPaleGreen;
    }
    return kSilver;
}

QString GroupPanelName(ProgramGroup group)
{
    switch (group) {
    case ProgramGroup::IonicStrength:
        return "IonicPanel";
    case ProgramGroup::Temperature:
        return "TempPanel";
    case ProgramGroup::Gases:
        return "GasesPanel";
    case ProgramGroup::StabilityConstants:
        return "StabilityPanel";
    }
    return {};
}

QString SitNotInstalledText()
{
    return QStringLiteral("SIT is not installed: set its file and folder as SIT/file and SIT/folder in %1.")
        .arg(QDir::toNativeSeparators(LauncherSettingsFile()));
}

} // namespace

TAtrilaunchFm::TAtrilaunchFm(LauncherSetup setup, QWidget* parent)
    : QMainWindow(parent)
    , m_setup(std::move(setup))
{
    setObjectName("AtrilaunchFm");
    setWindowTitle(kCaption);
    if (m_setup.starter) {
        m_starter = m_setup.starter;
    } else {
        m_ownStarter = std::make_unique<ProgramStarter>();
        m_starter = m_ownStarter.get();
    }
    if (m_setup.startFolder.isEmpty())
        m_setup.startFolder = QDir::currentPath();

    auto* central = new QWidget(this);
    central->setObjectName("ClientArea");
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(buildProgramPanel());
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(buildDisplayPanel(), 1);
    m_titlePanel = MakeTitleBlock(central);
    right->addWidget(m_titlePanel, 1);
    layout->addLayout(right, 1);
    setCentralWidget(central);

    buildDescriptionPanel(*central);
    buildAboutPanel(*central);
    m_feedback = new TForm1(this);
    m_program = new window::ProgramWindow(*this, { "Atrium", kCaption, ContributorsText() });
    buildMenus();

    setFixedSize(kWidth, kHeight);
    followDisplay();
}

TAtrilaunchFm::~TAtrilaunchFm() = default;

void TAtrilaunchFm::buildMenus()
{
    QMenuBar& bar = *menuBar();
    bar.setObjectName("MainMenu1");
    // Exit is a command of the menu bar itself; the dynamic display's menu follows it.
    m_program->buildMenus(bar, { { "mi_exit", "E&xit    ", [this] { close(); } } });
    bar.addMenu(window::MakeDynamicDisplayMenu(*m_display, this));

    window::MenuEntry programs { "mi_programs", "&Programs     ", {} };
    for (const std::string& key : ProgramMenuOrder()) {
        const SuiteProgram& program = *FindSuiteProgram(key);
        window::MenuEntry item { "mi_" + window::ToQString(key), window::ToQString(program.menuItem),
            [this, key] { startProgram(key); } };
        if (program.outside)
            item.enabled = [this] { return sitInstalled(); };
        programs.items.push_back(std::move(item));
    }

    // Help: the launcher's own page (F1), then the page of each program. The
    // About panel has its item on the menu bar.
    window::MenuEntry help = m_program->helpMenu();
    std::erase_if(help.items, [](const window::MenuEntry& e) { return e.name == "HelpAbout"; });
    help.items.front().command = [this] { openGettingStarted(); };
    help.items.push_back({});
    for (const SuiteProgram& program : ProgramTable()) {
        if (program.helpItem.empty())
            continue;
        const std::string key = program.key;
        help.items.push_back({ "mi_help" + window::ToQString(key), window::ToQString(program.helpItem),
            [this, key] { openHelpPage(key); } });
    }
    // Calculator and About are commands of the menu bar itself, between the menus.
    const window::MenuTable menus { programs, { "mi_calculator", "Calculator", [this] { startCalculator(); } },
        { "mi_about", "&About   ",
            [this] {
                m_descriptionPanel->hide();
                m_aboutPanel->show();
                m_aboutPanel->raise();
            } },
        help };
    QMenu* programMenu = m_program->buildMenus(bar, menus).front();
    programMenu->setToolTipsVisible(true);
    for (const SuiteProgram& program : ProgramTable())
        if (program.outside && !sitInstalled())
            programMenu->findChild<QAction*>("mi_" + window::ToQString(program.key))->setToolTip(SitNotInstalledText());
}

QWidget* TAtrilaunchFm::buildProgramPanel()
{
    auto* column = new QWidget(this);
    column->setObjectName("ProgBtnPanel");
    column->setFixedWidth(290);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    std::map<ProgramGroup, QGridLayout*> grids;
    for (const SuiteProgram& program : ProgramTable()) {
        auto found = grids.find(program.group);
        if (found == grids.end()) {
            QFrame* panel = buildGroupPanel(GroupPanelName(program.group),
                window::ToQString(GroupCaption(program.group)), GroupColour(program.group));
            if (!grids.empty())
                layout->addStretch();
            layout->addWidget(panel);
            auto* grid = new QGridLayout;
            grid->setHorizontalSpacing(8);
            grid->setVerticalSpacing(3);
            static_cast<QVBoxLayout*>(panel->layout())->addLayout(grid);
            found = grids.emplace(program.group, grid).first;
        }
        QGridLayout* grid = found->second;
        const QString key = window::ToQString(program.key);
        const std::string name = program.key;
        auto* start = new QPushButton(window::ToQString(program.button));
        start->setObjectName(key + QStringLiteral("Btn"));
        connect(start, &QPushButton::clicked, this, [this, name] { startProgram(name); });
        if (program.outside && !sitInstalled()) {
            start->setEnabled(false);
            start->setToolTip(SitNotInstalledText());
        }
        auto* description = new QPushButton("Description");
        description->setObjectName(key + QStringLiteral("DescBtn"));
        connect(description, &QPushButton::clicked, this, [this, name] { showDescription(name); });
        const int row = grid->rowCount();
        grid->addWidget(start, row, 0);
        grid->addWidget(description, row, 1);
    }

    layout->addStretch();
    QFrame* feedback = buildGroupPanel("FeedbackPanel", "Feedback", kSilver);
    auto* electrolytes = new QPushButton("Electrolyte's Physical Properties");
    electrolytes->setObjectName("ElectrolyteInfoBtn");
    connect(electrolytes, &QPushButton::clicked, this,
        [this] { m_feedback->showPage(FeedbackPage::ElectrolyteProperties); });
    auto* water = new QPushButton("Water Physical Properties");
    water->setObjectName("WaterInfoBtn");
    connect(water, &QPushButton::clicked, this, [this] { m_feedback->showPage(FeedbackPage::WaterProperties); });
    feedback->layout()->addWidget(electrolytes);
    feedback->layout()->addWidget(water);
    layout->addWidget(feedback);
    return column;
}

QFrame* TAtrilaunchFm::buildGroupPanel(const QString& name, const QString& caption, const QColor& colour)
{
    auto* panel = new QFrame(this);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 3, 8, 6);
    layout->setSpacing(3);
    auto* label = new QLabel(caption, panel);
    label->setObjectName(name + QStringLiteral("Caption"));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return panel;
}

QWidget* TAtrilaunchFm::buildDisplayPanel()
{
    auto* panel = new QFrame(this);
    panel->setObjectName("GLPanel");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    m_caption = new QLabel("A simulation of NaClO4 solution", panel);
    m_caption->setObjectName("CaptionPanel");
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setAutoFillBackground(true);
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(m_caption->font().pointSizeF() * 1.2);
    m_caption->setFont(font);
    m_caption->setContentsMargins(0, 3, 0, 3);

    m_display = new window::DynamicDisplay(window::DynamicScene::SodiumPerchlorate, panel);
    m_display->setObjectName("GLDisplay");
    connect(m_display, &window::DynamicDisplay::stateChanged, this, &TAtrilaunchFm::followDisplay);

    layout->addWidget(m_caption);
    layout->addWidget(m_display, 1);
    return panel;
}

void TAtrilaunchFm::followDisplay()
{
    QPalette palette = m_caption->palette();
    palette.setColor(QPalette::Window, m_display->captionColor());
    palette.setColor(QPalette::WindowText, Qt::blue);
    m_caption->setPalette(palette);
}

void TAtrilaunchFm::buildDescriptionPanel(QWidget& parent)
{
    m_descriptionPanel = new QFrame(&parent);
    m_descriptionPanel->setObjectName("Description_Panel");
    m_descriptionPanel->setFrameShape(QFrame::Panel);
    m_descriptionPanel->setFrameShadow(QFrame::Raised);
    m_descriptionPanel->setAutoFillBackground(true);

    auto* memos = new QWidget(m_descriptionPanel);
    auto* stack = new QGridLayout(memos);
    stack->setContentsMargins(kMemoLeft, 4, 4, 0);
    for (const SuiteProgram& program : ProgramTable()) {
        auto* memo = new QPlainTextEdit(memos);
        memo->setObjectName(window::ToQString(program.memo));
        memo->setReadOnly(true);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setPlainText(DescriptionLines(program.memo).join('\n'));
        QFont font = memo->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        memo->setFont(font);
        memo->hide();
        stack->addWidget(memo, 0, 0);
        m_memos[program.key] = memo;
    }
    auto* close = new QPushButton("&Close", m_descriptionPanel);
    close->setObjectName("DescCloseBtn");
    connect(close, &QPushButton::clicked, m_descriptionPanel, &QWidget::hide);

    auto* layout = new QVBoxLayout(m_descriptionPanel);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(4);
    layout->addWidget(memos, 1);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    m_descriptionPanel->hide();
}

void TAtrilaunchFm::buildAboutPanel(QWidget& parent)
{
    m_aboutPanel = new QFrame(&parent);
    m_aboutPanel->setObjectName("AboutPanel");
    m_aboutPanel->setFrameShape(QFrame::Panel);
    m_aboutPanel->setFrameShadow(QFrame::Raised);
    m_aboutPanel->setAutoFillBackground(true);

    auto* memo = new QPlainTextEdit(m_aboutPanel);
    memo->setObjectName("AboutMemo");
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setPlainText(ContributorsText());
    QFont font = memo->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    memo->setFont(font);
    auto* close = new QPushButton("&Close", m_aboutPanel);
    close->setObjectName("AboutCloseBtn");
    connect(close, &QPushButton::clicked, m_aboutPanel, &QWidget::hide);

    auto* layout = new QVBoxLayout(m_aboutPanel);
    layout->setContentsMargins(kMemoLeft, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(memo, 1);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    m_aboutPanel->hide();
}

void TAtrilaunchFm::placeOverlays()
{
    // The description and About panels cover the title block, so that the
    // longest line of a description and all its lines fit.
    for (QFrame* panel : { m_descriptionPanel, m_aboutPanel }) {
        panel->setGeometry(m_titlePanel->geometry());
        panel->raise();
    }
}

void TAtrilaunchFm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeOverlays();
}

void TAtrilaunchFm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    placeOverlays();
}

bool TAtrilaunchFm::sitInstalled() const
{
    return !m_setup.sitFile.isEmpty();
}

SuiteProgram TAtrilaunchFm::programOf(const std::string& key) const
{
    const SuiteProgram* row = FindSuiteProgram(key);
    if (!row)
        return {};
    SuiteProgram program = *row;
    if (program.outside) {
        program.file = window::ToStdString(m_setup.sitFile);
        program.folder = window::ToStdString(m_setup.sitFolder);
    }
    return program;
}

std::vector<ProgramPlace> TAtrilaunchFm::placesOf(const std::string& key) const
{
    const SuiteProgram program = programOf(key);
    if (program.key.empty() || (program.outside && !sitInstalled()))
        return {};
    return PlacesOf(program, FsPath(m_setup.startFolder), FsPath(m_setup.suiteFolder));
}

bool TAtrilaunchFm::startProgram(const std::string& key)
{
    const SuiteProgram program = programOf(key);
    const QString name = window::ToQString(program.menuItem);
    if (program.outside && !sitInstalled()) {
        window::ShowInformation(kCaption, SitNotInstalledText());
        return false;
    }
    const std::vector<ProgramPlace> places = placesOf(key);
    const std::optional<ProgramPlace> place = FirstPresent(places);
    if (!place) {
        QStringList tried;
        for (const ProgramPlace& p : places)
            tried << Native(p.program);
        window::ShowError(
            kCaption, QStringLiteral("%1 could not be started: there is no program %2.").arg(name, tried.join(" or ")));
        return false;
    }
    if (!m_starter->start(window::FromFsPath(place->program), window::FromFsPath(place->folder))) {
        window::ShowError(
            kCaption, QStringLiteral("%1 could not be started from %2.").arg(name, Native(place->program)));
        return false;
    }
    return true;
}

void TAtrilaunchFm::showDescription(const std::string& key)
{
    const SuiteProgram* program = FindSuiteProgram(key);
    if (!program)
        return;
    for (const auto& [name, memo] : m_memos)
        memo->setVisible(name == key);
    m_aboutPanel->hide();
    placeOverlays();
    m_descriptionPanel->show();
    m_descriptionPanel->raise();
}

QString TAtrilaunchFm::helpPagePath(const std::string& key) const
{
    const SuiteProgram program = programOf(key);
    const std::vector<ProgramPlace> places = placesOf(key);
    if (places.empty())
        return {};
    // The page lies beside the program: in its folder where the program is
    // found, else in its folder of the suite.
    const std::optional<ProgramPlace> place = FirstPresent(places);
    const std::filesystem::path folder = place ? place->folder : places.back().folder;
    const QString file = QStringLiteral("data/help/") + window::ToQString(program.file).toLower() + ".html";
    return QDir::cleanPath(QDir(window::FromFsPath(folder)).filePath(file));
}

bool TAtrilaunchFm::openHelpPage(const std::string& key)
{
    const QString page = helpPagePath(key);
    if (page.isEmpty())
        return false;
    if (!QFileInfo(page).isFile()) {
        const QString name = window::ToQString(programOf(key).menuItem);
        window::ShowInformation(kCaption,
            QStringLiteral("The help page of %1 was not found: %2").arg(name, QDir::toNativeSeparators(page)));
        return false;
    }
    return showPage(page);
}

bool TAtrilaunchFm::openGettingStarted()
{
    // The launcher's page: in its folder of the start folder, else of the suite around it.
    const QString file = QStringLiteral("Atrium/data/help/atrium.html");
    QString page;
    for (const QString& folder : { m_setup.startFolder, m_setup.suiteFolder }) {
        if (folder.isEmpty())
            continue;
        page = QDir::cleanPath(QDir(folder).filePath(file));
        if (QFileInfo(page).isFile())
            return showPage(page);
    }
    window::ShowInformation(
        kCaption, QStringLiteral("The help page of the suite was not found: %1").arg(QDir::toNativeSeparators(page)));
    return false;
}

bool TAtrilaunchFm::showPage(const QString& page)
{
    // The desktop's browser; without one, the launcher's own viewer.
    return m_starter->open(page) || m_program->showHelpViewer(page) != nullptr;
}

bool TAtrilaunchFm::startCalculator()
{
    for (const QString& name : window::CalculatorPrograms()) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty())
            return m_starter->start(program, m_setup.startFolder);
    }
    window::ShowInformation(kCaption, window::NoProgramFoundText("calculator", window::CalculatorPrograms()));
    return false;
}

} // namespace veltrane::atrium
