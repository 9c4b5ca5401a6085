#include <filesystem>

#include <gtest/gtest.h>

#include "common/model/data_text.h"

namespace veltrane {
namespace {

TEST(CleanDataText, CommentsLeadingBlanksAndEmptyLines)
{
    EXPECT_EQ(CleanDataText("A\t1\r\n<comment\r\nmore>\r\nB\t2"), "A\t1\r\nB\t2\r\n");
    EXPECT_EQ(CleanDataText("  \r\n\t\r\nA\t1\n\n\nB\t2\n"), "A\t1\r\nB\t2\r\n");
    EXPECT_EQ(CleanDataText("x<c>y\r\n<only a comment>\r\n\r\nz"), "xy\r\nz\r\n");
    // An unclosed "<" removes nothing and never loops.
    EXPECT_EQ(CleanDataText("A<B\r\nC"), "A<B\r\nC\r\n");
    EXPECT_EQ(CleanDataText(""), "");
}

TEST(CleanDataText, CrLfLfAndCrAloneEndLinesAlike)
{
    // Files of old Mac editors end lines with CR alone; each style gives the
    // same text and the same file lines.
    for (const std::string_view end : { "\r\n", "\n", "\r" }) {
        std::string raw;
        for (const std::string_view line : { "<head>", "", "A\t1", "B\t2" }) {
            raw += line;
            raw += end;
        }
        const DataText text = DataText::FromRaw(raw);
        EXPECT_EQ(text.text(), "A\t1\r\nB\t2\r\n");
        EXPECT_EQ(text.fileLine(1), 3);
        EXPECT_EQ(text.fileLine(2), 4);
    }
}

TEST(DataText, CommentSpanningLinesDisappearsWithItsLineBreaks)
{
    const auto text = LoadDataText(std::filesystem::path("fixtures") / "comment_spanning_lines.txt");
    ASSERT_TRUE(text.ok()) << text.error();
    EXPECT_EQ(text->lineCount(), 2);
    EXPECT_EQ(text->cell(1, 2), "NaCl");
    EXPECT_EQ(text->cell(2, 2), "1.5");
}

TEST(DataText, CellsDropBlanksAndReadEmptyBeyondTheText)
{
    const DataText text = DataText::FromRaw("Na Cl\t 1.5 \t\r\nKCl\t2\r\n");
    EXPECT_EQ(text.cell(1, 1), "NaCl");
    EXPECT_EQ(text.rawCell(1, 1), "Na Cl");
    EXPECT_EQ(text.cell(2, 1), "1.5");
    EXPECT_EQ(text.cell(3, 1), "");
    EXPECT_EQ(text.cell(9, 1), "");
    EXPECT_EQ(text.cell(1, 3), "");
    EXPECT_EQ(text.cell(0, 1), "");
    EXPECT_EQ(text.line(2), "KCl\t2");
}

TEST(DataText, SectionLookupIsAPlainSubstringSearch)
{
    const DataText text = DataText::FromRaw("{25}\r\n[acids]\tpK\r\nNaClO4\t7.1\r\n\tKCl\t7.2\r\nNaCl\t3.3\r\n");
    // A name that is a prefix of a longer name listed earlier finds the longer one.
    const DataText nacl = text.section("[acids]").section("NaCl");
    EXPECT_EQ(nacl.cell(1, 1), "NaClO4");
    EXPECT_EQ(nacl.cell(2, 1), "7.1");
    EXPECT_EQ(nacl.cell(2, 2), "KCl");
    // Row 1 is counted from the key itself, not from the start of its line.
    const DataText kcl = text.section("KCl");
    EXPECT_EQ(kcl.cell(1, 1), "KCl");
    EXPECT_EQ(kcl.cell(2, 1), "7.2");
    EXPECT_EQ(kcl.cell(1, 2), "NaCl");
    EXPECT_EQ(kcl.lineCount(), 2);
    // A key that does not occur gives the whole text.
    DataText out;
    EXPECT_FALSE(text.findSection("[bases]", out));
    EXPECT_EQ(out.text(), text.text());
    EXPECT_EQ(text.section("[bases]").cell(1, 1), "{25}");
    EXPECT_TRUE(text.contains("[acids]"));
}

TEST(DataText, RowsKnowTheLineOfTheFileTheyCameFrom)
{
    // Comments, blank lines and a comment spanning lines all take lines of the file.
    const DataText text = DataText::FromRaw("< header >\n\n  Name\tValue\n<a comment\nthat spans\nthree lines>\n"
                                            "\n\nNaCl\t1.5\nKCl<inline>\t2\n");
    ASSERT_EQ(text.lineCount(), 3);
    EXPECT_EQ(text.fileLine(1), 3);
    EXPECT_EQ(text.fileLine(2), 9);
    EXPECT_EQ(text.fileLine(3), 10);
    EXPECT_EQ(text.fileLine(4), 0);
    // A section's rows keep their lines, counted from the key.
    EXPECT_EQ(text.section("Cl\t1.5").fileLine(1), 9);
    EXPECT_EQ(text.section("KCl").fileLine(1), 10);
    EXPECT_EQ(DataText("a\r\nb\r\n").fileLine(1), 0);
}

TEST(DataText, MissingFileIsNamed)
{
    const auto text = LoadDataText("no_such_folder/AB_input.txt");
    ASSERT_FALSE(text.ok());
    EXPECT_NE(text.error().find("AB_input.txt"), std::string::npos);
}

} // namespace
} // namespace veltrane
