#pragma once
// The eight equations of the temperature dependence of lg K and their fits.
// Each operation fills the calculation's results (values and result-box texts),
// the graph points and, where stated, the final σ-weighted S². The regression
// statistics, the uncertainties and the confidence band are those of lg K over
// all fitted parameters of the equation (FinalModelStatistics).

#include "heatwise/model/calculation.h"

namespace veltrane::heatwise {

enum class Outcome {
    Completed,
    Partial, // ended with a stopping message after showing some values (BRS with n ≤ 4)
    Refused, // nothing computed; the message says why
    Broken, // the break request stopped it; what was written so far stays
};

//! Runs the chosen equation on the calculation's table (rows 1..n of T, lg K,
//! σ). Resets the iteration counter; leaves earlier results in the boxes it
//! does not write. A fit that gives a number that is not finite is refused
//! with a message and leaves the earlier results and graph as they were.
Outcome RunModel(Model model, Calculation& calc);

//! van 't Hoff: lg K = lg K298 + ΔH°/(R ln 10)·(1/θ − 1/T).
Outcome RunVantGoff(Calculation& calc);
//! Reaction isobar: lg K = ΔS°/(R ln 10) − ΔH°/(R ln 10·T).
Outcome RunReactionIsobar(Calculation& calc);
//! Extended isobar: the isobar with a constant ΔCp° term g(T)·ΔCp°/(R ln 10).
Outcome RunExtendedIsobar(Calculation& calc);
//! Clarke & Glew (1966), Trans. Faraday Soc. 62, 539: expansion about θ to ΔCp°.
Outcome RunClarkGlu(Calculation& calc);
//! Clarke & Glew (1966) with dΔCp°/dT.
Outcome RunClarkGluExt(Calculation& calc);
//! DQUANT equation after Helgeson (1967), J. Phys. Chem. 71, 3121: T·lg K linear in z(T).
Outcome RunDQUANT(Calculation& calc);
//! Valentiner (1927), Z. Phys. 42, 253: lg K = A + B/T + C·ln T.
Outcome RunValentiner(Calculation& calc);
//! Blandamer, Robertson, Scott & Vrielink (1980), J. Am. Chem. Soc. 102, 2585:
//! ln K as a cubic in T − θ.
Outcome RunRobertsonScott(Calculation& calc);

//! z(T) of the DQUANT equation, K.
double DquantZ(double kelvin);

//! "The number of experimental points  is insufficient to calculate!\r\n…"
extern const char* const kBrsTooFewPointsMessage;

} // namespace veltrane::heatwise
