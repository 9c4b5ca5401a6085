#pragma once
// The titration simulator as its window and the command-line tool use it: the
// chosen system with the values of its scroll-bar quantities, and the tables
// of the last recomputation (species distribution, percentages, titration
// with the metal, protonation-only titration). Setting a value and
// recomputing allocate nothing, so a window can recompute on every move of a
// scroll bar.

#include <array>
#include <string_view>

#include "common/model/result.h"
#include "gradus/model/titration_sweeps.h"
#include "gradus/model/titration_system.h"

namespace veltrane::gradus {

//! The quantities the user sets, lg units.
enum class Quantity {
    LgKHL, //!< lg K(HL) = lg β(HL)
    LgKH2L, //!< lg K(H2L), stepwise (system 2)
    LgKML, //!< lg K(ML) = lg β(ML)
    LgKML2, //!< lg K(ML2), stepwise (system 2)
    LgKMHL, //!< lg K(M+HL), stepwise (system 2)
    LgBetaMH_1L, //!< lg β(MH−1L) (system 3)
    LgKStar, //!< lg *K1 of M ⇌ MH−1 + H (system 4)
    LgCL, //!< lg of the ligand total C_L, mol/l (in system 3 also C_M)
    LgCM, //!< lg of the metal total C_M, mol/l
};
inline constexpr int kQuantityCount = 9;

//! The scroll bar of a quantity: positions first..last, value = atOne + (position − 1)·step.
struct QuantityScale {
    std::string_view label; //!< as the window's label shows it, without "="
    int first = 0;
    int last = 0;
    double atOne = 0.0;
    double step = 0.0;

    double value(int position) const { return atOne + (position - 1) * step; }
    //! The position nearest to `value`, within first..last (first when `value` is
    //! not a number).
    int position(double value) const;
    double minimum() const;
    double maximum() const;
    //! Whether `value` lies within the bar's range (to 1e-9).
    bool contains(double value) const;
};

const QuantityScale& ScaleOf(Quantity quantity);

//! Whether system `number` (1..4) has the quantity.
bool Applies(int number, Quantity quantity);

class TitrationModel {
public:
    //! System 1 with its defaults and its protonation-only titration.
    TitrationModel();

    //! Chooses system `number` (1..4) with the defaults of its list entry
    //! (constants, totals, stepwise constants, display of the ligand) and runs
    //! its protonation-only titration; a number outside 1..4 is refused.
    Status selectSystem(int number);

    const TitrationSystem& system() const { return m_system; }
    const StepwiseConstants& stepwise() const { return m_stepwise; }

    //! The current value of a quantity of the chosen system.
    double value(Quantity quantity) const;

    //! Sets a quantity as its scroll bar does: lg K(HL) sets lg β(HL) and in
    //! system 2 lg β(H2L) = lg K(HL) + lg K(H2L); lg K(H2L) sets lg β(H2L) =
    //! lg β(HL) + lg K(H2L); lg K(ML) sets lg β(ML) and in system 2, when
    //! lg K(ML2) > 0.001, lg β(ML2) = lg K(ML) + lg K(ML2); lg K(ML2) and
    //! lg K(M+HL) set lg β(ML2) = lg β(ML) + lg K(ML2) and lg β(MHL) =
    //! lg β(HL) + lg K(M+HL); the totals are 10^value (lg C_L in system 3 sets
    //! both). A value outside the bar's range, or a quantity the system does
    //! not have, is refused with a message and changes nothing. The
    //! protonation-only titration is marked for rerunning when it depends on
    //! the value.
    Status setValue(Quantity quantity, double value);

    //! The overall constants of system 2 from all three stepwise constants.
    void applyStepwiseConstants();

    //! Shows the percentages of the ligand (0) or of the metal (1); system 4
    //! shows its metal only. Takes effect at the next recomputation.
    Status setDisplayComponent(int component);

    //! The recomputation after every change: the protonation-only titration
    //! when it is due, then the pH sweep, the percentages of the display
    //! component and the titration with the metal from T_H = n·C.
    void recompute();

    //! Reruns the protonation-only titration of the chosen system now.
    void recomputeProtonationOnly();

    const SpeciesDistribution& distribution() const { return m_distribution; }
    const Percentages& percentages() const { return m_percentages; }
    const TitrationCurve& titration() const { return m_titration; }
    const TitrationCurve& protonationOnly() const { return m_protonationOnly; }

private:
    TitrationSystem m_system;
    StepwiseConstants m_stepwise;
    bool m_protonationDue = true;
    SolverState m_state;
    SpeciesDistribution m_distribution;
    Percentages m_percentages;
    TitrationCurve m_titration;
    TitrationCurve m_protonationOnly;
};

} // namespace veltrane::gradus
