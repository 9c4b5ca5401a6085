#pragma once
// The acid data file AB_input.txt: temperature blocks of acids in background
// electrolytes, the "[acids]"/"[bases]"/"[inorganic acid]" records of sea-water
// constants, the "[Weak" section of dissociation constants, and the
// "[Conversion" and "[Activity" lines of background electrolytes. Everything is
// read from the cleaned text by cells and chained section lookups; a lookup
// finds a key as a plain substring, so a name that is a prefix of a longer name
// written earlier in the same section is found at the longer one.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/model/data_text.h"
#include "common/model/result.h"
#include "proteon/model/constant_conversion.h"

namespace veltrane::proteon {

inline constexpr std::string_view kAcidDataFile = "AB_input.txt";

//! One background of an acid in a temperature block.
struct BackgroundEntry {
    double pK0 = 0.0; // thermodynamic pK
    double p3 = 0.0;
    double p4 = 0.0;
};

//! A record of "[acids]", "[bases]" or "[inorganic acid]": the stored constants,
//! their salinity coefficients and the type code.
struct SeaRecord {
    ConstantSet constants {}; // K1..K4, 0 beyond the record
    std::array<double, 4> a {}, b {}, c {}; // V_j(S) = K_j + a_j √S + b_j S + c_j S^1.5
    std::string typeCode;
    int order = 0;
};

//! "[Conversion" line of a background: coefficients a and b.
struct ConversionLine {
    double a = 0.0;
    double b = 0.0;
    int line = 0; //!< the line of the file (from 1)
};

//! "[Activity" line of a background: q0..q3.
using ActivityLine = std::array<double, 4>;

class AcidData {
public:
    AcidData() = default;
    //! Reads and cleans the file; a missing or unreadable file fails naming it.
    static Result<AcidData> Load(const std::filesystem::path& file);
    //! From a raw text (tests, benchmarks); `fileName` goes into messages.
    static AcidData FromRaw(std::string_view raw, std::string fileName = std::string(kAcidDataFile));

    const DataText& text() const { return m_text; }
    const std::string& fileName() const { return m_fileName; }

    //! Temperatures t of every "{t}" block header, in file order.
    std::vector<std::string> temperatures() const;
    //! The line (from 1) of the block header "{t}"; 0 when there is none.
    int blockLine(std::string_view temperature) const;
    //! Acids of the block "{t}": the first cells of rows 2, 3, … until a row
    //! holding "{" or "[", empty ones skipped. Empty when the block is missing.
    std::vector<std::string> acidsAt(std::string_view temperature) const;
    //! Backgrounds of an acid in the block "{t}".
    std::vector<std::string> backgroundsOf(std::string_view temperature, std::string_view acid) const;
    //! pK0, p3 and p4 of an acid on a background; fails naming what is missing
    //! or which cell is not a number.
    Result<BackgroundEntry> backgroundEntry(
        std::string_view temperature, std::string_view acid, std::string_view background) const;

    //! Names of the "[acids]" (or "[bases]") section.
    std::vector<std::string> organicNames(bool bases) const;
    //! Names of the "[inorganic acid]" section (without the built-in equations).
    std::vector<std::string> inorganicSectionNames() const;
    //! The record of a sea-water name, looked up from the "[acids]" header on.
    Result<SeaRecord> seaRecord(std::string_view name) const;

    //! Acids of the "[Weak" section.
    std::vector<std::string> weakAcids() const;
    //! Ka_1..Ka_n (numbers, not logarithms) of an acid of the "[Weak" section.
    Result<std::vector<double>> weakDissociationConstants(std::string_view acid) const;

    //! Backgrounds of the "[Activity" section.
    std::vector<std::string> activityBackgrounds() const;
    Result<ConversionLine> conversion(std::string_view background) const;
    Result<ActivityLine> activity(std::string_view background) const;

    //! Whether the name occurs anywhere in the file.
    bool mentions(std::string_view name) const { return !name.empty() && m_text.contains(name); }

private:
    //! A section that must exist, or a message naming it.
    Result<DataText> requiredSection(const DataText& in, std::string_view key, std::string_view what) const;
    //! The number in a cell, or a message naming the file, the line and the cell.
    Result<double> number(const DataText& view, int column, int row) const;
    //! "AB_input.txt, line 9, cell 3": where a cell stands.
    std::string cellPlace(const DataText& view, int column, int row) const;

    DataText m_text;
    std::string m_fileName = std::string(kAcidDataFile);
};

//! B* of a background at a temperature (the temperature text as written in the
//! file), from the built-in table of six pairs; empty when the pair is not there.
std::optional<double> BackgroundCoefficient(std::string_view background, std::string_view temperature);

} // namespace veltrane::proteon
