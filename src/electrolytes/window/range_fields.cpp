#include "electrolytes/window/range_fields.h"

#include <QGridLayout>

#include "common/window/tab_controls.h"
#include "common/window/widgets.h"

namespace veltrane::electrolytes {

using namespace veltrane::window;

namespace {

NumberRule EndRule(const RangeQuantity& quantity, const char* end)
{
    // a range with a largest value is named from 0 to it in the messages
    return NumberRule { .label = quantity.name + ", " + end,
        .unit = quantity.unit,
        .min = quantity.max ? std::optional(0.0) : std::nullopt,
        .max = quantity.max };
}

} // namespace

RangeFields::RangeFields(const QString& startName, const QString& startText, const QString& endName,
    const QString& endText, const RangeQuantity& quantity, QWidget* parent)
    : m_start(MakeRangeEdit(startName, startText, EndRule(quantity, "from"), parent))
    , m_end(MakeRangeEdit(endName, endText, EndRule(quantity, "to"), parent))
{
}

void RangeFields::addTo(QGridLayout& form, int row) const
{
    form.addWidget(m_start, row, 0);
    form.addWidget(MakeLabel("to", m_start->parentWidget()), row, 1);
    form.addWidget(m_end, row, 2);
}

void RangeFields::setQuantity(const RangeQuantity& quantity)
{
    m_start->setRule(EndRule(quantity, "from"));
    m_end->setRule(EndRule(quantity, "to"));
}

RangeTexts RangeFields::texts() const
{
    return { ToStdString(m_start->text()), ToStdString(m_end->text()) };
}

std::optional<RangeTexts> RangeFields::read() const
{
    if (!ReadFields({ m_start, m_end }))
        return std::nullopt;
    return texts();
}

void RangeFields::write(const RangeTexts& range) const
{
    m_start->setText(ToQString(range.start));
    m_end->setText(ToQString(range.end));
}

} // namespace veltrane::electrolytes
