#pragma once
// Welkin's first two tabs: the oxygen models in pure water and sea water that it
// shares with Brenna, computed under WelkinRules (single precision; humidity
// checked with its fallback; the 25 °C test of Millero's data within half a
// degree; the Garcia-Gordon range test also below 0 °C; temperatures in °C or K).

#include "common/model/gas_pure_water_sweep.h"
#include "common/model/gas_rules.h"
#include "common/model/gas_seawater.h"

namespace veltrane::welkin {

//! O2 in pure water per kg and per litre, single precision.
inline gas::SweepResult<float> CalculatePureWater(const gas::PureWaterInputs& in)
{
    return gas::CalculatePureWater<gas::WelkinRules>(in);
}

//! O2 in sea water by the three methods, single precision.
inline gas::SweepResult<float> CalculateSeawater(const gas::SeawaterInputs& in)
{
    return gas::CalculateSeawater<gas::WelkinRules>(in);
}

} // namespace veltrane::welkin
