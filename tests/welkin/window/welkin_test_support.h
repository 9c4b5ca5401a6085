#pragma once
// Drives Welkin's main window as a user does: edits typed and left or closed
// with Enter, radio buttons and list items chosen, buttons clicked, with every
// message recorded and every file dialog answered in a temporary folder.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "common_window/qt_print.h"

#include "common/window/chart_view.h"
#include "common/window/document_text.h"
#include "common/window/messages.h"
#include "common/window/string_grid.h"
#include "common/window/user_dialogs.h"
#include "welkin/window/air_gas_tab.h"
#include "welkin/window/welkin_main.h"

namespace veltrane::welkin::testing {

class WelkinWindowTest : public ::testing::Test {
protected:
    WelkinWindowTest()
        : dialogs(folder.path())
    {
        window = std::make_unique<Tfrm_main>();
        window->resize(800, 600);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    //! A control of the tab shown, else of the window (the pure-water "3D-Graph"
    //! and the air-gas "Save all" share the name BitBtn22).
    template <class T = QWidget>
    T* find(const QString& name)
    {
        T* w = window->tabs().currentWidget()->findChild<T*>(name);
        if (!w)
            w = window->findChild<T*>(name);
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

    //! Types `text` into an edit and presses Enter there.
    void enter(const QString& edit, const QString& text)
    {
        type(edit, text);
        QTest::keyClick(find<QLineEdit>(edit), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    //! Chooses an item of a point list as a click on it does.
    void pick(const QString& list, const QString& text)
    {
        auto* c = find<QComboBox>(list);
        ASSERT_NE(c, nullptr);
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
        QCoreApplication::processEvents();
    }

    QTableWidget& grid(const QString& name) { return *find<QTableWidget>(name); }
    //! A cell of a result table; row 1 is the first row under the captions.
    QString cell(const QString& gridName, int column, int row) { return window::Cell(grid(gridName), column, row); }
    //! The rows under the caption row.
    int rows(const QString& gridName) { return grid(gridName).rowCount() - 1; }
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
    std::unique_ptr<Tfrm_main> window;
};

} // namespace veltrane::welkin::testing
