#pragma once
// The launcher's window: the program groups with their start and
// "Description" buttons, the menus, the animated sodium perchlorate solution
// with its caption strip, the title block, the description and About panels
// and the feedback window.

#include <QMainWindow>
#include <map>
#include <memory>

#include "atrium/model/program_table.h"
#include "atrium/window/program_starter.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace veltrane::window {
class DynamicDisplay;
class ProgramWindow;
} // namespace veltrane::window

namespace veltrane::atrium {

class TForm1;

class TAtrilaunchFm : public QMainWindow {
    Q_OBJECT
public:
    explicit TAtrilaunchFm(LauncherSetup setup = LauncherSetup::FromSettings(), QWidget* parent = nullptr);
    ~TAtrilaunchFm() override;

    //! Starts the program of `key` (a key of the program table) in its working
    //! folder; a missing program or a failed start is reported. Returns whether it started.
    bool startProgram(const std::string& key);
    //! Shows the description panel with the memo of `key` alone.
    void showDescription(const std::string& key);
    //! Opens the help page of the program of `key` (in the desktop's browser,
    //! else in the launcher's own viewer), or says where it will be.
    bool openHelpPage(const std::string& key);
    //! "Getting started": the launcher's own help page.
    bool openGettingStarted();
    //! The help page of the program of `key`: data/help/<file in lower case>.html in its folder.
    QString helpPagePath(const std::string& key) const;
    //! Starts the desktop's calculator.
    bool startCalculator();

    window::DynamicDisplay& display() const { return *m_display; }
    TForm1& feedbackWindow() const { return *m_feedback; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    //! Opens a help page in the desktop's browser, else in the launcher's own viewer.
    bool showPage(const QString& page);
    QWidget* buildProgramPanel();
    QFrame* buildGroupPanel(const QString& name, const QString& caption, const QColor& colour);
    QWidget* buildDisplayPanel();
    void buildDescriptionPanel(QWidget& parent);
    void buildAboutPanel(QWidget& parent);
    void placeOverlays();
    void followDisplay();
    //! The program row of `key`, the outside program's file and folder filled in from the settings.
    SuiteProgram programOf(const std::string& key) const;
    std::vector<ProgramPlace> placesOf(const std::string& key) const;
    bool sitInstalled() const;

    LauncherSetup m_setup;
    std::unique_ptr<ProgramStarter> m_ownStarter;
    ProgramStarter* m_starter = nullptr;
    window::ProgramWindow* m_program = nullptr;
    window::DynamicDisplay* m_display = nullptr;
    QLabel* m_caption = nullptr;
    QFrame* m_titlePanel = nullptr;
    QFrame* m_descriptionPanel = nullptr;
    QFrame* m_aboutPanel = nullptr;
    std::map<std::string, QPlainTextEdit*> m_memos;
    TForm1* m_feedback = nullptr;
};

} // namespace veltrane::atrium
