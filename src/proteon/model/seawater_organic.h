#pragma once
// Constants of organic acids and bases (and the inorganic acids of the data
// file) in sea water as a function of salinity, from the salinity coefficients
// of their records in AB_input.txt.

#include <string>
#include <string_view>
#include <vector>

#include "common/model/message.h"
#include "common/model/result.h"
#include "proteon/model/acid_data.h"
#include "proteon/model/constant_conversion.h"

namespace veltrane::proteon {

//! The names of the sea-water list: "[acids]" or "[bases]" of the file for
//! organic protolytes; for inorganic acids the nine built-in equations followed
//! by the "[inorganic acid]" names; for inorganic bases the four built-in bases.
std::vector<std::string> ProtolyteNames(const AcidData& data, bool organic, bool base);

//! Whether Calculate reads the data file (the name occurs anywhere in it, or
//! "Organic" is chosen) rather than the built-in inorganic equations.
bool UsesDataFile(const AcidData& data, std::string_view name, bool organic);

//! The constants of a sea-water record as shown on selection: the stored set
//! converted to the chosen form, or all zero when the converted first constant
//! is 0.
struct SeaSelection {
    SeaRecord record;
    ConstantSet shown {};
    std::string caption; // "Protonation of " + name (+ " acid")
};
Result<SeaSelection> SelectSeaRecord(const AcidData& data, std::string_view name, bool isAcid, ConstantForm form);

//! V_j(S) = K_j + a_j √S + b_j S + c_j S^1.5 of constant j (0-based) of a record.
double SeaWaterConstant(const SeaRecord& record, int j, double salinity);

struct OrganicSeaRow {
    double value = 0.0; // salinity or chlorinity as typed
    ConstantSet constants {}; // converted to the chosen form; 0 = empty cell
};

struct OrganicSeaTable {
    Messages messages; // refusals (nothing computed when one stops)
    std::optional<std::array<std::string, 2>> resetFields; // see RangeCheck
    std::vector<OrganicSeaRow> rows;
};

//! The table of a record over the value column `valueTexts`. The data are for
//! 25 °C only: any other temperature gives the message and no rows; then the
//! range check with 24–26 °C and salinity 0–50 ‰.
Result<OrganicSeaTable> OrganicSeaWaterTable(const AcidData& data, std::string_view name, ConstantForm form,
    double celsius, double lower, double upper, bool chlorinity, const std::vector<std::string>& valueTexts);

//! The check run when a range field changes with "Organic" and "Acid" chosen:
//! the lower value (times 1.806545 for chlorinity) against 0..50 ‰. Fails with
//! a warning; the value is kept and the calculation checks the whole range.
Status OrganicSalinityFieldCheck(double lower, bool chlorinity);

} // namespace veltrane::proteon
