#include "proteon/model/seawater_plan.h"

#include "proteon/model/seawater_organic.h"

namespace veltrane::proteon {
namespace {

void applyRangeCheck(const RangeCheck& check, SeawaterPlan& plan)
{
    if (check.proceed())
        return;
    plan.messages.push_back(check.status.message());
    plan.resetFields = check.resetFields;
}

} // namespace

SeawaterPlan PlanSeawaterCalculation(const AcidData* data, const SeawaterChoice& choice)
{
    SeawaterPlan plan;
    if (choice.organic || (data && UsesDataFile(*data, choice.name, false))) {
        plan.branch = SeawaterBranch::Organic;
        if (!choice.base && (choice.organic || !choice.inorganic))
            if (const Status salinity = OrganicSalinityFieldCheck(choice.lower, choice.chlorinity); !salinity)
                plan.messages.push_back(salinity.message());
        if (choice.celsius != 25.0) {
            plan.messages.push_back({ kAttentionCaption, "Data for selected type of protolyte\r\nare only at 25°C",
                Severity::Error, true, {} });
            return plan;
        }
        applyRangeCheck(CheckSeaWaterRange(
                            { 24.0, 26.0, 0.0, 50.0 }, choice.celsius, choice.lower, choice.upper, choice.chlorinity),
            plan);
        return plan;
    }
    if (choice.base) {
        plan.branch = SeawaterBranch::InorganicBase;
        plan.base = FindInorganicBase(choice.name);
        if (!plan.base) {
            plan.messages.push_back(ErrorMessage(
                "No inorganic base \"" + choice.name + "\"; the bases are Ca(OH)2, KOH, Mg(OH)2 and NaOH."));
            return plan;
        }
        applyRangeCheck(
            CheckSeaWaterRange(kBaseRange, choice.celsius, choice.lower, choice.upper, choice.chlorinity), plan);
        return plan;
    }
    plan.branch = SeawaterBranch::InorganicAcid;
    plan.acid = FindInorganicAcid(choice.name);
    if (!plan.acid) {
        plan.messages.push_back(ErrorMessage("No acid \"" + choice.name + "\" in " + std::string(kAcidDataFile)
            + " or among the built-in equations (see the list of inorganic acids)."));
        return plan;
    }
    applyRangeCheck(
        CheckSeaWaterRange(plan.acid->range, choice.celsius, choice.lower, choice.upper, choice.chlorinity), plan);
    return plan;
}

} // namespace veltrane::proteon
