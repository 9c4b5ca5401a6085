// The comparison of the eight equations: AICc and BIC against an independent
// calculation, the ranking, and the equations the data cannot support.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "common/model/text_file.h"
#include "heatwise/model/data_table.h"
#include "heatwise/model/model_comparison.h"
#include "heatwise/model/model_statistics.h"

namespace veltrane::heatwise {
namespace {

const std::string kWater = std::string(VELTRANE_SOURCE_DIR) + "/data/heatwise/examples/water_ionization_0-100C.txt";

DataTable load(const std::string& file)
{
    const auto text = ReadTextFile(file);
    EXPECT_TRUE(text.ok()) << file;
    if (!text.ok())
        return {};
    const auto read = ReadDataText(*text, file);
    EXPECT_TRUE(read.ok()) << file;
    return read.ok() ? read->table : DataTable {};
}

const ComparedModel* find(const ModelComparison& c, Model model)
{
    for (const ComparedModel& m : c.models)
        if (m.model == model)
            return &m;
    return nullptr;
}

// The van 't Hoff fit is a straight line of lg K against 1/T. Figures of an
// independent calculation: the weighted straight line solved by its normal
// equations in double precision from the data rounded to single precision as
// the table holds them, then
//   water, unweighted, n = 21: SSR = 0.0329022561771, AICc = −130.9667995,
//                              BIC = −129.5444213;
//   acetic acid, weighted (σ alike, w = 1/13), n = 13: SSR = 1.89401864366e-4,
//                              AICc = −139.5756556, BIC = −139.6457569.
struct CriterionCase {
    const char* name;
    std::string file;
    Weighting weighting;
    double ssr, aicc, bic;
};

class ComparisonCriteria : public ::testing::TestWithParam<CriterionCase> { };

TEST_P(ComparisonCriteria, VantHoffAgreesWithAnIndependentFit)
{
    const CriterionCase& c = GetParam();
    const ModelComparison comparison = CompareModels(load(c.file), c.weighting);
    const ComparedModel* vh = find(comparison, Model::VantHoff);
    ASSERT_NE(vh, nullptr);
    ASSERT_TRUE(vh->fitted) << vh->reason;
    EXPECT_EQ(vh->k, 2);
    EXPECT_NEAR(vh->ssrWeighted, c.ssr, 1e-6 * c.ssr);
    EXPECT_NEAR(vh->aicc, c.aicc, 1e-4);
    EXPECT_NEAR(vh->bic, c.bic, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Heatwise, ComparisonCriteria,
    ::testing::Values(CriterionCase { "water_unweighted", kWater, Weighting::NonWeighted, 0.0329022561771, -130.9667995,
                          -129.5444213 },
        CriterionCase { "acetic_weighted", "fixtures/acetic_acid_0-60C.txt", Weighting::Weighted, 1.89401864366e-4,
            -139.5756556, -139.6457569 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModelComparison, CriteriaFormulas)
{
    // n = 10, k = 3, SSR = 0.5: 10·ln 0.05 + 6 + 24/6 and 10·ln 0.05 + 3·ln 10.
    EXPECT_NEAR(Aicc(0.5, 10, 3), 10.0 * std::log(0.05) + 10.0, 1e-12);
    EXPECT_NEAR(Bic(0.5, 10, 3), 10.0 * std::log(0.05) + 3.0 * std::log(10.0), 1e-12);
    EXPECT_TRUE(std::isnan(Aicc(0.5, 4, 3))); // n − k − 1 = 0
}

TEST(ModelComparison, WaterRanksEveryEquationItCanFitByAicc)
{
    const ModelComparison c = CompareModels(load(kWater), Weighting::Weighted);
    ASSERT_EQ(c.models.size(), 8u);
    EXPECT_EQ(c.rankedCount(), 7);
    ASSERT_TRUE(c.models.front().fitted);
    EXPECT_TRUE(c.models.front().best);
    EXPECT_EQ(c.models.front().deltaAicc, 0.0);
    for (std::size_t i = 0; i < c.models.size(); ++i) {
        const ComparedModel& m = c.models[i];
        EXPECT_EQ(m.k, FittedParameterCount(m.model));
        if (i > 0 && m.fitted) {
            EXPECT_FALSE(m.best);
            EXPECT_LE(c.models[i - 1].aicc, m.aicc);
        }
        if (m.fitted) {
            EXPECT_EQ(m.graph.size(), 21u);
        }
    }
    // The extended Clarke-Glew search finds no minimum on these data: listed
    // last with the model's reason.
    const ComparedModel& last = c.models.back();
    EXPECT_EQ(last.model, Model::ExtendedClarkeGlew);
    EXPECT_FALSE(last.fitted);
    EXPECT_NE(last.reason.find("negative for every trial value"), std::string::npos) << last.reason;
    EXPECT_EQ(last.reason.find('\n'), std::string::npos);
    EXPECT_NE(c.reading.find("\u0394AICc = "), std::string::npos) << c.reading;
}

// Burnham & Anderson (2002): a ΔAICc below 2 does not tell two models apart;
// a model with more parameters that ranks second is not supported.
TEST(ModelComparison, ReadingOfTheBestTwo)
{
    struct Case {
        Model best, second;
        double delta;
        const char* reading;
    };
    const Case cases[] = {
        { Model::ClarkeGlew, Model::ExtendedClarkeGlew, 1.234,
            "extended Clarke-Glew is not supported over Clarke-Glew: \u0394AICc = 1.23" },
        { Model::ClarkeGlew, Model::ExtendedClarkeGlew, 7.5,
            "extended Clarke-Glew is not supported over Clarke-Glew: \u0394AICc = 7.50" },
        { Model::Dquant, Model::VantHoff, 0.281, "DQUANT and van 't Hoff are supported alike: \u0394AICc = 0.28" },
        { Model::BlandamerRobertsonScott, Model::ExtendedIsobar, 8.5695,
            "Blandamer-Robertson-Scott is supported over extended isobar: \u0394AICc = 8.57" },
    };
    for (const Case& c : cases) {
        ComparedModel best, second;
        best.model = c.best;
        best.k = FittedParameterCount(c.best);
        second.model = c.second;
        second.k = FittedParameterCount(c.second);
        second.deltaAicc = c.delta;
        EXPECT_EQ(ComparisonReading(best, second), c.reading);
    }
}

TEST(ModelComparison, ASearchBrokenOffIsListedWithTheEquationsNotRanked)
{
    const ModelComparison c = CompareModels(load(kWater), Weighting::Weighted, 120);
    const ComparedModel* valentiner = find(c, Model::Valentiner);
    ASSERT_NE(valentiner, nullptr);
    EXPECT_FALSE(valentiner->fitted);
    EXPECT_EQ(valentiner->reason, "the search was stopped after 120 straight-line fits");
    EXPECT_TRUE(find(c, Model::VantHoff)->fitted);
}

TEST(ModelComparison, FourPointsRankOnlyTheTwoParameterEquations)
{
    const ModelComparison c = CompareModels(load("fixtures/water_ionization_four_points.txt"), Weighting::Weighted);
    EXPECT_EQ(c.rankedCount(), 3); // V-H, RI and DQ: k = 2, n ≥ k + 2
    for (const ComparedModel& m : c.models) {
        EXPECT_EQ(m.fitted, m.k == 2) << ModelShortName(m.model) << ": " << m.reason;
        if (m.k > 2) {
            EXPECT_NE(m.reason.find("needs at least " + std::to_string(m.k + 2) + " points"), std::string::npos);
        }
    }
}

} // namespace
} // namespace veltrane::heatwise
