// Brenna's main window as a whole: the tabs, the title animation, a missing
// data file, the 3D commands, saving and printing, and labels that fit.
#include "brenna_test_support.h"

#include <QFile>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>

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
    showTab("ts_water");
    EXPECT_FALSE(timer->isActive());
    showTab("ts_title");
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(recorder.messages().empty()) << messageTexts().join(" | ").toStdString();
    EXPECT_TRUE(window->dataFile().filename() == "O2_input.txt");
}

TEST_F(BrennaWindowTest, NoLabelIsClippedOnAnyTab)
{
    for (int i = 0; i < window->tabs().count(); ++i) {
        window->tabs().setCurrentIndex(i);
        QCoreApplication::processEvents();
        for (QLabel* label : window->tabs().currentWidget()->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window.get()) || label->wordWrap() || label->text().isEmpty())
                continue;
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << window->tabs().tabText(i).toStdString() << ": " << label->text().toStdString();
        }
    }
}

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
    showTab("ts_electrolytes");
    EXPECT_TRUE(find<QLabel>("lb_missing")->isVisible());
    EXPECT_TRUE(find<QLabel>("lb_missing")->text().contains("missing"));
    EXPECT_FALSE(find<QPushButton>("bb_calculate")->isEnabled());
    showTab("ts_water");
    click("BitBtn18");
    EXPECT_EQ(cell("sg_11", 1, rows("sg_11")), "259.684");
    recorder.clear();
    window->Inputtxt1Click();
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.last().text.contains("O2_input.txt"));
}

TEST_F(BrennaWindowTest, PureWater3DKeepsItsRangesUntilTheTypeChanges)
{
    showTab("ts_water");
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
    showTab("ts_seawater");
    click("BitBtn27");
    window::Tfrm_3DG& surface = window->program().surfaceWindow();
    EXPECT_TRUE(surface.isVisible());
    EXPECT_EQ(surface.titleText(), "Oxygen  solubility in sea water (micromol/kg water) from s and t");
    EXPECT_FLOAT_EQ(surface.graph().axes[0].maximum, 20);
    EXPECT_EQ(points("Chart4", 2), 41); // the calculation runs again
    showTab("ts_fluid");
    click("BitBtn21");
    EXPECT_EQ(surface.titleText(), "Oxygen solubility from C (mol/kg) and t (°C)");
    EXPECT_EQ(surface.graph().axes[0].title, "C, mol/kg");
    window->BitBtn22Click(); // the 3D window's own controls: the fluid command recomputes
    EXPECT_EQ(surface.graph().axes[0].title, "C, mol/kg");
    surface.hide();
    EXPECT_TRUE(recorder.messages().empty()) << messageTexts().join(" | ").toStdString();
}

TEST_F(BrennaWindowTest, SavesAndPrintsTheActiveTab)
{
    showTab("ts_water");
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

TEST_F(BrennaWindowTest, MenuHasTheProgramsCommands)
{
    for (const char* name : { "SaveAllRtf1", "SaveAllFiles1", "SaveGraph1", "SaveTable1", "Print1", "Exit2",
             "Inputtxt1", "Notepad1", "Calculator1", "HelpContents", "HelpAbout" })
        EXPECT_NE(window->findChild<QAction*>(name), nullptr) << name;
    window->findChild<QAction*>("HelpAbout")->trigger();
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.last().caption, "About");
    EXPECT_TRUE(recorder.last().text.startsWith("Oxygen solubility in pure water,\r\nsea waters"));
}

} // namespace
} // namespace veltrane::brenna::testing
