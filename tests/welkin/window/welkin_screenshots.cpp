// Pictures of Welkin's main window: the title animation, every tab before and
// after a calculation, the air-gas tab for each gas with and without the air
// components, the 3D window of each tab and the About box (program welkin_screenshots).
#include <QMessageBox>

#include "common/window/surface_window.h"
#include "common/window/title_panels.h"
#include "common_window/screenshots.h"
#include "welkin_test_support.h"

namespace veltrane::welkin::testing {
namespace {

class WelkinScreenshots : public WelkinWindowTest {
protected:
    void shoot(const QString& name) { screenshots::Shoot(*window, "welkin_" + name); }
    void shoot3D(const QString& name)
    {
        window::Tfrm_3DG& surface = window->program().surfaceWindow();
        screenshots::Shoot(surface, "welkin_3d_" + name);
        surface.hide();
    }
};

TEST_F(WelkinScreenshots, EveryTab)
{
    window::TitlePanel& title = window->titleAnimation();
    for (int i = 0; i < 40; ++i)
        title.frame();
    shoot("title");

    showPage("ts_water");
    shoot("pure_water");
    click("BitBtn18");
    shoot("pure_water_calculated");
    page("ts_water").click("BitBtn22");
    shoot3D("pure_water");

    showPage("ts_seawater");
    shoot("seawater");
    click("BitBtn5");
    shoot("seawater_calculated");
    click("BitBtn27");
    shoot3D("seawater");

    showPage("ts_airgas");
    const char* const gases[] = { "oxygen", "nitrogen", "argon", "air" };
    for (int g = 0; g < 4; ++g) {
        choose("rg_gas", g);
        shoot(QString("air_gas_") + gases[g]);
    }
    click("cb_solshow");
    shoot("air_gas_air_components");
    click("cb_mixture");
    enter("ed_N", "80");
    shoot("air_gas_mixture");
    click("BitBtn4");
    shoot3D("air_gas");
}

TEST_F(WelkinScreenshots, AboutBox)
{
    QMessageBox about(QMessageBox::Information, "About", window::DisplayText(window->program().info().about));
    screenshots::Shoot(about, "welkin_about");
}

} // namespace
} // namespace veltrane::welkin::testing
