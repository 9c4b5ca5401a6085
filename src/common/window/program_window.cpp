#include "common/window/program_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QUrl>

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
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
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
    if (!QFileInfo(page).isFile() && !m_info.help.isEmpty()) {
        ShowPlain(m_info.caption + QStringLiteral(" - Help"), m_info.help);
        return true;
    }
    return OpenDocumentFile(page);
}

void ProgramWindow::showAbout()
{
    ShowApplicationMessage(QStringLiteral("About"), m_info.about);
}

void ProgramWindow::inform(const QString& text)
{
    ShowInformation(m_info.caption, text);
}

} // namespace veltrane::window
