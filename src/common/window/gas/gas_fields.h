#pragma once
// The number fields of the gas programs' tabs (Brenna's and Welkin's): what a
// temperature, an amount and a humidity accept; the groups of fields the tabs
// share (two edits with their unit, a range "from … to", the pressure with its
// unit, the humidity with its bar) added to a tab's inputs grid; the check of
// the humidity; and the result cells with their fixed decimals.

#include <QStringList>
#include <optional>
#include <vector>

#include "common/window/number_field.h"

class QGridLayout;
class QLabel;
class QRadioButton;
class QScrollBar;

namespace veltrane::window {
class ChoiceGroup;
}

namespace veltrane::window::gastabs {

//! What a program sets on the pure-water and sea-water tabs it shares.
struct GasTabSettings {
    //! Humidity bar positions per percent: 1 (bar 0..100, whole percents) or
    //! 10 (bar 0..1000, the humidity written with one decimal).
    int humidityScale = 1;
    //! Leaving the humidity edit (or Enter in it) checks the humidity and moves
    //! the bar to it (CheckHumidityOnCommit).
    bool humidityChecked = false;
    //! Pure water: the chart title is "Oxygen solubility (" + model + ")", and
    //! choosing a model, moving the humidity bar or " Calculate" hide the 3D
    //! window and clear its ranges-set mark; otherwise the title is
    //! "Oxygen solubility in water(" + model + ")".
    bool modelTitles = false;
    //! Sea water: a temperature unit (°C or K, `rg_tck`) beside the temperature edit.
    bool seawaterTemperatureUnit = false;
};

//! Brenna's tabs.
inline constexpr GasTabSettings kBrennaTabSettings {};
//! Welkin's tabs: humidity bars 0..1000 with checked edits, the model in the
//! pure-water chart title, temperatures of the sea-water tab in °C or K.
inline constexpr GasTabSettings kWelkinTabSettings { 10, true, true, true };

//! A temperature: in °C it may be below 0, in K it may not. The ranges belong
//! to the models, which name them in their own messages.
NumberRule TemperatureRule(const QString& label, bool kelvin);
//! A quantity that is never negative (a pressure, a concentration, a salinity,
//! a percentage); its range, where it has one, is the model's.
NumberRule AmountRule(const QString& label, const QString& unit);
//! The humidity edits: a percentage from 0 to 100.
NumberRule HumidityRule();

// The groups of fields below are added to the four-column inputs grid of a tab
// from `row` on; `row` is moved past them.

//! An edit of a group: its label (named `labelName`), its name, its first text
//! and what it accepts (the rule's label is the label's text).
struct LabelledField {
    QString labelName;
    QString label;
    QString name;
    QString text;
    NumberRule rule;
};

//! Each of `widgets` on a row of its own, across the four columns.
void AddFullRows(QGridLayout& form, int& row, std::initializer_list<QWidget*> widgets);

//! Two edits one above the other, each after its label, with the choice of
//! their unit beside them (the first chosen; none when `units` is empty).
struct FieldPair {
    QLabel* startLabel = nullptr;
    NumberField* start = nullptr;
    QLabel* endLabel = nullptr;
    NumberField* end = nullptr;
    ChoiceGroup* unit = nullptr;
    //! Shows or hides the first edit with its label (a sweep's start, not
    //! needed when the other quantity is swept).
    void showStart(bool shown) const;
};
FieldPair AddFieldPair(QGridLayout& form, int& row, LabelledField start, LabelledField end,
    const QString& unitName = {}, const QStringList& units = {});

//! A range on one row: "from" and its edit, "to" and its edit; the fields'
//! `label` names them in messages ("S from").
struct FromTo {
    NumberField* start = nullptr;
    NumberField* end = nullptr;
};
FromTo AddFromTo(QGridLayout& form, int& row, const LabelledField& start, const LabelledField& end, int width = 70);

//! A range of salinity or chlorinity: the choice of the two on a row (the
//! salinity chosen), the range's label "S, ‰" and the range "from … to".
struct SalinityRange {
    QRadioButton* salinity = nullptr;
    QRadioButton* chlorinity = nullptr;
    QLabel* label = nullptr;
    FromTo range;
};
//! `names`: the salinity and chlorinity buttons and the range label.
SalinityRange AddSalinityRange(
    QGridLayout& form, int& row, const QStringList& names, const LabelledField& start, const LabelledField& end);

//! The external pressure: its edit after the label "Pressure" and the choice
//! of its unit under them, mm Hg chosen. Choosing a unit writes the normal
//! pressure in it ("1.0", "760" or "101.325") into the edit, whose rule names the unit.
struct PressureFields {
    NumberField* field = nullptr;
    ChoiceGroup* unit = nullptr;
};
PressureFields AddPressureFields(QGridLayout& form, int& row, const QString& labelName, const QString& name,
    const QString& unitName, int width = 90);

//! The humidity: its edit (HumidityRule, "100") in column `fieldColumn` after
//! the label "Humidity, %" and its bar under them, at 100 % (`scale` positions
//! a percent; steps of 1 and 10 percent).
struct HumidityFields {
    NumberField* field = nullptr;
    QScrollBar* bar = nullptr;
};
HumidityFields AddHumidityFields(QGridLayout& form, int& row, const QString& labelName, const QString& name,
    const QString& barName, int scale = 1, int width = 90, int fieldColumn = 1);

//! Reads the fields of `page` that are shown (ReadFields); a field hidden by the
//! page's switches is not an input of the calculation and is passed over.
bool ReadShownFields(const QWidget& page, std::initializer_list<NumberField*> fields);

//! Reads a humidity edit for a calculation: a number outside 0..100 is refused
//! with "Humidity must be in 0-100%" ("Error:"), any other text as the field's
//! rule refuses it; either way the field shows its earlier value again.
std::optional<double> ReadHumidity(NumberField& field);
//! Leaving the humidity edit, or Enter in it, reads it as ReadHumidity does; an
//! accepted humidity moves `bar` to it × `scale` (without running the bar's
//! handler). The text typed stays as it is.
void CheckHumidityOnCommit(NumberField& field, QScrollBar& bar, int scale);
//! The text a humidity bar writes into its edit at `position`.
QString HumidityText(int position, int scale);

//! Result cells of the gas programs: each value with `decimals` fixed decimals
//! (rounded from its general form).
template <class Real>
QStringList ResultCells(const std::vector<Real>& values, int decimals);

} // namespace veltrane::window::gastabs
