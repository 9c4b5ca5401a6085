// The welkin subcommands of the veltrane tool against their golden tables.
// Welkin calculates in single precision and prints the shortest text of each
// single-precision number (N2 in sea water of salinity 0: 494.2 umol/kg).

#include <string>

#include <gtest/gtest.h>

#include "support/golden_table.h"

namespace {

TEST(WelkinCli, GoldenTables)
{
    veltrane::test::CheckGoldenCases("welkin",
        {
            { "air_gas_argon", "welkin air-gas --gas Ar --from 0 --to 40 --points 4" },
            { "air_gas_nitrogen", "welkin air-gas --gas N2 --from 0 --to 40 --points 2" },
            { "pure_water_temperature", "welkin pure-water --points 4" },
            { "seawater_garcia_gordon", "welkin seawater --from 0 --to 40 --points 4" },
        });
}

} // namespace
