#include "heatwise/model/fit_results.h"

#include <utility>

namespace veltrane::heatwise {

const char* ModelShortName(Model model)
{
    static const char* const names[] = { "V-H", "RI", "ExtI", "C-G", "ExtC-G", "DQ", "ValEq", "BRS" };
    return names[static_cast<int>(model)];
}

const char* ModelCaption(Model model)
{
    static const char* const names[] = { "Vant - Hoff (V-H)", "reaction isobar equation (RI)",
        "extended isobar equation (ExtI)", "Clarke - Glew (C-G)", "extended Clarke - Glew (ExtC-G)", "DQUANT  (DQ)",
        "Valentiner (ValEq)", "Blandamer-Robertson-Scott (BRS)" };
    return names[static_cast<int>(model)];
}

const char* QuantityName(Quantity q)
{
    static const char* const names[kQuantityCount] = { "r2", "S2", "sigma_regress_percent", "F", "R", "R_lim", "lgK298",
        "sigma_lgK298", "dH_kJ", "sigma_dH", "eps_dH", "dS", "sigma_dS", "eps_dS", "dCp", "sigma_dCp", "eps_dCp",
        "dCp_dT", "sigma_dCp_dT", "eps_dCp_dT", "d2Cp_dT2", "sigma_d2Cp_dT2" };
    return names[static_cast<int>(q)];
}

void FitResults::set(Quantity q, double value, std::string text)
{
    values[static_cast<std::size_t>(q)] = value;
    texts[static_cast<std::size_t>(q)] = std::move(text);
}

void FitResults::clear(Quantity q)
{
    values[static_cast<std::size_t>(q)].reset();
    texts[static_cast<std::size_t>(q)].clear();
}

std::string BoxText(const FitResults& r, std::string_view box)
{
    using Q = Quantity;
    static constexpr std::pair<std::string_view, Q> boxes[] = { { "Edit8", Q::r2 }, { "Edit9", Q::S2 },
        { "Edit10", Q::sigma_regress_percent }, { "Edit1", Q::F }, { "Edit20", Q::R }, { "Edit19", Q::R_lim },
        { "Edit18", Q::lgK298 }, { "Edit17", Q::sigma_lgK298 }, { "Edit2", Q::dH_kJ }, { "Edit5", Q::sigma_dH },
        { "Edit4", Q::eps_dH }, { "Edit3", Q::dS }, { "Edit6", Q::sigma_dS }, { "Edit11", Q::eps_dS },
        { "Edit12", Q::dCp }, { "Edit7", Q::sigma_dCp }, { "Edit13", Q::eps_dCp }, { "Edit14", Q::dCp_dT },
        { "Edit15", Q::sigma_dCp_dT }, { "Edit21", Q::sigma_d2Cp_dT2 } };
    if (box == "Edit16")
        return r.value(Q::d2Cp_dT2) ? r.text(Q::d2Cp_dT2) : r.text(Q::eps_dCp_dT);
    for (const auto& [name, q] : boxes)
        if (name == box)
            return r.text(q);
    return {};
}

} // namespace veltrane::heatwise
