#include "common/window/number_field.h"

#include <QLineEdit>
#include <QTableWidget>
#include <cmath>

#include "common/model/message.h"
#include "common/model/number_parse.h"
#include "common/window/messages.h"
#include "common/window/string_grid.h"
#include "common/window/widgets.h"

namespace veltrane::window {
namespace {

const QString kCaption = QStringLiteral("Error:");

QString numberText(double v)
{
    return QString::number(v, 'g', 10);
}

// "a number from 0 to 100 %", "a whole number of at least 1", "a number".
QString acceptedForm(const NumberRule& rule)
{
    QString form = rule.wholeNumber ? QStringLiteral("a whole number") : QStringLiteral("a number");
    const QString unit = rule.unit.isEmpty() ? QString() : QLatin1Char(' ') + rule.unit;
    if (rule.min && rule.max)
        form += QStringLiteral(" from %1 to %2%3").arg(numberText(*rule.min), numberText(*rule.max), unit);
    else if (rule.min)
        form += QStringLiteral(" of at least %1%2").arg(numberText(*rule.min), unit);
    else if (rule.max)
        form += QStringLiteral(" of at most %1%2").arg(numberText(*rule.max), unit);
    else if (!rule.negativeAllowed)
        form += QStringLiteral(" of 0 or more");
    if (!rule.unit.isEmpty() && !rule.min && !rule.max)
        form += QStringLiteral(" (%1)").arg(rule.unit);
    return form;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + ToQString(VisibleText(ToStdString(text))) + QLatin1Char('"');
}

} // namespace

std::optional<QString> NumberProblem(const QString& text, const NumberRule& rule, const QString& who)
{
    const QString lead = who + QStringLiteral(": ");
    const QString expected = QStringLiteral("Enter ") + acceptedForm(rule)
        + QStringLiteral(", with \".\" (point) as the decimal separator.");
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return lead + QStringLiteral("a number is needed. ") + expected;
    const auto value = ParseDouble(ToStdString(trimmed));
    if (!value) {
        if (trimmed.contains(QLatin1Char(','))) {
            // The decimal-separator notice of the programs, for the one field.
            return lead + quoted(trimmed)
                + QStringLiteral(" is not a number: this software expects \".\" (point) as the decimal separator, "
                                 "not \",\". ")
                + expected;
        }
        return lead + quoted(trimmed) + QStringLiteral(" is not a number. ") + expected;
    }
    const double v = *value;
    const bool whole = std::floor(v) == v && std::fabs(v) < 9.0e15;
    if ((rule.wholeNumber && !whole) || (!rule.negativeAllowed && v < 0) || (rule.min && v < *rule.min)
        || (rule.max && v > *rule.max))
        return lead + quoted(trimmed) + QStringLiteral(" is not accepted here. ") + expected;
    return std::nullopt;
}

std::optional<double> AcceptedNumber(const QString& text, const NumberRule& rule)
{
    if (NumberProblem(text, rule, QString()))
        return std::nullopt;
    return ParseDouble(ToStdString(text.trimmed())).valueOr(0);
}

NumberField::NumberField(const QString& name, const QString& text, NumberRule rule, QWidget* parent)
    : QLineEdit(text, parent)
    , m_rule(std::move(rule))
    , m_committed(text)
{
    setObjectName(name);
    connect(this, &QLineEdit::textChanged, this, &NumberField::onTextChanged);
    connect(this, &QLineEdit::editingFinished, this, &NumberField::onEditingFinished);
}

double NumberField::value() const
{
    return ParseDouble(ToStdString(m_committed.trimmed())).valueOr(0);
}

void NumberField::setRule(NumberRule rule)
{
    m_rule = std::move(rule);
}

void NumberField::onTextChanged(const QString& text)
{
    // A text set by the program (not typed: the modified flag is off) is the
    // field's value from now on when it is one.
    if (!isModified() && !m_reading && AcceptedNumber(text, m_rule))
        m_committed = text;
}

std::optional<double> NumberField::read()
{
    if (m_reading)
        return std::nullopt;
    const QString typed = text();
    if (auto problem = NumberProblem(typed, m_rule, m_rule.label.isEmpty() ? objectName() : m_rule.label)) {
        m_reading = true;
        setText(m_committed);
        setModified(false);
        ShowError(kCaption, *problem);
        m_reading = false;
        return std::nullopt;
    }
    m_committed = typed;
    setModified(false);
    return ParseDouble(ToStdString(typed.trimmed())).valueOr(0);
}

void NumberField::onEditingFinished()
{
    if (m_reading || !isModified())
        return;
    if (auto v = read())
        emit committed(*v);
}

bool ReadFields(std::initializer_list<NumberField*> fields)
{
    for (NumberField* field : fields)
        if (field && !field->read())
            return false;
    return true;
}

QString CellName(const QTableWidget& grid, int column, int row, const CellPlace& place)
{
    const int firstRow = FixedRows(grid);
    QString columnName;
    if (place.captionRow >= 0)
        columnName = Cell(grid, column, place.captionRow).trimmed();
    const QString columnText = columnName.isEmpty() ? QStringLiteral("column %1").arg(column + 1)
                                                    : QStringLiteral("column \"%1\"").arg(columnName);
    QString name = place.page.isEmpty() ? QString() : place.page + QStringLiteral(", ");
    return name + QStringLiteral("row %1, ").arg(row - firstRow + 1) + columnText;
}

void SetNumberColumn(QTableWidget& grid, int column, const NumberRule& rule, const CellPlace& place)
{
    auto* delegate = qobject_cast<NumberCellDelegate*>(grid.itemDelegate());
    if (!delegate) {
        delegate = new NumberCellDelegate(grid, place);
        grid.setItemDelegate(delegate);
    }
    delegate->setColumnRule(column, rule);
}

std::optional<double> ReadNumberCell(
    QTableWidget& grid, int column, int row, const NumberRule& rule, const CellPlace& place, bool emptyAllowed)
{
    const QString text = Cell(grid, column, row);
    if (emptyAllowed && text.trimmed().isEmpty())
        return std::nullopt;
    if (auto problem = NumberProblem(text, rule, CellName(grid, column, row, place))) {
        grid.setCurrentCell(row, column);
        ShowError(kCaption, *problem);
        return std::nullopt;
    }
    return AcceptedNumber(text, rule);
}

NumberCellDelegate::NumberCellDelegate(QTableWidget& grid, CellPlace place)
    : QStyledItemDelegate(&grid)
    , m_grid(grid)
    , m_place(std::move(place))
{
}

void NumberCellDelegate::setColumnRule(int column, NumberRule rule)
{
    std::erase_if(m_rules, [column](const auto& r) { return r.first == column; });
    m_rules.emplace_back(column, std::move(rule));
}

void NumberCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // Emptying a cell is allowed while editing; a calculation that needs the
    // number refuses the empty cell when it reads it.
    if (edit && edit->text().trimmed().isEmpty())
        edit = nullptr;
    for (const auto& [column, rule] : m_rules) {
        if (column != index.column() || !edit)
            continue;
        if (auto problem = NumberProblem(edit->text(), rule, CellName(m_grid, index.column(), index.row(), m_place))) {
            // The cell keeps its earlier text; the message names it.
            ShowError(kCaption, *problem);
            return;
        }
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace veltrane::window
