#include <gtest/gtest.h>

#include "heatwise/model/report_texts.h"
#include "heatwise/model/temperature_models.h"
#include "synthetic_data.h"

namespace veltrane::heatwise {
namespace {

TEST(StatisticsText, HeaderLinesAndOneLinePerBox)
{
    Calculation c = testing::MakeCalculation({ -20.0, 30.0, 0.0, 0.0 });
    ASSERT_EQ(RunModel(Model::VantHoff, c), Outcome::Completed);
    const std::string text = StatisticsText(c.results, Model::VantHoff, Weighting::Weighted, { 9, 5, 7, 3, 4, 2026 });
    const std::string head = "The calculation of thermodynamic parameters by  weighted MLS,\r\n"
                             "using the  Vant - Hoff (V-H).\r\n"
                             "Statistics of lg K: r2 = 1 - SSres/SStot; F = (SSreg/(k-1))/(SSres/(n-k)); "
                             "sigma(p) from s2*(J'WJ)^-1, s2 = SSres/(n-k); k = 2\r\n"
                             "File was created: 9:5:7 3.4.2026\r\nR2\t";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find("lgK298\t" + c.results.text(Quantity::lgK298) + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("DeltaCp, J/mole*\xD0\x9A\t -\r\n"), std::string::npos);
    EXPECT_NE(text.find("Epsilon(dDeltaCp/dT) ,%\t -\r\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 24);
}

TEST(PredictionTableText, HeaderAndCellsEachFollowedByATab)
{
    PredictionInput in;
    in.values[kLgK298] = 3.0;
    in.values[kDeltaH] = -10.0;
    in.sigmas[kLgK298] = 0.01;
    in.points = 2;
    in.celsius = true;
    in.tBegin = 25.0;
    in.tEnd = 50.0;
    const auto p = Predict(in);
    ASSERT_TRUE(p.ok());
    const std::string text = PredictionTableText(*p, true, "Title", "Sources", { 10, 0, 0, 1, 12, 2026 });
    EXPECT_EQ(text,
        "To predict the chemical equilibrium constants\r\nTitle\r\nSources\r\nFile was created: 10:0:0 1.12.2026\r\n"
        "T, C\tlgK \tSigma(lgK)\tlgKmin\tlgKmax\r\n"
        "25.00\t"
            + p->rows[0].lgKText + "\t0.010\t" + p->rows[0].minText + "\t" + p->rows[0].maxText
            + "\t\r\n"
              "50.00\t"
            + p->rows[1].lgKText + "\t0.010\t" + p->rows[1].minText + "\t" + p->rows[1].maxText + "\t\r\n");
}

} // namespace
} // namespace veltrane::heatwise
