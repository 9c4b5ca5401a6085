#pragma once
// Drives the speciation main window as a user does: buttons clicked, menu items
// chosen, cells typed, rows clicked, with every message recorded and every file
// dialog answered in a temporary folder.

#include <QAbstractButton>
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

#include "common_window/qt_print.h"

#include "common/window/messages.h"
#include "common/window/string_grid.h"
#include "common/window/user_dialogs.h"
#include "species/window/species_main.h"

namespace veltrane::species::testing {

inline QString ExamplePath(const QString& name)
{
    return QStringLiteral(VELTRANE_SOURCE_DIR "/data/species/examples/") + name;
}

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
        : dialogs(folder.path())
    {
        QSettings().clear(); // no recent files or folder from an earlier test
        window = std::make_unique<TSpMain>();
        window->resize(700, 500);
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

    void click(const QString& name)
    {
        QAbstractButton* b = find<QAbstractButton>(name);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << name.toStdString() << " is not enabled";
        b->click();
        QCoreApplication::processEvents();
    }

    void choose(const QString& menuItem)
    {
        QAction* a = find<QAction>(menuItem);
        ASSERT_NE(a, nullptr);
        a->trigger();
        QCoreApplication::processEvents();
    }

    QTableWidget& grid(const QString& name) { return *find<QTableWidget>(name); }
    QString text(const QString& labelName) { return find<QLabel>(labelName)->text(); }

    //! Clicks a table row while the window waits for the row to remove.
    void clickRow(const QString& gridName, int row)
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

    void selectRange(double from, double to)
    {
        QComboBox* start = find<QComboBox>("StartList");
        QComboBox* end = find<QComboBox>("EndList");
        start->setCurrentIndex(start->findText(QString::number(from, 'f', 1)));
        end->setCurrentIndex(end->findText(QString::number(to, 'f', 1)));
        ASSERT_EQ(start->currentText(), QString::number(from, 'f', 1));
        ASSERT_EQ(end->currentText(), QString::number(to, 'f', 1));
    }

    //! The message texts shown so far.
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
    std::unique_ptr<TSpMain> window;
};

} // namespace veltrane::species::testing
