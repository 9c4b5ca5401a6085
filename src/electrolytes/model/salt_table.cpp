#include "electrolytes/model/salt_table.h"

#include <cmath>

#include "common/model/number_parse.h"
#include "common/model/number_text.h"
#include "common/model/sweep_rows.h"
#include "electrolytes/model/salt_models.h"

namespace veltrane::electrolytes {

std::string SaltModelName(SaltModel model)
{
    return model == SaltModel::Pitzer ? "Pitzer" : "Lin -Tseng-Lee";
}

std::string SaltSeriesTitle(SaltModel model)
{
    return model == SaltModel::Pitzer ? "Pitzer" : "LTL";
}

std::string SaltTableRow::gammaText() const
{
    return TruncatedDecimals(gamma, 4);
}
std::string SaltTableRow::lgGammaText() const
{
    return TruncatedDecimals(lgGamma, 4);
}
std::string SaltTableRow::phiText() const
{
    return TruncatedDecimals(phi, 4);
}
std::string SaltTableRow::waterActivityText() const
{
    return TruncatedDecimals(waterActivity, 4);
}

SaltTable CalculateTable(const SaltRecord& salt, SaltModel model, RangeTexts range, int points)
{
    SaltTable table;
    auto stop = [&]() -> SaltTable {
        table.stopped = true;
        table.range = range;
        return table;
    };

    if (!ValidPointCount(points)) {
        table.messages.push_back(ErrorMessage(PointCountMessage(points)));
        return stop();
    }
    if (!CheckRange(range, ReversedRange::StepBelowEnd, table.messages))
        return stop();

    const bool pitzer = model == SaltModel::Pitzer;
    const double mMax = pitzer ? salt.pitzerMax : salt.ltlMax;
    const std::string& mMaxText = pitzer ? salt.pitzerMaxText : salt.ltlMaxText;
    if (mMax == 0) {
        table.messages.push_back(Attention(
            std::string(pitzer ? "There are no Pitzer data\r\nfor " : "There are no Lin-Tseng-Lee data\r\nfor ")
                + salt.name,
            true));
        return stop();
    }
    if (ParseDouble(range.end).valueOr(0) > mMax) {
        range.end = mMaxText;
        table.messages.push_back(
            Attention("Maximum electrolyte " + salt.name + " concentration for " + SaltModelName(model) + "\r\n"
                    + "is more than the concentration limit (" + mMaxText + " molal)\r\n" + "of used equation",
                false, kAttentionMixedCaption));
        // The calculation goes on with the end at m max, unless the start lies
        // above it too.
        if (ParseDouble(range.start).valueOr(0) >= mMax) {
            table.messages.push_back(Attention("The initial concentration is not below the concentration limit ("
                    + mMaxText + " molal) of used equation",
                true, kAttentionMixedCaption));
            return stop();
        }
    }

    const auto grid = MolalityGridRows(range.start, range.end, points);
    if (!grid) {
        table.messages.push_back(ErrorMessage(grid.error()));
        return stop();
    }
    table.rows.reserve(grid->size());
    for (const std::string& text : *grid) {
        const auto m = ParseDouble(text);
        if (!m)
            continue; // a row the grid left empty
        SaltTableRow row;
        row.molalityText = text;
        row.molality = *m;
        row.ionicStrength = IonicStrength(salt, *m);
        if (pitzer) {
            row.lnGamma = PitzerLnGamma(salt, row.ionicStrength, *m);
            row.phi = PitzerPhi(salt, row.ionicStrength, *m);
        } else {
            row.lnGamma = LtlLnGamma(salt, row.ionicStrength, *m);
            row.phi = LtlPhi(salt, row.ionicStrength, *m);
        }
        row.gamma = detail::ModelExp(row.lnGamma);
        row.lgGamma = row.lnGamma * kLg;
        row.waterActivity = WaterActivity(row.phi, *m, salt.nu());
        if (!std::isfinite(row.gamma) || !std::isfinite(row.lgGamma) || !std::isfinite(row.phi)
            || !std::isfinite(row.waterActivity)) {
            // Parameters out of all proportion overflow the equation: the table
            // ends at the last molality with finite figures.
            const bool none = table.rows.empty();
            table.messages.push_back(Attention("The " + SaltModelName(model) + " parameters of " + salt.name
                    + " in ELS_input.txt give no finite activity coefficient at " + text + " mol/kg"
                    + (none ? "" : "; the table ends at the molality before"),
                none, kAttentionMixedCaption));
            if (none)
                return stop();
            break;
        }
        table.rows.push_back(std::move(row));
    }
    table.range = range;
    return table;
}

SaltComparison CompareModels(const SaltRecord& salt, SaltModel selected, RangeTexts range, int points)
{
    SaltComparison comparison;
    const SaltModel other = selected == SaltModel::Pitzer ? SaltModel::LinTsengLee : SaltModel::Pitzer;
    for (SaltModel model : { other, selected }) {
        SaltTable table = CalculateTable(salt, model, range, points);
        range = table.range;
        comparison.messages.insert(comparison.messages.end(), table.messages.begin(), table.messages.end());
        if (!table.stopped)
            comparison.series.push_back({ SaltSeriesTitle(model), salt.name, model, std::move(table) });
    }
    comparison.range = range;
    return comparison;
}

Result<SaltComparison> CompareSalts(
    const ElsData& data, const std::vector<std::string>& salts, SaltModel model, RangeTexts range, int points)
{
    if (salts.empty())
        return Failure { "Tick at least one electrolyte to compare." };
    if (static_cast<int>(salts.size()) > kMaxCompared)
        return Failure { "At most " + std::to_string(kMaxCompared) + " electrolytes can be compared at once." };
    SaltComparison comparison;
    if (!CheckRange(range, ReversedRange::StepBelowEnd, comparison.messages)) {
        comparison.range = range;
        return comparison;
    }
    for (const std::string& name : salts) {
        const auto salt = SelectSalt(data, name);
        if (!salt) {
            comparison.messages.push_back(ErrorMessage(salt.error(), false));
            continue;
        }
        SaltTable table = CalculateTable(*salt, model, range, points);
        comparison.messages.insert(comparison.messages.end(), table.messages.begin(), table.messages.end());
        if (!table.stopped)
            comparison.series.push_back({ name, name, model, std::move(table) });
    }
    comparison.range = range; // the end restored after each salt
    return comparison;
}

} // namespace veltrane::electrolytes
