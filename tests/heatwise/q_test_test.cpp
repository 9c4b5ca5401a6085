#include <gtest/gtest.h>

#include "heatwise/model/q_test.h"

namespace veltrane::heatwise {
namespace {

std::vector<GraphPoint> residuals(std::initializer_list<double> r)
{
    std::vector<GraphPoint> g;
    for (double v : r) {
        GraphPoint p;
        p.residual = v;
        g.push_back(p);
    }
    return g;
}

TEST(DixonQTest, CriticalValue)
{
    // 0.0028 + 0.2265 + 2.1994/10 + 2.6139/100 − 7.518/1000
    EXPECT_NEAR(DixonQCritical(10), 0.467861, 1e-12);
    EXPECT_NEAR(DixonQCritical(3), 0.0028 + 0.2265 + 2.1994 / 3 + 2.6139 / 9 - 7.518 / 27, 1e-12);
}

TEST(DixonQTest, AnOutlierIsFoundByItsRow)
{
    const QTestResult q = DixonQTest(residuals({ 0.01, -0.012, 0.011, 0.2, -0.009, 0.013, 0.01, -0.011 }));
    EXPECT_TRUE(q.doubtful);
    EXPECT_EQ(q.row, 4);
    EXPECT_DOUBLE_EQ(q.residual, 0.2);
    EXPECT_NEAR(q.q, (0.2 - 0.013) / (0.2 - 0.009), 1e-12);
    EXPECT_EQ(q.message.text,
        "Doubtful data were found by the Q-test.\r\nSuch points are marked in red\r\nand can be deleted by user.");
}

TEST(DixonQTest, AllResidualsEqualFindNothing)
{
    const QTestResult q = DixonQTest(residuals({ 0.01, -0.01, 0.01, 0.01 }));
    EXPECT_FALSE(q.doubtful);
    EXPECT_EQ(q.q, 0.0);
    EXPECT_EQ(q.message.text, "Doubtful data were not found \r\nby the Dixon-Q-test.");
    EXPECT_EQ(q.message.caption, "ATTENTION!");
}

} // namespace
} // namespace veltrane::heatwise
