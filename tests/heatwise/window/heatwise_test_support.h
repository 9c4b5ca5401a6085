#pragma once
// Heatwise's window tests on the shared driver: the data file opened through
// the open dialog, models chosen and a fit calculated, with every message
// recorded and every file dialog answered in a temporary folder.

#include "heatwise/model/q_test.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "common/model/text_file.h"
#include "common/window/messages.h"
#include "common/window/user_dialogs.h"
#include "heatwise/model/temperature_models.h"
#include "heatwise/window/heat_form.h"
#include "support/window_driver.h"

namespace veltrane::heatwise::testing {

//! The shipped water-ionisation data (lg Kw from 0 to 100 °C).
inline QString WaterData()
{
    return QString::fromUtf8(VELTRANE_SOURCE_DIR) + "/data/heatwise/examples/water_ionization_0-100C.txt";
}

//! The same data written for the neutralisation H+ + OH- = H2O (lg K = pKw > 0).
inline QString NeutralisationData()
{
    return QString::fromUtf8(VELTRANE_SOURCE_DIR) + "/data/heatwise/examples/water_neutralization_0-100C.txt";
}

//! A fixture of the model tests.
inline QString Fixture(const char* name)
{
    return QString::fromUtf8(VELTRANE_SOURCE_DIR) + "/tests/heatwise/fixtures/" + name;
}

//! What the model computes for the data file with `model` and `weighting`.
inline Calculation ModelFit(const QString& file, Model model, Weighting weighting = Weighting::Weighted)
{
    const auto text = ReadTextFile(window::ToFsPath(file));
    EXPECT_TRUE(text.ok());
    const auto read = ReadDataText(*text, "data");
    EXPECT_TRUE(read.ok()) << read.error();
    Calculation calc;
    calc.table = read->table;
    calc.weighting = weighting;
    (void)RunModel(model, calc);
    return calc;
}

//! Heatwise's main window at its size (1080 × 725), worked through the shared
//! driver; its pages are "TabSheet1" (title), "TabSheet2" (fitting) and
//! "TabSheet3" (prediction).
class HeatwiseWindowTest : public ::testing::Test, public test::WindowDriver {
protected:
    HeatwiseWindowTest()
        : dialogs(folder.path())
    {
        makeWindow(QSize(1080, 725));
    }

    //! A new window of `size` (after a change of the application font).
    void makeWindow(QSize size)
    {
        window = std::make_unique<THeatForm>();
        setTop(window.get());
        window->resize(size);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    //! "Open data file" answered with `path`.
    void open(const QString& path)
    {
        dialogs.queueFileName(path);
        click("BitBtn1");
    }

    //! Opens the file, chooses the model and calculates.
    void fit(const QString& path, Model model)
    {
        showPage("TabSheet2");
        choose("rg_model", static_cast<int>(model));
        open(path);
        click("CalculateParamBtn");
    }

    QTemporaryDir folder;
    window::MessageRecorder recorder;
    window::ScriptedDialogs dialogs;
    std::unique_ptr<THeatForm> window;
};

} // namespace veltrane::heatwise::testing
