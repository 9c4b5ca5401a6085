#pragma once
// Which data a sea-water calculation of Proteon takes — the records of the data
// file (organic protolytes and the file's inorganic acids), a built-in inorganic
// acid equation or a built-in base — and the checks made before it runs. The
// window and the command-line tool both ask here.

#include <array>
#include <optional>
#include <string>

#include "common/model/message.h"
#include "proteon/model/acid_data.h"
#include "proteon/model/seawater_inorganic.h"

namespace veltrane::proteon {

enum class SeawaterBranch {
    Organic, //!< a record of the data file (OrganicSeaWaterTable)
    InorganicAcid, //!< a built-in acid equation (InorganicAcidTable)
    InorganicBase, //!< a built-in base (InorganicBaseTable)
};

//! What the user chose for a sea-water calculation.
struct SeawaterChoice {
    std::string name; // the protolyte as listed
    bool base = false; // "Base" chosen, else "Acid"
    bool organic = false; // "Organic" chosen
    bool inorganic = false; // "Inorganic" chosen; neither: the name decides
    double celsius = 25.0;
    double lower = 0.0; // the range: salinity, ‰, or chlorinity, g/kg
    double upper = 50.0;
    bool chlorinity = false;
};

struct SeawaterPlan {
    SeawaterBranch branch = SeawaterBranch::Organic;
    //! Warnings the calculation goes on after; when one stops, nothing is to be
    //! calculated.
    Messages messages;
    std::optional<InorganicAcidInfo> acid; // the InorganicAcid branch
    std::optional<InorganicBase> base; // the InorganicBase branch
    //! When the salinity range was refused: the texts the range fields are reset to.
    std::optional<std::array<std::string, 2>> resetFields;

    bool proceed() const { return !Stopped(messages); }
};

//! The branch and the checks of a sea-water calculation. `data` is the data
//! file when it could be read (nullptr: only the built-in equations). The data
//! file is used when "Organic" is chosen or the name occurs in the file; then
//! the salinity field check (acids only, unless "Inorganic" is chosen) warns,
//! and data other than at 25 °C or outside 0–50 ‰ stop. Otherwise a base or an
//! acid of the built-in equations is looked up and its temperature and salinity
//! range checked; an unknown name stops.
SeawaterPlan PlanSeawaterCalculation(const AcidData* data, const SeawaterChoice& choice);

} // namespace veltrane::proteon
