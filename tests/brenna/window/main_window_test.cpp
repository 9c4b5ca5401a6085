// Brenna's main window as a whole: the tabs, the title animation, a missing
// data file, the 3D commands, saving, printing and copying, the menu, and texts
// that fit at two font sizes.
#include "brenna_test_support.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "common/window/surface_window.h"
#include "common/window/title_panels.h"

namespace veltrane::brenna::testing {
namespace {

TEST_F(BrennaWindowTest, TabsAndTitleAnimation)
{
    EXPECT_EQ(window->windowTitle(), "Medium influence on the solubility of oxygen");
    const QStringList captions { "Title", "1. Oxygen solubility in water",
        "2. Oxygen solubility in electrolyte solutions", "3. Oxygen Solubility vs Fluid Composition",
        "4. Oxygen solubility in sea water" };
    ASSERT_EQ(window->tabs().count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window->tabs().tabText(i), captions[i]);
    EXPECT_EQ(window->tabs().currentWidget(), &window->titlePage());
    QTimer* timer = window->titleAnimation().timer();
    EXPECT_TRUE(timer->isActive());
    showPage("ts_water");
    EXPECT_FALSE(timer->isActive());
    showPage("ts_title");
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
    EXPECT_TRUE(window->dataFile().filename() == "O2_input.txt");
}

//! No text of the window is cut, on any tab or panel, at the normal font and at
//! a font 1.25 times as large (the 120 dpi of a larger screen setting): the
//! window is made again after the font changed, at the program's size for it.
class ClippingTest : public BrennaWindowTest, public ::testing::WithParamInterface<double> {
protected:
    ClippingTest() { makeWindow(QSize(800, 600) * GetParam()); }
    test::ScaledFont m_font { GetParam() };
};

using Step = std::function<void(BrennaWindowTest&)>;

//! Every tab and the panels and switches that show other controls, in turn.
const std::pair<const char*, Step> kClippingSteps[] = {
    { "Title", [](BrennaWindowTest&) {} },
    { "pure water", [](BrennaWindowTest& t) { t.showPage("ts_water"); } },
    { "comparison of models", [](BrennaWindowTest& t) { t.click("BitBtn24"); } },
    { "altitude sweep", [](BrennaWindowTest& t) { t.click("rbalt"); } },
    { "pressure sweep", [](BrennaWindowTest& t) { t.click("rbpress"); } },
    { "electrolytes",
        [](BrennaWindowTest& t) {
            t.showPage("ts_electrolytes");
            t.pick("cb_list", "NaCl");
        } },
    { "comparison of electrolytes",
        [](BrennaWindowTest& t) {
            t.click("rb_con");
            t.click("BitBtn8");
        } },
    { "fluid", [](BrennaWindowTest& t) { t.showPage("ts_fluid"); } },
    { "sea water", [](BrennaWindowTest& t) { t.showPage("ts_seawater"); } },
    { "sea water, Pitzer-Millero", [](BrennaWindowTest& t) { t.choose("rg_from", 1); } },
    { "sea water, chlorinity", [](BrennaWindowTest& t) { t.click("rb_clor4"); } },
};

TEST_P(ClippingTest, EveryTabAndPanelShowsItsWholeTexts)
{
    for (const auto& [where, step] : kClippingSteps) {
        step(*this);
        QCoreApplication::processEvents();
        EXPECT_EQ(test::ClippedTexts(*window).join("; ").toStdString(), "") << where << " at font x" << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, ClippingTest, ::testing::Values(1.0, 1.25));

class MissingDataWindow : public BrennaWindowTest {
protected:
    MissingDataWindow()
        : BrennaWindowTest(std::filesystem::path(VELTRANE_SOURCE_DIR) / "tests" / "brenna" / "window")
    {
    }
};

TEST_F(MissingDataWindow, OtherTabsStillCalculate)
{
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().caption, "Error:");
    EXPECT_TRUE(recorder.last().text.contains("O2_input.txt"));
    EXPECT_TRUE(recorder.last().text.contains("window")) << recorder.last().text.toStdString(); // the folder searched
    showPage("ts_electrolytes");
    EXPECT_TRUE(find<QLabel>("lb_missing")->isVisible());
    EXPECT_TRUE(find<QLabel>("lb_missing")->text().contains("missing"));
    EXPECT_FALSE(find<QPushButton>("bb_calculate")->isEnabled());
    showPage("ts_water");
    click("BitBtn18");
    EXPECT_EQ(cell("sg_11", 1, rows("sg_11")), "259.684");
    recorder.clear();
    window->Inputtxt1Click();
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.last().text.contains("O2_input.txt"));
}

TEST_F(BrennaWindowTest, PureWater3DKeepsItsRangesUntilTheTypeChanges)
{
    showPage("ts_water");
    click("BitBtn22");
    window::Tfrm_3DG& surface = window->program().surfaceWindow();
    ASSERT_TRUE(surface.isVisible());
    const auto& g = surface.graph();
    const float xMin = g.axes[0].minimum, xMax = g.axes[0].maximum;
    const float yMin = g.axes[1].minimum, yMax = g.axes[1].maximum;
    EXPECT_LT(xMin, xMax);
    EXPECT_EQ(surface.titleText(), "Oxygen solubility from A (meters) and t (°C)");
    EXPECT_EQ(g.axes[0].title, "A, meters");
    ASSERT_TRUE(g.surface);
    EXPECT_GT(g.surface->rows, 2);

    type("edtemend", "40"); // another centre: the ranges stay
    click("BitBtn22");
    EXPECT_EQ(g.axes[1].minimum, yMin);
    EXPECT_EQ(g.axes[1].maximum, yMax);

    choose("rg_atp", 2); // another surface type hides the window; the next press recomputes
    EXPECT_FALSE(surface.isVisible());
    click("BitBtn22");
    EXPECT_TRUE(surface.isVisible());
    EXPECT_EQ(g.axes[0].title, "t, °C");
    EXPECT_EQ(surface.titleText(), "Oxygen solubility from t (°C) and p (bar)");
    EXPECT_NE(g.axes[0].maximum, xMax);
    surface.hide();
}

TEST_F(BrennaWindowTest, SeawaterAndFluid3D)
{
    showPage("ts_seawater");
    click("BitBtn27");
    window::Tfrm_3DG& surface = window->program().surfaceWindow();
    EXPECT_TRUE(surface.isVisible());
    EXPECT_EQ(surface.titleText(), "Oxygen  solubility in sea water (micromol/kg water) from s and t");
    EXPECT_FLOAT_EQ(surface.graph().axes[0].maximum, 20);
    EXPECT_EQ(points("Chart4", 2), 41); // the calculation runs again
    showPage("ts_fluid");
    click("BitBtn21");
    EXPECT_EQ(surface.titleText(), "Oxygen solubility from C (mol/kg) and t (°C)");
    EXPECT_EQ(surface.graph().axes[0].title, "C, mol/kg");
    window->BitBtn22Click(); // the 3D window's own controls: the fluid command recomputes
    EXPECT_EQ(surface.graph().axes[0].title, "C, mol/kg");
    surface.hide();
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
}

TEST_F(BrennaWindowTest, SavesAndPrintsTheActiveTab)
{
    showPage("ts_water");
    click("BitBtn18");
    const QDir dir(folder.path());

    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("graph.bmp");
    window->SaveGraphClick();
    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("graph.png");
    window->SaveGraphClick();
    QFile bmp(dir.filePath("graph.bmp")), png(dir.filePath("graph.png"));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bmp.read(2) == "BM");
    EXPECT_TRUE(png.read(4) == "\x89PNG");

    dialogs.queueFileName("all.rtf");
    window->SaveAllAsDocumentClick();
    QFile rtf(dir.filePath("all.rtf"));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray doc = rtf.readAll();
    EXPECT_TRUE(doc.startsWith("{\\rtf1"));
    EXPECT_TRUE(doc.contains("259.684"));

    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("files_graph.bmp");
    dialogs.setSavingOptions(true, false);
    dialogs.queueFileName("files_table.txt");
    window->SaveAllAsFilesClick();
    EXPECT_TRUE(QFile::exists(dir.filePath("files_graph.bmp")));
    QFile table(dir.filePath("files_table.txt"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    EXPECT_TRUE(table.readAll().contains("259.684"));

    dialogs.setPrintChoice(1);
    window->Print1Click();
    dialogs.setPrintChoice(2);
    window->Print1Click();
    ASSERT_EQ(dialogs.printedFiles().size(), 2u);
    for (const QString& pdf : dialogs.printedFiles()) {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(4) == "%PDF");
    }
}

struct MenuItem {
    const char* name;
    const char* caption;
};

const MenuItem kMenuItems[] = {
    { "SaveAllRtf1", "as RTF document" },
    { "SaveAllFiles1", "as files" },
    { "SaveGraph1", "Save Graph" },
    { "SaveTable1", "Save Table" },
    { "Print1", "Print" },
    { "Exit2", "&Exit" },
    { "Inputtxt1", "O2_Input.txt" },
    { "Notepad1", "Notepad" },
    { "Calculator1", "Calculator" },
    { "HelpContents", "&Contents" },
    { "HelpAbout", "&About..." },
};

TEST_F(BrennaWindowTest, MenuHasTheProgramsCommands)
{
    QStringList menus;
    for (QAction* a : window->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({ "&File", "&Tools", "&Help" }));
    for (const auto& item : kMenuItems)
        EXPECT_EQ(get<QAction>(item.name).text(), item.caption) << item.name;
    get<QAction>("HelpAbout").trigger();
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().caption, "About");
    EXPECT_EQ(recorder.last().text, window->program().info().about);
    EXPECT_TRUE(recorder.last().text.startsWith("Oxygen solubility in pure water,\r\nsea waters"));
}

struct CopiedGrid {
    const char* page;
    const char* calculate;
    const char* grid;
};

// A block of three columns and three rows of each result table, copied with Ctrl+C.
const CopiedGrid kCopiedGrids[] = {
    { "ts_water", "BitBtn18", "sg_11" },
    { "ts_fluid", "BitBtn4", "sg_ex_9" },
    { "ts_seawater", "BitBtn5", "sg_ex_10" },
};

TEST_F(BrennaWindowTest, CtrlCCopiesABlockOfTheResultTable)
{
    for (const auto& c : kCopiedGrids) {
        SCOPED_TRACE(c.grid);
        showPage(c.page);
        click(c.calculate);
        const QString copied = test::CopyBlock(grid(c.grid), 0, 1, 3, 3);
        QStringList expected;
        for (int r = 1; r <= 3; ++r)
            expected << QStringList { cell(c.grid, 0, r), cell(c.grid, 1, r), cell(c.grid, 2, r) }.join('\t');
        EXPECT_EQ(copied, expected.join('\n') + '\n');
        EXPECT_FALSE(cell(c.grid, 2, 3).isEmpty());
    }
    EXPECT_TRUE(recorder.messages().empty()) << MessageTexts(recorder).join(" | ").toStdString();
}

} // namespace
} // namespace veltrane::brenna::testing
