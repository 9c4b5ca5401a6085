#include "common/model/gas_pure_water_surface.h"

namespace veltrane::gas {

Result<PureWaterSurfaceInputs> PureWaterSurfaceCentre(
    const PureWaterInputs& in, PureWaterSurfaceType type, Messages& messages)
{
    auto number = [](const std::string& text) { return ParseDouble(text); };
    PureWaterSurfaceInputs surface;
    surface.type = type;
    surface.model = in.model;
    surface.unit = in.unit;
    const double offset = in.kelvin ? kKelvinOffset : 0;
    auto tEnd = number(in.temEnd);
    auto prEnd = number(in.prEnd);
    if (!tEnd)
        return Failure { tEnd.error() };
    if (!prEnd)
        return Failure { prEnd.error() };
    const auto prUnit = static_cast<PressureUnit>(in.pressureUnit);
    switch (in.sweep) {
    case PureWaterSweep::Temperature: {
        auto tStart = number(in.temStart);
        if (!tStart)
            return Failure { tStart.error() };
        surface.temperature = static_cast<float>((*tStart + *tEnd) / 2 - offset);
        surface.pressure = static_cast<float>(ToReferencePressure(*prEnd, prUnit));
        break;
    }
    case PureWaterSweep::Pressure: {
        auto prStart = number(in.prStart);
        if (!prStart)
            return Failure { prStart.error() };
        surface.temperature = static_cast<float>(*tEnd - offset);
        surface.pressure = static_cast<float>(ToReferencePressure((*prStart + *prEnd) / 2, prUnit));
        break;
    }
    case PureWaterSweep::Altitude: {
        auto prStart = number(in.prStart);
        auto sea = number(in.altPressure);
        if (!prStart)
            return Failure { prStart.error() };
        if (!sea)
            return Failure { sea.error() };
        const double toMetres = in.pressureUnit == 1 ? kFeetToMetres : 1.0;
        surface.temperature = static_cast<float>(*tEnd - offset);
        surface.altitude = static_cast<float>((*prStart + *prEnd) / 2 * toMetres);
        surface.pressure = static_cast<float>(ToReferencePressure(*sea, in.altPressureUnit));
        break;
    }
    }
    surface.humidity = static_cast<float>(ReadHumidity(in.humidity, messages));
    return surface;
}

SurfaceSetup PureWaterSurfaceAxes(const PureWaterSurfaceInputs& surface, double sx, double sy)
{
    SurfaceSetup setup;
    auto altitude = [&](double s) {
        auto a = SpreadAxis(surface.altitude, s, "A, meters");
        ClampAxis(a, -200, 3500);
        return a;
    };
    auto temperature = [&](double s) {
        auto a = SpreadAxis(surface.temperature, s, "t, °C");
        ClampAxis(a, 0, 50);
        return a;
    };
    auto pressure = [&](double s) {
        auto a = SpreadAxis(surface.pressure, s, PressureAxisName(PressureUnit::Bar));
        if (surface.model == PureWaterModel::Tabular)
            ClampAxis(a, 0.8881579, 1.0197369);
        return a;
    };
    ChooseSurfaceAxes(setup, surface.type, sx, sy, altitude, temperature, pressure);
    static const char* const kFrom[] = { "A (meters) and t (°C)", "A (meters) and p (bar)", "t (°C) and p (bar)" };
    const std::string from = kFrom[static_cast<int>(surface.type)];
    setup.title = "Oxygen solubility from " + from;
    setup.valueName = std::string("[O_2^]eq, ") + UnitPerKgText(surface.unit);
    return setup;
}

float PureWaterSurface(const PureWaterSurfaceInputs& surface, float x, float y)
{
    const auto point = AtGridPoint(
        surface.type, SurfacePoint<float> { surface.altitude, surface.temperature, surface.pressure }, x, y);
    const float pRef = AltitudePressureFactor(point.first) * point.pressure;
    return PureWaterPoint<float>(
        surface.model, point.temperature + float(kKelvinOffset), pRef, surface.humidity, surface.unit)
        .perKg;
}

} // namespace veltrane::gas
