#include "gradus/model/titration_sweeps.h"

#include <cmath>

namespace veltrane::gradus {

namespace {

using std::size_t;

constexpr auto U(int i)
{
    return static_cast<size_t>(i);
}

// The protonation-only system: the ligand's first `protonations` protonated
// species of `full` with the hydroxide, or H alone when `protonations` is 0.
TitrationSystem ProtonationOnly(const TitrationSystem& full, int protonations)
{
    TitrationSystem p;
    p.number = full.number;
    p.n = full.n;
    p.ns = protonations + 1;
    if (protonations == 0) {
        p.nc = 1;
        p.longNames[0] = "hydrogen";
        p.shortNames[0] = "H";
        p.a[0][0] = -1;
        p.lgBeta[0] = kLgKw;
        return p;
    }
    p.nc = 2;
    p.longNames = { full.longNames[0], "hydrogen", {} };
    p.shortNames = { full.shortNames[0], "H", {} };
    for (int k = 0; k < protonations; ++k) {
        p.a[0][U(k)] = 1;
        p.a[1][U(k)] = k + 1;
        p.lgBeta[U(k)] = full.lgBeta[U(k)];
    }
    p.a[1][U(protonations)] = -1;
    p.lgBeta[U(protonations)] = kLgKw;
    p.T[0] = full.T[0];
    return p;
}

// Components, species and the hydroxide constant of the full system; the
// other constants and the totals stay.
void SetUpFull(TitrationSystem& system)
{
    const TitrationSystem layout = PredefinedSystem(system.number);
    system.nc = layout.nc;
    system.ns = layout.ns;
    system.longNames = layout.longNames;
    system.shortNames = layout.shortNames;
    system.a = layout.a;
    system.n = layout.n;
    system.lgBeta[U(system.hydroxide())] = kLgKw;
    for (int k = system.ns; k < kMaxSpecies; ++k)
        system.lgBeta[U(k)] = 0.0;
}

void ProtonationOnlyTitration(
    TitrationSystem& system, int protonations, SolverState& state, TitrationCurve& protonationOnly)
{
    TitrationSystem p = ProtonationOnly(system, protonations);
    RunTitration(p, system.analytical(), state, protonationOnly);
    SetUpFull(system);
}

} // namespace

std::optional<double> TitrationCurve::dVdpH(int i, double volume) const
{
    if (i <= 0 || i > steps)
        return std::nullopt;
    const double change = pH[U(i)] - pH[U(i - 1)];
    if (change == 0.0)
        return std::nullopt;
    const double value = volume / change;
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

void RunPHSweep(TitrationSystem& system, SolverState& state, SpeciesDistribution& out)
{
    system.refreshLnBeta();
    const int h = system.hydrogen();
    for (int c = 0; c < h; ++c)
        state.x[U(c)] = kStartFree;
    state.lastStep.fill(0.0);
    for (int j = 0; j < kSweepPoints; ++j) {
        const double free = std::pow(10.0, -SpeciesDistribution::pH(j));
        out.status[U(j)] = SolveAtFixedPH(system, free, state);
        out.steps[U(j)] = state.steps;
        out.free[U(j)] = state.x;
        out.species[U(j)] = state.c;
    }
}

void CalcPercentages(const TitrationSystem& system, const SpeciesDistribution& distribution, Percentages& out)
{
    const int d = system.display >= 0 && system.display < system.hydrogen() ? system.display : 0;
    out.display = d;
    const double total = system.T[U(d)];
    for (int j = 0; j < kSweepPoints; ++j) {
        out.free[U(j)] = static_cast<float>(100.0 * distribution.free[U(j)][U(d)] / total);
        out.species[U(j)].fill(0.0f);
        for (int k = 0; k < system.hydroxide(); ++k)
            out.species[U(j)][U(k)]
                = static_cast<float>(100.0 * system.a[U(d)][U(k)] * distribution.species[U(j)][U(k)] / total);
    }
}

void RunTitration(TitrationSystem& system, double C, SolverState& state, TitrationCurve& out)
{
    system.refreshLnBeta();
    const int h = system.hydrogen();
    for (int c = 0; c < h; ++c)
        state.x[U(c)] = kStartFree;
    state.x[U(h)] = kStartFreeH;
    state.lastStep.fill(0.0);
    double& totalH = system.T[U(h)];
    totalH = system.n * C;
    out.steps = system.titrationSteps();
    out.pH.fill(0.0);
    out.status.fill(PointStatus::Converged);
    out.newtonSteps.fill(0);
    for (int i = 0; i <= out.steps; ++i) {
        if (i > 0)
            totalH -= kTitrationStep * C;
        out.status[U(i)] = SolveAtTotals(system, state);
        out.newtonSteps[U(i)] = state.steps;
        const double free = state.x[U(h)];
        double pH = free > 0.0 ? -std::log10(free) : 0.0;
        if (i > 0 && pH < out.pH[U(i - 1)])
            pH = out.pH[U(i - 1)];
        out.pH[U(i)] = pH;
    }
}

void CalcH1(TitrationSystem& system, SolverState& state, TitrationCurve& protonationOnly)
{
    ProtonationOnlyTitration(system, 1, state, protonationOnly);
}

void CalcH2(TitrationSystem& system, SolverState& state, TitrationCurve& protonationOnly)
{
    ProtonationOnlyTitration(system, 2, state, protonationOnly);
}

void CalcH_1(TitrationSystem& system, SolverState& state, TitrationCurve& protonationOnly)
{
    ProtonationOnlyTitration(system, 1, state, protonationOnly);
}

void CalcH_2(TitrationSystem& system, SolverState& state, TitrationCurve& protonationOnly)
{
    ProtonationOnlyTitration(system, 0, state, protonationOnly);
}

void CalcProtonationOnly(TitrationSystem& system, SolverState& state, TitrationCurve& protonationOnly)
{
    switch (system.number) {
    case 2:
        CalcH2(system, state, protonationOnly);
        break;
    case 3:
        CalcH_1(system, state, protonationOnly);
        break;
    case 4:
        CalcH_2(system, state, protonationOnly);
        break;
    default:
        CalcH1(system, state, protonationOnly);
        break;
    }
}

} // namespace veltrane::gradus
