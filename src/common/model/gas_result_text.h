#pragma once
// How the result columns of Brenna's and Welkin's tables are written: the
// number in general form (15 significant digits), rounded to fixed decimals.

#include <string>
#include <utility>

#include "common/model/gas_seawater.h"
#include "common/model/number_text.h"

namespace veltrane::gas {

//! A result cell: FixedDecimals of the general-form text.
inline std::string ResultText(double value, int decimals)
{
    return FixedDecimals(GeneralText(value, 15), decimals);
}

//! Decimals of columns 1 and 2 of the seawater table by method.
inline std::pair<int, int> SeawaterDecimals(SeawaterMethod method)
{
    return { method == SeawaterMethod::MilleroData ? 1 : 3, 4 };
}

} // namespace veltrane::gas
