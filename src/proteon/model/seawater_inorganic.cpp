#include "proteon/model/seawater_inorganic.h"

#include <cmath>

#include "common/model/number_parse.h"
#include "common/model/number_text.h"

namespace veltrane::proteon {
namespace {

// pK = −ln K / 2.30259, as the equations' authors converted.
constexpr double kLnToLg = 2.30259;
// Salinity per chlorinity in the five-digit form the total-sulfate relation of
// Morris & Riley (1966) is written with.
constexpr double kSalinityPerChlorinitySulfate = 1.80655;

double pkOfLn(double lnK)
{
    return -lnK / kLnToLg;
}

//! ln KS of HSO4−, mol/kg-soln, free scale; Dickson (1990), J. Chem. Thermodyn. 22, 113.
double lnKsDickson(double T, double S)
{
    const double I = SeaWaterIonicStrength(S);
    const double lnT = std::log(T);
    return -4276.1 / T + 141.328 - 23.093 * lnT + (-13856.0 / T + 324.57 - 47.986 * lnT) * std::sqrt(I)
        + (35474.0 / T - 771.54 + 114.723 * lnT) * I - (2698.0 / T) * std::pow(I, 1.5) + (1776.0 / T) * I * I
        + std::log(1.0 - 0.001005 * S);
}

} // namespace

const std::vector<InorganicAcidInfo>& InorganicAcids()
{
    static const std::vector<InorganicAcidInfo> kAcids = {
        { InorganicAcid::BisulfateDickson1990, "Bisulfate ion (Dickson, 1990)", { 0, 45, 0, 40 }, 1 },
        { InorganicAcid::BisulfateDeRobertisSammartano1994, "Bisulfate ion (De Robertis - Sammartano, 1994)",
            { 5, 45, 0, 50 }, 1 },
        { InorganicAcid::BoricDickson1990, "Boric acid (Dickson, 1990)", { 0, 25, 0, 40 }, 1 },
        { InorganicAcid::CarbonicRoy1993, "Carbonic acid (Roy et al.,1993)", { 0, 45, 5, 45 }, 2 },
        { InorganicAcid::CarbonicDickson2000, "Carbonic acid (Dickson et al.,2000)", { 0, 35, 0, 45 }, 2 },
        { InorganicAcid::CarbonicMillero2002, "Carbonic acid (Millero et al.,2002)", { 0, 45, 0, 45 }, 2 },
        { InorganicAcid::FluorideDicksonRiley1979, "Hudrogen fluoride (Dickson-Riley, 1979a)", { 0, 25, 0, 40 }, 1 },
        { InorganicAcid::SilicicMillero1995, "Silicic acid (Millero 1995)", { 0, 25, 0, 40 }, 1 },
        { InorganicAcid::PhosphoricMillero1995, "Phosphoric acid (Millero, 1995)", { 0, 25, 0, 40 }, 3 },
    };
    return kAcids;
}

const char* PhScaleName(PhScale scale)
{
    return scale == PhScale::Free ? "free" : "total";
}

PhScale InorganicAcidScale(InorganicAcid acid)
{
    switch (acid) {
    // HSO4− = H+ + SO4²− relates the free hydrogen ion: Dickson (1990), J. Chem.
    // Thermodyn. 22, 113, gives KS on the free scale.
    case InorganicAcid::BisulfateDickson1990:
    case InorganicAcid::BisulfateDeRobertisSammartano1994:
        return PhScale::Free;
    // Total scale: KB of Dickson (1990), Deep-Sea Res. 37, 755; K1 and K2 of
    // Roy et al. (1993), Lueker, Dickson & Keeling (2000) and Millero et al.
    // (2002); KF of Dickson & Riley (1979), brought from the free to the total
    // scale by its term ln(1 + ST/KS); KSi and KP1..KP3 of Millero (1995) with
    // the total-scale coefficients of Dickson, Sabine & Christian (2007), Guide
    // to best practices for ocean CO2 measurements, chapter 5.
    case InorganicAcid::BoricDickson1990:
    case InorganicAcid::CarbonicRoy1993:
    case InorganicAcid::CarbonicDickson2000:
    case InorganicAcid::CarbonicMillero2002:
    case InorganicAcid::FluorideDicksonRiley1979:
    case InorganicAcid::SilicicMillero1995:
    case InorganicAcid::PhosphoricMillero1995:
        return PhScale::Total;
    }
    return PhScale::Total;
}

std::optional<InorganicAcidInfo> FindInorganicAcid(std::string_view name)
{
    for (const auto& info : InorganicAcids())
        if (info.name == name)
            return info;
    return std::nullopt;
}

std::string_view DefaultInorganicAcid()
{
    return InorganicAcids().front().name;
}

const std::vector<std::string>& InorganicBaseNames()
{
    static const std::vector<std::string> kNames = { "Ca(OH)2", "KOH", "Mg(OH)2", "NaOH" };
    return kNames;
}

std::optional<InorganicBase> FindInorganicBase(std::string_view name)
{
    const auto& names = InorganicBaseNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<InorganicBase>(i);
    return std::nullopt;
}

double SeaWaterIonicStrength(double S)
{
    return 19.924 * S / (1000.0 - 1.005 * S);
}

std::array<double, 3> InorganicAcidPk(InorganicAcid acid, double celsius, double S)
{
    const double T = celsius + kKelvinOffset;
    const double lnT = std::log(T);
    const double dt = celsius - 25.0;
    const double sqrtS = std::sqrt(S);
    const double I = SeaWaterIonicStrength(S);
    const double L = std::log(1.0 - 0.001005 * S);
    switch (acid) {
    case InorganicAcid::BisulfateDickson1990:
        return { -0.43429355638650389 * lnKsDickson(T, S), 0.0, 0.0 };
    case InorganicAcid::BisulfateDeRobertisSammartano1994:
        // De Robertis, Sammartano et al. (1994); both temperature terms linear in Δt.
        return { 1.99 + 0.012868 * dt + 4.952e-5 * dt - 0.2237 * sqrtS + (0.01235 - 5.105e-5 * dt) * S, 0.0, 0.0 };
    case InorganicAcid::BoricDickson1990: {
        // Dickson (1990), Deep-Sea Res. 37, 755 (total scale, mol/kg-soln). The
        // √S·ln T coefficient is the paper's −25.085, which gives the paper's
        // check value ln KB = −19.7964 at S = 35, 25 °C.
        const double lnKB = (-8966.9 - 2890.53 * sqrtS - 77.942 * S + 1.728 * S * sqrtS - 0.0996 * S * S) / T + 148.0248
            + 137.1942 * sqrtS + 1.62142 * S + (-24.4344 - 25.085 * sqrtS - 0.2474 * S) * lnT + 0.053105 * sqrtS * T;
        return { pkOfLn(lnKB), 0.0, 0.0 };
    }
    case InorganicAcid::CarbonicRoy1993: {
        // Roy et al. (1993), Mar. Chem. 44, 249.
        const double lnK1 = -2307.1266 / T + 2.83655 - 1.5529413 * lnT + (-4.0484 / T - 0.20760841) * sqrtS
            + 0.08468345 * S - 0.00654208 * S * sqrtS + L;
        const double lnK2 = -3351.6106 / T - 9.226508 - 0.2005743 * lnT + (-23.9722 / T - 0.106901773) * sqrtS
            + 0.1130822 * S - 0.00846934 * S * sqrtS + L;
        return { pkOfLn(lnK1), pkOfLn(lnK2), 0.0 };
    }
    case InorganicAcid::CarbonicDickson2000:
        // Mehrbach et al. data refitted by Dickson & Millero (1987), in Dickson et al. (2000).
        return { 3633.86 / T - 61.2172 + 9.6777 * lnT - 0.011555 * S + 0.0001152 * S * S,
            471.78 / T + 25.929 - 3.16967 * lnT - 0.01781 * S + 0.0001122 * S * S, 0.0 };
    case InorganicAcid::CarbonicMillero2002:
        // Millero et al. (2002), Deep-Sea Res. I 49, 1705.
        return { -43.6977 - 0.0129037 * S + 0.0001364 * S * S + 2885.378 / T + 7.045159 * lnT,
            -452.094 + 13.142162 * S - 0.0008101 * S * S + 21263.61 / T + 68.483143 * lnT
                + (-581.4428 * S + 0.259601 * S * S) / T - 1.967035 * S * lnT,
            0.0 };
    case InorganicAcid::FluorideDicksonRiley1979: {
        // Dickson & Riley (1979), Mar. Chem. 7, 89; total sulfate from Morris & Riley (1966).
        const double sulfate = 0.0014573921009348129 * S / kSalinityPerChlorinitySulfate;
        const double pKS = -0.43429355638650389 * lnKsDickson(T, S);
        const double KS = std::pow(10.0, -pKS);
        const double lnKF = 1590.2 / T - 12.641 + 1.525 * std::sqrt(I) + L + std::log(1.0 + sulfate / KS);
        return { pkOfLn(lnKF), 0.0, 0.0 };
    }
    case InorganicAcid::SilicicMillero1995: {
        // Millero (1995), Geochim. Cosmochim. Acta 59, 661.
        const double lnKSi = -8904.2 / T + 117.385 - 19.334 * lnT + (-458.79 / T + 3.5913) * std::sqrt(I)
            + (188.74 / T - 1.5998) * I + (-12.1652 / T + 0.07871) * I * I + L;
        return { pkOfLn(lnKSi), 0.0, 0.0 };
    }
    case InorganicAcid::PhosphoricMillero1995: {
        // Millero (1995), Geochim. Cosmochim. Acta 59, 661.
        const double lnK1
            = -4576.752 / T + 115.525 - 18.453 * lnT + (-106.736 / T + 0.69171) * sqrtS + (-0.65643 / T - 0.01844) * S;
        const double lnK2
            = -8814.715 / T + 172.0883 - 27.927 * lnT + (-160.34 / T + 1.3566) * sqrtS + (0.37335 / T - 0.05778) * S;
        const double lnK3 = -3070.75 / T - 18.141 + (17.27039 / T + 2.81197) * sqrtS + (-44.99486 / T - 0.09984) * S;
        return { pkOfLn(lnK1), pkOfLn(lnK2), pkOfLn(lnK3) };
    }
    }
    return {};
}

double InorganicBaseLgK(InorganicBase base, double celsius, double S)
{
    const double dt = celsius - 25.0;
    const double sqrtS = std::sqrt(S);
    switch (base) {
    case InorganicBase::SodiumHydroxide:
        return -0.083 + 0.002798 * dt - 0.0842 * sqrtS + 0.01033 * S;
    case InorganicBase::PotassiumHydroxide:
        return -0.183 + 0.003005 * dt - 0.0844 * sqrtS + 0.01035 * S;
    case InorganicBase::MagnesiumHydroxide:
        return 2.45 + 0.005982 * dt - 0.1709 * sqrtS + 0.01951 * S;
    case InorganicBase::CalciumHydroxide:
        return 1.28 + 0.006482 * dt - 0.1705 * sqrtS + 0.01948 * S;
    }
    return 0.0;
}

RangeCheck CheckSeaWaterRange(const ValidityRange& range, double celsius, double lower, double upper, bool chlorinity)
{
    RangeCheck out;
    if (celsius < range.tMin || celsius > range.tMax) {
        out.status = Failure { Attention("Data used for selected protolyte are\r\nadequate in temperature range "
                + TruncatedDecimals(range.tMin, 3) + " - " + TruncatedDecimals(range.tMax, 3) + " °C",
            true) };
        return out;
    }
    const double f = chlorinity ? kSalinityPerChlorinity : 1.0;
    if (lower * f >= range.sMin && upper * f <= range.sMax)
        return out;
    out.status = Failure { Attention(std::string("Data used for selected protolyte are\r\nadequate in ")
            + (chlorinity ? "clorinity" : "salinity") + " range " + TruncatedDecimals(range.sMin / f, 3) + " - "
            + TruncatedDecimals(range.sMax / f, 3) + " ‰",
        true) };
    out.resetFields = std::array<std::string, 2> { "0.0", TruncatedDecimals(50.0 / f, 3) };
    return out;
}

namespace {

template <class Compute>
Result<InorganicTable> sweep(const std::vector<std::string>& valueTexts, bool chlorinity, Compute compute)
{
    InorganicTable table;
    table.atZero = compute(0.0);
    table.rows.reserve(valueTexts.size());
    for (const std::string& text : valueTexts) {
        const auto v = ParseDouble(text);
        if (!v)
            return Failure { v.error() };
        const double S = chlorinity ? *v * kSalinityPerChlorinity : *v;
        if (S < 0.0)
            return Failure { "The salinity cannot be negative: " + text };
        table.rows.push_back({ *v, compute(S) });
    }
    return table;
}

} // namespace

Result<InorganicTable> InorganicAcidTable(
    InorganicAcid acid, double celsius, const std::vector<std::string>& valueTexts, bool chlorinity)
{
    return sweep(valueTexts, chlorinity, [&](double S) { return InorganicAcidPk(acid, celsius, S); });
}

Result<InorganicTable> InorganicBaseTable(
    InorganicBase base, double celsius, const std::vector<std::string>& valueTexts, bool chlorinity)
{
    return sweep(valueTexts, chlorinity, [&](double S) {
        return std::array<double, 3> { InorganicBaseLgK(base, celsius, S), 0.0, 0.0 };
    });
}

} // namespace veltrane::proteon
