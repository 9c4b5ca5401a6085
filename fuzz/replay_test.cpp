// Replays the regression corpus of the fuzz targets: every file of
// tests/fixtures/fuzz/<reader>/ through its reader's target. A file whose name
// starts with "open-" holds a finding not mended yet; it must still be reported
// (and must not crash), so that mending it shows here and the file is renamed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/targets.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

class FuzzReplay : public testing::TestWithParam<veltrane::fuzz::NamedTarget> { };

TEST_P(FuzzReplay, CorpusKeepsTheInvariants)
{
    const fs::path folder = fs::path(VELTRANE_SOURCE_DIR) / "tests" / "fixtures" / "fuzz" / GetParam().name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << folder;
    for (const fs::path& file : files) {
        const std::string broken = GetParam().run(ReadBytes(file));
        if (file.filename().string().starts_with("open-"))
            EXPECT_FALSE(broken.empty()) << file.filename() << " passes now: rename it without \"open-\"";
        else
            EXPECT_EQ(broken, "") << file.filename();
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzReplay, testing::ValuesIn(veltrane::fuzz::Targets()),
    [](const testing::TestParamInfo<veltrane::fuzz::NamedTarget>& info) { return std::string(info.param.name); });

} // namespace
