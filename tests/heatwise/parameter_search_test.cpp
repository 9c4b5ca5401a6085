#include <cmath>

#include <gtest/gtest.h>

#include "heatwise/model/parameter_search.h"
#include "heatwise/model/temperature_models.h"
#include "synthetic_data.h"

namespace veltrane::heatwise {
namespace {

std::function<Trial(double)> parabola(double centre, double scale = 1.0)
{
    return [=](double x) { return Trial { Trial::Value, scale * (x - centre) * (x - centre) }; };
}

TEST(Walk, FindsTheMinimumOfAParabola)
{
    const WalkResult w = Walk(HeatCapacityWalk(), parabola(-137.3, 1e-6));
    EXPECT_NEAR(w.p, -137.3, 0.01);
    EXPECT_FALSE(w.capacityReached);
}

// The open cases of the walk, each with its defined end.
TEST(Walk, RiseAtTheSecondPositionWalksBack)
{
    WalkRow row;
    row.xStart = 0.0;
    row.hStart = 10.0;
    const WalkResult w = Walk(row, parabola(3.0, 1e-3)); // F(0) < F(10): rises at once
    EXPECT_NEAR(w.p, 3.0, 0.01);
}

TEST(Walk, FirstPositionAboveTheSentinelDoesNotEndThePass)
{
    const WalkResult w = Walk(HeatCapacityWalk(), parabola(250.0, 1.0)); // F(−1000) ≫ 100
    EXPECT_NEAR(w.p, 250.0, 0.01);
}

TEST(Walk, CapacityEndsTheWalkAtTheBestPosition)
{
    WalkRow row;
    row.capacity = 50;
    const WalkResult w = Walk(row, [](double x) { return Trial { Trial::Value, -x }; }); // no minimum
    EXPECT_TRUE(w.capacityReached);
    EXPECT_NEAR(w.p, row.xStart + 49 * row.hStart, 1e-9);
}

TEST(Walk, BreakAndScanStopEndAtOnce)
{
    long calls = 0;
    const WalkResult broken = Walk(HeatCapacityWalk(), [&](double) {
        ++calls;
        return Trial { calls == 3 ? Trial::Break : Trial::Value, 1.0 / calls };
    });
    EXPECT_TRUE(broken.broken);
    EXPECT_EQ(broken.trials, 3);
    const WalkResult stopped = Walk(HeatCapacityWalk(), [](double) { return Trial { Trial::ScanStop, 0.0 }; });
    EXPECT_TRUE(stopped.scanStopped);
    EXPECT_TRUE(std::isinf(stopped.lastSsr));
}

class ScriptedMonitor : public SearchMonitor {
public:
    long progressCalls = 0, questions = 0;
    bool answer = true;
    long breakAt = -1;
    void progress(long fits) override
    {
        ++progressCalls;
        last = fits;
    }
    bool askContinue(long) override
    {
        ++questions;
        return answer;
    }
    bool breakRequested() override { return breakAt >= 0 && last >= breakAt; }
    long last = 0;
};

TEST(SearchCounter, AFitLimitBelowTheProgressStepStopsAtTheLimit)
{
    for (const long limit : { 1L, 7L, 499L, 501L }) {
        SearchCounter counter;
        counter.setFitLimit(limit);
        long count = 0;
        while (!counter.countFit() && count < 2000)
            ++count;
        EXPECT_EQ(counter.count(), limit);
    }
}

TEST(SearchCounter, QuestionEvery50000AndProgressEvery500)
{
    ScriptedMonitor yes;
    SearchCounter counter(&yes);
    for (int i = 0; i < 100000; ++i)
        ASSERT_FALSE(counter.countFit()) << i;
    EXPECT_EQ(yes.questions, 2);
    EXPECT_EQ(yes.progressCalls, 200);

    ScriptedMonitor no;
    no.answer = false;
    SearchCounter stopped(&no);
    bool broken = false;
    long count = 0;
    while (!broken && count < 60000) {
        broken = stopped.countFit();
        ++count;
    }
    EXPECT_TRUE(broken);
    EXPECT_EQ(count, 50000);
}

TEST(Search, BreakKeepsThePreviousResultsInTheBoxesNotYetWritten)
{
    Calculation c = testing::MakeCalculation({ -20.0, 30.0, -150.0, 0.0 });
    ASSERT_EQ(RunModel(Model::ReactionIsobar, c), Outcome::Completed);
    const std::string previousLgK = c.results.text(Quantity::lgK298);
    ScriptedMonitor monitor;
    monitor.breakAt = 500;
    c.counter.setMonitor(&monitor);
    EXPECT_EQ(RunModel(Model::Valentiner, c), Outcome::Broken);
    EXPECT_EQ(c.counter.count(), 500);
    EXPECT_EQ(c.results.text(Quantity::lgK298), previousLgK);
    EXPECT_FALSE(c.results.value(Quantity::dCp).has_value());
}

TEST(NestedSearch, ReportsItsBracketAndPasses)
{
    Calculation c = testing::MakeCalculation({ -20.0, 30.0, -150.0, 2.0 });
    for (int i = 1; i <= c.table.n; ++i)
        c.table.at(i, kColX) = static_cast<float>(kInvTheta - 1.0 / c.table.at(i, kColT));
    const NestedResult r = NestedSearch(c);
    EXPECT_FALSE(r.failed);
    EXPECT_LT(std::fabs(r.dHi - r.dLo), 0.05);
    EXPECT_NEAR(r.dLo, 2.0, 0.1);
    EXPECT_GT(r.passes, 1);
}

// The best D at the first or last position of the first pass (D = −500 or the
// last step below 500): the bracket is extended one step beyond it, and the
// search still closes on the generating D.
TEST(NestedSearch, BestAtTheEdgeOfAPassExtendsTheBracket)
{
    for (double d : { -499.0, 499.0 }) {
        Calculation c = testing::MakeCalculation({ -20.0, 30.0, -150.0, d });
        ASSERT_GT(c.table.at(1, kColLgK), 0.0f);
        for (int i = 1; i <= c.table.n; ++i)
            c.table.at(i, kColX) = static_cast<float>(kInvTheta - 1.0 / c.table.at(i, kColT));
        const NestedResult r = NestedSearch(c);
        EXPECT_FALSE(r.failed) << d;
        EXPECT_LT(std::fabs(r.dHi - r.dLo), 0.05) << d;
        EXPECT_NEAR(r.dLo, d, 0.1) << d;
        EXPECT_NEAR(r.dCp, -150.0, 0.5) << d;
    }
}

} // namespace
} // namespace veltrane::heatwise
