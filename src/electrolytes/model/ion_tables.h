#pragma once
// The sweeps of single-ion activity coefficients: over the ionic strength of a
// background electrolyte (molal or molar scale) and over the salinity or
// chlorinity of seawater, and the comparisons of backgrounds and of ions.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/model/message.h"
#include "common/model/result.h"
#include "electrolytes/model/els_data.h"
#include "electrolytes/model/seawater_models.h"
#include "electrolytes/model/sweep_range.h"

namespace veltrane::electrolytes {

struct IonTableRow {
    std::string xText; // the first column: ionic strength, salinity, chlorinity or Im
    double x = 0; // the value the row was calculated from
    double gamma = 1;
    double lgGamma = 0;

    // The table texts: shortest decimal form cut after three decimals.
    std::string gammaText() const;
    std::string lgGammaText() const;
};

struct IonTable {
    std::vector<IonTableRow> rows;
    Messages messages;
    RangeTexts range;
    bool stopped = false; // a check refused the calculation or stopped it at m max
};

//! The limit check made when an ion is selected: an end above the ion's m max
//! becomes m max, with its "ATTENTION!" message. Returns the range to show.
RangeTexts ApplyIonLimit(const IonRecord& ion, RangeTexts range, Messages& messages);

//! The message of an ionic strength above the ion's m max.
std::string IonLimitMessage(const IonRecord& ion);

//! γ of `ion` over the range (ionic strength; with `molar`, the molar ionic
//! strength c and the molar-scale factor of the background's constants): range
//! check, the grid of the molality sweep, and a stop at the first row above the
//! ion's m max, keeping the rows before it.
IonTable CalculateIonTable(
    const IonRecord& ion, const std::optional<MolarConstants>& molar, RangeTexts range, int points);

struct IonSeries {
    std::string title; // the background's or the ion's name
    IonTable table;
};

struct IonComparison {
    std::vector<IonSeries> series;
    Messages messages;
    RangeTexts range;
};

//! The ion on each of the first five backgrounds of the file; a background
//! lacking the ion gives "No data for selected ion …" and no curve. The range
//! is restored after each background.
IonComparison CompareBackgrounds(const ElsData& data, std::string_view ion, bool molar, RangeTexts range, int points);

//! Up to five ions of one background, each into its own series; the range is
//! restored after each ion.
Result<IonComparison> CompareIons(const ElsData& data, std::string_view background,
    const std::vector<std::string>& ions, bool molar, RangeTexts range, int points);

//! How the seawater tab reads and writes its first column.
struct SeawaterScale {
    bool chlorinity = false; // the range is chlorinity, ‰
    bool molalIonicStrength = false; // "Recalculate": the first column is Im
};

//! γ of `ion` in seawater over a salinity (or chlorinity) range in `points`
//! rows of the salinity grid (single-precision steps, first and last rows the
//! texts as typed, all cut after three decimals).
IonTable CalculateSeawaterTable(
    SeawaterModel model, std::string_view ion, const RangeTexts& range, int points, SeawaterScale scale);

//! Up to five seawater ions of one model, each into its own series.
Result<IonComparison> CompareSeawaterIons(SeawaterModel model, const std::vector<std::string>& ions,
    const RangeTexts& range, int points, SeawaterScale scale);

} // namespace veltrane::electrolytes
