#include "heatwise/window/parameter_field.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace veltrane::heatwise {

ParameterField::ParameterField(const QString& name, window::NumberRule rule, QWidget* parent)
    : NumberField(name, QString(), std::move(rule), parent)
{
    // A text the program puts in (a transfer, the boxes cleared) is the box's
    // earlier text from then on, as it is for the field itself.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_committing || isModified())
            return;
        if (text.trimmed().isEmpty())
            m_empty = true;
        else if (peek())
            m_empty = false;
    });
    connect(this, &NumberField::committed, this, [this] {
        m_accepted = true;
        m_empty = false;
    });
}

bool ParameterField::readParameter(std::optional<double>& value)
{
    value.reset();
    if (text().trimmed().isEmpty()) {
        setModified(false);
        m_empty = true;
        return true;
    }
    const bool wasEmpty = m_empty;
    m_committing = true;
    value = read();
    m_committing = false;
    if (!value) {
        if (wasEmpty)
            setText(QString());
        return false;
    }
    m_empty = false;
    return true;
}

template <class Commit>
void ParameterField::commitWith(Commit commit)
{
    // An emptied box takes the parameter away: nothing to refuse.
    if (isModified() && text().trimmed().isEmpty()) {
        setModified(false);
        m_empty = true;
    }
    const bool wasEmpty = m_empty;
    const bool typed = isModified();
    m_accepted = false;
    m_committing = true;
    commit();
    m_committing = false;
    if (typed && !isModified() && !m_accepted && wasEmpty)
        setText(QString()); // refused: the box was empty before
}

void ParameterField::focusOutEvent(QFocusEvent* event)
{
    commitWith([&] { NumberField::focusOutEvent(event); });
}

void ParameterField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        commitWith([&] { NumberField::keyPressEvent(event); });
    else
        NumberField::keyPressEvent(event);
}

} // namespace veltrane::heatwise
