#include "gradus/model/titration_solver.h"

#include <algorithm>
#include <cmath>

namespace veltrane::gradus {

namespace {

using std::size_t;

constexpr auto U(int i)
{
    return static_cast<size_t>(i);
}

// Takes back half of each working component's last step while any of them is
// not positive; a step that is no number is taken back whole. Since
// x_new = x_old·(1 − δ) with x_old > 0, the halving ends once 2^k exceeds δ.
void KeepPositive(int first, int count, SolverState& s)
{
    for (int c = first; c < first + count; ++c) {
        if (!std::isfinite(s.x[U(c)]) || !std::isfinite(s.lastStep[U(c)])) {
            s.x[U(c)] -= s.lastStep[U(c)];
            if (!std::isfinite(s.x[U(c)]))
                s.x[U(c)] = 0.0;
            s.lastStep[U(c)] = 0.0;
        }
    }
    for (;;) {
        bool positive = true;
        for (int c = first; c < first + count; ++c)
            positive = positive && s.x[U(c)] > 0.0;
        if (positive)
            return;
        bool moved = false;
        for (int c = first; c < first + count; ++c) {
            double& step = s.lastStep[U(c)];
            step *= 0.5;
            s.x[U(c)] -= step;
            moved = moved || step != 0.0;
        }
        if (!moved) {
            // A non-positive start with no step to take back: the start value again.
            for (int c = first; c < first + count; ++c)
                if (!(s.x[U(c)] > 0.0))
                    s.x[U(c)] = kStartFree;
            return;
        }
    }
}

// Newton iteration on the components first..first+count−1; the others keep
// their free concentrations.
PointStatus Solve(const TitrationSystem& sys, int first, int count, SolverState& s)
{
    s.steps = 0;
    for (;;) {
        KeepPositive(first, count, s);
        SpeciesConcentrations(sys, s);
        bool converged = true;
        for (int i = 0; i < count; ++i) {
            const int c = first + i;
            double sum = s.x[U(c)];
            double magnitude = s.x[U(c)];
            for (int k = 0; k < sys.ns; ++k) {
                const double term = sys.a[U(c)][U(k)] * s.c[U(k)];
                sum += term;
                magnitude += std::fabs(term);
            }
            s.r[U(i)] = sum - sys.T[U(c)];
            // The tolerance is relative to the total; a total of H near zero
            // or below (the equivalence point, excess base) is measured
            // against the sum of the magnitudes of its terms instead, so that
            // such points converge too.
            const double tol = kToleranceFactor * std::max(std::fabs(sys.T[U(c)]), magnitude);
            converged = converged && std::fabs(s.r[U(i)]) <= tol;
        }
        if (converged)
            return PointStatus::Converged;
        if (s.steps >= kIterationLimit)
            return PointStatus::IterationLimit;

        // Derivatives of the calculated totals with respect to ln x.
        for (int i = 0; i < count; ++i) {
            const int c = first + i;
            for (int j = i; j < count; ++j) {
                const int e = first + j;
                double sum = i == j ? s.x[U(c)] : 0.0;
                for (int k = 0; k < sys.ns; ++k)
                    sum += sys.a[U(c)][U(k)] * sys.a[U(e)][U(k)] * s.c[U(k)];
                s.J[U(i)][U(j)] = sum;
            }
        }
        FactorAndSolve(count, s);
        for (int i = 0; i < count; ++i) {
            const int c = first + i;
            s.lastStep[U(c)] = -s.x[U(c)] * s.delta[U(i)];
            s.x[U(c)] += s.lastStep[U(c)];
        }
        ++s.steps;
    }
}

} // namespace

void SpeciesConcentrations(const TitrationSystem& sys, SolverState& s)
{
    // exp(ln β_k + Σ_c a[c][k]·ln x_c) as β_k·Π_c x_c^a[c][k]: the coefficients
    // are small whole numbers, and products cost far less than exp and log.
    for (int k = 0; k < sys.ns; ++k) {
        double c = sys.beta[U(k)];
        for (int i = 0; i < sys.nc; ++i) {
            const int power = sys.a[U(i)][U(k)];
            const double x = s.x[U(i)];
            if (power > 0) {
                for (int p = 0; p < power; ++p)
                    c *= x;
            } else if (power < 0) {
                for (int p = 0; p < -power; ++p)
                    c /= x;
            }
        }
        s.c[U(k)] = c;
    }
}

bool FactorAndSolve(int m, SolverState& s)
{
    auto& J = s.J;
    auto& d = s.delta;
    std::array<double, kMaxComponents> pivot {};
    // L below the diagonal of J; the upper triangle keeps the matrix.
    for (int i = 0; i < m; ++i) {
        double p = J[U(i)][U(i)];
        for (int t = 0; t < i; ++t)
            p -= J[U(i)][U(t)] * J[U(i)][U(t)] * pivot[U(t)];
        if (!(p > 0.0) || !std::isfinite(p)) {
            for (int c = 0; c < m; ++c)
                d[U(c)] = s.r[U(c)];
            return false;
        }
        pivot[U(i)] = p;
        for (int j = i + 1; j < m; ++j) {
            double l = J[U(i)][U(j)];
            for (int t = 0; t < i; ++t)
                l -= J[U(i)][U(t)] * J[U(j)][U(t)] * pivot[U(t)];
            J[U(j)][U(i)] = l / p;
        }
    }
    for (int i = 0; i < m; ++i) {
        double y = s.r[U(i)];
        for (int t = 0; t < i; ++t)
            y -= J[U(i)][U(t)] * d[U(t)];
        d[U(i)] = y;
    }
    for (int i = m - 1; i >= 0; --i) {
        double v = d[U(i)] / pivot[U(i)];
        for (int t = i + 1; t < m; ++t)
            v -= J[U(t)][U(i)] * d[U(t)];
        d[U(i)] = v;
    }
    return true;
}

PointStatus SolveAtFixedPH(const TitrationSystem& sys, double h, SolverState& s)
{
    s.x[U(sys.hydrogen())] = h;
    return Solve(sys, 0, sys.nc - 1, s);
}

PointStatus SolveAtTotals(const TitrationSystem& sys, SolverState& s)
{
    return Solve(sys, 0, sys.nc, s);
}

} // namespace veltrane::gradus
