#include "proteon/model/hydrogen_activity.h"

#include <cmath>

#include "common/model/number_parse.h"
#include "common/model/water.h"
#include "proteon/model/seawater_inorganic.h"

namespace veltrane::proteon {
namespace {

constexpr double kLn10Rounded = 2.303;
constexpr double kLnToLg = 2.30259;
constexpr double kChlorinityLimit = 27.677140619248344; // 50 ‰ of salinity

double seriesPow10(double x)
{
    return SeriesExp(kLnToLg * x);
}

} // namespace

HydrogenActivity HydrogenActivityAt(double m, const ActivityLine& q, const ConversionLine& conversion)
{
    const double s = std::sqrt(m);
    const double e2s = std::exp(-2.0 * s);
    // 0.391: the Debye-Hückel slope Aφ at 298 K.
    const double lnGamma = -0.391 * (s / (1.0 + 1.2 * s) + (2.0 / 1.2) * std::log(1.0 + 1.2 * s)) + q[0] * m
        + q[1] * m * m + q[2] * m * e2s + q[3] * (1.0 - (1.0 + 1.2 * s) * e2s);
    HydrogenActivity out;
    out.lgGamma = lnGamma / kLn10Rounded;
    const double gamma = std::exp(lnGamma);
    const double y
        = gamma * (0.9971 + 0.001 * conversion.a * m) / (0.998 + conversion.b * m - 0.001 * conversion.a * m);
    out.lgY = std::log(y) / kLn10Rounded;
    return out;
}

Status IonicStrengthFieldCheck(double molality)
{
    if (molality > 2.0)
        return Failure { Attention("The ionic srength range used is 0.0 - 2.0 (molality)\n\r") };
    return Status::Ok();
}

Result<std::vector<HydrogenActivityRow>> HydrogenActivitySweep(
    const AcidData& data, std::string_view background, const std::vector<std::string>& molalityTexts)
{
    const auto q = data.activity(background);
    if (!q)
        return Failure { q.error() };
    const auto conversion = data.conversion(background);
    if (!conversion)
        return Failure { conversion.error() };
    std::vector<HydrogenActivityRow> rows;
    rows.reserve(molalityTexts.size());
    for (const auto& text : molalityTexts) {
        const auto m = ParseDouble(text);
        if (!m)
            return Failure { m.error() };
        if (*m < 0.0)
            return Failure { "The molality cannot be negative: " + text };
        rows.push_back({ *m, HydrogenActivityAt(*m, *q, *conversion) });
    }
    return rows;
}

const std::array<std::string_view, 4>& PkwModelNames()
{
    static constexpr std::array<std::string_view, 4> kNames = { "From Culberson-Pytkowicz-Dickson-Riley-Hansson's data",
        "From Millero equation", "From Millero ion pairing model", "Sammortano-De Robertis method" };
    return kNames;
}

const std::array<std::string_view, 4>& PkwSeriesNames()
{
    static constexpr std::array<std::string_view, 4> kNames = { "Culberson-Pytkowicz-Dickson-Riley-Hansson's",
        "Millero equation", "Millero ion pairing model", "Sammortano-De Robertis" };
    return kNames;
}

double PurePkw(double t)
{
    const double dt = t - 25.0;
    return 13.999 - 0.03295 * dt + 0.00018 * dt * dt - 7.7e-7 * dt * dt * dt;
}

double SeaWaterGammaH(double S)
{
    return 1.0 - 0.1811 * std::sqrt(S) + 0.0313 * S - 0.0016 * S * std::sqrt(S);
}

double SeaWaterPkw(PkwModel model, double t, double S)
{
    const double dt = t - 25.0;
    const double T = t + kKelvinOffset;
    const double sqrtS = std::sqrt(S);
    switch (model) {
    case PkwModel::CulbersonPytkowicz:
        // Fit to the data of Culberson & Pytkowicz (1973), Dickson & Riley (1979) and Hansson (1973).
        return 14.91829771 - 0.03642501 * t - 0.04963536 * S - 0.00012217 * t * t + 0.001187083 * S * S
            - 8.2107e-5 * t * S + 4.183e-6 * t * t * t - 9.708e-6 * S * S * S - 5.45e-7 * t * S * S
            - 1.149e-6 * t * t * S;
    case PkwModel::MilleroEquation: {
        // Millero (1995), Geochim. Cosmochim. Acta 59, 661.
        const double lnKw = 148.9652 - 13847.26 / T - 23.6521 * std::log(T)
            + (118.67 / T - 5.977 + 1.0495 * std::log(T)) * sqrtS - 0.01615 * S;
        return -lnKw / kLnToLg;
    }
    case PkwModel::MilleroIonPairing: {
        const double gammaOH = 1.0 - 0.2652 * sqrtS + 0.0316 * S - 0.0014 * S * sqrtS;
        return PurePkw(t) + std::log10(SeaWaterGammaH(S)) + std::log10(gammaOH);
    }
    case PkwModel::SammartanoDeRobertis: {
        // Hydroxo complexes of the four major cations (the base constants of the inorganic tab).
        const double cNa = 2.09992 * (1.0 - SeriesExp(-0.008891 * S));
        const double cK = 0.024163 * (1.0 - SeriesExp(-0.013835 * S));
        const double cMg = 0.039755 * (1.0 - SeriesExp(-0.038696 * S));
        const double cCa = 0.008581 * (1.0 - SeriesExp(-0.037706 * S));
        const double kNaOH = seriesPow10(-0.083 + 0.002798 * dt - 0.0842 * sqrtS + 0.01033 * S);
        const double kKOH = seriesPow10(-0.183 + 0.003005 * dt - 0.0844 * sqrtS + 0.01035 * S);
        const double kMgOH = seriesPow10(2.45 + 0.005982 * dt - 0.1709 * sqrtS + 0.01951 * S);
        const double kCaOH = seriesPow10(1.28 + 0.006482 * dt - 0.1705 * sqrtS + 0.01948 * S);
        return PurePkw(t) - std::log(1.0 + kNaOH * cNa + kKOH * cK + kMgOH * cMg + kCaOH * cCa) / kLnToLg;
    }
    }
    return 0.0;
}

std::optional<FieldLimit> SeaTemperatureFieldCheck(double celsius)
{
    if (celsius > 50.0)
        return FieldLimit { Attention("The temperature range used is 0 - 50 °C\n\r"), "50" };
    return std::nullopt;
}

std::optional<FieldLimit> SeaSalinityFieldCheck(double value)
{
    if (value > 50.0)
        return FieldLimit { Attention("The recommended salinity range \r\nfor all models is 0 - 50 ‰\n\r"), "50" };
    return std::nullopt;
}

namespace {

bool gammaTemperature(double t)
{
    return t >= 20.0 && t <= 30.0;
}

Status checkRange(double lower, double upper, bool chlorinity)
{
    const double limit = chlorinity ? kChlorinityLimit : 50.0;
    if (lower < 0.0 || lower > upper || upper > limit)
        return Failure { Attention(chlorinity
                ? "Data used for selected model\r\nare adequate in clorinity range 0 - 27.67"
                : "Data used for selected model\r\nare adequate in salinity range 0 - 50 ‰",
            true) };
    return Status::Ok();
}

Message ionPairingRefusal()
{
    return Attention("Millero ion pairing model approximation\r\nfor calculation pKw values\r\n"
                     "valid only at 20-30 degrees Celcium",
        true);
}

Result<std::vector<PkwRow>> pkwRows(
    PkwModel model, double t, bool chlorinity, bool withGamma, const std::vector<std::string>& valueTexts)
{
    std::vector<PkwRow> rows;
    rows.reserve(valueTexts.size());
    for (const auto& text : valueTexts) {
        const auto v = ParseDouble(text);
        if (!v)
            return Failure { v.error() };
        const double S = chlorinity ? *v * kSalinityPerChlorinity : *v;
        PkwRow row;
        row.value = *v;
        row.pKw = SeaWaterPkw(model, t, S);
        if (withGamma) {
            row.gammaH = SeaWaterGammaH(S);
            row.lgGammaH = std::log10(*row.gammaH);
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace

Result<PkwTable> SeaWaterPkwTable(PkwModel model, double t, double lower, double upper, bool chlorinity,
    const std::vector<std::string>& valueTexts, bool comparison)
{
    PkwTable table;
    if (model == PkwModel::MilleroIonPairing && !gammaTemperature(t)) {
        table.messages.push_back(ionPairingRefusal());
        return table;
    }
    if (const Status range = checkRange(lower, upper, chlorinity); !range) {
        table.messages.push_back(range.message());
        return table;
    }
    const bool withGamma = comparison || gammaTemperature(t);
    if (!withGamma)
        table.messages.push_back(Attention("Data for calculation gamma H+ and log(gamma H+)\r\n"
                                           "are valid only at 20-30 degrees Celcium"));
    auto rows = pkwRows(model, t, chlorinity, withGamma, valueTexts);
    if (!rows)
        return Failure { rows.error() };
    table.rows = std::move(rows).value();
    table.computed = true;
    return table;
}

Result<PkwComparison> ComparePkwModels(const std::array<bool, 4>& ticked, double t, double lower, double upper,
    bool chlorinity, const std::vector<std::string>& valueTexts)
{
    PkwComparison out;
    if (const Status range = checkRange(lower, upper, chlorinity); !range) {
        out.messages.push_back(range.message());
        return out;
    }
    for (int model : { 3, 2, 1, 0 }) {
        const auto i = static_cast<std::size_t>(model);
        if (!ticked[i])
            continue;
        auto table = SeaWaterPkwTable(static_cast<PkwModel>(model), t, lower, upper, chlorinity, valueTexts, true);
        if (!table)
            return Failure { table.error() };
        for (const auto& message : table->messages)
            out.messages.push_back(message);
        out.series[i] = table->rows;
    }
    out.computed = true;
    return out;
}

std::string_view PkwInformation()
{
    return "The pKw values are calculated by the different models, while gamma H+ and lg(gamma H+) are "
           "calculated independently from published ion-pairing model data.\r\n"
           "Source: F. J. Millero and D. R. Schreiber, Use of the ion pairing model to estimate activity "
           "coefficients of the ionic components of natural waters, Am. J. Sci. 282 (1982) 1508-1540.";
}

} // namespace veltrane::proteon
