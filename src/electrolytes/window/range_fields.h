#pragma once
// The two number fields of a tab's range, "from" and "to" side by side: what
// they accept (not negative; a largest value where the quantity has one), the
// names the messages give them ("Salinity range, from"), and the range they
// hand to a calculation.

#include <QString>
#include <optional>

#include "common/window/number_field.h"
#include "electrolytes/model/sweep_range.h"

class QGridLayout;
class QWidget;

namespace veltrane::electrolytes {

//! The quantity a range is typed in.
struct RangeQuantity {
    QString name; //!< "Concentration range": the fields are "… , from" and "… , to"
    QString unit; //!< "mol/kg"
    std::optional<double> max = std::nullopt; //!< open where the model limits the range with its own message
};

class RangeFields {
public:
    RangeFields(const QString& startName, const QString& startText, const QString& endName, const QString& endText,
        const RangeQuantity& quantity, QWidget* parent);

    window::NumberField& start() const { return *m_start; }
    window::NumberField& end() const { return *m_end; }
    //! Lays the fields out in `row` of a tab's inputs: from, "to", up to.
    void addTo(QGridLayout& form, int row) const;
    //! Another quantity chosen beside the fields (molal or molar, salinity or chlorinity).
    void setQuantity(const RangeQuantity& quantity);

    //! The texts as shown.
    RangeTexts texts() const;
    //! The texts once both fields accept them; otherwise the refused one is
    //! named in a message, shows its earlier value again, and nothing is returned.
    std::optional<RangeTexts> read() const;
    //! Shows the range a calculation settled on.
    void write(const RangeTexts& range) const;

private:
    window::NumberField* m_start = nullptr;
    window::NumberField* m_end = nullptr;
};

} // namespace veltrane::electrolytes
