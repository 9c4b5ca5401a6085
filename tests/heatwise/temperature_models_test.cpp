#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "common/model/number_text.h"
#include "heatwise/model/line_fit.h"
#include "heatwise/model/parameter_search.h"
#include "heatwise/model/temperature_models.h"
#include "synthetic_data.h"

namespace veltrane::heatwise {
namespace {

using testing::Generating;
using testing::MakeCalculation;

double value(const Calculation& c, Quantity q)
{
    const auto v = c.results.value(q);
    EXPECT_TRUE(v.has_value()) << QuantityName(q);
    return v.value_or(NAN);
}

struct RecoveryCase {
    const char* name;
    Model model;
    Generating generating;
    double tolH, tolS, tolCp; // tolCp < 0: the model has no ΔCp°
    double tolLgK;
};

// Noise-free data from known parameters: each equation that contains the
// generating one gives the parameters back. The tolerances are what the
// single-precision sums and the search stop rules allow (see each comment).
TEST(Recovery, EquationsGiveBackTheGeneratingParameters)
{
    const Generating noCp { -20.0, 30.0, 0.0, 0.0 };
    const Generating withCp { -20.0, 30.0, -150.0, 0.0 };
    const RecoveryCase cases[] = {
        { "van 't Hoff, ΔCp° = 0", Model::VantHoff, noCp, 2e-3, 5e-3, -1, 5e-5 },
        { "reaction isobar, ΔCp° = 0", Model::ReactionIsobar, noCp, 2e-3, 5e-3, -1, 5e-5 },
        // 1/T columns in single precision: ΔCp° to about 0.05 J/(mol·K).
        { "extended isobar", Model::ExtendedIsobar, withCp, 5e-3, 2e-2, 0.1, 5e-5 },
        { "Clarke-Glew", Model::ClarkeGlew, withCp, 2e-3, 5e-3, 0.01, 5e-5 },
        // The walk of C stops at a change of 0.05 in C: ΔCp° = 19.145·C to about 1 J/(mol·K).
        { "Valentiner", Model::Valentiner, withCp, 0.05, 0.2, 2.0, 5e-4 },
        { "extended Clarke-Glew, D = 0", Model::ExtendedClarkeGlew, withCp, 0.02, 0.05, 0.5, 5e-5 },
        { "Blandamer-Robertson-Scott", Model::BlandamerRobertsonScott, withCp, 0.05, 0.1, 1.0, 5e-4 },
    };
    for (const auto& k : cases) {
        Calculation c = MakeCalculation(k.generating);
        ASSERT_EQ(RunModel(k.model, c), Outcome::Completed) << k.name;
        const double lgK298 = k.generating.dS / kRLn10 - 1000.0 * k.generating.dH_kJ / kRLn10Theta;
        EXPECT_NEAR(value(c, Quantity::dH_kJ), k.generating.dH_kJ, k.tolH) << k.name;
        EXPECT_NEAR(value(c, Quantity::dS), k.generating.dS, k.tolS) << k.name;
        EXPECT_NEAR(value(c, Quantity::lgK298), lgK298, k.tolLgK) << k.name;
        if (k.tolCp > 0) {
            EXPECT_NEAR(value(c, Quantity::dCp), k.generating.dCp, k.tolCp) << k.name;
        }
        ASSERT_EQ(c.graph.size(), 10u) << k.name;
    }
}

// The objective at the generating ΔCp° (or C) compared with the search's end.
double ssrAt(Model model, const Generating& p, double trial)
{
    Calculation c = MakeCalculation(p);
    DataTable& t = c.table;
    for (int i = 1; i <= t.n; ++i) {
        const double kelvin = t.at(i, kColT);
        const double g = HeatCapacityTerm(kelvin);
        if (model == Model::Valentiner) {
            t.at(i, kColX) = static_cast<float>(1.0 / kelvin);
            t.at(i, kColCorrected) = static_cast<float>(t.at(i, kColLgK) - trial * std::log(kelvin));
        } else {
            t.at(i, kColX) = static_cast<float>(model == Model::ClarkeGlew ? kInvTheta - 1.0 / kelvin : 1.0 / kelvin);
            t.at(i, kColCorrected) = static_cast<float>(t.at(i, kColLgK) - trial * g / kRLn10);
        }
    }
    return FitLine(c, kColX, kColCorrected, kColSigma, c.mode() + kQuietFit).ssr;
}

// Each search ends at an S² no larger than at the generating value, within the
// resolution of its stop rule: the objective at the generating value moved by
// one resolution step either way bounds the end. The ΔCp° walks stop at a
// change of 0.001 in their estimate, but the single-precision sums leave an
// objective floor near 1E-12 (1/θ − 1/T, ΔCp° to about 0.01) and 1E-11 (1/T,
// extended isobar, ΔCp° to about 0.05); the Valentiner walk stops at a change
// of 0.05 in C and ends one step from its last estimate.
TEST(Recovery, SearchesEndNoHigherThanTheGeneratingValues)
{
    const Generating p { -20.0, 30.0, -150.0, 0.0 };
    struct Case {
        Model model;
        double step; // resolution in the searched parameter
    };
    for (const Case k :
        { Case { Model::ClarkeGlew, 0.01 }, Case { Model::ExtendedIsobar, 0.05 }, Case { Model::Valentiner, 0.1 } }) {
        const Model m = k.model;
        Calculation c = MakeCalculation(p);
        ASSERT_EQ(RunModel(m, c), Outcome::Completed);
        const bool val = m == Model::Valentiner;
        const double found = val ? value(c, Quantity::dCp) / kRLn10Valentiner : value(c, Quantity::dCp);
        const double generating = val ? p.dCp / kRLn10 : p.dCp;
        const double atFound = ssrAt(m, p, found);
        const double bound
            = std::max({ ssrAt(m, p, generating), ssrAt(m, p, generating - k.step), ssrAt(m, p, generating + k.step) });
        EXPECT_LE(atFound, bound) << ModelShortName(m);
    }
}

TEST(Recovery, ExtendedClarkeGlewFindsDCpDT)
{
    const Generating p { -20.0, 30.0, -150.0, 2.0 };
    Calculation c = MakeCalculation(p);
    ASSERT_EQ(RunModel(Model::ExtendedClarkeGlew, c), Outcome::Completed);
    EXPECT_NEAR(value(c, Quantity::dCp_dT), 2.0, 0.1);
    EXPECT_NEAR(value(c, Quantity::dCp), -150.0, 2.0);
    EXPECT_NEAR(value(c, Quantity::dH_kJ), -20.0, 0.05);
    EXPECT_LT(value(c, Quantity::S2), 1e-6);
}

TEST(Recovery, AllSigmasEqualWeightedAndNonWeightedAgree)
{
    for (Model m : { Model::VantHoff, Model::ClarkeGlew, Model::BlandamerRobertsonScott }) {
        Calculation a = MakeCalculation({ -20.0, 30.0, -150.0, 0.0 }, Weighting::Weighted);
        for (int i = 1; i <= a.table.n; ++i)
            a.table.at(i, kColSigma) = 0.02f;
        Calculation b = a;
        b.weighting = Weighting::NonWeighted;
        ASSERT_EQ(RunModel(m, a), Outcome::Completed);
        ASSERT_EQ(RunModel(m, b), Outcome::Completed);
        EXPECT_NEAR(value(a, Quantity::dH_kJ), value(b, Quantity::dH_kJ), 1e-3) << ModelShortName(m);
        EXPECT_NEAR(value(a, Quantity::lgK298), value(b, Quantity::lgK298), 1e-5) << ModelShortName(m);
    }
}

// A point with 297.85 < T ≤ 298.15 switches σ(ΔCp°) to the general format;
// 297.85 itself does not. The value is that of the covariance either way.
TEST(ClarkeGlew, ReferencePointSwitchesTheFormatOfSigmaDCp)
{
    struct Case {
        double kelvin;
        bool switched;
    };
    for (const Case k : { Case { 298.15, true }, Case { 297.85, false }, Case { 298.0, true } }) {
        Calculation c = MakeCalculation({ -20.0, 30.0, -150.0, 0.0 });
        c.table.at(3, kColT) = static_cast<float>(k.kelvin);
        c.table.at(3, kColLgK) = static_cast<float>(testing::GeneratedLgK({ -20.0, 30.0, -150.0, 0.0 }, k.kelvin));
        c.table.at(4, kColLgK) += 0.01f;
        ASSERT_EQ(RunModel(Model::ClarkeGlew, c), Outcome::Completed);
        const double sCp = value(c, Quantity::sigma_dCp);
        EXPECT_GT(sCp, 0.1) << k.kelvin;
        EXPECT_EQ(c.results.text(Quantity::sigma_dCp), k.switched ? GeneralText(sCp, 4) : FixedText(sCp, 3));
    }
}

TEST(BlandamerRobertsonScott, FourPointsShowFirstValuesThenTheMessage)
{
    Calculation c = MakeCalculation({ -20.0, 30.0, -150.0, 0.0 }, Weighting::Weighted, 4);
    EXPECT_EQ(RunModel(Model::BlandamerRobertsonScott, c), Outcome::Partial);
    ASSERT_EQ(c.messages.size(), 1u);
    EXPECT_EQ(c.messages[0].text, kBrsTooFewPointsMessage);
    EXPECT_TRUE(c.messages[0].stops);
    EXPECT_TRUE(c.results.value(Quantity::lgK298).has_value());
    EXPECT_TRUE(c.results.value(Quantity::dCp_dT).has_value());
    EXPECT_FALSE(c.results.value(Quantity::sigma_lgK298).has_value());
    EXPECT_TRUE(c.graph.empty());

    Calculation five = MakeCalculation({ -20.0, 30.0, -150.0, 0.0 }, Weighting::Weighted, 5);
    EXPECT_EQ(RunModel(Model::BlandamerRobertsonScott, five), Outcome::Completed);
    EXPECT_TRUE(std::isfinite(value(five, Quantity::sigma_d2Cp_dT2)));
}

// σ regress. of BRS uses the squared relative residuals (of ln K, which equal
// those of lg K); its F is the regression F of the cubic, k = 4.
TEST(BlandamerRobertsonScott, SigmaRegressAndFOfTheCubic)
{
    Calculation c = MakeCalculation({ -20.0, 30.0, -150.0, 0.0 }, Weighting::NonWeighted);
    const float scatter[] = { 0.02f, -0.01f, 0.015f, -0.02f, 0.0f, 0.01f, -0.015f, 0.02f, -0.005f, 0.01f };
    for (int i = 1; i <= 10; ++i)
        c.table.at(i, kColLgK) += scatter[i - 1];
    ASSERT_EQ(RunModel(Model::BlandamerRobertsonScott, c), Outcome::Completed);
    double rel = 0.0;
    for (int i = 1; i <= 10; ++i)
        rel += std::pow(c.graph[i - 1].residual / c.table.at(i, kColLgK), 2);
    EXPECT_NEAR(value(c, Quantity::sigma_regress_percent), 100.0 * std::sqrt(rel / 10), 1e-4);
    const double r2 = value(c, Quantity::r2);
    EXPECT_NEAR(value(c, Quantity::F), r2 / (1 - r2) * 6.0 / 3.0, 1e-9 * r2 / (1 - r2));
}

TEST(ExtendedClarkeGlew, NegativeFirstLgKEndsWithAMessage)
{
    Calculation c = MakeCalculation({ 20.0, 30.0, -150.0, 0.0 }); // lg K ≈ −2
    ASSERT_LT(c.table.at(1, kColLgK), 0.0f);
    EXPECT_EQ(RunModel(Model::ExtendedClarkeGlew, c), Outcome::Refused);
    ASSERT_EQ(c.messages.size(), 1u);
    EXPECT_NE(c.messages[0].text.find("negative for every trial value"), std::string::npos);
    EXPECT_FALSE(c.results.value(Quantity::dH_kJ).has_value());
}

// As many points as fitted parameters: the values are shown, the uncertainties
// and F stay empty and a message says why.
TEST(Models, NoUncertaintiesWithoutResidualDegreesOfFreedom)
{
    Calculation c = MakeCalculation({ -20.0, 30.0, -150.0, 0.0 }, Weighting::Weighted, 3, 278.15, 30.0);
    c.table.at(2, kColLgK) += 0.01f;
    ASSERT_EQ(RunModel(Model::ClarkeGlew, c), Outcome::Completed);
    EXPECT_TRUE(c.results.value(Quantity::dCp).has_value());
    for (Quantity q : { Quantity::sigma_dCp, Quantity::sigma_dH, Quantity::sigma_lgK298, Quantity::F })
        EXPECT_FALSE(c.results.value(q).has_value()) << QuantityName(q);
    ASSERT_EQ(c.messages.size(), 1u);
    EXPECT_EQ(c.messages[0].text, "The uncertainties need more data points (3) than fitted parameters (3).");
    for (const GraphPoint& p : c.graph)
        EXPECT_TRUE(std::isfinite(p.lower) && std::isfinite(p.upper));
}

// z(T) of DQUANT overflows far above its range: the fit is refused with a
// message, and the results and graph of the calculation before stay.
TEST(Models, AFitWithoutFiniteNumbersIsRefusedAndKeepsTheEarlierResults)
{
    Calculation c = MakeCalculation({ -20.0, 30.0, 0.0, 0.0 });
    ASSERT_EQ(RunModel(Model::VantHoff, c), Outcome::Completed);
    const FitResults before = c.results;
    c.table.at(3, kColT) = 3031.5f;
    EXPECT_EQ(RunModel(Model::Dquant, c), Outcome::Refused);
    ASSERT_EQ(c.messages.size(), 1u);
    EXPECT_EQ(c.messages[0].text,
        "The DQ equation gives no finite fit of these data; check the temperatures and lg K values.");
    EXPECT_TRUE(c.messages[0].stops);
    EXPECT_EQ(c.results.texts, before.texts);
    EXPECT_EQ(c.graph.size(), 10u);
}

TEST(Models, EqualLgKLeaveR2AndFEmptyWithAMessage)
{
    Calculation c = MakeCalculation({ 0.0, 30.0, 0.0, 0.0 }); // lg K = 30/(R ln 10) at every T
    ASSERT_EQ(RunModel(Model::VantHoff, c), Outcome::Completed);
    EXPECT_FALSE(c.results.value(Quantity::r2).has_value());
    EXPECT_FALSE(c.results.value(Quantity::F).has_value());
    ASSERT_EQ(c.messages.size(), 1u);
    EXPECT_EQ(c.messages[0].text, "R2 and Fcritery are not defined: every lg K of the data is the same.");
    EXPECT_NEAR(value(c, Quantity::lgK298), 30.0 / kRLn10, 1e-5);
}

TEST(Models, TooFewPointsAreRefused)
{
    Calculation c = MakeCalculation({ -20.0, 30.0, 0.0, 0.0 }, Weighting::Weighted, 2);
    EXPECT_EQ(RunModel(Model::VantHoff, c), Outcome::Refused);
    EXPECT_EQ(c.messages.at(0).text, "A minimum of 3 data sets required. You have only 2");
}

TEST(Models, EqualTemperaturesAreRefused)
{
    Calculation c = MakeCalculation({ -20.0, 30.0, 0.0, 0.0 }, Weighting::Weighted, 3, 298.15, 0.0);
    EXPECT_EQ(RunModel(Model::ReactionIsobar, c), Outcome::Refused);
    EXPECT_EQ(c.messages.at(0).text, "The data hold only 1 different temperature(s); this equation needs at least 2.");
    Calculation three = MakeCalculation({ -20.0, 30.0, 0.0, 0.0 }, Weighting::Weighted, 3);
    three.table.addPoint(three.table.at(1, kColT), three.table.at(1, kColLgK), 0.01);
    three.table.addPoint(three.table.at(2, kColT), three.table.at(2, kColLgK), 0.01);
    EXPECT_EQ(RunModel(Model::BlandamerRobertsonScott, three), Outcome::Refused);
    EXPECT_EQ(RunModel(Model::VantHoff, three), Outcome::Completed);
}

TEST(Models, FinalS2IsSigmaWeightedInBothModes)
{
    Calculation c = MakeCalculation({ -20.0, 30.0, -150.0, 0.0 }, Weighting::NonWeighted);
    c.table.at(4, kColLgK) += 0.05f;
    ASSERT_EQ(RunModel(Model::ClarkeGlew, c), Outcome::Completed);
    SigmaWeights(c.table);
    double s2 = 0.0;
    for (int i = 1; i <= 10; ++i)
        s2 += c.table.at(i, kColSigmaWeight) * std::pow(c.graph[i - 1].residual, 2);
    EXPECT_NEAR(value(c, Quantity::S2), s2, 1e-4 * s2);
    EXPECT_EQ(c.results.text(Quantity::S2), ExponentialText(s2, 4));
}

} // namespace
} // namespace veltrane::heatwise
