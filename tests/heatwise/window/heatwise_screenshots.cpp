// Pictures of Heatwise's main window: each page after a fit and a prediction,
// the equation picture of each model, the progress window and both 3D windows
// (program heatwise_screenshots).
#include "heatwise_test_support.h"

#include <QRadioButton>

#include "common/window/surface_window.h"
#include "common_window/screenshots.h"
#include "heatwise/window/equation_pictures.h"
#include "heatwise/window/model_comparison_dialog.h"
#include "heatwise/window/progress_window.h"

namespace veltrane::heatwise::testing {
namespace {

// Produces pictures by driving the window as a user would and passing it, or one of its secondary
// windows, to screenshots::Shoot. Within a test the same window is used throughout, so each
// picture shows the state left by the clicks before it. Secondary windows are hidden or finished
// after their picture, before the next step.
class HeatwiseScreenshots : public HeatwiseWindowTest {
protected:
    // Adds the "heatwise_" prefix for the main window; the other windows are shot with their full
    // names.
    void shoot(const QString& name) { screenshots::Shoot(*window, "heatwise_" + name); }
};

TEST_F(HeatwiseScreenshots, EveryPage)
{
    shoot("title");
    showPage("TabSheet2");
    shoot("fit_page");
    fit(WaterData(), Model::ClarkeGlew);
    shoot("fit_clarke_glew");
    fit(WaterData(), Model::BlandamerRobertsonScott);
    shoot("fit_blandamer");
    fit(Fixture("outlier.txt"), Model::ReactionIsobar);
    click("QTestBtn");
    shoot("fit_q_test");
    choose("TempRadioGroup", 1);
    // Switching the abscissa empties the charts, so they are calculated again before the picture.
    click("CalculateParamBtn");
    shoot("fit_celsius");
    // Back to 1/T, so that the fit that follows is not drawn in °C.
    choose("TempRadioGroup", 0);
    fit(WaterData(), Model::ClarkeGlew);
    click("TransferBtn");
    // The chosen parameter makes the prediction below open its 3D window, which is shot next.
    click("rb_2DeltaH");
    click("CalculateKvTBtn");
    shoot("predict_page");
    screenshots::Shoot(window->predictionSurface(), "heatwise_3d_prediction");
    window->predictionSurface().hide();
    showPage("TabSheet2");
    click("Bb_stat");
    screenshots::Shoot(window->statisticsSurface(), "heatwise_3d_statistics");
    window->statisticsSurface().hide();
}

TEST_F(HeatwiseScreenshots, ModelComparison)
{
    showPage("TabSheet2");
    open(WaterData());
    click("CompareBtn");
    ASSERT_NE(window->comparisonDialog(), nullptr);
    screenshots::Shoot(*window->comparisonDialog(), "heatwise_comparison");
    window->comparisonDialog()->hide();
}

TEST_F(HeatwiseScreenshots, EquationPictures)
{
    for (int m = 0; m < kModelCount; ++m) {
        window->equationWindow().showModel(static_cast<Model>(m));
        std::string name = ModelShortName(static_cast<Model>(m));
        // Keeps hyphens out of the file names: "V-H" gives "heatwise_equation_VH".
        std::erase(name, '-');
        screenshots::Shoot(window->equationWindow(), "heatwise_equation_" + QString::fromStdString(name));
    }
    window->equationWindow().hide();
    // start() shows the window without a search running, which is enough for its picture.
    window->progressWindow().start();
    screenshots::Shoot(window->progressWindow(), "heatwise_progress");
    window->progressWindow().finish();
}

} // namespace
} // namespace veltrane::heatwise::testing
