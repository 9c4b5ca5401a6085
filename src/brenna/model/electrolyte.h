#pragma once
// Oxygen in the solution of one electrolyte: over a temperature range at one
// concentration, or over a concentration range at one temperature; and the
// comparison of several electrolytes.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "brenna/model/electrolyte_data.h"
#include "common/model/gas_sweep.h"
#include "common/model/gas_units.h"

namespace veltrane::brenna {

using gas::PressureUnit;
using gas::SolubilityUnit;
using gas::SweepResult;

//! Pitzer-Millero parameters of O2 in four salts (Millero, Huang & Laferiere
//! 2002, Mar. Chem. 78, 217): ln γ = m·(c0 + c1/T + c2·ln T) + m²·(c3 + c4/T + c5·ln T),
//! T in K, m in mol/kg water; valid over [tMin, tMax] °C.
struct BuiltInSalt {
    const char* name;
    double molarMass;
    std::array<double, 6> c;
    double tMin, tMax;
};

extern const std::array<BuiltInSalt, 4> kBuiltInSalts;
const BuiltInSalt* FindBuiltInSalt(std::string_view name);

//! ln γ of O2 in a built-in salt at molality m and T (K).
double BuiltInLnGamma(const BuiltInSalt& salt, double m, double T);

enum class ElectrolyteSweep { Temperature = 0, Concentration = 1 };
enum class ConcentrationUnit { GramPerKg = 0, MolPerKg = 1, MolPerLitre = 2 };

//! The inputs of the electrolyte tab as typed (defaults are the tab's).
struct ElectrolyteInputs {
    std::string name;
    ElectrolyteSweep sweep = ElectrolyteSweep::Temperature;
    std::string temStart = "0"; //!< ed_temstrt
    std::string temEnd = "25"; //!< ed_temend: end, or the fixed temperature
    bool kelvin = false; //!< rg_seltem
    bool temEndEnabled = true; //!< ed_temend enabled (temperature data or "water")
    std::string concStart = "0"; //!< Edit2
    std::string concEnd = "0.8"; //!< Edit3: end, or the fixed concentration
    ConcentrationUnit concentrationUnit = ConcentrationUnit::MolPerKg;
    std::string pressure = "760";
    PressureUnit pressureUnit = PressureUnit::MmHg;
    SolubilityUnit unit = SolubilityUnit::Micromol;
    std::string points = "50";
};

//! What choosing an electrolyte sets on the tab.
struct ElectrolyteSelection {
    bool hasTemperatureData = false;
    bool isWater = false;
    bool temperatureSweepOffered = true;
    bool concentrationSweepOffered = true;
    bool molPerLitreOffered = true; //!< not in the temperature sweep of a built-in salt
    std::string bottomAxisTitle;
};

//! The electrolyte selection rules: without temperature data the temperatures
//! are fixed ("5", "25", °C) and only the concentration sweep is offered;
//! "water" has only the temperature sweep. Updates `in` accordingly.
ElectrolyteSelection SelectElectrolyte(const ElectrolyteData& data, ElectrolyteInputs& in);

//! The validity range of an electrolyte for the temperature checks, °C.
std::pair<double, double> ElectrolyteTemperatureRange(std::string_view name);

//! The electrolyte calculation; column 1 the solubility, column 2 its ratio to
//! the pure-water value.
SweepResult<double> CalculateElectrolyte(const ElectrolyteData& data, const ElectrolyteInputs& in);

struct ElectrolyteRun {
    std::string name;
    SweepResult<double> rows;
};

//! Comparison of up to five electrolytes (in the order given) in the
//! concentration sweep, each after its selection rules.
Result<std::vector<ElectrolyteRun>> CompareElectrolytes(
    const ElectrolyteData& data, ElectrolyteInputs in, const std::vector<std::string>& names);

//! The table of a comparison of two electrolytes: per row the first and the
//! second run's column 1 (or column 2 with `ratio`), at most 81 rows; a run
//! that stopped early leaves its later cells empty.
std::vector<std::array<std::optional<double>, 2>> TwoElectrolyteTable(
    const ElectrolyteRun& first, const ElectrolyteRun& second, bool ratio);

//! A tick in the comparison list: at most five stay ticked; returns whether
//! the tick was accepted.
bool TickElectrolyte(std::vector<bool>& ticked, std::size_t index, bool on);

} // namespace veltrane::brenna
