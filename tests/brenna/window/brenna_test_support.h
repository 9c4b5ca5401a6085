#pragma once
// Brenna's main window under the shared window driver, with every message
// recorded and every file dialog answered in a temporary folder.

#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "common_window/qt_print.h"
#include "support/window_driver.h"

#include "brenna/window/brenna_main.h"
#include "brenna/window/electrolyte_tab.h"
#include "brenna/window/fluid_tab.h"
#include "common/window/gas/pure_water_tab.h"
#include "common/window/gas/seawater_tab.h"
#include "common/window/messages.h"
#include "common/window/user_dialogs.h"

namespace veltrane::brenna::testing {

using test::MessageTexts;

//! The folder of the shipped O2_input.txt.
inline std::filesystem::path ShippedDataFolder()
{
    return std::filesystem::path(VELTRANE_SOURCE_DIR) / "data" / "brenna";
}

class BrennaWindowTest : public ::testing::Test, public test::WindowDriver {
protected:
    explicit BrennaWindowTest(std::filesystem::path dataFolder = ShippedDataFolder())
        : dialogs(folder.path())
        , m_dataFolder(std::move(dataFolder))
    {
        makeWindow();
    }

    //! Makes the window (again) at `size`, as the program starts it.
    void makeWindow(QSize size = { 800, 600 })
    {
        setTop(nullptr);
        window = std::make_unique<Tfrm_main>(m_dataFolder);
        setTop(window.get());
        window->resize(size);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    //! Types `text` with keys into an edit, without leaving it: what a button
    //! pressed next reads (an empty text: the edit emptied).
    void typeKeys(const QString& edit, const QString& text) const
    {
        auto& e = get<QLineEdit>(edit);
        e.setFocus();
        e.selectAll();
        QTest::keyClick(&e, Qt::Key_Delete);
        QTest::keyClicks(&e, text);
    }

    //! The rows under the caption row of a result table.
    int rows(const QString& gridName) const { return grid(gridName).rowCount() - 1; }

    QTemporaryDir folder;
    window::MessageRecorder recorder;
    window::ScriptedDialogs dialogs;
    std::unique_ptr<Tfrm_main> window;

private:
    std::filesystem::path m_dataFolder;
};

} // namespace veltrane::brenna::testing
