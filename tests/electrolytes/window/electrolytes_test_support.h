#pragma once
// The main window of Electrolytes on the shared window driver, with every
// message recorded and every file dialog answered in a temporary folder.

#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "common/window/option_lists.h"
#include "common/window/user_dialogs.h"
#include "electrolytes/window/electrolytes_main.h"
#include "support/window_driver.h"

namespace veltrane::electrolytes::testing {

using test::MessageTexts;

//! The folder of the shipped ELS_input.txt.
inline std::filesystem::path ShippedDataFolder()
{
    return std::filesystem::path(VELTRANE_SOURCE_DIR) / "data" / "electrolytes";
}

class ElectrolytesWindowTest : public ::testing::Test, public test::WindowDriver {
protected:
    explicit ElectrolytesWindowTest(const std::filesystem::path& dataFolder = ShippedDataFolder())
        : dialogs(folder.path())
    {
        makeWindow(dataFolder, QSize(800, 580));
    }

    //! A new main window of `size`, shown, in place of the one before.
    void makeWindow(const std::filesystem::path& dataFolder, QSize size)
    {
        window = std::make_unique<TForm1>(dataFolder);
        setTop(window.get());
        window->resize(size);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    //! The rows under the caption row whose first cell holds a value.
    int rows(const QString& gridName) const
    {
        int n = 0;
        for (int r = 1; r < grid(gridName).rowCount(); ++r)
            n += cell(gridName, 0, r).isEmpty() ? 0 : 1;
        return n;
    }

    QTemporaryDir folder;
    window::MessageRecorder recorder;
    window::ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> window;
};

} // namespace veltrane::electrolytes::testing
