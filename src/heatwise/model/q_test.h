#pragma once
// Dixon's Q-test on the residuals of the last fit (Dean & Dixon (1951),
// Anal. Chem. 23, 636), with the critical value as a function of n.

#include <string>
#include <vector>

#include "heatwise/model/fit_results.h"

namespace veltrane::heatwise {

struct QTestResult {
    double q = 0.0;
    double criticalQ = 0.0;
    bool doubtful = false; // Q > Q_crit
    int row = 0; // data row (from 1) of the largest absolute residual
    double residual = 0.0; // its residual
    Message message; // the message the user is shown
};

//! Q = max((s_n − s_(n−1)), (s_2 − s_1)) / (s_n − s_1) of the sorted absolute
//! residuals; Q_crit = 0.0028 + 0.2265 + 2.1994/n + 2.6139/n² − 7.518/n³.
//! All residuals equal (s_n = s_1) give Q = 0: nothing is doubtful.
//! The point of rank n is given by its data row, whatever the order of the
//! temperatures.
QTestResult DixonQTest(const std::vector<GraphPoint>& graph);

//! Q_crit for n points.
double DixonQCritical(int n);

} // namespace veltrane::heatwise
