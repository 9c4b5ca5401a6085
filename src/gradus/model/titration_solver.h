#pragma once
// Free concentrations of one point of the titration simulator by Newton's
// method in the logarithms of the free concentrations of the working
// components. Mass balances: T_c = x_c + Σ_k a[c][k]·c_k with
// c_k = β_k Π_c x_c^a[c][k]. The symmetric Newton matrix (at most 3 × 3) is
// solved by a root-free Cholesky (LDLᵀ) factorisation without pivoting. The
// state is fixed in size: a solution allocates nothing.

#include <array>
#include <cstdint>

#include "gradus/model/titration_system.h"

namespace veltrane::gradus {

//! Newton steps allowed per point.
inline constexpr int kIterationLimit = 100;
//! Mass-balance tolerance relative to the total.
inline constexpr double kToleranceFactor = 1e-4;
//! Free concentration (mol/l) of every component but H at the start of a sweep.
inline constexpr double kStartFree = 1e-7;

enum class PointStatus : std::uint8_t {
    Converged, //!< every mass balance within its tolerance
    IterationLimit, //!< 100 Newton steps taken; the point keeps the last iterate
};

//! The solver's state, carried from point to point of a sweep (continuation).
struct SolverState {
    std::array<double, kMaxComponents> x {}; //!< free concentrations, mol/l
    std::array<double, kMaxComponents> lastStep {}; //!< last Newton step of each x, mol/l
    std::array<double, kMaxComponents> r {}; //!< residuals of the mass balances, mol/l
    std::array<std::array<double, kMaxComponents>, kMaxComponents> J {}; //!< Newton matrix, then its factors
    std::array<double, kMaxComponents> delta {}; //!< solution of J·δ = r
    std::array<double, kMaxSpecies> c {}; //!< species concentrations, mol/l
    int steps = 0; //!< Newton steps taken by the last solution
};

//! c_k = exp(ln β_k + Σ_c a[c][k]·ln x_c) for every species, from the free
//! concentrations in `state.x` (mol/l) and `system.beta`, all positive.
void SpeciesConcentrations(const TitrationSystem& system, SolverState& state);

//! Each iteration first takes back half of the last step of every working
//! component while any of them is not positive, so the free concentrations
//! stay positive. Converged when |r_c| ≤ 1e-4·|T_c| (for H: 1e-4 times the
//! larger of |T_H| and the sum of the magnitudes of its balance's terms); after
//! 100 steps the last iterate is kept. On return `state.c` holds the species
//! at the returned free concentrations.

//! Solves the mass balances of every component but H at the free H
//! concentration h (mol/l), starting from `state.x`.
PointStatus SolveAtFixedPH(const TitrationSystem& system, double h, SolverState& state);

//! Solves the mass balances of every component, H included, at the totals
//! `system.T`, starting from `state.x`. A negative T_H stands for excess base.
PointStatus SolveAtTotals(const TitrationSystem& system, SolverState& state);

//! Solves J·δ = r for the first m unknowns by J = L·D·Lᵀ (J symmetric, its
//! upper triangle read). A pivot that is not positive (or not a number)
//! leaves the system unsolved: δ = r, and false is returned.
bool FactorAndSolve(int m, SolverState& state);

} // namespace veltrane::gradus
