#include "common/model/gas_seawater.h"

#include <algorithm>

#include "common/model/number_parse.h"
#include "common/model/sweep_rows.h"

namespace veltrane::gas {

namespace {

const char* const kGgSalinityMessage
    = "Calculation available only for 0 - 40 salinity range.\r\nuse \"calculate for hypersalin water\".";
const char* const kGgTemperatureMessage
    = "Calculation available only for 0 - 40 temperature range.\r\nuse \"calculate for hypersalin water\".";

} // namespace

template <class Rules>
SweepResult<typename Rules::Real> CalculateSeawater(const SeawaterInputs& in)
{
    using Real = typename Rules::Real;
    SweepResult<Real> out;
    auto& msgs = out.messages;
    auto rows = SweepRows(in.start, in.end, in.points, 2);
    if (!rows) {
        msgs.push_back(ErrorMessage(rows.error(), true));
        return out;
    }
    out.column0 = std::move(*rows);
    auto tEdit = ReadEdit(in.temperature, msgs);
    if (!tEdit)
        return out;
    double t = CelsiusFrom(*tEdit, in.kelvin);

    if (in.method == SeawaterMethod::MilleroData) {
        const bool off = Rules::kMilleroTemperature == MilleroDataTemperature::WithinHalfDegree
            ? std::abs(t - 25) >= 0.5
            : t != 25;
        if (off)
            msgs.push_back(Attention("Calculation available only for 25 degrees Celsium", false));
        if (t != 25)
            out.writtenBack = in.kelvin ? "298.15" : "25";
        t = 25;
    }
    if (in.method == SeawaterMethod::GarciaGordon) {
        if (in.hypersaline) {
            if (t > 100)
                msgs.push_back(
                    Attention("Temperature must be Calculation available only for 25 degrees Celsium", false));
        } else {
            auto s0 = ReadEdit(in.start, msgs);
            auto s1 = s0 ? ReadEdit(in.end, msgs) : std::nullopt;
            if (!s0 || !s1)
                return out;
            if (*s0 > 40 || *s1 > 40) {
                msgs.push_back(Attention(kGgSalinityMessage, true));
                return out;
            }
            if (t > 40 || (Rules::kGarciaGordonTemperature == GarciaGordonTemperature::From0To40 && t < 0)) {
                msgs.push_back(Attention(kGgTemperatureMessage, true));
                return out;
            }
        }
    }
    if (in.method == SeawaterMethod::PitzerMillero) {
        auto s1 = ReadEdit(in.end, msgs);
        if (!s1)
            return out;
        if (*s1 > 40) {
            msgs.push_back(Attention("Calculation available only for 0 - 40 salinity range.", true));
            return out;
        }
    }
    auto p = ReadEdit(in.pressure, msgs);
    if (!p)
        return out;
    auto rh = ReadEdit(in.humidity, msgs);
    if (!rh)
        return out;
    const Real pRef = ToReferencePressure(Real(*p), in.pressureUnit);
    const Real tr = Real(t);

    bool first = true;
    for (const auto& text : out.column0) {
        auto x = ReadEdit(text, msgs);
        if (!x)
            return out;
        if (first && in.method == SeawaterMethod::PitzerMillero && (t < 5 || t > 45)) {
            const bool stop = t < 0 || t > 50;
            msgs.push_back(Attention("Calculation is valid for 5 - 45 temperature range.", stop));
            if (stop)
                return out;
        }
        first = false;
        const Real s = in.chlorinity ? Real(*x * kSalinityPerChlorinity) : Real(*x);
        Real reference = Real(1);
        const Real c = SeawaterSolubility(in.method, in.standard, in.hypersaline, s, tr, reference);
        const Real v = CorrectSolubility(in.unit, pRef, tr, c, Real(*rh));
        out.value.push_back(v);
        out.second.push_back(v / reference);
        const bool gap = in.method == SeawaterMethod::PitzerMillero && in.standard == SeawaterStandard::MilleroAsw
            && s > Real(4) && s < Real(6);
        out.charted.push_back(!gap);
    }
    return out;
}

template <class Rules>
std::vector<SeawaterRun<typename Rules::Real>> CompareSeawaterMethods(SeawaterInputs in)
{
    std::vector<SeawaterRun<typename Rules::Real>> runs;
    in.hypersaline = false;
    for (int m = 0; m <= 2; ++m) {
        in.method = static_cast<SeawaterMethod>(m);
        std::string title;
        switch (in.method) {
        case SeawaterMethod::GarciaGordon:
            title = "from Garcia-Gordon equation";
            break;
        case SeawaterMethod::PitzerMillero:
            title = in.standard == SeawaterStandard::Sswe ? "From Pitzer-Millero equation using SSWE standart"
                                                          : "From Pitzer-Millero equation using Millero ASW standart";
            break;
        case SeawaterMethod::MilleroData:
            title = "from Millero experimental data";
            break;
        }
        runs.push_back({ title, CalculateSeawater<Rules>(in) });
    }
    return runs;
}

template SweepResult<double> CalculateSeawater<BrennaRules>(const SeawaterInputs&);
template SweepResult<float> CalculateSeawater<WelkinRules>(const SeawaterInputs&);
template std::vector<SeawaterRun<double>> CompareSeawaterMethods<BrennaRules>(SeawaterInputs);
template std::vector<SeawaterRun<float>> CompareSeawaterMethods<WelkinRules>(SeawaterInputs);

Result<SeawaterSurfaceInputs> SeawaterSurfaceCentre(
    const SeawaterInputs& in, SeawaterSurfaceType type, Messages& messages)
{
    SeawaterSurfaceInputs surface;
    surface.type = in.method == SeawaterMethod::MilleroData ? SeawaterSurfaceType::SalinityPressure : type;
    surface.method = in.method;
    surface.standard = in.standard;
    surface.unit = in.unit;
    surface.chlorinity = in.chlorinity;
    surface.pressureUnit = in.pressureUnit;
    auto t = ParseDouble(in.temperature);
    auto p = ParseDouble(in.pressure);
    auto s1 = ParseDouble(in.end);
    if (!t)
        return Failure { t.error() };
    if (!p)
        return Failure { p.error() };
    if (!s1)
        return Failure { s1.error() };
    surface.temperature = static_cast<float>(CelsiusFrom(*t, in.kelvin));
    if (in.method == SeawaterMethod::MilleroData)
        surface.temperature = 25;
    surface.pressure = static_cast<float>(*p);
    const double top = in.chlorinity ? 40 / kSalinityPerChlorinity : 40;
    surface.salinity = static_cast<float>(std::min(*s1, top));
    surface.humidity = static_cast<float>(ReadHumidity(in.humidity, messages));
    return surface;
}

SurfaceSetup SeawaterSurfaceAxes(const SeawaterInputs& in, const SeawaterSurfaceInputs& surface, double sx, double sy)
{
    SurfaceSetup setup;
    auto salinity = [&](double) {
        SurfaceAxis a { ParseDouble(in.start).valueOr(0), ParseDouble(in.end).valueOr(40),
            SalinityAxisName(surface.chlorinity) };
        ClampAxis(a, 0, surface.chlorinity ? 40 / kSalinityPerChlorinity : 40);
        return a;
    };
    auto temperature = [&](double s) {
        auto a = SpreadAxis(surface.temperature, s, "t, °C");
        if (surface.method == SeawaterMethod::PitzerMillero)
            ClampAxis(a, 5, 45);
        else
            ClampAxis(a, 0, 40);
        return a;
    };
    auto pressure = [&](double s) { return SpreadAxis(surface.pressure, s, PressureAxisName(surface.pressureUnit)); };
    ChooseSurfaceAxes(setup, surface.type, sx, sy, salinity, temperature, pressure);
    static const char* const kFrom[] = { "s and t", "s and p", "t and p" };
    const std::string from = kFrom[static_cast<int>(surface.type)];
    const std::string unit = UnitPerKgWaterText(surface.unit);
    setup.title = "Oxygen  solubility in sea water (" + unit + ") from " + from;
    setup.valueName = "[O_2^]eq, " + unit;
    return setup;
}

float SeawaterSurface(const SeawaterSurfaceInputs& surface, float x, float y)
{
    const auto point = AtGridPoint(
        surface.type, SurfacePoint<float> { surface.salinity, surface.temperature, surface.pressure }, x, y);
    float s = point.first;
    const float t = point.temperature, p = point.pressure;
    if (surface.chlorinity)
        s = s * float(kSalinityPerChlorinity);
    float reference = 1;
    const float c = SeawaterSolubility(surface.method, surface.standard, false, s, t, reference);
    return CorrectSolubility(surface.unit, ToReferencePressure(p, surface.pressureUnit), t, c, surface.humidity);
}

} // namespace veltrane::gas
