#include "welkin/model/air_gas.h"

#include <cmath>

#include "common/model/gas_pure_water.h"
#include "common/model/number_parse.h"
#include "common/model/number_text.h"
#include "common/model/sweep_rows.h"

namespace veltrane::welkin {

using namespace veltrane::gas;

namespace {

struct Range {
    float low, high;
};

// Reads a number in [low, high]; otherwise adds the message and keeps the fallback.
float Checked(const std::string& text, Range range, float fallback, const std::string& message, Messages& msgs)
{
    auto v = ParseDouble(text);
    if (!v || *v < range.low || *v > range.high) {
        msgs.push_back(ErrorMessage(message, false));
        return fallback;
    }
    return static_cast<float>(*v);
}

} // namespace

Messages ValidateAirGasInputs(const AirGasTexts& texts, AirGasInputs& in, AirGasFocus focus)
{
    Messages msgs;
    in.humidity = Checked(texts.humidity, { 0, 100 }, 100, "Humidity must be in 0-100%", msgs);

    const float top = in.chlorinity ? 22.1417f : 40.f;
    const std::string concMessage
        = in.chlorinity ? "Concentration must be in 0-22.1417" : "Concentration must be in 0-40";
    in.start = Checked(texts.start, { 0, top }, 0, concMessage, msgs);
    in.end = Checked(texts.end, { 0, top }, top, concMessage, msgs);

    const bool fromMinusOne = in.gas == Gas::Oxygen || in.gas == Gas::Nitrogen;
    const float low = fromMinusOne ? -1.f : 0.f;
    const float offset = in.kelvin ? float(kKelvinOffset) : 0.f;
    std::string tMessage = "Temperature must be in ";
    if (fromMinusOne)
        tMessage += in.kelvin ? "272.15-313.15" : "-1 - 40";
    else
        tMessage += in.kelvin ? "273.15-313.15" : "0-40";
    in.temperature = Checked(texts.temperature, { low + offset, 40 + offset }, 25 + offset, tMessage, msgs);

    switch (in.pressureUnit) {
    case PressureUnit::Bar:
        in.pressure = Checked(texts.pressure, { 0.75f, 2.5f }, 1, "Pressure must be in 0.75-2.5 bar", msgs);
        break;
    case PressureUnit::MmHg:
        in.pressure = Checked(
            texts.pressure, { 570, 1900 }, float(kStandardAtmosphereMmHg), "Pressure must be in 570-1900 mm Hg", msgs);
        break;
    case PressureUnit::KPa:
        in.pressure = Checked(texts.pressure, { 75.99f, 253.3125f }, float(kStandardAtmosphereKPa),
            "Pressure must be in 76-253.3125 KPa", msgs);
        break;
    }

    if (texts.points == kSinglePoint) {
        in.points = 1;
    } else {
        auto n = ParseInteger(texts.points);
        if (!n || *n < 1 || *n > 50) {
            msgs.push_back(ErrorMessage("Number of points must be in 1-50", false));
            in.points = 40;
        } else {
            in.points = static_cast<int>(*n);
        }
    }

    if (in.end < in.start) {
        if (focus == AirGasFocus::Start)
            in.end = in.start;
        else
            in.start = in.end;
    }

    if (!in.mixture) {
        in.nitrogen = kAirNitrogen;
        in.oxygen = kAirOxygen;
        in.argon = kAirArgon;
    } else {
        const std::string pMessage = "Percentage must be in 0-100";
        in.nitrogen = Checked(texts.nitrogen, { 0, 100 }, kAirNitrogen, pMessage, msgs);
        in.oxygen = Checked(texts.oxygen, { 0, 100 }, kAirOxygen, pMessage, msgs);
        in.argon = Checked(texts.argon, { 0, 100 }, kAirArgon, pMessage, msgs);
        // The sum is brought to 100 by argon, then oxygen, then nitrogen, each
        // left alone while its edit has the focus.
        struct Step {
            float* value;
            float* a;
            float* b;
            AirGasFocus focus;
        };
        const Step steps[] = { { &in.argon, &in.nitrogen, &in.oxygen, AirGasFocus::Argon },
            { &in.oxygen, &in.nitrogen, &in.argon, AirGasFocus::Oxygen },
            { &in.nitrogen, &in.oxygen, &in.argon, AirGasFocus::Nitrogen } };
        auto sum = [&] { return in.nitrogen + in.oxygen + in.argon; };
        for (bool over : { true, false }) {
            for (const auto& step : steps) {
                const float s = sum();
                if (over ? !(s > 100.f) : !(s < 100.f))
                    break;
                if (focus == step.focus)
                    continue;
                *step.value = std::max(0.f, 100.f - *step.a - *step.b);
            }
        }
    }
    return msgs;
}

float MixturePartFactor(float percent, float airPercent)
{
    return percent / airPercent;
}

namespace {

struct Parts {
    float n2 = 0, o2 = 0, ar = 0;
};

// The three parts of air (or the mixture) at one point, µmol/kg at pRef.
Parts AirParts(const AirGasInputs& in, float s, float t, float pRef)
{
    return { GasTable(Gas::Nitrogen, s, t) * pRef * MixturePartFactor(in.nitrogen, kAirNitrogen),
        GasTable(Gas::Oxygen, s, t) * pRef * MixturePartFactor(in.oxygen, kAirOxygen),
        GasTable(Gas::Argon, s, t) * pRef * MixturePartFactor(in.argon, kAirArgon) };
}

float MeanMolarMass(const AirGasInputs& in)
{
    return (in.nitrogen * 0.01f * kMolarMassN2 + in.oxygen * 0.01f * kMolarMassO2 + in.argon * 0.01f * kMolarMassAr)
        * 0.001f;
}

float AirSolubility(const Parts& p, float meanMolarMass)
{
    return (p.n2 * kMolarMassN2 + p.o2 * kMolarMassO2 + p.ar * kMolarMassAr) * 0.001f / meanMolarMass;
}

float GasMolarMass(Gas gas)
{
    switch (gas) {
    case Gas::Oxygen:
        return kMolarMassO2;
    case Gas::Nitrogen:
        return kMolarMassN2;
    case Gas::Argon:
        return kMolarMassAr;
    case Gas::Air:
        break;
    }
    return kMolarMassAir;
}

} // namespace

AirGasTable ComputeAirGas(const AirGasInputs& in)
{
    AirGasTable table;
    const float t = CelsiusFrom(in.temperature, in.kelvin);
    const float T = t + float(kKelvinOffset);
    const float pRef = ToReferencePressure(in.pressure, in.pressureUnit);
    const float factor = in.chlorinity ? float(kSalinityPerChlorinity) : 1.f;
    const int n = std::max(1, in.points);
    for (int i = 0; i < n; ++i) {
        const float x = n == 1 || i == n - 1 ? in.end : in.start + (in.end - in.start) * float(i) / float(n - 1);
        table.rows[0].push_back(x);
        table.rows[3].push_back(x * factor);
    }
    const float mean = MeanMolarMass(in);
    float pure = 0; // the same gas at S = 0
    if (in.gas == Gas::Air)
        pure = AirSolubility(AirParts(in, 0, t, pRef), mean);
    else
        pure = GasTable(in.gas, 0, t) * pRef;
    const float humidity = HumidityFactor(t, in.humidity);
    for (float s : table.rows[3]) {
        float c = 0;
        if (in.gas == Gas::Air) {
            const Parts p = AirParts(in, s, t, pRef);
            table.rows[4].push_back(p.n2);
            table.rows[5].push_back(p.o2);
            table.rows[6].push_back(p.ar);
            c = AirSolubility(p, mean);
        } else {
            c = GasTable(in.gas, s, t) * pRef;
        }
        table.rows[2].push_back(c / pure);
        switch (in.unit) {
        case SolubilityUnit::Mg:
            c = c * GasMolarMass(in.gas) * 0.001f;
            break;
        case SolubilityUnit::Ml:
            c = c * kGasConstant * T / (pRef * float(kStandardAtmosphereKPa));
            break;
        case SolubilityUnit::Micromol:
            break;
        }
        table.rows[1].push_back(c * humidity);
    }
    return table;
}

SurfaceSetup AirGasSurfaceAxes(const AirGasInputs& in, double sx, double sy)
{
    SurfaceSetup setup;
    const SurfaceAxis salinity { in.start, in.end, SalinityAxisName(in.chlorinity) };
    const double t0 = CelsiusFrom(double(in.temperature), in.kelvin);
    auto temperature = [&](double s) {
        auto a = SpreadAxis(t0, s, "t, °C");
        ClampAxis(a, 0, 40);
        return a;
    };
    // From one atmosphere up to 2.5 of them.
    static const double kLow[] = { 1, kStandardAtmosphereMmHg, kStandardAtmosphereKPa };
    static const double kHigh[] = { 2.5, 1900, 253.3125 };
    const int u = static_cast<int>(in.pressureUnit);
    auto pressure = [&](double s) {
        auto a = SpreadAxis(in.pressure, s, PressureAxisName(in.pressureUnit));
        ClampAxis(a, kLow[u], kHigh[u]);
        return a;
    };
    ChooseSurfaceAxes(
        setup, in.surfaceType, sx, sy, [&](double) { return salinity; }, temperature, pressure);
    static const char* const kFrom[] = { "s and t", "s and p", "t and p" };
    const std::string from = kFrom[static_cast<int>(in.surfaceType)];
    const std::string unit = UnitPerKgWaterText(in.unit);
    std::string name, value;
    if (in.mixture) {
        name = "Gas mixture (N_2=" + FixedText(in.nitrogen, 2) + "%, " + "O_2=" + FixedText(in.oxygen, 2) + "%, "
            + "Ar=" + FixedText(in.argon, 2) + "%)";
        value = "[Mixture]";
    } else {
        static const char* const kNames[] = { "Oxygen", "Nitrogen", "Argon", "Air" };
        static const char* const kValues[] = { "[O_2]", "[N_2]", "Ar", "[Air]" };
        name = kNames[static_cast<int>(in.gas)];
        value = kValues[static_cast<int>(in.gas)];
    }
    setup.title = name + " solubility (" + unit + ") from " + from;
    setup.valueName = value + "eq, " + unit;
    return setup;
}

float AirGasSurface(const AirGasInputs& in, float x, float y)
{
    AirGasInputs point = in;
    point.points = 1;
    // The temperature axis is in °C, the tab's temperature in the unit typed.
    const float kelvinOffset = in.kelvin ? float(kKelvinOffset) : 0.f;
    const auto at = AtGridPoint(in.surfaceType, SurfacePoint<float> { in.end, in.temperature, in.pressure }, x, y);
    point.end = at.first;
    point.pressure = at.pressure;
    if (VariablesOf(in.surfaceType) != SurfaceVariables::FirstAndPressure)
        point.temperature = at.temperature + kelvinOffset;
    return ComputeAirGas(point).rows[1].front();
}

} // namespace veltrane::welkin
