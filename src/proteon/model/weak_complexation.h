#pragma once
// Apparent protonation constants of an acid that forms weak complexes ML, MHL,
// MH2L, MH3L with the background cation M, and the species distributions
// against pH with and without the complexes.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/model/message.h"
#include "common/model/result.h"
#include "proteon/model/acid_data.h"

namespace veltrane::proteon {

using OptionalConstants = std::array<std::optional<double>, 4>;

//! pKa_k = −lg Ka_k written with 3 fixed decimals, as the window keeps them.
std::vector<std::string> PkaTexts(const std::vector<double>& ka);
//! Overall protonation constants lg β_j = pKa_n + … + pKa_(n−j+1) from the pKa
//! texts (j = 1..n).
std::vector<double> OverallFromPka(const std::vector<std::string>& pkaTexts);
//! lg β_1..lg β_n of an acid of the "[Weak" section.
Result<std::vector<double>> WeakAcidOverallConstants(const AcidData& data, std::string_view acid);

struct WeakInputs {
    OptionalConstants lgBeta; // lgB(H1)..lgB(H4); lgB(H1) is required
    OptionalConstants lgK; // lgK(ML), lgK(MHL), lgK(MH2L), lgK(MH3L); empty = none
    double background = 0.5; // C, mol/l or mol/kg
    double pHMin = 1.0;
    double pHMax = 13.0;
    int steps = 50;
};

//! One named series of a species distribution: the fraction α at each pH.
struct SpeciesSeries {
    std::string name; // "HL°", "H4L", "MHL", "L*", …
    std::vector<double> alpha;
};

struct WeakResult {
    Messages messages;
    double background = 0.0; // C after the limit
    double pHMin = 0.0, pHMax = 0.0; // after the limits
    //! lg β_j*, rounded to 3 decimals as the distributions use it (−inf when the
    //! complexes take up all of the ligand); empty for an absent lg β_j.
    OptionalConstants apparentLgBeta;
    std::vector<double> pH;
    std::vector<SpeciesSeries> acidSpecies; // HL°, H2L°, H3L°, H4L°, L°, then H4L, H3L, H2L, HL, L
    std::vector<SpeciesSeries> complexSpecies; // MH3L, MH2L, MHL, ML, then H4L*, H3L*, H2L*, HL*, L*
};

//! lg β_j* = lg β_j − lg(1 + C·(K_1 + … + K_j)); Fiol, Crea, De Robertis et al.
//! weak-complex approach. Species of absent constants are left out of the series.
Result<WeakResult> WeakComplexation(const WeakInputs& inputs);

//! The oxalate example (Na+ complexes NaOx− and NaHOx, 25 °C, Im = 0.74).
WeakInputs OxalateExample();

} // namespace veltrane::proteon
