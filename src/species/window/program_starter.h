#pragma once
// The programs the main window starts when they are present: the suite's
// titration simulator and two outside programs, each looked for in a few
// places relative to the working folder.

#include <QDir>
#include <QString>
#include <QStringList>

namespace veltrane::species {

struct ProgramPlaces {
    QString name;
    //! Candidate files in the order they are tried, relative to the working folder.
    QStringList candidates;
    //! Whether the program runs in the speciation program's working folder
    //! (where it reads its files) rather than in its own folder.
    bool inWorkingFolder = false;
};

//! The titration simulator, in the working folder or in the speciation folder
//! beside or below it; it runs in the working folder.
ProgramPlaces TitrationSimulator();
//! The outside acid-base titration simulator and the outside speciation tutorial:
//! in the working folder or in a folder of their own below or beside it.
ProgramPlaces AcidBaseTitrationProgram();
ProgramPlaces SpeciationTutorialProgram();

//! The first candidate that exists as an executable file, as an absolute path; empty when none does.
QString FindProgram(const ProgramPlaces& places, const QDir& workingFolder = QDir::current());

//! Starts the first candidate that exists, in its own folder or in the working
//! folder as `places` says, with the hourglass cursor while starting; nothing
//! happens when none exists.
//! Returns whether a program was started.
bool StartFirstPresent(const ProgramPlaces& places, const QDir& workingFolder = QDir::current());

} // namespace veltrane::species
