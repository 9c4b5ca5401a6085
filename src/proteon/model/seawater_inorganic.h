#pragma once
// Dissociation constants of the major inorganic acids of sea water and the
// constants of four hydroxide bases, as functions of salinity and temperature,
// from published empirical equations; and the range check of the sea-water
// calculations.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/model/constants.h"
#include "common/model/message.h"
#include "common/model/result.h"

namespace veltrane::proteon {

enum class InorganicAcid {
    BisulfateDickson1990,
    BisulfateDeRobertisSammartano1994,
    BoricDickson1990,
    CarbonicRoy1993,
    CarbonicDickson2000,
    CarbonicMillero2002,
    FluorideDicksonRiley1979,
    SilicicMillero1995,
    PhosphoricMillero1995,
};

enum class InorganicBase { CalciumHydroxide, PotassiumHydroxide, MagnesiumHydroxide, SodiumHydroxide };

struct ValidityRange {
    double tMin, tMax; // °C
    double sMin, sMax; // salinity, ‰
};

struct InorganicAcidInfo {
    InorganicAcid acid;
    std::string_view name; // as listed
    ValidityRange range;
    int constants; // 1..3
};

//! The nine built-in equations, in this order.
const std::vector<InorganicAcidInfo>& InorganicAcids();
std::optional<InorganicAcidInfo> FindInorganicAcid(std::string_view name);
//! "Bisulfate ion (Dickson, 1990)".
std::string_view DefaultInorganicAcid();

//! "Ca(OH)2", "KOH", "Mg(OH)2", "NaOH".
const std::vector<std::string>& InorganicBaseNames();
std::optional<InorganicBase> FindInorganicBase(std::string_view name);
inline constexpr ValidityRange kBaseRange { 0.0, 50.0, 0.0, 50.0 };

//! Hydrogen-ion scale of a sea-water dissociation constant: free ([H+] alone)
//! or total ([H+] + [HSO4−]).
enum class PhScale { Free, Total };

//! "free" or "total".
const char* PhScaleName(PhScale scale);

//! The scale on which an acid's equation gives its constants (every constant
//! of one acid is on the same scale): the bisulfate constants KS are on the
//! free scale; KB, K1 and K2 of carbonic acid, KF, KSi and the phosphoric
//! constants are on the total scale.
PhScale InorganicAcidScale(InorganicAcid acid);

//! Ionic strength of sea water, mol/kg water, at salinity S (‰).
double SeaWaterIonicStrength(double salinity);

//! pK1..pK3 (on the scale of InorganicAcidScale; 0 where the acid has no such
//! constant) at t °C and salinity S ‰.
std::array<double, 3> InorganicAcidPk(InorganicAcid acid, double celsius, double salinity);

//! lg K of the hydroxo complex of the base's cation (Na+, K+, Mg2+, Ca2+ with
//! OH−) in sea water at t °C and salinity S ‰; De Robertis, Sammartano et al.
double InorganicBaseLgK(InorganicBase base, double celsius, double salinity);

//! Outcome of the range check of a sea-water calculation.
struct RangeCheck {
    //! Failed when the range is refused, with the message that says why (it
    //! stops the calculation).
    Status status;
    //! When the salinity range is refused: the texts the two range fields are
    //! reset to ("0.0" and 50 in the chosen unit, 3 decimals, truncated).
    std::optional<std::array<std::string, 2>> resetFields;

    bool proceed() const { return status.ok(); }
};

//! The range check: the temperature first, then the salinity range (the typed
//! range times 1.806545 when `chlorinity`) against [sMin, sMax].
RangeCheck CheckSeaWaterRange(const ValidityRange& range, double celsius, double lower, double upper, bool chlorinity);

//! One row of a sea-water table: the value typed in the first column (salinity
//! or chlorinity) and up to three constants (0 = no constant).
struct SeaWaterRow {
    double value = 0.0;
    std::array<double, 3> constants {};
};

struct InorganicTable {
    std::array<double, 3> atZero {}; // the constants at S = 0
    std::vector<SeaWaterRow> rows;
};

//! The constants of a built-in acid (or of a base, in the first column) over
//! the value column `valueTexts` (salinity, or chlorinity when `chlorinity`).
Result<InorganicTable> InorganicAcidTable(
    InorganicAcid acid, double celsius, const std::vector<std::string>& valueTexts, bool chlorinity);
Result<InorganicTable> InorganicBaseTable(
    InorganicBase base, double celsius, const std::vector<std::string>& valueTexts, bool chlorinity);

} // namespace veltrane::proteon
