#pragma once
// Regression statistics of a final lg K(T) model over all its fitted
// parameters, in double precision. Every equation of the program is linear in
// its parameters p_j when lg K is written as lg K(T) = Σ p_j·φ_j(T) (the
// parameters found by the searches included), so the Jacobian J of the fitted
// lg K is the matrix of the basis values φ_j(T_i).

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "heatwise/model/calculation.h"

namespace veltrane::heatwise {

//! Basis values φ_j(T) of a model at T in K, one per fitted parameter.
using ModelBasis = std::function<std::vector<double>(double kelvin)>;

struct ModelStatistics {
    int n = 0; // data points
    int k = 0; // fitted parameters
    double ssRes = 0.0; // Σ w (lg K − fit)²
    double ssTot = 0.0; // Σ w (lg K − ȳ)², ȳ = Σ w·lg K / Σ w
    double ssReg = 0.0; // ssTot − ssRes
    double r2 = 0.0; // 1 − ssRes/ssTot; NaN (and F too) when every lg K is the same
    double f = 0.0; // (ssReg/(k − 1)) / (ssRes/(n − k))
    double s2 = 0.0; // ssRes/(n − k)
    //! σ regress., %: 100·√(Σ ((lg K − fit)/lg K)² / n); NaN when an lg K is 0.
    double relativeError = 0.0;
    double rFactor = 0.0; // R = √|ssRes / Σ lg K|
    double rLimit = 0.0; // R_lim = √|Σ w·σ² / Σ lg K|
    std::vector<double> fitted; // fitted lg K of rows 1..n
    //! s²·(JᵀWJ)⁻¹; empty when n ≤ k or JᵀWJ is singular.
    std::vector<std::vector<double>> covariance;

    bool hasCovariance() const { return !covariance.empty(); }
    //! σ of the linear combination Σ g_j·p_j: √(gᵀ·C·g); NaN without a covariance.
    double sigma(const std::vector<double>& gradient) const;
    //! σ of parameter j: √C_jj; NaN without a covariance.
    double sigmaOf(std::size_t j) const;
};

//! Weights of rows 1..n: 1 without weighting; the normalised σ-weights
//! (s_max/σ_i)² / Σ (s_max/σ_j)² with it.
std::vector<double> LgKWeights(const DataTable& table, Weighting weighting);

//! Statistics of lg K fitted by Σ p_j·φ_j(T) over rows 1..n of the table (T in
//! column 1, lg K in column 2, σ(lg K) in column 3). Weights: 1 without
//! weighting; the normalised σ-weights (s_max/σ_i)² / Σ (s_max/σ_j)² with it.
ModelStatistics FinalModelStatistics(
    const DataTable& table, Weighting weighting, const std::vector<double>& parameters, const ModelBasis& basis);

//! Number of parameters each equation fits (the non-linear ones included).
int FittedParameterCount(Model model);

//! One line naming the formulas of the statistics.
extern const char* const kStatisticsFormulas;

} // namespace veltrane::heatwise
