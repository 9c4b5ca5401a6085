#pragma once
// Key filters of the name edits and name columns of grids (numbers are never
// filtered: a NumberField checks what was typed when it is committed): a key
// that is not accepted is discarded (with the system beep where the window asks for it). Editing keys
// (backspace, delete, arrows, Home/End, Tab, Enter, shortcuts with Ctrl) always
// pass. Pasted text is checked too: a paste holding a refused character is dropped.

#include <QObject>
#include <QStyledItemDelegate>
#include <functional>

class QLineEdit;
class QTableWidget;

namespace veltrane::window {

//! Whether a typed character is accepted.
using CharacterRule = std::function<bool(QChar)>;

//! Characters from "(" to "z": the names of the speciation program's reactants.
CharacterRule NameCharacters();

enum class Beep { No, Yes };

class KeyFilter : public QObject {
    Q_OBJECT
public:
    KeyFilter(CharacterRule rule, Beep beep, QObject* parent = nullptr);
    bool accepts(QChar c) const { return m_rule(c); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CharacterRule m_rule;
    Beep m_beep;
};

//! Installs a filter on an edit (owned by the edit).
KeyFilter* InstallKeyFilter(QLineEdit& edit, CharacterRule rule, Beep beep = Beep::No);

//! A delegate that gives a grid's cell editors the filter of their column;
//! columns without a rule are not filtered.
class FilteredCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setColumnRule(int column, CharacterRule rule, Beep beep);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct ColumnRule {
        int column;
        CharacterRule rule;
        Beep beep;
    };
    std::vector<ColumnRule> m_rules;
};

//! Filters the editors of `column` of a grid (installs a FilteredCellDelegate when needed).
void FilterGridColumn(QTableWidget& grid, int column, CharacterRule rule, Beep beep = Beep::No);

} // namespace veltrane::window
