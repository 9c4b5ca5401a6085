#include "brenna/model/fluid.h"

#include <cmath>

#include "common/model/gas_units.h"
#include "common/model/number_parse.h"
#include "common/model/sweep_rows.h"

namespace veltrane::brenna {

using namespace veltrane::gas;

const std::array<FluidIon, kFluidIons> kFluidIonTable { {
    { "Mg2+", "C(Mg 2+)", "0.05282", 24.305 },
    { "Na+", "C(Na +)", "0.46907", 22.9898 },
    { "Cl-", "C(Cl-)", "0.54588", 35.4527 },
    { "SO4 2-", "C(SO4 2-)", "0.02824", 96.0636 },
    { "Ca2+", "C(Ca 2+)", "0.01028", 40.078 },
    { "K+", "C(K +)", "0.01021", 39.0983 },
    { "Br-", "C(Br -)", "0.00084", 79.904 },
    { "I-", "C(I -)", "0", 126.9045 },
    { "Sr2+", "C(Sr 2+)", "0.00009", 87.62 },
    { "HCO3-", "C(HCO3 -)", "0.00175", 61.0171 },
    { "CO3 2-", "C(CO3 2-)", "0.00027", 60.0092 },
    { "F-", "C(F -)", "0.00007", 18.9984 },
} };

FluidInputs::FluidInputs()
{
    for (int i = 0; i < kFluidIons; ++i)
        ions[static_cast<std::size_t>(i)] = kFluidIonTable[static_cast<std::size_t>(i)].defaultMolality;
}

double FluidRowMolality(const FluidInputs& in, double value)
{
    if (!in.mgPerKg)
        return value;
    return value / (1000 * kFluidIonTable[static_cast<std::size_t>(in.selected)].molarMass);
}

SweepResult<double> CalculateFluid(const FluidInputs& in)
{
    SweepResult<double> out;
    auto& msgs = out.messages;
    auto rows = SweepRows(in.start, in.end, in.points, 5);
    if (!rows) {
        msgs.push_back(ErrorMessage(rows.error(), true));
        return out;
    }
    out.column0 = std::move(*rows);
    auto t = ReadEdit(in.temperature, msgs);
    if (!t)
        return out;
    if (!(*t >= kFluidLowestTemperature && *t <= kFluidHighestTemperature)) {
        msgs.push_back(Attention("Temperature must be from -5 to 50 degrees Celsium", false));
        out.writtenBack = "25";
        t = 25;
    }
    auto pH = ReadEdit(in.pH, msgs);
    if (!pH)
        return out;
    auto gH = ReadEdit(in.gammaH, msgs);
    if (!gH)
        return out;
    auto p = ReadEdit(in.pressure, msgs);
    if (!p)
        return out;
    auto rh = ReadEdit(in.humidity, msgs);
    if (!rh)
        return out;
    Molalities<double> m {};
    for (int i = 0; i < kFluidIons; ++i) {
        auto v = ReadEdit(in.ions[static_cast<std::size_t>(i)], msgs);
        if (!v)
            return out;
        m[static_cast<std::size_t>(i)] = *v;
    }
    m[kH] = std::pow(10.0, -*pH) / *gH;
    const double pRef = ToReferencePressure(*p, in.pressureUnit);
    for (const auto& text : out.column0) {
        auto x = ReadEdit(text, msgs);
        if (!x)
            return out;
        m[static_cast<std::size_t>(in.selected)] = FluidRowMolality(in, *x);
        double ratio = 0;
        out.value.push_back(FluidPoint(m, *t, pRef, *rh, in.unit, ratio));
        out.second.push_back(ratio);
    }
    return out;
}

Result<FluidSurfaceInputs> FluidSurfaceCentre(const FluidInputs& in, FluidSurfaceType type)
{
    FluidSurfaceInputs surface;
    surface.type = type;
    surface.selected = in.selected;
    surface.mgPerKg = in.mgPerKg;
    surface.unit = in.unit;
    for (int i = 0; i < kFluidIons; ++i) {
        auto v = ParseDouble(in.ions[static_cast<std::size_t>(i)]);
        if (!v)
            return Failure { v.error() };
        surface.molalities[static_cast<std::size_t>(i)] = static_cast<float>(*v);
    }
    auto pH = ParseDouble(in.pH);
    auto gH = ParseDouble(in.gammaH);
    if (!pH)
        return Failure { pH.error() };
    if (!gH)
        return Failure { gH.error() };
    surface.molalities[kH] = static_cast<float>(std::pow(10.0, -*pH) / *gH);

    static const double kPressureTop[] = { 10, 7600, 10132.5 };
    auto p = ParseDouble(in.pressure);
    surface.pressure = (p && *p >= 0 && *p <= kPressureTop[int(in.pressureUnit)])
        ? static_cast<float>(ToReferencePressure(*p, in.pressureUnit))
        : 0.8f;
    auto t = ParseDouble(in.temperature);
    surface.temperature = (t && *t >= -5 && *t <= 50) ? static_cast<float>(*t) : 25.f;
    auto rh = ParseDouble(in.humidity);
    surface.humidity = (rh && *rh >= 0 && *rh <= 100) ? static_cast<float>(*rh) : 100.f;
    auto end = ParseDouble(in.end);
    surface.concentration = (end && *end >= 0 && *end <= 100000) ? static_cast<float>(*end) : 0.8f;
    return surface;
}

SurfaceSetup FluidSurfaceAxes(const FluidSurfaceInputs& surface, double swept, double sx, double sy)
{
    SurfaceSetup setup;
    const SurfaceAxis conc { swept, surface.concentration,
        kFluidIonTable[static_cast<std::size_t>(surface.selected)].axisLabel };
    auto temperature = [&](double s) {
        auto a = SpreadAxis(surface.temperature, s, "t, °C");
        ClampAxis(a, -5, 50);
        return a;
    };
    auto pressure = [&](double s) { return SpreadAxis(surface.pressure, s, PressureAxisName(PressureUnit::Bar)); };
    ChooseSurfaceAxes(
        setup, surface.type, sx, sy, [&](double) { return conc; }, temperature, pressure);
    setup.valueName = std::string("[O_2^]eq, ") + UnitPerKgText(surface.unit);
    return setup;
}

float FluidSurface(const FluidSurfaceInputs& surface, float x, float y)
{
    auto m = surface.molalities;
    const auto point = AtGridPoint(
        surface.type, SurfacePoint<float> { surface.concentration, surface.temperature, surface.pressure }, x, y);
    float c = point.first;
    const float t = point.temperature, p = point.pressure;
    if (surface.mgPerKg)
        c = c / (1000.f * float(kFluidIonTable[static_cast<std::size_t>(surface.selected)].molarMass));
    m[static_cast<std::size_t>(surface.selected)] = c;
    float ratio = 0;
    return FluidPoint(m, t, p, surface.humidity, surface.unit, ratio);
}

} // namespace veltrane::brenna
