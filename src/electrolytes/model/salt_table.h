#pragma once
// The molality sweep of a single salt (mean activity coefficient, osmotic
// coefficient, water activity) with either model, and the comparisons of models
// and of salts built on it.

#include <string>
#include <vector>

#include "common/model/message.h"
#include "common/model/result.h"
#include "electrolytes/model/els_data.h"
#include "electrolytes/model/sweep_range.h"

namespace veltrane::electrolytes {

enum class SaltModel { Pitzer, LinTsengLee };

//! "Pitzer" or "Lin -Tseng-Lee", as the messages and saved tables name the model.
std::string SaltModelName(SaltModel model);
//! "Pitzer" or "LTL", the chart series titles.
std::string SaltSeriesTitle(SaltModel model);

struct SaltTableRow {
    std::string molalityText; // the grid text the row was calculated from
    double molality = 0;
    double ionicStrength = 0;
    double lnGamma = 0;
    double gamma = 1;
    double lgGamma = 0;
    double phi = 1;
    double waterActivity = 1;

    // The table texts: shortest decimal form cut after four decimals.
    std::string gammaText() const;
    std::string lgGammaText() const;
    std::string phiText() const;
    std::string waterActivityText() const;
};

struct SaltTable {
    std::vector<SaltTableRow> rows;
    Messages messages;
    RangeTexts range; // the range edits after the calculation
    bool stopped = false; // a check refused the calculation
};

//! The molality sweep of `salt` with `model` over `range` in `points` rows:
//! range check, no-data check, the end cut to the model's m max, the molality
//! grid (N rows cut after three decimals, the last the end text), and per row
//! γ±, lg γ± = ln γ± × 0.43429, φ and a_w.
SaltTable CalculateTable(const SaltRecord& salt, SaltModel model, RangeTexts range, int points);

struct SaltSeries {
    std::string title; // "LTL" / "Pitzer", or the salt's name
    std::string salt;
    SaltModel model = SaltModel::Pitzer;
    SaltTable table;
};

struct SaltComparison {
    std::vector<SaltSeries> series;
    Messages messages;
    RangeTexts range;
};

//! Both models for one salt, the one not selected first; the end cut of the
//! first carries over to the second, as two calculations in a row do.
SaltComparison CompareModels(const SaltRecord& salt, SaltModel selected, RangeTexts range, int points);

//! Largest number of curves a comparison draws.
inline constexpr int kMaxCompared = 5;

//! Up to five salts in the given order with one model, each into its own
//! series titled with the salt's name; the end is restored after each salt.
Result<SaltComparison> CompareSalts(
    const ElsData& data, const std::vector<std::string>& salts, SaltModel model, RangeTexts range, int points);

} // namespace veltrane::electrolytes
