// Statistics of the final models against an independent least-squares
// calculation (the full weighted fit of lg K over all parameters, solved in
// double precision outside the program) on published data.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "common/model/text_file.h"
#include "heatwise/model/data_table.h"
#include "heatwise/model/model_statistics.h"
#include "heatwise/model/temperature_models.h"

namespace veltrane::heatwise {
namespace {

const std::string kWater = std::string(VELTRANE_SOURCE_DIR) + "/data/heatwise/examples/water_ionization_0-100C.txt";
const std::string kNeutralization
    = std::string(VELTRANE_SOURCE_DIR) + "/data/heatwise/examples/water_neutralization_0-100C.txt";
// K of Harned & Ehlers (1933), 0–60 °C; see the file.
const std::string kAcetic = "fixtures/acetic_acid_0-60C.txt";

Calculation load(const std::string& file, Weighting weighting)
{
    Calculation c;
    c.weighting = weighting;
    const auto text = ReadTextFile(file);
    EXPECT_TRUE(text.ok()) << file;
    if (!text.ok())
        return c;
    const auto read = ReadDataText(*text, file);
    EXPECT_TRUE(read.ok()) << file;
    if (read.ok())
        c.table = read->table;
    return c;
}

struct PublishedCase {
    const char* name;
    const std::string* file;
    Model model;
    Quantity quantity;
    double expected; // the full least-squares fit at its optimum
    double tolerance; // what the search's stop and the single-precision sums allow
};

TEST(ModelStatistics, FullCovarianceFitOfPublishedData)
{
    const PublishedCase cases[] = {
        // The straight line: the regression F on n − 2 degrees of freedom.
        { "acetic acid, van 't Hoff F", &kAcetic, Model::VantHoff, Quantity::F, 5.7963, 0.002 },
        { "acetic acid, van 't Hoff r2", &kAcetic, Model::VantHoff, Quantity::r2, 0.345093, 5e-6 },
        { "water, van 't Hoff F", &kWater, Model::VantHoff, Quantity::F, 7780.23, 0.1 },
        { "water, isobar F", &kWater, Model::ReactionIsobar, Quantity::F, 7780.23, 0.1 },
        // Clarke-Glew with ΔCp° among the fitted parameters.
        { "acetic acid, Clarke-Glew r2 of lg K", &kAcetic, Model::ClarkeGlew, Quantity::r2, 0.999376, 2e-6 },
        { "water, Clarke-Glew sigma(dCp)", &kWater, Model::ClarkeGlew, Quantity::sigma_dCp, 3.0401, 0.0005 },
        { "water, Clarke-Glew sigma(dH)", &kWater, Model::ClarkeGlew, Quantity::sigma_dH, 0.074389, 2e-5 },
        { "water, Clarke-Glew sigma(dS)", &kWater, Model::ClarkeGlew, Quantity::sigma_dS, 0.25050, 5e-5 },
        { "water, Clarke-Glew sigma(lgK298)", &kWater, Model::ClarkeGlew, Quantity::sigma_lgK298, 8.7568e-4, 2e-7 },
        { "water, extended isobar sigma(dCp)", &kWater, Model::ExtendedIsobar, Quantity::sigma_dCp, 3.0401, 0.0005 },
        { "neutralization, extended Clarke-Glew sigma(dCp/dT)", &kNeutralization, Model::ExtendedClarkeGlew,
            Quantity::sigma_dCp_dT, 0.134, 0.002 },
        { "neutralization, extended Clarke-Glew r2", &kNeutralization, Model::ExtendedClarkeGlew, Quantity::r2,
            0.9999984, 5e-7 },
        // The cubic of Blandamer et al.: four parameters, exact least squares.
        { "water, BRS sigma(dCp)", &kWater, Model::BlandamerRobertsonScott, Quantity::sigma_dCp, 6.0198, 0.001 },
        { "water, BRS F", &kWater, Model::BlandamerRobertsonScott, Quantity::F, 886609.0, 100.0 },
    };
    for (const auto& k : cases)
        for (Weighting w : { Weighting::NonWeighted, Weighting::Weighted }) {
            Calculation c = load(*k.file, w);
            ASSERT_EQ(RunModel(k.model, c), Outcome::Completed) << k.name;
            ASSERT_TRUE(c.results.value(k.quantity).has_value()) << k.name;
            EXPECT_NEAR(*c.results.value(k.quantity), k.expected, k.tolerance)
                << k.name << (w == Weighting::Weighted ? ", weighted" : ", non-weighted");
        }
}

// Every equation on every shipped set and the acetic-acid set: r² never
// exceeds 1, F is the regression F of k parameters, and every uncertainty
// shown is a finite positive number.
TEST(ModelStatistics, R2AndFOfEveryModelOnEveryDataSet)
{
    for (const std::string* file : { &kWater, &kNeutralization, &kAcetic })
        for (int m = 0; m < kModelCount; ++m)
            for (Weighting w : { Weighting::NonWeighted, Weighting::Weighted }) {
                const Model model = static_cast<Model>(m);
                Calculation c = load(*file, w);
                const Outcome outcome = RunModel(model, c);
                if (outcome == Outcome::Refused) // extended Clarke-Glew with lg K < 0
                    continue;
                ASSERT_EQ(outcome, Outcome::Completed) << *file << " " << ModelShortName(model);
                const double r2 = c.results.value(Quantity::r2).value();
                EXPECT_LE(r2, 1.0) << *file << " " << ModelShortName(model);
                const int n = c.table.n, k = FittedParameterCount(model);
                const double f = r2 / (1.0 - r2) * (n - k) / (k - 1);
                EXPECT_NEAR(c.results.value(Quantity::F).value(), f, 1e-6 * f) << *file << " " << ModelShortName(model);
                for (Quantity q : { Quantity::sigma_lgK298, Quantity::sigma_dH, Quantity::sigma_dS })
                    EXPECT_GT(c.results.value(q).value_or(-1.0), 0.0)
                        << ModelShortName(model) << " " << QuantityName(q);
            }
}

// A straight line: the covariance gives the textbook σ of intercept and slope.
TEST(ModelStatistics, StraightLineSigmasAreTheTextbookOnes)
{
    DataTable t;
    const double xs[] = { 280.0, 290.0, 300.0, 310.0, 320.0 };
    const double ys[] = { 1.0, 1.25, 1.375, 1.75, 2.0 }; // exact in single precision
    for (int i = 0; i < 5; ++i)
        t.addPoint(xs[i], ys[i], 0.01);
    const auto s = FinalModelStatistics(t, Weighting::NonWeighted, { 0.0, 0.0 }, [](double kelvin) {
        return std::vector<double> { 1.0, kelvin };
    });
    // At parameters 0, 0 the residuals are the data themselves.
    double sxx = 0, sx = 0, ssr = 0;
    for (double x : xs)
        sx += x, sxx += x * x;
    for (double y : ys)
        ssr += y * y;
    const double d = 5 * sxx - sx * sx, s2 = ssr / 3;
    EXPECT_NEAR(s.sigmaOf(0), std::sqrt(s2 * sxx / d), 1e-9);
    EXPECT_NEAR(s.sigmaOf(1), std::sqrt(s2 * 5 / d), 1e-12);
    EXPECT_NEAR(s.sigma({ 1.0, 300.0 }), std::sqrt(s2 * (1.0 / 5 + std::pow(300.0 - sx / 5, 2) * 5 / d)), 1e-9);
    const auto few = FinalModelStatistics(t, Weighting::NonWeighted, { 0.0, 0.0, 0.0, 0.0, 0.0 }, [](double kelvin) {
        return std::vector<double> { 1.0, kelvin, kelvin, kelvin, kelvin };
    });
    EXPECT_FALSE(few.hasCovariance());
    EXPECT_TRUE(std::isnan(few.sigmaOf(0)));
}

} // namespace
} // namespace veltrane::heatwise
