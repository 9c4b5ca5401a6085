// Pictures of the speciation main window, its pages and panels and the result
// windows (program species_screenshots).
#include <QApplication>
#include <QClipboard>

#include "common_window/screenshots.h"
#include "main_window_test_support.h"

#include "species/window/other_data.h"
#include "species/window/result_text_window.h"

namespace veltrane::species::testing {
namespace {

// Puts the prefix in front of each picture name, so "start" is handed on as "species_start".
void shoot(QWidget& widget, const QString& name)
{
    screenshots::Shoot(widget, "species_" + name);
}

using MainWindowScreenshots = MainWindowTest;

// The pictures follow one session, so their order matters: each one shows the state left by the
// clicks before it. The alias gives these tests a suite name of their own on the same fixture.
TEST_F(MainWindowScreenshots, MainWindowPagesAndPanels)
{
    shoot(*window, "start");
    open("copper_edta.spc");
    window->otherData().hide();
    shoot(*window, "reactants");
    find<QTabWidget>("inputdata")->setCurrentIndex(1);
    shoot(*window, "constants");
    click("RemoveConstant");
    shoot(*window, "remove_constant");
    // Row 0 is the header, so this click answers the pending removal without pointing at a
    // constant.
    clickRow("KonsGrid", 0);
    click("pXBtn");
    shoot(*window, "px_panel");
    click("pXOKBtn");
    shoot(*window, "px_range_panel");
    click("CalcReact");
    shoot(*window, "total_panel");
    click("CalcpH");
    shoot(*window, "ph_panel");
    click("pHRangeBtn");
    shoot(*window, "after_ph_sweep");
    trigger("PrecisionSpeed");
    shoot(*window, "points_panel");
    click("ShowOutput");
    shoot(window->calculData(), "calculated_data");
    // The menu entries for actual concentrations and lg values need a finished pH or pX sweep, so
    // they come after the pH range button.
    trigger("ActualToScreen");
    shoot(window->calculAcData(), "actual_concentrations");
    trigger("LgToScreen");
    shoot(window->calculLgData(), "lg_data");

    open("fluorite.spc");
    find<QTabWidget>("inputdata")->setCurrentIndex(2);
    shoot(*window, "solubility");
}

TEST_F(MainWindowScreenshots, RecordAndPointsThatDidNotConverge)
{
    QApplication::clipboard()->setText("MiniQORA record 1\r\nCopper(II) glycinate\r\nCu2+\r\n8.15\r\n15.03\r\n"
                                       "Medium: I = 0.1 M KNO3\r\n\r\nT = 25 C\r\n\r\nMethod: potentiometry\r\n"
                                       "Ref: test record\r\n");
    // Stops here if the record is not taken over, as the next two pictures would show no imported
    // data.
    ASSERT_TRUE(window->ImportFromClipboard());
    shoot(*window, "from_database");
    click("Addndata");
    shoot(window->otherData(), "additional_data");

    open("phosphoric_acid.spc");
    // A total of zero makes the sweep fail to converge at its first point, which gives the note
    // and the status label something to show.
    window::SetCell(grid("ReactGrid"), 2, 1, "0");
    click("CalcpH");
    click("pHRangeBtn");
    click("ShowOutput");
    shoot(window->calculData(), "not_converged_note");
    shoot(*window, "not_converged_status");
}

} // namespace
} // namespace veltrane::species::testing
