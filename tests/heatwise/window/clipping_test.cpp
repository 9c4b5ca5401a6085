// No text of Heatwise's windows is cut: every visible label, button, group
// title, tab caption and table header of each page and panel, after a fit and
// a prediction, is at least as wide as its text, at the normal font and at a
// font 1.25 times as large (the 120 dpi of a larger screen setting, with the
// program's window 1.25 times as large).
#include "heatwise_test_support.h"

#include "common/window/surface_window.h"
#include "heatwise/window/equation_pictures.h"
#include "heatwise/window/model_comparison_dialog.h"
#include "heatwise/window/progress_window.h"

namespace veltrane::heatwise::testing {
namespace {

class Clipping : public HeatwiseWindowTest, public ::testing::WithParamInterface<double> {
protected:
    // The window made again after the font change, at the program's size for that font.
    Clipping() { makeWindow(QSize(1080, 725) * GetParam()); }

    void expectNothingClipped(QWidget& top, const char* where)
    {
        QCoreApplication::processEvents();
        EXPECT_EQ(test::ClippedTexts(top).join("; ").toStdString(), "") << where << " at font x" << GetParam();
    }

    const double normalSize = QApplication::font().pointSizeF();
    test::ScaledFont font { GetParam() };
};

TEST_P(Clipping, EveryPageAndPanelShowsItsWholeTexts)
{
    ASSERT_NEAR(window->font().pointSizeF(), normalSize * GetParam(), 0.01);
    // The pages; the 3D windows are the shared surface window's own.
    QWidget& pages = *window->centralWidget();
    expectNothingClipped(pages, "title page");
    showPage("TabSheet2");
    expectNothingClipped(pages, "fitting page before a calculation");
    fit(WaterData(), Model::BlandamerRobertsonScott);
    expectNothingClipped(pages, "fitting page, BRS");
    fit(WaterData(), Model::ExtendedIsobar);
    expectNothingClipped(pages, "fitting page, ExtI");
    click("TransferBtn");
    click("rb_2DeltaH");
    click("CalculateKvTBtn");
    expectNothingClipped(pages, "prediction page");
    window->predictionSurface().hide();
    showPage("TabSheet2");
    click("CompareBtn");
    ASSERT_NE(window->comparisonDialog(), nullptr);
    expectNothingClipped(*window->comparisonDialog(), "model comparison");
    window->comparisonDialog()->hide();
    for (int m = 0; m < kModelCount; ++m) {
        window->equationWindow().showModel(static_cast<Model>(m));
        expectNothingClipped(window->equationWindow(), ModelShortName(static_cast<Model>(m)));
    }
    window->equationWindow().hide();
    window->progressWindow().start();
    expectNothingClipped(window->progressWindow(), "progress window");
    window->progressWindow().finish();
}

INSTANTIATE_TEST_SUITE_P(Fonts, Clipping, ::testing::Values(1.0, 1.25),
    [](const auto& info) { return info.param > 1.0 ? std::string("Large") : std::string("Normal"); });

} // namespace
} // namespace veltrane::heatwise::testing
