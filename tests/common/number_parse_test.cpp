#include <gtest/gtest.h>

#include "common/model/number_parse.h"

namespace veltrane {
namespace {

TEST(ParseDouble, PointIsTheSeparatorWhateverTheLocale)
{
    const std::pair<const char*, double> good[] = {
        { "12", 12.0 },
        { "-0.5", -0.5 },
        { ".5", 0.5 },
        { "1.2E-3", 1.2e-3 },
        { " 3 ", 3.0 },
        { "+7.25", 7.25 },
        { "760", 760.0 },
    };
    for (const auto& [text, value] : good) {
        const auto r = ParseDouble(text);
        ASSERT_TRUE(r.ok()) << text << ": " << r.error();
        EXPECT_DOUBLE_EQ(*r, value) << text;
    }
}

TEST(ParseDouble, RefusesWhatIsNotANumberWithTheProgramsMessage)
{
    for (const char* text : { "abc", "1,5", "", "1.2.3", "inf", "nan", "--1", "1e", "5 5", "." }) {
        const auto r = ParseDouble(text);
        ASSERT_FALSE(r.ok()) << text;
        EXPECT_EQ(r.error(), std::string("'") + text + "' is not a valid floating point value");
    }
}

// A control character of the text shows as an escape in the message.
TEST(ParseDouble, MessagesShowControlCharactersAsEscapes)
{
    const std::pair<std::string, const char*> cases[] = {
        { std::string("1\0"
                      "5",
              3),
            "'1\\x005' is not a valid floating point value" },
        { "2\r5", "'2\\x0d5' is not a valid floating point value" },
        { "\x1b[31m7", "'\\x1b[31m7' is not a valid floating point value" },
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(ParseDouble(text).error(), message);
    EXPECT_EQ(ParseInteger(std::string("4\0", 2)).error(), "'4\\x00' is not a valid integer value");
}

TEST(ParseInteger, WholeNumbersOnly)
{
    EXPECT_EQ(*ParseInteger("50"), 50);
    EXPECT_EQ(*ParseInteger("-3"), -3);
    EXPECT_EQ(ParseInteger("5.0").error(), "'5.0' is not a valid integer value");
    EXPECT_EQ(ParseInteger("Single point").error(), "'Single point' is not a valid integer value");
    EXPECT_FALSE(ParseInteger("").ok());
}

} // namespace
} // namespace veltrane
