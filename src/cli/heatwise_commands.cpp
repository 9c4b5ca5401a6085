// veltrane heatwise …: lg K(T) fits by eight equations, the Q-test and the
// prediction of lg K from known thermodynamic parameters.

#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <ctime>
#include <iostream>
#include <map>
#include <memory>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "common/model/number_parse.h"
#include "common/model/text_file.h"
#include "heatwise/model/model_comparison.h"
#include "heatwise/model/prediction.h"
#include "heatwise/model/q_test.h"
#include "heatwise/model/report_texts.h"
#include "heatwise/model/temperature_models.h"
#include "heatwise/model/transfer.h"

namespace veltrane::cli {
namespace {

using namespace veltrane::heatwise;

const std::map<std::string, Model> kModels = { { "vh", Model::VantHoff }, { "ri", Model::ReactionIsobar },
    { "exti", Model::ExtendedIsobar }, { "cg", Model::ClarkeGlew }, { "extcg", Model::ExtendedClarkeGlew },
    { "dq", Model::Dquant }, { "val", Model::Valentiner }, { "brs", Model::BlandamerRobertsonScott } };

// The largest magnitude of each known parameter of a prediction, in the order
// of the options: lg K298; dH, kJ/mol; dS and dCp, J/(mol K); dCp/dT,
// J/(mol K2); d2Cp/dT2, J/(mol K3). Each lies far beyond the values of aqueous
// reactions, so that only a mistyped value is refused, and keeps lg K finite
// from 250 to 1000 K; an uncertainty lies between 0 and the same limit.
constexpr std::array<double, 6> kParameterLimits = { 100.0, 1000.0, 5000.0, 5000.0, 100.0, 10.0 };

// The command line has no one to ask: the searches go on until --max-fits.
struct FitArgs {
    std::string file;
    std::string model;
    std::string weighting = "weighted";
    bool unweighted = false;
    std::string abscissa = "inverse";
    std::string maxFits = "1000000";
    bool points = false;
    bool text = false;
};

void addFitOptions(CLI::App* cmd, FitArgs& a)
{
    cmd->add_option("file", a.file, "lg K(T) data text: T, K   lg K   error in lg K per line")->required();
    cmd->add_option("--model,-m", a.model, "Equation: vh, ri, exti, cg, extcg, dq, val or brs")
        ->required()
        ->check(CLI::IsMember({ "vh", "ri", "exti", "cg", "extcg", "dq", "val", "brs" }));
    cmd->add_option("--weighting", a.weighting, "weighted (default) or unweighted least squares")
        ->check(CLI::IsMember({ "weighted", "unweighted" }));
    cmd->add_flag("--unweighted", a.unweighted, "Same as --weighting unweighted");
    cmd->add_option("--max-fits", a.maxFits, "Stop a search after this many straight-line fits, 1 to 1000000000")
        ->capture_default_str();
}

// --max-fits: at least one fit, and at most 10^9 so that the count stays within
// the 32 bits a long has on some platforms.
long maxFitsOption(const std::string& text)
{
    return static_cast<long>(IntegerOptionIn(text, "--max-fits", 1, 1000000000));
}

// Reads the data file and runs the chosen equation; fails with the message the
// window would show.
Calculation runFit(const FitArgs& a, const Context& context, std::string* dataText = nullptr)
{
    const long limit = maxFitsOption(a.maxFits);
    const auto text = ReadTextFile(a.file);
    if (!text)
        Fail(text.error());
    const auto read = ReadDataText(*text, std::filesystem::path(a.file).filename().string());
    if (!read)
        Fail(read.error());
    if (dataText)
        *dataText = *text;
    Calculation calc;
    calc.table = read->table;
    calc.weighting = a.unweighted || a.weighting == "unweighted" ? Weighting::NonWeighted : Weighting::Weighted;
    calc.abscissa = a.abscissa == "celsius" ? Abscissa::Celsius : Abscissa::InverseKelvin;
    calc.counter.setFitLimit(limit);
    const Outcome outcome = RunModel(kModels.at(a.model), calc);
    if (outcome == Outcome::Refused)
        context.reportOrFail(calc.messages);
    else
        context.report(calc.messages);
    switch (outcome) {
    case Outcome::Refused:
        Fail("the calculation was refused");
    case Outcome::Broken:
        Fail("the search was stopped after " + std::to_string(calc.counter.count())
            + " straight-line fits (--max-fits); no result");
    case Outcome::Partial:
    case Outcome::Completed:
        break;
    }
    return calc;
}

Timestamp now()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local {};
    localtime_r(&t, &local);
    return { local.tm_hour, local.tm_min, local.tm_sec, local.tm_mday, local.tm_mon + 1, local.tm_year + 1900 };
}

Cell optionalCell(const std::optional<double>& v)
{
    if (v)
        return *v;
    return std::string();
}

void printResults(const Calculation& calc, const FitArgs& a, const Context& context)
{
    const FitResults& r = calc.results;
    if (context.outputFormat() == Format::Json) {
        nlohmann::ordered_json out;
        out["model"] = ModelShortName(kModels.at(a.model));
        out["weighting"] = calc.weighting == Weighting::Weighted ? "weighted" : "unweighted";
        out["fits"] = calc.counter.count();
        for (int q = 0; q < kQuantityCount; ++q) {
            const auto v = r.value(static_cast<Quantity>(q));
            out[QuantityName(static_cast<Quantity>(q))]
                = v && std::isfinite(*v) ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
        }
        out["R_vs_R_lim"] = r.comparison;
        nlohmann::ordered_json shown = nlohmann::ordered_json::object();
        for (const auto& box : kResultBoxes)
            shown[std::string(box)] = BoxText(r, box);
        out["display"] = shown;
        nlohmann::ordered_json points = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < calc.graph.size(); ++i) {
            const GraphPoint& p = calc.graph[i];
            points.push_back({ { "row", i + 1 }, { "T_K", calc.table.at(static_cast<int>(i) + 1, kColT) }, { "x", p.x },
                { "lgK", p.measured }, { "lgK_fit", p.fitted }, { "lgK_lower", p.lower }, { "lgK_upper", p.upper },
                { "residual", p.residual } });
        }
        out["points"] = points;
        *context.out << out.dump(2) << '\n';
        return;
    }
    if (a.points) {
        Table t;
        t.columns = { "row", "T_K", calc.abscissa == Abscissa::Celsius ? "t_C" : "inv_T_1_K", "lgK", "lgK_fit",
            "lgK_lower", "lgK_upper", "residual" };
        for (std::size_t i = 0; i < calc.graph.size(); ++i) {
            const GraphPoint& p = calc.graph[i];
            t.rows.push_back(
                { static_cast<long long>(i + 1), static_cast<double>(calc.table.at(static_cast<int>(i) + 1, kColT)),
                    p.x, p.measured, p.fitted, p.lower, p.upper, p.residual });
        }
        context.print(t);
        return;
    }
    using Q = Quantity;
    struct Row {
        const char* name;
        Q value;
        std::optional<Q> sigma, epsilon;
        const char* unit;
    };
    const Row rows[] = {
        { "r2", Q::r2, {}, {}, "" },
        { "S2", Q::S2, {}, {}, "" },
        { "sigma_regress", Q::sigma_regress_percent, {}, {}, "%" },
        { "F", Q::F, {}, {}, "" },
        { "R", Q::R, {}, {}, "" },
        { "R_lim", Q::R_lim, {}, {}, "" },
        { "lgK298", Q::lgK298, Q::sigma_lgK298, {}, "" },
        { "dH", Q::dH_kJ, Q::sigma_dH, Q::eps_dH, "kJ/mol" },
        { "dS", Q::dS, Q::sigma_dS, Q::eps_dS, "J/(mol K)" },
        { "dCp", Q::dCp, Q::sigma_dCp, Q::eps_dCp, "J/(mol K)" },
        { "dCp_dT", Q::dCp_dT, Q::sigma_dCp_dT, Q::eps_dCp_dT, "J/(mol K2)" },
        { "d2Cp_dT2", Q::d2Cp_dT2, Q::sigma_d2Cp_dT2, {}, "J/(mol K3)" },
    };
    Table t;
    t.columns = { "quantity", "value", "sigma", "epsilon_percent", "unit", "shown" };
    for (const Row& row : rows) {
        if (!r.value(row.value))
            continue;
        t.rows.push_back({ std::string(row.name), *r.value(row.value),
            row.sigma ? optionalCell(r.value(*row.sigma)) : Cell(std::string()),
            row.epsilon ? optionalCell(r.value(*row.epsilon)) : Cell(std::string()), std::string(row.unit),
            r.text(row.value) });
    }
    context.print(t);
}

} // namespace

void RegisterHeatwiseCommands(CLI::App& app, Context& context)
{
    auto* heatwise = app.add_subcommand("heatwise", "Temperature dependence of lg K: fits, Q-test, prediction");
    heatwise->require_subcommand(1);

    auto fit = std::make_shared<FitArgs>();
    auto* fitCmd = heatwise->add_subcommand("fit",
        "Fit lg K(T) data: lg K298, dH (kJ/mol), dS, dCp (J/(mol K)), dCp/dT with sigma and epsilon (%), "
        "and the regression statistics");
    addFitOptions(fitCmd, *fit);
    fitCmd->add_option("--abscissa", fit->abscissa, "Abscissa of the per-point table: inverse (1/T) or celsius")
        ->check(CLI::IsMember({ "inverse", "celsius" }));
    fitCmd->add_flag("--points", fit->points, "Print the per-point table (measured, fitted, limits, residual)");
    fitCmd->add_flag("--text", fit->text, "Print the statistics text as the program saves it");
    fitCmd->callback([fit, &context] {
        const Calculation calc = runFit(*fit, context);
        if (fit->text) {
            *context.out << PlainLines(StatisticsText(calc.results, kModels.at(fit->model), calc.weighting, now()));
            return;
        }
        printResults(calc, *fit, context);
    });

    auto q = std::make_shared<FitArgs>();
    auto* qCmd = heatwise->add_subcommand("qtest", "Dixon Q-test on the residuals of a fit");
    addFitOptions(qCmd, *q);
    qCmd->callback([q, &context] {
        std::string text;
        const Calculation calc = runFit(*q, context, &text);
        if (calc.graph.size() < 3)
            Fail("the fit gave no residuals to test");
        const QTestResult r = DixonQTest(calc.graph);
        const auto read = ReadDataText(text, q->file);
        const int line = read ? read->textLines.at(ZeroBased(r.row)) : 0;
        Table t;
        t.columns = { "Q", "Q_crit", "doubtful", "row", "file_line", "T_K", "residual" };
        t.rows.push_back({ r.q, r.criticalQ, std::string(r.doubtful ? "yes" : "no"), static_cast<long long>(r.row),
            static_cast<long long>(line), static_cast<double>(calc.table.at(r.row, kColT)), r.residual });
        context.print(t);
    });

    struct CompareArgs {
        std::string file;
        std::string weighting = "weighted";
        bool unweighted = false;
        std::string maxFits = "1000000";
    };
    auto cmp = std::make_shared<CompareArgs>();
    auto* cmpCmd = heatwise->add_subcommand("compare",
        "Fit every equation the points allow and rank them by AICc (also BIC) of the weighted lg K residuals");
    cmpCmd->footer(kComparisonFormulas);
    cmpCmd->add_option("file", cmp->file, "lg K(T) data text: T, K   lg K   error in lg K per line")->required();
    cmpCmd->add_option("--weighting", cmp->weighting, "weighted (default) or unweighted least squares")
        ->check(CLI::IsMember({ "weighted", "unweighted" }));
    cmpCmd->add_flag("--unweighted", cmp->unweighted, "Same as --weighting unweighted");
    cmpCmd
        ->add_option("--max-fits", cmp->maxFits, "Stop each search after this many straight-line fits, 1 to 1000000000")
        ->capture_default_str();
    cmpCmd->callback([cmp, &context] {
        const long limit = maxFitsOption(cmp->maxFits);
        const auto text = ReadTextFile(cmp->file);
        if (!text)
            Fail(text.error());
        const auto read = ReadDataText(*text, std::filesystem::path(cmp->file).filename().string());
        if (!read)
            Fail(read.error());
        const Weighting weighting
            = cmp->unweighted || cmp->weighting == "unweighted" ? Weighting::NonWeighted : Weighting::Weighted;
        const ModelComparison c = CompareModels(read->table, weighting, limit);
        Table t;
        t.columns = { "rank", "equation", "k", "S2", "sigma_regress_percent", "F", "SSR_w", "AICc", "dAICc", "BIC",
            "lgK298", "sigma_lgK298", "dH_kJ", "sigma_dH", "dCp", "sigma_dCp", "best", "note" };
        int rank = 0;
        for (const ComparedModel& m : c.models) {
            const std::string name = ModelShortName(m.model);
            if (!m.fitted) {
                std::vector<Cell> row(t.columns.size(), std::string());
                row[1] = name;
                row[2] = static_cast<long long>(m.k);
                row.back() = "not fitted: " + m.reason;
                t.rows.push_back(std::move(row));
                continue;
            }
            t.rows.push_back({ static_cast<long long>(++rank), name, static_cast<long long>(m.k), optionalCell(m.s2),
                optionalCell(m.sigmaRegress), optionalCell(m.f), m.ssrWeighted, m.aicc, m.deltaAicc, m.bic,
                optionalCell(m.lgK298), optionalCell(m.sigmaLgK298), optionalCell(m.dH), optionalCell(m.sigmaDH),
                optionalCell(m.dCp), optionalCell(m.sigmaDCp), std::string(m.best ? "*" : ""),
                std::string(m.best ? c.reading : "") });
        }
        context.print(t);
    });

    struct PredictArgs {
        std::array<std::string, 6> values, sigmas;
        std::string from = "273", to = "373", points = "10", range = "complete";
        bool celsius = false, noConfidence = false, text = false;
        std::string title, sources;
        FitArgs fit;
    };
    auto p = std::make_shared<PredictArgs>();
    auto* pCmd = heatwise->add_subcommand("predict",
        "lg K over a temperature range from known parameters (lg K298, dH in kJ/mol, dS, dCp in J/(mol K), ...)");
    const char* names[6] = { "lgk298", "dh", "ds", "dcp", "ddcp", "d2dcp" };
    const char* help[6] = { "lg K at 298.15 K", "dH, kJ/mol", "dS, J/(mol K)", "dCp, J/(mol K)", "dCp/dT, J/(mol K2)",
        "d2Cp/dT2, J/(mol K3)" };
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string limit = FullPrecision(kParameterLimits[i]);
        pCmd->add_option(
            std::string("--") + names[i], p->values[i], std::string(help[i]) + ", -" + limit + " to " + limit);
        pCmd->add_option(std::string("--sigma-") + names[i], p->sigmas[i],
            std::string("Uncertainty of ") + help[i] + ", 0 to " + limit);
    }
    pCmd->add_option("--from", p->from, "First temperature, 250 to 1000 K (-23.15 to 726.85 °C with --celsius)")
        ->capture_default_str();
    pCmd->add_option("--to", p->to, "Last temperature, in the same range")->capture_default_str();
    pCmd->add_option("--points", p->points, "Number of temperatures, 2 to 60")->capture_default_str();
    pCmd->add_flag("--celsius", p->celsius, "Temperatures in °C");
    pCmd->add_option("--range", p->range, "first (the first temperature only) or complete")
        ->check(CLI::IsMember({ "first", "complete" }))
        ->capture_default_str();
    pCmd->add_flag("--no-confidence", p->noConfidence, "Without the confidence interval");
    pCmd->add_flag("--text", p->text, "Print the prediction table text as the program saves it");
    pCmd->add_option("--fit", p->fit.file, "Take the parameters from a fit of this data text (options given override)");
    pCmd->add_option("--model,-m", p->fit.model, "Equation of that fit: vh, ri, exti, cg, extcg, dq, val or brs")
        ->check(CLI::IsMember({ "vh", "ri", "exti", "cg", "extcg", "dq", "val", "brs" }));
    pCmd->add_flag("--unweighted", p->fit.unweighted, "Unweighted least squares for that fit");
    pCmd->add_option("--title", p->title, "Title line of the table text");
    pCmd->add_option("--sources", p->sources, "Sources line of the table text");
    pCmd->callback([p, &context, names] {
        // Every option is read before the fit of --fit runs; those given
        // override the fitted parameters.
        std::array<std::optional<double>, 6> values, sigmas;
        for (std::size_t i = 0; i < 6; ++i) {
            const double limit = kParameterLimits[i];
            if (!p->values[i].empty())
                values[i] = NumberOptionIn(p->values[i], std::string("--") + names[i], -limit, limit);
            if (!p->sigmas[i].empty())
                sigmas[i] = NumberOptionIn(p->sigmas[i], std::string("--sigma-") + names[i], 0.0, limit);
        }
        // 250 K, below which a prediction is "Temperature unrealistic", to
        // 1000 K, the temperatures a water solution has under any pressure.
        const double lowest = p->celsius ? -23.15 : 250.0;
        const double highest = p->celsius ? 726.85 : 1000.0;
        const double tBegin = NumberOptionIn(p->from, "--from", lowest, highest);
        const double tEnd = NumberOptionIn(p->to, "--to", lowest, highest);
        const auto points = static_cast<int>(IntegerOptionIn(p->points, "--points", 2, kMaxPredictionPoints));
        PredictionInput in;
        if (!p->fit.file.empty()) {
            if (p->fit.model.empty())
                Fail("--fit needs --model");
            const Calculation calc = runFit(p->fit, context);
            const Status read = ReadPredictionTexts(TransferFromFit(calc.results, kModels.at(p->fit.model)), in);
            if (!read)
                Fail(read.error());
        }
        for (std::size_t i = 0; i < 6; ++i) {
            if (values[i])
                in.values[i] = values[i];
            if (sigmas[i])
                in.sigmas[i] = sigmas[i];
        }
        in.tBegin = tBegin;
        in.tEnd = tEnd;
        in.points = points;
        in.celsius = p->celsius;
        in.completeRange = p->range == "complete";
        in.withConfidence = !p->noConfidence;
        const auto result = Predict(in);
        if (!result)
            Fail(result.error());
        if (p->text) {
            *context.out << PlainLines(PredictionTableText(*result, in.celsius, p->title, p->sources, now()));
            return;
        }
        Table t;
        t.columns = { in.celsius ? "t_C" : "T_K", "lgK", "sigma_lgK", "lgK_min", "lgK_max" };
        for (const PredictionRow& row : result->rows) {
            const double shown = ParseDouble(row.temperature).valueOr(row.kelvin);
            if (row.sigma)
                t.rows.push_back({ shown, row.lgK, *row.sigma, row.lgK - *row.sigma, row.lgK + *row.sigma });
            else
                t.rows.push_back({ shown, row.lgK, std::string(), std::string(), std::string() });
        }
        context.print(t);
    });
}

} // namespace veltrane::cli
