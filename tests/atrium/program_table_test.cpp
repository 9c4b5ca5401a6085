// Where the launcher looks for a program and in which folder it starts it.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "atrium/model/program_table.h"

namespace veltrane::atrium {
namespace {

namespace fs = std::filesystem;

class ProgramPlaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path()
            / ("atrium_places_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(start());
        fs::create_directories(suite());
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path start() const { return m_root / "start"; }
    fs::path suite() const { return m_root / "suite"; }

    static void MakeFile(const fs::path& file, bool executable)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "#!/bin/sh\n";
        fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    }

    fs::path m_root;
};

TEST_F(ProgramPlaces, TheTitrationSimulatorIsLookedForInTheSpeciationFolderOfStartThenSuite)
{
    const SuiteProgram& titration = *FindSuiteProgram("MLTitn");
    const std::vector<ProgramPlace> places = PlacesOf(titration, start(), suite());
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].program, start() / "Species" / "Gradus");
    EXPECT_EQ(places[0].folder, start() / "Species");
    EXPECT_EQ(places[1].program, suite() / "Species" / "Gradus");
    EXPECT_EQ(places[1].folder, suite() / "Species");
}

TEST_F(ProgramPlaces, TheSuiteFolderIsNotTriedTwice)
{
    EXPECT_EQ(PlacesOf(*FindSuiteProgram("Brenna"), suite(), suite() / "." / "Atrium" / "..").size(), 1u);
}

TEST_F(ProgramPlaces, AnAbsoluteFolderIsTakenAsItIs)
{
    SuiteProgram outside = *FindSuiteProgram("SIT");
    outside.folder = (m_root / "sit").string();
    outside.file = "SIT";
    const std::vector<ProgramPlace> places = PlacesOf(outside, start(), suite());
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].program, m_root / "sit" / "SIT");
}

TEST_F(ProgramPlaces, TheFirstExecutableFileIsStarted)
{
    struct Case {
        const char* name;
        bool inStart, startExecutable, inSuite;
        int expected; // index of the place found, -1 for none
    };
    const Case cases[] = {
        { "nowhere", false, false, false, -1 },
        { "start folder only", true, true, false, 0 },
        { "suite folder only", false, false, true, 1 },
        { "both: the start folder wins", true, true, true, 0 },
        { "not executable in the start folder", true, false, true, 1 },
        { "not executable and nothing else", true, false, false, -1 },
    };
    const SuiteProgram& brenna = *FindSuiteProgram("Brenna");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(start() / "Brenna");
        fs::remove_all(suite() / "Brenna");
        if (c.inStart)
            MakeFile(start() / "Brenna" / "Brenna", c.startExecutable);
        if (c.inSuite)
            MakeFile(suite() / "Brenna" / "Brenna", true);
        const std::vector<ProgramPlace> places = PlacesOf(brenna, start(), suite());
        const std::optional<ProgramPlace> found = FirstPresent(places);
        if (c.expected < 0) {
            EXPECT_FALSE(found.has_value());
        } else {
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->program, places[static_cast<std::size_t>(c.expected)].program);
        }
    }
    fs::remove_all(start() / "Brenna");
    fs::remove_all(suite() / "Brenna");
    fs::create_directories(start() / "Brenna" / "Brenna");
    EXPECT_FALSE(FirstPresent(PlacesOf(brenna, start(), suite())).has_value()) << "a folder is no program";
}

TEST(ProgramTable, EveryMenuItemIsAProgramOfTheTableOnce)
{
    const std::vector<std::string> menu = ProgramMenuOrder();
    ASSERT_EQ(menu.size(), ProgramTable().size());
    for (const SuiteProgram& program : ProgramTable())
        EXPECT_EQ(std::count(menu.begin(), menu.end(), program.key), 1) << program.key;
    EXPECT_EQ(FindSuiteProgram("Gradus"), nullptr);
}

} // namespace
} // namespace veltrane::atrium
