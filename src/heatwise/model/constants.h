#pragma once
// Constants of the lg K(T) equations, written with the rounded values in which
// the results of the program are defined (R = 8.31441 J/(mol·K), ln 10 = 2.3026).

#include "common/model/constants.h"

namespace veltrane::heatwise {

using veltrane::kKelvinOffset;

inline constexpr double kR = 8.31441; // J/(mol·K)
inline constexpr double kLn10 = 2.3026;
inline constexpr double kRLn10 = 19.144760466; // R·ln 10
inline constexpr double kRLn10Valentiner = 19.145;
inline constexpr double kTheta = 298.15; // reference temperature, K
inline constexpr double kInvTheta = 1.0 / 298.15;
inline constexpr double kRLn10Theta = 5708.0103329379;
inline constexpr double kTwoRLn10 = 38.289520932;
inline constexpr double kRTheta2 = 739096.360968225; // R·θ²
inline constexpr double kRTheta = 2478.9413415; // R·θ
inline constexpr double kR2 = 69.1294136481; // R²

//! Most data points a calculation takes (rows of the data table).
inline constexpr int kMaxPoints = 50;

} // namespace veltrane::heatwise
