// Welkin's main window as a limnologist uses it: the air-gas tab read from its
// grid against the published check values and the tables, its humidity bar,
// Enter, refused inputs, series and saved table; the first two tabs against
// Brenna's worked values in single precision; the title animation, menu, 3D
// window, print, copying and texts that fit at two font sizes.
#include "welkin_test_support.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLegend>
#include <QLocale>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "common/model/gas_pure_water_sweep.h"
#include "common/model/gas_result_text.h"
#include "common/window/document_text.h"
#include "common/window/gas/pure_water_tab.h"
#include "common/window/surface_window.h"
#include "common/window/title_panels.h"

namespace veltrane::welkin::testing {
namespace {

QString ResultText(double value, int decimals)
{
    return QString::fromStdString(gas::ResultText(value, decimals));
}

TEST_F(WelkinWindowTest, TabsTitleAnimationAndMenu)
{
    EXPECT_EQ(window->windowTitle(), "Air gases solubility");
    const QStringList captions { "Title", "1. Oxygen solubility in water", "2. Oxygen solubility in sea water",
        "3. Air gases solubility in sea water" };
    ASSERT_EQ(window->tabs().count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(window->tabs().tabText(i), captions[i]);
    EXPECT_EQ(window->tabs().currentWidget(), &window->titlePage());
    QTimer* timer = window->titleAnimation().timer();
    EXPECT_TRUE(timer->isActive());
    showPage("ts_airgas");
    EXPECT_FALSE(timer->isActive());
    showPage("ts_title");
    EXPECT_TRUE(timer->isActive());

    const std::pair<const char*, const char*> items[]
        = { { "SaveAllRtf1", "as RTF document" }, { "SaveAllFiles1", "as files" }, { "SaveGraph1", "Save Graph" },
              { "SaveTable1", "Save Table" }, { "Print1", "Print" }, { "Exit2", "&Exit" }, { "Notepad1", "Notepad" },
              { "Calculator1", "Calculator" }, { "HelpContents", "&Contents" }, { "HelpAbout", "&About..." } };
    for (const auto& [name, caption] : items)
        EXPECT_EQ(get<QAction>(name).text(), caption) << name;
    EXPECT_FALSE(has<QAction>("Inputtxt1")); // no input file
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
    get<QAction>("HelpAbout").trigger();
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().caption, "About");
    EXPECT_EQ(recorder.last().text, window->program().info().about);
    EXPECT_TRUE(recorder.last().text.startsWith(
        "Air gases solubility in pure water \r\nand sea waters,\r\n using Pitzer-Millero theory with \r\n"
        "Millero and SSWE artificial sea water standards,\r\nHamme-Emerson and the Garcia-Gordon equations,\r\n"
        "Including correction for external pressure\r\naltitude and humidity\r\n"));
}

class AirGasWindow : public WelkinWindowTest {
protected:
    AirGasWindow() { showPage("ts_airgas"); }

    //! One point at salinity `s` and temperature `t` (°C).
    void singlePoint(const QString& s, const QString& t)
    {
        pick("cb_points", "Single point");
        enter("ed_end", s);
        enter("ed_tem", t);
    }
};

struct CheckValue {
    int gas; // rg_gas
    double published; // µmol/kg at S = 35, 10 °C, 1 atm, water-saturated air
    int tableDecimals; // the digits the gas table keeps
    const char* source;
};

// The check values of the equations the gas tables come from, at a grid point
// of the tables: the grid shows them to the digits of the table.
const CheckValue kCheckValues[] = {
    { 0, 274.610, 1, "Garcia & Gordon (1992), combined fit" },
    { 1, 500.885, 3, "Hamme & Emerson (2004), N2" },
    { 2, 13.4622, 4, "Hamme & Emerson (2004), Ar" },
};

TEST_F(AirGasWindow, GridShowsThePublishedCheckValues)
{
    for (const auto& c : kCheckValues) {
        SCOPED_TRACE(c.source);
        choose("rg_gas", c.gas);
        singlePoint("35", "10");
        ASSERT_EQ(rows("sg_sol"), 1);
        EXPECT_EQ(cell("sg_sol", 0, 1), "35.000");
        const double scale = std::pow(10.0, c.tableDecimals);
        EXPECT_EQ(cell("sg_sol", 1, 1), ResultText(std::round(c.published * scale) / scale, 3));
        EXPECT_EQ(points("Chart5", 0), 1);
    }
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
}

TEST_F(AirGasWindow, AirIsTheMassWeightedSumOfItsParts)
{
    choose("rg_gas", 3);
    enter("ed_start", "0");
    singlePoint("0", "0");
    enter("ed_press", "2");
    // Each part is the table value × pressure × mixture share / share in air
    // (here 1): the parts at S = 0, t = 0 °C, 2 atm.
    const float n2 = GasTable(Gas::Nitrogen, 0, 0) * 2, o2 = GasTable(Gas::Oxygen, 0, 0) * 2,
                ar = GasTable(Gas::Argon, 0, 0) * 2;
    EXPECT_EQ(cell("sg_sol", 3, 1), ResultText(n2, 3));
    EXPECT_EQ(cell("sg_sol", 4, 1), ResultText(o2, 3));
    EXPECT_EQ(cell("sg_sol", 5, 1), ResultText(ar, 3));
    const double mean = (78.08 * 28.014 + 20.95 * 31.9988 + 0.93 * 39.948) * 0.01 * 0.001;
    const double air = (n2 * 28.014 + o2 * 31.9988 + ar * 39.948) * 0.001 / mean;
    EXPECT_NEAR(cell("sg_sol", 1, 1).toDouble(), air, 0.002);
    EXPECT_EQ(cell("sg_sol", 2, 1), "1.0000"); // the ratio to pure water at S = 0
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
}

TEST_F(AirGasWindow, HumidityBarWritesOneDecimalAndRecalculates)
{
    singlePoint("35", "10");
    const QString saturated = cell("sg_sol", 1, 1);
    find<QScrollBar>("sb_hum")->setValue(555);
    QCoreApplication::processEvents();
    EXPECT_EQ(find<QLineEdit>("ed_hm")->text(), "55.5");
    AirGasInputs in = window->airGas().inputs();
    EXPECT_FLOAT_EQ(in.humidity, 55.5f);
    EXPECT_EQ(cell("sg_sol", 1, 1), ResultText(ComputeAirGas(in).rows[1].back(), 3));
    EXPECT_GT(cell("sg_sol", 1, 1).toDouble(), saturated.toDouble()); // drier air holds more oxygen

    const QString at55 = cell("sg_sol", 1, 1);
    enter("ed_hm", "150"); // out of range: the message, and the earlier humidity stays
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().caption, "Error:");
    EXPECT_EQ(recorder.last().text, "Humidity must be in 0-100%");
    EXPECT_EQ(text("ed_hm"), "55.5");
    EXPECT_EQ(find<QScrollBar>("sb_hum")->value(), 555);
    EXPECT_EQ(cell("sg_sol", 1, 1), at55);
}

TEST_F(AirGasWindow, EnterInTheEndEditRecalculatesAndSelectsTheText)
{
    pick("cb_points", "10");
    auto* end = find<QLineEdit>("ed_end");
    end->setText("20");
    QTest::keyClick(end, Qt::Key_Return);
    ASSERT_EQ(rows("sg_sol"), 10);
    EXPECT_EQ(cell("sg_sol", 0, 1), "0.000");
    EXPECT_EQ(cell("sg_sol", 0, 10), "20.000");
    EXPECT_EQ(end->text(), "20.00");
    EXPECT_EQ(end->selectedText(), "20.00");
    EXPECT_EQ(points("Chart5", 0), 10);
}

TEST_F(AirGasWindow, ComponentSeriesOnlyForAirConcentrationsWithTheBoxTicked)
{
    auto* box = find<QAbstractButton>("cb_solshow");
    EXPECT_FALSE(box->isVisible()); // oxygen
    choose("rg_gas", 3);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(find("pn_mixture")->isVisible());
    auto components = [this] { return points("Chart5", 1) + points("Chart5", 2) + points("Chart5", 3); };
    EXPECT_EQ(points("Chart5", 0), 40);
    EXPECT_EQ(components(), 0);
    EXPECT_FALSE(chart("Chart5").chart()->legend()->isVisible());
    click("cb_solshow");
    EXPECT_EQ(components(), 3 * 40);
    EXPECT_TRUE(chart("Chart5").chart()->legend()->isVisible());
    EXPECT_EQ(chart("Chart5").xySeries(0)->name(), "Air");
    choose("rg_rel", 1); // the ratio: no parts
    EXPECT_EQ(components(), 0);
    EXPECT_FALSE(chart("Chart5").chart()->legend()->isVisible());
    EXPECT_EQ(chart("Chart5").leftAxis()->titleText(), "[Air]eq/[Air]°");
    choose("rg_rel", 0);
    EXPECT_EQ(components(), 3 * 40);
    choose("rg_gas", 1); // nitrogen, the box still ticked but hidden
    EXPECT_EQ(components(), 0);
    EXPECT_EQ(chart("Chart5").title(), "Nitrogen solubility in sea water vs. salinity");
    EXPECT_EQ(chart("Chart5").leftAxis()->titleText(), "[N2], micromol/kg sea water");
    EXPECT_EQ(cell("sg_sol", 1, 0), "[N₂]eq, µmol/kg");
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
}

TEST_F(AirGasWindow, SavedTableHeaderOfAir)
{
    choose("rg_gas", 3);
    const QDateTime now(QDate(2024, 3, 7), QTime(9, 5, 3));
    const QString columns = "salinity, ‰\t[Air]eq, micromol/Kg\t[Air]eq/[Air]°"
                            "\t[N2]eq, micromol/Kg\t[O2]eq, micromol/Kg\t[Ar]eq, micromol/Kg";
    const QString rest = "\r\nExternal pressure:\t1.00 bar\r\nTemperature\t25.00 °C\r\n"
                         "Salinity interval:\t0.00-40.00‰\r\nNumber of points:\t40\r\n\r\n"
        + columns;
    EXPECT_EQ(window->airGas().tableHeader(window::SavingMode::Interactive, now),
        "Air mixture (N2=78.08%, O2=20.95%, Ar=0.93%) solubility data was saved in "
            + QLocale().toString(now, QLocale::ShortFormat) + rest);

    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("air.txt");
    click("BitBtn21");
    QFile file(QDir(folder.path()).filePath("air.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith("Air mixture (N2=78.08%, O2=20.95%, Ar=0.93%) solubility data was saved in "));
    const qsizetype headerEnd = text.indexOf(rest);
    ASSERT_GT(headerEnd, 0) << text.left(400).toStdString();
    const QStringList lines = text.mid(headerEnd + rest.size()).split("\r\n");
    ASSERT_GE(lines.size(), 41);
    EXPECT_EQ(lines[1].split('\t').size(), 7); // six cells, each followed by a tab
    EXPECT_TRUE(lines[1].startsWith("0.000\t"));
    EXPECT_TRUE(lines[40].startsWith("40.000\t"));
}

struct RefusedInput {
    int gas; // rg_gas
    const char* edit;
    const char* earlier; // a number the edit accepts, entered first
    const char* typed;
    const char* message;
    const char* shown; // the edit's text afterwards: the earlier number
};

// A number outside the range of the tables gives the model's message in an
// "Error:" box, and the edit shows the earlier number again (not a fixed one).
const RefusedInput kRefused[] = {
    { 2, "ed_tem", "12", "-1", "Temperature must be in 0-40", "12.00" },
    { 0, "ed_tem", "12", "-2", "Temperature must be in -1 - 40", "12.00" },
    { 0, "ed_press", "1.5", "0.5", "Pressure must be in 0.75-2.5 bar", "1.50" },
    { 0, "ed_end", "30", "41", "Concentration must be in 0-40", "30.00" },
    { 0, "ed_hm", "60", "150", "Humidity must be in 0-100%", "60.0" },
};

TEST_F(AirGasWindow, RefusedInputsGiveTheirMessageAndKeepTheEarlierNumber)
{
    for (const auto& r : kRefused) {
        SCOPED_TRACE(r.message);
        choose("rg_gas", r.gas);
        enter(r.edit, r.earlier);
        const QString before = cell("sg_sol", 1, 1);
        recorder.clear();
        enter(r.edit, r.typed);
        ASSERT_EQ(recorder.messages().size(), 1u) << MessageTexts(recorder).join(" | ").toStdString();
        EXPECT_EQ(recorder.last().caption, "Error:");
        EXPECT_EQ(recorder.last().text, r.message);
        EXPECT_EQ(text(r.edit), r.shown);
        EXPECT_EQ(rows("sg_sol"), 40);
        EXPECT_EQ(cell("sg_sol", 1, 1), before);
    }
}

TEST_F(AirGasWindow, ATextThatIsNoNumberIsRefusedNamingItsEdit)
{
    enter("ed_press", "1.2");
    recorder.clear();
    enter("ed_press", "1,3");
    ASSERT_EQ(recorder.messages().size(), 1u) << MessageTexts(recorder).join(" | ").toStdString();
    EXPECT_TRUE(recorder.last().text.startsWith("Pressure: \"1,3\" is not a number"))
        << recorder.last().text.toStdString();
    EXPECT_EQ(text("ed_press"), "1.20");
    enter("ed_tem", "-0.5"); // oxygen at -0.5 °C; argon is tabulated from 0 °C: the gas stays oxygen
    recorder.clear();
    choose("rg_gas", 2);
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().text, "Temperature must be in 0-40");
    EXPECT_TRUE(get<QRadioButton>("rg_gas_0").isChecked());
    EXPECT_EQ(text("ed_tem"), "-0.50");
}

TEST_F(AirGasWindow, AnEndBelowTheStartFollowsTheEditWithTheFocus)
{
    enter("ed_end", "20");
    enter("ed_start", "30"); // the start has the focus: the end follows it
    EXPECT_EQ(find<QLineEdit>("ed_end")->text(), "30.00");
    enter("ed_end", "10"); // the end has the focus: the start follows it
    EXPECT_EQ(find<QLineEdit>("ed_start")->text(), "10.00");
    EXPECT_EQ(cell("sg_sol", 0, 1), "10.000");

    choose("rg_gas", 3);
    click("cb_mixture");
    enter("ed_N", "80"); // argon 100 − 80 − 20.95 < 0 becomes 0, then oxygen 20
    EXPECT_EQ(find<QLineEdit>("ed_Ar")->text(), "0.00");
    EXPECT_EQ(find<QLineEdit>("ed_O")->text(), "20.00");
    EXPECT_EQ(find<QLineEdit>("ed_N")->text(), "80.00");
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
}

TEST_F(AirGasWindow, SavedTableHeaderOfOneGas)
{
    click("rb_clor5");
    choose("rg_presstype", 1);
    choose("rg_t", 1);
    choose("rg_conc", 0);
    pick("cb_points", "5");
    const QDateTime now(QDate(2024, 3, 7), QTime(9, 5, 3));
    EXPECT_EQ(window->airGas().tableHeader(window::SavingMode::Interactive, now),
        "Oxygen solubility data was saved in " + QLocale().toString(now, QLocale::ShortFormat)
            + "\r\nExternal pressure:\t760.00 mm Hg\r\nTemperature\t298.15 K\r\n"
              "Chlorinity interval:\t0.00-22.14‰\r\nNumber of points:\t5\r\n\r\n"
              "chlorinity, g/kg\t[O2]eq, mg/Kg\t[O2]eq/[O2]°");
    EXPECT_EQ(window->airGas().tableRows().front().size(), 3);
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
}

TEST_F(AirGasWindow, Surface3DOfTheTab)
{
    choose("rg_gas", 2);
    click("BitBtn4");
    window::Tfrm_3DG& surface = window->program().surfaceWindow();
    ASSERT_TRUE(surface.isVisible());
    EXPECT_EQ(surface.titleText(), "Argon solubility (micromol/kg water) from s and t");
    const auto& g = surface.graph();
    EXPECT_FLOAT_EQ(g.axes[0].minimum, 0);
    EXPECT_FLOAT_EQ(g.axes[0].maximum, 40);
    EXPECT_EQ(g.axes[2].title, "Areq, micromol/kg water");
    ASSERT_TRUE(g.surface);
    EXPECT_GT(g.surface->rows, 2);
    choose("rg_3dtype", 2); // another surface type hides the window
    EXPECT_FALSE(surface.isVisible());
    click("BitBtn4");
    EXPECT_EQ(surface.titleText(), "Argon solubility (micromol/kg water) from t and p");
    surface.hide();
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
}

class PureWaterWindow : public WelkinWindowTest {
protected:
    PureWaterWindow() { showPage("ts_water"); }
};

struct WorkedValue {
    const char* t;
    int model;
    const char* humidity;
    int unit; // rg_con
    const char* brenna; // Brenna's cell, double precision
    double tolerance; // how far single precision may take the cell from it
};

// Brenna's worked values of the three models, the humidity and the units.
// Single precision keeps them to the three decimals shown, except for the
// Garcia-Gordon equation, whose terms of up to 10⁴ cancel to ln C ≈ 6 and lose
// about 10⁻⁴ of C in single precision.
const WorkedValue kWorked[] = {
    { "25", 0, "100", 2, "259.684", 0 },
    { "25", 1, "100", 2, "258.244", 0.04 },
    { "25", 2, "100", 2, "255.985", 0 },
    { "0", 0, "100", 2, "451.864", 0 },
    { "0", 1, "100", 2, "456.920", 0.04 },
    { "0", 2, "100", 2, "454.210", 0 },
    { "25", 0, "50", 2, "263.746", 0 },
    { "25", 0, "100", 0, "8.310", 0 },
    { "25", 0, "100", 1, "5.815", 0 },
};

TEST_F(PureWaterWindow, CellsShowBrennasWorkedValuesInSinglePrecision)
{
    for (const auto& w : kWorked) {
        SCOPED_TRACE(std::string(w.t) + " °C, model " + std::to_string(w.model) + ", " + w.brenna);
        choose("rg_method", w.model);
        choose("rg_con", w.unit);
        pick("cb_num11", "Single point");
        type("ed_temstart", w.t);
        type("edtemend", w.t);
        type("ed_hum", w.humidity);
        click("BitBtn18");
        ASSERT_EQ(rows("sg_11"), 1);
        const auto model = gas::CalculatePureWater<gas::WelkinRules>(window->pureWater().inputs());
        ASSERT_EQ(model.value.size(), 1u);
        EXPECT_EQ(cell("sg_11", 1, 1), ResultText(model.value[0], 3));
        if (w.tolerance == 0)
            EXPECT_EQ(cell("sg_11", 1, 1), w.brenna);
        else
            EXPECT_NEAR(cell("sg_11", 1, 1).toDouble(), QString(w.brenna).toDouble(), w.tolerance);
    }
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
}

struct HumidityControls {
    const char* page;
    const char* edit;
    const char* bar;
    const char* calculate;
    const char* grid;
};

const HumidityControls kHumidityControls[] = {
    { "ts_water", "ed_hum", "sb_hud", "BitBtn18", "sg_11" },
    { "ts_seawater", "ed_hum4", "ScrollBar2", "BitBtn5", "sg_ex_10" },
};

TEST_F(WelkinWindowTest, HumidityBarsAndEditsOfTheFirstTwoTabs)
{
    for (const auto& h : kHumidityControls) {
        SCOPED_TRACE(h.page);
        showPage(h.page);
        auto* bar = find<QScrollBar>(h.bar);
        EXPECT_EQ(bar->maximum(), 1000);
        EXPECT_EQ(bar->value(), 1000);
        EXPECT_EQ(bar->singleStep(), 10);
        EXPECT_EQ(bar->pageStep(), 100);
        click(h.calculate);
        bar->setValue(555);
        QCoreApplication::processEvents();
        EXPECT_EQ(find<QLineEdit>(h.edit)->text(), "55.5");
        EXPECT_EQ(cell(h.grid, 1, 1), ""); // the results are emptied

        recorder.clear();
        enter(h.edit, "150"); // leaving or Enter checks the humidity; the earlier one stays
        ASSERT_EQ(recorder.messages().size(), 1u);
        EXPECT_EQ(recorder.last().caption, "Error:");
        EXPECT_EQ(recorder.last().text, "Humidity must be in 0-100%");
        EXPECT_EQ(text(h.edit), "55.5");
        EXPECT_EQ(bar->value(), 555);
        recorder.clear();
        enter(h.edit, "abc"); // no number: the edit's own message
        ASSERT_EQ(recorder.messages().size(), 1u);
        EXPECT_TRUE(recorder.last().text.startsWith("Humidity: \"abc\" is not a number"));
        EXPECT_EQ(text(h.edit), "55.5");
        enter(h.edit, "42.25"); // the number typed stays as it is; the bar follows
        EXPECT_EQ(text(h.edit), "42.25");
        EXPECT_EQ(bar->value(), 423);
    }
}

TEST_F(PureWaterWindow, ChartTitleNamesTheModel)
{
    EXPECT_EQ(chart("Chart2").title(), "Oxygen solubility (Millero experimental data)");
    choose("rg_method", 1);
    EXPECT_EQ(chart("Chart2").title(), "Oxygen solubility (Garsia-Gordon equation)");
    choose("rg_method", 2);
    EXPECT_EQ(chart("Chart2").title(), "Oxygen solubility (Recommended tabular data)");
}

TEST_F(PureWaterWindow, CalculateHidesThe3DWindow)
{
    page("ts_water").click("BitBtn22");
    window::Tfrm_3DG& surface = window->program().surfaceWindow();
    ASSERT_TRUE(surface.isVisible());
    click("BitBtn18");
    EXPECT_FALSE(surface.isVisible());
}

class SeawaterWindow : public WelkinWindowTest {
protected:
    SeawaterWindow() { showPage("ts_seawater"); }
};

TEST_F(SeawaterWindow, GarciaGordonCheckValueAndKelvin)
{
    type("Edit27", "35");
    type("Edit28", "35");
    type("Edit29", "10");
    pick("cb_10", "Single point");
    click("BitBtn5");
    // Garcia & Gordon (1992), combined fit, at S = 35 and 10 °C: 274.610 µmol/kg,
    // 274.6 in the table.
    EXPECT_EQ(cell("sg_ex_10", 1, 1), "274.600");
    choose("rg_tck", 1); // the temperature in K clears the series
    EXPECT_EQ(points("Chart4", 2), 0);
    type("Edit29", "283.15");
    click("BitBtn5");
    EXPECT_EQ(cell("sg_ex_10", 1, 1), "274.600");
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();

    type("Edit29", "272.15"); // -1 °C: below the table
    click("BitBtn5");
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.last().text.startsWith("Calculation available only for 0 - 40 temperature range."));
}

TEST_F(SeawaterWindow, MilleroDataWithinHalfADegree)
{
    choose("rg_from", 2);
    type("Edit27", "35");
    pick("cb_10", "Single point");
    type("Edit29", "25.3");
    click("BitBtn5");
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
    EXPECT_EQ(text("Edit29"), "25.3"); // the temperature typed stays; the data are those of 25 °C
    EXPECT_EQ(cell("sg_ex_10", 1, 1), "206.8");
}

TEST_F(SeawaterWindow, PrintPrintsOnce)
{
    click("BitBtn5");
    dialogs.setPrintChoice(1);
    window->Print1Click();
    ASSERT_EQ(dialogs.printedFiles().size(), 1u);
    QFile f(dialogs.printedFiles().front());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(4) == "%PDF");
}

//! What the user may type by mistake: a comma for the point, a minus sign, a
//! number far too large, two points, nothing, a word.
const char* const kBadTexts[] = { "2,5", "-5", "1e6", "0.7.4", "", "abc" };

struct HumidityField {
    const char* page;
    const char* edit;
    const char* calculate;
    const char* grid;
};

const HumidityField kHumidityFields[] = {
    { "ts_water", "ed_hum", "BitBtn18", "sg_11" },
    { "ts_seawater", "ed_hum4", "BitBtn5", "sg_ex_10" },
};

// Each bad text in a humidity edit, then Calculate: one message naming the
// humidity, the earlier humidity shown again, nothing computed.
TEST_F(WelkinWindowTest, BadTextsInTheHumidityAreRefusedNamingIt)
{
    for (const auto& h : kHumidityFields) {
        showPage(h.page);
        enter(h.edit, "80");
        for (const char* bad : kBadTexts) {
            SCOPED_TRACE(std::string(h.edit) + " \"" + bad + "\"");
            recorder.clear();
            type(h.edit, bad);
            click(h.calculate);
            ASSERT_EQ(recorder.messages().size(), 1u) << MessageTexts(recorder).join(" | ").toStdString();
            EXPECT_EQ(recorder.last().caption, "Error:");
            EXPECT_TRUE(recorder.last().text.startsWith("Humidity")) << recorder.last().text.toStdString();
            EXPECT_EQ(text(h.edit), "80");
            EXPECT_TRUE(cell(h.grid, 1, 1).isEmpty()); // nothing computed
        }
        recorder.clear();
        click(h.calculate); // the earlier humidity computes
        EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
        EXPECT_FALSE(cell(h.grid, 1, 1).isEmpty());
    }
}

// Ctrl+C in the table copies the block chosen: here the parts of air (the
// three columns right of the ratio) of three rows, as tab-separated text.
TEST_F(AirGasWindow, CtrlCCopiesABlockOfTheTable)
{
    choose("rg_gas", 3);
    const QStringList lines = test::CopyBlock(grid("sg_sol"), 3, 2, 3, 3).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    for (int r = 0; r < 3; ++r) {
        const QStringList parts { cell("sg_sol", 3, r + 2), cell("sg_sol", 4, r + 2), cell("sg_sol", 5, r + 2) };
        EXPECT_EQ(lines[r].split('\t'), parts) << r;
        EXPECT_FALSE(parts.contains(QString()));
    }
}

//! No text of the window is cut, on any tab or panel, at the normal font and at
//! a font 1.25 times as large (the 120 dpi of a larger screen setting): the
//! window is made again after the font changed, at the program's size for it.
class ClippingTest : public WelkinWindowTest, public ::testing::WithParamInterface<double> {
protected:
    ClippingTest() { makeWindow(QSize(800, 600) * GetParam()); }
    test::ScaledFont m_font { GetParam() };

    //! The texts cut anywhere in the window once the events of a step are done.
    std::string clipped()
    {
        QCoreApplication::processEvents();
        return test::ClippedTexts(*window).join("; ").toStdString();
    }
};

TEST_P(ClippingTest, EveryTabAndPanelShowsItsWholeTexts)
{
    EXPECT_EQ(clipped(), "") << "Title";
    showPage("ts_water");
    EXPECT_EQ(clipped(), "") << "pure water";
    click("BitBtn24");
    click("rbalt");
    EXPECT_EQ(clipped(), "") << "comparison of models, altitude sweep";
    showPage("ts_seawater");
    EXPECT_EQ(clipped(), "") << "sea water";
    choose("rg_tck", 1);
    click("rb_clor4");
    EXPECT_EQ(clipped(), "") << "sea water, chlorinity in K";
    showPage("ts_airgas");
    EXPECT_EQ(clipped(), "") << "air gases";
    choose("rg_gas", 3);
    click("cb_mixture");
    EXPECT_EQ(clipped(), "") << "air and its mixture";
    click("rb_clor5");
    EXPECT_EQ(clipped(), "") << "air, chlorinity";
}

INSTANTIATE_TEST_SUITE_P(Fonts, ClippingTest, ::testing::Values(1.0, 1.25));

} // namespace
} // namespace veltrane::welkin::testing
