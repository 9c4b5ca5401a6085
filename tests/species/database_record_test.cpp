// Database records and the clipboard text that holds them.

#include <gtest/gtest.h>

#include "species/model/database_record.h"

namespace veltrane::species {
namespace {

std::vector<std::string> record(std::size_t count)
{
    std::vector<std::string> lines(count);
    if (count > 0)
        lines[0] = "MiniQORA";
    return lines;
}

std::string coefficients(const SpeciationProfile& p, int k)
{
    std::string s;
    for (int j = 0; j < p.reactantCount; ++j)
        s += std::to_string(p.constants[static_cast<std::size_t>(k)].coefficients[static_cast<std::size_t>(j)]) + " ";
    return s;
}

TEST(DatabaseRecord, WrongLineCountIsRefused)
{
    for (std::size_t count : { 0u, 10u, 12u, 19u, 21u }) {
        const auto r = ImportDatabaseRecord(record(count));
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), "Clipboard error after line " + std::to_string(count));
    }
}

TEST(DatabaseRecord, ElevenLinesWithoutConstantsGiveOneEmptyComplex)
{
    auto lines = record(11);
    lines[1] = " Glycine ";
    lines[2] = "H+";
    const auto r = ImportDatabaseRecord(lines);
    ASSERT_TRUE(r.ok());
    const SpeciationProfile& p = r->profile;
    EXPECT_EQ(p.title, "Glycine");
    ASSERT_EQ(p.reactantCount, 2);
    EXPECT_EQ(p.reactants[0].name, "ligand");
    EXPECT_EQ(p.reactants[1].name, "hydrogen");
    ASSERT_EQ(p.constantCount, 1);
    EXPECT_EQ(p.constants[0].lgText, "1.0");
    EXPECT_EQ(coefficients(p, 0), "0 0 ");
    EXPECT_FALSE(p.includeSolubility);
    EXPECT_EQ(p.solids[0].lgText, "1.0");
}

TEST(DatabaseRecord, HydrolysisEndsWithHydroxide)
{
    auto lines = record(11);
    lines[1] = "Copper Hydroxide";
    lines[2] = "Cu2+";
    lines[3] = "6.5";
    const auto r = ImportDatabaseRecord(lines);
    ASSERT_TRUE(r.ok());
    const SpeciationProfile& p = r->profile;
    EXPECT_EQ(p.reactants[0].name, "Cu2+");
    ASSERT_EQ(p.constantCount, 2);
    EXPECT_EQ(coefficients(p, 0), "1 1 ");
    EXPECT_EQ(p.constants[1].lgText, "-14.0");
    EXPECT_EQ(coefficients(p, 1), "0 -1 ");
}

TEST(DatabaseRecord, DeuteronAndMetalLigandRecords)
{
    auto d = record(11);
    d[2] = "D+";
    d[3] = "4.9";
    d[4] = "8.1";
    const auto deuteron = ImportDatabaseRecord(d);
    ASSERT_TRUE(deuteron.ok());
    EXPECT_EQ(deuteron->profile.reactants[1].name, "duterium");
    EXPECT_EQ(coefficients(deuteron->profile, 1), "1 2 ");

    auto m = record(20);
    m[0] = "FullQORA";
    m[1] = "Copper glycinate";
    m[2] = "Cu2+";
    m[3] = "8.2";
    m[4] = "15.1";
    m[5] = "  Medium:";
    m[6] = "  0.1 KNO3 ";
    m[12] = "9.6";
    m[13] = "12.0";
    m[14] = "Ref:";
    m[15] = " 82X";
    m[18] = " last ";
    const auto metal = ImportDatabaseRecord(m);
    ASSERT_TRUE(metal.ok());
    const SpeciationProfile& p = metal->profile;
    ASSERT_EQ(p.reactantCount, 3);
    EXPECT_EQ(p.reactants[0].name, "Cu2+");
    EXPECT_DOUBLE_EQ(p.reactants[1].totalMol, 0.002);
    ASSERT_EQ(p.constantCount, 4);
    EXPECT_EQ(coefficients(p, 0), "1 1 0 ");
    EXPECT_EQ(coefficients(p, 1), "1 2 0 ");
    EXPECT_EQ(coefficients(p, 2), "0 1 1 ");
    EXPECT_EQ(coefficients(p, 3), "0 1 2 ");
    EXPECT_EQ(p.constants[3].name, "BH2");
    EXPECT_EQ(metal->additionalData[0], "  Medium:      0.1 KNO3");
    EXPECT_EQ(metal->additionalData[4], "Ref:     82X");
    EXPECT_EQ(metal->additionalData[6], "last");
}

TEST(DatabaseRecord, AnLgLineThatIsNoNumberIsRefusedNamingItsLine)
{
    struct Case {
        std::size_t count;
        std::string reactant;
        std::size_t index; // of the broken line
        std::string text;
        bool refused;
    };
    const Case cases[] = {
        { 11, "H+", 3, "-", true },
        { 11, "Cu2+", 4, "8.1, 1, 0", true },
        { 20, "Cu2+", 12, "nan", true },
        { 20, "Cu2+", 13, "1e999", true },
        { 20, "Cu2+", 3, std::string("4.2\0x", 5), true },
        // Lines 13 and 14 of a two-reactant record are not used.
        { 20, "H+", 12, "-", false },
    };
    for (const Case& c : cases) {
        auto lines = record(c.count);
        lines[1] = "Test record";
        lines[2] = c.reactant;
        lines[3] = "8.2";
        lines[c.index] = c.text;
        const auto fromClipboard = ImportDatabaseRecord(lines);
        const auto fromFile = ImportDatabaseRecordFile(lines, "rec.spd");
        EXPECT_EQ(fromClipboard.ok(), !c.refused) << c.text;
        EXPECT_EQ(fromFile.ok(), !c.refused) << c.text;
        if (!c.refused)
            continue;
        const std::string line = std::to_string(c.index + 1);
        EXPECT_TRUE(fromClipboard.error().starts_with("Clipboard error in line " + line + ": \""))
            << fromClipboard.error();
        EXPECT_TRUE(fromFile.error().starts_with("rec.spd, line " + line + ": \"")) << fromFile.error();
        EXPECT_TRUE(fromFile.error().ends_with("\" is not an lg value (a number)")) << fromFile.error();
        EXPECT_EQ(fromFile.error().find('\0'), std::string::npos);
    }
    EXPECT_EQ(ImportDatabaseRecordFile(record(12), "rec.spd").error(),
        "rec.spd: a database record has 11 or 20 lines, this file has 12");
}

TEST(Clipboard, TextSplitsAtCarriageReturns)
{
    EXPECT_FALSE(ClipboardRecordLines("Some text").has_value());
    EXPECT_FALSE(ClipboardRecordLines(" MiniQORA").has_value());
    const auto lines = ClipboardRecordLines("MiniQORA\r\nTitle\r\rH+\rlast");
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (std::vector<std::string> { "MiniQORA", "Title", "", "H+", "last" }));
    EXPECT_EQ(ClipboardRecordLines("FullQORA\r\nx\r\n")->size(), 2u);
    EXPECT_EQ(
        *ClipboardRecordLines("MiniQORA\nTitle\n\nH+"), (std::vector<std::string> { "MiniQORA", "Title", "", "H+" }));
    const std::string longText = "MiniQORA\r" + std::string(800, 'a');
    EXPECT_EQ(ClipboardRecordLines(longText)->at(1).size(), 767u - 9u);
}

} // namespace
} // namespace veltrane::species
