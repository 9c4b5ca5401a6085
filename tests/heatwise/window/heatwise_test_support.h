#pragma once
// Drives Heatwise's main window as a user does: the data file opened through
// the open dialog, models and options chosen, buttons clicked, with every
// message recorded and every file dialog answered in a temporary folder.

#include "heatwise/model/q_test.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "common/model/text_file.h"
#include "common/window/chart_view.h"
#include "common/window/messages.h"
#include "common/window/string_grid.h"
#include "common/window/user_dialogs.h"
#include "common/window/widgets.h"
#include "heatwise/model/temperature_models.h"
#include "heatwise/window/heat_form.h"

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

class HeatwiseWindowTest : public ::testing::Test {
protected:
    HeatwiseWindowTest()
        : dialogs(folder.path())
    {
        window = std::make_unique<THeatForm>();
        window->resize(1080, 725);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <class T = QWidget>
    T* find(const QString& name)
    {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    void showPage(int index)
    {
        window->tabs().setCurrentIndex(index);
        QCoreApplication::processEvents();
    }

    void click(const QString& name)
    {
        auto* b = find<QAbstractButton>(name);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << name.toStdString() << " is not enabled";
        b->click();
        QCoreApplication::processEvents();
    }

    //! Item `index` of the radio group `group` (buttons named group_index).
    void choose(const QString& group, int index) { click(group + "_" + QString::number(index)); }

    void type(const QString& edit, const QString& text)
    {
        auto* e = find<QLineEdit>(edit);
        ASSERT_NE(e, nullptr);
        e->setText(text);
        QCoreApplication::processEvents();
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
        showPage(1);
        choose("rg_model", static_cast<int>(model));
        open(path);
        click("CalculateParamBtn");
    }

    QString text(const QString& edit) { return find<QLineEdit>(edit)->text(); }
    QString cell(int column, int row) { return window::Cell(*find<QTableWidget>("tbl"), column, row); }
    window::ChartView& chart(const QString& name) { return *find<window::ChartView>(name); }
    int points(const QString& chartName, int series) { return chart(chartName).xySeries(series)->count(); }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& m : recorder.messages())
            texts << m.text;
        return texts;
    }

    QTemporaryDir folder;
    window::MessageRecorder recorder;
    window::ScriptedDialogs dialogs;
    std::unique_ptr<THeatForm> window;
};

} // namespace veltrane::heatwise::testing
