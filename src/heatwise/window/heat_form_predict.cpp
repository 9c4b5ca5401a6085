// The prediction page of THeatForm and the two 3D graphs: the S² surface of a
// fit over two of its parameters and lg K over temperature and one parameter.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <cmath>

#include "common/model/number_parse.h"
#include "common/window/chart_view.h"
#include "common/window/messages.h"
#include "common/window/number_field.h"
#include "common/window/string_grid.h"
#include "common/window/surface_window.h"
#include "common/window/widgets.h"
#include "heatwise/model/constants.h"
#include "heatwise/window/heat_form.h"
#include "heatwise/window/parameter_field.h"

namespace veltrane::heatwise {

using namespace veltrane::window;

namespace {

// The fitted parameters a statistics surface can vary.
enum StatParameter { kL = 0, kH, kS, kC, kD };

// lg K of the fitted curve of models 0 to 5 with the parameters p (lg K298,
// ΔH° in kJ/mol, ΔS°, ΔCp°, dΔCp°/dT), written with the constants of the
// surface: 0.0522344 for 1/(R ln 10), 52.2344 for 1000/(R ln 10), 0.003354 for 1/θ.
double SurfaceLgK(Model model, const std::array<double, 5>& p, double t)
{
    // The factors are rounded constants and 0.003354 is not exactly 1/kTheta, so with only lg K298
    // and ΔH° the result at t = kTheta differs very slightly from p[kL]. ΔH° is in kJ and takes
    // the factor with 1000; the entropy and heat capacity terms are in J and take the one without.
    constexpr double kInvRLn10 = 0.0522344;
    constexpr double kThousandInvRLn10 = 52.2344;
    constexpr double kInvTheta3 = 0.003354;
    // Both g and h are zero at t = kTheta, so the heat capacity terms vanish there and grow with
    // the distance from it on either side. t must be above zero, because it is used in a logarithm
    // and as a divisor.
    const double g = std::log(t / kTheta) + kTheta / t - 1.0;
    const double h = t / kTheta - kTheta / t - 2.0 * std::log(t / kTheta);
    switch (model) {
    case Model::VantHoff:
        return p[kL] + kThousandInvRLn10 * p[kH] * (kInvTheta3 - 1.0 / t);
    case Model::ReactionIsobar:
        return kInvRLn10 * p[kS] - kThousandInvRLn10 * p[kH] / t;
    case Model::ExtendedIsobar:
        return kInvRLn10 * p[kS] - kThousandInvRLn10 * p[kH] / t + kInvRLn10 * p[kC] * g;
    case Model::ClarkeGlew:
        return p[kL] + kThousandInvRLn10 * p[kH] * (kInvTheta3 - 1.0 / t) + kInvRLn10 * p[kC] * g;
    case Model::ExtendedClarkeGlew:
        return p[kL] + kThousandInvRLn10 * p[kH] * (kInvTheta3 - 1.0 / t) + kInvRLn10 * p[kC] * g
            + kInvRLn10 * p[kD] * h * kTheta / 2.0;
    // z takes the place of t as the factor of ΔS°. If z were equal to t, the expression would
    // reduce to the one of ReactionIsobar.
    case Model::Dquant: {
        const double z = kTheta
            - 218.29708339147943622 * (1.0 - std::exp(std::exp(0.01875 * t - 12.741) - 7.84e-4 + (t - kTheta) / 219.0));
        return kInvRLn10 * (z * p[kS] - 1000.0 * p[kH]) / t;
    }
    // Bb_statClick does not get here with another model, because NeededParameters returns an empty
    // list for it and the click ends.
    default:
        return 0.0;
    }
}

// x is drawn along axes[0] and y along axes[1], so the order within a pair decides which parameter
// lies on which axis.
struct StatPair {
    StatParameter x;
    StatParameter y;
};

// These four tables are indexed by the value of StatParameter, so their order must follow the
// enum. The last two hold the names of the boxes from which Bb_statClick reads a fitted value and
// its uncertainty.
const char* const kStatTitleNames[] = { "lg K", "DeltaH", "DeltaS", "DeltaCp", "dDeltaCp/dT" };
const char* const kStatAxisNames[] = { "lg K", "DH", "DS", "DCp", "dDCp/dT" };
const char* const kStatValueBoxes[] = { "Edit18", "Edit2", "Edit3", "Edit12", "Edit14" };
const char* const kStatSigmaBoxes[] = { "Edit17", "Edit5", "Edit6", "Edit7", "Edit15" };

// The parameters each model needs and the pairs it can draw, in the order of
// the titles.
std::vector<StatParameter> NeededParameters(Model model)
{
    // The list must name each parameter that SurfaceLgK uses for the model. One left out would not
    // be read from its box and would enter the sum of squares as zero.
    switch (model) {
    case Model::VantHoff:
        return { kL, kH };
    case Model::ReactionIsobar:
    case Model::Dquant:
        return { kH, kS };
    case Model::ExtendedIsobar:
        return { kH, kS, kC };
    case Model::ClarkeGlew:
        return { kL, kH, kC };
    case Model::ExtendedClarkeGlew:
        return { kL, kH, kC, kD };
    default:
        return {};
    }
}

std::vector<StatPair> Pairs(Model model)
{
    // Both members of a pair must also be in NeededParameters, otherwise the surface would be
    // centred on zero. A model with a single pair needs no choice by the user; with several,
    // Bb_statClick looks for the pair whose two buttons are checked.
    switch (model) {
    case Model::VantHoff:
        return { { kL, kH } };
    case Model::ReactionIsobar:
        return { { kS, kH } };
    case Model::ExtendedIsobar:
        return { { kS, kH }, { kC, kH }, { kC, kS } };
    case Model::ClarkeGlew:
        return { { kC, kH }, { kL, kH }, { kL, kC } };
    case Model::ExtendedClarkeGlew:
        return { { kL, kH }, { kL, kC }, { kL, kD }, { kH, kC }, { kH, kD }, { kC, kD } };
    case Model::Dquant:
        return { { kH, kS } };
    default:
        return {};
    }
}

// The statistics radio button of each parameter (rb_lgK … rb_dDeltaCpdT).
std::size_t RadioOf(StatParameter p)
{
    // The enum value is the index into m_rbStat, so the buttons there must be stored in the order
    // of StatParameter.
    return static_cast<std::size_t>(p);
}

int ClampPercent(double fraction)
{
    const double percent = std::fabs(std::round(100.0 * fraction));
    // This test must come before the conversion to int, which is undefined for NaN or infinity.
    // Such a fraction gives the widest spread.
    if (!std::isfinite(percent))
        return 90;
    return static_cast<int>(std::clamp(percent, 2.0, 90.0));
}

QString CaptionOf(const QString& fileName)
{
    return (fileName.isEmpty() ? QString("data text") : QFileInfo(fileName).fileName()) + ", "
        + QDate::currentDate().toString("d.M.yyyy");
}

} // namespace

// ------------------------------------------------------------------ prediction

void THeatForm::predictionInputChanged()
{
    // Table, chart and stored result are dropped together, because the save and print methods read
    // m_prediction and m_chart2 and must not output numbers that belong to earlier input. The one
    // row left is the heading row: CalculateKvTBtnClick fills the table from row 1.
    ClearCells(*m_tbl);
    SetRowCount(*m_tbl, 1);
    m_chart2->clearAllSeries();
    m_prediction = {};
    update2Buttons();
}

void THeatForm::update2Buttons()
{
    for (std::size_t i = 0; i < m_rb2.size(); ++i) {
        // The buttons are shifted by one against the boxes, because m_values[0] is lg K298 and has
        // no button. m_rb2[0] therefore follows m_values[1], the box of ΔH°.
        const bool filled = !m_values[i + 1]->text().trimmed().isEmpty();
        m_rb2[i]->setVisible(filled);
        if (!filled)
            m_rb2[i]->setChecked(false);
    }
}

void THeatForm::setTemperatureRules()
{
    // Below 250 K the prediction answers "Temperature unrealistic" itself;
    // the fields refuse only what is no temperature at all.
    const bool celsius = m_tempUnits->checkedId() == 1;
    for (const auto& [field, label] :
        { std::pair { m_tBeg, "Temperature range, from" }, std::pair { m_tEnd, "Temperature range, to" } })
        field->setRule(celsius ? NumberRule { .label = label,
                           .unit = QString::fromUtf8("°C"),
                           .negativeAllowed = true,
                           .min = -kKelvinOffset }
                               : NumberRule { .label = label, .unit = "K" });
}

bool THeatForm::readPredictionInput(PredictionInput& input)
{
    // Reading stops at the first box that is refused, which leaves `input` partly filled. The
    // caller therefore reads into a local variable and copies it to m_lastInput only after a
    // successful prediction.
    for (std::size_t i = 0; i < m_values.size(); ++i)
        if (!m_values[i]->readParameter(input.values[i]))
            return false;
    for (std::size_t i = 0; i < m_sigmas.size(); ++i)
        if (!m_sigmas[i]->readParameter(input.sigmas[i]))
            return false;
    if (!ReadFields({ m_tBeg, m_tEnd, m_pointsField }))
        return false;
    // The fields are read only after ReadFields has accepted all three. The temperatures stay in
    // the unit in which they were typed, and the celsius flag tells later code whether to add
    // kKelvinOffset.
    input.tBegin = m_tBeg->value();
    input.tEnd = m_tEnd->value();
    input.points = static_cast<int>(m_pointsField->value());
    input.celsius = m_tempUnits->checkedId() == 1;
    // The two groups count differently: id 1 selects the complete range, but id 0 selects the
    // confidence limits.
    input.completeRange = m_rangeGroup->checkedId() == 1;
    input.withConfidence = m_confidence->checkedId() == 0;
    return true;
}

void THeatForm::CalculateKvTBtnClick()
{
    PredictionInput input;
    if (!readPredictionInput(input))
        return;
    const auto result = Predict(input);
    if (!result) {
        // The error is recognised by its exact text, so a change of this message in the model
        // would turn the error box into a warning.
        if (result.error() == "Insufficient data to calculate")
            ShowError("ERROR", ToQString(result.error()));
        else
            ShowWarning("Heatwise", ToQString(result.error()));
        return;
    }
    // The result, its input and its case number are stored together and before the call of
    // Make3DGraph, which takes the parameters and the temperature range from m_lastInput.
    m_prediction = *result;
    m_lastInput = input;
    m_lastCase = m_prediction.caseNumber;
    ClearCells(*m_tbl);
    SetRowCount(*m_tbl, static_cast<int>(m_prediction.rows.size()) + 1);
    QList<QPointF> line, lower, upper;
    int row = 1;
    for (const PredictionRow& r : m_prediction.rows) {
        SetRow(*m_tbl, row++,
            { ToQString(r.temperature), ToQString(r.lgKText), ToQString(r.sigmaText), ToQString(r.minText),
                ToQString(r.maxText) });
        // The chart uses the unit of the input, while r.kelvin is in kelvin and has to be shifted
        // back for Celsius.
        const double x = input.celsius ? r.kelvin - kKelvinOffset : r.kelvin;
        line << QPointF(x, r.lgK);
        // A row without an uncertainty adds no point to the limits, so these curves can be shorter
        // than the main line or empty. With lg K 5.2 and sigma 0.3 the limits are 4.9 and 5.5.
        if (r.sigma) {
            lower << QPointF(x, r.lgK - *r.sigma);
            upper << QPointF(x, r.lgK + *r.sigma);
        }
    }
    m_chart2->clearAllSeries();
    // Series 0 and 1 receive the same points; series 2 and 3 hold the lower and upper limits. The
    // ranges are fitted last, when all four are filled.
    m_chart2->xySeries(0)->replace(line);
    m_chart2->xySeries(1)->replace(line);
    m_chart2->xySeries(2)->replace(lower);
    m_chart2->xySeries(3)->replace(upper);
    FitChartRanges(*m_chart2);
    // This does nothing unless one of the visible parameter buttons is checked, so a plain
    // prediction opens no 3D window.
    Make3DGraph(m_lastCase);
}

void THeatForm::sb_rangeChange()
{
    m_label35->setText(QString::number(m_sbRange->value()) + " %");
    // The bar matters to the surface only while m_cbRange is checked; otherwise Make3DGraph takes
    // the spread from sigma. A hidden window is left alone, so that moving the bar does not open
    // it.
    if (m_surface2 && m_surface2->isVisible() && m_cbRange->isChecked())
        Make3DGraph(m_lastCase);
}

// ------------------------------------------------------------------ 3D graphs

Tfrm_3DG& THeatForm::statisticsSurface()
{
    Tfrm_3DG& w = m_program.surfaceWindow();
    // The window belongs to m_program, and its object name serves as the mark that it has been set
    // up for this graph. The setup is therefore skipped on later calls as long as the name is
    // unchanged.
    if (w.objectName() != "Tfrm_3DG") {
        w.setObjectName("Tfrm_3DG");
        w.setWindowTitle("Statistic 3D-Graph");
        QFont title("Arial");
        title.setPixelSize(12);
        QFont symbol("Symbol");
        symbol.setPixelSize(15);
        w.applyOwnerDefaults("S^2", { 285, 0, 225 }, title, symbol);
        w.graph().axisTitlesAlways = true;
        w.graph().secondZLabelsOnly = true;
        m_program.setSurfaceCommand([this] {
            // Bb_statClick moves the scroll bars of this window itself. The flag keeps those
            // changes from starting a second drawing inside the first.
            if (!m_inSurfaceCommand)
                Bb_statClick();
        });
    }
    return w;
}

Tfrm_3DG& THeatForm::predictionSurface()
{
    // The window is made at the first request and then reused, so its settings are kept between
    // predictions.
    if (!m_surface2) {
        m_surface2 = new Tfrm_3DG(this);
        m_surface2->setObjectName("Tfrm_3DG1");
        m_surface2->setWindowTitle("Prediction 3D-Graph");
        QFont title("Arial");
        title.setPixelSize(12);
        QFont symbol("Symbol");
        symbol.setPixelSize(15);
        m_surface2->applyOwnerDefaults("lg K", { 285, 0, 225 }, title, symbol);
        m_surface2->graph().axisTitlesAlways = true;
        m_surface2->graph().secondZLabelsOnly = true;
        // The X range is the temperature range of the input, and Make3DGraph sets the Y spread
        // anew at each call, so a spread chosen by hand in this window would not last.
        m_surface2->setSpreadXShown(false);
        m_surface2->setSpreadYShown(false);
        m_surface2->setScalingShown(false);
        m_surface2->setOwnerCommand([this] {
            // m_lastCase is above zero only after a prediction, so before that there is nothing to
            // redraw.
            if (!m_inSurfaceCommand && m_lastCase > 0)
                Make3DGraph(m_lastCase);
        });
    }
    return *m_surface2;
}

void THeatForm::Bb_statClick()
{
    const Model m = model();
    const auto needed = NeededParameters(m);
    if (needed.empty())
        return;
    std::array<double, 5> centre {};
    std::array<double, 5> sigma {};
    for (StatParameter p : needed) {
        // The centre of the surface comes from the result boxes as displayed, so it has the
        // precision shown there. An empty or unreadable value box means that there is no usable
        // fit.
        const auto v = ParseDouble(ToStdString(box(kStatValueBoxes[p])->text().trimmed()));
        if (!v || !std::isfinite(*v)) {
            ShowError("Error", "Calculate first: the statistics graph needs the fitted parameters.");
            return;
        }
        centre[p] = *v;
        const auto s = ParseDouble(ToStdString(box(kStatSigmaBoxes[p])->text().trimmed()));
        // A missing uncertainty is no error. It counts as zero, which ClampPercent raises to a
        // spread of 2 percent.
        sigma[p] = s && std::isfinite(*s) ? *s : 0.0;
    }
    // The pair: the only one of the model, or the one of the two checked buttons.
    const auto pairs = Pairs(m);
    std::optional<StatPair> pair;
    if (pairs.size() == 1) {
        pair = pairs.front();
    } else {
        // With exactly two buttons checked at most one pair matches. For ExtendedIsobar with ΔH°
        // and ΔCp° checked it is { kC, kH }, which puts ΔCp° on the X axis.
        for (const StatPair& candidate : pairs)
            if (m_rbStat[RadioOf(candidate.x)]->isChecked() && m_rbStat[RadioOf(candidate.y)]->isChecked())
                pair = candidate;
    }
    if (!pair) {
        ShowWarning("Heatwise", "Choose two parameters for the statistics graph.");
        return;
    }
    if (m_calc.table.n < 1) {
        ShowError("Error", "Calculate first: the statistics graph needs the fitted parameters.");
        return;
    }
    Tfrm_3DG& w = statisticsSurface();
    m_inSurfaceCommand = true;
    // The bars are preset only when the window is about to open; while it is visible, the spreads
    // the user has set are kept. A centre of 50 with sigma 5 gives 10 percent, the same as a
    // centre of zero, where no ratio exists.
    if (!w.isVisible()) {
        // Each bar starts from the relative uncertainty of its own axis's parameter.
        w.findChild<QScrollBar*>("sb_sx")->setValue(
            ClampPercent(centre[pair->x] == 0 ? 0.1 : sigma[pair->x] / centre[pair->x]));
        w.findChild<QScrollBar*>("sb_sy")->setValue(
            ClampPercent(centre[pair->y] == 0 ? 0.1 : sigma[pair->y] / centre[pair->y]));
    }
    m_inSurfaceCommand = false;
    const double x0 = centre[pair->x], y0 = centre[pair->y];
    // The spreads are read back after the bars are set, so they include the clamping. They are
    // used as fractions: 0.1 is a range of 10 percent to each side.
    const double fx = w.sx(), fy = w.sy();
    TGraph3D& g = w.graph();
    // Each maximum is passed before its minimum, and Y before X. Taking max and min is needed for
    // negative centres: -40 with a spread of 0.1 gives -36 and -44, where the factor 1 + fy yields
    // the lower limit.
    SetGraph3DRanges(5, 5, 5, g, 0, 0, static_cast<float>(std::max(y0 * (1 - fy), y0 * (1 + fy))),
        static_cast<float>(std::min(y0 * (1 - fy), y0 * (1 + fy))),
        static_cast<float>(std::max(x0 * (1 - fx), x0 * (1 + fx))),
        static_cast<float>(std::min(x0 * (1 - fx), x0 * (1 + fx))));
    g.automaticZ = true;
    g.axes[0].title = kStatAxisNames[pair->x];
    g.axes[1].title = kStatAxisNames[pair->y];
    g.axes[2].title = "S^2";
    w.setTitleText(QString("Mean-square error vs (") + kStatTitleNames[pair->x] + "," + kStatTitleNames[pair->y] + ")");
    w.setWindowTitle("Statistic 3D-Graph - " + CaptionOf(m_fileName));
    std::vector<std::pair<double, double>> points;
    // Table rows count from 1. A temperature of zero ends the list, and it must not reach
    // SurfaceLgK, which divides by t.
    for (int i = 1; i <= m_calc.table.n; ++i) {
        const double t = m_calc.table.at(i, kColT);
        if (t == 0)
            break;
        points.emplace_back(t, m_calc.table.at(i, kColLgK));
    }
    const StatPair chosen = *pair;
    // The height is the sum of the squared residuals over the points, with the two chosen
    // parameters varied and the others held at their fitted values. Residuals of 0.1 and -0.2 give
    // 0.05. Everything is captured by value, so the function does not depend on the boxes or the
    // table.
    auto surface = [m, centre, chosen, points](float x, float y) {
        std::array<double, 5> p = centre;
        p[chosen.x] = x;
        p[chosen.y] = y;
        double sum = 0.0;
        for (const auto& [t, lgK] : points) {
            const double r = lgK - SurfaceLgK(m, p, t);
            sum += r * r;
        }
        return sum;
    };
    w.show();
    // The grid steps are fractions of the centre values, made positive because a centre can be
    // negative.
    BuildGraph3DSurface(
        g, surface, static_cast<float>(std::fabs(w.gx() * x0)), static_cast<float>(std::fabs(w.gy() * y0)));
    DrawGraph3D(g);
}

void THeatForm::Make3DGraph(int caseNumber)
{
    std::optional<std::size_t> chosen;
    // A button counts only if it is both visible and checked, so a parameter whose box is empty is
    // not chosen.
    for (std::size_t i = 0; i < m_rb2.size(); ++i)
        if (m_rb2[i]->isVisible() && m_rb2[i]->isChecked())
            chosen = i;
    if (!chosen || caseNumber < 1)
        return;
    const std::size_t parameter = *chosen + 1; // ΔH°, ΔS°, ΔCp°, dΔCp°/dT, d²ΔCp°/dT²
    // The boxes as the last prediction read them: a box changed since has
    // cleared that prediction, and a refused text never reaches the surface.
    const PredictionInput& input = m_lastInput;
    // Without a value for the chosen parameter there is no centre for the Y axis.
    if (!input.values[parameter])
        return;
    const double p = *input.values[parameter];
    const double sigmaP = input.sigmas[parameter].value_or(0.0);
    // The spread is either the percentage of m_sbRange or sigma relative to the value. For p = -50
    // and sigma 5 it is -0.1, which ClampPercent turns into 10; p = 0 gives zero and so the
    // smallest spread, 2.
    const double f0 = m_cbRange->isChecked() ? m_sbRange->value() / 100.0 : (p == 0 ? 0.0 : sigmaP / p);
    Tfrm_3DG& w = predictionSurface();
    m_inSurfaceCommand = true;
    w.findChild<QScrollBar*>("sb_sy")->setValue(ClampPercent(f0));
    m_inSurfaceCommand = false;
    // The fraction is read back from the bar, so the surface is drawn with the spread that the
    // window shows.
    const double f = w.sy();
    const double offset = input.celsius ? kKelvinOffset : 0.0;
    // The surface works in kelvin whatever unit was typed. The limits may have been entered in
    // falling order, so the lower one is picked here.
    const double t1 = std::min(input.tBegin, input.tEnd) + offset, t2 = std::max(input.tBegin, input.tEnd) + offset;
    const int smoothing = w.findChild<QScrollBar*>("sb_smooth")->value();
    static const char* const titles[]
        = { "Dependence lg K from T, DeltaH", "Dependence lg K from T, DeltaS", "Dependence lg K from T, DeltaCp",
              "Dependence lg K from T, dDeltaCp/dT", "Dependence lg K from T, d2DeltaCp/dT" };
    // Both tables are indexed by the button, *chosen, and not by `parameter`, which is one higher.
    static const char* const names[] = { "DH", "DS", "DCp", "dDCp/dT", "d^2_DCp/dT^2" };
    TGraph3D& g = w.graph();
    SetGraph3DRanges(5, 5, 5, g, 0, 0, static_cast<float>(std::max(p * (1 - f), p * (1 + f))),
        static_cast<float>(std::min(p * (1 - f), p * (1 + f))), static_cast<float>(t2), static_cast<float>(t1));
    g.automaticZ = true;
    g.axes[0].title = "T, K";
    g.axes[1].title = names[*chosen];
    g.axes[2].title = "lg K";
    w.setTitleText(titles[*chosen]);
    w.setWindowTitle("Prediction 3D-Graph - " + CaptionOf(m_fileName));
    const auto values = input.values;
    const auto sigmas = input.sigmas;
    // The surface uses the case number of the last prediction, so it follows the same equation as
    // the table. Only the chosen parameter is replaced by the Y coordinate; the others keep their
    // entered values.
    auto surface = [caseNumber, values, sigmas, parameter](float t, float value) {
        auto v = values;
        v[parameter] = value;
        return PredictLgK(caseNumber, v, sigmas, t).lgK;
    };
    w.show();
    // The smoothing value is the number of grid steps along each axis. For p = -50 and f = 0.1 the
    // Y range is 10 wide, so a smoothing of 20 gives steps of 0.5; fabs removes the minus sign
    // that p brings in.
    BuildGraph3DSurface(g, surface, static_cast<float>(std::fabs((t2 - t1) / smoothing)),
        static_cast<float>(std::fabs(2.0 * f * p / smoothing)));
    DrawGraph3D(g);
}

} // namespace veltrane::heatwise
