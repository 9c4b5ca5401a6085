// The molecule views: every shipped structure drawn, files that cannot be
// shown left empty, turning with the right button only, the wheel's zoom, the
// views of the pages following their acid lists, the structure window and the
// scheme file kept between runs.
#include <QFile>
#include <QMouseEvent>
#include <QWheelEvent>
#include <fstream>

#include "proteon_test_support.h"

#include "proteon/window/molecule_view.h"
#include "proteon/window/weak_page.h"

namespace veltrane::proteon::testing {
namespace {

//! The share of pixels that differ from the white background.
double DrawnShare(const QImage& image)
{
    long drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    return image.isNull() ? 0.0 : static_cast<double>(drawn) / (image.width() * image.height());
}

class MoleculeViewTest : public ::testing::Test {
protected:
    MoleculeViewTest()
    {
        scheme.background = { 1.f, 1.f, 1.f };
        view = std::make_unique<TStruct>(scheme);
        view->resize(240, 180);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    std::filesystem::path write(const std::string& name, const std::string& text)
    {
        const auto file = std::filesystem::path(folder.path().toStdString()) / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    void drag(Qt::MouseButton button, QPoint from, QPoint to)
    {
        QMouseEvent press(QEvent::MouseButtonPress, from, view->mapToGlobal(from), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &press);
        QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, button, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &move);
        QMouseEvent release(
            QEvent::MouseButtonRelease, to, view->mapToGlobal(to), button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &release);
    }

    void wheel(int steps, QPoint at = { 120, 90 })
    {
        for (int i = 0; i < std::abs(steps); ++i) {
            QWheelEvent e(at, view->mapToGlobal(at), QPoint(), QPoint(0, steps > 0 ? 120 : -120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view.get(), &e);
        }
    }

    QTemporaryDir folder;
    TView scheme = TView::Defaults();
    std::unique_ptr<TStruct> view;
};

TEST_F(MoleculeViewTest, EveryShippedStructureLoadsAndIsDrawn)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedDataFolder() / "Acids")) {
        if (entry.path().extension() != ".xyz")
            continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        ASSERT_TRUE(view->load(entry.path()));
        EXPECT_GE(view->structure().atoms.size(), 4u);
        EXPECT_FALSE(view->structure().bonds.empty());
        ASSERT_TRUE(view->ready()) << "no OpenGL context on this display";
        EXPECT_GT(DrawnShare(view->renderImage()), 0.02);
    }
    EXPECT_GE(files, 14);
}

TEST_F(MoleculeViewTest, FilesThatCannotBeShownLeaveTheViewEmpty)
{
    const std::string atoms = "6 0 0 0\n8 1.2 0 0\n1 -0.6 0.9 0\n";
    struct Case {
        const char* name;
        std::string text;
        bool loads;
        std::size_t atoms, bonds;
    };
    const Case cases[] = {
        { "no bonds word", atoms, false, 0, 0 },
        { "bonds word at the end", atoms + "bonds\n", true, 3, 0 },
        { "trailing blank lines", atoms + "bonds\n1 2 d\n1 3 s\n\n\n\n", true, 3, 2 },
        { "unknown bond letter ends the list", atoms + "bonds\n1 2 d\n1 3 q\n", true, 3, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(view->load(write("m.xyz", c.text)), c.loads);
        EXPECT_EQ(view->structure().atoms.size(), c.atoms);
        EXPECT_EQ(view->structure().bonds.size(), c.bonds);
        if (!c.loads) {
            EXPECT_EQ(DrawnShare(view->renderImage()), 0.0);
        }
    }
    EXPECT_FALSE(view->load(folder.path().toStdString() + "/missing.xyz"));
    EXPECT_EQ(DrawnShare(view->renderImage()), 0.0);
}

TEST_F(MoleculeViewTest, RightDragTurnsTwoDegreesPerPixelAndLeftDragDoesNot)
{
    ASSERT_TRUE(view->load(ShippedDataFolder() / "Acids" / "Benzoic.xyz"));
    const QImage before = view->renderImage();
    drag(Qt::LeftButton, { 100, 80 }, { 140, 110 });
    EXPECT_EQ(view->state().angleY(), 0.0);
    EXPECT_EQ(view->state().angleX(), 0.0);
    EXPECT_EQ(view->renderImage(), before);
    drag(Qt::RightButton, { 100, 80 }, { 140, 110 });
    EXPECT_EQ(view->state().angleY(), 40.0); // drawn turned by 80°
    EXPECT_EQ(view->state().angleX(), 30.0);
    EXPECT_NE(view->renderImage(), before);
}

TEST_F(MoleculeViewTest, WheelZoomStopsAtZeroUntilTheWheelGoesUp)
{
    ASSERT_TRUE(view->load(ShippedDataFolder() / "Acids" / "Acetic.xyz"));
    wheel(2);
    EXPECT_NEAR(view->state().zoom(), 1.10, 1e-12);
    wheel(-30);
    EXPECT_EQ(view->state().zoom(), 0.0);
    EXPECT_EQ(DrawnShare(view->renderImage()), 0.0);
    wheel(1);
    EXPECT_NEAR(view->state().zoom(), 0.05, 1e-12);
    wheel(1, { 500, 500 }); // outside the view: nothing changes
    EXPECT_NEAR(view->state().zoom(), 0.05, 1e-12);
}

using MoleculePanels = ProteonWindowTest;

TEST_F(MoleculePanels, EachPageViewFollowsItsAcidAndDoubleClickOpensTheStructureWindow)
{
    showPage("ts_1");
    pick("cb_ac", "Oxalic");
    TStruct& acidView = window->moleculeView(1);
    EXPECT_EQ(acidView.parentWidget()->objectName(), "pn_mol2");
    EXPECT_TRUE(acidView.loaded());
    EXPECT_EQ(acidView.file().filename(), "Oxalic.xyz");
    EXPECT_GT(DrawnShare(acidView.renderImage()), 0.02);

    showPage("ts_6");
    pick("cb_acid", "Acetic");
    EXPECT_EQ(window->moleculeView(2).parentWidget()->objectName(), "pn_mol3");
    EXPECT_EQ(window->moleculeView(2).file().filename(), "Acetic.xyz");

    // no structure file for the built-in inorganic acids: an empty view, no message
    showPage("ts_3");
    EXPECT_EQ(window->moleculeView(0).parentWidget()->objectName(), "pn_mol1");
    EXPECT_FALSE(window->moleculeView(0).loaded());
    EXPECT_TRUE(recorder.messages().empty());

    showPage("ts_1");
    QTest::mouseDClick(&acidView, Qt::LeftButton, Qt::NoModifier, acidView.rect().center());
    Tfrm_mol& structure = window->moleculeWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&structure));
    EXPECT_EQ(structure.windowTitle(), "Structure of Oxalic");
    EXPECT_EQ(structure.size(), QSize(677, 442));
    EXPECT_EQ(structure.view().file().filename(), "Oxalic.xyz");
    EXPECT_GT(DrawnShare(structure.view().renderImage()), 0.02);
}

TEST_F(MoleculePanels, SchemeFileIsReadAtStartAndWrittenAtExit)
{
    window.reset();
    // a scheme with a red carbon and a moved first light, in the working folder
    {
        QFile ini(QDir(folder.path()).filePath("shceme.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Scheme.ini]\r\nBackground=255\r\nC_Dif=255\r\nLight1Pos0=5000\r\n");
    }
    window = std::make_unique<Tfrm_main>(ShippedDataFolder());
    const MaterialSettings& carbon = window->scheme().elements[5];
    EXPECT_EQ(carbon.diffuse, (Rgba { 1.f, 0.f, 0.f, 1.f }));
    EXPECT_FLOAT_EQ(window->scheme().lights[0].position[0], 0.5f);
    EXPECT_EQ(window->scheme().background, (std::array<float, 3> { 1.f, 1.f, 1.f })); // the views clear to white
    window.reset();

    QFile ini(QDir(folder.path()).filePath("shceme.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const std::string written = ini.readAll().toStdString();
    EXPECT_NE(written.find("Background=16777215\r\n"), std::string::npos);
    EXPECT_NE(written.find("C_Dif=255\r\n"), std::string::npos);
    EXPECT_NE(written.find("Light1Pos0=5000\r\n"), std::string::npos);
    EXPECT_NE(written.find("I_Shi=100\r\n"), std::string::npos); // every key, defaults too
    EXPECT_EQ(SchemeToIni(SchemeFromIni(written)), written);
}

} // namespace
} // namespace veltrane::proteon::testing
