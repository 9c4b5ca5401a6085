// The 201-point pH sweep of the speciation program: the solver alone (no
// storage touched per point) and the whole sweep with its stored results, on
// the example systems and on a system of the largest size (11 reactants, 28
// complexes, 3 solids, precipitation along the sweep); pX and
// total-concentration sweeps through precipitation and dissolution. Counters:
// Newton steps per point and the number of converged points.

#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "species/model/spc_file.h"
#include "species/model/speciation_sweep.h"

namespace {

using namespace veltrane::species;

// The source folder: the one this file was compiled from, or (when the
// compiler was given a path relative to the build folder) the nearest folder
// above the working folder that holds the file.
std::filesystem::path locate(const std::string& relative)
{
    const auto fromSource = std::filesystem::path(__FILE__).parent_path().parent_path() / relative;
    if (fromSource.is_absolute() && std::filesystem::exists(fromSource))
        return fromSource;
    for (auto folder = std::filesystem::current_path(); !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / relative))
            return folder / relative;
        if (folder == folder.root_path())
            break;
    }
    return fromSource;
}

SpeciationProfile load(const std::string& relative)
{
    auto opened = ReadDataFile(locate(relative));
    if (!opened)
        throw std::runtime_error(opened.error());
    SpeciationProfile p = opened->profile;
    if (!ParseLgTexts(p))
        throw std::runtime_error("lg text of " + relative);
    return p;
}

const char* const kSystems[] = {
    "data/species/examples/phosphoric_acid.spc",
    "data/species/examples/copper_edta.spc",
    "data/species/examples/fluorite.spc",
    "tests/species/fixtures/largest_system.spc",
    "data/species/examples/copper_hydroxide.spc",
    "data/species/examples/zinc_citrate.spc",
};

void BM_SolverPHSweep201(benchmark::State& state)
{
    const SpeciationProfile p = load(kSystems[state.range(0)]);
    state.SetLabel(std::filesystem::path(kSystems[state.range(0)]).stem().string());
    EquilibriumSolver solver;
    solver.Load(p);
    const auto h = static_cast<std::size_t>(p.hydrogen());
    solver.fixed[h] = true;
    long newton = 0;
    long converged = 0;
    long sweeps = 0;
    for (auto _ : state) {
        solver.ClearState();
        for (int point = 0; point < 201; ++point) {
            solver.lnC[h] = -std::numbers::ln10 * (2.0 + 0.05 * point);
            converged += solver.SolveEquilibrium() == kConverged;
            newton += solver.iterations;
        }
        benchmark::DoNotOptimize(solver.freeConcentration);
        ++sweeps;
    }
    state.counters["newton_per_point"] = static_cast<double>(newton) / (201.0 * static_cast<double>(sweeps));
    state.counters["converged_points"] = static_cast<double>(converged) / static_cast<double>(sweeps);
}
BENCHMARK(BM_SolverPHSweep201)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_RunPHSweep201(benchmark::State& state)
{
    SpeciationProfile p = load(kSystems[state.range(0)]);
    state.SetLabel(std::filesystem::path(kSystems[state.range(0)]).stem().string());
    SweepResults results;
    for (auto _ : state) {
        const SweepOutcome outcome = RunPHSweep(p, SweepSettings {}, results);
        benchmark::DoNotOptimize(outcome.done);
    }
    int converged = 0;
    long newton = 0;
    for (int point = 0; point < results.points; ++point) {
        converged += results.converged(point);
        newton += results.iterations[static_cast<std::size_t>(point)];
    }
    state.counters["converged_points"] = converged;
    state.counters["newton_per_point"] = static_cast<double>(newton) / results.points;
}
BENCHMARK(BM_RunPHSweep201)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// pX and total-concentration sweeps of 201 points.
struct OtherSweep {
    const char* label;
    int system; // index into kSystems
    SweepKind kind;
    int varied;
    int basis;
    double fixedPH;
    double maxTotalMmol;
};
const OtherSweep kOtherSweeps[] = {
    { "copper_edta pEdta 2-12, pH 7", 1, SweepKind::PX, 1, 0, 7.0, 10.0 },
    { "copper_edta Edta 0-10 mM, pH 7", 1, SweepKind::Total, 1, 1, 7.0, 10.0 },
    { "fluorite pF 2-12, pH 7", 2, SweepKind::PX, 1, 0, 7.0, 10.0 },
    { "fluorite F 0-10 mM, pH 7", 2, SweepKind::Total, 1, 1, 7.0, 10.0 },
    { "largest ligand 1 0-10 mM, pH 9", 3, SweepKind::Total, 5, 5, 9.0, 10.0 },
    { "zinc_citrate citrate 0-20 mM, pH 8", 5, SweepKind::Total, 1, 1, 8.0, 20.0 },
    { "zinc_citrate pZn 2-12, pH 8", 5, SweepKind::PX, 0, 1, 8.0, 10.0 },
};

void BM_RunOtherSweep201(benchmark::State& state)
{
    const OtherSweep& sweep = kOtherSweeps[state.range(0)];
    SpeciationProfile p = load(kSystems[sweep.system]);
    state.SetLabel(sweep.label);
    SweepSettings settings;
    settings.kind = sweep.kind;
    settings.varied = sweep.varied;
    settings.basis = sweep.basis;
    settings.fixedPH = sweep.fixedPH;
    settings.maxTotalMmol = sweep.maxTotalMmol;
    SweepResults results;
    for (auto _ : state) {
        const SweepOutcome outcome = RunSweep(p, settings, results);
        benchmark::DoNotOptimize(outcome.done);
    }
    int converged = 0;
    long newton = 0;
    for (int point = 0; point < results.points; ++point) {
        converged += results.converged(point);
        newton += results.iterations[static_cast<std::size_t>(point)];
    }
    state.counters["converged_points"] = converged;
    state.counters["newton_per_point"] = static_cast<double>(newton) / results.points;
}
BENCHMARK(BM_RunOtherSweep201)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

} // namespace
