#pragma once
// A launcher in a folder of its own: a start folder holding stub programs
// where the program table says, and a recorder in place of the real starts;
// the fixture that shows it and works it with the shared window driver.

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "support/window_driver.h"

#include "atrium/window/atrilaunch_window.h"
#include "atrium/window/program_starter.h"
#include "common/window/messages.h"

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
        return opens;
    }
    std::vector<Start> starts;
    std::vector<QString> documents;
    //! Whether the desktop has an application that opens documents (a browser).
    bool opens = true;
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

//! The launcher of a stub suite, shown, with every message recorded.
class LauncherTest : public ::testing::Test, public veltrane::test::WindowDriver {
protected:
    LauncherTest()
    {
        EXPECT_TRUE(m_suite.root.isValid());
        makeWindow();
    }

    //! A new launcher of the stub suite, `size` when one is given, shown.
    void makeWindow(QSize size = {})
    {
        m_window = m_suite.launcher(&m_starter);
        setTop(m_window.get());
        if (size.isValid())
            m_window->setFixedSize(size);
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    //! Clicks the button or chooses the menu item named `control`, of the
    //! launcher or of the window `other`.
    void trigger(const QString& control, QWidget* other = nullptr) const
    {
        const veltrane::test::WindowDriver on(other ? other : top());
        if (on.has<QAbstractButton>(control)) {
            on.click(control);
        } else {
            on.get<QAction>(control).trigger();
            QCoreApplication::processEvents();
        }
    }

    QString inSuite(const QString& path) const { return m_suite.start().filePath(path); }

    window::MessageRecorder m_messages;
    StubSuite m_suite;
    RecordingStarter m_starter;
    std::unique_ptr<TAtrilaunchFm> m_window;
};

} // namespace veltrane::atrium::testing
