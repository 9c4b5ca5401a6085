#pragma once
// The small aqueous system of the titration simulator: a ligand L, a metal ion
// M and hydrogen ion H (or M and H alone), the species they form with their
// overall formation constants, the total concentrations, and the four
// predefined systems. Everything is fixed in size, so copying a system or
// running a calculation on it allocates nothing.

#include <array>
#include <string>
#include <string_view>

namespace veltrane::gradus {

inline constexpr int kMaxComponents = 3;
inline constexpr int kMaxSpecies = 8;
inline constexpr int kSystemCount = 4;

//! lg Kw at 25 °C: the lg β of the hydroxide species (coefficient −1 of H).
inline constexpr double kLgKw = -13.77;

struct TitrationSystem {
    int number = 1; //!< 1..4, the place of the system in the list
    int nc = 0; //!< components; the last one is always H
    std::array<std::string_view, kMaxComponents> longNames {};
    std::array<std::string_view, kMaxComponents> shortNames {};
    int ns = 0; //!< species; the last one is always the hydroxide ion
    std::array<double, kMaxSpecies> lgBeta {}; //!< overall formation constants from the components
    std::array<double, kMaxSpecies> lnBeta {}; //!< ln 10 · lg β, refreshed at the start of each sweep
    std::array<double, kMaxSpecies> beta {}; //!< exp(ln β), refreshed with it
    //! a[c][k]: coefficient of component c in species k (negative for hydroxo species)
    std::array<std::array<int, kMaxSpecies>, kMaxComponents> a {};
    std::array<double, kMaxComponents> T {}; //!< total concentrations, mol/l; T[0] is C
    int n = 1; //!< dissociable protons of the ligand; the titration starts from T_H = n·C
    int display = 0; //!< component whose percentages are shown: 0 (ligand) or 1 (metal)

    int hydrogen() const { return nc - 1; }
    int hydroxide() const { return ns - 1; }
    //! C, the analytical concentration of the titrated substance, mol/l.
    double analytical() const { return T[0]; }
    //! Titration steps N = 50·n + 25 (a runs to 0.025·N).
    int titrationSteps() const { return 50 * n + 25; }
    //! ln β_k = ln 10 · lg β_k and β_k = exp(ln β_k) for every species.
    void refreshLnBeta();
};

//! Texts of the system list, in list order ("»" is U+00BB).
inline constexpr std::array<std::string_view, kSystemCount> kSystemTexts
    = { "HL+M \u00bb ML+H", "H2L+M \u00bb ML+ML2+MHL", "HL+M \u00bb ML+MH-1L", "M \u00bb  M(OH) (or MH-1)" };

//! The stepwise constants of system 2 as the user sets them, lg units:
//! K(H2L) for HL + H, K(ML2) for ML + L, K(M+HL) for M + HL.
struct StepwiseConstants {
    double lgKH2L = 6.0;
    double lgKML2 = 4.0;
    double lgKMHL = 4.0;
};

//! System `number` (1..4) with the default constants and totals of its list
//! entry; a number outside 1..4 gives system 1.
TitrationSystem PredefinedSystem(int number);

//! The overall constants of system 2 from its stepwise constants:
//! lg β(H2L) = lg β(HL) + lg K(H2L), lg β(ML2) = lg β(ML) + lg K(ML2),
//! lg β(MHL) = lg β(HL) + lg K(M+HL). Other systems are left as they are.
void ApplyStepwiseConstants(TitrationSystem& system, const StepwiseConstants& stepwise);

//! Name of species k built from its coefficients, visiting the components
//! from the last (H) to the first: 0 adds nothing, 1 the short name, any
//! other value the short name and the number (HL, H2L, ML2, HML, H-1ML, H-1M).
//! The hydroxide species has no name.
std::string SpeciesName(const TitrationSystem& system, int k);

//! The single-precision pH values of the measured titration of system 2 (the
//! curve-matching exercise): value i belongs to a = 0.025·i.
inline constexpr int kExperimentalPoints = 130;
extern const std::array<float, kExperimentalPoints> kExperimentalPH;

} // namespace veltrane::gradus
