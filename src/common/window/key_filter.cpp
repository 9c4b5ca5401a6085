#include "common/window/key_filter.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace veltrane::window {

CharacterRule NameCharacters()
{
    return [](QChar c) { return c.unicode() >= '(' && c.unicode() <= 'z'; };
}

KeyFilter::KeyFilter(CharacterRule rule, Beep beep, QObject* parent)
    : QObject(parent)
    , m_rule(std::move(rule))
    , m_beep(beep)
{
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste)) {
        const QString pasted = QApplication::clipboard()->text();
        for (QChar c : pasted) {
            if (!m_rule(c)) {
                if (m_beep == Beep::Yes)
                    QApplication::beep();
                return true;
            }
        }
        return false;
    }
    const QString text = key->text();
    if (text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false; // navigation and shortcuts
    const QChar c = text.front();
    if (c == '\b' || c == '\r' || c == '\n' || c == '\t' || c.unicode() == 127 || c.unicode() == 27)
        return false;
    if (m_rule(c))
        return false;
    if (m_beep == Beep::Yes)
        QApplication::beep();
    return true;
}

KeyFilter* InstallKeyFilter(QLineEdit& edit, CharacterRule rule, Beep beep)
{
    auto* filter = new KeyFilter(std::move(rule), beep, &edit);
    edit.installEventFilter(filter);
    return filter;
}

void FilteredCellDelegate::setColumnRule(int column, CharacterRule rule, Beep beep)
{
    std::erase_if(m_rules, [column](const ColumnRule& r) { return r.column == column; });
    m_rules.push_back({ column, std::move(rule), beep });
}

QWidget* FilteredCellDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    for (const ColumnRule& r : m_rules) {
        if (r.column == index.column()) {
            if (auto* edit = qobject_cast<QLineEdit*>(editor))
                InstallKeyFilter(*edit, r.rule, r.beep);
        }
    }
    return editor;
}

void FilterGridColumn(QTableWidget& grid, int column, CharacterRule rule, Beep beep)
{
    auto* delegate = qobject_cast<FilteredCellDelegate*>(grid.itemDelegate());
    if (!delegate) {
        delegate = new FilteredCellDelegate(&grid);
        grid.setItemDelegate(delegate);
    }
    delegate->setColumnRule(column, std::move(rule), beep);
}

} // namespace veltrane::window
