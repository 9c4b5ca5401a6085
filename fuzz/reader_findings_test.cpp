// Inputs the fuzzing found that readers accepted or reported badly, each from
// the regression corpus tests/fixtures/fuzz/<reader>/: line ends, values a
// calculation cannot use, folders and empty files in place of data files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "brenna/model/electrolyte_data.h"
#include "common/model/text_file.h"
#include "electrolytes/model/els_data.h"
#include "proteon/model/acid_data.h"
#include "proteon/model/molecule_structure.h"

namespace {

namespace fs = std::filesystem;
using namespace veltrane;

const fs::path kSource = VELTRANE_SOURCE_DIR;
const fs::path kCorpus = kSource / "tests" / "fixtures" / "fuzz";

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

// The text with every line end (CR LF, LF or CR) replaced by `end`.
std::string WithLineEnds(std::string_view text, std::string_view end)
{
    std::string out;
    for (const std::string& line : SplitLines(text)) {
        out += line;
        out += end;
    }
    return out;
}

// The shipped data files read the same with CR LF, LF and CR alone.
TEST(LineEnds, ShippedDataFilesReadAlikeWithEveryLineEnd)
{
    const std::string o2 = ReadBytes(kSource / "data" / "brenna" / "O2_input.txt");
    const std::string ab = ReadBytes(kSource / "data" / "proteon" / "AB_input.txt");
    const std::string els = ReadBytes(kSource / "data" / "electrolytes" / "ELS_input.txt");
    ASSERT_FALSE(o2.empty() || ab.empty() || els.empty());

    const auto o2Crlf = brenna::ElectrolyteData::Parse(WithLineEnds(o2, "\r\n"));
    const auto abCrlf = proteon::AcidData::FromRaw(WithLineEnds(ab, "\r\n"));
    const auto elsCrlf = electrolytes::ElsDataFromText(WithLineEnds(els, "\r\n"));
    ASSERT_GT(o2Crlf.names().size(), 3u);
    ASSERT_GT(abCrlf.weakAcids().size(), 3u);
    ASSERT_GT(electrolytes::LoadSaltList(elsCrlf).size(), 3u);
    for (const std::string_view end : { "\n", "\r" }) {
        const auto o2Other = brenna::ElectrolyteData::Parse(WithLineEnds(o2, end));
        EXPECT_EQ(o2Other.names(), o2Crlf.names());
        for (const std::string& name : o2Crlf.names()) {
            EXPECT_EQ(o2Other.find(name)->k1Molal, o2Crlf.find(name)->k1Molal) << name;
            EXPECT_EQ(o2Other.hasTemperatureData(name), o2Crlf.hasTemperatureData(name)) << name;
        }
        const auto abOther = proteon::AcidData::FromRaw(WithLineEnds(ab, end));
        EXPECT_EQ(abOther.weakAcids(), abCrlf.weakAcids());
        EXPECT_EQ(abOther.temperatures(), abCrlf.temperatures());
        EXPECT_EQ(abOther.organicNames(false), abCrlf.organicNames(false));
        const auto elsOther = electrolytes::ElsDataFromText(WithLineEnds(els, end));
        EXPECT_EQ(electrolytes::LoadSaltList(elsOther), electrolytes::LoadSaltList(elsCrlf));
        EXPECT_EQ(electrolytes::LoadBackgroundList(elsOther), electrolytes::LoadBackgroundList(elsCrlf));
    }
}

TEST(LineEnds, CrOnlyFixturesReadLikeTheirCrLfOriginals)
{
    const auto o2 = brenna::ElectrolyteData::Load(kCorpus / "o2_input" / "cr_only.txt");
    ASSERT_TRUE(o2.ok()) << o2.error();
    EXPECT_EQ(o2->names(), (std::vector<std::string> { "SaltA", "SaltB" }));
    ASSERT_NE(o2->section("SaltB"), nullptr);
    EXPECT_EQ(o2->section("SaltB")->lines.size(), 3u);
    const auto ab = proteon::AcidData::Load(kCorpus / "ab_input" / "cr_only.txt");
    ASSERT_TRUE(ab.ok()) << ab.error();
    const auto original = proteon::AcidData::Load(kCorpus / "ab_input" / "seed-small_ab_input.txt");
    ASSERT_TRUE(original.ok()) << original.error();
    EXPECT_EQ(ab->temperatures(), original->temperatures());
    EXPECT_EQ(ab->acidsAt("18"), original->acidsAt("18"));
}

// Values a reader used to accept and a calculation could not use: each is
// refused naming the file, the line and the field.
TEST(ReaderRefusals, NameFileLineAndField)
{
    const auto o2 = brenna::ElectrolyteData::Load(kCorpus / "o2_input" / "molar_mass_not_positive.txt");
    ASSERT_TRUE(o2.ok()) << o2.error();
    EXPECT_EQ(o2->find("Zero")->error,
        "molar_mass_not_positive.txt, line 2, field 6 (molar mass): \"0\" g/mol is not above 0");
    EXPECT_EQ(o2->find("Negative")->error,
        "molar_mass_not_positive.txt, line 4, field 6 (molar mass): \"-58.44\" g/mol is not above 0");

    struct Case {
        fs::path file;
        std::string message;
    };
    const Case xyz[] = {
        { "element_54.xyz", "element_54.xyz, line 2, element: 54 is not an element number from 1 to 53" },
        { "coordinate_1e39.xyz",
            "coordinate_1e39.xyz, line 2, y: 1E39 is outside the range of a stored coordinate (-3.4E38 to 3.4E38)" },
    };
    for (const Case& c : xyz) {
        const auto structure = proteon::LoadMoleculeStructure(kCorpus / "xyz" / c.file);
        ASSERT_FALSE(structure.ok()) << c.file;
        EXPECT_EQ(structure.error(), c.message);
    }

    const auto els = electrolytes::LoadElsFile(kCorpus / "els_input" / "ion_m_max_negative_cr_only.txt");
    ASSERT_TRUE(els.ok()) << els.error();
    EXPECT_EQ(electrolytes::SelectIon(*els, "NaCl", "Cl-").error(),
        "ion_m_max_negative_cr_only.txt, line 5 (Cl-), cell 6 (m max): \"-999\" mol/kg is not above 0");
}

// A folder where a data file is expected says it is a folder; a data file of
// comments only is an error, not an empty list.
TEST(ReaderRefusals, FoldersAndEmptyFiles)
{
    const fs::path folder = kCorpus / "els_input";
    const std::string isFolder = folder.string() + " is a folder, not a file.";
    EXPECT_EQ(ReadTextFile(folder).error(), isFolder);
    EXPECT_EQ(brenna::ElectrolyteData::Load(folder).error(), isFolder);
    EXPECT_EQ(proteon::AcidData::Load(folder).error(), isFolder);
    EXPECT_EQ(electrolytes::LoadElsFile(folder).error(), isFolder);
    EXPECT_EQ(proteon::LoadMoleculeStructure(folder).error(), isFolder);

    const fs::path empty = kCorpus / "els_input" / "comments_only.txt";
    const std::string message = "comments_only.txt holds no data (only comments and blanks): " + empty.string();
    EXPECT_EQ(electrolytes::LoadElsFile(empty).error(), message);
    EXPECT_EQ(proteon::AcidData::Load(empty).error(), message);
}

} // namespace
