#include "heatwise/model/model_statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace veltrane::heatwise {
namespace {

using Matrix = std::vector<std::vector<double>>;

// Inverse of a small symmetric positive matrix by Gauss-Jordan elimination
// with partial pivoting, on the matrix scaled to a unit diagonal (the basis
// values of the equations differ by many orders of magnitude); false when it
// is singular to working precision.
bool invert(Matrix m, Matrix& inv)
{
    const std::size_t k = m.size();
    std::vector<double> scale(k);
    for (std::size_t i = 0; i < k; ++i) {
        if (!(m[i][i] > 0.0))
            return false;
        scale[i] = 1.0 / std::sqrt(m[i][i]);
    }
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j)
            m[i][j] *= scale[i] * scale[j];
    inv.assign(k, std::vector<double>(k, 0.0));
    for (std::size_t i = 0; i < k; ++i)
        inv[i][i] = 1.0;
    for (std::size_t col = 0; col < k; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < k; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col]))
                pivot = r;
        if (!(std::fabs(m[pivot][col]) > 1e-13))
            return false;
        std::swap(m[pivot], m[col]);
        std::swap(inv[pivot], inv[col]);
        const double p = m[col][col];
        for (std::size_t j = 0; j < k; ++j) {
            m[col][j] /= p;
            inv[col][j] /= p;
        }
        for (std::size_t r = 0; r < k; ++r) {
            if (r == col)
                continue;
            const double factor = m[r][col];
            for (std::size_t j = 0; j < k; ++j) {
                m[r][j] -= factor * m[col][j];
                inv[r][j] -= factor * inv[col][j];
            }
        }
    }
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j)
            inv[i][j] *= scale[i] * scale[j];
    return true;
}

} // namespace

const char* const kStatisticsFormulas = "Statistics of lg K: r2 = 1 - SSres/SStot; F = (SSreg/(k-1))/(SSres/(n-k)); "
                                        "sigma(p) from s2*(J'WJ)^-1, s2 = SSres/(n-k)";

double ModelStatistics::sigma(const std::vector<double>& g) const
{
    if (!hasCovariance())
        return std::numeric_limits<double>::quiet_NaN();
    double v = 0.0;
    for (std::size_t i = 0; i < g.size(); ++i)
        for (std::size_t j = 0; j < g.size(); ++j)
            v += g[i] * covariance[i][j] * g[j];
    return std::sqrt(std::max(v, 0.0));
}

double ModelStatistics::sigmaOf(std::size_t j) const
{
    if (!hasCovariance())
        return std::numeric_limits<double>::quiet_NaN();
    return std::sqrt(std::max(covariance[j][j], 0.0));
}

std::vector<double> LgKWeights(const DataTable& t, Weighting weighting)
{
    const int n = t.n;
    std::vector<double> w(static_cast<std::size_t>(n), 1.0);
    if (weighting == Weighting::Weighted) {
        double sMax = 0.0;
        for (int i = 1; i <= n; ++i)
            sMax = std::max(sMax, static_cast<double>(t.at(i, kColSigma)));
        double sum = 0.0;
        for (int i = 1; i <= n; ++i) {
            const double q = sMax / t.at(i, kColSigma);
            const std::size_t p = ZeroBased(i);
            w[p] = q * q;
            sum += w[p];
        }
        for (double& v : w)
            v /= sum;
    }
    return w;
}

ModelStatistics FinalModelStatistics(
    const DataTable& t, Weighting weighting, const std::vector<double>& p, const ModelBasis& basis)
{
    ModelStatistics s;
    const int n = t.n;
    const std::size_t parameters = p.size();
    const int k = static_cast<int>(parameters); // at most four
    s.n = n;
    s.k = k;

    const std::vector<double> w = LgKWeights(t, weighting);

    Matrix jtwj(parameters, std::vector<double>(parameters, 0.0));
    double sw = 0.0, swy = 0.0;
    s.fitted.resize(w.size());
    for (int row = 1; row <= n; ++row) {
        const std::size_t i = ZeroBased(row);
        const std::vector<double> phi = basis(t.at(row, kColT));
        double fit = 0.0;
        for (std::size_t j = 0; j < parameters; ++j) {
            fit += p[j] * phi[j];
            for (std::size_t l = 0; l < parameters; ++l)
                jtwj[j][l] += w[i] * phi[j] * phi[l];
        }
        s.fitted[i] = fit;
        const double y = t.at(row, kColLgK);
        sw += w[i];
        swy += w[i] * y;
        s.ssRes += w[i] * (y - fit) * (y - fit);
    }
    double relSum = 0.0, ySum = 0.0, wSigma2 = 0.0;
    bool zeroOrdinate = false;
    for (int row = 1; row <= n; ++row) {
        const std::size_t i = ZeroBased(row);
        const double y = t.at(row, kColLgK);
        const double sigma = t.at(row, kColSigma);
        if (y == 0.0) {
            zeroOrdinate = true;
        } else {
            const double relative = (y - s.fitted[i]) / y;
            relSum += relative * relative;
        }
        ySum += y;
        wSigma2 += w[i] * sigma * sigma;
    }
    const double mean = swy / sw;
    for (int row = 1; row <= n; ++row) {
        const double d = t.at(row, kColLgK) - mean;
        s.ssTot += w[ZeroBased(row)] * d * d;
    }
    bool constant = true;
    for (int i = 1; i < n; ++i)
        constant = constant && t.at(i + 1, kColLgK) == t.at(1, kColLgK);
    if (constant)
        s.ssTot = 0.0; // exactly, not the rounding of the weighted mean
    s.ssReg = s.ssTot - s.ssRes;
    s.r2 = s.ssTot > 0.0 ? 1.0 - s.ssRes / s.ssTot : std::numeric_limits<double>::quiet_NaN();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    s.relativeError = zeroOrdinate ? nan : 100.0 * std::sqrt(relSum / n);
    s.rFactor = std::sqrt(std::fabs(s.ssRes / ySum));
    s.rLimit = std::sqrt(std::fabs(wSigma2 / ySum));
    s.s2 = n > k ? s.ssRes / (n - k) : nan;
    s.f = n > k && k > 1 && s.ssTot > 0.0 ? (s.ssReg / (k - 1)) / s.s2 : nan;

    Matrix inv;
    if (n > k && invert(jtwj, inv)) {
        for (auto& row : inv)
            for (double& v : row)
                v *= s.s2;
        s.covariance = std::move(inv);
    }
    return s;
}

int FittedParameterCount(Model model)
{
    switch (model) {
    case Model::VantHoff:
    case Model::ReactionIsobar:
    case Model::Dquant:
        return 2;
    case Model::ExtendedIsobar:
    case Model::ClarkeGlew:
    case Model::Valentiner:
        return 3;
    case Model::ExtendedClarkeGlew:
    case Model::BlandamerRobertsonScott:
        return 4;
    }
    return 2;
}

} // namespace veltrane::heatwise
