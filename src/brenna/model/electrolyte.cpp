#include "brenna/model/electrolyte.h"

#include <algorithm>
#include <cmath>

#include "common/model/gas_pure_water.h"
#include "common/model/number_text.h"
#include "common/model/sweep_rows.h"

namespace veltrane::brenna {

using namespace veltrane::gas;

const std::array<BuiltInSalt, 4> kBuiltInSalts { {
    { "NaCl", 58.44, { -48.4462, 2338.281, 7.1783, 5.72922, -260.89, -0.85431 }, 0, 45 },
    { "Na2SO4", 142.04, { -31.0176, 1899.491, 4.4731, 95.2603, -4418.77, -14.13504 }, 5, 45 },
    { "MgCl2", 95.21, { -80.6079, 3825.4028, 11.9811, 39.43054, -1776.7, -5.87785 }, 5, 45 },
    { "MgSO4", 120.36, { 32.8933, -1224.5266, -4.93281, -0.01735, 0, 0 }, 5, 45 },
} };

const BuiltInSalt* FindBuiltInSalt(std::string_view name)
{
    for (const auto& s : kBuiltInSalts)
        if (name == s.name)
            return &s;
    return nullptr;
}

double BuiltInLnGamma(const BuiltInSalt& salt, double m, double T)
{
    const auto& c = salt.c;
    const double lnT = std::log(T);
    return m * (c[0] + c[1] / T + c[2] * lnT) + m * m * (c[3] + c[4] / T + c[5] * lnT);
}

std::pair<double, double> ElectrolyteTemperatureRange(std::string_view name)
{
    if (const auto* s = FindBuiltInSalt(name))
        return { s->tMin, s->tMax };
    return { 0, 50 };
}

ElectrolyteSelection SelectElectrolyte(const ElectrolyteData& data, ElectrolyteInputs& in)
{
    ElectrolyteSelection sel;
    sel.isWater = in.name == kWater;
    sel.hasTemperatureData = data.hasTemperatureData(in.name);
    if (sel.isWater) {
        sel.concentrationSweepOffered = false;
        in.sweep = ElectrolyteSweep::Temperature;
        in.temEndEnabled = true;
        sel.bottomAxisTitle = "T,°C";
    } else if (sel.hasTemperatureData) {
        in.temEndEnabled = true;
    } else {
        sel.temperatureSweepOffered = false;
        in.temEndEnabled = false;
        in.temStart = "5";
        in.temEnd = "25";
        in.kelvin = false;
        in.sweep = ElectrolyteSweep::Concentration;
        sel.bottomAxisTitle = "C of selected electrolyte";
    }
    sel.molPerLitreOffered = !(in.sweep == ElectrolyteSweep::Temperature && FindBuiltInSalt(in.name));
    return sel;
}

namespace {

std::string LimitMessage(double limit, double molarMass)
{
    return "Maximum electrolyte concentration is\r\nmore than the concentration limit of used equation\r\n("
        + GeneralText(limit) + "mol/Kg water ~ " + GeneralText(limit * molarMass) + "g/Kg water)";
}

std::string SectionRangeMessage(const TemperatureSection& s)
{
    return "Used equation adequate only for\r\nthe temperature range: " + GeneralText(s.lines.front().t) + "-"
        + GeneralText(s.lines.back().t);
}

const char* ConcentrationUnitText(ConcentrationUnit unit)
{
    switch (unit) {
    case ConcentrationUnit::GramPerKg:
        return "g/kg water";
    case ConcentrationUnit::MolPerLitre:
        return "mol/l";
    case ConcentrationUnit::MolPerKg:
        break;
    }
    return "mol/kg water";
}

//! Adds a row, or, when its figures are not finite, ends the sweep with a
//! message naming the electrolyte, its equation and the row: coefficients out of
//! all proportion overflow the series exponential (its terms pass the range of
//! double once |ln(C0/C)| is in the thousands). The message stops the
//! calculation when no row was computed. Returns whether the row was added.
bool AddFiniteRow(SweepResult<double>& out, const ElectrolyteInputs& in, bool builtIn, const std::string& at,
    double value, double ratio)
{
    if (std::isfinite(value) && std::isfinite(ratio)) {
        out.value.push_back(value);
        out.second.push_back(ratio);
        return true;
    }
    const bool none = out.value.empty();
    const std::string source = builtIn ? "The built-in Pitzer-Millero parameters of " + in.name
                                       : "The coefficients of " + in.name + " in " + std::string(kElectrolyteFile);
    out.messages.push_back(Attention(source + " give no finite O2 solubility at " + at
            + (none                                             ? ""
                    : in.sweep == ElectrolyteSweep::Temperature ? "; the table ends at the temperature before"
                                                                : "; the table ends at the concentration before"),
        none));
    return false;
}

} // namespace

SweepResult<double> CalculateElectrolyte(const ElectrolyteData& data, const ElectrolyteInputs& in)
{
    SweepResult<double> out;
    auto& msgs = out.messages;
    const bool isWater = in.name == kWater;
    const Electrolyte* entry = data.find(in.name);
    if (!entry) {
        msgs.push_back(
            ErrorMessage("\"" + in.name + "\" is not an electrolyte of " + std::string(kElectrolyteFile), true));
        return out;
    }
    if (!entry->error.empty()) {
        msgs.push_back(ErrorMessage(entry->error, true));
        return out;
    }
    const bool tSweep = in.sweep == ElectrolyteSweep::Temperature;
    auto rows = SweepRows(tSweep ? in.temStart : in.concStart, tSweep ? in.temEnd : in.concEnd, in.points, 2);
    if (!rows) {
        msgs.push_back(ErrorMessage(rows.error(), true));
        return out;
    }
    out.column0 = std::move(*rows);

    // Temperature checks, in the unit typed.
    auto tEnd = ReadEdit(in.temEnd, msgs);
    if (!tEnd)
        return out;
    const auto [tMin, tMax] = ElectrolyteTemperatureRange(in.name);
    const double offset = in.kelvin ? kKelvinOffset : 0;
    bool outside = *tEnd > tMax + offset || *tEnd < tMin + offset;
    if (tSweep) {
        auto tStart = ReadEdit(in.temStart, msgs);
        if (!tStart)
            return out;
        outside = outside || *tStart < tMin + offset || *tEnd < *tStart;
    }
    if (outside) {
        msgs.push_back(Attention("appropriate temperature range \r\nis " + GeneralText(tMin) + "-" + GeneralText(tMax)
                + " deegrees Celsium (" + GeneralText(tMin + kKelvinOffset) + "-" + GeneralText(tMax + kKelvinOffset)
                + " K)\r\n" + "define more exactly temperature range.",
            true));
        return out;
    }
    auto p = ReadEdit(in.pressure, msgs);
    if (!p)
        return out;
    const double pRef = ToReferencePressure(*p, in.pressureUnit);
    if (isWater && tSweep)
        return out; // "water" in the temperature sweep computes nothing

    const TemperatureSection* section = data.section(in.name);
    if (section && !section->error.empty()) {
        msgs.push_back(ErrorMessage(section->error, true));
        return out;
    }

    if (tSweep) {
        if (!section || section->lines.empty()) {
            msgs.push_back(
                ErrorMessage("\"" + in.name + "\" has no temperature data in " + std::string(kElectrolyteFile), true));
            return out;
        }
        auto conc = ReadEdit(in.concEnd, msgs);
        if (!conc)
            return out;
        const BuiltInSalt* salt = FindBuiltInSalt(in.name);
        double m = *conc;
        if (in.concentrationUnit == ConcentrationUnit::GramPerKg)
            m /= salt ? salt->molarMass : entry->molarMass;
        for (const auto& text : out.column0) {
            auto x = ReadEdit(text, msgs);
            if (!x)
                return out;
            const double t = CelsiusFrom(*x, in.kelvin);
            if (t < section->lines.front().t - 1e-9 || t > section->lines.back().t + 1e-9) {
                msgs.push_back(Attention(SectionRangeMessage(*section), true));
                return out;
            }
            const double T = t + kKelvinOffset;
            const double cw = MilleroPureWater(T);
            double c = 0;
            if (salt) {
                c = cw / SeriesExp(BuiltInLnGamma(*salt, m, T));
            } else {
                // An electrolyte of the file without built-in parameters: its section.
                std::size_t i = 0;
                while (i + 1 < section->lines.size() && section->lines[i].t < t)
                    ++i;
                const auto& hi = section->lines[i];
                double l = hi.a0 + hi.a1 * m + hi.a2 * m * m;
                if (i > 0 && hi.t > t) {
                    const auto& lo = section->lines[i - 1];
                    const double ll = lo.a0 + lo.a1 * m + lo.a2 * m * m;
                    l = ll + (l - ll) * (t - lo.t) / (hi.t - lo.t);
                }
                c = SeriesExp(l);
            }
            const double v = CorrectSolubility(in.unit, pRef, t, c, 100.0);
            if (!AddFiniteRow(out, in, salt != nullptr,
                    in.concEnd + " " + ConcentrationUnitText(in.concentrationUnit) + " and " + text
                        + (in.kelvin ? " K" : " °C"),
                    v, v / cw))
                break;
        }
        return out;
    }

    auto molality
        = [&](double x) { return in.concentrationUnit == ConcentrationUnit::GramPerKg ? x / entry->molarMass : x; };
    const bool at25 = !section || !in.temEndEnabled || *tEnd == 25;
    if (at25) {
        const bool molar = in.concentrationUnit == ConcentrationUnit::MolPerLitre;
        const double k1 = molar ? entry->k1Molar : entry->k1Molal;
        const double k2 = molar ? entry->k2Molar : entry->k2Molal;
        const double t = CelsiusFrom(*tEnd, in.kelvin);
        for (const auto& text : out.column0) {
            auto x = ReadEdit(text, msgs);
            if (!x)
                return out;
            const double m = molality(*x);
            if (entry->limit && m > *entry->limit) {
                msgs.push_back(Attention(LimitMessage(*entry->limit, entry->molarMass), true));
                return out;
            }
            const double r = 1 / SeriesExp(k1 * m + k2 * m * m);
            const double v = CorrectSolubility(in.unit, pRef, t, kPureWaterAt25 * r, 100.0);
            if (!AddFiniteRow(
                    out, in, false, text + " " + ConcentrationUnitText(in.concentrationUnit), v, v / kPureWaterAt25))
                break;
        }
        return out;
    }

    // Concentration sweep at another temperature, from the section's lines.
    double w = CelsiusFrom(*tEnd, in.kelvin);
    if (std::abs(w) < 1e-5)
        w = 0;
    if (section->lines.empty() || w > section->lines.back().t) {
        const double last = section->lines.empty() ? 0 : section->lines.back().t;
        msgs.push_back(Attention(
            "Maximum temperature is more than\r\nthe temperature limit of used equation\r\n" + GeneralText(last),
            true));
        return out;
    }
    std::size_t i = 0;
    while (i < section->lines.size() && section->lines[i].t < w - 1e-5)
        ++i;
    const TemperatureLine& hi = section->lines[i];
    const bool exact = std::abs(hi.t - w) <= 1e-5;
    if (!exact && i == 0) {
        // Below the section's first line there is nothing to interpolate from.
        msgs.push_back(Attention(SectionRangeMessage(*section), true));
        return out;
    }
    for (const auto& text : out.column0) {
        auto x = ReadEdit(text, msgs);
        if (!x)
            return out;
        const double m = molality(*x);
        if (section->limit && m > *section->limit) {
            msgs.push_back(Attention(LimitMessage(*section->limit, entry->molarMass), true));
            return out;
        }
        double l = hi.a0 + hi.a1 * m + hi.a2 * m * m;
        if (!exact) {
            const TemperatureLine& lo = section->lines[i - 1];
            const double ll = lo.a0 + lo.a1 * m + lo.a2 * m * m;
            l = ll + (l - ll) * (w - lo.t) / (hi.t - lo.t);
        }
        const double v = CorrectSolubility(in.unit, pRef, w, SeriesExp(l), 100.0);
        if (!AddFiniteRow(out, in, false,
                text + " " + ConcentrationUnitText(in.concentrationUnit) + " and " + in.temEnd
                    + (in.kelvin ? " K" : " °C"),
                v, v / kPureWaterAt25))
            break;
    }
    return out;
}

Result<std::vector<ElectrolyteRun>> CompareElectrolytes(
    const ElectrolyteData& data, ElectrolyteInputs in, const std::vector<std::string>& names)
{
    if (names.empty() || names.size() > 5)
        return Failure { "Choose from one to five electrolytes to compare" };
    std::vector<ElectrolyteRun> runs;
    for (const auto& name : names) {
        ElectrolyteInputs run = in;
        run.name = name;
        run.sweep = ElectrolyteSweep::Concentration;
        SelectElectrolyte(data, run);
        run.sweep = ElectrolyteSweep::Concentration;
        runs.push_back({ name, CalculateElectrolyte(data, run) });
    }
    return runs;
}

std::vector<std::array<std::optional<double>, 2>> TwoElectrolyteTable(
    const ElectrolyteRun& first, const ElectrolyteRun& second, bool ratio)
{
    const auto& a = ratio ? first.rows.second : first.rows.value;
    const auto& b = ratio ? second.rows.second : second.rows.value;
    const std::size_t n = std::min<std::size_t>(81, std::max(first.rows.column0.size(), second.rows.column0.size()));
    std::vector<std::array<std::optional<double>, 2>> rows(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (i < a.size())
            rows[i][0] = a[i];
        if (i < b.size())
            rows[i][1] = b[i];
    }
    return rows;
}

bool TickElectrolyte(std::vector<bool>& ticked, std::size_t index, bool on)
{
    if (index >= ticked.size())
        return false;
    if (on && !ticked[index]) {
        std::size_t count = 0;
        for (bool t : ticked)
            count += t ? 1 : 0;
        if (count >= 5)
            return false;
    }
    ticked[index] = on;
    return true;
}

} // namespace veltrane::brenna
