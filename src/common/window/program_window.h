#pragma once
// What every program's main window wires the same way: the start of main(),
// the message boxes with the program's caption, the saving session, the 3D
// surface window, the menu commands that start the desktop's calculator or
// text editor or open a data file or the help page, the About box, and title
// animations that run only while their tab is shown.
//
//     int main(int argc, char** argv) {
//         return RunProgram<Tfrm_main>(argc, argv, "Brenna", SeparatorNotice::Show, QSize(800, 600));
//     }
//
//     Tfrm_main::Tfrm_main() : m_program(*this, {"Brenna", "Brenna", "About text"}) {
//         m_program.addHelpMenu(*menuBar());
//         RunWhileTabShown(*m_tabs, *m_titlePage, [this](bool shown) { m_titleAnimation.setRunning(shown); });
//     }

#include <QApplication>
#include <QDir>
#include <QKeySequence>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/window/string_grid.h"

#include "common/model/message.h"
#include "common/window/program_start.h"
#include "common/window/user_dialogs.h"

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace veltrane::window {

class SaveSession;
class Tfrm_3DG;

//! What a program tells its window helper about itself.
struct ProgramInfo {
    //! The program's name: the help page is data/help/<name in lower case>.html beside the program.
    QString name;
    //! The caption of the program's information boxes.
    QString caption;
    //! The text of the About box ("\r\n" breaks lines).
    QString about;
    //! A short help text, shown in a box titled "<caption> - Help" while no
    //! help page is shipped beside the program; empty: the missing page is named.
    QString help = {};
    //! The title of the About box.
    QString aboutCaption = QStringLiteral("About");
};

//! The desktop programs a main window starts, the first of each list found on PATH.
QStringList CalculatorPrograms();
QStringList TextEditorPrograms();
QStringList CharacterMapPrograms();

//! Starts the first of `programs` found on PATH, detached, with `arguments` in
//! `workingFolder`; false when none was found or it did not start.
bool StartFirstOnPath(
    const QStringList& programs, const QStringList& arguments = {}, const QString& workingFolder = QDir::homePath());
//! The message shown when none of the `kind` programs (e.g. "calculator") is found.
QString NoProgramFoundText(const QString& kind, const QStringList& programs);

//! The help page of `program`: data/help/<program in lower case>.html in the program's own folder.
QString HelpPagePath(const QString& program);
//! Opens a document or data file with the desktop's application for it. A
//! missing file gives an error naming it; returns whether the file was opened.
bool OpenDocumentFile(const QString& path);

//! Calls `shown(true)` when `page` of `tabs` comes on screen (its tab chosen,
//! the window shown or restored) and `shown(false)` when it leaves it, so that
//! an animation on the page runs only while it can be seen.
void RunWhileTabShown(QTabWidget& tabs, QWidget& page, std::function<void(bool shown)> shown);

//! The whole table, header row included as it is shown, as CSV (RFC 4180:
//! fields holding a comma, quote or line end are quoted, quotes doubled).
QString TableCsv(const QTableWidget& table);
//! Lines of fixed-width text columns (a result table) as CSV: the column names
//! and the rows of numbers split at runs of blanks, the lines above them one field each.
QString ColumnsTextCsv(const QStringList& lines);

//! The kind of document a program window works on and the commands that read and save it.
struct DocumentKind {
    //! Filters of the open and save dialogs, "Speciation system (*.spc)|*.spc" with further pairs after "|".
    QString openFilter;
    QString saveFilter;
    QString suffix;
    //! Reads a file into the window; false when it was refused (the reader shows why).
    std::function<bool(const QString& path)> open;
    //! The plain Save command (asking for a name when the document has none); false when not saved.
    std::function<bool()> save;
};

//! The commands of a File menu; an empty one leaves its item out.
struct FileCommands {
    std::function<void()> newFile;
    std::function<void()> open;
    std::function<void()> save;
    std::function<void()> saveAs;
    std::function<void()> print;
    std::function<void()> exit;
};

//! One entry of a program's menu table: a command, a submenu (`items`), or a
//! separator (an entry with neither caption nor items).
struct MenuEntry {
    QString name; //!< objectName of the action or the menu
    QString caption; //!< "&File", "Save Graph"
    std::function<void()> command = {};
    QKeySequence shortcut = {};
    //! Asked each time the menu holding the entry opens; none: always enabled.
    std::function<bool()> enabled = {};
    std::vector<MenuEntry> items = {};
    //! A command with a tick: the command runs after the tick changed.
    bool checkable = false;
    bool checked = false;
};
//! A program's menus: each entry of the table is a menu of the menu bar, or a
//! command of the menu bar itself when it has a command and no items.
using MenuTable = std::vector<MenuEntry>;

//! The commands behind the menus of a calculation window (Electrolytes, Proteon).
struct CalculationCommands {
    std::function<void()> saveTable;
    std::function<void()> saveGraph;
    std::function<void()> saveAllAsDocument;
    std::function<void()> saveAllAsFiles;
    std::function<void()> print;
    std::function<void()> exit;
    //! The Tools item that opens the program's data file: its name, caption and command.
    QString dataFileName;
    QString dataFileCaption;
    std::function<void()> dataFile;
    std::function<void()> notepad;
    std::function<void()> calculator;
};
//! "&File" (Save table, Save graph, Save all › RTF-file / As files, Print, Exit),
//! "&Tools" (the data file, Notepad, Calculator) and `help`.
MenuTable CalculationMenus(const CalculationCommands& commands, MenuEntry help);
//! The commands of a calculation window whose handlers have the usual names
//! (SaveTableClick, SaveGraphClick, SaveAllAsDocumentClick, SaveAllAsFilesClick,
//! PrintClick, NotepadClick, CalculatorClick); the data-file item is the caller's.
template <class Window>
CalculationCommands CalculationCommandsOf(Window& w)
{
    CalculationCommands c;
    c.saveTable = [&w] { w.SaveTableClick(); };
    c.saveGraph = [&w] { w.SaveGraphClick(); };
    c.saveAllAsDocument = [&w] { w.SaveAllAsDocumentClick(); };
    c.saveAllAsFiles = [&w] { w.SaveAllAsFilesClick(); };
    c.print = [&w] { w.PrintClick(); };
    c.exit = [&w] { w.close(); };
    c.notepad = [&w] { w.NotepadClick(); };
    c.calculator = [&w] { w.CalculatorClick(); };
    return c;
}

//! How many files the recent-files list keeps.
inline constexpr int kRecentFileCount = 8;

//! The helper a main window keeps as a member; it lives as long as the window.
class ProgramWindow : public QObject {
    Q_OBJECT
public:
    ProgramWindow(QMainWindow& window, ProgramInfo info);
    ~ProgramWindow() override;

    const ProgramInfo& info() const { return m_info; }

    //! The window's saving session (`sd_2`, saving mode, last table text), made on first use.
    SaveSession& saving();
    //! The program's 3D surface window, made on first use; its controls that
    //! change the surface run `command` (the owner's 3D command).
    Tfrm_3DG& surfaceWindow();
    void setSurfaceCommand(std::function<void()> command);

    //! A menu named `name` on the menu bar or inside another menu.
    QMenu* addMenu(QMenuBar& bar, const QString& name, const QString& text);
    QMenu* addMenu(QMenu& menu, const QString& name, const QString& text);
    //! A menu item named `name` running `run`, with an optional shortcut.
    QAction* addAction(QMenu& menu, const QString& name, const QString& text, std::function<void()> run,
        const QKeySequence& keys = {});
    //! The "&Help" menu: "&Contents" (F1, the help page; named HelpContents) and
    //! "&About..." (named HelpAbout).
    QMenu* addHelpMenu(QMenuBar& bar);
    //! The entries of addHelpMenu as a menu table's entry; `aboutCaption` is
    //! the About item's caption. Both items run the helper's own commands.
    MenuEntry helpMenu(const QString& aboutCaption = QStringLiteral("&About..."));
    //! Builds the menus of `table` on the bar, in order, and returns the menus
    //! made (a top entry with a command and no items is a command of the bar).
    //! The enabled rules are applied whenever a menu opens.
    std::vector<QMenu*> buildMenus(QMenuBar& bar, const MenuTable& table);
    //! Applies every enabled rule of the menus built so far (after a change
    //! that a shortcut could act on before a menu opens again).
    void updateMenus();

    //! The commands behind the usual menu items and buttons.
    bool startCalculator();
    bool startTextEditor(const QString& file = {});
    bool openDataFile(const QString& path);
    bool showHelp();
    //! The program's own help viewer on `page` (links between the pages
    //! followed), used when no program of the desktop opens the page.
    QWidget* showHelpViewer(const QString& page);
    void showAbout();

    //! An information box with the program's caption.
    void inform(const QString& text);

    // ------------------------------------------------ the document and its files

    //! Tells the helper what the window's document is. From then on the title
    //! names the open file and marks unsaved changes, closing the window asks
    //! before unsaved changes are lost, and a file dropped on the window opens.
    void setDocumentKind(DocumentKind kind);
    //! A "&File" menu named FileMenu with the commands given: FileNew (Ctrl+N),
    //! FileOpen (Ctrl+O), FileSave (Ctrl+S), FileSaveAs (Ctrl+Shift+S),
    //! FilePrint (Ctrl+P), the recent files (RecentFilesMenu) and FileExit (Ctrl+Q).
    QMenu* addFileMenu(QMenuBar& bar, const QString& text, const FileCommands& commands);
    //! The document now in the window came from, or was saved to, `path`
    //! (empty: a new document without a file). It counts as saved; a file
    //! joins the recent files and its folder is remembered.
    void setDocumentFile(const QString& path);
    QString documentFile() const { return m_documentFile; }
    //! Whether the document has changes that are not saved (shown as "*" in the title).
    void setModified(bool modified);
    bool isModified() const { return m_modified; }
    //! Before the document is replaced or the window closes: with unsaved
    //! changes asks "Save", "Don't Save" or "Cancel"; true when the caller may go on.
    bool maySaveChanges();
    //! Opens `path` as the Open command does after its dialog (asking about unsaved changes first).
    bool openDocument(const QString& path);
    //! Opens the first file named on the command line (the arguments after the
    //! program's own name that are not options); false when none is named.
    bool openCommandLineFile(const QStringList& arguments);
    //! The recent files, most recent first (at most kRecentFileCount).
    QStringList recentFiles() const;
    //! File dialogs that start in the folder of the open document, else in the
    //! last folder used, and remember the folder chosen.
    QString chooseOpenFile(FileDialogSpec spec);
    QString chooseSaveFile(FileDialogSpec spec);
    QString lastFolder() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillMenu(QMenu& menu, const std::vector<MenuEntry>& items);
    QAction* addEntryAction(QAction& action, const MenuEntry& entry);
    void noteRecentFile(const QString& path);
    void fillRecentFilesMenu();
    void showTitle();
    void rememberFolder(const QString& path);
    QString startFolder() const;

    QMainWindow& m_window;
    ProgramInfo m_info;
    SaveSession* m_saving = nullptr;
    Tfrm_3DG* m_surface = nullptr;
    std::function<void()> m_surfaceCommand;
    std::optional<DocumentKind> m_document;
    QString m_baseTitle;
    QString m_documentFile;
    bool m_documentShown = false;
    bool m_modified = false;
    QMenu* m_recentMenu = nullptr;
    std::vector<std::pair<QAction*, std::function<bool()>>> m_enabledRules;
};

//! The whole of a program's main(): the application (StartProgram), the main
//! window of `size` centred on the screen (`topShift` pixels lower; −10 puts it
//! a little above the centre) and shown, then `afterShown` (an import at start,
//! a file named on the command line), then the event loop.
template <class Window>
int RunProgram(int argc, char** argv, const QString& name, SeparatorNotice notice, QSize size,
    const std::function<void(Window&)>& afterShown = {}, int topShift = 0)
{
    auto app = StartProgram(argc, argv, name, notice);
    Window window;
    SizeAndCentre(window, size.width(), size.height(), topShift);
    window.show();
    if (afterShown)
        afterShown(window);
    return app->exec();
}

} // namespace veltrane::window
