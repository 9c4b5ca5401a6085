#pragma once
// Free concentrations, complex concentrations and precipitated solids of one
// point of a speciation sweep: a damped Newton iteration in the logarithms of
// the free concentrations of the reactants that are not fixed, with the solids
// as extra unknowns taken in when the solution is saturated with them. Mass
// balances: T_j = X_j + Σ_k S_jk c_k + Σ_s P_js M_s, c_k = β_k Π_j C_j^S_jk;
// saturation: lg SP_s = Σ_j P_js lg C_j. The symmetric Newton matrix is solved
// by a root-free Cholesky (LDLᵀ) factorisation. Along a sweep a point starts
// from a first-order (Euler) prediction: the change of the free concentrations
// and solid amounts with the fixed ln C and the totals, from the matrix
// factorised at the previous point; it falls back to the previous solution
// when the prediction's residual is the larger, and after a point that one
// Newton step solved from the previous solution. All storage is fixed in
// size: a solve allocates nothing.

#include <array>

#include "species/model/speciation_profile.h"

namespace veltrane::species {

inline constexpr int kMaxUnknowns = kMaxReactants + kMaxSolids;

//! Solver outcome of one point, the status the tool prints and the tables keep:
//! 1 converged; 2 the iteration limit was reached; 3 the system of equations
//! was singular; 4 the point's concentrations overflow the number range
//! (totals or constants out of all proportion).
enum SolveStatus : int { kConverged = 1, kIterationLimit = 2, kSingular = 3, kBeyondRange = 4 };

class EquilibriumSolver {
public:
    // Inputs, set by the sweep.
    int reactantCount = 0;
    std::array<bool, kMaxReactants> fixed {};
    //! ln of the free concentration (mol/l): set for fixed reactants, computed for the others.
    std::array<double, kMaxReactants> lnC {};
    //! Total concentrations in mol/l of the free reactants (a total of 0 is
    //! replaced by √tiny by the solve).
    std::array<double, kMaxReactants> total {};
    int complexCount = 0;
    std::array<double, kMaxConstants> lnBeta {};
    std::array<std::array<int, kMaxReactants>, kMaxConstants> complexCoefficients {};
    int solidCount = 0; // active solids
    std::array<double, kMaxSolids> lnSP {};
    std::array<std::array<int, kMaxReactants>, kMaxSolids> solidCoefficients {};

    // State carried from point to point: free concentrations of the free
    // reactants in reactant order (mol/l) and solid amounts (mol per litre of solution).
    std::array<double, kMaxReactants> freeConcentration {};
    std::array<double, kMaxSolids> solidAmount {};

    // Outputs besides lnC and the state.
    std::array<double, kMaxConstants> complexConcentration {};
    //! lg (ion activity product / SP) of every active solid at the point
    //! reached: above 0 supersaturated, below 0 undersaturated.
    std::array<double, kMaxSolids> saturationIndex {};
    int status = kConverged;
    int iterations = 0; // Newton steps taken in the last solve
    //! Start points from the first-order prediction along the sweep (on by
    //! default; off, every point starts from the previous point's solution).
    bool predict = true;

    //! Loads the reactants, constants and active solids of a profile whose lg
    //! values are parsed; no reactant fixed yet; clears the state.
    void Load(const SpeciationProfile& profile);
    //! State cleared: the next solve starts from 0.001 × each total.
    void ClearState();
    //! Solves one point; returns the status (1 converged, 2 iteration limit, 3 singular).
    int SolveEquilibrium();
    //! True when every reactant of active solid s is fixed: its amount is then
    //! no unknown of the point; it stays 0 and only its saturation index is found.
    bool solidOfFixedReactants(int s) const;

    static const double kTiny;
    static const double kLnTiny;

private:
    void ComputeSpecies();
    double Evaluate(bool precipitation);
    bool FactorAndSolve(int m);
    void Substitute(int m);
    bool PredictStart(double& startF);
    bool anySolid() const;
    void Finish();

    int m_freeCount = 0;
    std::array<int, kMaxReactants> m_freeReactant {}; // reactant index of free reactant i
    std::array<double, kMaxReactants> m_residual {};
    std::array<std::array<double, kMaxUnknowns>, kMaxUnknowns> m_a {};
    std::array<double, kMaxUnknowns> m_b {};
    std::array<double, kMaxUnknowns> m_d {};
    std::array<double, kMaxReactants> m_stepBase {}; // free concentrations before the last step
    std::array<double, kMaxReactants> m_lastStepLn {}; // the last step of each ln X
    std::array<double, kMaxSolids> m_lastStepM {};
    int m_takenCount = 0;
    std::array<int, kMaxSolids> m_taken {};
    std::array<double, kMaxSolids> m_saturation {};
    std::array<bool, kMaxSolids> m_fixedSolid {};

    // The previous point: its fixed ln C and totals, and the factorisation
    // last made (its size and the solids it held), for the prediction.
    bool m_previousValid = false;
    std::array<bool, kMaxReactants> m_previousFixed {};
    std::array<double, kMaxReactants> m_previousLnC {};
    std::array<double, kMaxReactants> m_previousTotal {};
    bool m_factorValid = false;
    bool m_predictNext = true;
    bool m_predicted = false;
    int m_factorTakenCount = 0;
    std::array<int, kMaxSolids> m_factorTaken {};
    std::array<double, kMaxConstants> m_complexShift {};
    std::array<double, kMaxReactants> m_savedX {};
    std::array<double, kMaxSolids> m_savedM {};
};

} // namespace veltrane::species
