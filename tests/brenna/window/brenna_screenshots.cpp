// Pictures of Brenna's main window: every tab before and after a calculation,
// the comparison panels, the 3D window of each tab and the About box (program
// brenna_screenshots).
#include <QListWidget>
#include <QMessageBox>

#include "brenna_test_support.h"
#include "common/window/option_lists.h"
#include "common/window/surface_window.h"
#include "common_window/screenshots.h"

namespace veltrane::brenna::testing {
namespace {

class BrennaScreenshots : public BrennaWindowTest {
protected:
    void shoot(const QString& name) { screenshots::Shoot(*window, "brenna_" + name); }
    void shoot3D(const QString& name)
    {
        window::Tfrm_3DG& surface = window->program().surfaceWindow();
        screenshots::Shoot(surface, "brenna_3d_" + name);
        surface.hide();
    }
};

TEST_F(BrennaScreenshots, EveryTab)
{
    shoot("title");

    showPage("ts_water");
    shoot("pure_water");
    click("BitBtn18");
    shoot("pure_water_calculated");
    click("BitBtn24");
    auto* models = find<QListWidget>("clb_cmpmodel");
    for (int i = 0; i < 3; ++i)
        models->item(i)->setCheckState(Qt::Checked);
    shoot("pure_water_compare_panel");
    click("bb_cmpmodel");
    shoot("pure_water_compared");
    click("rbalt");
    click("BitBtn18");
    shoot("pure_water_altitude");
    click("BitBtn22");
    shoot3D("pure_water");

    showPage("ts_electrolytes");
    pick("cb_list", "NaCl");
    shoot("electrolytes");
    click("bb_calculate");
    shoot("electrolytes_calculated");
    click("BitBtn8");
    auto* list = find<window::TickList>("clb_compare");
    for (int i = 0; i < 5; ++i)
        list->setTicked(i, true);
    shoot("electrolytes_compare_panel");
    click("BitBtn9");
    shoot("electrolytes_compared");

    showPage("ts_fluid");
    shoot("fluid");
    click("BitBtn4");
    shoot("fluid_calculated");
    click("BitBtn21");
    shoot3D("fluid");

    showPage("ts_seawater");
    shoot("seawater");
    click("BitBtn5");
    shoot("seawater_calculated");
    click("BitBtn11");
    shoot("seawater_compared");
    click("BitBtn27");
    shoot3D("seawater");
}

TEST_F(BrennaScreenshots, AboutBox)
{
    QMessageBox about(QMessageBox::Information, "About", window::DisplayText(window->program().info().about));
    screenshots::Shoot(about, "brenna_about");
}

} // namespace
} // namespace veltrane::brenna::testing
