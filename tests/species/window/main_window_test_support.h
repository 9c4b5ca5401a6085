#pragma once
// The speciation main window under test: the shared driver works its controls,
// every message is recorded and every file dialog is answered in a temporary
// folder. What is the window's own: its menu items, rows clicked while it
// waits for the row to remove, example files and the range lists.

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "common_window/qt_print.h"
#include "support/window_driver.h"

#include "common/window/messages.h"
#include "common/window/string_grid.h"
#include "common/window/user_dialogs.h"
#include "species/window/species_main.h"

namespace veltrane::species::testing {

using veltrane::test::MessageTexts;

inline QString ExamplePath(const QString& name)
{
    return QStringLiteral(VELTRANE_SOURCE_DIR "/data/species/examples/") + name;
}

class MainWindowTest : public ::testing::Test, public veltrane::test::WindowDriver {
protected:
    MainWindowTest()
        : dialogs(folder.path())
    {
        QSettings().clear(); // no recent files or folder from an earlier test
        makeWindow(QSize(700, 500));
    }

    //! A new main window of `size`, shown.
    void makeWindow(QSize size)
    {
        window = std::make_unique<TSpMain>();
        setTop(window.get());
        window->resize(size);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    //! Chooses the menu item named `item`.
    void trigger(const QString& item) const
    {
        get<QAction>(item).trigger();
        QCoreApplication::processEvents();
    }

    QString label(const QString& name) const { return get<QLabel>(name).text(); }

    //! Opens the editor of a cell of `gridName` and types `text` over what it
    //! holds, key by key, without committing it; gives the editor.
    QLineEdit& typeInCell(const QString& gridName, int column, int row, const QString& text) const
    {
        QTableWidget& g = grid(gridName);
        g.setFocus();
        g.setCurrentCell(row, column);
        if (!g.indexWidget(g.currentIndex()))
            g.editItem(g.item(row, column));
        auto* editor = qobject_cast<QLineEdit*>(g.indexWidget(g.currentIndex()));
        if (!editor)
            throw veltrane::test::MissingControl("no cell editor in " + gridName.toStdString());
        editor->selectAll();
        QTest::keyClicks(editor, text);
        return *editor;
    }

    //! Presses Enter in a cell editor: the messages it brought.
    QStringList commit(QLineEdit& editor)
    {
        recorder.clear();
        QTest::keyClick(&editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        return MessageTexts(recorder);
    }

    //! Clicks a table row while the window waits for the row to remove.
    void clickRow(const QString& gridName, int row) const
    {
        QTableWidget& g = grid(gridName);
        const QRect cell = g.visualRect(g.model()->index(row, 1));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
    }

    void open(const QString& example)
    {
        dialogs.queueFileName(QDir::isAbsolutePath(example) ? example : ExamplePath(example));
        click("ExistingButton");
    }

    void selectRange(double from, double to) const
    {
        pick("StartList", QString::number(from, 'f', 1));
        pick("EndList", QString::number(to, 'f', 1));
    }

    QTemporaryDir folder;
    window::MessageRecorder recorder;
    window::ScriptedDialogs dialogs;
    std::unique_ptr<TSpMain> window;
};

} // namespace veltrane::species::testing
