#pragma once
// What a tab hands to the 3D surface window: the two axes with their ranges and
// names, the titles, and the messages of the checks made while collecting them.
//
// Every surface of the gas programs is drawn over two of three variables: a
// first one (altitude, salinity or an ion's concentration), the temperature and
// the pressure; the third stays at its centre value. The surface type says which
// two, always in the same order: 0 first and temperature, 1 first and pressure,
// 2 temperature and pressure.

#include <string>
#include <utility>

#include "common/model/message.h"

namespace veltrane::gas {

struct SurfaceAxis {
    double from = 0;
    double to = 0;
    std::string name;
};

struct SurfaceSetup {
    SurfaceAxis x;
    SurfaceAxis y;
    std::string title;
    std::string valueName;
    Messages messages;
};

//! centre·(1 − s) .. centre·(1 + s), lower end first.
inline SurfaceAxis SpreadAxis(double centre, double spread, std::string name)
{
    double a = centre * (1 - spread), b = centre * (1 + spread);
    if (a > b)
        std::swap(a, b);
    return { a, b, std::move(name) };
}

inline void ClampAxis(SurfaceAxis& axis, double low, double high)
{
    if (axis.from < low)
        axis.from = low;
    if (axis.to > high)
        axis.to = high;
}

//! Which two of the three variables a surface is drawn over.
enum class SurfaceVariables { FirstAndTemperature = 0, FirstAndPressure = 1, TemperatureAndPressure = 2 };

//! The surface types of the tabs (PureWaterSurfaceType, SeawaterSurfaceType, …)
//! share the numbering of SurfaceVariables.
template <class SurfaceType>
SurfaceVariables VariablesOf(SurfaceType type)
{
    return static_cast<SurfaceVariables>(static_cast<int>(type));
}

//! The three variables at one point of a surface.
template <class Real>
struct SurfacePoint {
    Real first;
    Real temperature;
    Real pressure;
};

//! The centre values with the two chosen variables taken from the grid point (x, y).
template <class SurfaceType, class Real>
SurfacePoint<Real> AtGridPoint(SurfaceType type, SurfacePoint<Real> centre, Real x, Real y)
{
    switch (VariablesOf(type)) {
    case SurfaceVariables::FirstAndTemperature:
        centre.first = x;
        centre.temperature = y;
        break;
    case SurfaceVariables::FirstAndPressure:
        centre.first = x;
        centre.pressure = y;
        break;
    case SurfaceVariables::TemperatureAndPressure:
        centre.temperature = x;
        centre.pressure = y;
        break;
    }
    return centre;
}

//! Sets the x and y axes of `setup` to the two chosen variables. Each of
//! `first`, `temperature` and `pressure` makes its axis from the spread (sx for
//! the x axis, sy for the y axis).
template <class SurfaceType, class First, class Temperature, class Pressure>
void ChooseSurfaceAxes(SurfaceSetup& setup, SurfaceType type, double sx, double sy, First first,
    Temperature temperature, Pressure pressure)
{
    switch (VariablesOf(type)) {
    case SurfaceVariables::FirstAndTemperature:
        setup.x = first(sx);
        setup.y = temperature(sy);
        break;
    case SurfaceVariables::FirstAndPressure:
        setup.x = first(sx);
        setup.y = pressure(sy);
        break;
    case SurfaceVariables::TemperatureAndPressure:
        setup.x = temperature(sx);
        setup.y = pressure(sy);
        break;
    }
}

} // namespace veltrane::gas
