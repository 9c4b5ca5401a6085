#pragma once
// The shared window-test kit: a driver that works a window as a user does
// (edits typed, radio buttons and list items chosen, buttons clicked, grids
// read) and fails the test cleanly when a named control is missing; the check
// that no text of a window is cut; and the copy of a block of grid cells.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "common/window/chart_view.h"
#include "common/window/messages.h"
#include "common/window/string_grid.h"
#include "common/window/widgets.h"

namespace veltrane::test {

//! Thrown when a test names a control the window does not have: GoogleTest
//! reports it as a failure of that test and goes on with the next one.
class MissingControl : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

//! Works the controls under one top widget, found by their object names.
class WindowDriver {
public:
    explicit WindowDriver(QWidget* top = nullptr)
        : m_top(top)
    {
    }
    void setTop(QWidget* top) { m_top = top; }
    QWidget* top() const { return m_top; }

    //! The control named `name` of type T; a missing one fails the test.
    template <class T = QWidget>
    T& get(const QString& name) const
    {
        T* w = m_top ? m_top->findChild<T*>(name) : nullptr;
        if (!w)
            throw MissingControl("no control \"" + name.toStdString() + "\" of the expected type");
        return *w;
    }
    //! The same as a pointer, for code written against pointers.
    template <class T = QWidget>
    T* find(const QString& name) const
    {
        return &get<T>(name);
    }
    //! Whether the window has such a control (for tests of what is absent).
    template <class T = QWidget>
    bool has(const QString& name) const
    {
        return m_top && m_top->findChild<T*>(name) != nullptr;
    }

    //! Clicks an enabled button.
    void click(const QString& name) const
    {
        auto& b = get<QAbstractButton>(name);
        if (!b.isEnabled())
            throw MissingControl("\"" + name.toStdString() + "\" is not enabled");
        b.click();
        QCoreApplication::processEvents();
    }
    //! Item `index` of the radio group `group` (buttons named group_index).
    void choose(const QString& group, int index) const { click(group + "_" + QString::number(index)); }
    //! Puts `text` into an edit as typing it would, without committing it.
    void type(const QString& edit, const QString& text) const
    {
        get<QLineEdit>(edit).setText(text);
        QCoreApplication::processEvents();
    }
    //! Types `text` into an edit and leaves it with Enter, as a user commits a value.
    void enter(const QString& edit, const QString& text) const
    {
        auto& e = get<QLineEdit>(edit);
        e.setFocus();
        e.selectAll();
        QTest::keyClicks(&e, text);
        QTest::keyClick(&e, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QString text(const QString& edit) const { return get<QLineEdit>(edit).text(); }
    //! Chooses the item of a list whose text is `text`.
    void pick(const QString& list, const QString& text) const
    {
        auto& c = get<QComboBox>(list);
        const int i = c.findText(text);
        if (i < 0)
            throw MissingControl("list \"" + list.toStdString() + "\" has no item \"" + text.toStdString() + "\"");
        c.setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    //! Shows the page named `page` of the tab widget that holds it.
    void showPage(const QString& page) const
    {
        auto& p = get<QWidget>(page);
        for (QWidget* w = p.parentWidget(); w; w = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                tabs->setCurrentWidget(&p);
                QCoreApplication::processEvents();
                return;
            }
        throw MissingControl("\"" + page.toStdString() + "\" is not a page of a tab widget");
    }

    QTableWidget& grid(const QString& name) const { return get<QTableWidget>(name); }
    //! A cell of a grid; with a caption row, row 1 is the first row under it.
    QString cell(const QString& gridName, int column, int row) const
    {
        return window::Cell(grid(gridName), column, row);
    }
    window::ChartView& chart(const QString& name) const { return get<window::ChartView>(name); }
    int points(const QString& chartName, int series) const { return chart(chartName).xySeries(series)->count(); }

private:
    QWidget* m_top = nullptr;
};

//! The texts of the messages a recorder kept.
inline QStringList MessageTexts(const window::MessageRecorder& recorder)
{
    QStringList texts;
    for (const auto& m : recorder.messages())
        texts << m.text;
    return texts;
}

//! Selects the block of `columns` × `rows` cells from (column, row), presses
//! Ctrl+C in the grid and gives what the clipboard then holds.
inline QString CopyBlock(QTableWidget& grid, int column, int row, int columns, int rows)
{
    grid.setFocus();
    grid.clearSelection();
    grid.setCurrentCell(row, column);
    const QModelIndex from = grid.model()->index(row, column);
    const QModelIndex to = grid.model()->index(row + rows - 1, column + columns - 1);
    grid.selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
    QApplication::clipboard()->clear();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::processEvents();
    return QApplication::clipboard()->text();
}

//! The widest line of a control's text as drawn (a mnemonic "&" left out).
inline int DrawnTextWidth(const QFontMetrics& metrics, QString text)
{
    text.remove(QRegularExpression("&(?!&)"));
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

//! "name: text" of every visible text under `top` that its control cuts:
//! labels (every line), push, radio, check and tool buttons, group titles,
//! tab captions and grid header sections. Labels that shorten a long text on
//! purpose (ElidedLabel), wrapped labels, rich text and pictures are left out.
inline QStringList ClippedTexts(QWidget& top)
{
    QStringList clipped;
    auto name = [](const QWidget& w, const QString& text) {
        return (w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName()) + ": "
            + text;
    };
    for (QLabel* label : top.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText
            || dynamic_cast<window::ElidedLabel*>(label) || !label->pixmap().isNull()
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            continue;
        const int room
            = label->contentsRect().width() - 2 * std::max(label->margin(), 0) - std::max(label->indent(), 0);
        if (DrawnTextWidth(label->fontMetrics(), label->text()) > room)
            clipped << name(*label, label->text());
    }
    for (QAbstractButton* button : top.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            // A push button's size hint holds a minimum width of the style's
            // own; what the text needs is the room of the button's contents.
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            const QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
            if (DrawnTextWidth(push->fontMetrics(), push->text()) + icon > room.width())
                clipped << name(*button, button->text());
        } else if ((qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)
                       || qobject_cast<QToolButton*>(button))
            && button->width() < button->sizeHint().width()) {
            clipped << name(*button, button->text());
        }
    }
    for (QGroupBox* box : top.findChildren<QGroupBox*>()) {
        if (!box->isVisible() || box->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        if (label.right() > box->rect().right() || DrawnTextWidth(box->fontMetrics(), box->title()) > label.width())
            clipped << name(*box, box->title());
    }
    for (QTabBar* bar : top.findChildren<QTabBar*>()) {
        if (!bar->isVisible())
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            const QRect r = bar->tabRect(i);
            if (bar->tabText(i).isEmpty() || !r.isValid())
                continue;
            const int needed = DrawnTextWidth(bar->fontMetrics(), bar->tabText(i))
                + bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            if (r.width() < needed && bar->elideMode() == Qt::ElideNone)
                clipped << name(*bar, bar->tabText(i));
        }
    }
    for (QHeaderView* header : top.findChildren<QHeaderView*>()) {
        if (!header->isVisible() || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
            if (text.isEmpty())
                continue;
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            if (DrawnTextWidth(header->fontMetrics(), text) + margin > header->sectionSize(i))
                clipped << name(*header, text);
        }
    }
    return clipped;
}

//! Waits, processing events, until `done` holds or `milliseconds` pass; the
//! result says which. Use it as EXPECT_TRUE(WaitUntil(...)) or ASSERT_TRUE:
//! unlike QTRY_*, a time-out then fails the GoogleTest test.
inline bool WaitUntil(const std::function<bool()>& done, int milliseconds = 5000)
{
    return QTest::qWaitFor(done, milliseconds);
}

//! Shows a window and waits until it is on the screen.
inline void ShowAndWait(QWidget& window)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window)) << window.objectName().toStdString();
}

//! Fails the test naming every text cut under `top`, with where and at which font scale.
inline void ExpectNothingClipped(QWidget& top, const std::string& where, double scale = 1.0)
{
    QCoreApplication::processEvents();
    EXPECT_EQ(ClippedTexts(top).join("; ").toStdString(), "") << where << " at font x" << scale;
}

//! Sets the application font `scale` times its size for one test suite and
//! gives the font back afterwards: 1.25 is the 120 dpi of a larger setting.
class ScaledFont {
public:
    explicit ScaledFont(double scale)
        : m_font(QApplication::font())
    {
        QFont font = m_font;
        font.setPointSizeF(m_font.pointSizeF() * scale);
        QApplication::setFont(font);
    }
    ~ScaledFont() { QApplication::setFont(m_font); }
    ScaledFont(const ScaledFont&) = delete;
    ScaledFont& operator=(const ScaledFont&) = delete;

private:
    QFont m_font;
};

} // namespace veltrane::test
