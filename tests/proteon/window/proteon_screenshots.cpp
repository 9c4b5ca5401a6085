// Pictures of the main window of Proteon: the title page, every calculation
// page after a calculation, the model comparison, and the About box (program
// proteon_screenshots).
#include <QMessageBox>

#include "common_window/screenshots.h"
#include "proteon_test_support.h"

#include "common/window/dynamic_display.h"
#include "proteon/window/molecule_view.h"

namespace veltrane::proteon::testing {
namespace {

class ProteonScreenshots : public ProteonWindowTest {
protected:
    void shoot(const QString& name) { screenshots::Shoot(*window, "proteon_" + name); }
};

TEST_F(ProteonScreenshots, EveryPage)
{
    QTRY_VERIFY(window->animation().frameCount() >= 3); // a few frames of the water animation
    shoot("title");

    showPage("ts_3");
    shoot("pk_organic_without_data");
    choose("rg_io", 0);
    pick("cb_ac_3", "Carbonic acid (Millero et al.,2002)");
    type("ed_sl2_3", "45.00");
    click("BitBtn20");
    shoot("pk_calculated");

    showPage("ts_5");
    click("BitBtn21");
    shoot("pkw_calculated");
    click("bb_cmpmodel");
    auto* models = find<window::TickList>("clb_cmpmodel");
    for (int i = 0; i < 4; ++i)
        models->setTicked(i, true);
    click("bb_compare5");
    shoot("pkw_models_compared");

    showPage("ts_8");
    click("BitBtn22");
    shoot("gamma_h_calculated");

    showPage("ts_1");
    click("BitBtn23");
    shoot("acid_calculated");
    click("bb_cmpacids");
    auto* acids = find<window::TickList>("clb_1");
    for (int i = 0; i < 5; ++i)
        acids->setTicked(i, true);
    click("bb_compare1");
    shoot("acids_compared");

    showPage("ts_6");
    recorder.queueAnswer(true);
    click("bb_example");
    click("bb_calc");
    shoot("weak_oxalate_example");
}

TEST_F(ProteonScreenshots, MoleculeViews)
{
    showPage("ts_3");
    choose("rg_io", 1); // the organic list: a structure when the data file has the acid
    shoot("molecule_pk_page");
    showPage("ts_1");
    pick("cb_ac", "Citric");
    shoot("molecule_acid_page");
    showPage("ts_6");
    pick("cb_acid", "Glycine");
    shoot("molecule_weak_page");
    for (const char* acid : { "Benzoic", "Tartaric" }) {
        window->moleculeWindow().showAcid(window->moleculeFolder(), acid);
        screenshots::Shoot(window->moleculeWindow(), QString("proteon_structure_") + acid);
    }
}

TEST_F(ProteonScreenshots, AboutBox)
{
    QMessageBox about(QMessageBox::Information, "About program", window::DisplayText(window->program().info().about));
    screenshots::Shoot(about, "proteon_about");
}

} // namespace
} // namespace veltrane::proteon::testing
