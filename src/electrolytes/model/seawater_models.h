#pragma once
// Activity coefficients of single ions in seawater at 25 °C as functions of the
// salinity: the Millero ion-pairing model (F. J. Millero and D. R. Schreiber,
// Am. J. Sci. 282 (1982) 1508; forms A and B) and the Lund - Jonsson - Pedersen
// model (M. Lund, B. Jönsson and T. Pedersen, Mar. Chem. 80 (2003) 95, Monte Carlo
// simulation of seawater).

#include <string>
#include <string_view>
#include <vector>

#include "common/model/constants.h"
#include "common/model/result.h"

namespace veltrane::electrolytes {

enum class SeawaterModel { Millero, LundJonssonPedersen };

//! The model's name as the tab and the saved tables write it.
std::string SeawaterModelName(SeawaterModel model);

//! The ions of a model's anion or cation list, in list order.
std::vector<std::string> SeawaterIons(SeawaterModel model, bool anions);

//! γ of `ion` (a list name such as "Cl-" or "CO3 2-") at salinity x ‰. Fails
//! when the model has no coefficients for the ion.
Result<double> SeawaterGamma(SeawaterModel model, std::string_view ion, double salinity);

//! Molal ionic strength of seawater of salinity x ‰: 19.9201 x / (1000 − 1.00488 x).
double SeawaterIonicStrength(double salinity);

} // namespace veltrane::electrolytes
