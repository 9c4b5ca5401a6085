#pragma once
// The one number field of every window, and the one rule for numbers typed
// into grid cells.
//
// A field knows its name as the user reads it, its unit and what it accepts
// (negatives or not, whole numbers, a range). Every key reaches the field:
// nothing typed is dropped or rewritten. The text is checked when it is
// committed, that is when the user leaves the field or presses Enter, and when
// a command reads it with read(): a number within the rule becomes the field's
// value; any other text is refused with a message naming the field and what it
// accepts, and the earlier value is shown again. A calculation that reads a
// refused field stops there.

#include <QLineEdit>
#include <QString>
#include <QStyledItemDelegate>
#include <initializer_list>
#include <optional>
#include <vector>

class QTableWidget;

namespace veltrane::window {

//! What a field or a grid column accepts.
struct NumberRule {
    //! The field's name as its label shows it ("Start t", "Background"); grid
    //! cells are named by their page, row and column instead.
    QString label = {};
    //! Written after the range in messages ("°C", "mol/kg"); may be empty.
    QString unit = {};
    bool negativeAllowed = false;
    bool wholeNumber = false;
    //! Inclusive limits; a field whose limits belong to a model (and its own
    //! messages) leaves them open.
    std::optional<double> min = std::nullopt;
    std::optional<double> max = std::nullopt;
};
// Written with designated initializers: NumberRule { .label = "t", .unit = "°C",
// .negativeAllowed = true, .min = -5.0, .max = 50.0 }.

//! Why `text` is not a number `rule` accepts, as a message names it
//! ("Start t: \"2,5\" is not a number. …"); nothing when it is accepted. `who`
//! names the field or the cell.
std::optional<QString> NumberProblem(const QString& text, const NumberRule& rule, const QString& who);
//! The number in `text` when `rule` accepts it.
std::optional<double> AcceptedNumber(const QString& text, const NumberRule& rule);

class NumberField : public QLineEdit {
    Q_OBJECT
public:
    //! A field named `name` (its objectName) showing `text`, which should be accepted.
    NumberField(const QString& name, const QString& text, NumberRule rule, QWidget* parent = nullptr);

    const NumberRule& rule() const { return m_rule; }
    //! Changes what is accepted (a unit chosen beside the field changes the range).
    void setRule(NumberRule rule);
    void setLabel(const QString& label) { m_rule.label = label; }

    //! Commits the text: its number when accepted; otherwise the message naming
    //! the field, the earlier value shown again, and nothing.
    std::optional<double> read();
    //! The number of the text without committing or showing anything (a
    //! pointer read-out's range, a list refreshed while the user types).
    std::optional<double> peek() const { return AcceptedNumber(text(), m_rule); }
    //! The last committed text: what the field goes back to after a refusal.
    QString committedText() const { return m_committed; }
    //! The number of the last committed text (0 when the field was made with a
    //! text that is no number and none was committed since).
    double value() const;

signals:
    //! A text was accepted on leaving the field or Enter.
    void committed(double value);

private:
    void onTextChanged(const QString& text);
    void onEditingFinished();

    NumberRule m_rule;
    QString m_committed;
    bool m_reading = false;
};

//! Reads the fields in turn and stops at the first refused one: the calculation
//! then does not run. True when all were accepted.
bool ReadFields(std::initializer_list<NumberField*> fields);

//! How a grid names its cells in messages: the page it is on; the column names
//! are taken from its caption row (row 0) where it has one.
struct CellPlace {
    QString page;
    int captionRow = 0; //!< -1: the grid has no caption row; columns are numbered
};

//! The name of a cell in messages: "Weak complexation, row 2, column \"lg K(ML)\"".
//! Rows are counted from the first row under the fixed rows.
QString CellName(const QTableWidget& grid, int column, int row, const CellPlace& place);

//! Makes `column` of `grid` a column of numbers: a cell editor's text is
//! checked when it is committed, and a refused text is named in a message while
//! the cell keeps its earlier text.
void SetNumberColumn(QTableWidget& grid, int column, const NumberRule& rule, const CellPlace& place);

//! Reads a number cell of a calculation: the number when `rule` accepts the
//! text; otherwise the message naming the cell, the cell selected, and nothing.
//! An empty cell is refused like any other text unless `emptyAllowed` is set,
//! in which case it gives nothing and no message.
std::optional<double> ReadNumberCell(
    QTableWidget& grid, int column, int row, const NumberRule& rule, const CellPlace& place, bool emptyAllowed = false);

//! The delegate SetNumberColumn installs: one per grid, a rule per column.
class NumberCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    NumberCellDelegate(QTableWidget& grid, CellPlace place);
    void setColumnRule(int column, NumberRule rule);
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QTableWidget& m_grid;
    CellPlace m_place;
    std::vector<std::pair<int, NumberRule>> m_rules;
};

} // namespace veltrane::window
