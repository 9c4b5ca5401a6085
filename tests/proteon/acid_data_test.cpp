#include <gtest/gtest.h>

#include "proteon/model/acid_data.h"

namespace veltrane::proteon {
namespace {

using Names = std::vector<std::string>;

AcidData smallFile()
{
    auto data = AcidData::Load("fixtures/small_ab_input.txt");
    EXPECT_TRUE(data.ok()) << data.error();
    return data.ok() ? *data : AcidData {};
}

TEST(AcidData, ListsOfTheFile)
{
    const AcidData data = smallFile();
    EXPECT_EQ(data.temperatures(), (Names { "18", "25" }));
    EXPECT_EQ(data.acidsAt("25"), (Names { "Formic", "Acetic" }));
    EXPECT_EQ(data.acidsAt("18"), (Names { "Acetic" }));
    // A blank line between the rows of a record does not end it.
    EXPECT_EQ(data.backgroundsOf("25", "Acetic"), (Names { "NaCl", "KCl", "MgCl2" }));
    EXPECT_EQ(data.backgroundsOf("18", "Acetic"), (Names { "NaCl", "KCl" }));
    EXPECT_EQ(data.organicNames(false), (Names { "Oxalic", "Citric" }));
    EXPECT_EQ(data.organicNames(true), (Names { "Ammonia" }));
    EXPECT_EQ(data.inorganicSectionNames(), (Names { "Hydrogensulfide" }));
    EXPECT_EQ(data.weakAcids(), (Names { "Oxalic", "Acetic" }));
    EXPECT_EQ(data.activityBackgrounds(), (Names { "NaCl", "LiCl" }));
    EXPECT_TRUE(data.acidsAt("30").empty());
}

TEST(AcidData, BackgroundEntryIsFoundInTheAcidsOwnBlock)
{
    const AcidData data = smallFile();
    const auto at25 = data.backgroundEntry("25", "Acetic", "KCl");
    ASSERT_TRUE(at25.ok()) << at25.error();
    EXPECT_DOUBLE_EQ(at25->pK0, 4.757);
    EXPECT_DOUBLE_EQ(at25->p3, 0.12);
    EXPECT_DOUBLE_EQ(at25->p4, 0.04);
    const auto at18 = data.backgroundEntry("18", "Acetic", "KCl");
    ASSERT_TRUE(at18.ok()) << at18.error();
    EXPECT_DOUBLE_EQ(at18->pK0, 4.80);
    EXPECT_DOUBLE_EQ(at18->p3, 0.05);
}

TEST(AcidData, ANameThatIsAPrefixOfAnEarlierLongerNameFindsTheLongerOne)
{
    // Formic lists NaClO4 before NaCl: the substring lookup of "NaCl" stops at "NaClO4".
    const auto entry = smallFile().backgroundEntry("25", "Formic", "NaCl");
    ASSERT_TRUE(entry.ok()) << entry.error();
    EXPECT_DOUBLE_EQ(entry->p3, 0.20);
}

TEST(AcidData, MissingPartsAndBadCellsAreNamed)
{
    const AcidData data = smallFile();
    struct Case {
        Result<BackgroundEntry> result;
        const char* message;
    } cases[] = {
        { data.backgroundEntry("30", "Acetic", "NaCl"), "small_ab_input.txt has no temperature block \"{30}\"." },
        { data.backgroundEntry("25", "Lactic", "NaCl"),
            "small_ab_input.txt: the block \"{25}\" holds no acid \"Lactic\"." },
        { data.backgroundEntry("18", "Acetic", "MgCl2"),
            "small_ab_input.txt: acid \"Acetic\" has no background \"MgCl2\" in the block \"{18}\"." },
        { data.backgroundEntry("25", "Formic", "KNO3"),
            "small_ab_input.txt, line 9, cell 3: \"0.1x\" is not a valid number" },
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.result.ok());
        EXPECT_EQ(c.result.error(), c.message);
    }
    EXPECT_EQ(
        data.conversion("LiCl").error(), "small_ab_input.txt: the \"[Conversion\" section has no line for \"LiCl\".");
    EXPECT_EQ(data.activity("KCl").error(), "small_ab_input.txt: the \"[Activity\" section has no line for \"KCl\".");
    const AcidData bare = AcidData::FromRaw("{25}\tx\r\nAcetic\tNaCl\t4.7\t0\t0\r\n");
    EXPECT_EQ(bare.conversion("NaCl").error(), "AB_input.txt has no section \"[Conversion\".");
    EXPECT_EQ(bare.seaRecord("Acetic").error(), "AB_input.txt has no section \"[acids]\".");
    EXPECT_FALSE(AcidData::Load("fixtures/no_such_file.txt").ok());

    // A cell of the file is named by its line, and its control characters show
    // as escapes.
    const AcidData weak = AcidData::FromRaw("[Weak\tKa1\tKa2\r\nOxalic\t5.37E-2\t-1\r\n");
    EXPECT_EQ(weak.weakDissociationConstants("Oxalic").error(),
        "AB_input.txt, line 2, cell 3: acid \"Oxalic\", Ka2 must be a positive number, not -1.");
    const AcidData control = AcidData::FromRaw("{25}\tx\r\nAcetic\tNaCl\t4\x01x\t0\t0\r\n");
    EXPECT_EQ(control.backgroundEntry("25", "Acetic", "NaCl").error(),
        "AB_input.txt, line 2, cell 2: \"4\\x01x\" is not a valid number");
    EXPECT_EQ(AcidData::FromRaw("[Conversion\ta\tb\r\nNaCl\t\t-0.017\r\n").conversion("NaCl").error(),
        "AB_input.txt, line 2, cell 2: a number was expected, the cell is empty");
}

TEST(AcidData, SeaRecordTakesItsOwnRowsOnly)
{
    const AcidData data = smallFile();
    const auto oxalic = data.seaRecord("Oxalic");
    ASSERT_TRUE(oxalic.ok()) << oxalic.error();
    EXPECT_EQ(oxalic->typeCode, "KD");
    EXPECT_EQ(oxalic->order, 2);
    EXPECT_EQ(oxalic->constants, (ConstantSet { 1.40, 4.25, 0, 0 }));
    EXPECT_DOUBLE_EQ(oxalic->a[1], -0.8);
    EXPECT_DOUBLE_EQ(oxalic->c[1], 0.002);
    const auto ammonia = data.seaRecord("Ammonia");
    ASSERT_TRUE(ammonia.ok());
    EXPECT_EQ(ammonia->typeCode, "BP");
    EXPECT_EQ(ammonia->constants, (ConstantSet { 9.244, 0, 0, 0 }));
    EXPECT_TRUE(data.seaRecord("Hydrogensulfide").ok());
    EXPECT_FALSE(data.seaRecord("Acetic").ok());
}

TEST(AcidData, WeakConversionAndActivityLines)
{
    const AcidData data = smallFile();
    const auto ka = data.weakDissociationConstants("Oxalic");
    ASSERT_TRUE(ka.ok()) << ka.error();
    EXPECT_EQ(*ka, (std::vector<double> { 5.37e-2, 5.62e-5 }));
    const auto conversion = data.conversion("NaClO4");
    ASSERT_TRUE(conversion.ok());
    EXPECT_DOUBLE_EQ(conversion->b, -0.03);
    const auto q = data.activity("LiCl");
    ASSERT_TRUE(q.ok());
    EXPECT_EQ(*q, (ActivityLine { 0.15, 0.0, 0.0, 0.10 }));
}

TEST(BackgroundCoefficient, SixBuiltInPairs)
{
    EXPECT_EQ(BackgroundCoefficient("NaCl", "25"), 0.2664);
    EXPECT_EQ(BackgroundCoefficient("NaCl", "18"), 0.2615);
    EXPECT_EQ(BackgroundCoefficient("KNO3", "25"), 0.0494);
    EXPECT_EQ(BackgroundCoefficient("NaNO3", "25"), 0.1783);
    EXPECT_FALSE(BackgroundCoefficient("NaClO4", "25"));
    EXPECT_FALSE(BackgroundCoefficient("NaCl", "25.0"));
}

} // namespace
} // namespace veltrane::proteon

namespace veltrane::proteon {
namespace {

TEST(AcidData, ListsEndAtTheNextPartOfTheFile)
{
    // "[Weak" followed by another part without an empty first cell, and a
    // temperature block after "[acids]".
    const AcidData data
        = AcidData::FromRaw("[acids]\tK\r\nOxalic\t1.4\t0\t0\t0\tKD\r\n{25}\tbackground\r\n"
                            "[Weak\tKa1\r\nAcetic\t1.75E-5\r\n[Conversion\ta\tb\r\nNaCl\t0\t-0.018\r\n");
    EXPECT_EQ(data.organicNames(false), std::vector<std::string> { "Oxalic" });
    EXPECT_EQ(data.weakAcids(), std::vector<std::string> { "Acetic" });
}

} // namespace
} // namespace veltrane::proteon
