// The recomputation of the titration simulator after a scroll-bar move, for
// system 2 with the constants of the curve-matching exercise: the 51-point pH
// sweep, the percentages and the 126-point titration, with the 126-point
// protonation-only titration (a bar it depends on, lg K(HL)) or without it (a
// metal constant, lg K(ML)). Counter: Newton steps per point.

#include <benchmark/benchmark.h>

#include "gradus/model/titration_model.h"

namespace {

using namespace veltrane::gradus;

TitrationModel system2()
{
    TitrationModel model;
    (void)model.selectSystem(2);
    (void)model.setValue(Quantity::LgCL, -2.0);
    (void)model.setValue(Quantity::LgCM, -2.2);
    (void)model.setValue(Quantity::LgKHL, 9.0);
    (void)model.setValue(Quantity::LgKH2L, 5.0);
    (void)model.setValue(Quantity::LgKML, 8.0);
    (void)model.setValue(Quantity::LgKML2, 6.0);
    (void)model.setValue(Quantity::LgKMHL, 5.0);
    model.recompute();
    return model;
}

int newtonSteps(const TitrationModel& model, bool protonationOnly)
{
    int steps = 0;
    for (int j = 0; j < kSweepPoints; ++j)
        steps += model.distribution().steps[static_cast<std::size_t>(j)];
    for (int i = 0; i < model.titration().points(); ++i) {
        steps += model.titration().newtonSteps[static_cast<std::size_t>(i)];
        if (protonationOnly)
            steps += model.protonationOnly().newtonSteps[static_cast<std::size_t>(i)];
    }
    return steps;
}

// range(0): 1 when the bar moved is one the protonation-only curve depends on.
void BM_GradusRecomputeSystem2(benchmark::State& state)
{
    TitrationModel model = system2();
    const bool protonationOnly = state.range(0) == 1;
    const Quantity bar = protonationOnly ? Quantity::LgKHL : Quantity::LgKML;
    state.SetLabel(protonationOnly ? "sweep + both titrations" : "sweep + titration");
    const double values[] = { model.value(bar), model.value(bar) + 0.1 };
    long steps = 0;
    long points = 0;
    int move = 0;
    for (auto _ : state) {
        (void)model.setValue(bar, values[++move % 2]);
        model.recompute();
        benchmark::DoNotOptimize(model.titration().pH);
        steps += newtonSteps(model, protonationOnly);
        points += kSweepPoints + model.titration().points() * (protonationOnly ? 2 : 1);
    }
    state.counters["newton_per_point"] = static_cast<double>(steps) / static_cast<double>(points);
}
BENCHMARK(BM_GradusRecomputeSystem2)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
