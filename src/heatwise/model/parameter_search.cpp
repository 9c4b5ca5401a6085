#include "heatwise/model/parameter_search.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "heatwise/model/line_fit.h"

namespace veltrane::heatwise {

WalkRow HeatCapacityWalk()
{
    return {};
}

WalkRow ValentinerWalk()
{
    WalkRow row;
    row.xStart = -1.0e6;
    row.pStart = 2.0e6;
    row.hStart = std::sqrt(2.0e6);
    row.sentinel = 1.0e20;
    row.stop = 0.05;
    row.capacity = 10000;
    return row;
}

double HeatCapacityTerm(double kelvin)
{
    return std::log(kelvin / kTheta) + kTheta / kelvin - 1.0;
}

double HeatCapacitySlopeTerm(double kelvin)
{
    return kelvin / kTheta - kTheta / kelvin - 2.0 * std::log(kelvin / kTheta);
}

WalkResult Walk(const WalkRow& row, const std::function<Trial(double)>& objective)
{
    WalkResult res;
    res.lastSsr = std::numeric_limits<double>::infinity();
    // G[1..capacity] positions of the pass, F[j + 1] their SSR, F[1] the sentinel.
    std::vector<double> g(row.capacity + 2), f(row.capacity + 3);
    double s = 1.0, h = row.hStart, x = row.xStart, pOld = 0.0, p = row.pStart;
    long k = 1;
    while (std::fabs(pOld - p) > row.stop) {
        bool reversed = false;
        std::size_t m = 0;
        for (;;) { // one pass, walked again in reverse once if it rises at its second position
            f[1] = row.sentinel;
            m = 1;
            for (;;) {
                if (m > row.capacity) {
                    std::size_t best = 1;
                    for (std::size_t j = 2; j <= row.capacity; ++j)
                        if (f[j + 1] < f[best + 1])
                            best = j;
                    pOld = p;
                    p = g[best];
                    x = g[best];
                    res.capacityReached = true;
                    goto done;
                }
                const Trial t = objective(x);
                ++res.trials;
                if (t.kind == Trial::Break) {
                    res.broken = true;
                    goto done;
                }
                if (t.kind == Trial::ScanStop) {
                    res.scanStopped = true;
                    goto done;
                }
                res.lastSsr = t.ssr;
                g[m] = x;
                f[m + 1] = t.ssr;
                if (m == 1 && f[2] > f[1])
                    f[1] = f[2]; // a first position above the sentinel does not end the pass
                x += h;
                ++m;
                if (f[m] > f[m - 1])
                    break;
            }
            --m; // g[m] is the position whose SSR rose; m ≥ 1
            if (m >= 3)
                break;
            if (reversed) { // cannot recur with a deterministic objective: keep the lower position
                pOld = p;
                p = g[1];
                x = g[1];
                goto done;
            }
            // Rose at the second position: the minimum lies behind the first; walk
            // back from the second position, which now comes first.
            reversed = true;
            h = -h;
            s = -s;
            x = g[2];
        }
        {
            const double den = f[m + 1] - 2.0 * f[m] + f[m - 2];
            double d = (f[m + 1] - f[m - 1]) / den * h / 2.0;
            if (!std::isfinite(d))
                d = 0.0;
            pOld = p;
            p = g[m - 1] + h * d;
            const double hNew = std::sqrt(std::fabs(g[m] - g[m - 2])) / static_cast<double>(k);
            if (f[m - 1] >= f[m + 1]) {
                x = g[m];
                s = -s;
            } else {
                x = g[m - 2];
            }
            h = s * hNew;
            ++k;
        }
    }
done:
    res.p = p;
    res.pOld = pOld;
    res.x = x;
    return res;
}

WalkResult WalkHeatCapacity(Calculation& calc, int xColumn)
{
    DataTable& t = calc.table;
    const int mode = calc.mode() + kQuietFit;
    return Walk(HeatCapacityWalk(), [&](double trial) {
        for (int i = 1; i <= t.n; ++i)
            t.at(i, kColCorrected) = static_cast<float>(t.at(i, kColLgK) + trial * t.at(i, kColBasis));
        const LineFit fit = FitLine(calc, xColumn, kColCorrected, kColSigma, mode);
        if (fit.broken)
            return Trial { Trial::Break, 0.0 };
        return Trial { Trial::Value, fit.ssr };
    });
}

WalkResult WalkValentiner(Calculation& calc, int xColumn)
{
    DataTable& t = calc.table;
    const int mode = calc.mode() + kQuietFit;
    std::vector<double> lnT(static_cast<std::size_t>(t.n));
    for (int i = 1; i <= t.n; ++i)
        lnT[ZeroBased(i)] = std::log(static_cast<double>(t.at(i, kColT)));
    return Walk(ValentinerWalk(), [&](double trial) {
        for (int i = 1; i <= t.n; ++i)
            t.at(i, kColCorrected) = static_cast<float>(t.at(i, kColLgK) - trial * lnT[ZeroBased(i)]);
        const LineFit fit = FitLine(calc, xColumn, kColCorrected, kColSigma, mode);
        if (fit.broken)
            return Trial { Trial::Break, 0.0 };
        return Trial { Trial::Value, fit.ssr };
    });
}

NestedResult NestedSearch(Calculation& calc)
{
    DataTable& t = calc.table;
    const int mode = calc.mode();
    const auto points = static_cast<std::size_t>(t.n);
    std::vector<double> gTerm(points), hTerm(points);
    for (int i = 1; i <= t.n; ++i) {
        gTerm[ZeroBased(i)] = HeatCapacityTerm(t.at(i, kColT)) / kRLn10;
        hTerm[ZeroBased(i)] = HeatCapacitySlopeTerm(t.at(i, kColT)) * kTheta / kTwoRLn10;
    }
    struct Record {
        double d, c, s;
    };
    NestedResult res;
    res.dLo = -500.0;
    res.dHi = 500.0;
    bool found = false;
    int pass = 0;
    do {
        ++pass;
        const double step = std::sqrt(std::fabs(res.dHi - res.dLo)) / pass;
        double d = res.dLo;
        std::vector<Record> records;
        bool scanStopped = false;
        do {
            const WalkResult w = Walk(HeatCapacityWalk(), [&](double trial) {
                for (int i = 1; i <= t.n; ++i) {
                    const std::size_t p = ZeroBased(i);
                    t.at(i, kColCorrected) = static_cast<float>(t.at(i, kColLgK) - trial * gTerm[p] - d * hTerm[p]);
                }
                if (t.at(1, kColCorrected) < 0.0f)
                    return Trial { Trial::ScanStop, 0.0 };
                if (calc.counter.countLeanFit())
                    return Trial { Trial::Break, 0.0 };
                return Trial { Trial::Value, LeanFitLine(t, kColX, kColCorrected, kColSigma, mode).ssr };
            });
            if (w.broken) {
                res.broken = true;
                res.passes = pass;
                return res;
            }
            records.push_back({ d, w.p, w.lastSsr });
            scanStopped = w.scanStopped;
            d += step;
        } while (!scanStopped && d < res.dHi);

        const std::size_t none = records.size();
        std::size_t best = none;
        for (std::size_t j = 0; j < records.size(); ++j)
            if (records[j].s < 1000.0 && (best == none || records[j].s < records[best].s))
                best = j;
        if (best == none) {
            if (!found) {
                res.failed = true;
                res.message
                    = "The extended Clarke - Glew search found no minimum: the corrected lg K of the first data "
                      "point is negative for every trial value of DeltaCp (this equation needs lg K > 0 at the "
                      "first data point).";
            } else {
                res.message = "The extended Clarke - Glew search ended early: no walk of pass " + std::to_string(pass)
                    + " completed; the result of the previous pass is kept.";
            }
            break;
        }
        found = true;
        res.dLo = best > 0 ? records[best - 1].d : records[best].d - step;
        res.dHi = best + 1 < records.size() ? records[best + 1].d : records[best].d + step;
        res.dCp = records[best].c;
    } while (std::fabs(res.dLo - res.dHi) >= 0.05);
    res.passes = pass;
    return res;
}

} // namespace veltrane::heatwise
