#pragma once
// The calculations of the speciation program: sweeps of 101 or 201 points
// along the pH, along pX (the free-concentration exponent of one reactant, pH
// held) or along the total concentration of one reactant (pH held), each point
// solved by the equilibrium solver continuing from the previous point; the
// stored results and the views derived from them.

#include <array>
#include <string>
#include <vector>

#include "species/model/equilibrium_solver.h"
#include "species/model/speciation_profile.h"

namespace veltrane::species {

enum class SweepKind { PH, PX, Total };

//! Maximum totals (mmol/l) offered for the total-concentration sweep.
inline constexpr std::array<double, 13> kMaximumTotals
    = { 0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0 };

struct SweepSettings {
    SweepKind kind = SweepKind::PH;
    int points = 201;
    double from = 2.0; // pH or pX range of the pH and pX sweeps
    double to = 12.0;
    double fixedPH = 7.0; // pX and total-concentration sweeps
    int varied = 1; // 0-based: the reactant held at pX, or whose total varies
    int basis = 0; // 0-based reactant on which percentages are based
    double maxTotalMmol = 10.0;
};

//! The results of the last sweep. Row p holds the free concentration (mol/l)
//! of every reactant (hydrogen included), the concentration of every complex
//! and the amount of every active solid.
struct SweepResults {
    SpeciationProfile profile; // the system as calculated (names built, totals used)
    SweepSettings settings;
    int points = 0;
    double x0 = 0.0;
    double step = 0.0;
    int reactants = 0;
    int complexes = 0;
    int solids = 0;
    std::vector<double> values; // points × width()
    std::vector<double> basisTotal; // total of the basis reactant at each point, mol/l
    std::vector<int> status; // 1 converged, 2 iteration limit, 3 singular system
    std::vector<int> iterations; // Newton steps of each point
    //! lg (ion activity product / SP) of every active solid at every point
    //! (points × solids): 0 where a solid is present, below 0 where it is not.
    std::vector<double> saturationIndices;
    //! Active solids whose reactants are all fixed in this sweep: no amount,
    //! only a saturation index.
    std::array<bool, kMaxSolids> solidOfFixedReactants {};

    int width() const { return reactants + complexes + solids; }
    double x(int p) const { return x0 + p * step; }
    double value(int p, int column) const
    {
        return values[static_cast<std::size_t>(p) * static_cast<std::size_t>(width())
            + static_cast<std::size_t>(column)];
    }
    double freeConcentration(int p, int reactant) const { return value(p, reactant); }
    double complexConcentration(int p, int k) const { return value(p, reactants + k); }
    double solidAmount(int p, int s) const { return value(p, reactants + complexes + s); }
    double saturationIndex(int p, int s) const
    {
        return saturationIndices[static_cast<std::size_t>(p) * static_cast<std::size_t>(solids)
            + static_cast<std::size_t>(s)];
    }
    int basis() const { return settings.kind == SweepKind::Total ? settings.varied : settings.basis; }
    bool converged(int p) const { return status[static_cast<std::size_t>(p)] == kConverged; }
    bool empty() const { return points == 0; }
};

//! What a sweep reports: whether it ran, and the messages to show (the
//! identical-constant warning does not stop it; a failed check does, and the
//! previous results stay).
struct SweepOutcome {
    bool done = false;
    Messages messages;
};

//! Where a sweep takes the lg values of the constants and solids from: their
//! texts (parsed first; a text that is no number stops the sweep with the
//! conversion message), or the values as they stand in the profile (a rerun
//! after a constant was changed in memory, e.g. by a sensitivity slider).
enum class LgSource { Texts, Values };

SweepOutcome RunPHSweep(
    SpeciationProfile& profile, const SweepSettings& settings, SweepResults& results, LgSource lg = LgSource::Texts);
SweepOutcome RunPXSweep(
    SpeciationProfile& profile, const SweepSettings& settings, SweepResults& results, LgSource lg = LgSource::Texts);
SweepOutcome RunTotalSweep(
    SpeciationProfile& profile, const SweepSettings& settings, SweepResults& results, LgSource lg = LgSource::Texts);
//! The sweep of settings.kind.
SweepOutcome RunSweep(
    SpeciationProfile& profile, const SweepSettings& settings, SweepResults& results, LgSource lg = LgSource::Texts);

//! One point at the given pH, from the start values of a new sweep (a pH sweep of one point).
SweepOutcome SolveAtPH(SpeciationProfile& profile, double pH, SweepResults& results);

// Views of the stored results, one value per column (reactants 1..n, complexes,
// solids) of point p.
enum class View {
    Percent, // % of the basis reactant's total in each form
    Actual, // concentrations as stored
    ActualBound, // free concentrations; for complexes and solids the basis reactant bound in them
    Lg // lg of the stored values; NaN where a value is not positive
};
std::vector<double> ViewRow(const SweepResults& results, View view, int p);

//! The note of point p: the solids of fixed reactants that are supersaturated
//! there, with their saturation index; "" when there are none.
std::string PointNote(const SweepResults& results, int p);

//! lg S: lg of the basis reactant left in solution (free + Σ S_bk c_k over the
//! positive terms) at point p.
double LgDissolvedBasis(const SweepResults& results, int p);

} // namespace veltrane::species
