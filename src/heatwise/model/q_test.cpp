#include "heatwise/model/q_test.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace veltrane::heatwise {

double DixonQCritical(int n)
{
    const double x = n;
    return 0.0028 + 0.2265 + 2.1994 / x + 2.6139 / (x * x) - 7.518 / (x * x * x);
}

QTestResult DixonQTest(const std::vector<GraphPoint>& graph)
{
    QTestResult res;
    const std::size_t n = graph.size();
    res.message = Information("Doubtful data were not found \r\nby the Dixon-Q-test.", kAttentionCaption);
    if (n < 2)
        return res;
    // Ascending order by repeated selection of the smallest remaining value;
    // the first of equal values is taken first.
    std::vector<double> left(n);
    for (std::size_t i = 0; i < n; ++i)
        left[i] = std::fabs(graph[i].residual);
    std::vector<double> s(n);
    std::vector<std::size_t> index(n);
    std::vector<bool> taken(n, false);
    for (std::size_t rank = 0; rank < n; ++rank) {
        std::size_t best = n; // none yet
        for (std::size_t i = 0; i < n; ++i)
            if (!taken[i] && (best == n || left[i] < left[best]))
                best = i;
        taken[best] = true;
        s[rank] = left[best];
        index[rank] = best;
    }
    const double range = s[n - 1] - s[0];
    res.q = range > 0.0 ? std::max((s[n - 1] - s[n - 2]) / range, (s[1] - s[0]) / range) : 0.0;
    // One graph point per data row: a few dozen at most.
    res.criticalQ = DixonQCritical(static_cast<int>(n));
    res.row = static_cast<int>(index[n - 1]) + 1;
    res.residual = graph[index[n - 1]].residual;
    if (res.criticalQ >= res.q)
        return res;
    res.doubtful = true;
    res.message = ErrorMessage(
        "Doubtful data were found by the Q-test.\r\nSuch points are marked in red\r\nand can be deleted by user.",
        false, kAttentionCaption);
    return res;
}

} // namespace veltrane::heatwise
