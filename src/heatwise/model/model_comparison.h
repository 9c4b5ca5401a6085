#pragma once
// Which equation do the data support? Every equation the point count allows is
// fitted with the same weighting, and the fits are ranked by the small-sample
// Akaike information criterion of the weighted residuals of lg K.

#include <optional>
#include <string>
#include <vector>

#include "heatwise/model/calculation.h"

namespace veltrane::heatwise {

//! Corrected Akaike information criterion, Hurvich & Tsai (1989), Biometrika
//! 76, 297: n·ln(SSR_w/n) + 2k + 2k(k+1)/(n−k−1); NaN when n ≤ k + 1.
double Aicc(double ssrWeighted, int n, int k);
//! Bayesian information criterion, Schwarz (1978), Ann. Stat. 6, 461:
//! n·ln(SSR_w/n) + k·ln n.
double Bic(double ssrWeighted, int n, int k);

//! One equation of the comparison.
struct ComparedModel {
    Model model = Model::VantHoff;
    int k = 0; // fitted parameters, the non-linear ones included
    bool fitted = false; // false: `reason` says why it is not ranked
    std::string reason;
    bool best = false;

    double ssrWeighted = 0.0; // Σ w·(lg K − fit)²
    double aicc = 0.0;
    double deltaAicc = 0.0; // AICc − AICc of the best
    double bic = 0.0;
    //! The model's own figures, as its result boxes show them (empty: not given).
    std::optional<double> s2, sigmaRegress, f, lgK298, sigmaLgK298, dH, sigmaDH, dCp, sigmaDCp;
    std::vector<GraphPoint> graph; // per point, with the residual lg K − fit
};

struct ModelComparison {
    int n = 0;
    Weighting weighting = Weighting::Weighted;
    //! The ranked equations by rising AICc (the best first), then the others
    //! in the order of the model list.
    std::vector<ComparedModel> models;
    //! One line on the best two, e.g. "extended Clarke-Glew is not supported
    //! over Clarke-Glew: ΔAICc = 4.12"; empty when fewer than two are ranked.
    std::string reading;

    int rankedCount() const;
};

//! Name of an equation in a sentence ("van 't Hoff", "extended Clarke-Glew", …).
const char* ModelSentenceName(Model model);

//! The reading of the best two: "<second> is not supported over <best>" when
//! the second has more parameters; else "<best> and <second> are supported
//! alike" for ΔAICc < 2 and "<best> is supported over <second>" from 2 on;
//! each followed by ": ΔAICc = " and the difference with two decimals.
std::string ComparisonReading(const ComparedModel& best, const ComparedModel& second);

//! Fits every equation to rows 1..n of `table` with `weighting`. An equation
//! is ranked when n ≥ k + 2 (AICc needs n − k − 1 > 0) and its fit completes;
//! each search stops after `fitLimit` straight-line fits (0: no limit) or when
//! `monitor` (the progress window) asks it to.
ModelComparison CompareModels(
    const DataTable& table, Weighting weighting, long fitLimit = 1000000, SearchMonitor* monitor = nullptr);

//! How AICc and BIC are computed, for the help text of the comparison.
extern const char* const kComparisonFormulas;

} // namespace veltrane::heatwise
