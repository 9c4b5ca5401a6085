#include "heatwise/model/temperature_models.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "common/model/number_text.h"
#include "heatwise/model/line_fit.h"
#include "heatwise/model/model_statistics.h"
#include "heatwise/model/parameter_search.h"
#include "heatwise/model/result_format.h"

namespace veltrane::heatwise {

const char* const kBrsTooFewPointsMessage
    = "The number of experimental points  is insufficient to calculate!\r\nIncrease the number of points by 1 at least";

namespace {

using Q = Quantity;

// A value that is not a finite number (an uncertainty without a covariance)
// leaves its box empty.
void fixed(Calculation& c, Q q, double v, int decimals)
{
    if (std::isfinite(v))
        c.results.set(q, v, FixedText(v, decimals));
    else
        c.results.clear(q);
}
void expo(Calculation& c, Q q, double v, int significant)
{
    if (std::isfinite(v))
        c.results.set(q, v, ExponentialText(v, significant));
    else
        c.results.clear(q);
}
void general(Calculation& c, Q q, double v, int significant)
{
    if (std::isfinite(v))
        c.results.set(q, v, GeneralText(v, significant));
    else
        c.results.clear(q);
}

// First row with 297.85 K < T ≤ 298.15 K (compared in the table's precision), or 0.
int referencePointRow(const DataTable& t)
{
    for (int i = 1; i <= t.n; ++i) {
        const float kelvin = t.at(i, kColT);
        if (kelvin > 297.85f && kelvin <= 298.15f)
            return i;
    }
    return 0;
}

// σ-weighted S² of the measured lg K about the fitted lg K of column 14.
void finalS2(Calculation& c)
{
    SigmaWeights(c.table);
    double s2 = 0.0;
    for (int i = 1; i <= c.table.n; ++i) {
        const double d = static_cast<double>(c.table.at(i, kColLgK)) - c.table.at(i, kColCorrected);
        s2 += c.table.at(i, kColSigmaWeight) * d * d;
    }
    expo(c, Q::S2, s2, 4);
}

// The regression statistics of the final model, all of lg K: r², S² (weights
// of the chosen mode), σ regress., F, R and R_lim.
void showStatistics(Calculation& c, const ModelStatistics& s)
{
    fixed(c, Q::r2, s.r2, 4);
    if (!std::isfinite(s.r2))
        c.messages.push_back(Attention("R2 and Fcritery are not defined: every lg K of the data is the same."));
    expo(c, Q::S2, s.ssRes, 3);
    if (std::isfinite(s.relativeError)) {
        fixed(c, Q::sigma_regress_percent, s.relativeError, 3);
    } else {
        c.results.clear(Q::sigma_regress_percent);
        c.messages.push_back(Attention("Sigma(regress) is not defined: an lg K of the data equals 0."));
    }
    fixed(c, Q::F, s.f, 3);
    expo(c, Q::R, s.rFactor, 4);
    expo(c, Q::R_lim, s.rLimit, 4);
    c.results.comparison.assign(1, s.rFactor > s.rLimit ? '>' : '<');
}

// The statistics of the final model over all its fitted parameters: r² and F
// are shown; the covariance gives the uncertainties of what is derived.
ModelStatistics finalStatistics(Calculation& c, const std::vector<double>& parameters, const ModelBasis& basis)
{
    ModelStatistics s = FinalModelStatistics(c.table, c.weighting, parameters, basis);
    showStatistics(c, s);
    if (!s.hasCovariance())
        c.messages.push_back(Attention(s.n <= s.k
                ? "The uncertainties need more data points (" + std::to_string(s.n) + ") than fitted parameters ("
                    + std::to_string(s.k) + ")."
                : std::string("The uncertainties cannot be calculated: the temperatures do not determine the "
                              "parameters of this equation.")));
    return s;
}

// Half width of the confidence band of the fitted lg K at T: √(φᵀ·C·φ).
double band(const ModelStatistics& s, const ModelBasis& basis, double kelvin)
{
    return s.hasCovariance() ? s.sigma(basis(kelvin)) : 0.0;
}

// Graph points from a fitted curve and its half band per row.
template <class Curve>
void drawCurve(Calculation& c, Curve curve, bool storeFit)
{
    c.graph.clear();
    for (int i = 1; i <= c.table.n; ++i) {
        const auto [fit, band] = curve(i);
        if (storeFit)
            c.table.at(i, kColCorrected) = static_cast<float>(fit);
        const double lgK = c.table.at(i, kColLgK);
        c.graph.push_back({ c.graphX(i), lgK, fit, fit - band, fit + band, lgK - fit });
    }
}

void searchMessage(Calculation& c, const WalkResult& w, const char* parameter)
{
    if (w.capacityReached)
        c.messages.push_back(Attention(std::string("The search for ") + parameter
            + " reached the end of its range of trial values without finding a minimum;\r\n"
              "the result is the best trial value found."));
}

} // namespace

double DquantZ(double kelvin)
{
    return kTheta
        - 218.297 * (1.0 - std::exp(std::exp(0.01875 * kelvin - 12.741) - 7.84e-4 + (kelvin - kTheta) / 219.0));
}

Outcome RunVantGoff(Calculation& c)
{
    DataTable& t = c.table;
    for (int i = 1; i <= t.n; ++i)
        t.at(i, kColX) = static_cast<float>(kInvTheta - 1.0 / t.at(i, kColT));
    const LineFit f = FitLine(c, kColX, kColLgK, kColSigma, c.mode() + kQuietFit);
    if (f.broken)
        return Outcome::Broken;
    // lg K = a + b·(1/θ − 1/T)
    const ModelBasis basis = [](double kelvin) { return std::vector<double> { 1.0, kInvTheta - 1.0 / kelvin }; };
    const ModelStatistics s = finalStatistics(c, { f.a, f.b }, basis);
    const double dH = f.b * kRLn10 / 1000.0;
    const double dS = kRLn10 * (f.a + f.b / kTheta);
    const double sdH = s.sigma({ 0.0, kRLn10 / 1000.0 });
    const double sdS = s.sigma({ kRLn10, kRLn10 / kTheta });
    fixed(c, Q::lgK298, f.a, 3);
    fixed(c, Q::sigma_lgK298, s.sigmaOf(0), 3);
    fixed(c, Q::dH_kJ, dH, 3);
    fixed(c, Q::sigma_dH, sdH, 3);
    fixed(c, Q::eps_dH, Epsilon(sdH, dH), 3);
    fixed(c, Q::dS, dS, 3);
    fixed(c, Q::sigma_dS, sdS, 3);
    fixed(c, Q::eps_dS, Epsilon(sdS, dS), 3);
    drawCurve(
        c,
        [&](int i) {
            return std::pair { s.fitted[ZeroBased(i)], band(s, basis, t.at(i, kColT)) };
        },
        false);
    return Outcome::Completed;
}

Outcome RunReactionIsobar(Calculation& c)
{
    DataTable& t = c.table;
    for (int i = 1; i <= t.n; ++i)
        t.at(i, kColX) = static_cast<float>(1.0 / t.at(i, kColT));
    const LineFit f = FitLine(c, kColX, kColLgK, kColSigma, c.mode() + kQuietFit);
    if (f.broken)
        return Outcome::Broken;
    // lg K = a + b/T
    const ModelBasis basis = [](double kelvin) { return std::vector<double> { 1.0, 1.0 / kelvin }; };
    const ModelStatistics s = finalStatistics(c, { f.a, f.b }, basis);
    const double dS = f.a * kRLn10;
    const double dH = -f.b * kRLn10 / 1000.0;
    const double lgK = f.a + f.b / kTheta;
    const double sdS = s.sigma({ kRLn10, 0.0 });
    const double sdH = s.sigma({ 0.0, -kRLn10 / 1000.0 });
    fixed(c, Q::lgK298, lgK, 3);
    fixed(c, Q::sigma_lgK298, s.sigma({ 1.0, 1.0 / kTheta }), 3);
    fixed(c, Q::dH_kJ, dH, 3);
    fixed(c, Q::sigma_dH, sdH, 3);
    fixed(c, Q::eps_dH, Epsilon(sdH, dH), 3);
    fixed(c, Q::dS, dS, 3);
    fixed(c, Q::sigma_dS, sdS, 3);
    fixed(c, Q::eps_dS, Epsilon(sdS, dS), 3);
    drawCurve(
        c,
        [&](int i) {
            return std::pair { s.fitted[ZeroBased(i)], band(s, basis, t.at(i, kColT)) };
        },
        false);
    return Outcome::Completed;
}

Outcome RunExtendedIsobar(Calculation& c)
{
    DataTable& t = c.table;
    for (int i = 1; i <= t.n; ++i) {
        const double kelvin = t.at(i, kColT);
        t.at(i, kColX) = static_cast<float>(1.0 / kelvin);
        t.at(i, kColBasis) = static_cast<float>(-HeatCapacityTerm(kelvin) / kRLn10);
    }
    const WalkResult w = WalkHeatCapacity(c, kColX);
    if (w.broken)
        return Outcome::Broken;
    searchMessage(c, w, "DeltaCp");
    const double dCp = w.p;
    for (int i = 1; i <= t.n; ++i)
        t.at(i, kColCorrected) = static_cast<float>(t.at(i, kColLgK) - dCp * HeatCapacityTerm(t.at(i, kColT)) / kRLn10);
    const LineFit f = FitLine(c, kColX, kColCorrected, kColSigma, c.mode() + kQuietFit);
    if (f.broken)
        return Outcome::Broken;
    // lg K = a + b/T + ΔCp°·g(T)/(R ln 10)
    const ModelBasis basis = [](double kelvin) {
        return std::vector<double> { 1.0, 1.0 / kelvin, HeatCapacityTerm(kelvin) / kRLn10 };
    };
    const ModelStatistics s = finalStatistics(c, { f.a, f.b, dCp }, basis);
    const double dS = f.a * kRLn10;
    const double dH = -f.b * kRLn10 / 1000.0;
    const double lgK = f.a + f.b / kTheta;
    const double sdS = s.sigma({ kRLn10, 0.0, 0.0 });
    const double sdH = s.sigma({ 0.0, -kRLn10 / 1000.0, 0.0 });
    const double sdCp = s.sigmaOf(2);
    fixed(c, Q::lgK298, lgK, 3);
    general(c, Q::sigma_lgK298, s.sigma({ 1.0, 1.0 / kTheta, 0.0 }), 3);
    fixed(c, Q::dH_kJ, dH, 3);
    fixed(c, Q::sigma_dH, sdH, 3);
    fixed(c, Q::eps_dH, Epsilon(sdH, dH), 3);
    fixed(c, Q::dS, dS, 3);
    fixed(c, Q::sigma_dS, sdS, 3);
    fixed(c, Q::eps_dS, Epsilon(sdS, dS), 3);
    fixed(c, Q::dCp, dCp, 3);
    if (referencePointRow(t))
        general(c, Q::sigma_dCp, sdCp, 4);
    else
        fixed(c, Q::sigma_dCp, sdCp, 3);
    general(c, Q::eps_dCp, Epsilon(sdCp, dCp), 3);
    drawCurve(
        c,
        [&](int i) {
            return std::pair { s.fitted[ZeroBased(i)], band(s, basis, t.at(i, kColT)) };
        },
        false);
    return Outcome::Completed;
}

Outcome RunClarkGlu(Calculation& c)
{
    DataTable& t = c.table;
    for (int i = 1; i <= t.n; ++i) {
        const double kelvin = t.at(i, kColT);
        t.at(i, kColX) = static_cast<float>(kInvTheta - 1.0 / kelvin);
        t.at(i, kColBasis) = static_cast<float>(-(std::log(kelvin / kTheta) - kTheta / kelvin) / kRLn10);
    }
    const WalkResult w = WalkHeatCapacity(c, kColX);
    if (w.broken)
        return Outcome::Broken;
    searchMessage(c, w, "DeltaCp");
    const double dCp = w.p;
    for (int i = 1; i <= t.n; ++i)
        t.at(i, kColCorrected) = static_cast<float>(t.at(i, kColLgK) - dCp * HeatCapacityTerm(t.at(i, kColT)) / kRLn10);
    const LineFit f = FitLine(c, kColX, kColCorrected, kColSigma, c.mode() + kQuietFit);
    if (f.broken)
        return Outcome::Broken;
    // lg K = a + b·(1/θ − 1/T) + ΔCp°·g(T)/(R ln 10)
    const ModelBasis basis = [](double kelvin) {
        return std::vector<double> { 1.0, kInvTheta - 1.0 / kelvin, HeatCapacityTerm(kelvin) / kRLn10 };
    };
    const ModelStatistics s = finalStatistics(c, { f.a, f.b, dCp }, basis);
    const double dH = f.b * kRLn10 / 1000.0;
    const double dS = kRLn10 * (f.a + f.b / kTheta);
    const double sdH = s.sigma({ 0.0, kRLn10 / 1000.0, 0.0 });
    const double sdS = s.sigma({ kRLn10, kRLn10 / kTheta, 0.0 });
    const double sdCp = s.sigmaOf(2);
    fixed(c, Q::lgK298, f.a, 3);
    fixed(c, Q::sigma_lgK298, s.sigmaOf(0), 3);
    fixed(c, Q::dH_kJ, dH, 3);
    fixed(c, Q::sigma_dH, sdH, 3);
    fixed(c, Q::eps_dH, Epsilon(sdH, dH), 3);
    fixed(c, Q::dS, dS, 3);
    fixed(c, Q::sigma_dS, sdS, 3);
    fixed(c, Q::eps_dS, Epsilon(sdS, dS), 3);
    fixed(c, Q::dCp, dCp, 3);
    if (referencePointRow(t))
        general(c, Q::sigma_dCp, sdCp, 4);
    else
        fixed(c, Q::sigma_dCp, sdCp, 3);
    general(c, Q::eps_dCp, Epsilon(sdCp, dCp), 4);
    drawCurve(
        c,
        [&](int i) {
            return std::pair { s.fitted[ZeroBased(i)], band(s, basis, t.at(i, kColT)) };
        },
        true);
    finalS2(c);
    return Outcome::Completed;
}

Outcome RunClarkGluExt(Calculation& c)
{
    DataTable& t = c.table;
    for (int i = 1; i <= t.n; ++i)
        t.at(i, kColX) = static_cast<float>(kInvTheta - 1.0 / t.at(i, kColT));
    const NestedResult nested = NestedSearch(c);
    if (nested.broken)
        return Outcome::Broken;
    if (nested.failed) {
        c.messages.push_back(Attention(nested.message, true));
        return Outcome::Refused;
    }
    if (!nested.message.empty())
        c.messages.push_back(Attention(nested.message));
    const double dCp = nested.dCp;
    const double d = nested.dLo;
    for (int i = 1; i <= t.n; ++i) {
        const double kelvin = t.at(i, kColT);
        t.at(i, kColCorrected) = static_cast<float>(t.at(i, kColLgK) - dCp * HeatCapacityTerm(kelvin) / kRLn10
            - HeatCapacitySlopeTerm(kelvin) * d * kTheta / kTwoRLn10);
    }
    const LineFit f = FitLine(c, kColX, kColCorrected, kColSigma, c.mode() + kQuietFit);
    if (f.broken)
        return Outcome::Broken;
    // lg K = a + b·(1/θ − 1/T) + ΔCp°·g(T)/(R ln 10) + D·h(T)·θ/(2 R ln 10)
    const ModelBasis basis = [](double kelvin) {
        return std::vector<double> { 1.0, kInvTheta - 1.0 / kelvin, HeatCapacityTerm(kelvin) / kRLn10,
            HeatCapacitySlopeTerm(kelvin) * kTheta / kTwoRLn10 };
    };
    const ModelStatistics s = finalStatistics(c, { f.a, f.b, dCp, d }, basis);
    const double dH = f.b * kRLn10 / 1000.0;
    const double dS = kRLn10 * (f.a + f.b / kTheta);
    const double sdH = s.sigma({ 0.0, kRLn10 / 1000.0, 0.0, 0.0 });
    const double sdS = s.sigma({ kRLn10, kRLn10 / kTheta, 0.0, 0.0 });
    const double sdCp = s.sigmaOf(2);
    const double sD = s.sigmaOf(3);
    fixed(c, Q::lgK298, f.a, 3);
    expo(c, Q::sigma_lgK298, s.sigmaOf(0), 3);
    fixed(c, Q::dH_kJ, dH, 3);
    fixed(c, Q::sigma_dH, sdH, 3);
    fixed(c, Q::eps_dH, Epsilon(sdH, dH), 2);
    fixed(c, Q::dS, dS, 3);
    fixed(c, Q::sigma_dS, sdS, 3);
    fixed(c, Q::eps_dS, Epsilon(sdS, dS), 2);
    fixed(c, Q::dCp, dCp, 3);
    fixed(c, Q::sigma_dCp, sdCp, 3);
    fixed(c, Q::eps_dCp, Epsilon(sdCp, dCp), 2);
    fixed(c, Q::dCp_dT, d, 2);
    fixed(c, Q::sigma_dCp_dT, sD, 2);
    fixed(c, Q::eps_dCp_dT, Epsilon(sD, d), 2);
    drawCurve(
        c,
        [&](int i) {
            return std::pair { s.fitted[ZeroBased(i)], band(s, basis, t.at(i, kColT)) };
        },
        true);
    finalS2(c);
    return Outcome::Completed;
}

Outcome RunDQUANT(Calculation& c)
{
    DataTable& t = c.table;
    for (int i = 1; i <= t.n; ++i) {
        const double kelvin = t.at(i, kColT);
        t.at(i, kColX) = static_cast<float>(DquantZ(kelvin));
        t.at(i, kColY) = static_cast<float>(kelvin * t.at(i, kColLgK));
    }
    const LineFit f = FitLine(c, kColX, kColY, kColSigma, c.mode() + kQuietFit);
    if (f.broken)
        return Outcome::Broken;
    // lg K = a/T + b·z(T)/T
    const ModelBasis basis = [](double kelvin) {
        return std::vector<double> { 1.0 / kelvin, DquantZ(kelvin) / kelvin };
    };
    const ModelStatistics s = finalStatistics(c, { f.a, f.b }, basis);
    const double dH = -f.a * kRLn10 / 1000.0;
    const double dS = f.b * kRLn10;
    const double sdH = s.sigma({ -kRLn10 / 1000.0, 0.0 });
    const double sdS = s.sigma({ 0.0, kRLn10 });
    const double zTheta = kTheta - 218.297 * (1.0 - std::exp(std::exp(0.01875 * kTheta - 12.741) - 7.84e-4));
    const double lgK = zTheta * dS / kRLn10Theta - 1000.0 * dH / kRLn10Theta;
    const double slgK = s.sigma({ 1.0 / kTheta, zTheta / kTheta });
    fixed(c, Q::lgK298, lgK, 3);
    fixed(c, Q::sigma_lgK298, slgK, 3);
    fixed(c, Q::dH_kJ, dH, 3);
    fixed(c, Q::sigma_dH, sdH, 3);
    fixed(c, Q::eps_dH, Epsilon(sdH, dH), 2);
    fixed(c, Q::dS, dS, 3);
    fixed(c, Q::sigma_dS, sdS, 3);
    fixed(c, Q::eps_dS, Epsilon(sdS, dS), 2);
    drawCurve(
        c,
        [&](int i) {
            return std::pair { s.fitted[ZeroBased(i)], band(s, basis, t.at(i, kColT)) };
        },
        true);
    finalS2(c);
    return Outcome::Completed;
}

Outcome RunValentiner(Calculation& c)
{
    DataTable& t = c.table;
    for (int i = 1; i <= t.n; ++i)
        t.at(i, kColX) = static_cast<float>(1.0 / t.at(i, kColT));
    const WalkResult w = WalkValentiner(c, kColX);
    if (w.broken)
        return Outcome::Broken;
    searchMessage(c, w, "C");
    const double cc = w.x;
    for (int i = 1; i <= t.n; ++i)
        t.at(i, kColCorrected) = static_cast<float>(t.at(i, kColLgK) - cc * std::log(t.at(i, kColT)));
    const LineFit f = FitLine(c, kColX, kColCorrected, kColSigma, c.mode() + kQuietFit);
    if (f.broken)
        return Outcome::Broken;
    // lg K = a + b/T + C·ln T
    const ModelBasis basis = [](double kelvin) { return std::vector<double> { 1.0, 1.0 / kelvin, std::log(kelvin) }; };
    const ModelStatistics s = finalStatistics(c, { f.a, f.b, cc }, basis);
    constexpr double rl = kRLn10Valentiner;
    const double lnTheta = std::log(kTheta);
    const double lgK = f.a + f.b / kTheta + cc * lnTheta;
    const double dH = -rl * (f.b - kTheta * cc) / 1000.0;
    const double dS = rl * (f.a + cc + cc * lnTheta);
    const double dCp = rl * cc;
    const double sdCp = rl * s.sigmaOf(2);
    const double sdH = s.sigma({ 0.0, -rl / 1000.0, rl * kTheta / 1000.0 });
    const double sdS = s.sigma({ rl, 0.0, rl * (1.0 + lnTheta) });
    const double slgK = s.sigma({ 1.0, 1.0 / kTheta, lnTheta });
    fixed(c, Q::lgK298, lgK, 3);
    fixed(c, Q::sigma_lgK298, slgK, 3);
    fixed(c, Q::dH_kJ, dH, 3);
    fixed(c, Q::sigma_dH, sdH, 3);
    fixed(c, Q::eps_dH, Epsilon(sdH, dH), 2);
    fixed(c, Q::dS, dS, 3);
    fixed(c, Q::sigma_dS, sdS, 3);
    fixed(c, Q::eps_dS, Epsilon(sdS, dS), 2);
    fixed(c, Q::dCp, dCp, 3);
    fixed(c, Q::sigma_dCp, sdCp, 3);
    fixed(c, Q::eps_dCp, Epsilon(sdCp, dCp), 2);
    drawCurve(
        c,
        [&](int i) {
            return std::pair { s.fitted[ZeroBased(i)], band(s, basis, t.at(i, kColT)) };
        },
        true);
    finalS2(c);
    return Outcome::Completed;
}

namespace {

using Matrix4 = std::array<std::array<double, 4>, 4>;

double det3(const Matrix4& m, std::size_t skipRow, std::size_t skipCol)
{
    double a[3][3];
    for (std::size_t i = 0, r = 0; i < 4; ++i) {
        if (i == skipRow)
            continue;
        for (std::size_t j = 0, col = 0; j < 4; ++j) {
            if (j == skipCol)
                continue;
            a[r][col++] = m[i][j];
        }
        ++r;
    }
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
        + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

double det4(const Matrix4& m)
{
    double d = 0.0;
    for (std::size_t j = 0; j < 4; ++j)
        d += (j % 2 == 0 ? 1.0 : -1.0) * m[0][j] * det3(m, 0, j);
    return d;
}

} // namespace

Outcome RunRobertsonScott(Calculation& c)
{
    DataTable& t = c.table;
    const int n = t.n;
    SigmaWeights(t);
    for (int i = 1; i <= n; ++i) {
        t.at(i, kColX) = static_cast<float>(t.at(i, kColT) - kTheta);
        t.at(i, kColY) = static_cast<float>(kLn10 * t.at(i, kColLgK));
        t.at(i, kColWeight) = c.weighting == Weighting::Weighted ? t.at(i, kColSigmaWeight) : 1.0f;
    }
    std::array<double, 7> sK {};
    std::array<double, 4> tK {};
    for (int i = 1; i <= n; ++i) {
        const double u = t.at(i, kColX), y = t.at(i, kColY), w = t.at(i, kColWeight);
        double uk = 1.0;
        for (std::size_t k = 0; k <= 6; ++k) {
            sK[k] += w * uk;
            if (k <= 3)
                tK[k] += w * y * uk;
            uk *= u;
        }
    }
    // Normal equations for (c3, c2, c1, c0), solved by Cramer's rule.
    Matrix4 m {};
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            m[i][j] = sK[6 - i - j];
    const std::array<double, 4> rhs = { tK[3], tK[2], tK[1], tK[0] };
    const double det = det4(m);
    std::array<double, 4> coef {}; // c3, c2, c1, c0
    for (std::size_t k = 0; k < 4; ++k) {
        Matrix4 mk = m;
        for (std::size_t j = 0; j < 4; ++j)
            mk[k][j] = rhs[j];
        coef[k] = det4(mk) / det;
    }
    const double c3 = coef[0], c2 = coef[1], c1 = coef[2], c0 = coef[3];
    // lg K = (c0 + c1·u + c2·u² + c3·u³)/ln 10, u = T − θ
    const ModelBasis basis = [](double kelvin) {
        const double u = static_cast<float>(kelvin - kTheta);
        return std::vector<double> { 1.0 / kLn10, u / kLn10, u * u / kLn10, u * u * u / kLn10 };
    };
    const ModelStatistics stats = FinalModelStatistics(t, c.weighting, { c0, c1, c2, c3 }, basis);
    const double lgK = c0 / kLn10;
    const double dH = kRTheta2 * c1 / 1000.0;
    const double dCp = kRTheta * (2.0 * c1 + 2.0 * kTheta * c2);
    const double dCpdT = kR * (2.0 * c1 + 8.0 * kTheta * c2 + 6.0 * kTheta * kTheta * c3);
    const double dS = kRLn10 * lgK + 1000.0 * dH / kTheta;

    showStatistics(c, stats);
    fixed(c, Q::lgK298, lgK, 3);
    fixed(c, Q::dH_kJ, dH, 3);
    fixed(c, Q::dCp, dCp, 3);
    fixed(c, Q::dS, dS, 3);
    expo(c, Q::dCp_dT, dCpdT, 3);

    if (n <= 4) {
        c.messages.push_back(Attention(kBrsTooFewPointsMessage, true));
        return Outcome::Partial;
    }
    if (!stats.hasCovariance()) {
        c.messages.push_back(
            Attention("The uncertainties cannot be calculated: the temperatures do not determine a cubic.", true));
        return Outcome::Partial;
    }
    const double d2 = kR * (12.0 * c2 + 36.0 * kTheta * c3);
    const double sd2 = stats.sigma({ 0.0, 0.0, 12.0 * kR, 36.0 * kR * kTheta });
    const double slgK = stats.sigmaOf(0) / kLn10;
    const double sdH = stats.sigma({ 0.0, kRTheta2 / 1000.0, 0.0, 0.0 });
    const double sdCp = stats.sigma({ 0.0, 2.0 * kRTheta, 2.0 * kRTheta * kTheta, 0.0 });
    const double sdCpdT = stats.sigma({ 0.0, 2.0 * kR, 8.0 * kR * kTheta, 6.0 * kR * kTheta * kTheta });
    const double sdS = stats.sigma({ kRLn10 / kLn10, kRTheta2 / kTheta, 0.0, 0.0 });
    expo(c, Q::d2Cp_dT2, d2, 3);
    expo(c, Q::sigma_d2Cp_dT2, sd2, 2);
    expo(c, Q::sigma_lgK298, slgK, 4);
    expo(c, Q::sigma_dH, sdH, 3);
    expo(c, Q::sigma_dCp, sdCp, 4);
    expo(c, Q::sigma_dCp_dT, sdCpdT, 4);
    expo(c, Q::sigma_dS, sdS, 4);
    fixed(c, Q::eps_dH, Epsilon(sdH, dH), 2);
    fixed(c, Q::eps_dS, Epsilon(sdS, dS), 2);
    fixed(c, Q::eps_dCp, Epsilon(sdCp, dCp), 2);
    c.results.clear(Q::eps_dCp_dT);
    drawCurve(
        c,
        [&](int i) {
            return std::pair { stats.fitted[ZeroBased(i)], band(stats, basis, t.at(i, kColT)) };
        },
        true);
    finalS2(c);
    return Outcome::Completed;
}

namespace {

Outcome runEquation(Model model, Calculation& c)
{
    switch (model) {
    case Model::VantHoff:
        return RunVantGoff(c);
    case Model::ReactionIsobar:
        return RunReactionIsobar(c);
    case Model::ExtendedIsobar:
        return RunExtendedIsobar(c);
    case Model::ClarkeGlew:
        return RunClarkGlu(c);
    case Model::ExtendedClarkeGlew:
        return RunClarkGluExt(c);
    case Model::Dquant:
        return RunDQUANT(c);
    case Model::Valentiner:
        return RunValentiner(c);
    case Model::BlandamerRobertsonScott:
        return RunRobertsonScott(c);
    }
    return Outcome::Refused;
}

} // namespace

Outcome RunModel(Model model, Calculation& c)
{
    c.counter.reset();
    c.messages.clear();
    if (c.table.n < 3) {
        c.messages.push_back(Attention(TooFewPointsMessage(c.table.n), true));
        return Outcome::Refused;
    }
    // A straight line needs two different abscissae and the cubic of Blandamer
    // et al. four; equal temperatures would give a singular fit.
    std::vector<float> distinct;
    for (int i = 1; i <= c.table.n; ++i)
        if (std::find(distinct.begin(), distinct.end(), c.table.at(i, kColT)) == distinct.end())
            distinct.push_back(c.table.at(i, kColT));
    const std::size_t needed = model == Model::BlandamerRobertsonScott ? 4 : 2;
    if (distinct.size() < needed) {
        c.messages.push_back(Attention("The data hold only " + std::to_string(distinct.size())
                + " different temperature(s); this equation needs at least " + std::to_string(needed) + ".",
            true));
        return Outcome::Refused;
    }
    const FitResults before = c.results;
    const std::vector<GraphPoint> graphBefore = c.graph;
    const Outcome outcome = runEquation(model, c);
    if (outcome != Outcome::Completed && outcome != Outcome::Partial)
        return outcome;
    // Temperatures far outside the range of an equation (z(T) of DQUANT
    // overflows above about 900 K) can leave a fit without finite numbers:
    // the earlier results stay and a message says why.
    bool finite = true;
    for (const auto& v : c.results.values)
        finite = finite && (!v || std::isfinite(*v));
    for (const GraphPoint& p : c.graph)
        for (double v : { p.x, p.measured, p.fitted, p.lower, p.upper, p.residual })
            finite = finite && std::isfinite(v);
    if (finite)
        return outcome;
    c.results = before;
    c.graph = graphBefore;
    c.messages.clear();
    c.messages.push_back(Attention(std::string("The ") + ModelShortName(model)
            + " equation gives no finite fit of these data; check the temperatures and lg K values.",
        true));
    return Outcome::Refused;
}

} // namespace veltrane::heatwise
