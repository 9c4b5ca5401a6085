#include "species/model/speciation_sweep.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace veltrane::species {

namespace {

constexpr double kLowestTotal = 1e-8; // mol/l, first point of a total-concentration sweep

// Reads the lg values, names the species and checks for identical complexes.
bool prepare(SpeciationProfile& profile, SweepOutcome& outcome, LgSource lg)
{
    const Status parsed = lg == LgSource::Texts ? ParseLgTexts(profile) : Status::Ok();
    if (!parsed) {
        outcome.messages.push_back(Warning(parsed.error()));
        return false;
    }
    if (const Status names = BuildSpeciesNames(profile); !names)
        outcome.messages.push_back(names.message());
    if (profile.constantCount < 1) {
        outcome.messages.push_back(Warning("You MUST have some constants to calculate with!"));
        return false;
    }
    return true;
}

bool checkReactant(const SpeciationProfile& profile, int index, const char* what, SweepOutcome& outcome)
{
    if (index >= 0 && index < profile.reactantCount - 1)
        return true;
    outcome.messages.push_back(
        Warning(std::string(what) + " must be one of the reactants 1 to " + std::to_string(profile.reactantCount - 1)));
    return false;
}

bool checkPoints(int points, SweepOutcome& outcome)
{
    if (points >= 2)
        return true;
    outcome.messages.push_back(Warning("A sweep needs at least 2 points"));
    return false;
}

// Runs the points of a checked sweep. The solver and its storage are set up
// before the first point; the points themselves allocate nothing.
void runPoints(SpeciationProfile& profile, const SweepSettings& settings, double x0, double step, int points,
    SweepResults& results)
{
    EquilibriumSolver solver;
    solver.Load(profile);
    const int h = profile.hydrogen();
    const auto uh = static_cast<std::size_t>(h);
    solver.fixed[uh] = true;
    const int varied = settings.varied;
    if (settings.kind != SweepKind::PH)
        solver.lnC[uh] = -std::numbers::ln10 * settings.fixedPH;
    if (settings.kind == SweepKind::PX)
        solver.fixed[static_cast<std::size_t>(varied)] = true;

    SweepResults r;
    r.settings = settings;
    r.points = points;
    r.x0 = x0;
    r.step = step;
    r.reactants = profile.reactantCount;
    r.complexes = profile.constantCount;
    r.solids = profile.activeSolids();
    r.values.assign(static_cast<std::size_t>(points) * static_cast<std::size_t>(r.width()), 0.0);
    r.basisTotal.assign(static_cast<std::size_t>(points), 0.0);
    r.status.assign(static_cast<std::size_t>(points), kConverged);
    r.iterations.assign(static_cast<std::size_t>(points), 0);
    r.saturationIndices.assign(static_cast<std::size_t>(points) * static_cast<std::size_t>(r.solids), 0.0);
    for (int s = 0; s < r.solids; ++s)
        r.solidOfFixedReactants[static_cast<std::size_t>(s)] = solver.solidOfFixedReactants(s);
    const int basis = r.basis();

    for (int p = 0; p < points; ++p) {
        const double x = x0 + p * step;
        switch (settings.kind) {
        case SweepKind::PH:
            solver.lnC[uh] = -std::numbers::ln10 * x;
            break;
        case SweepKind::PX:
            solver.lnC[static_cast<std::size_t>(varied)] = -std::numbers::ln10 * x;
            break;
        case SweepKind::Total:
            solver.total[static_cast<std::size_t>(varied)] = std::max(x / 1000.0, kLowestTotal);
            break;
        }
        solver.SolveEquilibrium();
        double* row = r.values.data() + static_cast<std::size_t>(p) * static_cast<std::size_t>(r.width());
        for (int j = 0; j < r.reactants; ++j)
            *row++ = std::exp(solver.lnC[static_cast<std::size_t>(j)]);
        for (int k = 0; k < r.complexes; ++k)
            *row++ = solver.complexConcentration[static_cast<std::size_t>(k)];
        for (int s = 0; s < r.solids; ++s)
            *row++ = solver.solidAmount[static_cast<std::size_t>(s)];
        r.basisTotal[static_cast<std::size_t>(p)] = solver.total[static_cast<std::size_t>(basis)];
        r.status[static_cast<std::size_t>(p)] = solver.status;
        double* first = r.values.data() + static_cast<std::size_t>(p) * static_cast<std::size_t>(r.width());
        if (std::any_of(first, row, [](double v) { return !std::isfinite(v); })
            || !std::isfinite(r.basisTotal[static_cast<std::size_t>(p)]))
            r.status[static_cast<std::size_t>(p)] = kBeyondRange;
        r.iterations[static_cast<std::size_t>(p)] = solver.iterations;
        for (int s = 0; s < r.solids; ++s)
            r.saturationIndices[static_cast<std::size_t>(p) * static_cast<std::size_t>(r.solids)
                + static_cast<std::size_t>(s)]
                = solver.saturationIndex[static_cast<std::size_t>(s)];
    }

    // A total of 0 was replaced by the solver; the replacement stays in the system.
    for (int j = 0; j < h; ++j)
        if (!solver.fixed[static_cast<std::size_t>(j)] && !(settings.kind == SweepKind::Total && j == varied))
            profile.reactants[static_cast<std::size_t>(j)].totalMol = solver.total[static_cast<std::size_t>(j)];
    r.profile = profile;
    results = std::move(r);
}

} // namespace

SweepOutcome RunPHSweep(SpeciationProfile& profile, const SweepSettings& settings, SweepResults& results, LgSource lg)
{
    SweepOutcome outcome;
    if (!prepare(profile, outcome, lg))
        return outcome;
    if (settings.from >= settings.to) {
        outcome.messages.push_back(Warning("Final pH/pL MUST be more than initial pH"));
        return outcome;
    }
    if (!checkPoints(settings.points, outcome)
        || !checkReactant(profile, settings.basis, "The reactant to plot", outcome))
        return outcome;
    SweepSettings s = settings;
    s.kind = SweepKind::PH;
    runPoints(profile, s, s.from, (s.to - s.from) / (s.points - 1), s.points, results);
    outcome.done = true;
    return outcome;
}

SweepOutcome RunPXSweep(SpeciationProfile& profile, const SweepSettings& settings, SweepResults& results, LgSource lg)
{
    SweepOutcome outcome;
    if (!prepare(profile, outcome, lg))
        return outcome;
    if (settings.from >= settings.to) {
        outcome.messages.push_back(Warning("Final pH/pL MUST be more than initial pH"));
        return outcome;
    }
    if (settings.basis == settings.varied) {
        outcome.messages.push_back(Warning("The reactant to plot must differ from that to vary!"));
        return outcome;
    }
    if (!checkPoints(settings.points, outcome)
        || !checkReactant(profile, settings.basis, "The reactant to plot", outcome)
        || !checkReactant(profile, settings.varied, "The reactant to vary", outcome))
        return outcome;
    SweepSettings s = settings;
    s.kind = SweepKind::PX;
    runPoints(profile, s, s.from, (s.to - s.from) / (s.points - 1), s.points, results);
    outcome.done = true;
    return outcome;
}

SweepOutcome RunTotalSweep(
    SpeciationProfile& profile, const SweepSettings& settings, SweepResults& results, LgSource lg)
{
    SweepOutcome outcome;
    if (profile.reactantCount <= 2) {
        outcome.messages.push_back(Warning("only useable with 2 or more reactants in addition to hydrogen"));
        return outcome;
    }
    if (!prepare(profile, outcome, lg))
        return outcome;
    if (!(settings.fixedPH >= 0.1 && settings.fixedPH <= 14.0)) {
        outcome.messages.push_back(Warning("pH must be between 0.1 and 14"));
        return outcome;
    }
    if (!checkPoints(settings.points, outcome)
        || !checkReactant(profile, settings.varied, "The reactant to vary", outcome))
        return outcome;
    if (!(settings.maxTotalMmol > 0.0) || !std::isfinite(settings.maxTotalMmol)) {
        outcome.messages.push_back(Warning("The maximum total must be a positive number of mmol/l"));
        return outcome;
    }
    SweepSettings s = settings;
    s.kind = SweepKind::Total;
    s.basis = s.varied;
    runPoints(profile, s, 0.0, s.maxTotalMmol / (s.points - 1), s.points, results);
    outcome.done = true;
    return outcome;
}

SweepOutcome RunSweep(SpeciationProfile& profile, const SweepSettings& settings, SweepResults& results, LgSource lg)
{
    switch (settings.kind) {
    case SweepKind::PX:
        return RunPXSweep(profile, settings, results, lg);
    case SweepKind::Total:
        return RunTotalSweep(profile, settings, results, lg);
    case SweepKind::PH:
        break;
    }
    return RunPHSweep(profile, settings, results, lg);
}

SweepOutcome SolveAtPH(SpeciationProfile& profile, double pH, SweepResults& results)
{
    SweepOutcome outcome;
    if (!prepare(profile, outcome, LgSource::Texts))
        return outcome;
    SweepSettings s;
    s.kind = SweepKind::PH;
    s.points = 1;
    s.from = s.to = pH;
    runPoints(profile, s, pH, 0.0, 1, results);
    outcome.done = true;
    return outcome;
}

std::vector<double> ViewRow(const SweepResults& results, View view, int p)
{
    std::vector<double> row(static_cast<std::size_t>(results.width()), 0.0);
    const int b = results.basis();
    const auto ub = static_cast<std::size_t>(b);
    const double total = results.basisTotal[static_cast<std::size_t>(p)];
    const int n = results.reactants;
    const int nc = results.complexes;
    for (int c = 0; c < results.width(); ++c) {
        const double stored = results.value(p, c);
        double bound = 0.0; // amount of the basis reactant in this column
        if (c < n)
            bound = c == b ? stored : 0.0;
        else if (c < n + nc)
            bound = results.profile.constants[static_cast<std::size_t>(c - n)].coefficients[ub] * stored;
        else
            bound = results.profile.solids[static_cast<std::size_t>(c - n - nc)].coefficients[ub] * stored;
        double& out = row[static_cast<std::size_t>(c)];
        switch (view) {
        case View::Percent:
            out = bound / total * 100.0; // dividing first keeps totals near the double range finite
            break;
        case View::Actual:
            out = stored;
            break;
        case View::ActualBound:
            out = c < n ? stored : bound;
            break;
        case View::Lg:
            out = stored > 0.0 ? std::log10(stored) : std::numeric_limits<double>::quiet_NaN();
            break;
        }
    }
    return row;
}

std::string PointNote(const SweepResults& results, int p)
{
    std::string note;
    for (int s = 0; s < results.solids; ++s) {
        const double index = results.saturationIndex(p, s);
        if (!results.solidOfFixedReactants[static_cast<std::size_t>(s)] || !(index > 0.0))
            continue;
        char value[32];
        std::snprintf(value, sizeof value, "%.3f", index);
        if (!note.empty())
            note += "; ";
        note += results.profile.solids[static_cast<std::size_t>(s)].name + " is supersaturated (saturation index "
            + value + "), but all its reactants are fixed";
    }
    return note;
}

double LgDissolvedBasis(const SweepResults& results, int p)
{
    const int b = results.basis();
    double s = results.freeConcentration(p, b);
    for (int k = 0; k < results.complexes; ++k) {
        const double term
            = results.profile.constants[static_cast<std::size_t>(k)].coefficients[static_cast<std::size_t>(b)]
            * results.complexConcentration(p, k);
        if (term > 0.0)
            s += term;
    }
    return std::log(s) / std::numbers::ln10;
}

} // namespace veltrane::species
