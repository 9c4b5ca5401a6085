#include "common/window/program_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

#include "common/window/help_viewer.h"
#include "common/window/messages.h"
#include "common/window/save_session.h"
#include "common/window/surface_window.h"

namespace veltrane::window {

QStringList CalculatorPrograms()
{
    return { "gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc" };
}

QStringList TextEditorPrograms()
{
    return { "gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed", "featherpad", "leafpad" };
}

QStringList CharacterMapPrograms()
{
    return { "gucharmap", "kcharselect", "gnome-characters" };
}

bool StartFirstOnPath(const QStringList& programs, const QStringList& arguments, const QString& workingFolder)
{
    for (const QString& name : programs) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty())
            return QProcess::startDetached(program, arguments, workingFolder);
    }
    return false;
}

QString NoProgramFoundText(const QString& kind, const QStringList& programs)
{
    return QStringLiteral("No %1 program was found on this computer (looked for %2).").arg(kind, programs.join(", "));
}

QString HelpPagePath(const QString& program)
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("data/help/") + program.toLower() + QStringLiteral(".html"));
}

bool OpenDocumentFile(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        ShowError(QStringLiteral("Error"),
            QStringLiteral("The file ") + QDir::toNativeSeparators(path) + QStringLiteral(" was not found."));
        return false;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()))) {
        ShowError(QStringLiteral("Error"),
            QStringLiteral("No program of this desktop opens ") + QDir::toNativeSeparators(path) + QLatin1Char('.'));
        return false;
    }
    return true;
}

namespace {

// Tells a page's watcher when the page comes on screen and when it leaves it.
class ShownWatcher : public QObject {
public:
    ShownWatcher(QWidget& page, std::function<void(bool)> shown)
        : QObject(&page)
        , m_shown(std::move(shown))
    {
        page.installEventFilter(this);
    }

    void tell(bool on)
    {
        if (on == m_on)
            return;
        m_on = on;
        m_shown(on);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A page of a tab widget is hidden when another tab is chosen and with
        // its window (closed or minimised), and shown again with it.
        if (event->type() == QEvent::Show)
            tell(static_cast<QWidget*>(watched)->isVisible());
        else if (event->type() == QEvent::Hide)
            tell(false);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool)> m_shown;
    bool m_on = false;
};

} // namespace

namespace {

QString csvField(QString text)
{
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1String("\""), QLatin1String("\"\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

QString csvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& f : fields)
        quoted << csvField(f);
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace

QString TableCsv(const QTableWidget& table)
{
    QString csv;
    const bool header = table.horizontalHeader() && !table.horizontalHeader()->isHidden();
    if (header) {
        QStringList titles;
        for (int c = 0; c < table.columnCount(); ++c)
            if (!table.isColumnHidden(c))
                titles << (table.horizontalHeaderItem(c) ? table.horizontalHeaderItem(c)->text() : QString());
        csv += csvLine(titles);
    }
    for (int r = 0; r < table.rowCount(); ++r) {
        if (table.isRowHidden(r))
            continue;
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c)
            if (!table.isColumnHidden(c))
                cells << (table.item(r, c) ? table.item(r, c)->text().trimmed() : QString());
        csv += csvLine(cells);
    }
    return csv;
}

QString ColumnsTextCsv(const QStringList& lines)
{
    // The table starts at the line of column names just above the first line
    // that starts with a number; the lines above it (title, notes) are one field each.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    auto startsWithNumber = [](const QString& line) {
        bool number = false;
        line.trimmed().section(blanks, 0, 0).toDouble(&number);
        return number;
    };
    int header = static_cast<int>(lines.size());
    for (int i = 0; i < lines.size(); ++i)
        if (startsWithNumber(lines[i])) {
            header = std::max(i - 1, 0);
            break;
        }
    QString csv;
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (trimmed.isEmpty())
            csv += QStringLiteral("\r\n");
        else
            csv += csvLine(i < header ? QStringList { trimmed } : trimmed.split(blanks));
    }
    return csv;
}

void RunWhileTabShown(QTabWidget& tabs, QWidget& page, std::function<void(bool shown)> shown)
{
    auto* watcher = new ShownWatcher(page, std::move(shown));
    if (tabs.currentWidget() == &page && page.isVisible())
        watcher->tell(true);
}

ProgramWindow::ProgramWindow(QMainWindow& window, ProgramInfo info)
    : QObject(&window)
    , m_window(window)
    , m_info(std::move(info))
{
}

ProgramWindow::~ProgramWindow() = default;

SaveSession& ProgramWindow::saving()
{
    if (!m_saving)
        m_saving = new SaveSession(&m_window);
    return *m_saving;
}

Tfrm_3DG& ProgramWindow::surfaceWindow()
{
    if (!m_surface) {
        m_surface = new Tfrm_3DG(&m_window);
        m_surface->setOwnerCommand([this] {
            if (m_surfaceCommand)
                m_surfaceCommand();
        });
    }
    return *m_surface;
}

void ProgramWindow::setSurfaceCommand(std::function<void()> command)
{
    m_surfaceCommand = std::move(command);
}

QAction* ProgramWindow::addAction(
    QMenu& menu, const QString& name, const QString& text, std::function<void()> run, const QKeySequence& keys)
{
    QAction* action = menu.addAction(text);
    action->setObjectName(name);
    if (!keys.isEmpty())
        action->setShortcut(keys);
    connect(action, &QAction::triggered, this, [run = std::move(run)] {
        if (run)
            run();
    });
    return action;
}

QMenu* ProgramWindow::addMenu(QMenuBar& bar, const QString& name, const QString& text)
{
    QMenu* menu = bar.addMenu(text);
    menu->setObjectName(name);
    return menu;
}

QMenu* ProgramWindow::addMenu(QMenu& parent, const QString& name, const QString& text)
{
    QMenu* menu = parent.addMenu(text);
    menu->setObjectName(name);
    return menu;
}

QMenu* ProgramWindow::addHelpMenu(QMenuBar& bar)
{
    QMenu* help = addMenu(bar, QStringLiteral("HelpMenu"), QStringLiteral("&Help"));
    addAction(
        *help, QStringLiteral("HelpContents"), QStringLiteral("&Contents"), [this] { showHelp(); },
        QKeySequence(Qt::Key_F1));
    addAction(*help, QStringLiteral("HelpAbout"), QStringLiteral("&About..."), [this] { showAbout(); });
    return help;
}

MenuTable CalculationMenus(const CalculationCommands& c, MenuEntry help)
{
    return {
        { QStringLiteral("File1"), QStringLiteral("&File"), {}, {}, {},
            {
                { QStringLiteral("SaveTable1"), QStringLiteral("Save table"), c.saveTable, QKeySequence::Save },
                { QStringLiteral("SaveGraph1"), QStringLiteral("Save graph"), c.saveGraph },
                { QStringLiteral("SaveAll1"), QStringLiteral("Save all"), {}, {}, {},
                    {
                        { QStringLiteral("SaveAllRtf1"), QStringLiteral("RTF-file"), c.saveAllAsDocument },
                        { QStringLiteral("SaveAllFiles1"), QStringLiteral("As files"), c.saveAllAsFiles },
                    } },
                { QStringLiteral("Print1"), QStringLiteral("Print"), c.print, QKeySequence::Print },
                {},
                { QStringLiteral("Exit1"), QStringLiteral("&Exit"), c.exit, QKeySequence::Quit },
            } },
        { QStringLiteral("Tools1"), QStringLiteral("&Tools"), {}, {}, {},
            {
                { c.dataFileName, c.dataFileCaption, c.dataFile },
                { QStringLiteral("Notepad1"), QStringLiteral("&Notepad"), c.notepad },
                { QStringLiteral("Calculator1"), QStringLiteral("&Calculator"), c.calculator },
            } },
        std::move(help),
    };
}

MenuEntry ProgramWindow::helpMenu(const QString& aboutCaption)
{
    return MenuEntry { QStringLiteral("HelpMenu"), QStringLiteral("&Help"), {}, {}, {},
        {
            { QStringLiteral("HelpContents"), QStringLiteral("&Contents"), [this] { showHelp(); },
                QKeySequence(Qt::Key_F1) },
            { QStringLiteral("HelpAbout"), aboutCaption, [this] { showAbout(); } },
        } };
}

void ProgramWindow::fillMenu(QMenu& menu, const std::vector<MenuEntry>& items)
{
    for (const MenuEntry& e : items) {
        if (!e.items.empty()) {
            fillMenu(*addMenu(menu, e.name, e.caption), e.items);
        } else if (e.caption.isEmpty()) {
            menu.addSeparator();
        } else {
            addEntryAction(*menu.addAction(e.caption), e);
        }
    }
    connect(&menu, &QMenu::aboutToShow, this, &ProgramWindow::updateMenus);
}

QAction* ProgramWindow::addEntryAction(QAction& action, const MenuEntry& e)
{
    action.setObjectName(e.name);
    if (!e.shortcut.isEmpty())
        action.setShortcut(e.shortcut);
    action.setCheckable(e.checkable);
    action.setChecked(e.checked);
    connect(&action, &QAction::triggered, this, [run = e.command] {
        if (run)
            run();
    });
    if (e.enabled) {
        m_enabledRules.emplace_back(&action, e.enabled);
        action.setEnabled(e.enabled());
    }
    return &action;
}

std::vector<QMenu*> ProgramWindow::buildMenus(QMenuBar& bar, const MenuTable& table)
{
    std::vector<QMenu*> menus;
    for (const MenuEntry& top : table) {
        if (top.items.empty() && top.command) {
            // A command of the menu bar itself; its enabled rule is applied by updateMenus.
            addEntryAction(*bar.addAction(top.caption), top);
            continue;
        }
        QMenu* menu = addMenu(bar, top.name, top.caption);
        fillMenu(*menu, top.items);
        menus.push_back(menu);
    }
    return menus;
}

void ProgramWindow::updateMenus()
{
    for (const auto& [action, enabled] : m_enabledRules)
        action->setEnabled(enabled());
}

bool ProgramWindow::startCalculator()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool started = StartFirstOnPath(CalculatorPrograms());
    QApplication::restoreOverrideCursor();
    if (!started)
        inform(NoProgramFoundText(QStringLiteral("calculator"), CalculatorPrograms()));
    return started;
}

bool ProgramWindow::startTextEditor(const QString& file)
{
    const bool started = StartFirstOnPath(
        TextEditorPrograms(), file.isEmpty() ? QStringList() : QStringList { file }, QDir::currentPath());
    if (!started)
        inform(NoProgramFoundText(QStringLiteral("text editor"), TextEditorPrograms()));
    return started;
}

bool ProgramWindow::openDataFile(const QString& path)
{
    return OpenDocumentFile(path);
}

bool ProgramWindow::showHelp()
{
    const QString page = HelpPagePath(m_info.name);
    if (!QFileInfo(page).isFile()) {
        if (!m_info.help.isEmpty()) {
            ShowPlain(m_info.caption + QStringLiteral(" - Help"), m_info.help);
            return true;
        }
        return OpenDocumentFile(page); // names the missing page
    }
    // The desktop's browser; without one, the program's own viewer.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath())))
        return true;
    return showHelpViewer(page) != nullptr;
}

QWidget* ProgramWindow::showHelpViewer(const QString& page)
{
    auto* viewer = m_window.findChild<HelpViewer*>(QStringLiteral("HelpViewer"));
    if (!viewer) {
        viewer = new HelpViewer(&m_window);
        viewer->setObjectName(QStringLiteral("HelpViewer"));
        viewer->setWindowFlag(Qt::Window);
        viewer->setWindowTitle(m_info.caption + QStringLiteral(" - Help"));
        viewer->setOpenLinks(true);
        viewer->setOpenExternalLinks(true);
        viewer->resize(760, 560);
    }
    viewer->setSource(QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));
    viewer->show();
    viewer->raise();
    return viewer;
}

void ProgramWindow::showAbout()
{
    ShowApplicationMessage(m_info.aboutCaption, m_info.about);
}

void ProgramWindow::inform(const QString& text)
{
    ShowInformation(m_info.caption, text);
}

// ---------------------------------------------------------------- the document and its files

namespace {

const char* const kRecentKey = "files/recent";
const char* const kFolderKey = "files/lastFolder";

} // namespace

void ProgramWindow::setDocumentKind(DocumentKind kind)
{
    m_document = std::move(kind);
    m_baseTitle = m_window.windowTitle();
    m_window.setAcceptDrops(true);
    m_window.installEventFilter(this);
}

QMenu* ProgramWindow::addFileMenu(QMenuBar& bar, const QString& text, const FileCommands& commands)
{
    QMenu* file = addMenu(bar, QStringLiteral("FileMenu"), text);
    auto item = [&](const std::function<void()>& run, const char* name, const char* itemText,
                    QKeySequence::StandardKey keys) {
        if (run)
            addAction(*file, QString::fromLatin1(name), QString::fromLatin1(itemText), run, QKeySequence(keys));
    };
    item(commands.newFile, "FileNew", "&New", QKeySequence::New);
    item(commands.open, "FileOpen", "&Open", QKeySequence::Open);
    item(commands.save, "FileSave", "&Save", QKeySequence::Save);
    if (commands.saveAs)
        addAction(*file, QStringLiteral("FileSaveAs"), QStringLiteral("Save &As"), commands.saveAs,
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    item(commands.print, "FilePrint", "&Print", QKeySequence::Print);
    file->addSeparator();
    m_recentMenu = addMenu(*file, QStringLiteral("RecentFilesMenu"), QStringLiteral("&Recent Files"));
    fillRecentFilesMenu();
    if (commands.exit) {
        file->addSeparator();
        addAction(*file, QStringLiteral("FileExit"), QStringLiteral("E&xit"), commands.exit,
            QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
    return file;
}

void ProgramWindow::setDocumentFile(const QString& path)
{
    m_documentShown = true;
    m_documentFile = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_modified = false;
    if (!m_documentFile.isEmpty()) {
        noteRecentFile(m_documentFile);
        rememberFolder(m_documentFile);
    }
    showTitle();
}

void ProgramWindow::setModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    showTitle();
}

void ProgramWindow::showTitle()
{
    if (!m_document || !m_documentShown)
        return;
    const QString name = m_documentFile.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(m_documentFile).fileName();
    m_window.setWindowTitle(name + QStringLiteral("[*] - ") + m_baseTitle);
    m_window.setWindowModified(m_modified);
}

bool ProgramWindow::maySaveChanges()
{
    if (!m_modified || !m_document)
        return true;
    const QString name = m_documentFile.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(m_documentFile).fileName();
    switch (AskSaveChanges(
        m_info.caption, QStringLiteral("Save the changes to ") + name + QStringLiteral(" before they are lost?"))) {
    case SaveChoice::Save:
        return m_document->save && m_document->save();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

bool ProgramWindow::openDocument(const QString& path)
{
    if (!m_document || !m_document->open || !maySaveChanges())
        return false;
    return m_document->open(path);
}

bool ProgramWindow::openCommandLineFile(const QStringList& arguments)
{
    for (int i = 1; i < arguments.size(); ++i)
        if (!arguments[i].startsWith(QLatin1Char('-'))) {
            openDocument(arguments[i]);
            return true;
        }
    return false;
}

QStringList ProgramWindow::recentFiles() const
{
    return QSettings().value(QLatin1String(kRecentKey)).toStringList().mid(0, kRecentFileCount);
}

void ProgramWindow::noteRecentFile(const QString& path)
{
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    QSettings().setValue(QLatin1String(kRecentKey), files.mid(0, kRecentFileCount));
    fillRecentFilesMenu();
}

void ProgramWindow::fillRecentFilesMenu()
{
    if (!m_recentMenu)
        return;
    m_recentMenu->clear();
    const QStringList files = recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction* action = m_recentMenu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace("&", "&&")));
        action->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { openDocument(path); });
    }
    m_recentMenu->menuAction()->setEnabled(!files.isEmpty());
}

QString ProgramWindow::lastFolder() const
{
    return QSettings().value(QLatin1String(kFolderKey)).toString();
}

void ProgramWindow::rememberFolder(const QString& path)
{
    QSettings().setValue(QLatin1String(kFolderKey), QFileInfo(path).absolutePath());
}

QString ProgramWindow::startFolder() const
{
    if (!m_documentFile.isEmpty() && QFileInfo(m_documentFile).absoluteDir().exists())
        return QFileInfo(m_documentFile).absolutePath();
    const QString last = lastFolder();
    if (!last.isEmpty() && QDir(last).exists())
        return last;
    return QDir::homePath();
}

QString ProgramWindow::chooseOpenFile(FileDialogSpec spec)
{
    // A folder ending in "/" starts the dialog there without choosing a file.
    spec.fileName = startFolder() + QLatin1Char('/');
    const QString path = Dialogs().openFileName(&m_window, spec);
    if (!path.isEmpty())
        rememberFolder(path);
    return path;
}

QString ProgramWindow::chooseSaveFile(FileDialogSpec spec)
{
    if (!spec.fileName.isEmpty() && !QDir::isAbsolutePath(spec.fileName))
        spec.fileName = QDir(startFolder()).filePath(spec.fileName);
    const QString path = Dialogs().saveFileName(&m_window, spec);
    if (!path.isEmpty())
        rememberFolder(path);
    return path;
}

bool ProgramWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && m_document) {
        switch (event->type()) {
        case QEvent::Close:
            if (!maySaveChanges()) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::DragEnter: {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            const QList<QUrl> urls = drag->mimeData()->urls();
            if (!urls.isEmpty() && urls.front().isLocalFile()) {
                drag->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QList<QUrl> urls = drop->mimeData()->urls();
            if (!urls.isEmpty() && urls.front().isLocalFile()) {
                drop->acceptProposedAction();
                const QString path = urls.front().toLocalFile();
                // Opened after the drop ends, so that a question box does not stop the drag.
                QMetaObject::invokeMethod(
                    this, [this, path] { openDocument(path); }, Qt::QueuedConnection);
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace veltrane::window
