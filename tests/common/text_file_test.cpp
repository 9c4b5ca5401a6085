#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "common/model/text_file.h"

namespace veltrane {
namespace {

namespace fs = std::filesystem;

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("veltrane_text_file_" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    fs::path m_folder;
};

TEST_F(TempFolder, WritesWholeFilesAndReplacesThem)
{
    const fs::path file = m_folder / "table.txt";
    ASSERT_TRUE(WriteTextFileAtomic(file, "a\r\nb\r\n").ok());
    ASSERT_TRUE(WriteTextFileAtomic(file, "c\r\n").ok());
    EXPECT_EQ(*ReadTextFile(file), "c\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

TEST_F(TempFolder, AFailedWriteSaysSoAndLeavesNothing)
{
    const auto status = WriteTextFileAtomic(m_folder / "missing" / "out.txt", "x");
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().find("out.txt"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_folder / "missing"));
}

TEST_F(TempFolder, WritesThroughALinkAndKeepsThePermissions)
{
    const fs::path target = m_folder / "target.txt";
    const fs::path link = m_folder / "link.txt";
    ASSERT_TRUE(WriteTextFileAtomic(target, "old\r\n").ok());
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink("target.txt", link);
    ASSERT_TRUE(WriteTextFileAtomic(link, "new\r\n").ok());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(*ReadTextFile(target), "new\r\n");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 2);
}

TEST_F(TempFolder, RefusesATargetThatIsNotARegularFile)
{
    struct Case {
        fs::path target;
        std::string message;
    };
    const Case cases[] = {
        { "/dev/null", "Cannot write /dev/null: it is not a regular file (a device, pipe or socket)." },
        { m_folder, "Cannot write " + m_folder.string() + ": it is a folder." },
    };
    for (const Case& c : cases) {
        const auto status = WriteTextFileAtomic(c.target, "x");
        ASSERT_FALSE(status.ok()) << c.target;
        EXPECT_EQ(status.error(), c.message);
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 0);
}

TEST(ReadTextFile, Utf8WithBomAndWindows1252)
{
    const auto permille = ReadTextFile(fs::path("fixtures") / "windows1252_permille.txt");
    ASSERT_TRUE(permille.ok()) << permille.error();
    EXPECT_EQ(*permille, "Salinity \xE2\x80\xB0\t35\r\n"); // ‰ as UTF-8
    EXPECT_TRUE(IsValidUtf8("S, \xE2\x80\xB0"));
    EXPECT_FALSE(IsValidUtf8("S, \x89"));
    EXPECT_FALSE(IsValidUtf8("\xE2\x80"));
}

TEST(Lines, SplitAndJoin)
{
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd\r\n"), (std::vector<std::string> { "a", "b", "c", "d" }));
    EXPECT_EQ(SplitLines("a\r\n\r\nb"), (std::vector<std::string> { "a", "", "b" }));
    EXPECT_EQ(JoinCrLf({ "a", "b" }), "a\r\nb\r\n");
}

} // namespace
} // namespace veltrane
