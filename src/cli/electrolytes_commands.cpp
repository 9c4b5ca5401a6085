// veltrane electrolytes …: activity and osmotic coefficients of single salts,
// single-ion activity coefficients in background electrolytes and in seawater.

#include <memory>

#include <CLI/CLI.hpp>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "common/model/number_parse.h"
#include "electrolytes/model/els_data.h"
#include "electrolytes/model/ion_tables.h"
#include "electrolytes/model/salt_table.h"
#include "electrolytes/model/seawater_models.h"

namespace veltrane::cli {
namespace {

using namespace veltrane::electrolytes;

ElsData loadEls(const Context& context)
{
    auto data = LoadElsFile(context.dataFile(kElsFileName, kProgramFolder));
    if (!data)
        Fail(data.error());
    return std::move(data).value();
}

int pointCount(const std::string& text)
{
    const long long n = IntegerOptionIn(text, "--points", 1, 100000);
    if (!ValidPointCount(n))
        Fail("--points: " + PointCountMessage(n));
    return static_cast<int>(n);
}

// The seawater coefficient equations are fits for sea water: salinities 0 to
// 50 ‰ (chlorinity 0 to 27.6 ‰), where every ion's γ stays positive (the
// first turn negative near S = 80).
constexpr double kHighestSalinity = 50, kHighestChlorinity = 27.6;

// Warnings first; a calculation that was refused fails with the message that
// stopped it.
void report(const Context& context, const Messages& messages, bool refused)
{
    if (!refused) {
        context.report(messages);
        return;
    }
    context.reportOrFail(messages);
    Fail("the calculation was refused");
}

// Exactly one of the positional argument and its option, named for messages.
std::string oneOf(const std::string& positional, const std::string& option, const char* what, const char* optionName)
{
    if (!positional.empty() && !option.empty() && positional != option)
        Fail(std::string("give the ") + what + " once, either as argument or with " + optionName);
    const std::string& value = positional.empty() ? option : positional;
    if (value.empty())
        Fail(std::string("name the ") + what + " (argument or " + optionName + ")");
    return value;
}

struct MeanArgs {
    std::string salt, saltOption;
    std::string model = "pitzer";
    std::string from = "0.00";
    std::string to = "0.90";
    std::string points = "50";
    std::string what = "both";
};

void addMean(CLI::App* parent, Context& context, const char* name, const char* description, const char* what)
{
    auto args = std::make_shared<MeanArgs>();
    args->what = what;
    auto* cmd = parent->add_subcommand(name, description);
    cmd->add_option("salt", args->salt, "Salt as named in ELS_input.txt, e.g. NaCl");
    cmd->add_option("--salt", args->saltOption, "The salt, as an option");
    cmd->add_option("--model", args->model, "Equation: pitzer (Pitzer-Mayorga) or ltl (Lin-Tseng-Lee)")
        ->check(CLI::IsMember({ "pitzer", "ltl" }))
        ->capture_default_str();
    cmd->add_option("--from", args->from, "Initial molality, mol/kg")->capture_default_str();
    cmd->add_option("--to", args->to, "Ending molality, mol/kg")->capture_default_str();
    cmd->add_option("--points", args->points, "Number of points (table rows)")->capture_default_str();
    if (std::string(what) == "both")
        cmd->add_option("--what", args->what, "Columns: gamma (γ±, lg γ±), osmotic (φ, a_w) or both")
            ->check(CLI::IsMember({ "gamma", "osmotic", "both" }))
            ->capture_default_str();
    cmd->callback([args, &context] {
        const std::string saltName = oneOf(args->salt, args->saltOption, "salt", "--salt");
        const ElsData data = loadEls(context);
        const auto salt = SelectSalt(data, saltName);
        if (!salt)
            Fail(salt.error());
        const SaltModel model = args->model == "ltl" ? SaltModel::LinTsengLee : SaltModel::Pitzer;
        const SaltTable table = CalculateTable(*salt, model, { args->from, args->to }, pointCount(args->points));
        report(context, table.messages, table.stopped);

        const bool gamma = args->what != "osmotic";
        const bool osmotic = args->what != "gamma";
        Table out;
        out.columns = { "m_mol_kg" };
        if (gamma)
            out.columns.insert(out.columns.end(), { "gamma_pm", "lg_gamma_pm" });
        if (osmotic)
            out.columns.insert(out.columns.end(), { "phi", "a_w" });
        for (const SaltTableRow& row : table.rows) {
            std::vector<Cell> cells { row.molality };
            if (gamma)
                cells.insert(cells.end(), { row.gamma, row.lgGamma });
            if (osmotic)
                cells.insert(cells.end(), { row.phi, row.waterActivity });
            out.rows.push_back(std::move(cells));
        }
        context.print(out);
    });
}

struct IonArgs {
    std::string ion, ionOption;
    std::string background = "NaClO4";
    bool molar = false;
    std::string from = "0.00";
    std::string to = "0.70";
    std::string points = "50";
};

struct SeawaterArgs {
    std::string ion, ionOption;
    std::string model = "millero";
    bool chlorinity = false;
    bool ionicStrength = false;
    std::string from = "0.00";
    std::string to = "50.00";
    std::string points = "50";
};

} // namespace

void RegisterElectrolytesCommands(CLI::App& app, Context& context)
{
    auto* electrolytes = app.add_subcommand(
        "electrolytes", "Activity and osmotic coefficients of salts, single-ion activity coefficients (25 °C)");
    electrolytes->require_subcommand(1);

    addMean(electrolytes, context, "mean",
        "Mean activity coefficient γ±, lg γ±, osmotic coefficient φ and water activity of a salt over a "
        "molality range",
        "both");
    addMean(
        electrolytes, context, "gamma", "γ± and lg γ± of a salt over a molality range (mean --what gamma)", "gamma");
    addMean(electrolytes, context, "osmotic", "φ and water activity of a salt over a molality range", "osmotic");

    auto ionArgs = std::make_shared<IonArgs>();
    auto* ion = electrolytes->add_subcommand(
        "ion", "Activity coefficient of an ion in a background electrolyte over its ionic strength (Millero-Pitzer)");
    ion->add_option("ion", ionArgs->ion, "Ion as in the background's block, e.g. Cl- (or \"Cl- -1\")");
    ion->add_option("--ion", ionArgs->ionOption, "The ion, as an option");
    ion->add_option("--background", ionArgs->background, "Background electrolyte")->capture_default_str();
    ion->add_flag("--molar", ionArgs->molar, "Molar scale: the range is the molar ionic strength Ic, mol/l");
    ion->add_option("--from", ionArgs->from, "Initial ionic strength")->capture_default_str();
    ion->add_option("--to", ionArgs->to, "Ending ionic strength")->capture_default_str();
    ion->add_option("--points", ionArgs->points, "Number of points (table rows)")->capture_default_str();
    ion->callback([ionArgs, &context] {
        const std::string ionName = oneOf(ionArgs->ion, ionArgs->ionOption, "ion", "--ion");
        const ElsData data = loadEls(context);
        const auto record = SelectIon(data, ionArgs->background, ionName);
        if (!record)
            Fail(record.error());
        std::optional<MolarConstants> molar;
        if (ionArgs->molar) {
            const auto k = LoadMolarConstants(data, ionArgs->background);
            if (!k)
                Fail(k.error());
            molar = *k;
        }
        const int points = pointCount(ionArgs->points);
        Messages messages;
        const RangeTexts range = ApplyIonLimit(*record, { ionArgs->from, ionArgs->to }, messages);
        IonTable table = CalculateIonTable(*record, molar, range, points);
        messages.insert(messages.end(), table.messages.begin(), table.messages.end());
        report(context, messages, table.stopped && table.rows.empty());

        Table out;
        out.columns = { ionArgs->molar ? "ionic_strength_mol_l" : "ionic_strength_mol_kg", "gamma", "lg_gamma" };
        for (const IonTableRow& row : table.rows)
            out.rows.push_back({ row.x, row.gamma, row.lgGamma });
        context.print(out);
    });

    auto seaArgs = std::make_shared<SeawaterArgs>();
    auto* seawater = electrolytes->add_subcommand(
        "seawater", "Activity coefficient of an ion in seawater over a salinity (or chlorinity) range");
    seawater->add_option("ion", seaArgs->ion, "Ion of the model's lists, e.g. Cl- or \"SO4 2-\"");
    seawater->add_option("--ion", seaArgs->ionOption, "The ion, as an option");
    seawater->add_option("--model", seaArgs->model, "millero (ion pairing model) or ljp (Lund - Jonsson - Pedersen)")
        ->check(CLI::IsMember({ "millero", "ljp" }))
        ->capture_default_str();
    seawater->add_flag("--chlorinity", seaArgs->chlorinity, "The range is chlorinity, ‰ (salinity = 1.806545 × Cl)");
    seawater->add_flag(
        "--ionic-strength", seaArgs->ionicStrength, "First column: molal ionic strength Im instead of the salinity");
    seawater->add_option("--from", seaArgs->from, "Initial salinity, 0 to 50 ‰ (or chlorinity, 0 to 27.6 ‰)")
        ->capture_default_str();
    seawater->add_option("--to", seaArgs->to, "Ending salinity, 0 to 50 ‰ (or chlorinity, 0 to 27.6 ‰)")
        ->capture_default_str();
    seawater->add_option("--points", seaArgs->points, "Number of points (table rows)")->capture_default_str();
    seawater->callback([seaArgs, &context] {
        const std::string ionName = oneOf(seaArgs->ion, seaArgs->ionOption, "ion", "--ion");
        const SeawaterModel model
            = seaArgs->model == "ljp" ? SeawaterModel::LundJonssonPedersen : SeawaterModel::Millero;
        if (!SeawaterGamma(model, ionName, 0.0)) {
            std::string known;
            for (bool anions : { true, false })
                for (const std::string& name : SeawaterIons(model, anions))
                    known += (known.empty() ? "" : ", ") + name;
            Fail(SeawaterGamma(model, ionName, 0.0).error() + " (it has " + known + ")");
        }
        const double top = seaArgs->chlorinity ? kHighestChlorinity : kHighestSalinity;
        NumberOptionIn(seaArgs->from, "--from", 0, top);
        NumberOptionIn(seaArgs->to, "--to", 0, top);
        const IonTable table = CalculateSeawaterTable(model, ionName, { seaArgs->from, seaArgs->to },
            pointCount(seaArgs->points), { seaArgs->chlorinity, seaArgs->ionicStrength });
        report(context, table.messages, table.stopped);
        Table out;
        out.columns = { seaArgs->ionicStrength ? "ionic_strength_mol_kg"
                                               : (seaArgs->chlorinity ? "chlorinity_permil" : "salinity_permil"),
            "gamma", "lg_gamma" };
        for (const IonTableRow& row : table.rows)
            out.rows.push_back({ row.x, row.gamma, row.lgGamma });
        context.print(out);
    });

    auto* salts = electrolytes->add_subcommand("salts", "The salts of ELS_input.txt with their charges and limits");
    salts->callback([&context] {
        const ElsData data = loadEls(context);
        Table out;
        out.columns = { "salt", "z_plus", "z_minus", "pitzer_m_max_mol_kg", "ltl_m_max_mol_kg" };
        for (const std::string& name : LoadSaltList(data)) {
            const auto salt = SelectSalt(data, name);
            if (!salt) {
                context.warn(salt.error());
                continue;
            }
            out.rows.push_back({ salt->name, static_cast<long long>(salt->zPlus), -static_cast<long long>(salt->zMinus),
                salt->pitzerMax, salt->ltlMax });
        }
        context.print(out);
    });

    auto background = std::make_shared<std::string>();
    auto* ions = electrolytes->add_subcommand(
        "ions", "The ions of a background electrolyte (all backgrounds without --background)");
    ions->add_option("--background", *background, "Background electrolyte");
    ions->callback([background, &context] {
        const ElsData data = loadEls(context);
        std::vector<std::string> backgrounds
            = background->empty() ? LoadBackgroundList(data) : std::vector<std::string> { *background };
        Table out;
        out.columns = { "background", "ion", "z", "B0", "B1", "C", "m_max_mol_kg" };
        for (const std::string& name : backgrounds) {
            const auto list = SelectBackground(data, name);
            if (!list)
                Fail(list.error());
            for (const IonListEntry& entry : *list) {
                const auto ion = SelectIon(data, name, entry.name);
                if (!ion) {
                    context.warn(ion.error());
                    continue;
                }
                out.rows.push_back(
                    { name, ion->name, static_cast<long long>(ion->z), ion->b0, ion->b1, ion->c, ion->mMax });
            }
        }
        context.print(out);
    });
}

} // namespace veltrane::cli
