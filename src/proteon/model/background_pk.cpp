#include "proteon/model/background_pk.h"

#include <cmath>

#include "common/model/constants.h"
#include "common/model/message.h"
#include "common/model/number_parse.h"
#include "common/model/number_text.h"

namespace veltrane::proteon {
namespace {

// The rounded ln 10 the equations were fitted with.
constexpr double kLn10 = 2.303;

} // namespace

double OsmoticSlope(double kelvin)
{
    const double theta = (kelvin - kKelvinOffset) / kKelvinOffset;
    return 183.5379 * std::log(kelvin / kKelvinOffset) + 2.864468 * std::exp(2.0 * theta) - 61.44534 * std::exp(theta)
        - 0.6820223 * (kelvin - kKelvinOffset) + 0.0007875695 * (kelvin * kelvin - 74610.9225)
        + 58.95788 * (kKelvinOffset / kelvin);
}

BackgroundPk BackgroundPkAt(double m, const BackgroundEntry& entry, double bStar, double b, double aPhi)
{
    const double s = std::sqrt(m);
    const double f = -aPhi * (s / (1.0 + 1.2 * s) + (2.0 / 1.2) * std::log(1.0 + 1.2 * s));
    const double e2s = std::exp(-2.0 * s);
    BackgroundPk out;
    out.pKm = entry.pK0 + (2.0 / kLn10) * f + entry.p3 * m + (2.0 * bStar / kLn10) * m * e2s
        + entry.p4 * (1.0 - (1.0 + 2.0 * s) * e2s);
    out.pKc = out.pKm - std::log10(0.998 + b * m);
    return out;
}

Status MolalityFieldCheck(double molality)
{
    if (molality > 2.0)
        return Failure { Attention("Limit of used equation is 2 molal") };
    return Status::Ok();
}

Result<BackgroundPkTable> BackgroundPkSweep(const AcidData& data, std::string_view temperature, std::string_view acid,
    std::string_view background, const std::vector<std::string>& molalityTexts)
{
    const auto entry = data.backgroundEntry(temperature, acid, background);
    if (!entry)
        return Failure { entry.error() };
    // The block exists: its header gives the temperature in °C.
    const auto t = ParseDouble(temperature);
    if (!t)
        return Failure { data.fileName() + ", line " + std::to_string(data.blockLine(temperature))
            + ": the block header \"{" + VisibleText(temperature) + "}\" gives no temperature in °C: " + t.error() };
    const auto bStar = BackgroundCoefficient(background, temperature);
    if (!bStar)
        return Failure {
            "No coefficient B* is known for background " + std::string(background) + " at " + std::string(temperature)
            + " °C; the background model has B* for KNO3, NaCl, KCl and NaNO3 at 25 °C and for NaCl and KCl at 18 °C."
        };
    const auto conversion = data.conversion(background);
    if (!conversion)
        return Failure { conversion.error() };

    BackgroundPkTable table;
    table.acid = std::string(acid);
    table.background = std::string(background);
    table.pK0 = entry->pK0;
    const double aPhi = OsmoticSlope(*t + kKelvinOffset);
    table.rows.reserve(molalityTexts.size());
    for (const std::string& text : molalityTexts) {
        const auto m = ParseDouble(text);
        if (!m)
            return Failure { m.error() };
        if (*m < 0.0)
            return Failure { "The molality cannot be negative: " + text };
        // pKc = pKm − lg(0.998 + b·m): the molar-to-molal ratio must stay positive.
        if (!(0.998 + conversion->b * *m > 0.0))
            return Failure { data.fileName() + ", line " + std::to_string(conversion->line)
                + ": the \"[Conversion\" line of " + std::string(background) + " (b = " + GeneralText(conversion->b)
                + ") gives no positive molar-to-molal ratio 0.998 + b·m at " + text
                + " mol/kg; pKc cannot be computed." };
        table.rows.push_back({ *m, BackgroundPkAt(*m, *entry, *bStar, conversion->b, aPhi) });
    }
    return table;
}

std::string BackgroundChartCaption(std::string_view acid, std::string_view background)
{
    std::string caption = "Protonation of ";
    caption.append(acid);
    caption += " acid on background ";
    caption.append(background);
    return caption;
}

std::string ComparisonChartCaption(std::string_view background)
{
    std::string caption = "Protonation constants (on background ";
    caption.append(background);
    caption += ")";
    return caption;
}

Result<std::vector<BackgroundPkTable>> CompareAcids(const AcidData& data, std::string_view temperature,
    const std::vector<std::string>& acids, const std::vector<std::string>& molalityTexts)
{
    if (acids.size() > static_cast<std::size_t>(kMaxComparedAcids))
        return Failure { "At most five acids can be compared." };
    std::vector<BackgroundPkTable> out;
    for (const std::string& acid : acids) {
        const auto backgrounds = data.backgroundsOf(temperature, acid);
        if (backgrounds.empty())
            return Failure { data.fileName() + ": acid \"" + acid + "\" has no background in the block \"{"
                + std::string(temperature) + "}\"." };
        auto table = BackgroundPkSweep(data, temperature, acid, backgrounds.front(), molalityTexts);
        if (!table)
            return Failure { table.error() };
        out.push_back(std::move(table).value());
    }
    return out;
}

} // namespace veltrane::proteon
