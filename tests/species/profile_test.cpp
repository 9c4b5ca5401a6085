// The speciation system: species names, symbols, limits, editing operations
// and the input tables.

#include <gtest/gtest.h>

#include "species/model/speciation_profile.h"

namespace veltrane::species {
namespace {

SpeciationProfile threeReactants()
{
    SpeciationProfile p = NewProfile();
    EXPECT_TRUE(AddReactant(p).ok());
    return p; // Ligand, New, hydrogen
}

TEST(SpeciesName, CoefficientsGiveNames)
{
    struct Case {
        const char* name;
        std::array<int, kMaxReactants> coefficients;
        const char* expected;
    };
    const SpeciationProfile p = threeReactants(); // A, B, H
    const Case cases[] = {
        { "hydroxo", { 1, 0, -1 }, "AH-1" },
        { "two of A", { 2, 1, 0 }, "A2B" },
        { "protonated", { 1, 1, 2 }, "ABH2" },
        { "all zero", { 0, 0, 0 }, "" },
        { "hydroxide ion", { 0, 0, -1 }, "H-1" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpeciesName(p, c.coefficients), c.expected) << c.name;
}

TEST(Profile, NewProfileDefaults)
{
    const SpeciationProfile p = NewProfile();
    EXPECT_EQ(p.title, "Title");
    ASSERT_EQ(p.reactantCount, 2);
    EXPECT_EQ(p.reactants[0].name, "Ligand");
    EXPECT_DOUBLE_EQ(p.reactants[0].totalMol, 0.001);
    EXPECT_EQ(p.constantCount, 1);
    EXPECT_EQ(p.constants[0].lgText, "7.0");
    EXPECT_EQ(p.constants[0].name, "AH");
    EXPECT_EQ(p.solidCount, 1);
    EXPECT_EQ(p.solids[0].lgText, "1.0");
    EXPECT_FALSE(p.includeSolubility);
}

TEST(Profile, AddingReactantsUpTo11SkipsHAndKeepsHydrogenLast)
{
    SpeciationProfile p = NewProfile();
    p.constants[0].coefficients = { 1, -2 }; // hydrogen coefficient must follow hydrogen
    while (p.reactantCount < kMaxReactants)
        ASSERT_TRUE(AddReactant(p).ok());
    std::string symbols;
    for (int j = 0; j < p.reactantCount; ++j)
        symbols += ReactantSymbol(j, p.reactantCount);
    EXPECT_EQ(symbols, "ABCDEFGIJKH");
    EXPECT_EQ(p.reactants[10].name, "hydrogen");
    EXPECT_EQ(p.reactants[9].name, "New");
    EXPECT_EQ(p.constants[0].coefficients[10], -2);
    EXPECT_EQ(p.constants[0].coefficients[1], 0);
    EXPECT_EQ(p.constants[0].name, "AH-2");

    const auto refused = AddReactant(p);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message().text, "Maximum of 11 reactants, including hydrogen");
    EXPECT_EQ(p.reactantCount, 11);
}

TEST(Profile, RemovingAReactantMovesLaterOnesUp)
{
    SpeciationProfile p = threeReactants();
    p.reactants[1].name = "metal";
    p.constants[0].coefficients = { 1, 2, -1 };
    ASSERT_TRUE(BeginRemoveReactant(p).ok());
    EXPECT_EQ(RemoveReactantQuestion(p, 0).text, "This is not a reactant!");
    const Message ask = RemoveReactantQuestion(p, 1);
    EXPECT_EQ(ask.text, "Remove Ligand (row 1)?");
    EXPECT_EQ(ask.severity, veltrane::Severity::Question);
    ASSERT_TRUE(RemoveReactant(p, 1));
    ASSERT_EQ(p.reactantCount, 2);
    EXPECT_EQ(p.reactants[0].name, "metal");
    EXPECT_EQ(p.reactants[1].name, "hydrogen");
    EXPECT_EQ(p.constants[0].coefficients[0], 2);
    EXPECT_EQ(p.constants[0].coefficients[1], -1);
    EXPECT_EQ(p.constants[0].coefficients[2], 0);
    EXPECT_EQ(p.constants[0].name, "A2H-1");
    EXPECT_EQ(ReactantSymbol(1, p.reactantCount), 'H');

    const auto refused = BeginRemoveReactant(p);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message().text, "You maust have at least ONE reactant in addition to H+");
}

TEST(Profile, ConstantAndSolidLimits)
{
    SpeciationProfile p = NewProfile();
    EXPECT_EQ(BeginRemoveConstant(p).message().text, "You must have at least ONE constant!");
    EXPECT_EQ(BeginRemoveSolubilityProduct(p).message().text,
        "Click on \"Exclude solubility\" to ignore solubility products");
    EXPECT_FALSE(RemoveConstant(p, 1));
    while (p.constantCount < kMaxConstants)
        ASSERT_TRUE(AddConstant(p).ok());
    EXPECT_EQ(p.constants[27].lgText, "1.00");
    EXPECT_EQ(ConstantSymbol(26), '{');
    EXPECT_EQ(ConstantSymbol(27), '|');
    EXPECT_EQ(AddConstant(p).message().text, "Maximum of 28 constants");
    while (p.solidCount < kMaxSolids)
        ASSERT_TRUE(AddSolubilityProduct(p).ok());
    EXPECT_EQ(AddSolubilityProduct(p).message().text, "Maximum of 3 solubility products");
    EXPECT_EQ(SolidSymbol(2), 'z');

    p.constants[1].lgText = "4.25";
    EXPECT_EQ(RemoveConstantQuestion(p, 2).text, "Remove Lg Beta 4.25 (row 2)?");
    EXPECT_EQ(RemoveConstantQuestion(p, 0).text, "This is not a constant!");
    ASSERT_TRUE(RemoveConstant(p, 1));
    EXPECT_EQ(p.constantCount, 27);
    EXPECT_EQ(p.constants[0].lgText, "4.25");
    EXPECT_EQ(RemoveSolubilityProductQuestion(p, 0).text, "This is not a constant!");
    EXPECT_EQ(RemoveSolubilityProductQuestion(p, 3).text, "Remove Lg SP 1.00 (row 3)?");
    ASSERT_TRUE(RemoveSolubilityProduct(p, 3));
    EXPECT_EQ(p.solidCount, 2);
}

TEST(Profile, IdenticalComplexesWarnOnce)
{
    SpeciationProfile p = NewProfile();
    ASSERT_TRUE(AddConstant(p).ok());
    ASSERT_TRUE(AddConstant(p).ok());
    for (int k = 0; k < 3; ++k)
        p.constants[static_cast<std::size_t>(k)].coefficients = { 1, 1 };
    const auto warning = BuildSpeciesNames(p);
    ASSERT_FALSE(warning.ok());
    EXPECT_EQ(warning.message().text, "2 identical constants");
    EXPECT_EQ(warning.message().severity, veltrane::Severity::Warning);
    EXPECT_EQ(p.solids[0].name, "(s)");
}

TEST(Profile, LgTextThatIsNotANumberIsAnErrorNamingTheConstant)
{
    SpeciationProfile p = NewProfile();
    p.constants[0].lgText = "seven";
    const Status parsed = ParseLgTexts(p);
    ASSERT_FALSE(parsed.ok());
    const std::string prefix = std::string("Lg beta of constant ") + ConstantSymbol(0) + ": ";
    EXPECT_EQ(parsed.error().substr(0, prefix.size()), prefix) << parsed.error();
    // A failure given as text alone: an error that stopped, with no caption and no place.
    EXPECT_EQ(parsed.message().text, parsed.error());
    EXPECT_EQ(parsed.message().severity, veltrane::Severity::Error);
    EXPECT_TRUE(parsed.message().stops);
    EXPECT_TRUE(parsed.message().caption.empty());
    EXPECT_TRUE(parsed.message().where.empty());
    p.constants[0].lgText = "7.5";
    EXPECT_TRUE(ParseLgTexts(p).ok());
    EXPECT_DOUBLE_EQ(p.constants[0].lg, 7.5);
}

TEST(InputTables, ShowAndReadBack)
{
    SpeciationProfile p = threeReactants();
    const Grid react = ShowTable(p, InputTable::Reactants);
    ASSERT_EQ(react.size(), 3u);
    EXPECT_EQ(react[0][1], "Reactant");
    EXPECT_EQ(react[0][2], "mmol/l");
    EXPECT_EQ(react[2][0], "B");
    EXPECT_EQ(react[1][2], "   1.000000");
    const Grid kons = ShowTable(p, InputTable::Constants);
    EXPECT_EQ(kons[0], (std::vector<std::string> { "", "Lg beta", "Ligand", "New", "hydrogen" }));
    EXPECT_EQ(kons[1], (std::vector<std::string> { "a", "7.0", "1", "0", "1" }));
    EXPECT_EQ(ShowTable(p, InputTable::Solubility)[0][1], "Lg SP");
    EXPECT_EQ(TableColumnWidths(p, InputTable::Constants), (std::vector<int> { 16, 64, 64, 64, 64 }));

    Grid edited = react;
    edited[1][1] = "citrate";
    edited[1][2] = "2.5";
    edited[2][2] = "4.7x";
    const Status s = ReadTable(p, InputTable::Reactants, edited);
    EXPECT_EQ(s.error(), "'4.7x' is not a valid floating point value");
    EXPECT_EQ(p.reactants[0].name, "citrate"); // read before the bad cell
    EXPECT_DOUBLE_EQ(p.reactants[0].totalMol, 0.0025);

    Grid k = kons;
    k[1][1] = "6.5";
    k[1][3] = "-2";
    ASSERT_TRUE(ReadTable(p, InputTable::Constants, k).ok());
    EXPECT_DOUBLE_EQ(p.constants[0].lg, 6.5);
    EXPECT_EQ(p.constants[0].coefficients[1], -2);
    k[1][2] = "x";
    EXPECT_EQ(ReadTable(p, InputTable::Constants, k).error(), "'x' is not a valid integer value");
}

TEST(Profile, CellsOutsideTheLimitsAreRefusedNamingTheCell)
{
    const std::string range = "a coefficient must be a whole number from \u2212999 to 999";
    struct Case {
        InputTable table;
        int row, column;
        const char* text;
        std::string message; // empty: accepted
    };
    const Case cases[] = {
        { InputTable::Constants, 1, 2, "999", "" },
        { InputTable::Constants, 1, 3, "-999", "" },
        { InputTable::Constants, 1, 2, "1000", "'1000' is out of range: " + range },
        { InputTable::Constants, 1, 3, "99999999999", "'99999999999' is out of range: " + range },
        { InputTable::Constants, 1, 2, "-99999999999999999999999",
            "'-99999999999999999999999' is out of range: " + range },
        { InputTable::Constants, 1, 1, "", "'' is not a valid floating point value" },
        { InputTable::Constants, 1, 1, "400", "'400' is out of range: an lg value must lie between \u2212200 and 200" },
        { InputTable::Constants, 1, 1, "-200", "" },
        { InputTable::Reactants, 1, 2, "-5", "'-5' is out of range: a total must be from 0 to 100000 mmol/l" },
        { InputTable::Reactants, 1, 2, "1e20", "'1e20' is out of range: a total must be from 0 to 100000 mmol/l" },
        { InputTable::Reactants, 1, 2, "0", "" },
    };
    for (const Case& c : cases) {
        SpeciationProfile p = NewProfile();
        Grid grid = ShowTable(p, c.table);
        grid[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)] = c.text;
        TableCell where { InputTable::Solubility, -1, -1 };
        const Status read = ReadTable(p, c.table, grid, &where);
        if (c.message.empty()) {
            EXPECT_TRUE(read.ok()) << c.text;
            continue;
        }
        ASSERT_FALSE(read.ok()) << c.text;
        EXPECT_EQ(read.error(), c.message);
        EXPECT_EQ(where.table, c.table) << c.text;
        EXPECT_EQ(where.row, c.row) << c.text;
        EXPECT_EQ(where.column, c.column) << c.text;
    }
    const SpeciationProfile p = NewProfile();
    EXPECT_EQ(CellPlaceText(p, { InputTable::Constants, 1, 1 }), "Constants page, row 1 (a), column Lg beta: ");
    EXPECT_EQ(CellPlaceText(p, { InputTable::Reactants, 1, 2 }), "Reactants page, row 1 (A), column mmol/l: ");
}

} // namespace
} // namespace veltrane::species
