// Reading ELS_input.txt: salt section with charge markers, ion-interaction
// blocks, molar-scale constants, and the messages of a bad or missing file.

#include <gtest/gtest.h>

#include "electrolytes/model/els_data.h"
#include "electrolytes/model/salt_models.h"

using namespace veltrane::electrolytes;

namespace {

ElsData load(const char* name)
{
    auto data = LoadElsFile(std::string("fixtures/") + name);
    EXPECT_TRUE(data.ok()) << data.error();
    return data.ok() ? *data : ElsData {};
}

} // namespace

TEST(ElsData, SaltListIsSortedAndSkipsMarkersAndComments)
{
    const ElsData data = load("three_charge_types.txt");
    EXPECT_EQ(LoadSaltList(data), (std::vector<std::string> { "CaCl2", "HX", "KCl", "MgSO4", "NaCl" }));
}

struct ChargeCase {
    const char* salt;
    int zPlus, zMinus, nuPlus, nuMinus;
    double ionicStrengthPerMolality;
};

class SaltCharges : public ::testing::TestWithParam<ChargeCase> { };

// I = m for 1-1, 3m for 2-1 and 4m for 2-2 salts (a 2-2 salt is one cation and
// one anion).
TEST_P(SaltCharges, FollowTheMarkerAboveTheSalt)
{
    const ChargeCase& c = GetParam();
    const auto salt = SelectSalt(load("three_charge_types.txt"), c.salt);
    ASSERT_TRUE(salt.ok()) << salt.error();
    EXPECT_EQ(salt->zPlus, c.zPlus);
    EXPECT_EQ(salt->zMinus, c.zMinus);
    EXPECT_EQ(salt->nuPlus, c.nuPlus);
    EXPECT_EQ(salt->nuMinus, c.nuMinus);
    EXPECT_DOUBLE_EQ(IonicStrength(*salt, 0.5), 0.5 * c.ionicStrengthPerMolality);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaltCharges,
    ::testing::Values(ChargeCase { "NaCl", 1, 1, 1, 1, 1.0 }, ChargeCase { "KCl", 1, 1, 1, 1, 1.0 },
        ChargeCase { "CaCl2", 2, 1, 1, 2, 3.0 }, ChargeCase { "MgSO4", 2, 2, 1, 1, 4.0 }));

TEST(ElsData, SaltFieldsAreKeptAsWrittenAndParsed)
{
    const auto salt = SelectSalt(load("three_charge_types.txt"), "KCl"); // blank-separated line
    ASSERT_TRUE(salt.ok()) << salt.error();
    EXPECT_EQ(salt->bText, "0");
    EXPECT_EQ(salt->ltlMaxText, "0");
    EXPECT_EQ(salt->pitzerMaxText, "4");
    EXPECT_EQ(salt->beta0Text(), "0.04835");
    EXPECT_EQ(salt->cphiText(), "-0.00084");
    EXPECT_TRUE(salt->pitzerDataAvailable());
    EXPECT_FALSE(salt->ltlDataAvailable());
}

TEST(ElsData, ParameterThatIsNotANumberNamesFileLineAndField)
{
    const auto salt = SelectSalt(load("salt_bad_number.txt"), "NaCl");
    ASSERT_FALSE(salt.ok());
    EXPECT_EQ(salt.error(), "salt_bad_number.txt, line 2, field 7: \"4.7x\" is not a valid number");
}

TEST(ElsData, UnknownSaltAndMissingFileAreReported)
{
    EXPECT_EQ(SelectSalt(load("three_charge_types.txt"), "LiCl").error(),
        "three_charge_types.txt: salt LiCl was not found in the salt section");
    const auto missing = LoadElsFile("fixtures/no_such_file.txt");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("no_such_file.txt"), std::string::npos);
}

TEST(ElsData, MarkerWithoutDigitsIsReportedForTheSaltsBelowIt)
{
    const ElsData data = ElsDataFromText("{x,1}\nNaCl\t0\t0\t0\t0\t0.0765\t0.2664\t0.00127\t6\n");
    EXPECT_EQ(SelectSalt(data, "NaCl").error(),
        "ELS_input.txt, line 1: the charge marker \"{x,1}\" does not give z+ and |z-| as two digits from 1 "
        "to 9, such as {2,1}");
}

TEST(ElsData, BackgroundsAndTheirIons)
{
    const ElsData data = load("three_charge_types.txt");
    EXPECT_EQ(LoadBackgroundList(data), (std::vector<std::string> { "NaClO4", "NaCl" }));
    const auto ions = SelectBackground(data, "NaClO4");
    ASSERT_TRUE(ions.ok()) << ions.error();
    ASSERT_EQ(ions->size(), 2u);
    EXPECT_EQ(ions->back().display(), "Ca(2+) 2+");
    EXPECT_FALSE(SelectBackground(data, "KNO3").ok());
}

TEST(ElsData, IonRecordTakesTheSignFromEitherSide)
{
    const ElsData data = load("three_charge_types.txt");
    const auto calcium = SelectIon(data, "NaClO4", "Ca(2+) 2+"); // the list text
    ASSERT_TRUE(calcium.ok()) << calcium.error();
    EXPECT_EQ(calcium->z, 2);
    EXPECT_DOUBLE_EQ(calcium->b1, 0.913997);
    EXPECT_EQ(calcium->mMaxText, "3");
    for (const char* name : { "Cl-", "Cl- -1", "Cl -1" }) {
        const auto chloride = SelectIon(data, "NaCl", name);
        ASSERT_TRUE(chloride.ok()) << chloride.error();
        EXPECT_EQ(chloride->name, "Cl-");
        EXPECT_EQ(chloride->z, -1);
    }
}

TEST(ElsData, IonMissingFromBackgroundAndBadCellAreReported)
{
    EXPECT_EQ(SelectIon(load("three_charge_types.txt"), "NaClO4", "Cl-").error(),
        "No data for selected ion Cl-\r\non background NaClO4");
    EXPECT_EQ(SelectIon(load("ion_bad_cell.txt"), "NaCl", "Cl-").error(),
        "ion_bad_cell.txt, line 5 (Cl-), cell 4: \"0.13x\" is not a valid number");
}

// Every message of a bad file names the file and the line; a text of the file
// shows its control characters as escapes.
TEST(ElsData, MessagesNameTheFileAndTheLine)
{
    const std::string salt = "\t0\t0\t0\t0\t0.0765\t0.2664\t0.00127\t6\n";
    const std::string ions = "[pitzer\n\t\t{NaCl}\n";
    struct Case {
        const char* name;
        std::string text;
        bool ion; // SelectIon(…, "NaCl", "Cl-"), else SelectSalt(…, "NaCl")
        const char* message;
    };
    const Case cases[] = {
        { "marker", "{\x01,1}\nNaCl" + salt, false,
            "ELS_input.txt, line 1: the charge marker \"{\\x01,1}\" does not give z+ and |z-| as two digits from 1 to "
            "9, such as {2,1}" },
        { "no marker", "NaCl" + salt, false,
            "ELS_input.txt, line 1: no charge marker such as {1,1} stands above salt NaCl" },
        { "fields", "{1,1}\nNaCl\t0\t0\n", false, "ELS_input.txt, line 2: salt NaCl has 3 fields, 9 expected" },
        { "salt number", "{1,1}\nNaCl\t0\t0\x01x\t0\t0\t0.0765\t0.2664\t0.00127\t6\n", false,
            "ELS_input.txt, line 2, field 3: \"0\\x01x\" is not a valid number" },
        { "charge", ions + "Cl-\t-\x01\t0.153\t0.13\t0.001905\t6\n", true,
            "ELS_input.txt, line 3 (Cl-), cell 2: \"-\\x01\" is not a charge such as -1 or +2" },
        { "charge beyond one digit", ions + "Cl-\t-213997\t0.153\t0.13\t0.001905\t6\n", true,
            "ELS_input.txt, line 3 (Cl-), cell 2: \"-213997\" is not a charge such as -1 or +2" },
        { "ion number", ions + "Cl-\t-1\t0.153\t0.1\x7fx\t0.001905\t6\n", true,
            "ELS_input.txt, line 3 (Cl-), cell 4: \"0.1\\x7fx\" is not a valid number" },
        { "m max", ions + "Cl-\t-1\t0.153\t0.13\t0.001905\t0\n", true,
            "ELS_input.txt, line 3 (Cl-), cell 6 (m max): \"0\" mol/kg is not above 0" },
        { "no ion section", "{1,1}\nNaCl" + salt, true,
            "ELS_input.txt has no ion-interaction section (a line beginning with \"[pitzer\")" },
        { "no background", "[pitzer\n\t\t{KCl}\n", true,
            "ELS_input.txt: background NaCl was not found in the ion-interaction section" },
    };
    for (const Case& c : cases) {
        const ElsData data = ElsDataFromText(c.text);
        const std::string message = c.ion ? SelectIon(data, "NaCl", "Cl-").error() : SelectSalt(data, "NaCl").error();
        EXPECT_EQ(message, c.message) << c.name;
    }
    EXPECT_EQ(LoadMolarConstants(ElsDataFromText("[ molal\nNaCl\t5\x01x\t0.03\n"), "NaCl").error(),
        "ELS_input.txt, line 2 (NaCl), cell 2: \"5\\x01x\" is not a valid number");
}

TEST(ElsData, MolarConstantsOfABackground)
{
    const ElsData data = load("three_charge_types.txt");
    const auto k = LoadMolarConstants(data, "NaCl");
    ASSERT_TRUE(k.ok()) << k.error();
    EXPECT_DOUBLE_EQ(k->k1, 58.443);
    EXPECT_DOUBLE_EQ(k->k2, 0.03775);
    EXPECT_EQ(LoadMolarConstants(data, "NaClO4").error(),
        "three_charge_types.txt: no molar-scale constants for background NaClO4 (a row of the \"[ molal\" "
        "section)");
}

TEST(ElsData, ShippedFileReadsWhole)
{
    const auto data = LoadElsFile(VELTRANE_SOURCE_DIR "/data/electrolytes/ELS_input.txt");
    ASSERT_TRUE(data.ok()) << data.error();
    const auto salts = LoadSaltList(*data);
    ASSERT_GT(salts.size(), 40u);
    for (const std::string& name : salts) {
        const auto salt = SelectSalt(*data, name);
        EXPECT_TRUE(salt.ok()) << salt.error();
    }
    for (const std::string& background : LoadBackgroundList(*data)) {
        const auto ions = SelectBackground(*data, background);
        ASSERT_TRUE(ions.ok()) << ions.error();
        for (const IonListEntry& ion : *ions)
            EXPECT_TRUE(SelectIon(*data, background, ion.name).ok()) << background << " " << ion.name;
    }
    EXPECT_EQ(LoadBackgroundList(*data), (std::vector<std::string> { "NaClO4", "NaCl" }));
}
