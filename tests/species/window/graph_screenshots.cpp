// Pictures of the graph windows of the speciation program: percentages with
// the sensitivity panel, pie and 3D view, lg and lg S graphs (program
// species_screenshots).

#include <QAction>
#include <QMenuBar>
#include <QScrollBar>
#include <QSlider>

#include <gtest/gtest.h>

#include "common_window/screenshots.h"
#include "graph_test_host.h"
#include "species/window/graph_lg_window.h"
#include "species/window/graph_lgs_window.h"
#include "species/window/graph_percentage_window.h"
#include "species/window/graph_sensitivity_panel.h"

namespace veltrane::species::testing {
namespace {

using screenshots::Shoot;

// The blocks share nothing: each builds a host, sweeps its system and only then makes and shows
// the windows, because a window without results stays hidden. The window set refers to its host,
// so it is declared after it and destroyed before it. Within a block the pictures build on each
// other, since menu choices and slider positions carry over to the next one.
TEST(GraphScreenshots, PercentageLgAndLgSWindows)
{
    {
        TestHost host(TestHost::Example("copper_hydroxide.spc"));
        ASSERT_TRUE(host.calculate(PHSweep()));
        auto windows = SpeciesGraphWindows::create(host);
        auto* percent = static_cast<TNewGraphs*>(windows->percentageWindow());
        windows->showPercentageGraphs();
        // Slider positions count from 1, so 121 shows the sweep point with index 120.
        percent->pieSlider()->setValue(121);
        Shoot(*percent, "species_percentage");
        ChooseMenuItem(*percent, "&Edit Betas etc.");
        // Position 70 adds (70 - 50) / 25 = 0.8 to the chosen lg Beta and sweeps again. The host
        // keeps the changed value, so the later pictures of this block show the changed system
        // too.
        percent->sensitivityPanel()->betaSlider()->setValue(70);
        Shoot(*percent, "species_percentage_sensitivity");
        ChooseMenuItem(*percent, "Show &Pie Legend");
        ChooseMenuItem(*percent, "to &Printer");
        Shoot(*percent, "species_percentage_pie_legend_print");
        windows->showLgGraphs();
        auto* lg = static_cast<TLgGraphs*>(windows->lgWindow());
        Shoot(*lg, "species_lg");
        ChooseMenuItem(*lg, "Lg &S Graph");
        Shoot(*windows->lgSWindow(), "species_lgs");
    }
    {
        TestHost host(TestHost::Example("copper_edta.spc"));
        ASSERT_TRUE(host.calculate(PHSweep()));
        auto windows = SpeciesGraphWindows::create(host);
        auto* percent = static_cast<TNewGraphs*>(windows->percentageWindow());
        windows->showPercentageGraphs();
        // Position 81 is the point with index 80.
        percent->pieSlider()->setValue(81);
        ChooseMenuItem(*percent, "Show &Pie Legend");
        ChooseMenuItem(*percent, "to &Clipboard");
        Shoot(*percent, "species_percentage_edta_pie_legend_copy");
        ChooseMenuItem(*percent, "Show &3D");
        Shoot(*percent, "species_percentage_edta_3d");
        windows->showLgGraphs();
        Shoot(*windows->lgWindow(), "species_lg_edta");
    }
    {
        // This system lies with the test fixtures, not with the example files of the program,
        // hence the other path helper.
        TestHost host(TestHost::Fixture("largest_system.spc"));
        ASSERT_TRUE(host.calculate(PHSweep()));
        auto windows = SpeciesGraphWindows::create(host);
        auto* percent = static_cast<TNewGraphs*>(windows->percentageWindow());
        windows->showPercentageGraphs();
        ChooseMenuItem(*percent, "&Edit Betas etc.");
        Shoot(*percent, "species_percentage_largest");
        ChooseMenuItem(*percent, "Show &Pie Legend");
        percent->pieSlider()->setValue(141);
        Shoot(*percent, "species_percentage_largest_pie_legend");
    }
    {
        // A coloured background: the chart's legend instead of the key; and
        // two points marked as not converged.
        TestHost host(TestHost::Example("phosphoric_acid.spc"));
        ASSERT_TRUE(host.calculate(PHSweep()));
        // The sweep fills the results, so the two states are put in after it and before the
        // windows read them. The indexes count from 0.
        host.results.status[60] = kIterationLimit;
        host.results.status[140] = kSingular;
        auto windows = SpeciesGraphWindows::create(host);
        auto* percent = static_cast<TNewGraphs*>(windows->percentageWindow());
        windows->showPercentageGraphs();
        // The colour is set directly, without the menu item, so no colour dialog has to be
        // answered here.
        percent->setBackgroundColour(QColor(255, 250, 205));
        Shoot(*percent, "species_percentage_coloured_unconverged");
    }
}

} // namespace
} // namespace veltrane::species::testing
