#pragma once
// What a calculation produces: the results with the texts of their result
// boxes, the graph points and the messages for the user.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/model/message.h"

namespace veltrane::heatwise {

//! The eight equations, in the order of the model list.
enum class Model {
    VantHoff,
    ReactionIsobar,
    ExtendedIsobar,
    ClarkeGlew,
    ExtendedClarkeGlew,
    Dquant,
    Valentiner,
    BlandamerRobertsonScott
};
inline constexpr int kModelCount = 8;

//! Short names "V-H", "RI", "ExtI", "C-G", "ExtC-G", "DQ", "ValEq", "BRS".
const char* ModelShortName(Model model);
//! Captions of the model list ("Vant - Hoff (V-H)", …).
const char* ModelCaption(Model model);

enum class Weighting { NonWeighted = 0, Weighted = 1 };
//! Abscissa of the graphs: 1/T, or t = T − 273.15 in °C.
enum class Abscissa { InverseKelvin, Celsius };

//! Every result quantity, by the names under which they are exported.
enum class Quantity {
    r2,
    S2,
    sigma_regress_percent,
    F,
    R,
    R_lim,
    lgK298,
    sigma_lgK298,
    dH_kJ,
    sigma_dH,
    eps_dH,
    dS,
    sigma_dS,
    eps_dS,
    dCp,
    sigma_dCp,
    eps_dCp,
    dCp_dT,
    sigma_dCp_dT,
    eps_dCp_dT,
    d2Cp_dT2,
    sigma_d2Cp_dT2,
};
inline constexpr int kQuantityCount = 22;

const char* QuantityName(Quantity q);

struct FitResults {
    std::array<std::optional<double>, kQuantityCount> values {};
    //! The text each quantity's result box shows (empty: not shown).
    std::array<std::string, kQuantityCount> texts {};
    //! ">" when R > R_lim (shown in blue), "<" otherwise (red); empty before a fit.
    std::string comparison;

    void set(Quantity q, double value, std::string text);
    void clear(Quantity q);
    std::optional<double> value(Quantity q) const { return values[static_cast<std::size_t>(q)]; }
    const std::string& text(Quantity q) const { return texts[static_cast<std::size_t>(q)]; }
};

//! The 21 result boxes in the order of the statistics labels, Edit21 last.
inline constexpr std::array<std::string_view, 21> kResultBoxes
    = { "Edit8", "Edit9", "Edit10", "Edit1", "Edit20", "Edit19", "Edit18", "Edit17", "Edit2", "Edit5", "Edit4", "Edit3",
          "Edit6", "Edit11", "Edit12", "Edit7", "Edit13", "Edit14", "Edit15", "Edit16", "Edit21" };

//! Text of a result box by its name; Edit16 shows d²ΔCp°/dT² when there is one
//! (Blandamer-Robertson-Scott), else ε(dΔCp°/dT).
std::string BoxText(const FitResults& results, std::string_view box);

//! One data point of the graphs: abscissa, measured and fitted lg K, the
//! confidence limits and the residual (measured − fitted).
struct GraphPoint {
    double x = 0.0;
    double measured = 0.0;
    double fitted = 0.0;
    double lower = 0.0;
    double upper = 0.0;
    double residual = 0.0;
};

} // namespace veltrane::heatwise
