#pragma once
// Searches for the parameters that enter the lg K(T) equations non-linearly:
// a one-dimensional walk with a shrinking, alternating step and a parabolic
// estimate of the minimum, and a nested search over two parameters.

#include <cstddef>
#include <functional>
#include <string>

#include "heatwise/model/calculation.h"

namespace veltrane::heatwise {

//! Start values and stop rule of a walk.
struct WalkRow {
    double xStart = -1000.0;
    double pStart = 2000.0;
    double hStart = 44.721359549995796; // √2000
    double sentinel = 100.0;
    double stop = 0.001;
    std::size_t capacity = 1000; // positions per pass
};

//! Rows of the walks: ΔCp° of the isobar and Clarke-Glew forms, C of Valentiner.
WalkRow HeatCapacityWalk();
WalkRow ValentinerWalk();

//! What the objective returns at a trial value.
struct Trial {
    enum Kind { Value, Break, ScanStop } kind = Value;
    double ssr = 0.0;
};

struct WalkResult {
    double p = 0.0; // the last estimate P
    double pOld = 0.0; // the estimate before it
    double x = 0.0; // the position where the next pass would start
    double lastSsr = 0.0; // SSR of the last trial (+∞ when none was made)
    bool broken = false; // stopped by the break request
    bool scanStopped = false;
    bool capacityReached = false;
    long trials = 0;
};

//! The one-dimensional walk minimising objective(X).
//! Defined where the walk would lack neighbours: a first position above the
//! sentinel is taken as the sentinel of the pass; a pass that rises at its
//! second position is walked again from that position in the opposite
//! direction; a pass that reaches its capacity ends the walk at the lowest
//! position of the pass (capacityReached).
WalkResult Walk(const WalkRow& row, const std::function<Trial(double)>& objective);

//! Walk of ΔCp° (extended isobar, Clarke-Glew) or C (Valentiner) on the
//! calculation's table: the corrected ordinate goes to column 14 and the quiet
//! FitLine on (xColumn, 14, σ) gives SSR.
//! Valentiner: ordinate lg K − X·ln T; others: lg K + X·column 15.
WalkResult WalkHeatCapacity(Calculation& calc, int xColumn);
WalkResult WalkValentiner(Calculation& calc, int xColumn);

struct NestedResult {
    double dLo = 0.0;
    double dHi = 0.0;
    double dCp = 0.0;
    bool broken = false;
    bool failed = false; // no walk completed in the first pass
    std::string message; // why it failed or ended early
    long passes = 0;
};

//! Nested search of ΔCp° and D = dΔCp°/dT of the extended Clarke-Glew
//! equation (abscissa in column 4 = 1/θ − 1/T). A best D at the first or last
//! position of a pass extends the bracket by one step beyond it.
NestedResult NestedSearch(Calculation& calc);

//! g(T) = ln(T/θ) + θ/T − 1 and h(T) = T/θ − θ/T − 2·ln(T/θ).
double HeatCapacityTerm(double kelvin);
double HeatCapacitySlopeTerm(double kelvin);

} // namespace veltrane::heatwise
