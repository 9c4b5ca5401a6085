// Brenna's seawater tab: a 50-point salinity sweep by each method, the work of
// one Calculate click.

#include <benchmark/benchmark.h>

#include "common/model/gas_seawater.h"

namespace {

using namespace veltrane::gas;

void SeawaterSweep(benchmark::State& state, SeawaterMethod method, SeawaterStandard standard)
{
    SeawaterInputs in;
    in.method = method;
    in.standard = standard;
    in.start = "0";
    in.end = "40";
    in.points = "50";
    for (auto _ : state) {
        auto r = CalculateSeawater<BrennaRules>(in);
        benchmark::DoNotOptimize(r.value.data());
    }
    state.SetItemsProcessed(state.iterations() * 51);
}

void BM_SeawaterGarciaGordon50(benchmark::State& state)
{
    SeawaterSweep(state, SeawaterMethod::GarciaGordon, SeawaterStandard::MilleroAsw);
}
BENCHMARK(BM_SeawaterGarciaGordon50);

void BM_SeawaterPitzerMilleroAsw50(benchmark::State& state)
{
    SeawaterSweep(state, SeawaterMethod::PitzerMillero, SeawaterStandard::MilleroAsw);
}
BENCHMARK(BM_SeawaterPitzerMilleroAsw50);

void BM_SeawaterPitzerMilleroSswe50(benchmark::State& state)
{
    SeawaterSweep(state, SeawaterMethod::PitzerMillero, SeawaterStandard::Sswe);
}
BENCHMARK(BM_SeawaterPitzerMilleroSswe50);

void BM_SeawaterSurfacePoint(benchmark::State& state)
{
    SeawaterSurfaceInputs surface;
    surface.method = SeawaterMethod::PitzerMillero;
    float s = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SeawaterSurface(surface, s, 20.f));
        s = s > 40.f ? 0.f : s + 0.1f;
    }
}
BENCHMARK(BM_SeawaterSurfacePoint);

} // namespace
