// No text of the main window is cut: labels, buttons, group titles, page
// buttons and grid headers of every page and comparison panel show whole, at
// the normal font and at a font 1.25 times as large (the 120 dpi of a larger
// screen setting).
#include "proteon_test_support.h"

namespace veltrane::proteon::testing {
namespace {

class ClippingTest : public ProteonWindowTest, public ::testing::WithParamInterface<double> {
protected:
    ClippingTest()
    {
        // The window was made before the font changed: make it again, at the
        // program's own size for this font.
        makeWindow(ShippedDataFolder(), QSize(800, 580) * GetParam());
    }

    void expectNothingClipped(const char* where)
    {
        QCoreApplication::processEvents();
        EXPECT_EQ(test::ClippedTexts(*window).join("; ").toStdString(), "") << where << " at font x" << GetParam();
    }

    test::ScaledFont font { GetParam() };
};

TEST_P(ClippingTest, EveryPageAndPanelShowsItsWholeTexts)
{
    expectNothingClipped("title page");
    showPage("ts_3");
    expectNothingClipped("ts_3 organic");
    choose("rg_io", 0);
    click("BitBtn20");
    expectNothingClipped("ts_3 inorganic");
    showPage("ts_5");
    click("BitBtn21");
    expectNothingClipped("ts_5");
    click("bb_cmpmodel");
    expectNothingClipped("model comparison panel");
    showPage("ts_8");
    click("BitBtn22");
    expectNothingClipped("ts_8");
    showPage("ts_1");
    click("BitBtn23");
    expectNothingClipped("ts_1");
    click("bb_cmpacids");
    expectNothingClipped("compare acids panel");
    showPage("ts_6");
    recorder.queueAnswer(true);
    click("bb_example");
    click("bb_calc");
    expectNothingClipped("ts_6");
}

INSTANTIATE_TEST_SUITE_P(Fonts, ClippingTest, ::testing::Values(1.0, 1.25));

} // namespace
} // namespace veltrane::proteon::testing
