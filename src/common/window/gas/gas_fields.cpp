#include "common/window/gas/gas_fields.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

#include "common/model/gas_result_text.h"
#include "common/model/number_parse.h"
#include "common/window/messages.h"
#include "common/window/tab_controls.h"
#include "common/window/widgets.h"

namespace veltrane::window::gastabs {

namespace {

const QString kHumidityMessage = QStringLiteral("Humidity must be in 0-100%");

//! Checks a humidity edit when the user leaves it or presses Enter in it,
//! before the field commits the text itself.
class HumidityCheck : public QObject {
public:
    HumidityCheck(NumberField& field, QScrollBar& bar, int scale)
        : QObject(&field)
        , m_field(field)
        , m_bar(bar)
        , m_scale(scale)
    {
        field.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_field && m_field.isModified() && committing(*event)) {
            if (auto h = ReadHumidity(m_field)) {
                const QSignalBlocker block(&m_bar);
                m_bar.setValue(static_cast<int>(std::lround(*h * m_scale)));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool committing(const QEvent& event)
    {
        if (event.type() == QEvent::KeyPress) {
            const int key = static_cast<const QKeyEvent&>(event).key();
            return key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        // a message box or a menu taking the focus for a moment is no leaving
        return event.type() == QEvent::FocusOut
            && static_cast<const QFocusEvent&>(event).reason() != Qt::PopupFocusReason
            && static_cast<const QFocusEvent&>(event).reason() != Qt::ActiveWindowFocusReason;
    }

    NumberField& m_field;
    QScrollBar& m_bar;
    int m_scale;
};

} // namespace

NumberRule TemperatureRule(const QString& label, bool kelvin)
{
    return NumberRule {
        .label = label, .unit = kelvin ? QStringLiteral("K") : QStringLiteral("°C"), .negativeAllowed = !kelvin
    };
}

NumberRule AmountRule(const QString& label, const QString& unit)
{
    return NumberRule { .label = label, .unit = unit };
}

NumberRule HumidityRule()
{
    // ReadHumidity names a number outside the range in the models' own words;
    // the range here refuses one that is committed some other way
    return NumberRule { .label = QStringLiteral("Humidity"), .unit = QStringLiteral("%"), .min = 0.0, .max = 100.0 };
}

namespace {

NumberField* MakeField(LabelledField f, QWidget* parent, int width)
{
    f.rule.label = f.label;
    return MakeNumberField(f.name, f.text, f.rule, parent, width);
}

const QStringList kPressureUnits { "bar", "mm Hg", "kPa" };

} // namespace

void AddFullRows(QGridLayout& form, int& row, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets)
        form.addWidget(w, row++, 0, 1, 4);
}

void FieldPair::showStart(bool shown) const
{
    start->setVisible(shown);
    startLabel->setVisible(shown);
}

FieldPair AddFieldPair(QGridLayout& form, int& row, LabelledField start, LabelledField end, const QString& unitName,
    const QStringList& units)
{
    QWidget* parent = form.parentWidget();
    FieldPair pair;
    pair.startLabel = MakeLabel(start.label, parent, start.labelName);
    pair.start = MakeField(start, parent, 90);
    pair.endLabel = MakeLabel(end.label, parent, end.labelName);
    pair.end = MakeField(end, parent, 90);
    form.addWidget(pair.startLabel, row, 0);
    form.addWidget(pair.start, row, 1);
    if (!units.isEmpty()) {
        pair.unit = new ChoiceGroup(unitName, "", units, 0, parent);
        form.addWidget(pair.unit, row, 2, 2, 2);
    }
    ++row;
    form.addWidget(pair.endLabel, row, 0);
    form.addWidget(pair.end, row++, 1);
    return pair;
}

FromTo AddFromTo(QGridLayout& form, int& row, const LabelledField& start, const LabelledField& end, int width)
{
    QWidget* parent = form.parentWidget();
    FromTo range { MakeField(start, parent, width), MakeField(end, parent, width) };
    form.addWidget(MakeLabel("from", parent, start.labelName), row, 0);
    form.addWidget(range.start, row, 1);
    form.addWidget(MakeLabel("to", parent, end.labelName), row, 2);
    form.addWidget(range.end, row++, 3);
    return range;
}

SalinityRange AddSalinityRange(
    QGridLayout& form, int& row, const QStringList& names, const LabelledField& start, const LabelledField& end)
{
    QWidget* parent = form.parentWidget();
    SalinityRange s;
    s.salinity = MakeRadio(names.value(0), "Salinity", true, parent);
    s.chlorinity = MakeRadio(names.value(1), "Chlorinity", false, parent);
    form.addWidget(s.salinity, row, 0, 1, 2);
    form.addWidget(s.chlorinity, row++, 2, 1, 2);
    s.label = MakeLabel("S, ‰", parent, names.value(2));
    form.addWidget(s.label, row++, 0, 1, 4);
    s.range = AddFromTo(form, row, start, end);
    return s;
}

PressureFields AddPressureFields(
    QGridLayout& form, int& row, const QString& labelName, const QString& name, const QString& unitName, int width)
{
    QWidget* parent = form.parentWidget();
    PressureFields p;
    form.addWidget(MakeLabel("Pressure", parent, labelName), row, 0);
    p.field = MakeNumberField(name, "760", AmountRule("Pressure", "mm Hg"), parent, width);
    form.addWidget(p.field, row++, 1);
    p.unit = new ChoiceGroup(unitName, "", kPressureUnits, 1, parent, Qt::Horizontal);
    form.addWidget(p.unit, row++, 0, 1, 4);
    p.unit->onChanged([p] {
        static const char* const kNormal[] = { "1.0", "760", "101.325" };
        const int unit = p.unit->index();
        p.field->setRule(AmountRule("Pressure", kPressureUnits.value(unit)));
        p.field->setText(kNormal[unit]);
    });
    return p;
}

HumidityFields AddHumidityFields(QGridLayout& form, int& row, const QString& labelName, const QString& name,
    const QString& barName, int scale, int width, int fieldColumn)
{
    QWidget* parent = form.parentWidget();
    HumidityFields h;
    form.addWidget(MakeLabel("Humidity, %", parent, labelName), row, 0, 1, fieldColumn);
    h.field = MakeNumberField(name, "100", HumidityRule(), parent, width);
    form.addWidget(h.field, row++, fieldColumn);
    h.bar = MakeScrollBar(barName, Qt::Horizontal, 0, 100 * scale, 100 * scale, parent);
    h.bar->setSingleStep(scale);
    h.bar->setPageStep(10 * scale);
    form.addWidget(h.bar, row++, 0, 1, 4);
    return h;
}

bool ReadShownFields(const QWidget& page, std::initializer_list<NumberField*> fields)
{
    for (NumberField* field : fields)
        if (field && field->isVisibleTo(&page) && !field->read())
            return false;
    return true;
}

std::optional<double> ReadHumidity(NumberField& field)
{
    const auto typed = ParseDouble(ToStdString(field.text().trimmed()));
    if (typed && (*typed < 0 || *typed > 100)) {
        field.setText(field.committedText());
        ShowError(QStringLiteral("Error:"), kHumidityMessage);
        return std::nullopt;
    }
    return field.read();
}

void CheckHumidityOnCommit(NumberField& field, QScrollBar& bar, int scale)
{
    new HumidityCheck(field, bar, scale);
}

QString HumidityText(int position, int scale)
{
    return scale == 1 ? QString::number(position) : QString::number(double(position) / scale, 'f', 1);
}

template <class Real>
QStringList ResultCells(const std::vector<Real>& values, int decimals)
{
    QStringList cells;
    for (Real v : values)
        cells << ToQString(veltrane::gas::ResultText(static_cast<double>(v), decimals));
    return cells;
}
template QStringList ResultCells<double>(const std::vector<double>&, int);
template QStringList ResultCells<float>(const std::vector<float>&, int);

} // namespace veltrane::window::gastabs
