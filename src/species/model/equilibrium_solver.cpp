#include "species/model/equilibrium_solver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace veltrane::species {

namespace {

constexpr double kEpsilon = 5e-17; // relative tolerance on the squared residuals
constexpr double kStartFraction = 0.001; // first free concentration as a fraction of the total
constexpr double kStepBound = 0.9; // largest change of any ln X in one step
constexpr double kHalving = 0.5;
constexpr int kMaxHalvings = 5;
constexpr double kRejection = 1.001;
constexpr int kMaxIterations = 999;
// Largest change of any ln X that a prediction may make; a larger one (a jump
// rather than a sweep step) is not tried.
constexpr double kPredictionBound = 4.6;

} // namespace

const double EquilibriumSolver::kTiny = std::sqrt(1e-319);
const double EquilibriumSolver::kLnTiny = std::log(EquilibriumSolver::kTiny);

void EquilibriumSolver::Load(const SpeciationProfile& profile)
{
    reactantCount = profile.reactantCount;
    fixed.fill(false);
    lnC.fill(0.0);
    total.fill(0.0);
    for (int j = 0; j < reactantCount; ++j)
        total[static_cast<std::size_t>(j)] = profile.reactants[static_cast<std::size_t>(j)].totalMol;
    complexCount = profile.constantCount;
    for (int k = 0; k < complexCount; ++k) {
        lnBeta[static_cast<std::size_t>(k)] = profile.constants[static_cast<std::size_t>(k)].lg * std::numbers::ln10;
        complexCoefficients[static_cast<std::size_t>(k)] = profile.constants[static_cast<std::size_t>(k)].coefficients;
    }
    solidCount = profile.activeSolids();
    for (int s = 0; s < solidCount; ++s) {
        lnSP[static_cast<std::size_t>(s)] = profile.solids[static_cast<std::size_t>(s)].lg * std::numbers::ln10;
        solidCoefficients[static_cast<std::size_t>(s)] = profile.solids[static_cast<std::size_t>(s)].coefficients;
    }
    ClearState();
}

void EquilibriumSolver::ClearState()
{
    freeConcentration.fill(0.0);
    solidAmount.fill(0.0);
    complexConcentration.fill(0.0);
    saturationIndex.fill(0.0);
    status = kConverged;
    iterations = 0;
    m_previousValid = false;
    m_factorValid = false;
    m_predictNext = true;
    m_predicted = false;
}

bool EquilibriumSolver::solidOfFixedReactants(int s) const
{
    const auto& p = solidCoefficients[static_cast<std::size_t>(s)];
    for (int j = 0; j < reactantCount; ++j)
        if (p[static_cast<std::size_t>(j)] != 0 && !fixed[static_cast<std::size_t>(j)])
            return false;
    return true;
}

void EquilibriumSolver::ComputeSpecies()
{
    for (int i = 0; i < m_freeCount; ++i) {
        const double x = freeConcentration[static_cast<std::size_t>(i)];
        lnC[static_cast<std::size_t>(m_freeReactant[static_cast<std::size_t>(i)])] = x < kTiny ? kLnTiny : std::log(x);
    }
    for (int k = 0; k < complexCount; ++k) {
        const auto& s = complexCoefficients[static_cast<std::size_t>(k)];
        double e = lnBeta[static_cast<std::size_t>(k)];
        for (int j = 0; j < reactantCount; ++j)
            e += s[static_cast<std::size_t>(j)] * lnC[static_cast<std::size_t>(j)];
        complexConcentration[static_cast<std::size_t>(k)] = e >= kLnTiny ? std::exp(e) : 0.0;
    }
}

double EquilibriumSolver::Evaluate(bool precipitation)
{
    static const double kSqrtEpsilon = std::sqrt(kEpsilon);
    double sum = 0.0;
    m_takenCount = 0;
    if (precipitation) {
        for (int s = 0; s < solidCount; ++s) {
            if (m_fixedSolid[static_cast<std::size_t>(s)])
                continue; // its saturation is set by the fixed reactants alone
            const auto& p = solidCoefficients[static_cast<std::size_t>(s)];
            double v = lnSP[static_cast<std::size_t>(s)];
            for (int j = 0; j < reactantCount; ++j)
                v -= p[static_cast<std::size_t>(j)] * lnC[static_cast<std::size_t>(j)];
            // A solid without amount is taken in only when the solution is
            // supersaturated beyond the margin: a solution left exactly at
            // saturation by a dissolved solid does not take it back in.
            if (v < -kSqrtEpsilon * std::fabs(lnSP[static_cast<std::size_t>(s)])
                || solidAmount[static_cast<std::size_t>(s)] > 0.0) {
                m_taken[static_cast<std::size_t>(m_takenCount)] = s;
                m_saturation[static_cast<std::size_t>(m_takenCount)] = v;
                ++m_takenCount;
                sum += v * v;
            }
        }
    }
    for (int i = 0; i < m_freeCount; ++i) {
        const auto j = static_cast<std::size_t>(m_freeReactant[static_cast<std::size_t>(i)]);
        double r = total[j] - freeConcentration[static_cast<std::size_t>(i)];
        for (int k = 0; k < complexCount; ++k)
            r -= complexCoefficients[static_cast<std::size_t>(k)][j]
                * complexConcentration[static_cast<std::size_t>(k)];
        for (int s = 0; s < solidCount; ++s)
            r -= solidCoefficients[static_cast<std::size_t>(s)][j] * solidAmount[static_cast<std::size_t>(s)];
        m_residual[static_cast<std::size_t>(i)] = r;
        sum += r * r;
    }
    return sum;
}

bool EquilibriumSolver::FactorAndSolve(int m)
{
    // L is kept below the diagonal of m_a; the upper triangle holds A.
    auto& a = m_a;
    for (int r = 0; r < m; ++r) {
        const auto ur = static_cast<std::size_t>(r);
        double d = a[ur][ur];
        for (int t = 0; t < r; ++t) {
            const auto ut = static_cast<std::size_t>(t);
            d -= a[ur][ut] * a[ur][ut] * m_d[ut];
        }
        if (d == 0.0)
            return false;
        m_d[ur] = d;
        for (int r2 = r + 1; r2 < m; ++r2) {
            const auto ur2 = static_cast<std::size_t>(r2);
            double l = a[ur][ur2];
            for (int t = 0; t < r; ++t) {
                const auto ut = static_cast<std::size_t>(t);
                l -= a[ur][ut] * a[ur2][ut] * m_d[ut];
            }
            a[ur2][ur] = l / d;
        }
    }
    Substitute(m);
    return true;
}

void EquilibriumSolver::Substitute(int m)
{
    const auto& a = m_a;
    for (int r = 1; r < m; ++r)
        for (int t = 0; t < r; ++t)
            m_b[static_cast<std::size_t>(r)]
                -= a[static_cast<std::size_t>(r)][static_cast<std::size_t>(t)] * m_b[static_cast<std::size_t>(t)];
    for (int r = m - 1; r >= 0; --r) {
        const auto ur = static_cast<std::size_t>(r);
        double x = m_b[ur] / m_d[ur];
        for (int t = r + 1; t < m; ++t)
            x -= a[static_cast<std::size_t>(t)][ur] * m_b[static_cast<std::size_t>(t)];
        m_b[ur] = x;
    }
}

bool EquilibriumSolver::PredictStart(double& startF)
{
    // The residuals of the previous solution under the new fixed ln C and
    // totals, to first order: R_i + ΔT_j − Σ_k S_jk c_k g_k with g_k =
    // Σ_f S_fk Δln C_f, and v_s − Σ_f P_fs Δln C_f for a taken solid. The
    // Newton system of the previous point, already factorised, turns them into
    // a tangent (Euler) step along the sweep.
    const int nU = m_freeCount;
    bool changed = false;
    for (int j = 0; j < reactantCount; ++j) {
        const auto uj = static_cast<std::size_t>(j);
        if (fixed[uj] ? lnC[uj] != m_previousLnC[uj] : total[uj] != m_previousTotal[uj])
            changed = true;
    }
    if (!changed)
        return false;
    for (int k = 0; k < complexCount; ++k) {
        const auto& sk = complexCoefficients[static_cast<std::size_t>(k)];
        double g = 0.0;
        for (int j = 0; j < reactantCount; ++j) {
            const auto uj = static_cast<std::size_t>(j);
            if (fixed[uj] && sk[uj] != 0)
                g += sk[uj] * (lnC[uj] - m_previousLnC[uj]);
        }
        m_complexShift[static_cast<std::size_t>(k)] = g * complexConcentration[static_cast<std::size_t>(k)];
    }
    for (int i = 0; i < nU; ++i) {
        const auto j = static_cast<std::size_t>(m_freeReactant[static_cast<std::size_t>(i)]);
        double b = m_residual[static_cast<std::size_t>(i)] + total[j] - m_previousTotal[j];
        for (int k = 0; k < complexCount; ++k)
            b -= complexCoefficients[static_cast<std::size_t>(k)][j] * m_complexShift[static_cast<std::size_t>(k)];
        m_b[static_cast<std::size_t>(i)] = b;
    }
    for (int q = 0; q < m_factorTakenCount; ++q) {
        const auto& p = solidCoefficients[static_cast<std::size_t>(m_factorTaken[static_cast<std::size_t>(q)])];
        double b = m_saturation[static_cast<std::size_t>(q)];
        for (int j = 0; j < reactantCount; ++j) {
            const auto uj = static_cast<std::size_t>(j);
            if (fixed[uj])
                b -= p[uj] * (lnC[uj] - m_previousLnC[uj]);
        }
        m_b[static_cast<std::size_t>(nU + q)] = b;
    }
    double previousF = 0.0; // the residual of the previous solution, to first order
    for (int r = 0; r < nU + m_factorTakenCount; ++r)
        previousF += m_b[static_cast<std::size_t>(r)] * m_b[static_cast<std::size_t>(r)];
    Substitute(nU + m_factorTakenCount);
    static const double kSqrtTiny = std::sqrt(kTiny);
    for (int i = 0; i < nU; ++i) {
        auto& delta = m_b[static_cast<std::size_t>(i)];
        if (!(std::fabs(delta) <= kPredictionBound))
            return false;
        // A total of 0 (replaced by √tiny) is not resolved by the tolerance,
        // so nothing would correct a prediction of its free concentration.
        if (std::fabs(total[static_cast<std::size_t>(m_freeReactant[static_cast<std::size_t>(i)])]) <= kSqrtTiny)
            delta = 0.0;
    }

    // Keep the prediction only when its residual is below that of the previous
    // solution; the species and residuals of the prediction are then those the
    // iteration starts with.
    const bool precipitation = anySolid();
    m_savedX = freeConcentration;
    m_savedM = solidAmount;
    for (int i = 0; i < nU; ++i) {
        auto& x = freeConcentration[static_cast<std::size_t>(i)];
        x *= std::exp(m_b[static_cast<std::size_t>(i)]);
        if (x < kTiny)
            x = kTiny;
    }
    for (int q = 0; q < m_factorTakenCount; ++q) {
        auto& amount = solidAmount[static_cast<std::size_t>(m_factorTaken[static_cast<std::size_t>(q)])];
        amount = std::max(0.0, amount + m_b[static_cast<std::size_t>(nU + q)]);
    }
    ComputeSpecies();
    startF = Evaluate(precipitation);
    if (startF < previousF && anySolid() == precipitation)
        return true;
    freeConcentration = m_savedX;
    solidAmount = m_savedM;
    return false;
}

bool EquilibriumSolver::anySolid() const
{
    for (int s = 0; s < solidCount; ++s)
        if (solidAmount[static_cast<std::size_t>(s)] != 0.0)
            return true;
    return false;
}

void EquilibriumSolver::Finish()
{
    for (int s = 0; s < solidCount; ++s) {
        const auto& p = solidCoefficients[static_cast<std::size_t>(s)];
        double lnIap = 0.0;
        for (int j = 0; j < reactantCount; ++j)
            lnIap += p[static_cast<std::size_t>(j)] * lnC[static_cast<std::size_t>(j)];
        saturationIndex[static_cast<std::size_t>(s)] = (lnIap - lnSP[static_cast<std::size_t>(s)]) / std::numbers::ln10;
    }
    m_previousFixed = fixed;
    m_previousLnC = lnC;
    m_previousTotal = total;
    // The prediction of the next point needs a factorisation that held the
    // solids taken at this solution.
    bool sameSolids = m_factorValid && m_factorTakenCount == m_takenCount;
    for (int q = 0; sameSolids && q < m_takenCount; ++q)
        sameSolids = m_factorTaken[static_cast<std::size_t>(q)] == m_taken[static_cast<std::size_t>(q)];
    m_previousValid = status == kConverged && sameSolids;
    // A point that one Newton step solved from the previous solution gains
    // nothing from a prediction, so the next one starts there too.
    m_predictNext = iterations >= 2 || (m_predicted && iterations == 0);
}

int EquilibriumSolver::SolveEquilibrium()
{
    // Preparation.
    m_freeCount = 0;
    double sumSquares = 0.0;
    for (int j = 0; j < reactantCount; ++j) {
        if (fixed[static_cast<std::size_t>(j)])
            continue;
        m_freeReactant[static_cast<std::size_t>(m_freeCount)] = j;
        double& t = total[static_cast<std::size_t>(j)];
        if (t == 0.0)
            t = std::sqrt(kTiny);
        else
            sumSquares += t * t;
        double& x = freeConcentration[static_cast<std::size_t>(m_freeCount)];
        if (x == 0.0)
            x = std::fabs(kStartFraction * t);
        ++m_freeCount;
    }
    const double tolerance = kEpsilon * sumSquares;
    for (int s = 0; s < solidCount; ++s) {
        m_fixedSolid[static_cast<std::size_t>(s)] = solidOfFixedReactants(s);
        if (m_fixedSolid[static_cast<std::size_t>(s)])
            solidAmount[static_cast<std::size_t>(s)] = 0.0;
    }
    double startF = 0.0;
    bool evaluated = predict && m_predictNext && m_previousValid && m_previousFixed == fixed && PredictStart(startF);
    m_predicted = evaluated;
    bool precipitation = anySolid();
    m_lastStepLn.fill(0.0);
    m_lastStepM.fill(0.0);
    iterations = 0;

    int iter = 0;
    double referenceF = 0.0;
    const int nU = m_freeCount;
    for (;;) {
        ++iter;
        int halvings = 0;
        bool logStepTried = iter == 1;
        double f = 0.0;
        bool restart = false;
        for (;;) {
            if (evaluated) {
                f = startF; // the prediction's species and residuals
                evaluated = false;
            } else {
                ComputeSpecies();
                f = Evaluate(precipitation);
            }
            if (iter > 1 && f > referenceF) {
                if (!logStepTried) {
                    // The step X (1 + δ) changes a product of free concentrations
                    // to second order in δ; X e^δ does not. Steps along a
                    // near-null direction of an ill-conditioned system (two
                    // reactants bound almost wholly to one another) need it.
                    logStepTried = true;
                    for (int i = 0; i < nU; ++i) {
                        const auto ui = static_cast<std::size_t>(i);
                        if (m_lastStepLn[ui] != 0.0)
                            freeConcentration[ui] = std::max(kTiny, m_stepBase[ui] * std::exp(m_lastStepLn[ui]));
                    }
                    continue;
                }
                ++halvings;
                if (halvings <= kMaxHalvings) {
                    for (int i = 0; i < nU; ++i) {
                        const auto ui = static_cast<std::size_t>(i);
                        auto& dx = m_lastStepLn[ui];
                        if (dx != 0.0) {
                            dx *= kHalving;
                            freeConcentration[ui] = std::max(kTiny, m_stepBase[ui] * std::exp(dx));
                        }
                    }
                    for (int s = 0; s < solidCount; ++s) {
                        auto& m = solidAmount[static_cast<std::size_t>(s)];
                        auto& dm = m_lastStepM[static_cast<std::size_t>(s)];
                        if (m != 0.0 && dm != 0.0) {
                            dm *= kHalving;
                            m -= dm;
                        }
                    }
                    continue;
                }
                referenceF = f; // accept the point reached after the last halving
                restart = true;
            }
            break;
        }
        if (restart)
            continue;

        if (f <= tolerance && halvings == 0) {
            if (precipitation) {
                status = kConverged;
                Finish();
                return status;
            }
            precipitation = true;
            iter = 1;
            f = Evaluate(precipitation);
            if (f <= tolerance) {
                status = kConverged;
                Finish();
                return status;
            }
        }
        if (iter >= kMaxIterations) {
            status = kIterationLimit;
            Finish();
            return status;
        }
        referenceF = kRejection * f;

        // Newton system: derivatives of the calculated totals with respect to
        // ln X and to the solid amounts; saturation rows below.
        const int m = nU + m_takenCount;
        for (int i = 0; i < nU; ++i) {
            const auto ui = static_cast<std::size_t>(i);
            const auto j = static_cast<std::size_t>(m_freeReactant[ui]);
            for (int i2 = i; i2 < nU; ++i2) {
                const auto ui2 = static_cast<std::size_t>(i2);
                const auto j2 = static_cast<std::size_t>(m_freeReactant[ui2]);
                double sum = i == i2 ? freeConcentration[ui] : 0.0;
                for (int k = 0; k < complexCount; ++k) {
                    const auto& s = complexCoefficients[static_cast<std::size_t>(k)];
                    if (s[j] != 0 && s[j2] != 0)
                        sum += s[j] * s[j2] * complexConcentration[static_cast<std::size_t>(k)];
                }
                m_a[ui][ui2] = sum;
            }
            for (int q = 0; q < m_takenCount; ++q)
                m_a[ui][static_cast<std::size_t>(nU + q)]
                    = solidCoefficients[static_cast<std::size_t>(m_taken[static_cast<std::size_t>(q)])][j];
            m_b[ui] = m_residual[ui];
        }
        for (int q = 0; q < m_takenCount; ++q) {
            for (int q2 = q; q2 < m_takenCount; ++q2)
                m_a[static_cast<std::size_t>(nU + q)][static_cast<std::size_t>(nU + q2)] = 0.0;
            m_b[static_cast<std::size_t>(nU + q)] = m_saturation[static_cast<std::size_t>(q)];
        }
        ++iterations;
        if (!FactorAndSolve(m)) {
            status = kSingular;
            m_factorValid = false;
            Finish();
            return status;
        }
        status = kConverged;
        m_factorValid = true;
        m_factorTakenCount = m_takenCount;
        m_factorTaken = m_taken;

        double scale = 1.0;
        for (int i = 0; i < nU; ++i) {
            const double delta = m_b[static_cast<std::size_t>(i)];
            if (scale * delta < -kStepBound)
                scale = -kStepBound / delta;
            if (scale * delta > kStepBound)
                scale = kStepBound / delta;
        }

        m_lastStepLn.fill(0.0);
        m_lastStepM.fill(0.0);
        for (int i = 0; i < nU; ++i) {
            const auto ui = static_cast<std::size_t>(i);
            auto& x = freeConcentration[ui];
            m_stepBase[ui] = x;
            m_lastStepLn[ui] = m_b[ui] * scale;
            x += m_lastStepLn[ui] * x;
            if (x < kTiny)
                x = kTiny;
        }
        if (precipitation) {
            for (int q = 0; q < m_takenCount; ++q) {
                const auto s = static_cast<std::size_t>(m_taken[static_cast<std::size_t>(q)]);
                m_lastStepM[s] = m_b[static_cast<std::size_t>(nU + q)] * scale;
                solidAmount[s] += m_lastStepM[s];
                if (solidAmount[s] < 0.0)
                    solidAmount[s] = 0.0;
            }
        }
    }
}

} // namespace veltrane::species
