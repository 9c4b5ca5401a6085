#include "heatwise/model/model_comparison.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "common/model/number_text.h"
#include "heatwise/model/model_statistics.h"
#include "heatwise/model/temperature_models.h"

namespace veltrane::heatwise {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A message of the model as one line of a table cell.
std::string oneLine(std::string text)
{
    std::string out;
    bool blank = false;
    for (char ch : text) {
        const bool space = ch == '\r' || ch == '\n' || ch == ' ' || ch == '\t';
        if (space) {
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += ch;
    }
    return out;
}

std::string stoppingMessage(const Calculation& calc)
{
    for (const Message& m : calc.messages)
        if (m.stops)
            return oneLine(m.text);
    return calc.messages.empty() ? std::string() : oneLine(calc.messages.back().text);
}

// ΔAICc with two decimals (the scale on which the support of a model is read).
std::string deltaText(double delta)
{
    return FixedText(delta, 2);
}

} // namespace

const char* const kComparisonFormulas
    = "AICc = n·ln(SSR_w/n) + 2k + 2k(k+1)/(n−k−1) and BIC = n·ln(SSR_w/n) + k·ln n, where "
      "SSR_w = Σ w·(lg K − fit)² over the n points (w = 1 without weighting, the normalised "
      "σ-weights with it) and k counts every fitted parameter of the equation, the non-linear ones included. "
      "The smallest AICc is the best; a difference below 2 does not tell two equations apart.";

double Aicc(double ssr, int n, int k)
{
    if (n <= k + 1 || !(ssr > 0.0))
        return kNaN;
    return n * std::log(ssr / n) + 2.0 * k + 2.0 * k * (k + 1.0) / (n - k - 1.0);
}

double Bic(double ssr, int n, int k)
{
    if (n <= 0 || !(ssr > 0.0))
        return kNaN;
    return n * std::log(ssr / n) + k * std::log(static_cast<double>(n));
}

const char* ModelSentenceName(Model model)
{
    static const char* const names[] = { "van 't Hoff", "reaction isobar", "extended isobar", "Clarke-Glew",
        "extended Clarke-Glew", "DQUANT", "Valentiner", "Blandamer-Robertson-Scott" };
    return names[static_cast<int>(model)];
}

std::string ComparisonReading(const ComparedModel& best, const ComparedModel& second)
{
    const std::string b = ModelSentenceName(best.model);
    const std::string s = ModelSentenceName(second.model);
    const std::string delta = "\u0394AICc = " + deltaText(second.deltaAicc);
    // Burnham & Anderson (2002): a difference below 2 gives no ground to
    // prefer either model.
    if (second.k > best.k)
        return s + " is not supported over " + b + ": " + delta;
    if (second.deltaAicc < 2.0)
        return b + " and " + s + " are supported alike: " + delta;
    return b + " is supported over " + s + ": " + delta;
}

int ModelComparison::rankedCount() const
{
    return static_cast<int>(
        std::count_if(models.begin(), models.end(), [](const ComparedModel& m) { return m.fitted; }));
}

ModelComparison CompareModels(const DataTable& table, Weighting weighting, long fitLimit, SearchMonitor* monitor)
{
    ModelComparison out;
    out.n = table.n;
    out.weighting = weighting;
    const std::vector<double> w = LgKWeights(table, weighting);
    std::vector<ComparedModel> ranked, others;
    for (int m = 0; m < kModelCount; ++m) {
        ComparedModel c;
        c.model = static_cast<Model>(m);
        c.k = FittedParameterCount(c.model);
        if (table.n < c.k + 2) {
            c.reason = "needs at least " + std::to_string(c.k + 2) + " points for AICc (k = " + std::to_string(c.k)
                + ", n = " + std::to_string(table.n) + ")";
            others.push_back(std::move(c));
            continue;
        }
        Calculation calc;
        calc.table = table;
        calc.weighting = weighting;
        calc.counter.setFitLimit(fitLimit);
        calc.counter.setMonitor(monitor);
        const Outcome outcome = RunModel(c.model, calc);
        if (outcome == Outcome::Broken) {
            c.reason = "the search was stopped after " + std::to_string(calc.counter.count()) + " straight-line fits";
        } else if (outcome != Outcome::Completed || static_cast<int>(calc.graph.size()) != table.n) {
            c.reason = stoppingMessage(calc);
            if (c.reason.empty())
                c.reason = "the fit did not complete";
        } else {
            for (std::size_t i = 0; i < calc.graph.size(); ++i)
                c.ssrWeighted += w[i] * calc.graph[i].residual * calc.graph[i].residual;
            c.aicc = Aicc(c.ssrWeighted, table.n, c.k);
            c.bic = Bic(c.ssrWeighted, table.n, c.k);
            if (!std::isfinite(c.aicc) || !std::isfinite(c.bic))
                c.reason = "the fit reproduces every point exactly: AICc is not defined";
        }
        if (!c.reason.empty()) {
            others.push_back(std::move(c));
            continue;
        }
        c.fitted = true;
        const FitResults& r = calc.results;
        c.s2 = r.value(Quantity::S2);
        c.sigmaRegress = r.value(Quantity::sigma_regress_percent);
        c.f = r.value(Quantity::F);
        c.lgK298 = r.value(Quantity::lgK298);
        c.sigmaLgK298 = r.value(Quantity::sigma_lgK298);
        c.dH = r.value(Quantity::dH_kJ);
        c.sigmaDH = r.value(Quantity::sigma_dH);
        c.dCp = r.value(Quantity::dCp);
        c.sigmaDCp = r.value(Quantity::sigma_dCp);
        c.graph = calc.graph;
        ranked.push_back(std::move(c));
    }
    std::stable_sort(
        ranked.begin(), ranked.end(), [](const ComparedModel& a, const ComparedModel& b) { return a.aicc < b.aicc; });
    for (ComparedModel& c : ranked)
        c.deltaAicc = c.aicc - ranked.front().aicc;
    if (!ranked.empty())
        ranked.front().best = true;
    if (ranked.size() >= 2)
        out.reading = ComparisonReading(ranked[0], ranked[1]);
    out.models = std::move(ranked);
    for (ComparedModel& c : others)
        out.models.push_back(std::move(c));
    return out;
}

} // namespace veltrane::heatwise
