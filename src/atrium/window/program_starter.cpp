#include "atrium/window/program_starter.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QUrl>

namespace veltrane::atrium {

bool ProgramStarter::start(const QString& program, const QString& workingFolder)
{
    return QProcess::startDetached(program, {}, workingFolder);
}

bool ProgramStarter::open(const QString& document)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(document).absoluteFilePath()));
}

QString LauncherSettingsFile()
{
    const QSettings settings(QStringLiteral("Veltrane"), QStringLiteral("Atrium"));
    return settings.fileName();
}

LauncherSetup LauncherSetup::FromSettings()
{
    LauncherSetup setup;
    setup.startFolder = QDir::currentPath();
    setup.suiteFolder = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    const QSettings settings(QStringLiteral("Veltrane"), QStringLiteral("Atrium"));
    setup.sitFile = settings.value(QStringLiteral("SIT/file")).toString();
    setup.sitFolder = settings.value(QStringLiteral("SIT/folder")).toString();
    return setup;
}

} // namespace veltrane::atrium
