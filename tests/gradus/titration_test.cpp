// The titration simulator's model: the measured titration of system 2 against
// the calculated one, closed forms of a strong and a weak acid, the titration
// lengths, the positivity of the free concentrations, the identities (curves
// never fall, percentages add to 100), the species names, the scroll-bar
// quantities and their ranges, and no allocation in a recomputation.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/allocation_counter.h"

#include "gradus/model/titration_model.h"

namespace {

using namespace veltrane::gradus;

void Set(TitrationModel& model, Quantity q, double v)
{
    const veltrane::Status set = model.setValue(q, v);
    ASSERT_TRUE(set.ok()) << set.error();
}

// System 2 with the settings of the curve-matching exercise's answer:
// lg β(HL) 9, lg β(H2L) 14, lg β(ML) 8, lg β(ML2) 14, lg β(MHL) 14.
TitrationModel CurveMatchingAnswer()
{
    TitrationModel model;
    EXPECT_TRUE(model.selectSystem(2).ok());
    Set(model, Quantity::LgCL, -2.0);
    Set(model, Quantity::LgCM, -2.2);
    Set(model, Quantity::LgKHL, 9.0);
    Set(model, Quantity::LgKH2L, 5.0);
    Set(model, Quantity::LgKML, 8.0);
    Set(model, Quantity::LgKML2, 6.0);
    Set(model, Quantity::LgKMHL, 5.0);
    model.recompute();
    return model;
}

struct MeasuredPoint {
    int index; // a = 0.025·index
    double pH;
};

class MeasuredTitration : public testing::TestWithParam<MeasuredPoint> { };

// The measured curve of the exercise is reproduced by the answer's constants.
TEST_P(MeasuredTitration, CalculatedCurveReproducesIt)
{
    const MeasuredPoint p = GetParam();
    static const TitrationModel model = CurveMatchingAnswer();
    EXPECT_FLOAT_EQ(kExperimentalPH[static_cast<std::size_t>(p.index)], static_cast<float>(p.pH));
    EXPECT_NEAR(model.titration().pH[static_cast<std::size_t>(p.index)], p.pH, 0.005) << "a = " << p.index / 40.0;
    EXPECT_EQ(model.titration().status[static_cast<std::size_t>(p.index)], PointStatus::Converged);
}

INSTANTIATE_TEST_SUITE_P(System2, MeasuredTitration,
    testing::Values(MeasuredPoint { 0, 2.411 }, MeasuredPoint { 10, 2.681 }, MeasuredPoint { 40, 5.194 },
        MeasuredPoint { 80, 8.687 }, MeasuredPoint { 82, 10.469 }, MeasuredPoint { 100, 11.469 }));

TEST(MeasuredTitration, TableHolds130Values)
{
    EXPECT_FLOAT_EQ(kExperimentalPH.front(), 2.411f);
    EXPECT_FLOAT_EQ(kExperimentalPH[125], 11.79f);
    EXPECT_FLOAT_EQ(kExperimentalPH.back(), 11.81f);
}

struct Length {
    int system;
    int steps;
    double lastDegree;
};

class TitrationLength : public testing::TestWithParam<Length> { };

TEST_P(TitrationLength, IsFiftyPerProtonAndTwentyFive)
{
    const Length c = GetParam();
    TitrationModel model;
    ASSERT_TRUE(model.selectSystem(c.system).ok());
    model.recompute();
    EXPECT_EQ(model.titration().steps, c.steps);
    EXPECT_EQ(model.protonationOnly().steps, c.steps);
    EXPECT_DOUBLE_EQ(TitrationCurve::degree(c.steps), c.lastDegree);
}

INSTANTIATE_TEST_SUITE_P(Systems, TitrationLength,
    testing::Values(
        Length { 1, 75, 1.875 }, Length { 2, 125, 3.125 }, Length { 3, 75, 1.875 }, Length { 4, 75, 1.875 }));

// System 4 starts from T_H = C: a strong acid, pH = −lg(C·(1 − a)) while the
// hydrolysis (lg *K1 = −13) and water are negligible; the protonation-only
// curve (H alone) is that acid exactly.
TEST(System4, StartsAsAStrongAcid)
{
    TitrationModel model;
    ASSERT_TRUE(model.selectSystem(4).ok());
    model.recompute();
    for (int i : { 0, 1, 10, 20, 30, 36 }) {
        const double expected = -std::log10(0.01 * (1.0 - 0.025 * i));
        EXPECT_NEAR(model.titration().pH[static_cast<std::size_t>(i)], expected, 1e-3) << "i = " << i;
        EXPECT_NEAR(model.protonationOnly().pH[static_cast<std::size_t>(i)], expected, 1e-3) << "i = " << i;
    }
}

// A weak acid half neutralised is at its pKa; with excess base the pH is that of
// the excess: pH = −lg Kw + lg(C·(a − n)).
TEST(ProtonationOnly, WeakAcidAndExcessBaseFollowTheirClosedForms)
{
    TitrationModel model; // system 1: lg K(HL) = 7.0, C = 0.01
    EXPECT_NEAR(model.protonationOnly().pH[20], 7.0, 1e-3);
    EXPECT_NEAR(model.protonationOnly().pH[60], 13.77 + std::log10(0.01 * 0.5), 1e-3);
    const TitrationModel two = CurveMatchingAnswer(); // lg K 9 and 5: midway at a = 1
    EXPECT_NEAR(two.protonationOnly().pH[40], 7.0, 1e-3);
}

// A large constant with a small total: the step halving keeps every free
// concentration positive and every point converges.
TEST(Positivity, LargeConstantWithSmallTotals)
{
    for (int system : { 1, 2, 3 }) {
        TitrationModel model;
        ASSERT_TRUE(model.selectSystem(system).ok());
        Set(model, Quantity::LgKML, 10.0);
        Set(model, Quantity::LgCL, -5.0);
        if (system != 3)
            Set(model, Quantity::LgCM, -5.0);
        model.recompute();
        const auto& d = model.distribution();
        for (int j = 0; j < kSweepPoints; ++j) {
            for (int c = 0; c < model.system().nc; ++c)
                EXPECT_GT(d.free[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)], 0.0)
                    << "system " << system << ", pH " << SpeciesDistribution::pH(j);
            EXPECT_EQ(d.status[static_cast<std::size_t>(j)], PointStatus::Converged);
        }
        const auto& t = model.titration();
        for (int i = 0; i < t.points(); ++i) {
            EXPECT_TRUE(std::isfinite(t.pH[static_cast<std::size_t>(i)]));
            EXPECT_GT(t.pH[static_cast<std::size_t>(i)], 0.0);
            EXPECT_EQ(t.status[static_cast<std::size_t>(i)], PointStatus::Converged) << "system " << system;
        }
    }
}

// A step that overshot below zero is halved back until the concentrations are
// positive, then the solution converges.
TEST(Positivity, OvershotStepIsHalvedBack)
{
    TitrationSystem s = PredefinedSystem(1);
    s.lgBeta[1] = 10.0;
    s.T = { 1e-5, 1e-5, 0.0 };
    s.refreshLnBeta();
    SolverState state;
    state.x = { 1e-6 - 4e-6, 2e-6, 1e-7 };
    state.lastStep = { -4e-6, 0.0, 0.0 };
    EXPECT_EQ(SolveAtFixedPH(s, 1e-7, state), PointStatus::Converged);
    EXPECT_GT(state.x[0], 0.0);
    EXPECT_GT(state.x[1], 0.0);
    EXPECT_NEAR(state.x[0] + state.c[0] + state.c[1], 1e-5, 1e-9);
}

// A balance that cannot be met (a negative ligand total at fixed pH) ends at
// the iteration limit, marked, with the free concentrations still positive.
TEST(Solver, ImpossibleBalanceEndsAtTheIterationLimit)
{
    TitrationSystem s = PredefinedSystem(1);
    s.T = { -1e-3, 1e-3, 0.0 };
    s.refreshLnBeta();
    SolverState state;
    state.x = { kStartFree, kStartFree, 0.0 };
    EXPECT_EQ(SolveAtFixedPH(s, 1e-7, state), PointStatus::IterationLimit);
    EXPECT_EQ(state.steps, kIterationLimit);
    EXPECT_GT(state.x[0], 0.0);
    EXPECT_GT(state.x[1], 0.0);
}

struct Setting {
    int system;
    Quantity quantity;
    double value;
};

class Identities : public testing::TestWithParam<Setting> { };

// The curves never fall, and the percentages of the display component add up
// to 100 at every sweep point (within the solver's 1e-4 mass-balance tolerance).
TEST_P(Identities, CurvesRiseAndPercentagesAddUpTo100)
{
    const Setting c = GetParam();
    TitrationModel model;
    ASSERT_TRUE(model.selectSystem(c.system).ok());
    Set(model, c.quantity, c.value);
    for (int display = 0; display < model.system().hydrogen(); ++display) {
        ASSERT_TRUE(model.setDisplayComponent(display).ok());
        model.recompute();
        const Percentages& p = model.percentages();
        for (int j = 0; j < kSweepPoints; ++j) {
            double sum = p.free[static_cast<std::size_t>(j)];
            for (int k = 0; k < model.system().hydroxide(); ++k)
                sum += p.species[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
            EXPECT_NEAR(sum, 100.0, 0.011) << "display " << display << ", pH " << SpeciesDistribution::pH(j);
        }
    }
    for (const TitrationCurve* curve : { &model.titration(), &model.protonationOnly() })
        for (int i = 1; i < curve->points(); ++i)
            EXPECT_GE(curve->pH[static_cast<std::size_t>(i)], curve->pH[static_cast<std::size_t>(i - 1)]) << i;
}

INSTANTIATE_TEST_SUITE_P(Systems, Identities,
    testing::Values(Setting { 1, Quantity::LgKHL, 7.0 }, Setting { 1, Quantity::LgKML, 10.9 },
        Setting { 1, Quantity::LgCM, -1.0 }, Setting { 2, Quantity::LgKHL, 9.0 }, Setting { 2, Quantity::LgKML2, 10.9 },
        Setting { 2, Quantity::LgCL, -5.9 }, Setting { 3, Quantity::LgBetaMH_1L, 1.4 },
        Setting { 3, Quantity::LgBetaMH_1L, 5.9 }, Setting { 4, Quantity::LgKStar, -13.0 },
        Setting { 4, Quantity::LgKStar, 0.9 }));

TEST(SpeciesNames, AreBuiltFromHDownToTheFirstComponent)
{
    const std::vector<std::vector<std::string>> expected
        = { { "HL", "ML" }, { "HL", "H2L", "ML", "ML2", "HML" }, { "HL", "ML", "H-1ML" }, { "H-1M" } };
    for (int system = 1; system <= kSystemCount; ++system) {
        const TitrationSystem s = PredefinedSystem(system);
        std::vector<std::string> names;
        for (int k = 0; k < s.hydroxide(); ++k)
            names.push_back(SpeciesName(s, k));
        EXPECT_EQ(names, expected[static_cast<std::size_t>(system - 1)]);
        EXPECT_EQ(SpeciesName(s, s.hydroxide()), "");
        EXPECT_DOUBLE_EQ(s.lgBeta[static_cast<std::size_t>(s.hydroxide())], kLgKw);
    }
}

TEST(System2, StepwiseConstantsBuildTheOverallOnes)
{
    TitrationModel model;
    ASSERT_TRUE(model.selectSystem(2).ok());
    const auto& beta = model.system().lgBeta;
    EXPECT_EQ((std::vector<double>(beta.begin(), beta.begin() + 5)), (std::vector<double> { 9, 15, 8, 12, 13 }));
    // lg K(HL) carries lg β(H2L) with it; lg β(MHL) follows only its own bar…
    Set(model, Quantity::LgKHL, 10.0);
    EXPECT_DOUBLE_EQ(beta[1], 16.0);
    EXPECT_DOUBLE_EQ(beta[4], 13.0);
    // …or the whole rule.
    model.applyStepwiseConstants();
    EXPECT_DOUBLE_EQ(beta[4], 14.0);
    Set(model, Quantity::LgKML, 7.0);
    EXPECT_DOUBLE_EQ(beta[3], 11.0);
    EXPECT_DOUBLE_EQ(model.value(Quantity::LgKML2), 4.0);
}

struct Refusal {
    int system;
    Quantity quantity;
    double value;
    const char* text;
};

class Refused : public testing::TestWithParam<Refusal> { };

TEST_P(Refused, ValueIsRefusedAndNothingChanges)
{
    const Refusal c = GetParam();
    TitrationModel model;
    ASSERT_TRUE(model.selectSystem(c.system).ok());
    const TitrationSystem before = model.system();
    const veltrane::Status set = model.setValue(c.quantity, c.value);
    ASSERT_FALSE(set.ok());
    EXPECT_NE(set.error().find(c.text), std::string::npos) << set.error();
    EXPECT_EQ(model.system().lgBeta, before.lgBeta);
    EXPECT_EQ(model.system().T, before.T);
}

INSTANTIATE_TEST_SUITE_P(Ranges, Refused,
    testing::Values(Refusal { 1, Quantity::LgKHL, 11.0, "lg K(HL): 11 is outside the range 0.9 to 10.9" },
        Refusal { 2, Quantity::LgCM, -6.0, "lg M(T): -6 is outside the range -5.9 to -1.0" },
        Refusal { 3, Quantity::LgBetaMH_1L, -14.5, "outside the range -14.0 to 5.9" },
        Refusal { 4, Quantity::LgKStar, 1.0, "outside the range -13.0 to 0.9" },
        Refusal { 1, Quantity::LgKML, std::nan(""), "outside the range" },
        Refusal { 1, Quantity::LgKML2, 4.0, "has no such quantity" },
        Refusal { 3, Quantity::LgCM, -2.0, "has no such quantity" }));

struct ScaleCase {
    Quantity quantity;
    int position;
    double value;
};

class Scales : public testing::TestWithParam<ScaleCase> { };

TEST_P(Scales, PositionAndValueMatch)
{
    const ScaleCase c = GetParam();
    EXPECT_NEAR(ScaleOf(c.quantity).value(c.position), c.value, 1e-12);
    EXPECT_EQ(ScaleOf(c.quantity).position(c.value), c.position);
}

INSTANTIATE_TEST_SUITE_P(Bars, Scales,
    testing::Values(ScaleCase { Quantity::LgKHL, 81, 9.0 }, ScaleCase { Quantity::LgKH2L, 41, 5.0 },
        ScaleCase { Quantity::LgKML, 0, 0.9 }, ScaleCase { Quantity::LgCL, 11, -2.0 },
        ScaleCase { Quantity::LgCM, 50, -5.9 }, ScaleCase { Quantity::LgBetaMH_1L, 155, 1.4 },
        ScaleCase { Quantity::LgKStar, 1, -13.0 }));

// A value beyond a bar, however far, takes the bar's nearest end.
TEST(ScalePositions, ValuesBeyondTheBarTakeItsNearestEnd)
{
    const QuantityScale& k = ScaleOf(Quantity::LgKHL); // positions 0..100, rising
    const QuantityScale& total = ScaleOf(Quantity::LgCL); // positions 1..50, falling
    const struct {
        const QuantityScale& scale;
        double value;
        int position;
    } cases[] = {
        { k, 11.0, 100 },
        { k, 3e8, 100 },
        { k, 1e30, 100 },
        { k, INFINITY, 100 },
        { k, -3e8, 0 },
        { k, -INFINITY, 0 },
        { total, 3e8, 1 },
        { total, -3e8, 50 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.scale.position(c.value), c.position) << c.scale.label << " " << c.value;
    EXPECT_EQ(k.position(NAN), 0);
}

TEST(System3, OneTotalForLigandAndMetal)
{
    TitrationModel model;
    ASSERT_TRUE(model.selectSystem(3).ok());
    Set(model, Quantity::LgCL, -3.0);
    EXPECT_DOUBLE_EQ(model.system().T[0], 1e-3);
    EXPECT_DOUBLE_EQ(model.system().T[1], 1e-3);
}

TEST(TitrationCurve, SlopeOnlyWhereThePHMoved)
{
    TitrationCurve t;
    t.steps = 3;
    t.pH = { 2.0, 2.5, 2.5, 3.0 };
    EXPECT_FALSE(t.dVdpH(0));
    EXPECT_NEAR(*t.dVdpH(1), 0.04, 1e-15);
    EXPECT_FALSE(t.dVdpH(2));
    EXPECT_NEAR(*t.dVdpH(3, 1.0), 2.0, 1e-15);
    EXPECT_FALSE(t.dVdpH(4));
}

TEST(Recomputation, AllocatesNothing)
{
    TitrationModel model = CurveMatchingAnswer();
    const veltrane::test::AllocationCounter allocations;
    for (int position = 60; position <= 100; position += 10) {
        (void)model.setValue(Quantity::LgKHL, ScaleOf(Quantity::LgKHL).value(position)); // protonation-only too
        model.recompute();
        (void)model.setValue(Quantity::LgKML, ScaleOf(Quantity::LgKML).value(position));
        model.recompute();
    }
    EXPECT_EQ(allocations.count(), 0);
}

} // namespace
