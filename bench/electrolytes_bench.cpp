// Electrolytes: a 100-point molality sweep of γ± (grid, both coefficients,
// truncated table texts) with each model, and the seawater ion sweep.

#include <benchmark/benchmark.h>

#include "electrolytes/model/ion_tables.h"
#include "electrolytes/model/salt_table.h"

namespace {

using namespace veltrane::electrolytes;

SaltRecord sodiumChloride()
{
    // Pitzer & Mayorga (1973) parameters and the shipped Lin-Tseng-Lee fit of them.
    const ElsData data = ElsDataFromText("{1,1}\nNaCl\t2.9407\t75.22\t0.1407\t6\t0.0765\t0.2664\t0.00127\t6\n");
    return SelectSalt(data, "NaCl").value();
}

void sweep(benchmark::State& state, SaltModel model)
{
    const SaltRecord salt = sodiumChloride();
    for (auto _ : state) {
        const SaltTable table = CalculateTable(salt, model, { "0.00", "6.00" }, 100);
        std::size_t chars = 0;
        for (const SaltTableRow& row : table.rows)
            chars += row.gammaText().size() + row.lgGammaText().size();
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}

void BM_ElectrolytesPitzerSweep100(benchmark::State& state)
{
    sweep(state, SaltModel::Pitzer);
}
void BM_ElectrolytesLtlSweep100(benchmark::State& state)
{
    sweep(state, SaltModel::LinTsengLee);
}

void BM_ElectrolytesSeawaterSweep100(benchmark::State& state)
{
    for (auto _ : state) {
        const IonTable table = CalculateSeawaterTable(SeawaterModel::Millero, "SO4 2-", { "0.00", "50.00" }, 100, {});
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * 100);
}

} // namespace

BENCHMARK(BM_ElectrolytesPitzerSweep100);
BENCHMARK(BM_ElectrolytesLtlSweep100);
BENCHMARK(BM_ElectrolytesSeawaterSweep100);
