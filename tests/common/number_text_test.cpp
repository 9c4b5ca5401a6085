#include <gtest/gtest.h>

#include "common/model/number_text.h"

namespace veltrane {
namespace {

struct TextCase {
    const char* input;
    int decimals;
    const char* expected;
};

TEST(FixedDecimals, RoundsOnTheNextDigitWithCarry)
{
    const TextCase cases[] = {
        { "0.1245", 3, "0.125" },
        { "0.12449", 3, "0.124" },
        { "-2.35", 1, "-2.4" },
        { "9.996", 2, "10.00" },
        { "-9.96", 1, "-10.0" },
        { "99.95", 1, "100.0" },
        { "5", 2, "5.00" },
        { "0.5", 1, "0.5" },
        { "258.9", 3, "258.900" },
        { "1E-5", 6, "0.000010" },
        { "1.5E-7", 6, "0.000000" },
        { "0.0449", 1, "0.0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedDecimals(c.input, c.decimals), c.expected) << c.input << ", " << c.decimals;
}

TEST(TruncatedText, CutsAndPads)
{
    const TextCase cases[] = {
        { "1", 4, "1.0000" },
        { "0.666666666666667", 2, "0.66" },
        { "0.99999", 3, "0.999" },
        { "-1.23456", 3, "-1.234" },
        { "2", 0, "2" },
        { "12.5", 3, "12.500" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncatedText(c.input, c.decimals), c.expected) << c.input << ", " << c.decimals;
    EXPECT_EQ(TruncatedDecimals(1.0 / 3.0, 3), "0.333");
    EXPECT_EQ(TruncatedDecimals(2.0 / 3.0, 4), "0.6666");
    EXPECT_EQ(TruncatedDecimals(1.0, 4), "1.0000");
    EXPECT_EQ(TruncatedDecimals(1.5e-7, 3), "0.000");
}

TEST(GeneralText, ShortestFormWithFifteenDigits)
{
    EXPECT_EQ(GeneralText(0.5), "0.5");
    EXPECT_EQ(GeneralText(25.0), "25");
    EXPECT_EQ(GeneralText(0.1 + 0.2), "0.3");
    EXPECT_EQ(GeneralText(-273.15), "-273.15");
    EXPECT_EQ(GeneralText(2.0 / 3.0), "0.666666666666667");
    EXPECT_EQ(GeneralText(1e-5), "0.00001");
    EXPECT_EQ(GeneralText(1.234e-6), "1.234E-6");
    EXPECT_EQ(GeneralText(1e20), "1E20");
    EXPECT_EQ(GeneralText(0.0), "0");
    EXPECT_EQ(GeneralText(1234.5678, 3), "1.23E3");
    EXPECT_EQ(GeneralText(0.012345, 3), "0.0123");
    EXPECT_EQ(PlainText(1.234e-6), "0.000001234");
}

TEST(FixedText, RoundsHalfAwayFromZero)
{
    EXPECT_EQ(FixedText(0.125, 2), "0.13");
    EXPECT_EQ(FixedText(-0.125, 2), "-0.13");
    EXPECT_EQ(FixedText(2.675, 2), "2.68");
    EXPECT_EQ(FixedText(0.391, 3), "0.391");
    EXPECT_EQ(FixedText(1234.0, 1), "1234.0");
}

TEST(FormattedNumbers, FixedWidthAndExponential)
{
    EXPECT_EQ(FormatFixed(3.14159, 4, 1), " 3.1");
    EXPECT_EQ(FormatFixed(12.25, 4, 1), "12.3");
    EXPECT_EQ(FormatFixed(1.5, 11, 6), "   1.500000");
    EXPECT_EQ(FormatFixed(-12345.678, 4, 1), "-12345.7");
    EXPECT_EQ(FormatFixed(2.5, 4, 0), "   3");
    EXPECT_EQ(FormatFixed(7.0, 6, 3), " 7.000");

    EXPECT_EQ(FormatExp00(12345.0), "1.23E04");
    EXPECT_EQ(FormatExp00(4.5e-7), "4.50E-07");
    EXPECT_EQ(FormatExp00(-0.001235), "-1.24E-03");
    EXPECT_EQ(FormatExp00(9.996), "1.00E01");
    EXPECT_EQ(FormatExp00(0.0), "0.00E00");
    EXPECT_EQ(FormatExp00(1e-120), "1.00E-120");

    EXPECT_EQ(ExponentialText(0.000012345, 4), "1.235E-05");
    EXPECT_EQ(ExponentialText(2000.0, 3), "2.00E+03");
    EXPECT_EQ(ExponentialText(-9.9996, 4), "-1.000E+01");
}

// Without decimals the whole number is written out, also beyond the range of
// the integer types (2^63 ≈ 9.2E18).
TEST(FormattedNumbers, NoDecimalsKeepEveryDigitOfTheWholeNumber)
{
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        { -0.4, " 0" },
        { -2.5, "-3" },
        { 9.3e18, "9300000000000000000" },
        { 1e20, "100000000000000000000" },
        { -1e20, "-100000000000000000000" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, 2, 0), c.expected) << c.value;
    const std::string largest = FormatFixed(1.7976931348623157e308, 0, 0);
    EXPECT_EQ(largest.size(), 309u);
    EXPECT_EQ(largest.substr(0, 17), "17976931348623157");
}

TEST(ColumnText, CutAndPad)
{
    EXPECT_EQ(CutPad("Hydrogen ion", 8, 9), "Hydrogen ");
    EXPECT_EQ(CutPad("Cu", 8, 9), "Cu       ");
    EXPECT_EQ(PadRight("CuOH", 9), "CuOH     ");
    EXPECT_EQ(PadRight("LongComplexName", 9), "LongComplexName");
}

} // namespace
} // namespace veltrane
