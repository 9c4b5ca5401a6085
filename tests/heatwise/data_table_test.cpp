#include <string>

#include <gtest/gtest.h>

#include "common/model/text_file.h"
#include "heatwise/model/data_table.h"

namespace veltrane::heatwise {
namespace {

std::string fixture(const char* name)
{
    return ReadTextFile(std::string("fixtures/") + name).value();
}

TEST(DataText, CommentsAnywhereAreSkippedAndAnEmptyLineEndsTheData)
{
    const auto read = ReadDataText(fixture("comments_between_lines.txt"), "comments_between_lines.txt");
    ASSERT_TRUE(read.ok()) << read.error();
    const DataTable& t = read->table;
    ASSERT_EQ(t.n, 3);
    EXPECT_FLOAT_EQ(t.at(1, kColT), 418.25f);
    EXPECT_FLOAT_EQ(t.at(2, kColLgK), 3.08f);
    EXPECT_FLOAT_EQ(t.at(3, kColSigma), 0.008f);
    EXPECT_EQ(read->textLines, (std::vector<int> { 2, 4, 5 }));
    EXPECT_EQ(TextLineOfDataLine(fixture("comments_between_lines.txt"), 2), 4);
}

TEST(DataText, EmptyLineBeforeTheDataGivesTheMinimumPointsMessage)
{
    const auto read = ReadDataText(fixture("empty_line_before_data.txt"), "empty_line_before_data.txt");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), "empty_line_before_data.txt: A minimum of 3 data sets required. You have only 0");
}

TEST(DataText, BadInputIsReportedWithFileAndLine)
{
    using namespace std::literals;
    struct Case {
        const char* name;
        std::string_view text;
        const char* message;
    };
    const Case cases[] = {
        { "malformed number", "300 1 0.1\n310 4.7x 0.1\n320 1 0.1\n", "d.txt, line 2: \"4.7x\" is not a valid number" },
        { "two numbers", "300 1 0.1\n310 4.7\n",
            "d.txt, line 2: 3 numbers expected (T, K; lg K; error in lg K), found 2" },
        { "sigma zero", "300 1 0.1\n310 1 0\n320 1 0.1\n",
            "d.txt, line 2: the error in lg K must be greater than 0 (it sets the weight 1/error²)" },
        { "temperature zero", "0 1 0.1\n", "d.txt, line 1: the temperature must be above 0 K" },
        { "two points", "300 1 0.1\n310 1 0.1\n", "d.txt: A minimum of 3 data sets required. You have only 2" },
        { "NUL byte", "300 1 0.1\n310 1\0 0.1\n"sv, "d.txt, line 2: \"1\\x00\" is not a valid number" },
        { "sigma below single precision", "300 1 0.1\n310 1 1e-50\n",
            "d.txt, line 2: error in lg K 1e-50 is outside the range of a stored figure (1.2E-38 to 3.4E38 in "
            "magnitude, or 0)" },
        { "temperature above single precision", "3.5e38 1 0.1\n",
            "d.txt, line 1: T 3.5e38 is outside the range of a stored figure (1.2E-38 to 3.4E38 in magnitude, or 0)" },
    };
    for (const auto& c : cases) {
        const auto read = ReadDataText(c.text, "d.txt");
        ASSERT_FALSE(read.ok()) << c.name;
        EXPECT_EQ(read.error(), c.message) << c.name;
    }
}

TEST(DataText, MoreThanFiftyPointsAreRefused)
{
    const auto read = ReadDataText(fixture("fifty_one_lines.txt"), "fifty_one_lines.txt");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(
        read.error(), "fifty_one_lines.txt, line 51: more than 50 data lines; a calculation takes at most 50 points");
}

} // namespace
} // namespace veltrane::heatwise
