#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "common/model/water.h"

namespace veltrane {
namespace {

struct Case {
    const char* name;
    double actual;
    double expected;
    double tolerance;
};

TEST(Water, WorkedValues)
{
    const std::vector<Case> cases = {
        { "density 0 °C", WaterDensity(0.0), 999.842594, 1e-9 },
        { "density 25 °C", WaterDensity(25.0), 997.0480, 5e-5 },
        { "density 50 °C", WaterDensity(50.0), 988.0645, 5e-5 },
        { "vapour pressure 0 °C", WaterVaporPressure(0.0), 4.58, 1e-12 },
        { "vapour pressure 25 °C", WaterVaporPressure(25.0), 23.777, 5e-4 },
        { "specific volume 25 °C, 1 bar", SpecificVolumeAtPressure(25.0, 1.0), 1002.9608, 5e-5 },
        // One more atmosphere: V·(1 − p/K), K = 22 100.7 bar at 25 °C (UNESCO 1981).
        { "specific volume 25 °C, 2 bar", SpecificVolumeAtPressure(25.0, 2.0), 1002.9148, 5e-5 },
        { "density 25 °C, 2 bar", WaterDensityAtPressure(25.0, 2.0), 997.0937, 5e-5 },
        { "bulk modulus 25 °C, 0 bar", PureWaterSecantBulkModulus(25.0, 0.0), 22100.72, 5e-3 },
        { "altitude 1000 m", AltitudePressureFactor(1000.0), 0.8861464, 5e-8 },
        { "altitude 0 m", AltitudePressureFactor(0.0), 1.0, 0.0 },
        // At P = 1 the specific volume is 10⁶/ρ exactly.
        { "10^6/density at 1 bar", SpecificVolumeAtPressure(10.0, 1.0), 1e6 / WaterDensity(10.0), 1e-9 },
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.actual, c.expected, c.tolerance) << c.name;
}

TEST(Water, SinglePrecisionFollowsTheSameFormulas)
{
    EXPECT_NEAR(WaterDensity(25.0f), 997.0480f, 1e-3f);
    EXPECT_NEAR(SpecificVolumeAtPressure(25.0f, 2.0f), 1002.915f, 1e-2f);
}

struct Compressibility {
    double t; //!< °C
    double kappa; //!< isothermal compressibility at 1 atm, 10⁻⁶ bar⁻¹
};

TEST(Water, VolumeChangePerAtmosphereIsTheMeasuredCompressibility)
{
    // Kell (1975), J. Chem. Eng. Data 20, 97-105: κT of liquid water at 1 atm.
    // One atmosphere more (1.01325 bar) shrinks 1 kg by κT·V·1.01325 cm³.
    for (const auto c :
        { Compressibility { 0, 50.885 }, Compressibility { 25, 45.247 }, Compressibility { 50, 44.17 } }) {
        const double v = SpecificVolumeAtPressure(c.t, 1.0);
        const double change = v - SpecificVolumeAtPressure(c.t, 2.0);
        const double measured = c.kappa * 1e-6 * 1.01325 * v;
        EXPECT_NEAR(change / measured, 1.0, 0.05) << c.t << " °C";
    }
}

TEST(SeriesExp, MatchesTheLibraryExponentialOverTheModelsRange)
{
    for (double x : { -10.0, -3.5, -1.0, -1e-3, 0.0, 0.5, 1.0, 2.302585, 7.0, 10.0 })
        EXPECT_NEAR(SeriesExp(x), std::exp(x), 1e-13 * std::exp(std::fabs(x)) + 1e-15) << "x = " << x;
    EXPECT_EQ(SeriesExp(0.0), 1.0);
    EXPECT_NEAR(SeriesExp(1.0f), 2.7182817f, 1e-6f);
    // far below zero the value stays the exponential to the last digits (the
    // term-by-term sum gave −3.1e−5 at −30 and −2.9e25 at −100)
    for (double x : { -30.0, -100.0, -250.0 })
        EXPECT_NEAR(SeriesExp(x) / std::exp(x), 1.0, 1e-13) << "x = " << x;
    EXPECT_NEAR(SeriesExp(-30.0f) / std::exp(-30.0f), 1.0f, 1e-5f);
}

std::array<double, kGridPoints> gridOfSquares()
{
    std::array<double, kGridPoints> y {};
    for (int k = 0; k < kGridPoints; ++k)
        y[k] = 0.1 * k * k + 3.0;
    return y;
}

TEST(GridInterpolate, LinearBetweenGridPoints)
{
    const auto y = gridOfSquares();
    EXPECT_NEAR(GridInterpolate(y, 275.65), (y[0] + y[1]) / 2, 1e-12);
    EXPECT_NEAR(GridInterpolate(y, 273.15), y[0], 1e-12);
    EXPECT_NEAR(GridInterpolate(y, 363.15), y[18], 1e-12);
    EXPECT_NEAR(GridInterpolate(y, 298.15), y[5], 1e-12);
    EXPECT_NEAR(GridInterpolate(y, 299.15), y[5] + 0.2 * (y[6] - y[5]), 1e-12);
}

TEST(GridInterpolate, ExtendsTheNearestIntervalOutsideTheGrid)
{
    const auto y = gridOfSquares();
    EXPECT_NEAR(GridInterpolate(y, 268.15), y[0] - (y[1] - y[0]), 1e-12);
    EXPECT_NEAR(GridInterpolate(y, 368.15), y[18] + (y[18] - y[17]), 1e-12);
}

// Z(i, j) = i² + 3 j² over values i = 0..rows-1 (times step), so every
// interpolation shows which three points it used.
struct Table {
    int rows, columns, step;
    std::vector<double> z;
    Table(int r, int c, int s)
        : rows(r)
        , columns(c)
        , step(s)
    {
        for (int i = 0; i < r; ++i)
            for (int j = 0; j < c; ++j)
                z.push_back(double(i * s) * double(i * s) + 3.0 * double(j * s) * double(j * s));
    }
    double Z(int iv, int jv) const { return z[static_cast<std::size_t>((iv / step) * columns + jv / step)]; }
    TableView<double> view() const { return { z.data(), rows, columns }; }
};

TEST(TableInterpolate, ThreePointsWithoutCrossTerm)
{
    const Table t(41, 41, 1);
    const double expected = t.Z(20, 10) + 0.5 * (t.Z(21, 10) - t.Z(20, 10)) + 0.25 * (t.Z(20, 11) - t.Z(20, 10));
    EXPECT_NEAR(TableInterpolate(t.view(), 20.5, 10.25, 1), expected, 1e-12);

    const Table t5(8, 9, 5);
    const double expected5 = t5.Z(10, 20) + 0.4 * (t5.Z(15, 20) - t5.Z(10, 20)) + 0.6 * (t5.Z(10, 25) - t5.Z(10, 20));
    EXPECT_NEAR(TableInterpolate(t5.view(), 12.0, 23.0, 5), expected5, 1e-12);
}

TEST(TableInterpolate, LastRowAndColumnAreAllowed)
{
    const Table t(8, 9, 5); // rows 0..35, columns 0..40
    EXPECT_NEAR(TableInterpolate(t.view(), 35.0, 40.0, 5), t.Z(35, 40), 1e-12);
    const double onLastRow = t.Z(35, 10) + 0.5 * (t.Z(35, 15) - t.Z(35, 10));
    EXPECT_NEAR(TableInterpolate(t.view(), 35.0, 12.5, 5), onLastRow, 1e-12);
}

TEST(TableInterpolate, BeyondTheTableExtendsTheLastInterval)
{
    const Table t(8, 9, 5);
    const double beyond = t.Z(35, 10) + 0.4 * (t.Z(35, 10) - t.Z(30, 10));
    EXPECT_NEAR(TableInterpolate(t.view(), 37.0, 10.0, 5), beyond, 1e-12);
}

} // namespace
} // namespace veltrane
