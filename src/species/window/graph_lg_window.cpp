#include "species/window/graph_lg_window.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

#include "species/window/graph_host.h"
#include "species/window/graph_support.h"

namespace veltrane::species {

namespace {

double lgOrNone(double lg)
{
    return std::isfinite(lg) ? lg : kNoLg;
}

} // namespace

TLgGraphs::TLgGraphs(GraphHost& host, QWidget* parent)
    : GraphWindow(QStringLiteral("TLgGraphs"), true, parent)
    , m_host(host)
{
    setWindowTitle(QStringLiteral("Lg Conc. Graphs"));
    setSideWidth(250);
    addExitAction(QStringLiteral("E&xit"));
    QMenu* display = addDisplayMenu(QStringLiteral("&Background colour"), QStringLiteral("&Zoom Graphs"));
    QAction* legend = display->addAction(QStringLiteral("Show &Legend"));
    legend->setCheckable(true);
    connect(legend, &QAction::toggled, this, &GraphWindow::setFullLegend);
    m_lgS = menuBar()->addAction(QStringLiteral("Lg &S Graph"));
    connect(m_lgS, &QAction::triggered, this, [this] {
        if (onLgSGraph)
            onLgSGraph();
    });
    connect(menuBar()->addAction(QStringLiteral("&Numerical Values")), &QAction::triggered, this,
        [this] { m_host.showNumericalValues(View::Lg); });
    addCopyPrintActions();
    resize(1000, 600);
}

void TLgGraphs::rebuild()
{
    const SweepResults& results = m_host.sweepResults();
    if (results.empty())
        return;
    const bool solids = results.solids > 0;
    m_lgS->setEnabled(solids);
    chart()->setTitle(QString::fromStdString(results.profile.title));
    chart()->setAxisTitles(BottomAxisTitle(results), QStringLiteral("lg (species conc) for ") + BasisName(results));
    setReadoutFormat(ReadoutXPrefix(results), [](double y) { return QStringLiteral("Lg(conc)=") + Fixed(y, 4, 2); });

    const QStringList names = SpeciesNames(results);
    const QStringList hints = SpeciesCompositions(results);
    const int n = results.reactants;
    const int b = results.basis();
    const int species = 1 + ComplexAndSolidCount(results);
    std::vector<Curve> curves(static_cast<std::size_t>(species + (solids ? 1 : 0)));
    for (int i = 0; i < static_cast<int>(curves.size()); ++i) {
        Curve& c = curves[static_cast<std::size_t>(i)];
        if (i < species) {
            c.title = i == 0 ? QStringLiteral("Free ") + names[0] : names[i];
            c.listName = names[i];
            c.hint = hints[i];
        } else {
            c.title = c.listName = QStringLiteral("lg S");
            c.inKey = true;
        }
        c.colour = LgCurveColour(i);
        c.points.reserve(results.points);
    }
    QList<QPointF> unconverged;
    for (int p = 0; p < results.points; ++p) {
        const std::vector<double> lg = ViewRow(results, View::Lg, p);
        const std::vector<double> percent = ViewRow(results, View::Percent, p);
        const double x = results.x(p);
        const double free = lgOrNone(lg[static_cast<std::size_t>(b)]);
        curves[0].points.append(QPointF(x, free));
        if (!results.converged(p))
            unconverged.append(QPointF(x, free));
        for (int i = 1; i < species; ++i) {
            const auto column = static_cast<std::size_t>(n + i - 1);
            Curve& c = curves[static_cast<std::size_t>(i)];
            c.points.append(QPointF(x, lgOrNone(lg[column])));
            if (percent[column] > 1.0)
                c.inKey = true;
        }
        if (solids)
            curves.back().points.append(QPointF(x, lgOrNone(LgDissolvedBasis(results, p))));
    }
    setCurves(std::move(curves), unconverged, UnconvergedNote(results));
}

} // namespace veltrane::species
