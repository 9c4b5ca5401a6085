// Oxygen in electrolyte solutions: the shipped O2_input.txt, the reader, the
// three sweeps with their messages and the comparison.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "brenna/model/electrolyte.h"
#include "common/model/gas_pure_water.h"

using namespace veltrane;
using namespace veltrane::brenna;
using namespace veltrane::gas;

namespace {

ElectrolyteData Shipped()
{
    auto data = ElectrolyteData::Load(std::string(VELTRANE_SOURCE_DIR) + "/data/brenna/O2_input.txt");
    EXPECT_TRUE(data.ok()) << data.error();
    return data.ok() ? *data : ElectrolyteData {};
}

ElectrolyteData Fixture(const char* name)
{
    auto data = ElectrolyteData::Load(std::string("fixtures/") + name);
    EXPECT_TRUE(data.ok()) << data.error();
    return data.ok() ? *data : ElectrolyteData {};
}

ElectrolyteInputs Inputs(const char* name, ElectrolyteSweep sweep)
{
    ElectrolyteInputs in;
    in.name = name;
    in.sweep = sweep;
    return in;
}

TEST(ElectrolyteFile, ShippedFileReadsWhole)
{
    const auto data = Shipped();
    const auto names = data.names();
    ASSERT_GE(names.size(), 20u);
    EXPECT_EQ(names.front(), "NaCl");
    for (const auto& name : names) {
        const auto* e = data.find(name);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->error.empty()) << e->error;
        EXPECT_FALSE(e->limit.has_value()) << name; // the sources give no limit
    }
    // Weisenberger & Schumpe (1996): NaCl, K_S = 0.1143 + 0.0318 l/mol (decadic).
    EXPECT_NEAR(data.find("NaCl")->k1Molar, std::log(10.0) * 0.1461, 1e-5);
    EXPECT_NEAR(data.find("KCl")->k1Molar, std::log(10.0) * (0.0922 + 0.0318), 1e-5);
    EXPECT_NEAR(data.find("Na2SO4")->molarMass, 142.04, 0.01);
    for (const char* salt : { "NaCl", "Na2SO4", "MgCl2", "MgSO4" }) {
        ASSERT_TRUE(data.hasTemperatureData(salt)) << salt;
        const auto* s = data.section(salt);
        EXPECT_TRUE(s->error.empty());
        EXPECT_EQ(s->lines.back().t, 45);
        EXPECT_EQ(s->lines.front().t, ElectrolyteTemperatureRange(salt).first);
    }
    EXPECT_FALSE(data.hasTemperatureData("KCl"));
}

TEST(ElectrolyteFile, BadNumberNamesFileLineAndField)
{
    const auto data = Fixture("bad_number.txt");
    ASSERT_EQ(data.names().size(), 2u);
    EXPECT_TRUE(data.find("Good")->error.empty());
    EXPECT_EQ(data.find("Bad")->error, "bad_number.txt, line 6, field 3: \"4.7x\" is not a valid number");
    const auto r = CalculateElectrolyte(data, Inputs("Bad", ElectrolyteSweep::Concentration));
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_TRUE(r.messages[0].stops);
    // The good entry still works.
    EXPECT_FALSE(CalculateElectrolyte(data, Inputs("Good", ElectrolyteSweep::Concentration)).stopped());
}

TEST(ElectrolyteFile, MissingFileIsNamed)
{
    auto data = ElectrolyteData::Load("fixtures/no_such_O2_input.txt");
    ASSERT_FALSE(data.ok());
    EXPECT_NE(data.error().find("no_such_O2_input.txt"), std::string::npos);
}

TEST(ElectrolyteFile, AFileWithoutElectrolytesIsRefusedNamingIt)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "veltrane_empty_o2_input";
    std::filesystem::create_directories(folder);
    for (const char* text : { "", "\r\n  \r\n", "<a comment only>\r\n" }) {
        std::ofstream(folder / "O2_input.txt", std::ios::binary) << text;
        const auto data = ElectrolyteData::Load(folder / "O2_input.txt");
        ASSERT_FALSE(data.ok()) << text;
        EXPECT_EQ(data.error().rfind("O2_input.txt holds no data", 0), 0U) << data.error();
    }
    std::filesystem::remove_all(folder);
}

TEST(ElectrolyteSweeps, NaClTemperatureSweepAt25)
{
    const auto data = Shipped();
    auto in = Inputs("NaCl", ElectrolyteSweep::Temperature);
    in.temStart = "0";
    in.temEnd = "45";
    in.points = "9";
    const auto r = CalculateElectrolyte(data, in);
    ASSERT_TRUE(r.messages.empty());
    ASSERT_EQ(r.value.size(), 10u);
    EXPECT_EQ(r.column0[5], "25.00");
    const double T = 298.15;
    const double lnGamma = 0.8 * (-48.4462 + 2338.281 / T + 7.1783 * std::log(T))
        + 0.64 * (5.72922 - 260.89 / T - 0.85431 * std::log(T));
    const double cw = (0.1368 * T - 110.313) / (1 - 0.004252 * T);
    const double expected = cw / std::exp(lnGamma); // µmol per kg of water
    EXPECT_NEAR(r.value[5], expected, 1e-3);
    EXPECT_NEAR(r.second[5], expected / cw, 1e-6);
}

TEST(ElectrolyteSweeps, TemperatureRangeMessages)
{
    const auto data = Shipped();
    auto in = Inputs("NaCl", ElectrolyteSweep::Temperature);
    in.temStart = "0";
    in.temEnd = "46";
    auto r = CalculateElectrolyte(data, in);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text,
        "appropriate temperature range \r\nis 0-45 deegrees Celsium (273.15-318.15 K)\r\n"
        "define more exactly temperature range.");
    EXPECT_EQ(r.messages[0].caption, "ATTENTION!");
    EXPECT_TRUE(r.messages[0].stops);
    EXPECT_TRUE(r.value.empty());

    in.name = "Na2SO4";
    in.temEnd = "25";
    r = CalculateElectrolyte(data, in);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(r.messages[0].text.find("is 5-45 deegrees"), std::string::npos);
    EXPECT_TRUE(r.value.empty());
}

TEST(ElectrolyteSweeps, ConcentrationAt25UsesTheFileConstants)
{
    const auto data = Shipped();
    auto in = Inputs("KCl", ElectrolyteSweep::Concentration);
    const auto sel = SelectElectrolyte(data, in);
    EXPECT_FALSE(sel.temperatureSweepOffered);
    EXPECT_EQ(in.temEnd, "25");
    in.concEnd = "1";
    in.points = "10";
    const auto r = CalculateElectrolyte(data, in);
    ASSERT_TRUE(r.messages.empty());
    const double k1 = data.find("KCl")->k1Molal;
    EXPECT_NEAR(r.value.back(), 258.9 * std::exp(-k1), 1e-3);
    EXPECT_NEAR(r.second.back(), r.value.back() / 258.9, 1e-12);
}

TEST(ElectrolyteSweeps, ConcentrationAboveLimitStopsAtFirstOffendingRow)
{
    const auto data = Fixture("limit_of_one_molal.txt");
    auto in = Inputs("SaltA", ElectrolyteSweep::Concentration);
    in.name = "SaltB";
    in.temEndEnabled = false;
    in.concEnd = "2";
    in.points = "10";
    const auto r = CalculateElectrolyte(data, in);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text,
        "Maximum electrolyte concentration is\r\nmore than the concentration limit of used "
        "equation\r\n(1mol/Kg water ~ 100g/Kg water)");
    EXPECT_EQ(r.value.size(), 6u); // 0 .. 1.0 computed, 1.2 stops
}

TEST(ElectrolyteSweeps, AbsurdCoefficientEndsTheRowsAtTheLastFiniteOneNamingSaltAndFile)
{
    // A salting coefficient of -100000 kg²/mol² puts ln(C0/C) at -4000 by
    // 0.2 mol/kg, past what the series exponential can sum.
    const auto data = ElectrolyteData::Parse("<absurd>\r\nLiCl\t\t0.24611\t-100000\t\t42.39\r\n\t\t(0.24684)\t(0)\r\n");
    const struct {
        const char* from;
        std::size_t rows;
        bool stops;
    } kCases[] = { { "0", 1, false }, { "0.2", 0, true } };
    for (const auto& c : kCases) {
        auto in = Inputs("LiCl", ElectrolyteSweep::Concentration);
        SelectElectrolyte(data, in);
        in.concStart = c.from;
        in.points = "5";
        const auto r = CalculateElectrolyte(data, in);
        ASSERT_EQ(r.value.size(), c.rows) << c.from;
        for (std::size_t i = 0; i < r.value.size(); ++i)
            EXPECT_TRUE(std::isfinite(r.value[i]) && std::isfinite(r.second[i])) << c.from;
        ASSERT_EQ(r.messages.size(), 1u) << c.from;
        EXPECT_EQ(r.messages[0].stops, c.stops) << c.from;
        const std::string& text = r.messages[0].text;
        EXPECT_NE(text.find("LiCl in O2_input.txt"), std::string::npos) << text;
        EXPECT_NE(text.find("at " + r.column0[c.rows] + " mol/kg water"), std::string::npos) << text;
    }
}

TEST(ElectrolyteSweeps, ConcentrationAtAnotherTemperatureInterpolatesTheSection)
{
    const auto data = Fixture("limit_of_one_molal.txt");
    auto in = Inputs("SaltB", ElectrolyteSweep::Concentration);
    in.concEnd = "0.5";
    in.points = "Single point";
    in.concStart = "0.5";
    in.temEnd = "15";
    auto r = CalculateElectrolyte(data, in);
    ASSERT_TRUE(r.messages.empty());
    const double l = 0.5 * ((5.8 - 0.3 * 0.5) + (5.6 - 0.25 * 0.5));
    EXPECT_NEAR(r.value[0], std::exp(l), 1e-9);

    in.temEnd = "20"; // a line of its own
    r = CalculateElectrolyte(data, in);
    EXPECT_NEAR(r.value[0], std::exp(5.6 - 0.125), 1e-9);

    in.concStart = "0.6"; // above the section's limit of 0.5 mol/kg
    r = CalculateElectrolyte(data, in);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(r.messages[0].text.find("(0.5mol/Kg water ~ 50g/Kg water)"), std::string::npos);

    in.concStart = "0.5";
    in.temEnd = "35";
    r = CalculateElectrolyte(data, in);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "Maximum temperature is more than\r\nthe temperature limit of used equation\r\n30");

    // Below the first line (10 °C) there is no lower line: the section's range is named.
    in.temEnd = "5";
    r = CalculateElectrolyte(data, in);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "Used equation adequate only for\r\nthe temperature range: 10-30");
    EXPECT_TRUE(r.messages[0].stops);
    EXPECT_TRUE(r.value.empty());
}

TEST(ElectrolyteSweeps, FileSectionsAgreeWithTheBuiltInTemperatureSweep)
{
    const auto data = Shipped();
    for (const char* salt : { "NaCl", "Na2SO4", "MgCl2", "MgSO4" }) {
        auto conc = Inputs(salt, ElectrolyteSweep::Concentration);
        conc.temEnd = "20";
        conc.concStart = "0.5";
        conc.points = "Single point";
        const auto a = CalculateElectrolyte(data, conc);
        auto temp = Inputs(salt, ElectrolyteSweep::Temperature);
        temp.temStart = "20";
        temp.temEnd = "20";
        temp.concEnd = "0.5";
        temp.points = "Single point";
        const auto b = CalculateElectrolyte(data, temp);
        ASSERT_EQ(a.value.size(), 1u) << salt;
        ASSERT_EQ(b.value.size(), 1u) << salt;
        EXPECT_NEAR(a.value[0], b.value[0], 1e-3) << salt;
    }
}

TEST(ElectrolyteSelection, MolPerLitreNotOfferedInTemperatureSweepOfBuiltInSalts)
{
    const auto data = Shipped();
    auto in = Inputs("MgSO4", ElectrolyteSweep::Temperature);
    EXPECT_FALSE(SelectElectrolyte(data, in).molPerLitreOffered);
    in.sweep = ElectrolyteSweep::Concentration;
    EXPECT_TRUE(SelectElectrolyte(data, in).molPerLitreOffered);
}

TEST(ElectrolyteCompare, AtMostFiveTicksAndRunsInOrder)
{
    std::vector<bool> ticked(8, false);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(TickElectrolyte(ticked, i, true));
    EXPECT_FALSE(TickElectrolyte(ticked, 5, true));
    EXPECT_FALSE(ticked[5]);
    EXPECT_TRUE(TickElectrolyte(ticked, 0, false));
    EXPECT_TRUE(TickElectrolyte(ticked, 5, true));

    const auto data = Shipped();
    ElectrolyteInputs in;
    in.points = "10";
    auto runs = CompareElectrolytes(data, in, { "KCl", "NaCl" });
    ASSERT_TRUE(runs.ok());
    ASSERT_EQ(runs->size(), 2u);
    EXPECT_EQ((*runs)[0].name, "KCl");
    EXPECT_EQ((*runs)[0].rows.value.size(), 11u);
    EXPECT_GT((*runs)[0].rows.value.back(), (*runs)[1].rows.value.back()); // NaCl salts out more
    EXPECT_FALSE(CompareElectrolytes(data, in, { "a", "b", "c", "d", "e", "f" }).ok());

    const auto two = TwoElectrolyteTable((*runs)[0], (*runs)[1], true);
    ASSERT_EQ(two.size(), 11u);
    EXPECT_EQ(*two.back()[1], (*runs)[1].rows.second.back());
}

} // namespace
