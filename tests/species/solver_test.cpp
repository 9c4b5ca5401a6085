// The equilibrium solver: independent solutions, the properties of every
// converged point, the bounds, the failure statuses, and no allocation.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/allocation_counter.h"

#include "species/model/equilibrium_solver.h"
#include "species_test_support.h"

namespace veltrane::species {
namespace {

using testing::ExpectPointHolds;
using testing::LoadExample;
using testing::LoadFixture;

TEST(Solver, PhosphoricAcidMatchesTheClosedForm)
{
    // Fractions of a triprotic acid: α_k = β_k h^k / Σ β_i h^i (β_0 = 1),
    // with the NIST 46.3 protonation constants of the example file.
    const double lgBeta[] = { 0.0, 12.375, 19.573, 21.721 };
    SpeciationProfile p = LoadExample("phosphoric_acid.spc");
    ASSERT_TRUE(ParseLgTexts(p).ok());
    EquilibriumSolver solver;
    solver.Load(p);
    solver.fixed[1] = true;
    for (double pH : { 1.0, 2.148, 4.5, 7.198, 9.0, 12.375, 13.5 }) {
        SCOPED_TRACE(pH);
        solver.lnC[1] = -std::log(10.0) * pH;
        ASSERT_EQ(solver.SolveEquilibrium(), kConverged);
        double sum = 0.0;
        for (int k = 0; k < 4; ++k)
            sum += std::pow(10.0, lgBeta[k] - k * pH);
        EXPECT_NEAR(solver.freeConcentration[0], 0.001 / sum, 1e-8 * 0.001 / sum + 1e-20);
        for (int k = 1; k < 4; ++k) {
            const double expected = 0.001 * std::pow(10.0, lgBeta[k] - k * pH) / sum;
            EXPECT_NEAR(
                solver.complexConcentration[static_cast<std::size_t>(k - 1)], expected, 1e-8 * expected + 1e-20);
        }
        EXPECT_NEAR(solver.complexConcentration[3], std::pow(10.0, -13.997 + pH), 1e-12 * std::pow(10.0, -13.997 + pH));
    }
}

TEST(Solver, CopperHydroxideSaturatesAboveItsPrecipitationPH)
{
    SpeciationProfile p = LoadExample("copper_hydroxide.spc");
    SweepResults r;
    ASSERT_TRUE(RunPHSweep(p, SweepSettings {}, r).done);
    int precipitated = 0;
    for (int point = 0; point < r.points; ++point) {
        const double pH = r.x(point);
        if (r.solidAmount(point, 0) > 0.0) {
            ++precipitated;
            // At saturation lg[Cu2+] = lg *Kso − 2 pH.
            EXPECT_NEAR(std::log10(r.freeConcentration(point, 0)), 8.674 - 2.0 * pH, 1e-7) << pH;
        } else {
            EXPECT_LE(std::log10(r.freeConcentration(point, 0)), 8.674 - 2.0 * pH + 1e-7) << pH;
        }
    }
    EXPECT_GT(precipitated, 100);
    EXPECT_EQ(r.solidAmount(0, 0), 0.0); // pH 2: undersaturated
}

TEST(Solver, EveryConvergedPointHoldsItsBalances)
{
    struct Case {
        const char* system;
        SweepKind kind;
        int varied;
        int basis;
        bool fixture;
        double fixedPH = 7.0;
        double maxTotalMmol = 10.0;
    };
    const Case cases[] = {
        { "phosphoric_acid.spc", SweepKind::PH, 1, 0, false },
        { "copper_edta.spc", SweepKind::PH, 1, 0, false },
        { "copper_edta.spc", SweepKind::PH, 1, 1, false },
        { "copper_edta.spc", SweepKind::PX, 1, 0, false },
        { "copper_edta.spc", SweepKind::Total, 1, 1, false },
        { "copper_hydroxide.spc", SweepKind::PH, 1, 0, false },
        { "fluorite.spc", SweepKind::PH, 1, 0, false },
        { "fluorite.spc", SweepKind::PH, 1, 1, false },
        { "fluorite.spc", SweepKind::PX, 1, 0, false },
        { "fluorite.spc", SweepKind::Total, 0, 0, false },
        { "fluorite.spc", SweepKind::Total, 1, 1, false },
        { "zinc_citrate.spc", SweepKind::PH, 1, 0, false },
        { "zinc_citrate.spc", SweepKind::PX, 1, 0, false, 8.0 },
        { "zinc_citrate.spc", SweepKind::Total, 1, 1, false, 7.0, 20.0 },
        { "zinc_citrate.spc", SweepKind::Total, 1, 1, false, 9.0, 20.0 },
        { "zinc_citrate.spc", SweepKind::Total, 0, 0, false, 8.0, 5.0 },
        { "largest_system.spc", SweepKind::PH, 1, 0, true },
        { "largest_system.spc", SweepKind::PH, 1, 3, true },
        { "largest_system.spc", SweepKind::Total, 0, 0, true },
        // Three hydroxide solids dissolve one after the other as ligand 1 is added.
        { "largest_system.spc", SweepKind::Total, 5, 5, true, 9.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.system) + " kind " + std::to_string(static_cast<int>(c.kind)) + " varied "
            + std::to_string(c.varied) + " basis " + std::to_string(c.basis) + " pH " + std::to_string(c.fixedPH));
        SpeciationProfile p = c.fixture ? LoadFixture(c.system) : LoadExample(c.system);
        SweepSettings s;
        s.kind = c.kind;
        s.varied = c.varied;
        s.basis = c.basis;
        s.fixedPH = c.fixedPH;
        s.maxTotalMmol = c.maxTotalMmol;
        if (c.kind == SweepKind::PX) {
            s.from = 2.0;
            s.to = 12.0;
        }
        SweepResults r;
        const SweepOutcome outcome = RunSweep(p, s, r);
        ASSERT_TRUE(outcome.done);
        ASSERT_EQ(r.points, 201);
        for (int point = 0; point < r.points; ++point)
            ExpectPointHolds(r, point);
    }
}

// Free metal, free ligand and the amount of one solid of the metal (and
// hydrogen) in a system of metal (reactant 1), ligand (reactant 2) and
// hydrogen at fixed pH, by nested bisections on lg of the free concentrations:
// each calculated total rises with its own free concentration. With the solid
// present the free metal is the one of saturation and the solid takes up the
// rest of the metal. Independent of the Newton solver.
struct MetalLigandPoint {
    double metal = 0.0;
    double ligand = 0.0;
    double solid = 0.0;
};

MetalLigandPoint SolveMetalLigand(const SpeciationProfile& p, double totalMetal, double totalLigand, double pH)
{
    auto bound = [&](int reactant, double lgMetal, double lgLigand) {
        double sum = std::pow(10.0, reactant == 0 ? lgMetal : lgLigand);
        for (int k = 0; k < p.constantCount; ++k) {
            const auto& c = p.constants[static_cast<std::size_t>(k)];
            if (c.coefficients[static_cast<std::size_t>(reactant)] != 0)
                sum += c.coefficients[static_cast<std::size_t>(reactant)]
                    * std::pow(10.0,
                        c.lg + c.coefficients[0] * lgMetal + c.coefficients[1] * lgLigand - c.coefficients[2] * pH);
        }
        return sum;
    };
    auto bisect = [](double low, double high, const auto& excess) {
        for (int step = 0; step < 60; ++step) {
            const double middle = 0.5 * (low + high);
            (excess(middle) > 0.0 ? high : low) = middle;
        }
        return 0.5 * (low + high);
    };
    auto ligandFor = [&](double lgMetal) {
        return bisect(
            -40.0, std::log10(totalLigand), [&](double lgLigand) { return bound(1, lgMetal, lgLigand) - totalLigand; });
    };
    const double lgMetal
        = bisect(-40.0, std::log10(totalMetal), [&](double lgM) { return bound(0, lgM, ligandFor(lgM)) - totalMetal; });
    const auto& solid = p.solids[0];
    const double lgSaturated = (solid.lg + solid.coefficients[2] * pH) / solid.coefficients[0];
    MetalLigandPoint point;
    if (lgMetal <= lgSaturated) {
        point.metal = std::pow(10.0, lgMetal);
        point.ligand = std::pow(10.0, ligandFor(lgMetal));
        return point;
    }
    const double lgLigand = ligandFor(lgSaturated);
    point.metal = std::pow(10.0, lgSaturated);
    point.ligand = std::pow(10.0, lgLigand);
    point.solid = (totalMetal - bound(0, lgSaturated, lgLigand)) / solid.coefficients[0];
    return point;
}

TEST(Solver, ZincCitrateSweepThroughTheDissolvingZinciteAgreesWithAnIndependentSolve)
{
    // Zn 1 mmol/l at pH 8, citrate from 0 to 20 mmol/l: zincite holds the zinc
    // until citrate dissolves it near 1 mmol/l.
    SpeciationProfile p = LoadExample("zinc_citrate.spc");
    SweepSettings s;
    s.kind = SweepKind::Total;
    s.varied = 1;
    s.fixedPH = 8.0;
    s.maxTotalMmol = 20.0;
    SweepResults r;
    ASSERT_TRUE(RunTotalSweep(p, s, r).done);
    int withSolid = 0;
    for (int point = 0; point < r.points; ++point) {
        SCOPED_TRACE("citrate " + std::to_string(r.x(point)) + " mmol/l");
        ExpectPointHolds(r, point);
        const MetalLigandPoint expected
            = SolveMetalLigand(r.profile, 0.001, r.basisTotal[static_cast<std::size_t>(point)], 8.0);
        EXPECT_NEAR(r.freeConcentration(point, 0), expected.metal, 1e-7 * expected.metal);
        EXPECT_NEAR(r.freeConcentration(point, 1), expected.ligand, 1e-7 * expected.ligand);
        if (expected.solid == 0.0)
            EXPECT_EQ(r.solidAmount(point, 0), 0.0) << "an absent solid";
        else
            EXPECT_NEAR(r.solidAmount(point, 0), expected.solid, 1e-11);
        withSolid += r.solidAmount(point, 0) > 0.0;
    }
    EXPECT_EQ(withSolid, 11); // up to 1.0 mmol/l citrate
    // 1.1 mmol/l citrate: zincite dissolved, free Zn 5.96 µmol/l.
    EXPECT_NEAR(r.freeConcentration(11, 0), 5.96e-6, 0.005e-6);
}

TEST(Solver, ASolidOfFixedReactantsOnlyHasNoAmountButItsSaturationIndex)
{
    // Every reactant of the solid is fixed at each point, so its saturation
    // index follows from x alone: SI = offset + slope × x.
    struct Case {
        const char* name;
        const char* system;
        SweepKind kind;
        int varied;
        const char* solidLg; // nullptr: the solid of the file
        std::array<int, kMaxReactants> coefficients;
        double offset;
        double slope;
    };
    const Case cases[] = {
        // Zincite, lg *Kso 11.334, at pH 8 while pZn is held: SI = 16 − 11.334 − pZn.
        { "zincite in a pZn sweep", "zinc_citrate.spc", SweepKind::PX, 0, nullptr, {}, 4.666, -1.0 },
        // A solid of hydrogen alone (chosen for testing), lg SP 10, H coefficient −2: SI = 2 pH − 10.
        { "solid of hydrogen in a pH sweep", "phosphoric_acid.spc", SweepKind::PH, 1, "10.0", { 0, -2 }, -10.0, 2.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpeciationProfile p = LoadExample(c.system);
        if (c.solidLg) {
            p.includeSolubility = true;
            p.solids[0].lgText = c.solidLg;
            p.solids[0].coefficients = c.coefficients;
        }
        SweepSettings s;
        s.kind = c.kind;
        s.varied = c.varied;
        s.basis = c.varied == 0 ? 1 : 0;
        s.fixedPH = 8.0;
        s.from = 2.0;
        s.to = 8.0;
        SweepResults r;
        ASSERT_TRUE(RunSweep(p, s, r).done);
        ASSERT_EQ(r.solids, 1);
        EXPECT_TRUE(r.solidOfFixedReactants[0]);
        int noted = 0;
        for (int point = 0; point < r.points; ++point) {
            SCOPED_TRACE(r.x(point));
            ASSERT_EQ(r.status[static_cast<std::size_t>(point)], kConverged);
            const double index = c.offset + c.slope * r.x(point);
            EXPECT_NEAR(r.saturationIndex(point, 0), index, 1e-9);
            EXPECT_EQ(r.solidAmount(point, 0), 0.0);
            double percent = 0.0;
            for (double v : ViewRow(r, View::Percent, point))
                percent += v;
            EXPECT_NEAR(percent, 100.0, 1e-6);
            const std::string note = PointNote(r, point);
            if (index > 1e-6) {
                EXPECT_NE(note.find(r.profile.solids[0].name + " is supersaturated"), std::string::npos) << note;
                ++noted;
            } else if (index < -1e-6) {
                EXPECT_EQ(note, "");
            }
        }
        EXPECT_GT(noted, 0);
    }
}

// Every point of a sweep followed by the solver alone, from a prediction or
// from the previous solution: free concentrations, complexes and solid
// amounts, the status, the Newton steps, and the tolerance √(ε Σ T²) of each point.
struct FollowedSweep {
    std::vector<double> values;
    std::vector<double> bound;
    std::vector<int> status;
    long newton = 0;
};

FollowedSweep Follow(const SpeciationProfile& p, SweepKind kind, int varied, bool predict)
{
    EquilibriumSolver solver;
    solver.Load(p);
    solver.predict = predict;
    const auto h = static_cast<std::size_t>(p.hydrogen());
    solver.fixed[h] = true;
    solver.lnC[h] = -std::log(10.0) * 7.0;
    if (kind == SweepKind::PX)
        solver.fixed[static_cast<std::size_t>(varied)] = true;
    FollowedSweep f;
    for (int point = 0; point < 201; ++point) {
        const double x = 2.0 + 0.05 * point;
        if (kind == SweepKind::PH)
            solver.lnC[h] = -std::log(10.0) * x;
        else if (kind == SweepKind::PX)
            solver.lnC[static_cast<std::size_t>(varied)] = -std::log(10.0) * x;
        else
            solver.total[static_cast<std::size_t>(varied)] = std::max(0.05 * point / 1000.0, 1e-8);
        f.status.push_back(solver.SolveEquilibrium());
        f.newton += solver.iterations;
        double sumSquares = 0.0;
        for (int j = 0; j < p.reactantCount; ++j) {
            f.values.push_back(std::exp(solver.lnC[static_cast<std::size_t>(j)]));
            if (!solver.fixed[static_cast<std::size_t>(j)])
                sumSquares += solver.total[static_cast<std::size_t>(j)] * solver.total[static_cast<std::size_t>(j)];
        }
        for (int k = 0; k < p.constantCount; ++k)
            f.values.push_back(solver.complexConcentration[static_cast<std::size_t>(k)]);
        for (int s = 0; s < p.activeSolids(); ++s)
            f.values.push_back(solver.solidAmount[static_cast<std::size_t>(s)]);
        f.bound.push_back(std::sqrt(5e-17 * sumSquares));
    }
    return f;
}

TEST(Solver, ThePredictionAlongASweepFindsTheSameSolutions)
{
    struct Case {
        const char* system;
        SweepKind kind;
        int varied;
    };
    const Case cases[] = {
        { "phosphoric_acid.spc", SweepKind::PH, 1 },
        { "copper_edta.spc", SweepKind::PH, 2 },
        { "copper_edta.spc", SweepKind::PX, 1 },
        { "copper_edta.spc", SweepKind::Total, 1 },
        { "copper_hydroxide.spc", SweepKind::PH, 1 },
        { "fluorite.spc", SweepKind::PH, 2 },
        { "fluorite.spc", SweepKind::PX, 1 },
        { "fluorite.spc", SweepKind::Total, 1 },
        { "zinc_citrate.spc", SweepKind::PH, 2 },
        { "zinc_citrate.spc", SweepKind::Total, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.system) + " kind " + std::to_string(static_cast<int>(c.kind)));
        SpeciationProfile p = LoadExample(c.system);
        ASSERT_TRUE(ParseLgTexts(p).ok());
        const FollowedSweep plain = Follow(p, c.kind, c.varied, false);
        const FollowedSweep predicted = Follow(p, c.kind, c.varied, true);
        const std::size_t width = plain.values.size() / 201;
        for (std::size_t point = 0; point < 201; ++point) {
            ASSERT_EQ(plain.status[point], kConverged) << point;
            ASSERT_EQ(predicted.status[point], kConverged) << point;
            // Both solutions hold the balances to the tolerance, so they differ by at most twice it.
            for (std::size_t column = 0; column < width; ++column)
                EXPECT_NEAR(predicted.values[point * width + column], plain.values[point * width + column],
                    2.0 * plain.bound[point])
                    << "point " << point << ", column " << column;
        }
        EXPECT_LE(predicted.newton, plain.newton);
        EXPECT_LE(predicted.newton, 4 * 201) << "Newton steps per point above 4 on average";
    }
}

TEST(Solver, ZeroTotalIsReplacedAndItsComplexesVanish)
{
    SpeciationProfile p = LoadExample("fluorite.spc");
    p.reactants[1].totalMmol = 0.0;
    p.reactants[1].totalMol = 0.0; // no fluoride
    SweepResults r;
    ASSERT_TRUE(RunPHSweep(p, SweepSettings {}, r).done);
    const double replaced = std::sqrt(EquilibriumSolver::kTiny);
    EXPECT_DOUBLE_EQ(p.reactants[1].totalMol, replaced); // the replacement stays in the system
    for (int point = 0; point < r.points; ++point) {
        EXPECT_LE(r.freeConcentration(point, 1), replaced * 1.0000001);
        EXPECT_LT(r.complexConcentration(point, 0), 1e-70); // CaF+
        EXPECT_EQ(r.solidAmount(point, 0), 0.0);
        EXPECT_NEAR(r.freeConcentration(point, 0) + r.complexConcentration(point, 0) + r.complexConcentration(point, 4),
            0.001, 1e-11);
    }
}

TEST(Solver, ZeroTotalOfTheBasisGivesFinitePercentages)
{
    SpeciationProfile p = LoadExample("phosphoric_acid.spc");
    p.reactants[0].totalMol = 0.0;
    SweepResults r;
    ASSERT_TRUE(RunPHSweep(p, SweepSettings {}, r).done);
    ASSERT_EQ(r.points, 201);
    // The only free total was 0, so the tolerance ε Σ T² is 0 as well: the
    // first point runs into the iteration limit, is kept and marked.
    EXPECT_EQ(r.status[0], kIterationLimit);
    for (int point = 0; point < r.points; point += 20)
        for (double v : ViewRow(r, View::Percent, point))
            EXPECT_TRUE(std::isfinite(v));
}

TEST(Solver, AComplexOfNoReactantIsItsConstantAndEntersNoBalance)
{
    SpeciationProfile plain = LoadExample("phosphoric_acid.spc");
    SpeciationProfile withConstant = plain;
    ASSERT_TRUE(AddConstant(withConstant).ok());
    withConstant.constants[4].lgText = "2.0";
    SweepResults a, b;
    ASSERT_TRUE(RunPHSweep(plain, SweepSettings {}, a).done);
    ASSERT_TRUE(RunPHSweep(withConstant, SweepSettings {}, b).done);
    for (int point = 0; point < a.points; point += 10) {
        EXPECT_NEAR(b.complexConcentration(point, 4), 100.0, 1e-12);
        EXPECT_EQ(ViewRow(b, View::Percent, point)[6], 0.0);
        for (int k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ(a.complexConcentration(point, k), b.complexConcentration(point, k));
    }
}

TEST(Solver, SingularSystemStopsWithStatus3AndTheSweepGoesOn)
{
    // The same solid entered twice: once it is supersaturated the two
    // saturation rows are equal and the second pivot is exactly 0.
    SpeciationProfile p = LoadExample("copper_hydroxide.spc");
    ASSERT_TRUE(AddSolubilityProduct(p).ok());
    p.solids[1].lgText = p.solids[0].lgText;
    p.solids[1].coefficients = p.solids[0].coefficients;
    SweepResults r;
    ASSERT_TRUE(RunPHSweep(p, SweepSettings {}, r).done);
    ASSERT_EQ(r.points, 201);
    EXPECT_EQ(r.status[0], kConverged);
    EXPECT_EQ(r.status[200], kSingular);
    for (int point = 0; point < r.points; ++point)
        EXPECT_TRUE(std::isfinite(r.freeConcentration(point, 0)));
}

TEST(Solver, ASweepAllocatesNothingPerPoint)
{
    SpeciationProfile p = LoadFixture("largest_system.spc");
    ASSERT_TRUE(ParseLgTexts(p).ok());
    EquilibriumSolver solver;
    solver.Load(p);
    solver.fixed[10] = true;
    const veltrane::test::AllocationCounter allocations;
    int converged = 0;
    for (int point = 0; point < 201; ++point) {
        solver.lnC[10] = -std::log(10.0) * (2.0 + 0.05 * point);
        converged += solver.SolveEquilibrium() == kConverged;
    }
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(converged, 201);
}

TEST(Solver, AWholeSweepAllocatesTheSameFor101And201Points)
{
    // Storage is set up once per sweep; the points themselves allocate nothing.
    auto allocationsOf = [](int points) -> long {
        SpeciationProfile p = LoadExample("fluorite.spc");
        SweepSettings s;
        s.points = points;
        SweepResults r;
        EXPECT_TRUE(RunPHSweep(p, s, r).done);
        const veltrane::test::AllocationCounter allocations;
        const bool done = RunPHSweep(p, s, r).done;
        EXPECT_TRUE(done);
        return allocations.count();
    };
    EXPECT_EQ(allocationsOf(101), allocationsOf(201));
}

} // namespace
} // namespace veltrane::species
