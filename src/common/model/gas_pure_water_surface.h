#pragma once
// The pure-water solubility as a surface over two of altitude, temperature and
// pressure, for the 3D window.

#include "common/model/gas_pure_water_sweep.h"
#include "common/model/gas_surface.h"

namespace veltrane::gas {

enum class PureWaterSurfaceType { AltitudeTemperature = 0, AltitudePressure = 1, TemperaturePressure = 2 };

//! The surface's fixed values: the third variable sits at its centre value.
struct PureWaterSurfaceInputs {
    PureWaterSurfaceType type = PureWaterSurfaceType::AltitudeTemperature;
    PureWaterModel model = PureWaterModel::Millero;
    SolubilityUnit unit = SolubilityUnit::Micromol;
    float pressure = 1; //!< P0, reference units
    float altitude = 500; //!< A0, m
    float temperature = 25; //!< t0, °C
    float humidity = 100;
};

//! Centre values, axes and titles from the tab's inputs; sx, sy are the 3D
//! window's spreads (scroll positions × 0.01). Fails when an edit is not a number.
Result<PureWaterSurfaceInputs> PureWaterSurfaceCentre(
    const PureWaterInputs& in, PureWaterSurfaceType type, Messages& messages);
SurfaceSetup PureWaterSurfaceAxes(const PureWaterSurfaceInputs& surface, double sx, double sy);

//! O2 solubility per kg in the surface's unit at the grid point (x, y), single
//! precision, without the volume factor.
float PureWaterSurface(const PureWaterSurfaceInputs& surface, float x, float y);

} // namespace veltrane::gas
