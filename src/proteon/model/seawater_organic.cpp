#include "proteon/model/seawater_organic.h"

#include <cmath>

#include "common/model/number_parse.h"
#include "common/model/number_text.h"
#include "proteon/model/seawater_inorganic.h"

namespace veltrane::proteon {

std::vector<std::string> ProtolyteNames(const AcidData& data, bool organic, bool base)
{
    if (organic)
        return data.organicNames(base);
    if (base)
        return InorganicBaseNames();
    std::vector<std::string> names;
    for (const auto& info : InorganicAcids())
        names.emplace_back(info.name);
    for (auto& name : data.inorganicSectionNames())
        names.push_back(std::move(name));
    return names;
}

bool UsesDataFile(const AcidData& data, std::string_view name, bool organic)
{
    return organic || data.mentions(name);
}

Result<SeaSelection> SelectSeaRecord(const AcidData& data, std::string_view name, bool isAcid, ConstantForm form)
{
    auto record = data.seaRecord(name);
    if (!record)
        return Failure { record.error() };
    SeaSelection out;
    out.record = std::move(record).value();
    out.caption = "Protonation of " + std::string(name) + (isAcid ? " acid" : "");
    const ConstantSet converted = RecountConstants(out.record.typeCode, out.record.constants, form);
    if (converted[0] != 0.0)
        out.shown = converted;
    return out;
}

double SeaWaterConstant(const SeaRecord& r, int j, double S)
{
    const auto i = static_cast<std::size_t>(j);
    if (r.constants[i] == 0.0)
        return 0.0;
    return r.constants[i] + r.a[i] * std::sqrt(S) + r.b[i] * S + r.c[i] * S * std::sqrt(S);
}

Status OrganicSalinityFieldCheck(double lower, bool chlorinity)
{
    const double S = chlorinity ? lower * kSalinityPerChlorinity : lower;
    if (S >= 0.0 && S <= 50.0)
        return Status::Ok();
    const std::string limit = chlorinity ? TruncatedDecimals(50.0 / kSalinityPerChlorinity, 3) : "50.000";
    return Failure { Attention(
        std::string("The used limit of ") + (chlorinity ? "clorinity" : "salinity") + " range is 0 - " + limit + "‰") };
}

Result<OrganicSeaTable> OrganicSeaWaterTable(const AcidData& data, std::string_view name, ConstantForm form,
    double celsius, double lower, double upper, bool chlorinity, const std::vector<std::string>& valueTexts)
{
    OrganicSeaTable table;
    if (celsius != 25.0) {
        table.messages.push_back({ kAttentionCaption, "Data for selected type of protolyte\r\nare only at 25°C",
            Severity::Error, true, {} });
        return table;
    }
    const RangeCheck check = CheckSeaWaterRange({ 24.0, 26.0, 0.0, 50.0 }, celsius, lower, upper, chlorinity);
    if (!check.proceed()) {
        table.messages.push_back(check.status.message());
        table.resetFields = check.resetFields;
        return table;
    }
    auto record = data.seaRecord(name);
    if (!record)
        return Failure { record.error() };
    table.rows.reserve(valueTexts.size());
    for (const std::string& text : valueTexts) {
        const auto v = ParseDouble(text);
        if (!v)
            return Failure { v.error() };
        const double S = chlorinity ? *v * kSalinityPerChlorinity : *v;
        if (S < 0.0)
            return Failure { "The salinity cannot be negative: " + text };
        ConstantSet values {};
        for (int j = 0; j < 4; ++j)
            values[static_cast<std::size_t>(j)] = SeaWaterConstant(*record, j, S);
        table.rows.push_back({ *v, RecountConstants(record->typeCode, values, form) });
    }
    return table;
}

} // namespace veltrane::proteon
