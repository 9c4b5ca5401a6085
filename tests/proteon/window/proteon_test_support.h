#pragma once
// The main window of Proteon on the shared window driver, with every message
// recorded and every file dialog answered in a temporary folder.

#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "common/window/option_lists.h"
#include "common/window/user_dialogs.h"
#include "proteon/window/proteon_main.h"
#include "support/window_driver.h"

namespace veltrane::proteon::testing {

using test::MessageTexts;

//! The folder of the shipped AB_input.txt.
inline std::filesystem::path ShippedDataFolder()
{
    return std::filesystem::path(VELTRANE_SOURCE_DIR) / "data" / "proteon";
}

class ProteonWindowTest : public ::testing::Test, public test::WindowDriver {
protected:
    explicit ProteonWindowTest(const std::filesystem::path& dataFolder = ShippedDataFolder())
        : dialogs(folder.path())
    {
        // the window reads and writes its scheme file in the working folder
        QDir::setCurrent(folder.path());
        makeWindow(dataFolder, QSize(800, 580));
    }

    ~ProteonWindowTest() override
    {
        window.reset();
        QDir::setCurrent(m_startFolder);
    }

    //! A new main window of `size`, shown, in place of the one before.
    void makeWindow(const std::filesystem::path& dataFolder, QSize size)
    {
        window = std::make_unique<Tfrm_main>(dataFolder);
        setTop(window.get());
        window->resize(size);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    //! The rows of a result table from `firstRow` on whose first cell holds a value
    //! (on ts_3 row 0 is the caption row).
    int rows(const QString& gridName, int firstRow = 0) const
    {
        int n = 0;
        for (int r = firstRow; r < grid(gridName).rowCount(); ++r)
            n += cell(gridName, 0, r).isEmpty() ? 0 : 1;
        return n;
    }

    QString m_startFolder = QDir::currentPath();
    QTemporaryDir folder;
    window::MessageRecorder recorder;
    window::ScriptedDialogs dialogs;
    std::unique_ptr<Tfrm_main> window;
};

} // namespace veltrane::proteon::testing
