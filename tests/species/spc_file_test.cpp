// The .spc data file: exact lines, round trip, and files that are refused.

#include <filesystem>

#include <gtest/gtest.h>

#include "common/model/text_file.h"
#include "species/model/database_record.h"
#include "species/model/spc_file.h"
#include "species_test_support.h"

namespace veltrane::species {
namespace {

using testing::LoadExample;

std::vector<std::string> lines(std::initializer_list<const char*> items)
{
    return { items.begin(), items.end() };
}

void expectSameSystem(const SpeciationProfile& a, const SpeciationProfile& b)
{
    EXPECT_EQ(a.title, b.title);
    ASSERT_EQ(a.reactantCount, b.reactantCount);
    for (int j = 0; j < a.reactantCount; ++j) {
        EXPECT_EQ(a.reactants[static_cast<std::size_t>(j)].name, b.reactants[static_cast<std::size_t>(j)].name);
        EXPECT_DOUBLE_EQ(
            a.reactants[static_cast<std::size_t>(j)].totalMol, b.reactants[static_cast<std::size_t>(j)].totalMol);
    }
    ASSERT_EQ(a.constantCount, b.constantCount);
    for (int k = 0; k < a.constantCount; ++k) {
        EXPECT_EQ(a.constants[static_cast<std::size_t>(k)].lgText, b.constants[static_cast<std::size_t>(k)].lgText);
        EXPECT_EQ(a.constants[static_cast<std::size_t>(k)].coefficients,
            b.constants[static_cast<std::size_t>(k)].coefficients);
        EXPECT_EQ(a.constants[static_cast<std::size_t>(k)].name, b.constants[static_cast<std::size_t>(k)].name);
    }
    EXPECT_EQ(a.includeSolubility, b.includeSolubility);
    ASSERT_EQ(a.solidCount, b.solidCount);
    for (int s = 0; s < a.solidCount; ++s) {
        EXPECT_EQ(a.solids[static_cast<std::size_t>(s)].lgText, b.solids[static_cast<std::size_t>(s)].lgText);
        EXPECT_EQ(
            a.solids[static_cast<std::size_t>(s)].coefficients, b.solids[static_cast<std::size_t>(s)].coefficients);
    }
}

TEST(SpcFile, NewProfileLines)
{
    SpeciationProfile p = NewProfile();
    EXPECT_EQ(DataFileLines(p), lines({ "Title", "2", "Ligand", "   1.000000", "1", "7.0, 1, 1", "0" }));
}

TEST(SpcFile, SolubilityExcludedWritesNoSolidsAndReadsBackThePlaceholder)
{
    SpeciationProfile p = NewProfile();
    ASSERT_TRUE(AddSolubilityProduct(p).ok());
    p.solids[0].lgText = "-10.5";
    p.solids[0].coefficients = { 1, 0 };
    const auto written = DataFileLines(p);
    EXPECT_EQ(written.back(), "0");
    const auto read = ReadDataLines(written, "t.spc");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->profile.solidCount, 1);
    EXPECT_EQ(read->profile.solids[0].lgText, "1.0");
    EXPECT_DOUBLE_EQ(read->profile.solids[0].lg, 1.0);
    EXPECT_FALSE(read->profile.includeSolubility);
}

TEST(SpcFile, ExamplesWrittenAndReadBackGiveTheSameSystem)
{
    const auto folder = std::filesystem::temp_directory_path() / "veltrane_species_spc_test";
    std::filesystem::create_directories(folder);
    for (const char* name : { "phosphoric_acid.spc", "copper_edta.spc", "copper_hydroxide.spc", "fluorite.spc" }) {
        SCOPED_TRACE(name);
        SpeciationProfile original = LoadExample(name);
        const auto file = folder / name;
        ASSERT_TRUE(WriteDataFile(original, file).ok());
        const auto text = ReadTextFile(file);
        ASSERT_TRUE(text.ok());
        EXPECT_NE(text->find("\r\n"), std::string::npos);
        // The shipped file is written exactly as the program writes it.
        const auto shipped = ReadTextFile(std::string(VELTRANE_SOURCE_DIR) + "/data/species/examples/" + name);
        EXPECT_EQ(*text, *shipped);
        const auto back = ReadDataFile(file);
        ASSERT_TRUE(back.ok()) << back.error();
        expectSameSystem(original, back->profile);
    }
    std::filesystem::remove_all(folder);
}

TEST(SpcFile, ReadingTrimsAndAcceptsBlanksInCoefficients)
{
    const auto read = ReadDataLines(lines({ "  Copper  ", "3", " Cu ", "  2.5", "en", "5", "2", "10.5,1,  1,0",
                                        " 3.2 , 0 , 1 , 1 ", "1", "-8.0, 1, 0, -2" }),
        "c.spc");
    ASSERT_TRUE(read.ok()) << read.error();
    const SpeciationProfile& p = read->profile;
    EXPECT_EQ(p.title, "Copper");
    EXPECT_EQ(p.reactants[0].name, "Cu");
    EXPECT_DOUBLE_EQ(p.reactants[0].totalMol, 0.0025);
    EXPECT_EQ(p.reactants[2].name, "hydrogen");
    EXPECT_EQ(p.constants[1].lgText, "3.2");
    EXPECT_EQ(p.constants[1].name, "BH");
    EXPECT_TRUE(p.includeSolubility);
    EXPECT_EQ(p.solids[0].name, "AH-2(s)");
}

TEST(SpcFile, BadFilesAreRefusedNamingTheLine)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* message;
    };
    const Case cases[] = {
        { "12 reactants", lines({ "T", "12" }),
            "bad.spc, line 2: the number of reactants (hydrogen included) 12 is outside 2 to 11" },
        { "count not an integer", lines({ "T", "x" }),
            "bad.spc, line 2: \"x\" is not a whole number (the number of reactants (hydrogen included))" },
        { "ends early", lines({ "T", "2", "L", "1.0", "2", "7.0, 1, 1" }),
            "bad.spc, line 7: the file ends here, constant 2 was expected" },
        { "29 constants", lines({ "T", "2", "L", "1.0", "29" }),
            "bad.spc, line 5: the number of constants 29 is outside 1 to 28" },
        { "4 solids", lines({ "T", "2", "L", "1.0", "1", "7.0, 1, 1", "4" }),
            "bad.spc, line 7: the number of solubility products 4 is outside 0 to 3" },
        { "bad total", lines({ "T", "2", "L", "1.0q" }),
            "bad.spc, line 4: \"1.0q\" is not a valid number (total of reactant 1 in mmol/l)" },
        { "bad coefficient", lines({ "T", "2", "L", "1.0", "1", "7.0, 1, h", "0" }),
            "bad.spc, line 6: \"h\" is not a valid coefficient (a whole number)" },
        { "coefficient 1000", lines({ "T", "2", "L", "1.0", "1", "7.0, 1000, 1", "0" }),
            "bad.spc, line 6: '1000' is out of range: a coefficient must be a whole number from \u2212999 to 999" },
        { "too few coefficients", lines({ "T", "2", "L", "1.0", "1", "7.0, 1", "0" }),
            "bad.spc, line 6: \"7.0, 1\" should hold the lg value and 2 coefficients separated by commas" },
        { "empty", {}, "bad.spc, line 1: the file ends here, the title was expected" },
        { "short database record", lines({ "FullQORA record", "x" }),
            "bad.spc: a database record has 11 or 20 lines, this file has 2" },
        // A control character of the file shows as an escape.
        { "count with a control character", lines({ "T", "2\x7f" }),
            "bad.spc, line 2: \"2\\x7f\" is not a whole number (the number of reactants (hydrogen included))" },
        { "total with a control character", lines({ "T", "2", "L", "1\x01x" }),
            "bad.spc, line 4: \"1\\x01x\" is not a valid number (total of reactant 1 in mmol/l)" },
        { "coefficient with a control character", lines({ "T", "2", "L", "1.0", "1", "7.0, 1, 1\x1b[0m", "0" }),
            "bad.spc, line 6: \"1\\x1b[0m\" is not a valid coefficient (a whole number)" },
        { "equilibrium line with a control character", lines({ "T", "2", "L", "1.0", "1", "7.0\x02 1", "0" }),
            "bad.spc, line 6: \"7.0\\x02 1\" should hold the lg value and 2 coefficients separated by commas" },
    };
    for (const auto& c : cases) {
        const auto read = ReadDataLines(c.lines, "bad.spc");
        ASSERT_FALSE(read.ok()) << c.name;
        EXPECT_EQ(read.error(), c.message) << c.name;
    }
}

// The reader keeps an lg text that is no number (the window refuses it at
// calculation, naming its cell); checked against the file, it is named by its
// line and constant.
TEST(SpcFile, LgTextThatIsNoNumberIsNamedByItsLine)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* message;
    };
    const Case cases[] = {
        { "constant b", lines({ "T", "2", "L", "1.0", "2", "7.0, 1, 1", "N, 1, 2", "0" }),
            "bad.spc, line 7, lg beta of constant b: 'N' is not a valid floating point value" },
        { "solid x", lines({ "T", "3", "L", "1.0", "M", "2.0", "1", "7.0, 1, 1, 0", "1", "x\x01y, 1, 0, 0" }),
            "bad.spc, line 10, lg SP of solid x: 'x\\x01y' is not a valid floating point value" },
    };
    for (const auto& c : cases) {
        const auto read = ReadDataLines(c.lines, "bad.spc");
        ASSERT_TRUE(read.ok()) << c.name << ": " << read.error();
        EXPECT_EQ(CheckLgTexts(read->profile, "bad.spc").error(), c.message) << c.name;
    }
    EXPECT_TRUE(CheckLgTexts(LoadExample("fluorite.spc"), "fluorite.spc").ok());
}

TEST(SpcFile, RefusedFileLeavesTheOpenSystemAsItWas)
{
    SpeciationProfile current = LoadExample("fluorite.spc");
    const SpeciationProfile before = current;
    const auto read = ReadDataFile("fixtures/twelve_reactants.spc");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(),
        "twelve_reactants.spc, line 2: the number of reactants (hydrogen included) 12 is outside 2 to 11");
    if (read.ok())
        current = read->profile;
    expectSameSystem(before, current);
    const auto missing = ReadDataFile("fixtures/no_such_file.spc");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("no_such_file.spc"), std::string::npos);
}

TEST(SpcFile, DatabaseTagHandsTheLinesToTheRecordReader)
{
    const auto read = ReadDataFile("fixtures/proton_ligand_record.spd");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_TRUE(read->fromDatabase);
    EXPECT_EQ(read->profile.reactants[0].name, "ligand");
}

// A system imported from a record keeps the record's title; when the title
// names the database ("... via MiniQORA"), the saved file is still a .spc file.
TEST(SpcFile, TitleCarryingADatabaseTagReadsBackAsTheSavedSystem)
{
    const auto record = ImportDatabaseRecordFile(
        lines({ "MiniQORA record 1", "Phosphate via MiniQORA", "Cu2+", "5.0", "", "", "", "", "", "", "" }), "r.spd");
    ASSERT_TRUE(record.ok()) << record.error();
    SpeciationProfile imported = record->profile;
    const auto written = DataFileLines(imported);
    EXPECT_EQ(written.front(), "Phosphate via MiniQORA");
    const auto back = ReadDataLines(written, "t.spc");
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_FALSE(back->fromDatabase);
    expectSameSystem(imported, back->profile);
}

} // namespace
} // namespace veltrane::species
