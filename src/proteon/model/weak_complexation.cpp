#include "proteon/model/weak_complexation.h"

#include <cmath>

#include "common/model/number_parse.h"
#include "common/model/number_text.h"

namespace veltrane::proteon {
namespace {

// The value rounded to 3 decimals as its fixed-decimal text has it; an infinite
// value stays as it is.
double thousandths(double value)
{
    if (!std::isfinite(value))
        return value;
    return ParseDouble(FixedText(value, 3)).valueOr(value);
}

} // namespace

std::vector<std::string> PkaTexts(const std::vector<double>& ka)
{
    std::vector<std::string> out;
    for (double k : ka)
        out.push_back(FixedText(-std::log10(k), 3));
    return out;
}

std::vector<double> OverallFromPka(const std::vector<std::string>& pkaTexts)
{
    std::vector<double> pka;
    for (const auto& t : pkaTexts)
        pka.push_back(ParseDouble(t).valueOr(0.0));
    const int n = static_cast<int>(pka.size());
    std::vector<double> out;
    for (int j = 1; j <= n; ++j) {
        double sum = 0.0;
        for (int i = n; i >= n - j + 1; --i)
            sum += pka[static_cast<std::size_t>(i - 1)];
        out.push_back(sum);
    }
    return out;
}

Result<std::vector<double>> WeakAcidOverallConstants(const AcidData& data, std::string_view acid)
{
    const auto ka = data.weakDissociationConstants(acid);
    if (!ka)
        return Failure { ka.error() };
    return OverallFromPka(PkaTexts(*ka));
}

Result<WeakResult> WeakComplexation(const WeakInputs& in)
{
    if (!in.lgBeta[0])
        return Failure { "lgB(H1) is needed: enter at least the first protonation constant." };
    if (in.steps < 1)
        return Failure { "The number of points must be at least 1, not " + std::to_string(in.steps) + "." };
    WeakResult out;
    out.background = in.background;
    if (out.background > 0.5)
        out.messages.push_back(Attention("The equation used is valid in 0-0.5 mol/l or mol/kg\r\n"
                                         "Recommended limit of used approach is up to 1.0 mol/l or mol/kg"));
    if (out.background > 1.0)
        out.background = 1.0;
    if (out.background < 0.0)
        return Failure { "The background ion concentration cannot be negative." };
    out.pHMin = in.pHMin < 0.0 ? 0.0 : in.pHMin;
    out.pHMax = in.pHMax > 14.0 ? 14.0 : in.pHMax;
    const double C = out.background;

    // Complex constants K_1..K_4; an empty lg K counts as −10.
    std::array<double, 4> K {};
    for (std::size_t j = 0; j < 4; ++j)
        K[j] = std::pow(10.0, in.lgK[j].value_or(-10.0));
    // An absent protonation constant contributes no species (β = 0), so that the
    // fractions of the species shown add up to 1.
    std::array<double, 4> beta {}, betaStar {};
    double sumK = 0.0;
    for (std::size_t j = 0; j < 4; ++j) {
        sumK += K[j];
        if (!in.lgBeta[j])
            continue;
        beta[j] = std::pow(10.0, *in.lgBeta[j]);
        const double apparent = thousandths(*in.lgBeta[j] - std::log10(1.0 + C * sumK));
        out.apparentLgBeta[j] = apparent;
        betaStar[j] = std::pow(10.0, apparent);
    }

    const int n = in.steps;
    static const char* const kAcidNames[] = { "HL°", "H2L°", "H3L°", "H4L°", "L°", "H4L", "H3L", "H2L", "HL", "L" };
    static const char* const kComplexNames[] = { "MH3L", "MH2L", "MHL", "ML", "H4L*", "H3L*", "H2L*", "HL*", "L*" };
    out.acidSpecies.resize(10);
    out.complexSpecies.resize(9);
    for (std::size_t k = 0; k < 10; ++k)
        out.acidSpecies[k].name = kAcidNames[k];
    for (std::size_t k = 0; k < 9; ++k)
        out.complexSpecies[k].name = kComplexNames[k];

    for (int i = 0; i <= n; ++i) {
        const double pH = i == n ? out.pHMax : out.pHMin + i * (out.pHMax - out.pHMin) / n;
        out.pH.push_back(pH);
        const double h = std::pow(10.0, -pH);
        const std::array<double, 4> hp { h, h * h, h * h * h, h * h * h * h };
        double D = 1.0, Ds = 1.0;
        for (std::size_t j = 0; j < 4; ++j) {
            D += beta[j] * hp[j];
            Ds += betaStar[j] * hp[j];
        }
        std::array<double, 4> thermo {}, app {};
        for (std::size_t j = 0; j < 4; ++j) {
            thermo[j] = beta[j] * hp[j] / D;
            app[j] = betaStar[j] * hp[j] / Ds;
        }
        const double L0 = 1.0 - (thermo[0] + thermo[1] + thermo[2] + thermo[3]);
        const double L = 1.0 - (app[0] + app[1] + app[2] + app[3]);
        // The complexes, with the background concentration entering squared.
        const double MH3L = K[3] * C * C * app[2] / (1.0 + K[3] * C);
        const double MH2L = K[2] * C * C * app[1] / (1.0 + K[2] * C);
        const double MHL = K[1] * C * C * app[0] / (1.0 + K[1] * C);
        const double ML = K[0] * C * C * L / (1.0 + K[0] * C);
        const double acid[] = { thermo[0], thermo[1], thermo[2], thermo[3], L0, app[3], app[2], app[1], app[0], L };
        const double complexes[] = { MH3L, MH2L, MHL, ML, app[3], app[2] - MH3L, app[1] - MH2L, app[0] - MHL, L - ML };
        for (std::size_t k = 0; k < 10; ++k)
            out.acidSpecies[k].alpha.push_back(acid[k]);
        for (std::size_t k = 0; k < 9; ++k)
            out.complexSpecies[k].alpha.push_back(complexes[k]);
    }

    // Species of absent constants leave the charts.
    auto drop = [](std::vector<SpeciesSeries>& series, std::initializer_list<const char*> names) {
        for (const char* name : names)
            std::erase_if(series, [name](const SpeciesSeries& s) { return s.name == name; });
    };
    if (!in.lgBeta[3]) {
        drop(out.acidSpecies, { "H4L°", "H4L" });
        drop(out.complexSpecies, { "H4L*" });
    }
    if (!in.lgBeta[2]) {
        drop(out.acidSpecies, { "H3L°", "H3L" });
        drop(out.complexSpecies, { "MH3L", "H3L*" });
    }
    if (!in.lgBeta[1]) {
        drop(out.acidSpecies, { "H2L°", "H2L" });
        drop(out.complexSpecies, { "MH2L", "H2L*" });
    }
    return out;
}

WeakInputs OxalateExample()
{
    WeakInputs in;
    in.lgBeta = { 4.272, 5.590, std::nullopt, std::nullopt };
    in.lgK = { 0.57, -0.543, std::nullopt, std::nullopt };
    in.background = 0.74;
    in.pHMin = 1.0;
    in.pHMax = 6.0;
    in.steps = 50;
    return in;
}

} // namespace veltrane::proteon
