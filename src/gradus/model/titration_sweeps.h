#pragma once
// The two calculations of the titration simulator: the species distribution
// over pH (51 points from pH 2.0 to 12.0, the free H fixed) and the titration
// of the fully protonated ligand with strong base (pH against the degree of
// neutralisation a, no dilution), each point solved from the previous one;
// the percentages of the displayed component; and the protonation-only
// titrations of the four systems. All tables are fixed in size.

#include <array>
#include <optional>

#include "gradus/model/titration_solver.h"
#include "gradus/model/titration_system.h"

namespace veltrane::gradus {

inline constexpr int kSweepPoints = 51;
inline constexpr double kSweepFirstPH = 2.0;
inline constexpr double kSweepStepPH = 0.2;
//! Free H (mol/l) at the start of a titration.
inline constexpr double kStartFreeH = 2.884e-4;
//! Base added per titration step, mol per mol of C.
inline constexpr double kTitrationStep = 0.025;
//! Titration points of the longest titration (n = 2: N = 125).
inline constexpr int kMaxTitrationPoints = 50 * 2 + 25 + 1;
//! Titrant volume per titration step in the demonstration titration, ml.
inline constexpr double kStepVolumeMl = 0.02;

//! Species distribution at the 51 pH points of the sweep.
struct SpeciesDistribution {
    std::array<std::array<double, kMaxComponents>, kSweepPoints> free {}; //!< x_c, mol/l (H included)
    std::array<std::array<double, kMaxSpecies>, kSweepPoints> species {}; //!< c_k, mol/l
    std::array<PointStatus, kSweepPoints> status {};
    std::array<int, kSweepPoints> steps {}; //!< Newton steps per point

    //! pH of point j, 2.0 + 0.2·j (as the nearest double to the decimal value).
    static double pH(int j) { return (20 + 2 * j) / 10.0; }
};

//! Percentages of the display component at the sweep points, single precision:
//! free 100·x_d/T_d and species 100·a[d][k]·c_k/T_d (the hydroxide left at 0).
struct Percentages {
    int display = 0; //!< the component they belong to
    std::array<float, kSweepPoints> free {};
    std::array<std::array<float, kMaxSpecies>, kSweepPoints> species {};
};

//! pH along a titration, points 0..N.
struct TitrationCurve {
    int steps = 0; //!< N; the curve has N + 1 points
    std::array<double, kMaxTitrationPoints> pH {};
    std::array<PointStatus, kMaxTitrationPoints> status {};
    std::array<int, kMaxTitrationPoints> newtonSteps {};

    int points() const { return steps + 1; }
    //! Degree of neutralisation of point i, mol base per mol C: 0.025·i, as the nearest double to the decimal value.
    static double degree(int i) { return i / 40.0; }
    //! dV/dpH (ml per pH unit) of the step to point i at `volume` ml per step;
    //! none for the first point and for a step whose pH equals the previous one.
    std::optional<double> dVdpH(int i, double volume = kStepVolumeMl) const;
};

//! pH sweep from pH 2.0 in steps of 0.2: refreshes ln β, starts every non-H
//! free concentration at 1e-7 mol/l and solves each point from the previous.
void RunPHSweep(TitrationSystem& system, SolverState& state, SpeciesDistribution& out);

//! Percentages of component `system.display` from a species distribution.
void CalcPercentages(const TitrationSystem& system, const SpeciesDistribution& distribution, Percentages& out);

//! Titration of C mol/l of the ligand (the first component), fully protonated
//! (T_H = n·C at a = 0), with strong base: refreshes ln β, starts the free
//! concentrations at 1e-7 (non-H) and 2.884e-4 mol/l (H), then lowers T_H by
//! 0.025·C per step for N = 50·n + 25 steps. The volume does not change. A
//! point whose pH would fall below the previous one keeps the previous pH.
void RunTitration(TitrationSystem& system, double C, SolverState& state, TitrationCurve& out);
inline void RunTitration(TitrationSystem& system, SolverState& state, TitrationCurve& out)
{
    RunTitration(system, system.analytical(), state, out);
}

//! The protonation-only titration of systems 1 to 4 (in list order): the
//! system without its metal species (L and H with the protonated ligands; H
//! alone in system 4) titrated from T_H = n·C into `protonationOnly`; then
//! `system` gets the components and species of the full system. The constants
//! and totals of `system` are kept.
void CalcH1(TitrationSystem& system, SolverState& state, TitrationCurve& protonationOnly);
void CalcH2(TitrationSystem& system, SolverState& state, TitrationCurve& protonationOnly);
void CalcH_1(TitrationSystem& system, SolverState& state, TitrationCurve& protonationOnly);
void CalcH_2(TitrationSystem& system, SolverState& state, TitrationCurve& protonationOnly);

//! The routine above of system `system.number`.
void CalcProtonationOnly(TitrationSystem& system, SolverState& state, TitrationCurve& protonationOnly);

} // namespace veltrane::gradus
