#pragma once
// Welkin's main window under the shared window driver, with every message
// recorded and every file dialog answered in a temporary folder.

#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "common_window/qt_print.h"
#include "support/window_driver.h"

#include "common/window/messages.h"
#include "common/window/user_dialogs.h"
#include "welkin/window/air_gas_tab.h"
#include "welkin/window/welkin_main.h"

namespace veltrane::welkin::testing {

using test::MessageTexts;

class WelkinWindowTest : public ::testing::Test, public test::WindowDriver {
protected:
    WelkinWindowTest()
        : dialogs(folder.path())
    {
        makeWindow();
    }

    //! Makes the window (again) at `size`, as the program starts it.
    void makeWindow(QSize size = { 800, 600 })
    {
        setTop(nullptr);
        window = std::make_unique<Tfrm_main>();
        setTop(window.get());
        window->resize(size);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    //! The controls of one page: the pure-water "3D-Graph" and the air-gas
    //! "Save all" share the name BitBtn22.
    test::WindowDriver page(const QString& name) const { return test::WindowDriver(find(name)); }

    //! The rows under the caption row of a result table.
    int rows(const QString& gridName) const { return grid(gridName).rowCount() - 1; }

    QTemporaryDir folder;
    window::MessageRecorder recorder;
    window::ScriptedDialogs dialogs;
    std::unique_ptr<Tfrm_main> window;
};

} // namespace veltrane::welkin::testing
