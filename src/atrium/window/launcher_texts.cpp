#include "atrium/window/launcher_texts.h"

namespace veltrane::atrium {

QStringList DescriptionLines(const std::string& memo)
{
    // The lines as the descriptions have always read, spelling included.
    if (memo == "SITMemo")
        return { "To correct stabilitry constants for changes in ionic strength",
            "using SIT (Specific Interaction Theory) and to estimate SIT",
            "parameters. Contains an editable database of published", "SIT parameters.",
            "Also to inter-convert :", "MolaRities (c) and MolaLities (m)", "lg K(c) and lg K(m)." };
    if (memo == "ElectrolytesMemo")
        return { "To calculate electrolyte activity coefficients, osmotic",
            "coefficients and activity of water using  Pitzer and the", "Lin-Tseng-Lee equations.",
            "Also calculate ionic activity coefficients using the", "Millero-Pitzer method." };
    if (memo == "AcidBaseMemo")
        return { "To calculate acid-base equilibria in electrolyte solutions and",
            "seawater. To also calculate H+ activity coefficients for pH", "correction in different ionic media.", "",
            "The concept of apparent equilbrium constants is used to",
            "calculate equilibrium constants of more than 260 mono and", "polycarboxylic acids with background ions." };
    if (memo == "O2SolubilityMemo")
        return { "To calculate O2 solubility in water, 22 electrolyte solutions,",
            "natural fluids and seawater as a function of temperature,", "concentration and salinity." };
    if (memo == "TempMemo")
        return { "To study and predict temperature dependence of lg K using 8",
            "thermodynamic equations:", "   Van't Hoff equation", "   Isobar equation", "   Extended Isobar equation",
            "   Clarke-Glew equation", "   Extended Clarke-Grew equation", "   DQUANT equation",
            "   Valentiner equation", "   Blandamer-Robertson-Scott equation", "", "Full statistics are included." };
    if (memo == "SpeciesMemo")
        return { "To calculate & display species distribution curves for complexes",
            "(including insolubles). Speciation may be displayed as a function",
            "of pH, pL (any reactant) or total reactant concentration and as ",
            "either percentages or as species concentrations (log values).",
            "When insolubles are present lg S values may also be plotted.",
            "Both graphs and tables of numeric values may be displayed,", "printed or saved to disk.", "",
            "The sensitivity of speciation curves to errors in lg K values may", "be demonstrated graphically." };
    if (memo == "MLTitnMemo")
        return { "To simulate M-L titration curves in real time and display ", "speciation dynamically.",
            "Species L, HL, H2L, ML, ML2, MHL and  MH-1L may be",
            "included and stability constants adjusted in real time.",
            "Titration curves, speciation curves and pi-charts are ", "recalculated in real time." };
    if (memo == "GasesMemo")
        return { "          To be completed", "",
            "To calculate the solubility of air, H2, N2, rare gases (Ar, Ne, Xe, Rn),",
            "N2O, CH4, C2H2, C2H4, C2H6, C3H8 and C4H10 in water, ",
            "electrolyte solytions, natural fluids and seawater over different",
            "temperature and concentration ranges." };
    return {};
}

QStringList ProjectTitleLines()
{
    return { "VELTRANE", "Aqueous Solution", "Chemistry" };
}

QStringList DesignerLines()
{
    return { "A suite of programs for environmental scientists,  ", "chemical engineers and chemists designed by ",
        "the Veltrane developers" };
}

QString ContributorsText()
{
    return QStringLiteral("Veltrane\n"
                          "\n"
                          "Designed, written and tested by the Veltrane developers.\n"
                          "\n"
                          "The equations, constants and data files come from the\n"
                          "publications each program names beside them.\n"
                          "\n"
                          "Questions, comments and reports of errors are welcome\n"
                          "through the issue tracker of the Veltrane project.");
}

} // namespace veltrane::atrium
