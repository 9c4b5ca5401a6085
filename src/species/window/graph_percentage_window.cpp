#include "species/window/graph_percentage_window.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPieSlice>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "species/window/graph_host.h"
#include "species/window/graph_sensitivity_panel.h"
#include "species/window/graph_support.h"

namespace veltrane::species {

namespace {

constexpr int kSideWidth = 280;
constexpr int kPieHeight = 150;

double finiteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

TNewGraphs::TNewGraphs(GraphHost& host, QWidget* parent)
    : GraphWindow(QStringLiteral("TNewGraphs"), true, parent)
    , m_host(host)
{
    setWindowTitle(QStringLiteral("Percentage Graphs"));
    setSideWidth(kSideWidth);

    m_pie = new window::ChartView(QStringLiteral("PieChart"));
    m_pie->setFixedSize(kSideWidth, kPieHeight);
    m_pie->bottomAxis()->setVisible(false);
    m_pie->leftAxis()->setVisible(false);
    m_pie->chart()->setMargins(QMargins(0, 0, 0, 0));
    m_pie->chart()->legend()->setAlignment(Qt::AlignRight);
    QFont legendFont = m_pie->chart()->legend()->font();
    legendFont.setPointSizeF(legendFont.pointSizeF() * 0.85);
    m_pie->chart()->legend()->setFont(legendFont);
    m_pie->chart()->legend()->setShowToolTips(true);
    m_pie->chart()->legend()->setMinimumWidth(150);
    sideColumn()->addWidget(m_pie);
    auto* sliderRow = new QHBoxLayout;
    m_pieSlider = new QScrollBar(Qt::Horizontal);
    m_pieSlider->setObjectName(QStringLiteral("ScrollBar1"));
    m_pieSlider->setRange(1, 1);
    m_pieLabel = new QLabel;
    m_pieLabel->setObjectName(QStringLiteral("PieX"));
    m_pieLabel->setMinimumWidth(60);
    sliderRow->addWidget(m_pieSlider, 1);
    sliderRow->addWidget(m_pieLabel);
    sideColumn()->addLayout(sliderRow);
    connect(m_pieSlider, &QScrollBar::valueChanged, this, [this] { drawPie(); });

    m_stepLabel = new QLabel;
    m_stepLabel->setObjectName(QStringLiteral("StepSize"));
    m_stepLabel->setMinimumWidth(120);
    statusRow()->insertWidget(0, m_stepLabel);

    m_changeK = new SensitivityPanel(host);
    m_changeK->hide();
    body()->addWidget(m_changeK);
    m_changeK->onRecalculated = [this] { redraw(); };
    m_changeK->onMove = [this] { movePanel(); };
    m_changeK->onCancel = [this] { hidePanel(); };

    addExitAction(QStringLiteral("E&xit  "));
    QMenu* display = addDisplayMenu(QStringLiteral("&Background Colour"), QStringLiteral("&Zoom graphs"));
    QAction* fullLegend = display->addAction(QStringLiteral("Show full Chart &Legend"));
    fullLegend->setCheckable(true);
    connect(fullLegend, &QAction::toggled, this, &GraphWindow::setFullLegend);
    QAction* pieLegend = display->addAction(QStringLiteral("Show &Pie Legend"));
    pieLegend->setCheckable(true);
    connect(pieLegend, &QAction::toggled, this, &TNewGraphs::setPieLegend);
    m_lgGraphs = menuBar()->addAction(QStringLiteral("&Lg Graphs"));
    connect(m_lgGraphs, &QAction::triggered, this, [this] {
        if (onLgGraphs)
            onLgGraphs();
    });
    connect(menuBar()->addAction(QStringLiteral("&Numerical Values")), &QAction::triggered, this,
        [this] { m_host.showNumericalValues(View::Percent); });
    m_editBetas = menuBar()->addAction(QStringLiteral("&Edit Betas etc."));
    connect(m_editBetas, &QAction::triggered, this, &TNewGraphs::openSensitivityPanel);
    addCopyPrintActions();

    setReadoutFormat(QStringLiteral("pH "), [](double y) { return Fixed(y, 4, 2) + QStringLiteral("%"); });
    resize(1000, 640);
}

void TNewGraphs::rebuild()
{
    const SweepResults& results = m_host.sweepResults();
    hidePanel();
    m_changeK->reset();
    m_pieDirty = true;
    if (results.empty())
        return;
    const bool totalSweep = results.settings.kind == SweepKind::Total;
    m_lgGraphs->setEnabled(!totalSweep);
    m_editBetas->setEnabled(!totalSweep);
    m_pieSlider->blockSignals(true);
    m_pieSlider->setRange(1, results.points);
    m_pieSlider->setValue(1);
    m_pieSlider->blockSignals(false);
    redraw();
}

void TNewGraphs::redraw()
{
    const SweepResults& results = m_host.sweepResults();
    if (results.empty())
        return;
    chart()->setTitle(QString::fromStdString(results.profile.title));
    chart()->setAxisTitles(BottomAxisTitle(results), QStringLiteral("% of ") + BasisName(results));
    setFixedLeftRange(0, 100, 11);
    m_stepLabel->setText(QStringLiteral("Step size=") + Fixed(results.step, 6, 3));
    setReadoutFormat(ReadoutXPrefix(results), [](double y) { return Fixed(y, 4, 2) + QStringLiteral("%"); });
    if (m_pieSlider->maximum() != results.points) {
        m_pieSlider->blockSignals(true);
        m_pieSlider->setRange(1, results.points);
        m_pieSlider->blockSignals(false);
    }
    drawCurves();
    drawPie();
}

void TNewGraphs::drawCurves()
{
    const SweepResults& results = m_host.sweepResults();
    const QStringList names = SpeciesNames(results);
    const QStringList hints = SpeciesCompositions(results);
    const int n = results.reactants;
    const int b = results.basis();
    const int species = 1 + ComplexAndSolidCount(results);
    std::vector<Curve> curves(static_cast<std::size_t>(species));
    for (int i = 0; i < species; ++i) {
        Curve& c = curves[static_cast<std::size_t>(i)];
        c.title = i == 0 ? QStringLiteral("Free ") + names[0] : names[i];
        c.listName = names[i];
        c.hint = hints[i];
        c.colour = PercentCurveColour(i);
        c.points.reserve(results.points);
    }
    QList<QPointF> unconverged;
    for (int p = 0; p < results.points; ++p) {
        const std::vector<double> row = ViewRow(results, View::Percent, p);
        const double x = results.x(p);
        const double free = row[static_cast<std::size_t>(b)];
        if (std::isfinite(free))
            curves[0].points.append(QPointF(x, free));
        if (!results.converged(p))
            unconverged.append(QPointF(x, std::clamp(finiteOrZero(free), 0.0, 100.0)));
        for (int i = 1; i < species; ++i) {
            const double v = row[static_cast<std::size_t>(n + i - 1)];
            Curve& c = curves[static_cast<std::size_t>(i)];
            if (v > 1.0)
                c.inKey = true;
            // Complexes and solids are drawn from the second point on.
            if (p >= 1 && std::isfinite(v))
                c.points.append(QPointF(x, v));
        }
    }
    setCurves(std::move(curves), unconverged, UnconvergedNote(results));
}

void TNewGraphs::drawPie()
{
    const SweepResults& results = m_host.sweepResults();
    if (results.empty())
        return;
    const int p = std::clamp(m_pieSlider->value(), 1, results.points) - 1;
    m_pieLabel->setText(Fixed(results.x(p), 4, 1));
    const std::vector<double> row = ViewRow(results, View::Percent, p);
    const QStringList names = SpeciesNames(results);
    const int species = 1 + ComplexAndSolidCount(results);
    std::vector<double> values(static_cast<std::size_t>(species));
    values[0] = row[static_cast<std::size_t>(results.basis())];
    for (int i = 1; i < species; ++i)
        values[static_cast<std::size_t>(i)] = row[static_cast<std::size_t>(results.reactants + i - 1)];

    // The slices are made once per set of results and display mode, and only
    // their values change while the slider or a sensitivity slider moves.
    if (m_pieDirty || !m_pieSeries || m_pieSeries->count() != species || m_pieThreeD != threeD()) {
        m_pieDirty = false;
        m_pieThreeD = threeD();
        m_pie->removeAllSeries();
        m_pieDepth = nullptr;
        if (m_pieThreeD) {
            // The depth of the 3D view: a darker copy of the pie just below it.
            m_pieDepth = m_pie->addPie(QString());
            for (int i = 0; i < species; ++i) {
                QPieSlice* s = m_pieDepth->append(QString(), 0.0);
                s->setColor(PieSliceColour(i).darker(160));
                s->setBorderColor(PieSliceColour(i).darker(160));
            }
            m_pieDepth->setPieSize(0.7);
            for (QLegendMarker* marker : m_pie->chart()->legend()->markers(m_pieDepth))
                marker->setVisible(false);
        }
        m_pieSeries = m_pie->addPie(QStringLiteral("Pie"));
        m_pieSeries->setPieSize(0.7);
        for (int i = 0; i < species; ++i) {
            QPieSlice* s = m_pieSeries->append(QString(), 0.0);
            s->setColor(PieSliceColour(i));
            s->setLabelArmLengthFactor(0.08);
        }
    }
    const QColor text = backgroundColour().lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black);
    // Without the pie legend each slice is labelled with its species and its
    // percentage; the pie is smaller then, so that the labels fit around it.
    const bool namedSlices = !m_pie->legendVisible();
    const double pieSize = namedSlices ? 0.5 : 0.7;
    m_pieSeries->setPieSize(pieSize);
    if (m_pieDepth)
        m_pieDepth->setPieSize(pieSize);
    bool labelsChanged = false;
    for (int i = 0; i < species; ++i) {
        const double v = std::max(0.0, finiteOrZero(values[static_cast<std::size_t>(i)]));
        const long rounded = std::lround(v);
        QPieSlice* s = m_pieSeries->slices()[i];
        s->setValue(v);
        const QString name = i == 0 ? QStringLiteral("Free ") + names[0] : names[i];
        const QString label
            = (namedSlices ? name + QLatin1Char(' ') : QString()) + QString::number(rounded) + QStringLiteral("%");
        if (s->label() != label) {
            s->setLabel(label);
            labelsChanged = true;
        }
        s->setLabelVisible(rounded >= 1);
        s->setLabelColor(text);
        // An empty slice would still draw its border as a line from the centre.
        s->setBorderColor(v > 0.0 ? QColor(Qt::white) : QColor(Qt::transparent));
        if (m_pieDepth) {
            m_pieDepth->slices()[i]->setValue(v);
            m_pieDepth->slices()[i]->setBorderColor(v > 0.0 ? PieSliceColour(i).darker(160) : QColor(Qt::transparent));
        }
    }
    // The legend names the species.
    if (labelsChanged) {
        const auto markers = m_pie->chart()->legend()->markers(m_pieSeries);
        for (int i = 0; i < markers.size() && i < species; ++i)
            markers[i]->setLabel(i == 0 ? QStringLiteral("Free ") + names[0] : names[i]);
    }
    m_pie->chart()->setBackgroundBrush(backgroundColour());
    m_pie->setBackgroundBrush(backgroundColour());
    m_pie->chart()->legend()->setLabelColor(text);

    const int count = ComplexAndSolidCount(results);
    int height = kPieHeight;
    if (m_pie->legendVisible()) {
        // One legend line per slice: the pie grows when the lines need more than
        // its usual height. A line is measured (at least the 14 pixels of the
        // small chart font), and the legend's margins are counted.
        const int line = std::max(14, QFontMetrics(m_pie->chart()->legend()->font()).height() + 8);
        height = std::max(kPieHeight, line * (count + 1) + 10 + 50);
    }
    m_pie->setFixedHeight(height);
    // A tall pie chart keeps its pie at the top, beside the first legend lines.
    const double centre = std::min(0.5, 0.5 * kPieHeight / height);
    m_pieSeries->setVerticalPosition(centre);
    if (m_pieDepth)
        m_pieDepth->setVerticalPosition(centre + 0.05 * kPieHeight / height);
}

void TNewGraphs::setPieLegend(bool shown)
{
    m_pie->setLegendVisible(shown);
    drawPie();
}

void TNewGraphs::openSensitivityPanel()
{
    if (m_host.sweepResults().empty() || m_host.sweepResults().settings.kind == SweepKind::Total)
        return;
    m_changeK->prepare();
    if (m_changeK->isHidden()) {
        // Room for the panel, so that the chart keeps its size, as far as the
        // screen allows; Cancel gives the window its width back.
        const int before = width();
        m_changeK->show();
        if (!isMaximized() && !isFullScreen()) {
            const QScreen* shown = screen();
            const int frame = frameGeometry().width() - width();
            const int most = shown ? shown->availableGeometry().width() - frame : before;
            const int wanted = before + m_changeK->sizeHint().width() + 10;
            m_widthBefore = before;
            resize(std::max(before, std::min(wanted, most)), height());
        }
    }
}

void TNewGraphs::hidePanel()
{
    m_changeK->hide();
    if (m_widthBefore > 0 && !isMaximized() && !isFullScreen()) {
        // The layouts first let go of the panel's width, then the window shrinks.
        for (QLayout* l : findChildren<QLayout*>())
            l->activate();
        layout()->activate();
        resize(m_widthBefore, height());
    }
    m_widthBefore = 0;
}

void TNewGraphs::movePanel()
{
    body()->removeWidget(m_changeK);
    m_panelLeft = !m_panelLeft;
    if (m_panelLeft)
        body()->insertWidget(0, m_changeK);
    else
        body()->addWidget(m_changeK);
}

} // namespace veltrane::species
