#pragma once
// How the launcher starts a program and opens a document: the suite's
// programs detached, with no shell and no arguments, in their working folder;
// documents with the desktop's application. Tests put a recorder in its place.

#include <QString>

namespace veltrane::atrium {

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    //! Starts `program` detached in `workingFolder`, passing nothing; true when it started.
    virtual bool start(const QString& program, const QString& workingFolder);
    //! Opens `document` with the desktop's application; true when it opened
    //! (false without a word when no application of the desktop opens it).
    virtual bool open(const QString& document);
};

//! What the launcher is set up with: where it was started, where the built or
//! installed suite is, and the outside ionic-strength program.
struct LauncherSetup {
    //! The folder the program folders are taken from: the current folder at start.
    QString startFolder;
    //! The folder looked in next: the one above the launcher's own folder.
    QString suiteFolder;
    //! The outside ionic-strength program: its file, relative to its folder,
    //! and its folder, relative to the start folder. Empty: not installed.
    QString sitFile;
    QString sitFolder;
    //! Starts programs and opens documents; nullptr: the launcher's own starter.
    ProgramStarter* starter = nullptr;

    //! The current folder, the suite around the launcher's executable and the
    //! settings "SIT/file" and "SIT/folder" of LauncherSettingsFile().
    static LauncherSetup FromSettings();
};

//! The file of the launcher's settings (Veltrane/Atrium.conf in the user's configuration folder).
QString LauncherSettingsFile();

} // namespace veltrane::atrium
