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

namespace {

// A number outside its option's range is refused before any work, naming the
// option and the range; nothing is printed on standard output.
struct Refusal {
    const char* arguments;
    const char* message;
};

class ElectrolytesCliRefuses : public testing::TestWithParam<Refusal> { };

TEST_P(ElectrolytesCliRefuses, NamingTheOptionAndItsRange)
{
    const Outcome run = runVeltrane(GetParam().arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "veltrane: " + std::string(GetParam().message) + "\n");
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Options, ElectrolytesCliRefuses,
    testing::Values(Refusal { "electrolytes seawater Cl- --to 1e308", "--to: 1e308 is outside the range 0 to 50" },
        Refusal { "electrolytes seawater Cl- --from -1", "--from: -1 is outside the range 0 to 50" },
        Refusal { "electrolytes seawater HCO3- --chlorinity --to 30", "--to: 30 is outside the range 0 to 27.6" },
        Refusal {
            "electrolytes mean NaCl --points 1000000000", "--points: 1000000000 is outside the range 1 to 100000" },
        Refusal { "electrolytes ion Cl- --points 0", "--points: 0 is outside the range 1 to 100000" },
        Refusal { "electrolytes mean NaCl --from -1e308", "A concentration cannot be negative." }));

// At the ends of the salinity range every ion of both seawater models has a
// positive γ, so that lg γ is a number (HCO3- is the first to fail, near S = 80).
class ElectrolytesCliSeawaterEdge : public testing::TestWithParam<const char*> { };

TEST_P(ElectrolytesCliSeawaterEdge, GivesFiniteFigures)
{
    const Outcome run = runVeltrane(GetParam());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("nan"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("inf"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\t-0\t"), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Ions, ElectrolytesCliSeawaterEdge,
    testing::Values("electrolytes seawater HCO3- --from 0 --to 50 --points 5",
        "electrolytes seawater \"B(OH)4-\" --from 0 --to 50 --points 5",
        "electrolytes seawater \"PO4 3-\" --chlorinity --from 0 --to 27.6 --points 5",
        "electrolytes seawater \"Mg 2+\" --model ljp --from 0 --to 50 --points 5",
        "electrolytes mean NaCl --from 0 --to 1e308 --points 5"));

} // namespace
