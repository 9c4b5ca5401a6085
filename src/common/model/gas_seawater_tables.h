#pragma once
// The sea-water tables that Brenna and Welkin share (generated from the
// published equations by src/brenna/tools/make_seawater_tables.py), read by
// TableInterpolate in the precision of the caller.

#include <array>
#include <cstddef>
#include <type_traits>

#include "common/model/water.h"

namespace veltrane::gas {

inline constexpr int kGarciaGordonRows = 41; // S = 0..40 ‰
inline constexpr int kGarciaGordonColumns = 41; // t = 0..40 °C
inline constexpr int kHypersalineRows = 41; // S = 0..200 ‰, step 5
inline constexpr int kHypersalineColumns = 21; // t = 0..100 °C, step 5

extern const double kGarciaGordonValues[kGarciaGordonRows * kGarciaGordonColumns];
extern const double kHypersalineValues[kHypersalineRows * kHypersalineColumns];
extern const double kSeawaterDensityValues[kHypersalineRows * kHypersalineColumns];

namespace detail {
template <class Real, std::size_t N>
const Real* TableValues(const double (&values)[N])
{
    if constexpr (std::is_same_v<Real, double>) {
        return values;
    } else {
        // One single-precision copy per table, made on first use.
        static const auto copy = [&] {
            std::array<Real, N> a {};
            for (std::size_t i = 0; i < N; ++i)
                a[i] = static_cast<Real>(values[i]);
            return a;
        }();
        return copy.data();
    }
}
} // namespace detail

//! O2 in sea water at one atmosphere of water-saturated air, µmol per kg of sea
//! water, S ‰ and t °C (0..40 both), Garcia & Gordon (1992) combined fit for
//! µmol/kg, from the 1 × 1 table.
template <class Real>
Real GarciaGordonTable(Real s, Real t)
{
    const TableView<Real> view { detail::TableValues<Real>(kGarciaGordonValues), kGarciaGordonRows,
        kGarciaGordonColumns };
    return TableInterpolate(view, s, t, 1);
}

//! O2 in sea water and brines, µmol per kg of solution, S 0..200 ‰, t 0..100 °C
//! (step 5), Garcia & Gordon (1992) combined fit for µmol/kg, extrapolated
//! beyond S 42 and t 40 °C.
template <class Real>
Real HypersalineTable(Real s, Real t)
{
    const TableView<Real> view { detail::TableValues<Real>(kHypersalineValues), kHypersalineRows, kHypersalineColumns };
    return TableInterpolate(view, s, t, 5);
}

//! Density of seawater at one atmosphere, kg/l, S 0..200 ‰, t 0..100 °C (step 5),
//! EOS-80 (UNESCO 1981), extrapolated beyond S 42 and t 40 °C.
template <class Real>
Real SeawaterDensityTable(Real s, Real t)
{
    const TableView<Real> view { detail::TableValues<Real>(kSeawaterDensityValues), kHypersalineRows,
        kHypersalineColumns };
    return TableInterpolate(view, s, t, 5);
}

//! A solubility per kg of sea water at S ‰ and t °C as one per litre of it,
//! with the EOS-80 density of the table above.
template <class Real>
Real PerLitreOfSeawater(Real perKg, Real s, Real t)
{
    return perKg * SeawaterDensityTable(s, t);
}

} // namespace veltrane::gas
