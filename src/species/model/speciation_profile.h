#pragma once
// The chemical system of the speciation program: reactants (hydrogen always
// last), formation constants of the complexes and solubility products of the
// solids, held in arrays sized by the limits of the program; the names of the
// species that follow from the stoichiometry; the editing operations; and the
// conversion between the system and the three input tables of the main window.
//
// The operations never show anything: they return the messages the window
// shows and the command-line tool prints.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/model/message.h"
#include "common/model/result.h"

namespace veltrane::species {

inline constexpr int kMaxReactants = 11; // hydrogen included
inline constexpr int kMinReactants = 2;
inline constexpr int kMaxConstants = 28;
inline constexpr int kMaxSolids = 3;

using veltrane::Message;
using veltrane::Messages;

//! A warning box with the caption the program uses for its checks.
Message Warning(std::string text);

struct Reactant {
    std::string name;
    double totalMmol = 0.0; // mmol/l as typed or read
    double totalMol = 0.0; // mol/l, totalMmol × 0.001 whenever the table is read back
};

//! A formation constant (complex) or a solubility product (solid): the lg text
//! as typed or read, its value, and the signed coefficient of each reactant.
struct Equilibrium {
    std::string lgText;
    double lg = 0.0;
    std::array<int, kMaxReactants> coefficients {};
    std::string name; // derived by BuildSpeciesNames
};

struct SpeciationProfile {
    std::string title = "Title";
    int reactantCount = 2;
    std::array<Reactant, kMaxReactants> reactants {};
    int constantCount = 1;
    std::array<Equilibrium, kMaxConstants> constants {};
    int solidCount = 1;
    std::array<Equilibrium, kMaxSolids> solids {};
    bool includeSolubility = false;
    std::string fileName;

    int hydrogen() const { return reactantCount - 1; }
    //! Number of solids that take part in calculations (0 with include-solubility off).
    int activeSolids() const { return includeSolubility ? solidCount : 0; }
};

//! Symbol of reactant `index` (0-based) in a system of `count` reactants:
//! A, B, C, D, E, F, G, I, J, K by position (H skipped), "H" for the last.
char ReactantSymbol(int index, int count);
//! Symbol of constant `index` (0-based): a..z, then "{" and "|".
char ConstantSymbol(int index);
//! Symbol of solid `index` (0-based): x, y, z.
char SolidSymbol(int index);

//! The new profile: "Title", reactant "Ligand" at 1.0 mmol/l and hydrogen, one
//! complex AH with lg β 7.0, the placeholder solid, solubility excluded.
SpeciationProfile NewProfile();

//! One solid with lg SP "1.0" and all coefficients 0, solubility excluded.
void SetPlaceholderSolid(SpeciationProfile& profile);

//! Species name of a set of coefficients: symbols in reactant order, a
//! coefficient other than 1 written after the symbol with its sign (AH-1, A2B).
std::string SpeciesName(const SpeciationProfile& profile, const std::array<int, kMaxReactants>& coefficients);

//! Names every complex and solid (solids followed by "(s)").
void NameSpecies(SpeciationProfile& profile);

//! NameSpecies, then the check for equal names: fails with the warning "2
//! identical constants" at the first pair of complexes with equal names. The
//! caller shows the warning and goes on either way.
Status BuildSpeciesNames(SpeciationProfile& profile);

//! Parses the lg texts of every constant and solid into their values; fails
//! naming the first text that is not a number (the values before it are kept).
Status ParseLgTexts(SpeciationProfile& profile);

// Editing operations. Each fails with the refusal message, or succeeds when done.
Status AddReactant(SpeciationProfile& profile);
Status AddConstant(SpeciationProfile& profile);
Status AddSolubilityProduct(SpeciationProfile& profile);

// Removal runs in three steps, as the window does it: the Begin… check (fails
// with a refusal message, or succeeds: the window then shows the panel text and
// waits for a click), the question for the clicked table row (a warning when the row
// is the header or no item; else the Yes/No question), and the removal itself
// once the user said Yes.
inline constexpr std::string_view kRemoveReactantPanel = "Click on reactant to remove";
inline constexpr std::string_view kRemoveConstantPanel = "Click on constant to remove";
inline constexpr std::string_view kRemoveSolidPanel = "Click on S.P. to remove";

Status BeginRemoveReactant(const SpeciationProfile& profile);
Message RemoveReactantQuestion(const SpeciationProfile& profile, int row);
//! Removes the reactant of table row `row` (1..n−1); false when the row holds none.
bool RemoveReactant(SpeciationProfile& profile, int row);

Status BeginRemoveConstant(const SpeciationProfile& profile);
Message RemoveConstantQuestion(const SpeciationProfile& profile, int row);
bool RemoveConstant(SpeciationProfile& profile, int row);

Status BeginRemoveSolubilityProduct(const SpeciationProfile& profile);
Message RemoveSolubilityProductQuestion(const SpeciationProfile& profile, int row);
bool RemoveSolubilityProduct(SpeciationProfile& profile, int row);

// The three input tables as grids of cell texts, grid[row][column], row 0 the
// header.
enum class InputTable { Reactants, Constants, Solubility };
using Grid = std::vector<std::vector<std::string>>;

//! The cells of `ReactGrid`, `KonsGrid` or `SolubGrid` filled from the profile.
Grid ShowTable(const SpeciationProfile& profile, InputTable table);
//! The column widths of the table, in pixels.
std::vector<int> TableColumnWidths(const SpeciationProfile& profile, InputTable table);

//! The limits a typed or read value must keep so that a calculation can be
//! done with it: stoichiometric coefficients are whole numbers of at most
//! three digits, totals are not negative and at most 100 mol/l (above the
//! 55.5 mol/l of water itself), lg values stay where 10^lg is a finite double
//! product of the mass balances.
inline constexpr int kMaxCoefficient = 999;
inline constexpr double kMaxTotalMmol = 100000.0;
inline constexpr double kMaxLg = 200.0;

//! A stoichiometric coefficient from its text: a whole number from −999 to
//! 999, else the conversion message or "… must be a whole number from −999 to 999".
Result<int> ParseCoefficient(std::string_view text);
//! The message of a coefficient outside −999..999.
std::string CoefficientRangeMessage(std::string_view text);

//! The cell of a table where reading stopped (row and column counted from 0, row 0 the header).
struct TableCell {
    InputTable table = InputTable::Reactants;
    int row = 0;
    int column = 0;
};

//! Copies a table back into the profile: names and totals (hydrogen's total
//! set to 0.001 mol/l), lg texts and values, coefficients. At the first cell
//! that is not a number, or whose value is outside the limits above, it stops
//! with its message and, when `where` is given, that cell; the profile keeps
//! what was read before that cell.
Status ReadTable(SpeciationProfile& profile, InputTable table, const Grid& grid, TableCell* where = nullptr);

//! "Constants page, row 1 (a), column Lg beta: " — where a cell is, as the user sees it.
std::string CellPlaceText(const SpeciationProfile& profile, const TableCell& cell);

} // namespace veltrane::species
