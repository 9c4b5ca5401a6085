// The graph windows of the speciation program on real sweeps of the example
// systems: curves, key, curve choice, pie, lg and lg S graphs, menus, the
// sensitivity sliders, copying and printing.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include <gtest/gtest.h>

#include "common/window/messages.h"
#include "common/window/user_dialogs.h"
#include "graph_test_host.h"
#include "species/window/graph_copy_print_panels.h"
#include "species/window/graph_lg_window.h"
#include "species/window/graph_lgs_window.h"
#include "species/window/graph_percentage_window.h"
#include "species/window/graph_sensitivity_panel.h"
#include "species/window/graph_support.h"

namespace veltrane::species::testing {
namespace {

// Gives the names in the window's own curve order, which the tests rely on: the free reactant
// comes first and "lg S", where there is one, last. Curves that are hidden at the moment are
// included; drawnCurves() is the one to ask for what is on show.
QStringList seriesNames(const GraphWindow& window)
{
    QStringList names;
    for (QLineSeries* s : window.curveSeries())
        names << s->name();
    return names;
}

// Returns a copy of the points, so a list taken before a slider move can be compared with the
// curve after the redraw. An unknown name records a failure and gives an empty list, and the
// calling test goes on.
QList<QPointF> pointsOf(const GraphWindow& window, const QString& name)
{
    for (QLineSeries* s : window.curveSeries())
        if (s->name() == name)
            return s->points();
    ADD_FAILURE() << "no curve " << name.toStdString();
    return {};
}

// Clicks on the items as a user does: the first plainly, the others with Ctrl.
void pick(QListWidget& list, const QStringList& names)
{
    // The plain first click replaces whatever was selected before, so each call starts a new
    // selection. The Ctrl clicks then add to it.
    bool first = true;
    for (const QString& name : names) {
        // Only the whole text matches, so a name that is part of a longer one finds just its own
        // row. The assertion below leaves this function, not the test that called it.
        const auto items = list.findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << name.toStdString();
        // Scrolling has to come before the click: the item's rectangle is given in viewport
        // coordinates, and a row outside the viewport cannot be hit.
        list.scrollToItem(items.front());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
            list.visualItemRect(items.front()).center());
        first = false;
    }
}

// Holds the window set of one host together with typed pointers to its three graph windows. The
// pointers are borrowed from the set and end with it. The host is taken by reference and has to
// outlive this object, so the tests declare it first.
struct Windows {
    explicit Windows(TestHost& host)
        : all(SpeciesGraphWindows::create(host))
    {
        // The set hands out its windows as a more general type. The casts are unchecked and depend
        // on each accessor giving exactly this kind of window.
        percent = static_cast<TNewGraphs*>(all->percentageWindow());
        lg = static_cast<TLgGraphs*>(all->lgWindow());
        lgS = static_cast<TlgSGraph*>(all->lgSWindow());
    }
    std::unique_ptr<SpeciesGraphWindows> all;
    TNewGraphs* percent = nullptr;
    TLgGraphs* lg = nullptr;
    TlgSGraph* lgS = nullptr;
};

TEST(PercentageGraphs, CurvesAxesAndKeyOfAPHSweep)
{
    TestHost host(TestHost::Example("phosphoric_acid.spc"));
    // An assertion that ends the test, because without a finished sweep there are no curves for
    // the later lines to index.
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    ASSERT_TRUE(w.percent->isVisible());
    EXPECT_EQ(w.percent->windowTitle(), "Percentage Graphs");
    const SweepResults& r = host.results;
    // The expected order is the free reactant first, then the complexes in the order of the
    // constants table. The indexes below depend on it: expected[i] belongs to curveSeries()[i].
    QStringList expected { "Free phosphate" };
    for (int k = 0; k < r.complexes; ++k)
        expected << QString::fromStdString(r.profile.constants[static_cast<std::size_t>(k)].name);
    EXPECT_EQ(seriesNames(*w.percent), expected);
    EXPECT_EQ(w.percent->chart()->title(), QString::fromStdString(r.profile.title));
    EXPECT_EQ(w.percent->chart()->bottomAxis()->titleText(), "pH");
    EXPECT_EQ(w.percent->chart()->leftAxis()->titleText(), "% of phosphate");
    EXPECT_DOUBLE_EQ(w.percent->chart()->leftAxis()->min(), 0.0);
    EXPECT_DOUBLE_EQ(w.percent->chart()->leftAxis()->max(), 100.0);
    // 201 points make 200 steps; at 0.05 each they span 10 pH units.
    EXPECT_EQ(w.percent->stepLabel()->text(), "Step size= 0.050");

    // The free curve at every point, the complexes from the second point on,
    // with the values of the percentage view.
    EXPECT_EQ(w.percent->curveSeries()[0]->count(), 201);
    for (int i = 1; i < static_cast<int>(expected.size()); ++i) {
        // Sweep point 0 is missing from a complex curve, so point p stands at list index p - 1: p
        // = 200 reads points[199]. In a view row the reactants come before the complexes, so curve
        // i = 1 takes column r.reactants, the first one after them.
        const QList<QPointF> points = w.percent->curveSeries()[static_cast<std::size_t>(i)]->points();
        ASSERT_EQ(points.size(), 200);
        for (int p : { 1, 100, 200 }) {
            EXPECT_DOUBLE_EQ(points[p - 1].x(), r.x(p));
            EXPECT_DOUBLE_EQ(
                points[p - 1].y(), ViewRow(r, View::Percent, p)[static_cast<std::size_t>(r.reactants + i - 1)]);
        }
    }

    // The hydroxide complex holds no phosphate: drawn, but not in the key.
    ASSERT_TRUE(w.percent->keyShown());
    const QStringList key = w.percent->key()->lines();
    // The first four lines are fixed: the free species, a blank line and the two-line heading. The
    // significant species are checked separately below.
    EXPECT_EQ(key.mid(0, 4), (QStringList { "Free phosphate", "", "Significant species", "        (> 1%)" }));
    const QStringList significant = w.percent->key()->significantTexts();
    EXPECT_EQ(significant, (QStringList { expected[1], expected[2], expected[3] }));
    EXPECT_TRUE(w.percent->drawnCurves().contains(expected[4]));
    EXPECT_FALSE(significant.contains(expected[4]));
    // The key has its own copy of the colours, so it must agree with the curve at the same index
    // or the reader is led to the wrong line.
    EXPECT_EQ(w.percent->key()->colourOf(expected[2]), w.percent->curveSeries()[2]->color());
    // The key and the chart's legend take each other's place; with the key on show the legend has
    // to be off.
    EXPECT_FALSE(w.percent->chart()->legendVisible());
    EXPECT_TRUE(w.percent->unconvergedNote()->text().isEmpty());

    // The test host opens no table. It only notes which view was asked for, and that note is what
    // is checked.
    MenuItem(*w.percent, "&Numerical Values")->trigger();
    ASSERT_EQ(host.numericalViews.size(), 1U);
    EXPECT_EQ(host.numericalViews[0], View::Percent);
}

TEST(PercentageGraphs, CurveChoiceAndAll)
{
    TestHost host(TestHost::Example("phosphoric_acid.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    QListWidget* list = w.percent->curveList();
    ASSERT_EQ(list->objectName(), "ListBoxConc");
    const QStringList names = SpeciesNames(host.results);
    // The list has one row for each species and "All" as its last row. The reactant stands there
    // under its plain name, while its curve is called "Free phosphate".
    ASSERT_EQ(list->count(), names.size() + 1);
    EXPECT_EQ(list->item(0)->text(), "phosphate");
    EXPECT_EQ(list->item(list->count() - 1)->text(), "All");
    EXPECT_TRUE(list->item(list->count() - 1)->isSelected());

    // The picked texts are rows of the list and the drawn ones are curve names, which differ for
    // the reactant. The legend is expected as soon as two curves are drawn, since a single one
    // needs no telling apart.
    struct Case {
        QStringList picked;
        QStringList drawn;
        bool legend;
    };
    const std::vector<Case> cases = {
        { { names[1] }, { names[1] }, false },
        { { "phosphate", names[2] }, { "Free phosphate", names[2] }, true },
        { { names[1], names[2], names[3] }, { names[1], names[2], names[3] }, true },
    };
    for (const Case& c : cases) {
        // The selection of the previous case does not leak into this one, because the first click
        // of pick() is made without Ctrl.
        pick(*list, c.picked);
        EXPECT_EQ(w.percent->drawnCurves(), c.drawn);
        EXPECT_EQ(w.percent->chart()->legendVisible(), c.legend);
        EXPECT_FALSE(w.percent->keyShown());
    }
    // Adding "All" to a chosen curve drops that choice: a single row stays selected and the full
    // set of curves is drawn.
    pick(*list, { names[1], "All" });
    EXPECT_EQ(w.percent->drawnCurves().size(), names.size());
    EXPECT_EQ(list->selectedItems().size(), 1);
    // Another pick while "All" is chosen draws that curve alone.
    pick(*list, { "All" });
    // The other way round, a Ctrl click on a species while "All" is selected takes "All" out, so
    // one curve is left and not the whole set.
    pick(*list, { "All", names[2] });
    EXPECT_EQ(w.percent->drawnCurves(), QStringList { names[2] });
    EXPECT_FALSE(list->item(list->count() - 1)->isSelected());
    // Going back to "All" also brings the key back in place of the legend.
    pick(*list, { "All" });
    EXPECT_EQ(list->selectedItems().size(), 1);
    EXPECT_TRUE(w.percent->keyShown());
    EXPECT_FALSE(w.percent->chart()->legendVisible());
}

TEST(PercentageGraphs, PieSliderShowsOnePoint)
{
    TestHost host(TestHost::Example("copper_edta.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    QScrollBar* slider = w.percent->pieSlider();
    ASSERT_EQ(slider->objectName(), "ScrollBar1");
    // The slider has one position for each sweep point but counts from 1, so position 1 is point 0
    // and position 201 is point 200.
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 201);
    EXPECT_EQ(slider->value(), 1);
    // The number is padded to four characters, hence the leading blank.
    EXPECT_EQ(w.percent->pieLabel()->text(), " 2.0");
    for (int position : { 1, 101, 161 }) {
        slider->setValue(position);
        // Positions 1, 101 and 161 become the points 0, 100 and 160.
        const int p = position - 1;
        EXPECT_EQ(w.percent->pieLabel()->text(), Fixed(host.results.x(p), 4, 1));
        // The series is fetched again after each move, so the check does not depend on the same
        // series object being kept from point to point.
        auto* pie = qobject_cast<QPieSeries*>(w.percent->pieChart()->series(0));
        ASSERT_NE(pie, nullptr);
        // One slice for the free reactant and one for each complex.
        ASSERT_EQ(pie->count(), 1 + host.results.complexes);
        const std::vector<double> row = ViewRow(host.results, View::Percent, p);
        // Column 0 of the percentage row is the free share of the first reactant, copper(II),
        // which is the one this window shows.
        EXPECT_NEAR(pie->slices()[0]->value(), row[0], 1e-9);
        // The slices together have to make up the whole reactant. A species left out or counted
        // twice would move the sum away from 100.
        double sum = 0;
        for (QPieSlice* s : pie->slices())
            sum += s->value();
        EXPECT_NEAR(sum, 100.0, 1e-6);
        // Without the pie legend the slices carry the species names.
        const auto markers = w.percent->pieChart()->chart()->legend()->markers(pie);
        // The marker has the bare name and the slice the name with its share, rounded to a whole
        // number: 33.4 is written as 33%.
        for (int i = 0; i < pie->count(); ++i)
            EXPECT_EQ(pie->slices()[i]->label(),
                markers[i]->label() + " " + QString::number(std::lround(pie->slices()[i]->value())) + "%");
        EXPECT_EQ(markers[0]->label(), "Free copper(II)");
        EXPECT_EQ(markers[1]->label(), "BH");
    }
    // Many species with the pie legend: the pie grows to list them all.
    EXPECT_EQ(w.percent->pieChart()->height(), 150);
    MenuItem(*w.percent, "Show &Pie Legend")->trigger();
    EXPECT_TRUE(w.percent->pieChart()->legendVisible());
    // The legend needs about 14 pixels for each complex and 10 more. With 15 complexes that is at
    // least 14 * 15 + 10 = 220, so the plain height of 150 would not do.
    EXPECT_GE(w.percent->pieChart()->height(), 14 * host.results.complexes + 10);
    // The legend names them now; the slices keep their percentages.
    auto* pie = qobject_cast<QPieSeries*>(w.percent->pieChart()->series(0));
    EXPECT_EQ(pie->slices()[0]->label(), QString::number(std::lround(pie->slices()[0]->value())) + "%");
    EXPECT_EQ(w.percent->pieChart()->chart()->legend()->markers(pie)[0]->label(), "Free copper(II)");
}

TEST(LgGraphs, ZeroConcentrationsAtMinus99AndLgSWithSolids)
{
    TestHost host(TestHost::Example("copper_hydroxide.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    // The curve count and the use of solids[0] below both depend on there being exactly one solid.
    ASSERT_EQ(host.results.solids, 1);
    Windows w(host);
    w.all->showPercentageGraphs();
    // Going on to the lg window hides the percentage window; only one of the two is on show at a
    // time.
    MenuItem(*w.percent, "&Lg Graphs")->trigger();
    EXPECT_FALSE(w.percent->isVisible());
    ASSERT_TRUE(w.lg->isVisible());
    EXPECT_EQ(w.lg->windowTitle(), "Lg Conc. Graphs");
    EXPECT_EQ(w.lg->chart()->leftAxis()->titleText(), "lg (species conc) for copper(II)");
    const QStringList names = seriesNames(*w.lg);
    // One free curve, the complexes, the one solid and the "lg S" curve.
    ASSERT_EQ(names.size(), 1 + host.results.complexes + 1 + 1);
    EXPECT_EQ(names.front(), "Free copper(II)");
    EXPECT_EQ(names.back(), "lg S");
    const QString solid = QString::fromStdString(host.results.profile.solids[0].name);
    const QList<QPointF> solidPoints = pointsOf(*w.lg, solid);
    // The solid's curve keeps each of the 201 sweep points, including those where its amount is
    // zero, so a list index is also a point index here.
    ASSERT_EQ(solidPoints.size(), 201);
    // At pH 2 nothing precipitates: the solid's amount is 0, drawn at −99.
    ASSERT_EQ(host.results.solidAmount(0, 0), 0.0);
    // Zero has no logarithm. The fixed value -99 keeps the point finite and far below the real
    // concentrations.
    EXPECT_DOUBLE_EQ(solidPoints[0].y(), -99.0);
    const QList<QPointF> lgS = pointsOf(*w.lg, "lg S");
    // The first point, one in the upper half and the last one are compared with the same function
    // the lg S window's list is checked against.
    for (int p : { 0, 120, 200 })
        EXPECT_DOUBLE_EQ(lgS[p].y(), LgDissolvedBasis(host.results, p));
    const QList<QPointF> free = pointsOf(*w.lg, "Free copper(II)");
    // The expected value is worked out from the raw result of point 50 and reactant 0, not through
    // the view functions, so it checks the curve independently.
    EXPECT_DOUBLE_EQ(free[50].y(), std::log10(host.results.freeConcentration(50, 0)));
    EXPECT_EQ(w.lg->curveList()->item(w.lg->curveList()->count() - 1)->text(), "All");
    EXPECT_TRUE(MenuItem(*w.lg, "Lg &S Graph")->isEnabled());
    EXPECT_TRUE(w.lg->keyShown());
    // "lg S" is no species, yet it is listed in the key, after the significant ones.
    EXPECT_EQ(w.lg->key()->significantTexts().back(), "lg S");
    // "Show Legend": the chart's full legend in place of the key, and back.
    MenuItem(*w.lg, "Show &Legend")->trigger();
    EXPECT_FALSE(w.lg->keyShown());
    EXPECT_TRUE(w.lg->chart()->legendVisible());
    MenuItem(*w.lg, "Show &Legend")->trigger();
    EXPECT_TRUE(w.lg->keyShown());
    EXPECT_FALSE(w.lg->chart()->legendVisible());

    MenuItem(*w.lg, "&Numerical Values")->trigger();
    ASSERT_EQ(host.numericalViews.size(), 1U);
    EXPECT_EQ(host.numericalViews[0], View::Lg);
}

TEST(LgSGraph, TextListRedCurveAndAxisRule)
{
    TestHost host(TestHost::Example("fluorite.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    // Opening the windows one after the other sets up the chain that the closing steps at the end
    // of the test go back through.
    w.all->showLgGraphs();
    MenuItem(*w.lg, "Lg &S Graph")->trigger();
    ASSERT_TRUE(w.lgS->isVisible());
    EXPECT_FALSE(w.lg->isVisible());
    EXPECT_EQ(w.lgS->windowTitle(), "lg S Graphs (lg total reactant in solution)");
    const QStringList lines = w.lgS->valueList()->toPlainText().split('\n');
    // One heading line and one line for each of the 201 points.
    ASSERT_EQ(lines.size(), 202);
    EXPECT_EQ(lines[0], "pH    Lg (sum of concs.)");
    // The starting values lie far outside the range of real logarithms, so the first point
    // replaces both.
    double low = 1e9, high = -1e9;
    for (int p = 0; p < 201; ++p) {
        const double v = LgDissolvedBasis(host.results, p);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // The pH takes five characters with two decimals, then come two blanks, then the logarithm in
    // eight characters with three decimals. The fixed widths keep the columns in line.
    EXPECT_EQ(lines[1], Fixed(2.0, 5, 2) + "  " + Fixed(LgDissolvedBasis(host.results, 0), 8, 3));
    EXPECT_EQ(lines[1].left(7), " 2.00  ");
    ASSERT_EQ(w.lgS->curveSeries().size(), 1U);
    EXPECT_EQ(w.lgS->curveSeries()[0]->color(), QColor(Qt::red));
    EXPECT_EQ(w.lgS->curveSeries()[0]->count(), 201);
    EXPECT_EQ(w.lgS->chart()->leftAxis()->titleText(), "lg S");
    // The axis leaves one unit of room at each end. For a curve from -4 to -2 it runs from min(0,
    // -4) - 1 = -5 to max(-20, -2) + 1 = -1. The 0 and the -20 count only when the whole curve
    // lies above 0 or below -20.
    EXPECT_DOUBLE_EQ(w.lgS->chart()->leftAxis()->min(), std::min(0.0, low) - 1.0);
    EXPECT_DOUBLE_EQ(w.lgS->chart()->leftAxis()->max(), std::max(-20.0, high) + 1.0);

    // Closing goes back one window at a time, and finally to the main window.
    w.lgS->close();
    EXPECT_TRUE(w.lg->isVisible());
    w.lg->close();
    EXPECT_TRUE(w.percent->isVisible());
    // Two windows are closed by now, but the percentage window is still open, so the main window
    // must not have been asked for yet.
    EXPECT_EQ(host.mainWindowShown, 0);
    // The item is looked up by its exact text, so the ampersand and the two blanks at the end are
    // part of the name.
    MenuItem(*w.percent, "E&xit  ")->trigger();
    EXPECT_FALSE(w.percent->isVisible());
    EXPECT_EQ(host.mainWindowShown, 1);
}

TEST(GraphMenus, AvailabilityFollowsTheSweep)
{
    // lgGraphs and editBetas are the expected states of the percentage window's menu items. lgS is
    // looked at only where the lg window can be opened, so for the total sweeps its value plays no
    // part.
    struct Case {
        const char* file;
        SweepSettings settings;
        bool lgGraphs;
        bool editBetas;
        bool lgS;
    };
    // The kind of sweep decides the first two columns: pH and pX sweeps allow both, a sweep of a
    // total neither. The lg S graph needs solids besides, which is why only fluorite over pH has
    // it.
    const std::vector<Case> cases = {
        { "phosphoric_acid.spc", PHSweep(), true, true, false },
        { "copper_edta.spc", PXSweep(1, 0), true, true, false },
        { "copper_edta.spc", TotalSweep(0), false, false, false },
        { "fluorite.spc", PHSweep(), true, true, true },
        { "fluorite.spc", TotalSweep(1), false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case gets a new host and new windows, so no menu state is left over from the case
        // before.
        TestHost host(TestHost::Example(c.file));
        ASSERT_TRUE(host.calculate(c.settings));
        Windows w(host);
        w.all->showPercentageGraphs();
        EXPECT_EQ(MenuItem(*w.percent, "&Lg Graphs")->isEnabled(), c.lgGraphs);
        EXPECT_EQ(MenuItem(*w.percent, "&Edit Betas etc.")->isEnabled(), c.editBetas);
        if (c.lgGraphs) {
            w.all->showLgGraphs();
            EXPECT_EQ(MenuItem(*w.lg, "Lg &S Graph")->isEnabled(), c.lgS);
        } else {
            // The call is made directly, past the disabled menu item: showLgGraphs() itself has to
            // refuse a sweep of a total.
            w.all->showLgGraphs();
            EXPECT_FALSE(w.lg->isVisible());
        }
    }
    // Solubility excluded: no solids take part, no lg S.
    TestHost host(TestHost::Example("fluorite.spc"));
    // This has to be set before the sweep, as the windows follow the results and not the profile
    // as it stands later.
    host.profile.includeSolubility = false;
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showLgGraphs();
    EXPECT_FALSE(MenuItem(*w.lg, "Lg &S Graph")->isEnabled());
    EXPECT_FALSE(seriesNames(*w.lg).contains("lg S"));
}

TEST(PercentageGraphs, TotalSweepAxis)
{
    TestHost host(TestHost::Example("copper_edta.spc"));
    // The varied reactant is index 1, EDTA. The window then shows the shares of the varied
    // reactant, so the left axis and the free curve change from copper(II) to EDTA as well.
    ASSERT_TRUE(host.calculate(TotalSweep(1)));
    Windows w(host);
    w.all->showPercentageGraphs();
    EXPECT_EQ(w.percent->chart()->bottomAxis()->titleText(), "EDTA in mMol dm-3");
    EXPECT_EQ(w.percent->chart()->leftAxis()->titleText(), "% of EDTA");
    EXPECT_EQ(seriesNames(*w.percent).front(), "Free EDTA");
    EXPECT_EQ(w.percent->stepLabel()->text(), "Step size= 0.050");
}

TEST(PercentageGraphs, PXSweepAxis)
{
    TestHost host(TestHost::Example("copper_edta.spc"));
    // Reactant 1 is varied, with reactant 0 as the basis; the axis carries the name of the varied
    // one.
    ASSERT_TRUE(host.calculate(PXSweep(1, 0)));
    Windows w(host);
    w.all->showPercentageGraphs();
    EXPECT_EQ(w.percent->chart()->bottomAxis()->titleText(), "p(EDTA)");
}

TEST(SensitivityPanel, LgBetaSliderChangesCurvesAndPosition50RestoresThem)
{
    TestHost host(TestHost::Example("phosphoric_acid.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    SensitivityPanel* panel = w.percent->sensitivityPanel();
    ASSERT_EQ(panel->objectName(), "ChangeK");
    EXPECT_FALSE(panel->isVisible());
    MenuItem(*w.percent, "&Edit Betas etc.")->trigger();
    ASSERT_TRUE(panel->isVisible());
    const QString list = panel->list()->toPlainText();
    // The start of the list is compared as a whole, with its line breaks and blanks, so a change
    // of the column layout shows up here.
    EXPECT_TRUE(list.startsWith("Reactants:\n1  phos    1.00000 mM\nlg Beta values:\n")) << list.toStdString();
    EXPECT_FALSE(list.contains("lg *Kso values:"));

    // The spin box counts the constants from 1, so 2 stands for constants[1]. The slider is
    // expected in its middle, since this constant has not been moved yet.
    panel->betaSpin()->setValue(2);
    const double chosen = host.profile.constants[1].lg;
    EXPECT_EQ(panel->betaSlider()->value(), 50);
    EXPECT_EQ(panel->betaLabel()->text(), "lg B=" + Fixed(chosen, 5, 2));
    const QString name = QString::fromStdString(host.profile.constants[1].name);
    // Points and key are copied before the first move, to be compared after the slider is back in
    // the middle.
    const QList<QPointF> before = pointsOf(*w.percent, name);
    const QStringList keyBefore = w.percent->key()->lines();

    panel->betaSlider()->setValue(75); // +1.0
    // The offset is (position - 50) / 25, so 75 gives 25 / 25 = +1.0.
    EXPECT_NEAR(host.profile.constants[1].lg, chosen + 1.0, 1e-12);
    EXPECT_EQ(panel->betaLabel()->text(), "lg B=" + Fixed(chosen + 1.0, 5, 2));
    EXPECT_NE(pointsOf(*w.percent, name), before);
    // The results carry the profile they were calculated from. The new value there shows that the
    // sweep was run again and not just the label changed.
    EXPECT_NEAR(host.results.profile.constants[1].lg, chosen + 1.0, 1e-12);
    EXPECT_TRUE(panel->list()->toPlainText().contains(Fixed(chosen + 1.0, 6, 2)));

    panel->betaSlider()->setValue(0); // the lower end: −2
    EXPECT_NEAR(host.profile.constants[1].lg, chosen - 2.0, 1e-12);
    panel->betaSlider()->setValue(50);
    // Compared without a tolerance: the middle position has to give back the very value from the
    // start, not one reached by adding and subtracting steps.
    EXPECT_EQ(host.profile.constants[1].lg, chosen);
    EXPECT_EQ(pointsOf(*w.percent, name), before);
    EXPECT_EQ(w.percent->key()->lines(), keyBefore);
    // One sweep for each of the moves to 75, 0 and 50. Choosing the constant in the spin box
    // causes none.
    EXPECT_EQ(host.reruns, 3);
    // The texts of the input table are not touched: the next calculation reads them again.
    EXPECT_EQ(host.profile.constants[1].lgText, "19.573");
}

TEST(SensitivityPanel, TotalSliderOnPHSweepsOnly)
{
    TestHost host(TestHost::Example("copper_edta.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    MenuItem(*w.percent, "&Edit Betas etc.")->trigger();
    SensitivityPanel* panel = w.percent->sensitivityPanel();
    // isVisibleTo() asks whether the slider would be seen with the panel open, so the answer is
    // about the slider's own state.
    ASSERT_TRUE(panel->totalSlider()->isVisibleTo(panel));
    EXPECT_EQ(panel->totalSpin()->maximum(), 2);
    EXPECT_EQ(panel->totalSlider()->value(), 30); // 1 mmol/l: −10 lg 0.001
    EXPECT_EQ(panel->totalLabel()->text(), "lg C(T)=-3.0");
    panel->totalSpin()->setValue(2);
    const QList<QPointF> before = pointsOf(*w.percent, "Free copper(II)");
    // The position is -10 times the logarithm of the total, so 25 means 10^-2.5, about 0.00316
    // mol/l, and a smaller position means more reactant.
    panel->totalSlider()->setValue(25);
    EXPECT_NEAR(host.profile.reactants[1].totalMol, std::pow(10.0, -2.5), 1e-15);
    EXPECT_EQ(panel->totalLabel()->text(), "lg C(T)=-2.5");
    // The total of EDTA was changed, but the curve of free copper(II) has to follow, as the two
    // bind each other.
    EXPECT_NE(pointsOf(*w.percent, "Free copper(II)"), before);
    EXPECT_FALSE(panel->ksoSlider()->isVisibleTo(panel));

    // A second host keeps the total changed above out of this sweep. On a pX sweep the slider for
    // the totals is gone while the one for lg Beta stays.
    TestHost pxHost(TestHost::Example("copper_edta.spc"));
    ASSERT_TRUE(pxHost.calculate(PXSweep(1, 0)));
    Windows px(pxHost);
    px.all->showPercentageGraphs();
    MenuItem(*px.percent, "&Edit Betas etc.")->trigger();
    EXPECT_FALSE(px.percent->sensitivityPanel()->totalSlider()->isVisibleTo(px.percent->sensitivityPanel()));
    EXPECT_TRUE(px.percent->sensitivityPanel()->betaSlider()->isVisibleTo(px.percent->sensitivityPanel()));
}

TEST(SensitivityPanel, KsoSliderWithSolidsAndMovingThePanel)
{
    TestHost host(TestHost::Example("copper_hydroxide.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    // The width without the panel, kept for the check after it is closed.
    const int narrow = w.percent->width();
    MenuItem(*w.percent, "&Edit Betas etc.")->trigger();
    SensitivityPanel* panel = w.percent->sensitivityPanel();
    ASSERT_TRUE(panel->ksoSlider()->isVisibleTo(panel));
    EXPECT_TRUE(panel->list()->toPlainText().contains("lg *Kso values:"));
    const double chosen = host.profile.solids[0].lg;
    EXPECT_EQ(panel->ksoLabel()->text(), "lg *Kso=" + Fixed(chosen, 5, 2));
    const QString solid = QString::fromStdString(host.profile.solids[0].name);
    const QList<QPointF> before = pointsOf(*w.percent, solid);
    // The upper end of the slider: (100 - 50) / 25 = +2.0, the same scale as for lg Beta.
    panel->ksoSlider()->setValue(100);
    EXPECT_NEAR(host.profile.solids[0].lg, chosen + 2.0, 1e-12);
    EXPECT_NE(pointsOf(*w.percent, solid), before);
    panel->ksoSlider()->setValue(50);
    EXPECT_EQ(host.profile.solids[0].lg, chosen);

    EXPECT_FALSE(w.percent->panelOnLeft());
    panel->findChild<QPushButton*>("Move")->click();
    EXPECT_TRUE(w.percent->panelOnLeft());
    // The move takes effect in the layout only when the pending events have run; before that the
    // positions compared below could still be the old ones.
    QApplication::processEvents();
    EXPECT_LT(panel->x(), w.percent->chart()->x());
    const int wide = w.percent->width();
    panel->findChild<QPushButton*>("Cancel")->click();
    EXPECT_FALSE(panel->isVisible());
    // The window gives back the room it took for the panel.
    EXPECT_EQ(w.percent->width(), narrow);
    MenuItem(*w.percent, "&Edit Betas etc.")->trigger();
    // Opening and closing must not add up: the second opening gives the same width as the first,
    // not a wider one.
    EXPECT_EQ(w.percent->width(), wide);
}

TEST(SensitivityPanel, EachSliderStepOnTheLargestSystemRedrawsAndPosition50RestoresTheCurves)
{
    TestHost host(TestHost::Fixture("largest_system.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    MenuItem(*w.percent, "&Edit Betas etc.")->trigger();
    SensitivityPanel* panel = w.percent->sensitivityPanel();
    // The 15th constant forms a complex of metal 1, the reactant the window shows.
    panel->betaSpin()->setValue(15);
    const double chosen = host.profile.constants[14].lg;
    const QString name = QString::fromStdString(host.profile.constants[14].name);
    const QList<QPointF> before = pointsOf(*w.percent, name);
    const QStringList keyBefore = w.percent->key()->lines();
    // Ten steps of 0.04 (the slider spans lg B − 2 … lg B + 2 over 0 … 100):
    // each one sweeps again and redraws the curve of the moved complex.
    QList<QPointF> previous = before;
    // Position 51 gives +0.04 and position 60 gives +0.40.
    for (int position = 51; position <= 60; ++position) {
        panel->betaSlider()->setValue(position);
        EXPECT_NEAR(host.profile.constants[14].lg, chosen + (position - 50) / 25.0, 1e-12);
        const QList<QPointF> now = pointsOf(*w.percent, name);
        // Compared with the step before and not with the start, so a single step that fails to
        // redraw is noticed even when earlier ones worked.
        EXPECT_NE(now, previous) << "position " << position;
        previous = now;
    }
    panel->betaSlider()->setValue(50);
    EXPECT_EQ(host.profile.constants[14].lg, chosen);
    EXPECT_EQ(pointsOf(*w.percent, name), before);
    EXPECT_EQ(w.percent->key()->lines(), keyBefore);
    // Ten steps and the return to the middle, with one sweep for each.
    EXPECT_EQ(host.reruns, 11);
}

TEST(GraphCopy, LegendAsAskedAndRestored)
{
    TestHost host(TestHost::Example("phosphoric_acid.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    // The pictures taken below depend on the laid-out size of the chart, so the window has to be
    // on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.percent));
    ASSERT_FALSE(w.percent->chart()->legendVisible());
    MenuItem(*w.percent, "to &Clipboard")->trigger();
    GraphCopyPanel* panel = w.percent->copyPanel();
    ASSERT_TRUE(panel->isVisible());
    auto* legend = panel->findChild<QCheckBox*>("CopyLegend");
    // The panel opens with the legend ticked and the metafile format chosen; the later steps
    // change both on purpose.
    EXPECT_TRUE(legend->isChecked());
    EXPECT_TRUE(panel->findChild<QRadioButton*>("CopyMeta")->isChecked());

    panel->findChild<QRadioButton*>("CopyBitmap")->setChecked(true);
    panel->findChild<QPushButton*>("CopyButton")->click();
    const QImage withLegend = QApplication::clipboard()->image();
    EXPECT_FALSE(withLegend.isNull());
    // The legend was switched on only for the picture. The window has to look as it did before,
    // and the panel closes after a copy.
    EXPECT_FALSE(w.percent->chart()->legendVisible());
    EXPECT_FALSE(panel->isVisible());

    legend->setChecked(false);
    // copy() is called directly because the button's click has already closed the panel. Its
    // settings still count while it is hidden.
    panel->copy();
    const QImage without = QApplication::clipboard()->image();
    // Same size but different pixels: the legend takes its room inside the picture and does not
    // make it larger.
    EXPECT_EQ(without.size(), withLegend.size());
    EXPECT_NE(without, withLegend);
    // Without the legend the copy has to be the chart just as it is drawn in the window.
    EXPECT_EQ(without, w.percent->chart()->toImage());

    // A shown legend stays shown when a copy is made without it.
    w.percent->setFullLegend(true);
    ASSERT_TRUE(w.percent->chart()->legendVisible());
    // The legend box is still unticked here, so the legend has to be taken away for the copy and
    // put back afterwards.
    panel->copy();
    EXPECT_TRUE(w.percent->chart()->legendVisible());

    panel->findChild<QRadioButton*>("CopyMeta")->setChecked(true);
    panel->findChild<QRadioButton*>("CopyPie")->setChecked(true);
    panel->copy();
    // The clipboard owns this object, so it is only read here and not deleted.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
    // The metafile copy puts an ordinary image beside the SVG data. Its size shows that the pie
    // was taken and not the large chart.
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), w.percent->pieChart()->size());

    // The lg window has no graph choice.
    w.all->showLgGraphs();
    EXPECT_EQ(w.lg->copyPanel()->findChild<QRadioButton*>("CopyPie"), nullptr);
}

// Acts out a drag with the left button. In each event the first button is the one that caused it
// and the second the ones held: a move has no cause but the left button held, and at the release
// nothing is held any more. sendEvent() delivers at once, so the events may live on the stack, and
// the result can be read right after the call.
void drag(QWidget& widget, QPoint from, QPoint to)
{
    QMouseEvent press(
        QEvent::MouseButtonPress, from, widget.mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent move(QEvent::MouseMove, to, widget.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
    QMouseEvent release(
        QEvent::MouseButtonRelease, to, widget.mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

TEST(GraphPrint, IntoADraggedRectangleToPdf)
{
    QTemporaryDir folder;
    // The scripted dialogs answer in place of the user and send the print into the temporary
    // folder. They are declared before the windows so that they are in force whenever a dialog
    // would open.
    window::ScriptedDialogs dialogs(folder.path());
    window::MessageRecorder messages;
    TestHost host(TestHost::Example("fluorite.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    MenuItem(*w.percent, "to &Printer")->trigger();
    GraphPrintPanel* panel = w.percent->printPanel();
    ASSERT_TRUE(panel->isVisible());
    auto* print = panel->findChild<QPushButton*>("PrintGraphs");
    // Without a rectangle there is no place on the page to print to, so the button waits for one.
    EXPECT_FALSE(print->isEnabled());
    PrinterPageImage* page = panel->page();
    drag(*page, QPoint(17, 12), QPoint(102, 72));
    // A QRect made from two points includes both, so this one is 102 - 17 + 1 = 86 wide and 72 -
    // 12 + 1 = 61 high.
    EXPECT_EQ(page->rectangle(), QRect(QPoint(17, 12), QPoint(102, 72)).normalized());
    const QRectF fraction = page->pageFraction();
    // The place is kept as a share of the page picture, so it can be carried over to paper of
    // another size.
    EXPECT_NEAR(fraction.left(), 17.0 / page->width(), 1e-12);
    EXPECT_NEAR(fraction.top(), 12.0 / page->height(), 1e-12);
    // A click on a disabled button does nothing, so the test stops here if the drag did not enable
    // it.
    ASSERT_TRUE(print->isEnabled());
    print->click();
    ASSERT_EQ(dialogs.printedFiles().size(), 1U);
    const QFileInfo pdf(dialogs.printedFiles()[0]);
    EXPECT_TRUE(pdf.exists());
    // A file of a few bytes would mean that the graph is not in it.
    EXPECT_GT(pdf.size(), 1000);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_FALSE(w.percent->chart()->legendVisible());
    EXPECT_FALSE(panel->isVisible());

    // Cancelled printer dialog: nothing printed, the panel stays.
    MenuItem(*w.percent, "to &Printer")->trigger();
    dialogs.setPrintAccepted(false);
    print->click();
    EXPECT_EQ(dialogs.printedFiles().size(), 1U);
    EXPECT_TRUE(panel->isVisible());
}

// The texts the chart's legend draws, as drawn (a name that does not fit is cut
// short with an ellipsis).
QStringList DrawnLegendTexts(window::ChartView& chart)
{
    QStringList texts;
    // The scene also holds the titles and axis texts. Only visible text items that sit below the
    // legend in the item tree are kept.
    for (QGraphicsItem* item : chart.scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text && text->isVisible() && chart.chart()->legend()->isAncestorOf(text))
            texts << text->toPlainText();
    }
    return texts;
}

TEST(GraphPrint, LegendForOutputNamesEveryCurveWhole)
{
    TestHost host(TestHost::Example("copper_edta.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    for (GraphWindow* graph : { static_cast<GraphWindow*>(w.percent), static_cast<GraphWindow*>(w.lg) }) {
        // The lg window is opened only on its own turn, since opening it hides the percentage
        // window that is checked first.
        if (graph == w.lg)
            MenuItem(*w.percent, "&Lg Graphs")->trigger();
        QApplication::processEvents();
        // The legend has its form for output only while this object lives, so the drawn texts are
        // read in the same scope. At the end of each round it is gone again.
        LegendForOutput legend(*graph->chart(), true);
        const QStringList drawn = DrawnLegendTexts(*graph->chart());
        QStringList names;
        for (QLineSeries* s : graph->curveSeries())
            if (s->isVisible())
                names << s->name();
        // A short legend would fit in any case; ten names or more make sure that the room is
        // really put to the test.
        ASSERT_GE(names.size(), 10);
        for (const QString& name : names)
            EXPECT_TRUE(drawn.contains(name)) << graph->objectName().toStdString() << ": " << name.toStdString()
                                              << " drawn as " << drawn.join(" | ").toStdString();
    }
}

TEST(LgGraphs, ThePointerOnACurveNamesIt)
{
    TestHost host(TestHost::Example("copper_edta.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showLgGraphs();
    const std::vector<QLineSeries*> curves = w.lg->curveSeries();
    ASSERT_GE(curves.size(), 16U);
    // Every drawn curve, significant or not, is named by the pointer on it.
    for (QLineSeries* s : curves) {
        // The signal is sent directly, so no pixel on the curve has to be hit, where neighbouring
        // curves could overlap. value(0) gives a default point if a curve has none.
        emit s->hovered(s->points().value(0), true);
        // A free species is noted by its name alone, a composed one as its name, an equals sign
        // and what it is made of.
        EXPECT_TRUE(w.lg->curveNote().startsWith(s->name().startsWith("Free ") ? s->name() : s->name() + " = "))
            << s->name().toStdString() << ": " << w.lg->curveNote().toStdString();
    }
    auto named = std::find_if(curves.begin(), curves.end(), [](QLineSeries* s) { return s->name() == "ABH-1"; });
    ASSERT_NE(named, curves.end());
    emit(*named)->hovered(QPointF(), true);
    // The species name keeps its ordinary hyphen, but the formula uses the real minus sign,
    // U+2212. A plain "-" in the expected text would not match.
    EXPECT_EQ(w.lg->curveNote(), "ABH-1 = copper(II) + EDTA \u2212 H");
    emit(*named)->hovered(QPointF(), false);
    EXPECT_TRUE(w.lg->curveNote().isEmpty());
}

TEST(GraphFile, PercentageGraphSavedAsPng)
{
    QTemporaryDir folder;
    window::ScriptedDialogs dialogs(folder.path());
    window::MessageRecorder messages;
    TestHost host(TestHost::Example("fluorite.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    // The answer has to be queued before the menu item is triggered, because the file dialog is
    // asked for during that call.
    dialogs.queueFileName("percent.png");
    MenuItem(*w.percent, "to &File")->trigger();
    EXPECT_TRUE(dialogs.fileDialogs().back().filter.contains("*.svg"));
    // The format is named, so the image stays empty if the file was written as something else
    // under a .png name.
    const QImage saved(folder.filePath("percent.png"), "PNG");
    EXPECT_EQ(saved.size(), w.percent->chart()->size());
    EXPECT_EQ(messages.last().text, "Graph was saved in " + folder.filePath("percent.png"));
}

TEST(GraphPrint, AFailedPrintSaysSo)
{
    QTemporaryDir folder;
    // The folder does not exist, so the PDF cannot be written there and the print has to fail.
    window::ScriptedDialogs dialogs(folder.path() + "/no such folder");
    window::MessageRecorder messages;
    TestHost host(TestHost::Example("fluorite.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showLgGraphs();
    MenuItem(*w.lg, "to &Printer")->trigger();
    GraphPrintPanel* panel = w.lg->printPanel();
    // The rectangle is set directly; the drag with the pointer is not the subject here.
    panel->page()->setRectangle(QRect(0, 0, 170, 120));
    EXPECT_FALSE(panel->print());
    ASSERT_FALSE(messages.messages().empty());
    EXPECT_EQ(messages.last().icon, window::MessageIcon::Error);
    EXPECT_TRUE(messages.last().text.contains("failed")) << messages.last().text.toStdString();
    // After a failure the panel stays open, so the user can try again without drawing the
    // rectangle anew.
    EXPECT_TRUE(panel->isVisible());
}

TEST(GraphDisplay, BackgroundColourSwitchesKeyAndLegend)
{
    window::ScriptedDialogs dialogs(QDir::tempPath());
    TestHost host(TestHost::Example("phosphoric_acid.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    // Black and white keep the key; the other colours used here bring the chart's legend instead.
    // The two are expected as opposites in each case.
    struct Case {
        QColor colour;
        bool key;
    };
    for (const Case& c : { Case { QColor(255, 255, 200), false }, Case { Qt::black, true }, Case { Qt::white, true },
             Case { QColor(0, 128, 128), false } }) {
        dialogs.setColor(c.colour);
        MenuItem(*w.percent, "&Background Colour")->trigger();
        EXPECT_EQ(w.percent->backgroundColour(), c.colour);
        EXPECT_EQ(w.percent->keyShown(), c.key);
        EXPECT_EQ(w.percent->chart()->legendVisible(), !c.key);
    }
    // A cancelled colour dialog changes nothing.
    dialogs.setColor(std::nullopt);
    // With no colour scripted the dialog counts as cancelled, so the last colour of the loop has
    // to stay.
    MenuItem(*w.percent, "&Background Colour")->trigger();
    EXPECT_EQ(w.percent->backgroundColour(), QColor(0, 128, 128));
}

TEST(GraphDisplay, ThreeDViewAndZoomInstructions)
{
    TestHost host(TestHost::Example("copper_hydroxide.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    // This counts what the chart holds, which can be more than the curves, so the 3D view is
    // measured as a difference from it.
    const int plain = w.percent->chart()->seriesCount();
    QAction* threeD = MenuItem(*w.percent, "Show &3D");
    threeD->trigger();
    EXPECT_TRUE(w.percent->threeD());
    // The 3D view adds one series for each curve, and one to the pie. These extras must stay out
    // of curveSeries(), or they would turn up as species by name.
    EXPECT_EQ(w.percent->chart()->seriesCount(), plain + static_cast<int>(w.percent->curveSeries().size()));
    EXPECT_EQ(w.percent->pieChart()->seriesCount(), 2);
    EXPECT_EQ(seriesNames(*w.percent).size(), 1 + host.results.complexes + host.results.solids);
    threeD->trigger();
    EXPECT_EQ(w.percent->chart()->seriesCount(), plain);

    EXPECT_FALSE(w.percent->zoomPanel()->isVisible());
    MenuItem(*w.percent, "&Zoom graphs")->trigger();
    EXPECT_TRUE(w.percent->zoomPanel()->isVisible());
    const QString text = w.percent->zoomPanel()->findChild<QLabel*>("ZoomInstructions")->text();
    EXPECT_TRUE(text.contains("right mouse button"));
    EXPECT_TRUE(text.contains("top left"));
}

// A move with no button held, so the chart takes it as pointing and not as the drag of a zoom.
void moveOver(QWidget& widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

TEST(GraphDisplay, PointerReadOutGreyOffAndBlueOnACurve)
{
    TestHost host(TestHost::Example("phosphoric_acid.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.percent));
    window::ChartView* chart = w.percent->chart();
    // Scales the chart anew, so that the pixel positions worked out next belong to the axes as
    // drawn.
    chart->rescale();
    QLineSeries* free = w.percent->curveSeries()[0];
    // Goes from axis values to a position in the chart, then to the scene, then to a pixel of the
    // view. The series is passed because its axes decide the scale.
    auto viewPoint = [&](QPointF value) {
        return chart->mapFromScene(chart->chart()->mapToScene(chart->chart()->mapToPosition(value, free)));
    };
    // On the H2PO4 curve near pH 4, then above it in the empty part of the chart.
    const QPointF onCurve = w.percent->curveSeries()[2]->at(40);
    // The curve of a complex starts at sweep point 1, so its item 40 is point 41, at pH 2.0 + 41 *
    // 0.05 = 4.05.
    moveOver(*chart->viewport(), viewPoint(onCurve));
    ASSERT_TRUE(w.percent->xReadout()->text().startsWith("pH ")) << w.percent->xReadout()->text().toStdString();
    // The first three characters are "pH ". The pointer stands on whole pixels, so the value read
    // can be slightly off the curve's own.
    EXPECT_NEAR(w.percent->xReadout()->text().mid(3).toDouble(), onCurve.x(), 0.05);
    ASSERT_TRUE(w.percent->yReadout()->text().endsWith("%"));
    EXPECT_NEAR(w.percent->yReadout()->text().chopped(1).toDouble(), onCurve.y(), 0.5);
    EXPECT_TRUE(w.percent->yReadout()->styleSheet().contains("blue"));
    moveOver(*chart->viewport(), viewPoint(QPointF(10.0, 60.0)));
    EXPECT_TRUE(w.percent->xReadout()->styleSheet().contains("grey"));
    EXPECT_NEAR(w.percent->yReadout()->text().chopped(1).toDouble(), 60.0, 0.5);
    EXPECT_EQ(w.percent->yReadout()->text().size(), 6); // "60.00%", two decimals
}

TEST(GraphDisplay, ZoomAndRestoreKeepTheFixedPercentAxis)
{
    TestHost host(TestHost::Example("phosphoric_acid.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    Windows w(host);
    w.all->showPercentageGraphs();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.percent));
    window::ChartView* chart = w.percent->chart();
    const QRectF plot = chart->chart()->plotArea();
    // The drag starts 60 pixels inside the plot, so it begins clearly within it and the zoomed
    // part ends below 100%.
    const QPoint topLeft = chart->mapFromScene(chart->chart()->mapToScene(plot.topLeft() + QPointF(60, 60)));
    const QPoint bottomRight = chart->mapFromScene(chart->chart()->mapToScene(plot.center()));
    drag(*chart->viewport(), topLeft, bottomRight);
    QApplication::processEvents();
    ASSERT_TRUE(chart->isZoomed());
    EXPECT_LT(chart->leftAxis()->max(), 100.0);
    // The same drag the other way, from bottom right to top left, undoes the zoom.
    drag(*chart->viewport(), bottomRight, topLeft);
    QApplication::processEvents();
    EXPECT_FALSE(chart->isZoomed());
    EXPECT_DOUBLE_EQ(chart->leftAxis()->min(), 0.0);
    EXPECT_DOUBLE_EQ(chart->leftAxis()->max(), 100.0);
    // Eleven ticks on 0 to 100 put one at each 10%; the zoom must not leave other steps behind.
    EXPECT_EQ(chart->leftAxis()->tickCount(), 11);
}

TEST(GraphDisplay, PointsThatDidNotConvergeAreMarked)
{
    TestHost host(TestHost::Example("phosphoric_acid.spc"));
    ASSERT_TRUE(host.calculate(PHSweep()));
    // Marked by hand after the sweep, as this system converges well enough to give no such points
    // by itself, and before the windows are made.
    host.results.status[30] = kIterationLimit;
    host.results.status[31] = kSingular;
    Windows w(host);
    w.all->showPercentageGraphs();
    ASSERT_NE(w.percent->unconvergedSeries(), nullptr);
    ASSERT_EQ(w.percent->unconvergedSeries()->count(), 2);
    EXPECT_DOUBLE_EQ(w.percent->unconvergedSeries()->at(0).x(), host.results.x(30));
    // The count is part of the text, so both kinds of failure are added up in one note.
    EXPECT_EQ(w.percent->unconvergedNote()->text(),
        "2 points did not converge (red marks on the graph): their values are not reliable");
    w.all->showLgGraphs();
    EXPECT_EQ(w.lg->unconvergedSeries()->count(), 2);
    EXPECT_FALSE(w.lg->unconvergedNote()->text().isEmpty());
}

TEST(GraphWindows, NothingShownWithoutResults)
{
    TestHost host(TestHost::Example("phosphoric_acid.spc"));
    // The windows are made before there are any results, and asking for them then does nothing.
    // The same set has to work once a sweep is done, so it looks at the host's results when it is
    // asked to show.
    Windows w(host);
    w.all->showPercentageGraphs();
    w.all->showLgGraphs();
    EXPECT_FALSE(w.percent->isVisible());
    EXPECT_FALSE(w.lg->isVisible());
    ASSERT_TRUE(host.calculate(PHSweep()));
    w.all->showPercentageGraphs();
    EXPECT_TRUE(w.percent->isVisible());
    w.all->hideAll();
    EXPECT_FALSE(w.percent->isVisible());
    // hideAll() only hides. Unlike leaving by the menu, it does not call the main window to the
    // front.
    EXPECT_EQ(host.mainWindowShown, 0);
}

} // namespace
} // namespace veltrane::species::testing
