#include "heatwise/model/temperature_models.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "common/model/number_text.h"
#include "heatwise/model/line_fit.h"
#include "heatwise/model/parameter_search.h"
#include "heatwise/model/result_format.h"

namespace veltrane::heatwise {

const char* const kBrsTooFewPointsMessage
    = "The number of experimental points  is insufficient to calculate!\r\nIncrease the number of points by 1 at least";

namespace {

using Q = Quantity;

void fixed(Calculation& c, Q q, double v, int decimals)
{
    c.results.set(q, v, FixedText(v, decimals));
}
void expo(Calculation& c, Q q, double v, int significant)
{
    c.results.set(q, v, ExponentialText(v, significant));
}
void general(Calculation& c, Q q, double v, int significant)
{
    c.results.set(q, v, GeneralText(v, significant));
}

double sq(double v)
{
    return v * v;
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

// ΔS°, ΔH° and lg K298 with their uncertainties from a straight line of lg K
// (or of a corrected lg K) on 1/T: the reaction isobar and its extension.
struct IsobarQuantities {
    double dS, sdS, dH, sdH, lgK, slgK;
};

IsobarQuantities isobarFrom(const LineFit& f)
{
    IsobarQuantities q {};
    q.dS = f.a * kRLn10;
    q.sdS = kUncertaintyFactor * f.sigmaA * kRLn10;
    q.dH = -f.b * kRLn10 / 1000.0;
    q.sdH = kUncertaintyFactor * f.sigmaB * kRLn10 / 1000.0;
    q.lgK = f.a + f.b / kTheta;
    q.slgK = std::sqrt(sq(q.sdS / kRLn10) + sq(1000.0 * q.sdH / (kRLn10 * kTheta)));
    return q;
}

// ΔH°, ΔS° and their uncertainties from a straight line of lg K (or of a
// corrected lg K) on 1/θ − 1/T, whose intercept is lg K298: Van't Hoff and
// the two Clarke-Glew forms.
struct CentredLineQuantities {
    double dH, sdH, dS, sdS;
};

CentredLineQuantities centredLineFrom(const LineFit& f)
{
    CentredLineQuantities q {};
    q.dH = f.b * kRLn10 / 1000.0;
    q.sdH = f.sigmaB * kRLn10 / 1000.0;
    q.dS = f.a * kRLn10 + 1000.0 * q.dH / kTheta;
    q.sdS = std::sqrt(kCS * sq(f.sigmaA) + kCH * sq(1000.0 * q.sdH));
    return q;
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
    const LineFit f = FitLine(c, kColX, kColLgK, kColSigma, c.mode());
    if (f.broken)
        return Outcome::Broken;
    const auto [dH, sdH, dS, sdS] = centredLineFrom(f);
    fixed(c, Q::lgK298, f.a, 3);
    fixed(c, Q::sigma_lgK298, f.sigmaA, 3);
    fixed(c, Q::dH_kJ, dH, 3);
    fixed(c, Q::sigma_dH, sdH, 3);
    fixed(c, Q::eps_dH, Epsilon(sdH, dH), 3);
    fixed(c, Q::dS, dS, 3);
    fixed(c, Q::sigma_dS, sdS, 3);
    fixed(c, Q::eps_dS, Epsilon(sdS, dS), 3);
    return Outcome::Completed;
}

Outcome RunReactionIsobar(Calculation& c)
{
    DataTable& t = c.table;
    for (int i = 1; i <= t.n; ++i)
        t.at(i, kColX) = static_cast<float>(1.0 / t.at(i, kColT));
    const LineFit f = FitLine(c, kColX, kColLgK, kColSigma, c.mode());
    if (f.broken)
        return Outcome::Broken;
    const auto [dS, sdS, dH, sdH, lgK, slgK] = isobarFrom(f);
    fixed(c, Q::lgK298, lgK, 3);
    fixed(c, Q::sigma_lgK298, slgK, 3);
    fixed(c, Q::dH_kJ, dH, 3);
    fixed(c, Q::sigma_dH, sdH, 3);
    fixed(c, Q::eps_dH, Epsilon(sdH, dH), 3);
    fixed(c, Q::dS, dS, 3);
    fixed(c, Q::sigma_dS, sdS, 3);
    fixed(c, Q::eps_dS, Epsilon(sdS, dS), 3);
    drawCurve(
        c,
        [&](int i) {
            const double kelvin = t.at(i, kColT);
            return std::pair { f.a + f.b / kelvin, std::sqrt(sq(sdS / kRLn10) + sq(1000.0 * sdH / (kRLn10 * kelvin))) };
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
    const LineFit f = FitLine(c, kColX, kColCorrected, kColSigma, c.mode());
    if (f.broken)
        return Outcome::Broken;
    // σ(lg K298) propagated from σ(ΔS°) and σ(ΔH°) as for the reaction isobar.
    const auto [dS, sdS, dH, sdH, lgK, sE] = isobarFrom(f);
    fixed(c, Q::lgK298, lgK, 3);
    general(c, Q::sigma_lgK298, sE, 3);
    fixed(c, Q::dH_kJ, dH, 3);
    fixed(c, Q::sigma_dH, sdH, 3);
    fixed(c, Q::eps_dH, Epsilon(sdH, dH), 3);
    fixed(c, Q::dS, dS, 3);
    fixed(c, Q::sigma_dS, sdS, 3);
    fixed(c, Q::eps_dS, Epsilon(sdS, dS), 3);
    fixed(c, Q::dCp, dCp, 3);
    double sdCp = 0.0;
    if (const int j = referencePointRow(t)) {
        sdCp = std::sqrt(sq(sdS) + kCS * sq(t.at(j, kColSigma)) + kCH * sq(1000.0 * sdH));
        general(c, Q::sigma_dCp, sdCp, 4);
    } else {
        sdCp = std::sqrt(sq(sdS) + kCS * sq(sE) + kCH * sq(1000.0 * sdH));
        fixed(c, Q::sigma_dCp, sdCp, 3);
    }
    general(c, Q::eps_dCp, Epsilon(sdCp, dCp), 3);
    drawCurve(
        c,
        [&](int i) {
            const double kelvin = t.at(i, kColT);
            const double fit = HeatCapacityTerm(kelvin) * dCp / kRLn10 - 1000.0 * dH / (kRLn10 * kelvin) + dS / kRLn10;
            return std::pair { fit,
                std::sqrt(sq(sdS / kRLn10) + sq(1000.0 * sdH / (kRLn10 * kelvin)) + kBandConstant) };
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
    const LineFit f = FitLine(c, kColX, kColCorrected, kColSigma, c.mode());
    if (f.broken)
        return Outcome::Broken;
    const auto [dH, sdH, dS, sdS] = centredLineFrom(f);
    fixed(c, Q::lgK298, f.a, 3);
    fixed(c, Q::sigma_lgK298, f.sigmaA, 3);
    fixed(c, Q::dH_kJ, dH, 3);
    fixed(c, Q::sigma_dH, sdH, 3);
    fixed(c, Q::eps_dH, Epsilon(sdH, dH), 3);
    fixed(c, Q::dS, dS, 3);
    fixed(c, Q::sigma_dS, sdS, 3);
    fixed(c, Q::eps_dS, Epsilon(sdS, dS), 3);
    fixed(c, Q::dCp, dCp, 3);
    double sdCp = 0.0;
    if (const int j = referencePointRow(t)) {
        sdCp = std::sqrt(sq(sdS) + kCH * sq(1000.0 * sdH) + kCS * sq(t.at(j, kColSigma)));
        general(c, Q::sigma_dCp, sdCp, 4);
    } else {
        sdCp = std::sqrt(sq(sdS) + kCH * sq(1000.0 * sdH) + kCS * sq(f.sigmaA));
        fixed(c, Q::sigma_dCp, sdCp, 3);
    }
    general(c, Q::eps_dCp, Epsilon(sdCp, dCp), 4);
    drawCurve(
        c,
        [&](int i) {
            const double kelvin = t.at(i, kColT);
            const double x = t.at(i, kColX);
            const double fit = HeatCapacityTerm(kelvin) * dCp / kRLn10 + x * 1000.0 * dH / kRLn10 + f.a;
            return std::pair { fit, std::sqrt(sq(f.sigmaA) + sq(x * 1000.0 * sdH / kRLn10) + kBandConstant) };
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
    const LineFit f = FitLine(c, kColX, kColCorrected, kColSigma, c.mode());
    if (f.broken)
        return Outcome::Broken;
    const auto [dH, sdH, dS, sdS] = centredLineFrom(f);
    fixed(c, Q::lgK298, f.a, 3);
    expo(c, Q::sigma_lgK298, f.sigmaA, 3);
    fixed(c, Q::dH_kJ, dH, 3);
    fixed(c, Q::sigma_dH, sdH, 3);
    fixed(c, Q::eps_dH, Epsilon(sdH, dH), 2);
    fixed(c, Q::dS, dS, 3);
    fixed(c, Q::sigma_dS, sdS, 3);
    fixed(c, Q::eps_dS, Epsilon(sdS, dS), 2);
    fixed(c, Q::dCp, dCp, 3);
    const int j = referencePointRow(t);
    const double sdCp = std::sqrt(
        sq(sdS) + kCH * sq(1000.0 * sdH) + kCS * sq(j ? static_cast<double>(t.at(j, kColSigma)) : f.sigmaA));
    fixed(c, Q::sigma_dCp, sdCp, 3);
    fixed(c, Q::eps_dCp, Epsilon(sdCp, dCp), 2);
    const double sD = 1.6 * std::fabs(nested.dHi - nested.dLo);
    fixed(c, Q::dCp_dT, d, 2);
    fixed(c, Q::sigma_dCp_dT, sD, 2);
    fixed(c, Q::eps_dCp_dT, Epsilon(sD, d), 2);
    drawCurve(
        c,
        [&](int i) {
            const double kelvin = t.at(i, kColT);
            const double x = t.at(i, kColX);
            const double fit = HeatCapacityTerm(kelvin) * dCp / kRLn10 + x * 1000.0 * dH / kRLn10 + f.a
                + HeatCapacitySlopeTerm(kelvin) * d * kTheta / kTwoRLn10;
            return std::pair { fit,
                std::sqrt(sq(sD) / kRLn10 + sq(f.sigmaA) + sq(x * 1000.0 * sdH / kRLn10) + kBandConstant) };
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
    const LineFit f = FitLine(c, kColX, kColY, kColSigma, c.mode());
    if (f.broken)
        return Outcome::Broken;
    const double dH = -f.a * kRLn10 / 1000.0;
    const double dS = f.b * kRLn10;
    const double sdH = kUncertaintyFactor * f.sigmaA * kRLn10 / 1000.0;
    const double sdS = kUncertaintyFactor * f.sigmaB * kRLn10;
    const double zTheta = kTheta - 218.297 * (1.0 - std::exp(std::exp(0.01875 * kTheta - 12.741) - 7.84e-4));
    const double lgK = zTheta * dS / kRLn10Theta - 1000.0 * dH / kRLn10Theta;
    const double slgK = std::sqrt(sq(1000.0 * sdH / kRLn10Theta) + sq(zTheta * sdS / kRLn10Theta));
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
            const double kelvin = t.at(i, kColT);
            const double z = t.at(i, kColX);
            const double fit = (z * dS - 1000.0 * dH) / (kRLn10 * kelvin);
            return std::pair { fit, std::sqrt(sq(1000.0 * sdH / (kRLn10 * kelvin)) + sq(z * sdS / (kRLn10 * kelvin))) };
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
    const double sC = std::fabs(w.x - w.pOld);
    for (int i = 1; i <= t.n; ++i)
        t.at(i, kColCorrected) = static_cast<float>(t.at(i, kColLgK) - cc * std::log(t.at(i, kColT)));
    const LineFit f = FitLine(c, kColX, kColCorrected, kColSigma, c.mode());
    if (f.broken)
        return Outcome::Broken;
    constexpr double rl = kRLn10Valentiner;
    const double lnTheta = std::log(kTheta);
    const double lgK = f.a + f.b / kTheta + cc * lnTheta;
    const double dH = -rl * (f.b - kTheta * cc) / 1000.0;
    const double dS = rl * (f.a + cc + cc * lnTheta);
    const double dCp = rl * cc;
    const double sdCp = rl * sC;
    const double sdH = 0.001 * std::sqrt(kRLn10SquaredValentiner * (sq(sC) + sq(f.sigmaB)));
    const double sdS = std::sqrt(rl * (sq(f.sigmaA) + sq(sC) + sq(sC * lnTheta)));
    const double slgK = std::sqrt(sq(f.sigmaA) + sq(f.sigmaB / kTheta) + sq(sC * lnTheta));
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
            const double kelvin = t.at(i, kColT);
            const double lnT = std::log(kelvin);
            return std::pair { f.a + f.b / kelvin + cc * lnT,
                std::sqrt(sq(f.sigmaA) + sq(f.sigmaB / kelvin) + sq(sC * lnT)) };
        },
        true);
    finalS2(c);
    return Outcome::Completed;
}

namespace {

using Matrix4 = std::array<std::array<double, 4>, 4>;

double det3(const Matrix4& m, int skipRow, int skipCol)
{
    double a[3][3];
    for (int i = 0, r = 0; i < 4; ++i) {
        if (i == skipRow)
            continue;
        for (int j = 0, col = 0; j < 4; ++j) {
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
    for (int j = 0; j < 4; ++j)
        d += (j % 2 == 0 ? 1.0 : -1.0) * m[0][j] * det3(m, 0, j);
    return d;
}

// Inverse by Gauss-Jordan elimination with partial pivoting; false when singular.
bool invert(Matrix4 m, Matrix4& inv)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            inv[i][j] = i == j ? 1.0 : 0.0;
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col]))
                pivot = r;
        if (m[pivot][col] == 0.0)
            return false;
        std::swap(m[pivot], m[col]);
        std::swap(inv[pivot], inv[col]);
        const double p = m[col][col];
        for (int j = 0; j < 4; ++j) {
            m[col][j] /= p;
            inv[col][j] /= p;
        }
        for (int r = 0; r < 4; ++r) {
            if (r == col)
                continue;
            const double factor = m[r][col];
            for (int j = 0; j < 4; ++j) {
                m[r][j] -= factor * m[col][j];
                inv[r][j] -= factor * inv[col][j];
            }
        }
    }
    return true;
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
    double ySum = 0.0, wSigma2 = 0.0, syy = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double u = t.at(i, kColX), y = t.at(i, kColY), w = t.at(i, kColWeight);
        double uk = 1.0;
        for (int k = 0; k <= 6; ++k) {
            sK[k] += w * uk;
            if (k <= 3)
                tK[k] += w * y * uk;
            uk *= u;
        }
        ySum += y;
        syy += w * y * y;
        wSigma2 += w * sq(t.at(i, kColSigma));
    }
    // Normal equations for (c3, c2, c1, c0), solved by Cramer's rule.
    Matrix4 m {};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m[i][j] = sK[6 - i - j];
    const std::array<double, 4> rhs = { tK[3], tK[2], tK[1], tK[0] };
    const double det = det4(m);
    std::array<double, 4> coef {}; // c3, c2, c1, c0
    for (int k = 0; k < 4; ++k) {
        Matrix4 mk = m;
        for (int j = 0; j < 4; ++j)
            mk[k][j] = rhs[j];
        coef[k] = det4(mk) / det;
    }
    const double c3 = coef[0], c2 = coef[1], c1 = coef[2], c0 = coef[3];
    auto poly = [&](double u) { return c0 + u * (c1 + u * (c2 + u * c3)); };

    double ssr = 0.0, relSum = 0.0;
    bool zeroOrdinate = false;
    for (int i = 1; i <= n; ++i) {
        const double y = t.at(i, kColY);
        const double e = y - poly(t.at(i, kColX));
        ssr += t.at(i, kColWeight) * e * e;
        if (y == 0.0)
            zeroOrdinate = true;
        else
            relSum += sq(e / y);
    }
    const double rFactor = std::sqrt(std::fabs(ssr / ySum));
    const double rLim = std::sqrt(std::fabs(wSigma2 / ySum));
    // F of the straight line of ln K on u, as for the straight-line fit.
    const double nn = n;
    const double ssReg = sq(tK[1] - sK[1] * tK[0] / nn) / (sK[2] - sq(sK[1]) / nn);
    const double ssTot = syy - sq(tK[0]) / nn;
    const double f = ssReg / ((ssTot - ssReg) / (nn - 2));

    const double lgK = c0 / kLn10;
    const double dH = kRTheta2 * c1 / 1000.0;
    const double dCp = kRTheta * (2.0 * c1 + 2.0 * kTheta * c2);
    const double dCpdT = kR * (2.0 * c1 + 8.0 * kTheta * c2 + 6.0 * kTheta * kTheta * c3);
    const double dS = kRLn10 * lgK + 1000.0 * dH / kTheta;

    double sumW = 0.0, sumWLgK = 0.0;
    for (int i = 1; i <= n; ++i) {
        sumW += t.at(i, kColSigmaWeight);
        sumWLgK += t.at(i, kColSigmaWeight) * t.at(i, kColLgK);
    }
    const double centre = sumWLgK * sumW / n;
    double num = 0.0, den = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double w = t.at(i, kColSigmaWeight);
        num += w * sq(poly(t.at(i, kColX)) / kLn10 - centre);
        den += w * sq(t.at(i, kColLgK) - centre);
    }
    const double r2 = num / den;

    fixed(c, Q::F, f, 3);
    expo(c, Q::R, rFactor, 4);
    expo(c, Q::R_lim, rLim, 4);
    c.results.comparison.assign(1, rFactor > rLim ? '>' : '<');
    if (zeroOrdinate) {
        c.results.clear(Q::sigma_regress_percent);
        c.messages.push_back(Attention("Sigma(regress) is not defined: an ordinate of the fit equals 0."));
    } else {
        fixed(c, Q::sigma_regress_percent, 100.0 * std::sqrt(relSum / n), 3);
    }
    expo(c, Q::S2, ssr, 3);
    fixed(c, Q::lgK298, lgK, 3);
    fixed(c, Q::dH_kJ, dH, 3);
    fixed(c, Q::dCp, dCp, 3);
    fixed(c, Q::dS, dS, 3);
    expo(c, Q::dCp_dT, dCpdT, 3);
    fixed(c, Q::r2, r2, 4);

    if (n <= 4) {
        c.messages.push_back(Attention(kBrsTooFewPointsMessage, true));
        return Outcome::Partial;
    }
    const double s2 = ssr / (n - 4);
    Matrix4 normal {}, inv {};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            normal[i][j] = sK[i + j];
    if (!invert(normal, inv)) {
        c.messages.push_back(
            Attention("The uncertainties cannot be calculated: the temperatures do not determine a cubic.", true));
        return Outcome::Partial;
    }
    std::array<double, 4> sc {};
    for (int k = 0; k < 4; ++k)
        sc[k] = std::sqrt(s2 * inv[k][k]);
    const double d2 = kR * (12.0 * c2 + 36.0 * kTheta * c3);
    const double sd2 = std::sqrt(kR2 * (36.0 * kTheta * kTheta * sq(sc[3]) + 12.0 * sq(sc[2])));
    const double slgK = sc[0] / kLn10;
    const double sdH = kRTheta * sc[1];
    const double sdCp = std::sqrt(kRTheta_2 * (2.0 * sq(sc[1]) + 2.0 * kTheta * kTheta * sq(sc[2])));
    const double sdCpdT
        = std::sqrt(kR2 * (6.0 * std::pow(kTheta, 4) * sq(sc[3]) + 2.0 * sq(sc[1]) + 8.0 * kTheta * sq(sc[2])));
    const double sdS = std::sqrt(kCS * sq(slgK) + kCH * sq(sdH));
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
            const double u = t.at(i, kColX);
            return std::pair { poly(u) / kLn10,
                std::sqrt(sq(sc[0]) + sq(u * sc[1]) + sq(u * u * sc[2]) + sq(u * u * u * sc[3])) };
        },
        true);
    finalS2(c);
    return Outcome::Completed;
}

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

} // namespace veltrane::heatwise
