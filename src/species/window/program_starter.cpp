#include "species/window/program_starter.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>

namespace veltrane::species {

namespace {

ProgramPlaces ownFolderPlaces(const QString& name)
{
    return { name, { name, name + "/" + name, "../" + name + "/" + name } };
}

} // namespace

ProgramPlaces TitrationSimulator()
{
    return { "Gradus", { "Gradus", "../Species/Gradus", "Species/Gradus" }, true };
}

ProgramPlaces AcidBaseTitrationProgram()
{
    return ownFolderPlaces("AcidBaseTitration");
}

ProgramPlaces SpeciationTutorialProgram()
{
    return ownFolderPlaces("SpeciationTutorial");
}

QString FindProgram(const ProgramPlaces& places, const QDir& workingFolder)
{
    for (const QString& candidate : places.candidates) {
        const QFileInfo file(workingFolder.filePath(candidate));
        if (file.isFile() && file.isExecutable())
            return file.absoluteFilePath();
    }
    return {};
}

bool StartFirstPresent(const ProgramPlaces& places, const QDir& workingFolder)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString program = FindProgram(places, workingFolder);
    bool started = false;
    if (!program.isEmpty())
        started = QProcess::startDetached(
            program, {}, places.inWorkingFolder ? workingFolder.absolutePath() : QFileInfo(program).absolutePath());
    QApplication::restoreOverrideCursor();
    return started;
}

} // namespace veltrane::species
