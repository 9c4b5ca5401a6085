#pragma once
// Dissociation constant of an acid in a single background electrolyte as a
// function of molality, on the molal and the molar scale.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/model/message.h"
#include "common/model/result.h"
#include "proteon/model/acid_data.h"

namespace veltrane::proteon {

//! Debye-Hückel osmotic slope Aφ (kg^½ mol^-½) at T in K; a fit of the
//! Bradley-Pitzer (1979) values, 0.391 at 25 °C.
double OsmoticSlope(double kelvin);

struct BackgroundPk {
    double pKc = 0.0; // molar scale
    double pKm = 0.0; // molal scale
};

//! pKm and pKc of an acid at molality m of a background: a Pitzer-form
//! Debye-Hückel term, the file's p3 and p4, the built-in B* and the molal-to-molar
//! conversion coefficient b of the "[Conversion" line.
BackgroundPk BackgroundPkAt(double molality, const BackgroundEntry& entry, double bStar, double b, double aPhi);

//! Fails with the warning "Limit of used equation is 2 molal" when a molality
//! field is above 2; the value is kept.
Status MolalityFieldCheck(double molality);

struct BackgroundPkRow {
    double molality = 0.0;
    BackgroundPk pk;
};

struct BackgroundPkTable {
    std::string acid;
    std::string background;
    double pK0 = 0.0;
    std::vector<BackgroundPkRow> rows;
};

//! The table of one acid on one background over the value column `molalityTexts`
//! (the texts of the molality column, read as numbers). Fails with a message
//! naming what is missing: the block, the acid, the background, its B* at this
//! temperature, or its "[Conversion" line.
Result<BackgroundPkTable> BackgroundPkSweep(const AcidData& data, std::string_view temperature, std::string_view acid,
    std::string_view background, const std::vector<std::string>& molalityTexts);

//! "Protonation of " + acid + " acid on background " + background.
std::string BackgroundChartCaption(std::string_view acid, std::string_view background);
//! "Protonation constants (on background " + background + ")", the caption of a comparison.
std::string ComparisonChartCaption(std::string_view background);

inline constexpr int kMaxComparedAcids = 5;

//! The compare-acids operation: each acid (at most five) on its first
//! background, in the order given.
Result<std::vector<BackgroundPkTable>> CompareAcids(const AcidData& data, std::string_view temperature,
    const std::vector<std::string>& acids, const std::vector<std::string>& molalityTexts);

} // namespace veltrane::proteon
