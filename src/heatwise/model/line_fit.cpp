#include "heatwise/model/line_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "common/model/number_text.h"
#include "heatwise/model/result_format.h"

namespace veltrane::heatwise {
namespace {

using Weights = std::array<float, kMaxPoints>;

void fillWeights(const DataTable& table, int sigmaColumn, int mode, Weights& w)
{
    const int n = table.n;
    if ((mode & 0xFF) == 0) {
        std::fill(w.begin(), w.begin() + n, 1.0f);
        return;
    }
    double sMax = 0.0;
    for (int i = 1; i <= n; ++i)
        sMax = std::max(sMax, static_cast<double>(table.at(i, sigmaColumn)));
    double sum = 0.0;
    std::array<double, kMaxPoints> v {};
    for (int i = 1; i <= n; ++i) {
        const double q = sMax / table.at(i, sigmaColumn);
        const std::size_t p = ZeroBased(i);
        v[p] = q * q;
        sum += v[p];
    }
    for (int i = 1; i <= n; ++i)
        w[ZeroBased(i)] = static_cast<float>(v[ZeroBased(i)] / sum);
}

// The straight line from single-precision column sums; fills ŷ and w·r².
struct Core {
    float sw = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    long double d = 0;
    LineFit fit;
    std::array<float, kMaxPoints> fitted {};
};

void solve(const DataTable& table, int xColumn, int yColumn, const Weights& w, Core& c)
{
    const int n = table.n;
    for (int i = 1; i <= n; ++i) {
        const float x = table.at(i, xColumn);
        const float y = table.at(i, yColumn);
        const float wi = w[ZeroBased(i)];
        const float wx = wi * x;
        c.sw += wi;
        c.sx += wx;
        c.sy += wi * y;
        c.sxx += wx * x;
        c.sxy += wx * y;
    }
    const long double sw = c.sw, sx = c.sx, sy = c.sy, sxx = c.sxx, sxy = c.sxy;
    c.d = sw * sxx - sx * sx;
    const long double a = (sy * sxx - sxy * sx) / c.d;
    const long double b = (sw * sxy - sx * sy) / c.d;
    float ssr = 0.0f;
    for (int i = 1; i <= n; ++i) {
        const std::size_t p = ZeroBased(i);
        const float yHat = static_cast<float>(a + b * table.at(i, xColumn));
        c.fitted[p] = yHat;
        const float r = table.at(i, yColumn) - yHat;
        ssr += w[p] * r * r;
    }
    const long double s02 = static_cast<long double>(ssr) / (n - 2);
    c.fit.a = static_cast<double>(a);
    c.fit.b = static_cast<double>(b);
    c.fit.sigmaB = static_cast<double>(std::sqrt(sw * s02 / c.d));
    c.fit.sigmaA = static_cast<double>(std::sqrt(sxx * s02 / c.d));
    c.fit.ssr = ssr;
}

void writeStatistics(Calculation& calc, int xColumn, int yColumn, int sigmaColumn, const Weights& w, const Core& c)
{
    const DataTable& t = calc.table;
    const int n = t.n;
    FitResults& res = calc.results;
    using Q = Quantity;

    double relSum = 0.0, ySum = 0.0, wSigma2 = 0.0;
    bool zeroOrdinate = false;
    float syy = 0.0f;
    for (int i = 1; i <= n; ++i) {
        const std::size_t p = ZeroBased(i);
        const float y = t.at(i, yColumn);
        const float r = y - c.fitted[p];
        if (y == 0.0f)
            zeroOrdinate = true;
        else
            relSum += static_cast<double>(r / y) * static_cast<double>(r / y);
        ySum += y;
        syy += w[p] * y * y;
        const double s = t.at(i, sigmaColumn);
        wSigma2 += w[p] * s * s;
    }
    const double yMean = ySum / n;
    double num = 0.0, den = 0.0;
    for (int i = 1; i <= n; ++i) {
        const std::size_t p = ZeroBased(i);
        const double dy = c.fitted[p] - yMean;
        const double dm = t.at(i, yColumn) - yMean;
        num += w[p] * dy * dy;
        den += w[p] * dm * dm;
    }
    const double r2 = num / den;

    // F of a straight-line fit: regression sum of squares over the residual
    // mean square with n − 2 degrees of freedom.
    const long double sw = c.sw, sx = c.sx, sy = c.sy, sxx = c.sxx, sxy = c.sxy;
    const long double nn = n;
    const long double ssReg = (sxy - sx * sy / nn) * (sxy - sx * sy / nn) / (sxx - sx * sx / nn);
    const long double ssTot = static_cast<long double>(syy) - sy * sy / nn;
    const double f = static_cast<double>(ssReg / ((ssTot - ssReg) / (nn - 2)));
    (void)sw;

    const double rFactor = std::sqrt(std::fabs(static_cast<double>(c.fit.ssr) / ySum));
    const double rLim = std::sqrt(std::fabs(wSigma2 / ySum));

    res.set(Q::r2, r2, FixedText(r2, 4));
    res.set(Q::S2, c.fit.ssr, ExponentialText(c.fit.ssr, 3));
    if (zeroOrdinate) {
        res.clear(Q::sigma_regress_percent);
        calc.messages.push_back(Attention("Sigma(regress) is not defined: an ordinate of the fit equals 0."));
    } else {
        const double sr = 100.0 * std::sqrt(relSum / n);
        res.set(Q::sigma_regress_percent, sr, FixedText(sr, 3));
    }
    res.set(Q::F, f, FixedText(f, 3));
    res.set(Q::R, rFactor, ExponentialText(rFactor, 4));
    res.set(Q::R_lim, rLim, ExponentialText(rLim, 4));
    res.comparison.assign(1, rFactor > rLim ? '>' : '<');
    res.set(Q::sigma_dS, c.fit.sigmaB, FixedText(c.fit.sigmaB, 3));
    const double epsB = Epsilon(c.fit.sigmaB, c.fit.b);
    const double epsA = Epsilon(c.fit.sigmaA, c.fit.a);
    res.set(Q::eps_dS, epsB, FixedText(epsB, 3));
    res.set(Q::eps_dH, epsA, FixedText(epsA, 3));

    calc.graph.clear();
    for (int i = 1; i <= n; ++i) {
        const double x = t.at(i, xColumn);
        const double yHat = c.fitted[ZeroBased(i)];
        const double band = std::sqrt(c.fit.sigmaA * c.fit.sigmaA + x * c.fit.sigmaB * x * c.fit.sigmaB);
        const double lgK = t.at(i, kColLgK);
        calc.graph.push_back({ calc.graphX(i), lgK, yHat, yHat - band, yHat + band, lgK - yHat });
    }
}

} // namespace

void SigmaWeights(DataTable& table, int sigmaColumn)
{
    Weights w {};
    fillWeights(table, sigmaColumn, 1, w);
    for (int i = 1; i <= table.n; ++i)
        table.at(i, kColSigmaWeight) = w[ZeroBased(i)];
}

LineFit LeanFitLine(const DataTable& table, int xColumn, int yColumn, int sigmaColumn, int mode)
{
    Weights w {};
    fillWeights(table, sigmaColumn, mode, w);
    Core c;
    solve(table, xColumn, yColumn, w, c);
    return c.fit;
}

LineFit FitLine(Calculation& calc, int xColumn, int yColumn, int sigmaColumn, int mode)
{
    const bool broken = calc.counter.countFit();
    Weights w {};
    fillWeights(calc.table, sigmaColumn, mode, w);
    Core c;
    solve(calc.table, xColumn, yColumn, w, c);
    c.fit.broken = broken;
    if ((mode & kQuietFit) == 0)
        writeStatistics(calc, xColumn, yColumn, sigmaColumn, w, c);
    return c.fit;
}

} // namespace veltrane::heatwise
