// No text of the main window is cut: labels, buttons, group titles, page
// buttons and grid headers of every tab and comparison panel show whole, at
// the normal font and at a font 1.25 times as large (the 120 dpi of a larger
// screen setting).
#include "electrolytes_test_support.h"

namespace veltrane::electrolytes::testing {
namespace {

class ClippingTest : public ElectrolytesWindowTest, public ::testing::WithParamInterface<double> {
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

TEST_P(ClippingTest, EveryTabAndPanelShowsItsWholeTexts)
{
    expectNothingClipped("title tab");
    for (const char* tab : { "ts_1", "ts_2" }) {
        const QString suffix(tab[3]);
        showPage(tab);
        click("bb_calculate" + suffix);
        expectNothingClipped(tab);
        click("bb_cmpsalts" + suffix);
        expectNothingClipped("compare electrolytes panel");
    }
    showPage("ts_3");
    click("bb_calculate3");
    click("bb_cmpions3");
    expectNothingClipped("ionic activity coefficients");
    showPage("TabSheet2");
    click("bb_calculate5");
    click("bb_cmpions5");
    expectNothingClipped("sea water");
}

INSTANTIATE_TEST_SUITE_P(Fonts, ClippingTest, ::testing::Values(1.0, 1.25));

} // namespace
} // namespace veltrane::electrolytes::testing
