// Pictures of the graph windows for a person to look at (readable texts,
// nothing clipped or overlapping), written to the folder named by
// VELTRANE_SCREENSHOTS; nothing is written when it is not set.

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "graph_test_host.h"
#include "species/window/graph_lg_window.h"
#include "species/window/graph_lgs_window.h"
#include "species/window/graph_percentage_window.h"
#include "species/window/graph_sensitivity_panel.h"

namespace veltrane::species::testing {
namespace {

QString folder()
{
    return qEnvironmentVariable("VELTRANE_SCREENSHOTS");
}

void shoot(QWidget& widget, const QString& name)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QTest::qWait(80);
    ASSERT_TRUE(widget.grab().save(QDir(folder()).filePath(name + ".png")));
}

void trigger(QMainWindow& window, const QString& text)
{
    for (QAction* a : window.menuBar()->actions()) {
        if (a->text() == text) {
            a->trigger();
            return;
        }
        if (a->menu())
            for (QAction* inner : a->menu()->actions())
                if (inner->text() == text) {
                    inner->trigger();
                    return;
                }
    }
    FAIL() << "no menu item " << text.toStdString();
}

TEST(GraphScreenshots, PercentageLgAndLgSWindows)
{
    if (folder().isEmpty())
        GTEST_SKIP() << "VELTRANE_SCREENSHOTS not set";
    {
        TestHost host(TestHost::Example("copper_hydroxide.spc"));
        ASSERT_TRUE(host.calculate(PHSweep()));
        auto windows = SpeciesGraphWindows::create(host);
        auto* percent = static_cast<TNewGraphs*>(windows->percentageWindow());
        windows->showPercentageGraphs();
        percent->pieSlider()->setValue(121);
        shoot(*percent, "species_percentage");
        trigger(*percent, "&Edit Betas etc.");
        percent->sensitivityPanel()->betaSlider()->setValue(70);
        shoot(*percent, "species_percentage_sensitivity");
        trigger(*percent, "Show &Pie Legend");
        trigger(*percent, "to &Printer");
        shoot(*percent, "species_percentage_pie_legend_print");
        windows->showLgGraphs();
        auto* lg = static_cast<TLgGraphs*>(windows->lgWindow());
        shoot(*lg, "species_lg");
        trigger(*lg, "Lg &S Graph");
        shoot(*windows->lgSWindow(), "species_lgs");
    }
    {
        TestHost host(TestHost::Example("copper_edta.spc"));
        ASSERT_TRUE(host.calculate(PHSweep()));
        auto windows = SpeciesGraphWindows::create(host);
        auto* percent = static_cast<TNewGraphs*>(windows->percentageWindow());
        windows->showPercentageGraphs();
        percent->pieSlider()->setValue(81);
        trigger(*percent, "Show &Pie Legend");
        trigger(*percent, "to &Clipboard");
        shoot(*percent, "species_percentage_edta_pie_legend_copy");
        trigger(*percent, "Show &3D");
        shoot(*percent, "species_percentage_edta_3d");
        windows->showLgGraphs();
        shoot(*windows->lgWindow(), "species_lg_edta");
    }
    {
        TestHost host(TestHost::Fixture("largest_system.spc"));
        ASSERT_TRUE(host.calculate(PHSweep()));
        auto windows = SpeciesGraphWindows::create(host);
        auto* percent = static_cast<TNewGraphs*>(windows->percentageWindow());
        windows->showPercentageGraphs();
        trigger(*percent, "&Edit Betas etc.");
        shoot(*percent, "species_percentage_largest");
        trigger(*percent, "Show &Pie Legend");
        percent->pieSlider()->setValue(141);
        shoot(*percent, "species_percentage_largest_pie_legend");
    }
    {
        // A coloured background: the chart's legend instead of the key; and
        // two points marked as not converged.
        TestHost host(TestHost::Example("phosphoric_acid.spc"));
        ASSERT_TRUE(host.calculate(PHSweep()));
        host.results.status[60] = kIterationLimit;
        host.results.status[140] = kSingular;
        auto windows = SpeciesGraphWindows::create(host);
        auto* percent = static_cast<TNewGraphs*>(windows->percentageWindow());
        windows->showPercentageGraphs();
        percent->setBackgroundColour(QColor(255, 250, 205));
        shoot(*percent, "species_percentage_coloured_unconverged");
    }
}

} // namespace
} // namespace veltrane::species::testing
