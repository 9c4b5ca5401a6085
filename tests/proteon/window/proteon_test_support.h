#pragma once
// Drives the main window of Proteon as a user does: edits typed, radio
// buttons and list items chosen, buttons clicked, with every message recorded
// and every file dialog answered in a temporary folder.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "common/window/chart_view.h"
#include "common/window/messages.h"
#include "common/window/option_lists.h"
#include "common/window/string_grid.h"
#include "common/window/user_dialogs.h"
#include "proteon/window/proteon_main.h"

namespace veltrane::proteon::testing {

//! The folder of the shipped AB_input.txt.
inline std::filesystem::path ShippedDataFolder()
{
    return std::filesystem::path(VELTRANE_SOURCE_DIR) / "data" / "proteon";
}

class ProteonWindowTest : public ::testing::Test {
protected:
    explicit ProteonWindowTest(const std::filesystem::path& dataFolder = ShippedDataFolder())
        : dialogs(folder.path())
    {
        // the window reads and writes its scheme file in the working folder
        QDir::setCurrent(folder.path());
        window = std::make_unique<Tfrm_main>(dataFolder);
        window->resize(800, 580);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    ~ProteonWindowTest() override
    {
        window.reset();
        QDir::setCurrent(m_startFolder);
    }

    template <class T = QWidget>
    T* find(const QString& name)
    {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    //! Shows the tab whose page is named `page`.
    void showTab(const QString& page)
    {
        window->tabs().setCurrentWidget(find(page));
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

    void pick(const QString& list, const QString& text)
    {
        auto* c = find<QComboBox>(list);
        ASSERT_NE(c, nullptr);
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }

    QTableWidget& grid(const QString& name) { return *find<QTableWidget>(name); }
    //! A cell of a result table (on ts_3 row 0 is the caption row).
    QString cell(const QString& gridName, int column, int row) { return window::Cell(grid(gridName), column, row); }
    //! The rows from `firstRow` on that hold a value.
    int rows(const QString& gridName, int firstRow = 0)
    {
        int n = 0;
        for (int r = firstRow; r < grid(gridName).rowCount(); ++r)
            n += window::Cell(grid(gridName), 0, r).isEmpty() ? 0 : 1;
        return n;
    }
    window::ChartView& chart(const QString& name) { return *find<window::ChartView>(name); }
    int points(const QString& chartName, int series) { return chart(chartName).xySeries(series)->count(); }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& m : recorder.messages())
            texts << m.text;
        return texts;
    }

    QString m_startFolder = QDir::currentPath();
    QTemporaryDir folder;
    window::MessageRecorder recorder;
    window::ScriptedDialogs dialogs;
    std::unique_ptr<Tfrm_main> window;
};

} // namespace veltrane::proteon::testing
