#pragma once
// A launcher in a folder of its own: a start folder holding stub programs
// where the program table says, and a recorder in place of the real starts.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "atrium/window/atrilaunch_window.h"
#include "atrium/window/program_starter.h"

namespace veltrane::atrium::testing {

struct Start {
    QString program;
    QString folder;
    bool operator==(const Start&) const = default;
};

//! Keeps every start and every opened document; starts and opens nothing.
class RecordingStarter : public ProgramStarter {
public:
    bool start(const QString& program, const QString& workingFolder) override
    {
        starts.push_back({ program, workingFolder });
        return true;
    }
    bool open(const QString& document) override
    {
        documents.push_back(document);
        return true;
    }
    std::vector<Start> starts;
    std::vector<QString> documents;
};

//! Makes an executable file `folder/name` under `root` that writes its working folder to started_in.txt.
inline QString MakeStubProgram(const QDir& root, const QString& folder, const QString& name)
{
    root.mkpath(folder);
    const QString path = root.filePath(folder + "/" + name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\npwd > started_in.txt\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

//! The suite's programs, as stubs, in a start folder of their own.
struct StubSuite {
    QTemporaryDir root;
    QDir start() const { return QDir(root.path()); }

    StubSuite(bool withPrograms = true)
    {
        if (!withPrograms)
            return;
        for (const auto& [folder, name] : { std::pair { "Electrolytes", "Electrolytes" }, { "Proteon", "Proteon" },
                 { "Heatwise", "Heatwise" }, { "Brenna", "Brenna" }, { "Welkin", "Welkin" }, { "Species", "species" },
                 { "Species", "Gradus" }, { "SIT", "sit_program" } })
            MakeStubProgram(start(), folder, name);
    }

    //! A launcher started in this folder, with nothing above it, SIT installed or not.
    std::unique_ptr<TAtrilaunchFm> launcher(ProgramStarter* starter, bool sit = true) const
    {
        LauncherSetup setup;
        setup.startFolder = root.path();
        setup.suiteFolder = root.path();
        if (sit) {
            setup.sitFile = "sit_program";
            setup.sitFolder = "SIT";
        }
        setup.starter = starter;
        return std::make_unique<TAtrilaunchFm>(setup);
    }
};

} // namespace veltrane::atrium::testing
