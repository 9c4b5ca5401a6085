// Pictures of the main window of Electrolytes: every tab before and after a
// calculation, each comparison with its panel, and the About box (program
// electrolytes_screenshots).
#include <QMessageBox>

#include "common/window/dynamic_display.h"
#include "common/window/option_lists.h"
#include "common_window/screenshots.h"
#include "electrolytes_test_support.h"

namespace veltrane::electrolytes::testing {
namespace {

class ElectrolytesScreenshots : public ElectrolytesWindowTest {
protected:
    void shoot(const QString& name) { screenshots::Shoot(*window, "electrolytes_" + name); }
};

TEST_F(ElectrolytesScreenshots, EveryTab)
{
    QTRY_VERIFY(window->animation().frameCount() >= 3); // a few frames of the water animation
    shoot("title");

    showPage("ts_1");
    pick("cb_sal1", "NaCl");
    click("bb_calculate1");
    shoot("activity_calculated");
    click("bb_cmpmodels1");
    shoot("activity_models_compared");
    click("bb_cmpsalts1");
    auto* salts = find<window::TickList>("clb_salts1");
    for (const char* name : { "NaCl", "KCl", "LiCl", "NaBr", "CaCl2" })
        if (auto items = salts->findItems(name, Qt::MatchExactly); !items.isEmpty())
            salts->setTicked(salts->row(items.front()), true);
    shoot("activity_compare_panel");
    click("bb_compare1");
    shoot("activity_electrolytes_compared");

    showPage("ts_2");
    pick("cb_sal2", "MgCl2");
    click("bb_calculate2");
    shoot("osmotic_calculated");
    click("bb_cmpmodels2");
    shoot("osmotic_models_compared");

    showPage("ts_3");
    pick("cb_ion", "Cl- -1");
    click("bb_calculate3");
    shoot("ions_calculated");
    click("bb_cmpfon");
    shoot("ions_backgrounds_compared");
    click("bb_cmpions3");
    auto* ions = find<window::TickList>("clb_ions3");
    for (int i = 0; i < 5; ++i)
        ions->setTicked(i, true);
    click("bb_compare3");
    shoot("ions_compared");

    showPage("TabSheet2");
    click("bb_calculate5");
    shoot("seawater_calculated");
    click("bb_recalc");
    shoot("seawater_recalculated");
    click("bb_cmpions5");
    auto* sea = find<window::TickList>("clb_ions5");
    for (int i = 0; i < 5; ++i)
        sea->setTicked(i, true);
    click("bb_compare5");
    shoot("seawater_ions_compared");
}

TEST_F(ElectrolytesScreenshots, AboutBox)
{
    QMessageBox about(QMessageBox::Information, "About", window::DisplayText(window->program().info().about));
    screenshots::Shoot(about, "electrolytes_about");
}

} // namespace
} // namespace veltrane::electrolytes::testing
