// veltrane electrolytes …: tables on standard output, warnings and refusals on
// standard error with the exit status.

#include <string>

#include <gtest/gtest.h>

#include "support/golden_table.h"
#include "support/veltrane_cli.h"

namespace {

using veltrane::test::Outcome;
using veltrane::test::runVeltrane;

// Each electrolytes subcommand against its golden table (γ± of NaCl at 1 mol/kg
// 0.656; Robinson & Stokes give 0.657).
TEST(VeltraneElectrolytes, GoldenTables)
{
    veltrane::test::CheckGoldenCases("electrolytes",
        {
            { "mean_nacl", "electrolytes mean NaCl --from 0 --to 2 --points 4" },
            { "gamma_kcl_ltl", "electrolytes gamma KCl --model ltl --from 0 --to 2 --points 4" },
            { "osmotic_mgcl2", "electrolytes osmotic MgCl2 --from 0 --to 2 --points 4" },
            { "ion_chloride", "electrolytes ion Cl- --background NaClO4 --from 0 --to 0.7 --points 4" },
            { "seawater_chloride", "electrolytes seawater Cl- --from 0 --to 40 --points 4" },
            { "seawater_sulfate_ljp",
                "electrolytes seawater \"SO4 2-\" --model ljp --chlorinity --from 0 --to 20 --points 4" },
            { "salts", "electrolytes salts" },
            { "ions_naclo4", "electrolytes ions --background NaClO4" },
        });
}

} // namespace

TEST(VeltraneElectrolytes, MeanTableOfNaCl)
{
    const Outcome run = runVeltrane("electrolytes mean NaCl --from 0 --to 1 --points 2");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "m_mol_kg\tgamma_pm\tlg_gamma_pm\tphi\ta_w");
    EXPECT_NE(run.out.find("\n1\t0.6555"), std::string::npos) << run.out;
}

TEST(VeltraneElectrolytes, LimitIsAWarningAndMissingDataARefusal)
{
    const Outcome cut = runVeltrane("electrolytes gamma --salt NaCl --to 8 --points 2");
    ASSERT_EQ(cut.status, 0) << cut.err;
    EXPECT_EQ(cut.err.rfind("warning: Maximum electrolyte NaCl concentration for Pitzer\n", 0), 0u) << cut.err;
    EXPECT_NE(cut.out.find("\n6\t"), std::string::npos) << cut.out;

    const Outcome refused = runVeltrane("electrolytes osmotic HCl --model ltl");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "veltrane: There are no Lin-Tseng-Lee data\nfor HCl\n");
    EXPECT_EQ(refused.out, "");
}

TEST(VeltraneElectrolytes, IonAndSeawater)
{
    const Outcome ion = runVeltrane("electrolytes ion Cl- --background NaClO4 --from 0 --to 0.7 --points 2");
    ASSERT_EQ(ion.status, 0) << ion.err;
    EXPECT_EQ(ion.out.substr(0, ion.out.find('\n')), "ionic_strength_mol_kg\tgamma\tlg_gamma");

    const Outcome sea = runVeltrane("electrolytes seawater --ion Cl- --model millero --from 0 --to 35 --points 2");
    ASSERT_EQ(sea.status, 0) << sea.err;
    EXPECT_NE(sea.out.find("\n35\t0.6287"), std::string::npos) << sea.out;

    const Outcome unknown = runVeltrane("electrolytes ion Xx- --background NaCl");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, "veltrane: No data for selected ion Xx-\non background NaCl\n");
}
