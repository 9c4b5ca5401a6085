#pragma once
// The .spc data file of a speciation system: one item a line, CR LF line ends;
// title, reactant count, names and totals ("%11.6f" mmol/l) of the reactants
// other than hydrogen, the constants ("lg, c1, …, cn"), and the solubility
// products (0 of them when solubility is excluded). A file whose first line
// carries a database tag and whose second line is not a whole number is a
// database record instead.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/model/result.h"
#include "species/model/speciation_profile.h"

namespace veltrane::species {

//! A system as opened: from a .spc file, or from a database record together
//! with the record's seven additional-data lines.
struct OpenedSystem {
    SpeciationProfile profile;
    bool fromDatabase = false;
    std::array<std::string, 7> additionalData {};
};

//! The lines of the data file. Totals are written from the mol/l values × 1000,
//! and the profile's mmol/l values are replaced by that product.
std::vector<std::string> DataFileLines(SpeciationProfile& profile);

//! Writes the data file whole or not at all; the file becomes the profile's file name.
Status WriteDataFile(SpeciationProfile& profile, const std::filesystem::path& file);

//! The system held by the lines of a .spc file (or of a database record when
//! the first line carries "FullQORA" or "MiniQORA" and the second is not a
//! whole number, the reactant count of a .spc file). `fileName` names the file
//! in messages. A file that breaks the limits, has a count that is not a whole
//! number, a number that is not one, or ends early is refused with a message
//! naming the line.
Result<OpenedSystem> ReadDataLines(const std::vector<std::string>& lines, std::string_view fileName);

//! Reads a .spc file or a database record file.
Result<OpenedSystem> ReadDataFile(const std::filesystem::path& file);

//! The lg texts of a system as read from a .spc file (the reader keeps a text
//! that is no number, for the window to refuse at calculation, naming its
//! cell): the first one that is no number fails naming the file, its line and
//! the constant ("bad.spc, line 6, lg beta of constant a: 'N' is not a valid
//! floating point value").
Status CheckLgTexts(const SpeciationProfile& profile, std::string_view fileName);

} // namespace veltrane::species
