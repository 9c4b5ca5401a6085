#include <gtest/gtest.h>

#include "proteon/model/molecule_structure.h"

namespace veltrane::proteon {
namespace {

TEST(MoleculeStructure, WithoutBondsTheFileIsNotLoaded)
{
    const auto m = LoadMoleculeStructure("fixtures/no_bonds.xyz");
    ASSERT_FALSE(m.ok());
    EXPECT_EQ(m.error(), "no_bonds.xyz: The structure has no \"bonds\" line.");
    EXPECT_FALSE(LoadMoleculeStructure("fixtures/missing.xyz").ok());
}

// Every message of a bad structure names the file, and the line and field of
// an atom; CR alone ends a line as CR LF and LF do.
TEST(MoleculeStructure, MessagesNameTheFileTheLineAndTheField)
{
    const std::pair<const char*, const char*> cases[] = {
        { "6 0 0 0\n", "m.xyz: The structure has no \"bonds\" line." },
        { "6 0 0 0\r\n0 1 2 3\r\nbonds\r\n", "m.xyz, line 2, element: 0 is not an element number from 1 to 53" },
        { "6 0 0 0\r1 0 0 -4e38\rbonds\r",
            "m.xyz, line 2, z: -4E38 is outside the range of a stored coordinate (-3.4E38 to 3.4E38)" },
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(ParseMoleculeStructure(text, "m.xyz").error(), message) << text;
}

TEST(MoleculeStructure, TrailingBlankLinesAddNothing)
{
    const auto m = LoadMoleculeStructure("fixtures/trailing_blank_lines.xyz");
    ASSERT_TRUE(m.ok()) << m.error();
    ASSERT_EQ(m->atoms.size(), 3u);
    ASSERT_EQ(m->bonds.size(), 2u);
    EXPECT_EQ(m->atoms[2].number, 3);
    EXPECT_EQ(m->atoms[2].element, 1);
    EXPECT_FLOAT_EQ(m->atoms[2].x, -0.5f);
    EXPECT_EQ(m->bonds[0].type, BondType::Double);
    EXPECT_EQ(m->bonds[1].second, 3);
    EXPECT_FLOAT_EQ(m->bonds[1].y2, 0.9f);
}

TEST(MoleculeStructure, ABadRecordEndsItsPart)
{
    // The third atom has "x" for a coordinate: two atoms are kept. Upper-case
    // "BONDS" and "D" are read in lower case; the bond to a missing atom ends the bonds.
    const auto m = LoadMoleculeStructure("fixtures/bad_record.xyz");
    ASSERT_TRUE(m.ok()) << m.error();
    EXPECT_EQ(m->atoms.size(), 2u);
    ASSERT_EQ(m->bonds.size(), 1u);
    EXPECT_EQ(m->bonds[0].type, BondType::Double);
}

TEST(MoleculeStructure, AtomsOnlyWithBondsAtTheEnd)
{
    const auto m = LoadMoleculeStructure("fixtures/atoms_only_bonds_at_end.xyz");
    ASSERT_TRUE(m.ok()) << m.error();
    ASSERT_EQ(m->atoms.size(), 2u);
    EXPECT_TRUE(m->bonds.empty());
    EXPECT_FLOAT_EQ(m->atoms[1].x, 1.75f);
    EXPECT_FLOAT_EQ(m->atoms[1].z, 0.1f);
}

TEST(MoleculeStructure, TokensAndTheFiveCharacterRule)
{
    // An unknown bond letter ends the list; a record cut off at the end is dropped.
    const auto m = ParseMoleculeStructure("6 0 0 0\n8 1 0 0\n1 0 1 0\nbonds\n1 2 s\n1 3 x\n2 3 s\n");
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(m->bonds.size(), 1u);
    const auto cut = ParseMoleculeStructure("6 0 0 0\n8 1 0 0\nbonds 1 2 s 2 1");
    ASSERT_TRUE(cut.ok());
    EXPECT_EQ(cut->bonds.size(), 1u);
    EXPECT_EQ(ParseMoleculeStructure("6 +1.5e0 -2 .5\nbonds")->atoms.at(0).x, 1.5f);
}

TEST(Element, TableEntries)
{
    EXPECT_EQ(Element(1)->symbol, "H");
    EXPECT_EQ(Element(8)->colour, 4210943);
    EXPECT_DOUBLE_EQ(Element(6)->radius, 0.30);
    EXPECT_EQ(Element(53)->symbol, "I");
    EXPECT_DOUBLE_EQ(Element(35)->radius, 0.35);
    EXPECT_FALSE(Element(0));
    EXPECT_FALSE(Element(54));
    EXPECT_EQ(MoleculeFilePath("folder", "Oxalic"), std::filesystem::path("folder") / "Acids" / "Oxalic.xyz");
}

} // namespace
} // namespace veltrane::proteon
