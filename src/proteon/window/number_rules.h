#pragma once
// What the number fields of Proteon's pages accept, named as the pages show
// them. The ranges a model checks with its own messages (the molality limit of
// an equation, the salinity range of sea-water data) are left to the model: a
// field refuses what is no number or is negative.

#include <QString>

#include "common/window/number_field.h"

namespace veltrane::proteon {

//! One end of a range typed in `quantity` ("Concentration range"): the field
//! is named "Concentration range, from" or "…, to".
inline window::NumberRule RangeEndRule(const QString& quantity, const QString& unit, bool upper)
{
    return { .label = quantity + (upper ? ", to" : ", from"), .unit = unit };
}

//! Gives both ends of a sea-water range the rule of the scale chosen beside them.
inline void SetSalinityRules(window::NumberField& from, window::NumberField& to, bool chlorinity)
{
    const QString quantity = chlorinity ? "Chlorinity range" : "Salinity range";
    const QString unit = chlorinity ? "g/kg" : "‰";
    from.setRule(RangeEndRule(quantity, unit, false));
    to.setRule(RangeEndRule(quantity, unit, true));
}

} // namespace veltrane::proteon
