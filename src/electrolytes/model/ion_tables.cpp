#include "electrolytes/model/ion_tables.h"

#include <cmath>

#include "common/model/number_parse.h"
#include "common/model/number_text.h"
#include "common/model/sweep_rows.h"
#include "electrolytes/model/ion_models.h"
#include "electrolytes/model/salt_models.h"
#include "electrolytes/model/salt_table.h"

namespace veltrane::electrolytes {

std::string IonTableRow::gammaText() const
{
    return TruncatedDecimals(gamma, 3);
}
std::string IonTableRow::lgGammaText() const
{
    return TruncatedDecimals(lgGamma, 3);
}

std::string IonLimitMessage(const IonRecord& ion)
{
    return "Maximum electrolyte concentration is\r\nmore than the concentration limit of used equation (" + ion.mMaxText
        + " molal)";
}

RangeTexts ApplyIonLimit(const IonRecord& ion, RangeTexts range, Messages& messages)
{
    const auto end = ParseDouble(range.end);
    if (end && *end > ion.mMax) {
        messages.push_back(Attention(IonLimitMessage(ion)));
        range.end = ion.mMaxText;
    }
    return range;
}

IonTable CalculateIonTable(
    const IonRecord& ion, const std::optional<MolarConstants>& molar, RangeTexts range, int points)
{
    IonTable table;
    auto stop = [&]() -> IonTable {
        table.stopped = true;
        table.range = range;
        return table;
    };
    if (!ValidPointCount(points)) {
        table.messages.push_back(ErrorMessage(PointCountMessage(points)));
        return stop();
    }
    if (!CheckRange(range, ReversedRange::Swap, table.messages))
        return stop();
    const auto grid = MolalityGridRows(range.start, range.end, points);
    if (!grid) {
        table.messages.push_back(ErrorMessage(grid.error()));
        return stop();
    }
    for (const std::string& text : *grid) {
        const auto x = ParseDouble(text);
        if (!x)
            continue;
        if (*x > ion.mMax) {
            table.messages.push_back(Attention(IonLimitMessage(ion), true));
            range.end = ion.mMaxText;
            return stop();
        }
        IonTableRow row;
        row.xText = text;
        row.x = *x;
        const double lnGamma = IonLnGamma(ion, *x);
        if (molar) {
            row.gamma = detail::ModelExp(lnGamma) * MolarScaleFactor(*molar, *x);
            row.lgGamma = std::log10(row.gamma);
        } else {
            row.gamma = detail::ModelExp(lnGamma);
            row.lgGamma = lnGamma * kLg;
        }
        if (!std::isfinite(row.gamma) || !std::isfinite(row.lgGamma)) {
            // Parameters out of all proportion overflow the equation (or make
            // the molar-scale factor no positive number): the table ends at
            // the last ionic strength with finite figures.
            const bool none = table.rows.empty();
            table.messages.push_back(Attention("The parameters of " + ion.name + " in the background " + ion.background
                    + " in ELS_input.txt give no finite activity coefficient at ionic strength " + text
                    + (molar ? " mol/l" : " mol/kg") + (none ? "" : "; the table ends at the row before"),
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

namespace {

// One ion on one background as a comparison calculates it; false when the
// background gave no curve.
bool compareOne(const ElsData& data, std::string_view background, std::string_view ion, bool molar,
    const RangeTexts& range, int points, std::string title, IonComparison& comparison)
{
    const auto record = SelectIon(data, background, ion);
    if (!record) {
        const bool missing = record.error() == NoIonDataMessage(ion, background);
        comparison.messages.push_back(missing ? Attention(record.error()) : ErrorMessage(record.error(), false));
        return false;
    }
    std::optional<MolarConstants> constants;
    if (molar) {
        const auto k = LoadMolarConstants(data, background);
        if (!k) {
            comparison.messages.push_back(ErrorMessage(k.error(), false));
            return false;
        }
        constants = *k;
    }
    const RangeTexts limited = ApplyIonLimit(*record, range, comparison.messages);
    IonTable table = CalculateIonTable(*record, constants, limited, points);
    comparison.messages.insert(comparison.messages.end(), table.messages.begin(), table.messages.end());
    if (table.rows.empty())
        return false;
    comparison.series.push_back({ std::move(title), std::move(table) });
    return true;
}

} // namespace

IonComparison CompareBackgrounds(const ElsData& data, std::string_view ion, bool molar, RangeTexts range, int points)
{
    IonComparison comparison;
    if (!CheckRange(range, ReversedRange::Swap, comparison.messages)) {
        comparison.range = range;
        return comparison;
    }
    std::vector<std::string> backgrounds = LoadBackgroundList(data);
    if (static_cast<int>(backgrounds.size()) > kMaxCompared)
        backgrounds.resize(kMaxCompared);
    for (const std::string& background : backgrounds)
        compareOne(data, background, ion, molar, range, points, background, comparison);
    comparison.range = range;
    return comparison;
}

Result<IonComparison> CompareIons(const ElsData& data, std::string_view background,
    const std::vector<std::string>& ions, bool molar, RangeTexts range, int points)
{
    if (ions.empty())
        return Failure { "Tick at least one ion to compare." };
    if (static_cast<int>(ions.size()) > kMaxCompared)
        return Failure { "At most " + std::to_string(kMaxCompared) + " ions can be compared at once." };
    IonComparison comparison;
    if (!CheckRange(range, ReversedRange::Swap, comparison.messages)) {
        comparison.range = range;
        return comparison;
    }
    for (const std::string& ion : ions) {
        std::string title = ion;
        if (const auto record = SelectIon(data, background, ion))
            title = record->name;
        compareOne(data, background, ion, molar, range, points, title, comparison);
    }
    comparison.range = range;
    return comparison;
}

IonTable CalculateSeawaterTable(
    SeawaterModel model, std::string_view ion, const RangeTexts& range, int points, SeawaterScale scale)
{
    IonTable table;
    table.range = range;
    auto stop = [&](std::string text) -> IonTable {
        table.messages.push_back(ErrorMessage(std::move(text)));
        table.stopped = true;
        return table;
    };
    if (!ValidPointCount(points))
        return stop(PointCountMessage(points));
    if (!SeawaterGamma(model, ion, 0.0))
        return stop(SeawaterGamma(model, ion, 0.0).error());
    const auto grid = SalinityGridRows(range.start, range.end, points);
    if (!grid)
        return stop(grid.error());
    for (const std::string& text : *grid) {
        const auto value = ParseDouble(text);
        if (!value)
            continue;
        if (*value < 0)
            return stop("A salinity or chlorinity cannot be negative.");
        const double salinity = scale.chlorinity ? *value * kSalinityPerChlorinity : *value;
        IonTableRow row;
        row.gamma = *SeawaterGamma(model, ion, salinity);
        row.lgGamma = std::log10(row.gamma);
        if (scale.molalIonicStrength) {
            row.x = SeawaterIonicStrength(salinity);
            row.xText = TruncatedDecimals(row.x, 3);
        } else {
            row.x = *value;
            row.xText = text;
        }
        if (!(row.gamma > 0) || !std::isfinite(row.gamma) || !std::isfinite(row.lgGamma) || !std::isfinite(row.x)
            || row.x < 0) {
            // The seawater fits hold for salinities up to about 50 ‰: far above
            // that γ turns negative or vanishes, and the ionic strength
            // 19.9201 S / (1000 − 1.00488 S) has its pole near 995 ‰. The
            // table ends at the last row with a positive, finite γ.
            const bool none = table.rows.empty();
            table.messages.push_back(Attention("The " + SeawaterModelName(model) + " gives no finite figures for "
                    + std::string(ion) + " at " + (scale.chlorinity ? "chlorinity " : "salinity ") + text
                    + " ‰ (its fits hold for seawater, salinities up to 50 ‰)"
                    + (none ? "" : "; the table ends at the row before"),
                none, kAttentionMixedCaption));
            table.stopped = none;
            break;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

Result<IonComparison> CompareSeawaterIons(
    SeawaterModel model, const std::vector<std::string>& ions, const RangeTexts& range, int points, SeawaterScale scale)
{
    if (ions.empty())
        return Failure { "Tick at least one ion to compare." };
    if (static_cast<int>(ions.size()) > kMaxCompared)
        return Failure { "At most " + std::to_string(kMaxCompared) + " ions can be compared at once." };
    IonComparison comparison;
    comparison.range = range;
    for (const std::string& ion : ions) {
        IonTable table = CalculateSeawaterTable(model, ion, range, points, scale);
        comparison.messages.insert(comparison.messages.end(), table.messages.begin(), table.messages.end());
        if (!table.stopped)
            comparison.series.push_back({ ion, std::move(table) });
    }
    return comparison;
}

} // namespace veltrane::electrolytes
