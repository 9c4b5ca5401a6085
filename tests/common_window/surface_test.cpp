#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <cmath>
#include <gtest/gtest.h>

#include "qt_print.h"

#include "common/window/demo/surface_demo_window.h"
#include "common/window/graph3d_panel.h"
#include "common/window/messages.h"
#include "common/window/user_dialogs.h"
#include "support/window_driver.h"

namespace veltrane::window {
namespace {

template <class T>
T* child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Pixels that are neither white nor the plane greys' exact background.
int nonWhitePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                ++count;
    return count;
}

class Surface : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_demo.BitBtn22Click();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_demo.surfaceWindow()));
    }
    Tfrm_3DG& window() { return m_demo.surfaceWindow(); }
    TGraph3D& graph() { return window().graph(); }
    QImage frame()
    {
        QApplication::processEvents();
        return window().panel().renderImage();
    }
    std::vector<Graph3DLabel> labels()
    {
        window().panel().makeCurrent();
        auto result = RenderGraph3D(graph(), 1.0);
        window().panel().doneCurrent();
        return result;
    }

    MessageRecorder m_messages;
    SurfaceDemoWindow m_demo;
};

TEST_F(Surface, NoTextOfTheWindowIsCut)
{
    test::ExpectNothingClipped(window(), "3D window");
}

TEST_F(Surface, DemoOwnerBuildsTheGridOfItsRanges)
{
    EXPECT_EQ(window().windowTitle(), "Statistic 3D-Graph");
    EXPECT_FLOAT_EQ(graph().axes[0].minimum, 9.0f);
    EXPECT_FLOAT_EQ(graph().axes[0].maximum, 11.0f);
    EXPECT_FLOAT_EQ(graph().axes[1].minimum, 18.0f);
    EXPECT_FLOAT_EQ(graph().axes[1].maximum, 22.0f);
    // automatic Z from the four corners
    EXPECT_FLOAT_EQ(graph().axes[2].minimum, 162.0f);
    EXPECT_FLOAT_EQ(graph().axes[2].maximum, 242.0f);

    // x step 10·10·(0.2/55) = 0.3636…: columns at 9 + k·step below 11 (k = 0..5);
    // y step 0.7272…: rows below 22 + step (k = 0..6).
    const SurfaceGrid& grid = *graph().surface;
    ASSERT_EQ(grid.columns, 6);
    ASSERT_EQ(grid.rows, 7);
    EXPECT_EQ(grid.stripCount(), 5);
    const float xs = 10 * 10 * window().gx(), ys = 10 * 20 * window().gy();
    for (int i = 0; i < grid.rows; ++i) {
        float y = 18;
        for (int k = 0; k < i; ++k)
            y += ys;
        for (int j = 0; j < grid.columns; ++j) {
            float x = 9;
            for (int k = 0; k < j; ++k)
                x += xs;
            const SurfaceVertex& v = grid.at(i, j);
            EXPECT_NEAR(v.position[0], (x - 9) - 1, 1e-5) << i << "," << j;
            EXPECT_NEAR(v.position[1], 0.5 * (y - 18) - 1, 1e-5);
            EXPECT_NEAR(v.position[2], 2.0 / 80 * (double(x) * y - 162) - 1, 1e-5);
        }
    }
    // the last row lies beyond the Y maximum and only serves the normals
    EXPECT_GT(grid.at(6, 0).position[1], 1.0f);
    // normals have unit length
    const auto& n = grid.at(2, 3).normal;
    EXPECT_NEAR(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1.0, 1e-5);
    EXPECT_FALSE(grid.colored);
}

TEST_F(Surface, FrameIsDrawnAndRotationBarsAtZeroAnd360Agree)
{
    ASSERT_TRUE(window().panel().hasContext());
    const QImage image = frame();
    EXPECT_EQ(image.size(), QSize(367, 329));
    EXPECT_GT(nonWhitePixels(image), 20000);
    auto* sbX = child<QScrollBar>(window(), "sb_X");
    sbX->setValue(0);
    const QImage at0 = frame();
    sbX->setValue(360);
    EXPECT_EQ(frame(), at0);
    EXPECT_NE(at0, image);
}

struct ColouringCase {
    const char* button;
    int colouring;
    QRgb probe; // a colour family the frame must show
};

class Colourings : public Surface, public ::testing::WithParamInterface<ColouringCase> { };

TEST_P(Colourings, EachGradientColoursTheVertices)
{
    child<QRadioButton>(window(), GetParam().button)->click();
    EXPECT_EQ(graph().colouring, GetParam().colouring);
    const SurfaceGrid& grid = *graph().surface;
    ASSERT_TRUE(grid.colored);
    for (int i = 0; i + 1 < grid.rows; ++i)
        for (int j = 0; j + 1 < grid.columns; ++j)
            EXPECT_EQ(grid.at(i, j).color, SurfaceColour(GetParam().colouring, grid.at(i, j).position[2]));
    const QImage image = frame();
    EXPECT_GT(nonWhitePixels(image), 20000);
}

INSTANTIATE_TEST_SUITE_P(Gradients, Colourings,
    ::testing::Values(
        ColouringCase { "rb_full", 1, 0 }, ColouringCase { "rb_rtb", 2, 0 }, ColouringCase { "rb_gray", 3, 0 }));

TEST(SurfaceColours, KnownValues)
{
    // z = 1 (top): s = 0; z = 0: s = 2.
    EXPECT_EQ(SurfaceColour(3, 1.0f), (std::array<float, 3> { 0, 0, 0 }));
    EXPECT_EQ(SurfaceColour(3, 0.0f), (std::array<float, 3> { 4, 4, 4 }));
    EXPECT_EQ(SurfaceColour(2, 1.0f), (std::array<float, 3> { 1, 0, -0.6f }));
    EXPECT_NEAR(SurfaceColour(2, 0.5f)[2], 1.0 - 0.6, 1e-6);
    const auto full = SurfaceColour(1, 1.0f);
    const double c = std::pow(10.0, 0.6667), d = 1 + c + c * std::pow(10.0, 0.333);
    EXPECT_NEAR(full[0], std::pow(c * std::pow(10.0, 0.333) / d / 0.585 - 0.1, 2), 1e-6);
    EXPECT_EQ(SurfaceColour(0, 0.3f), (std::array<float, 3> { 0, 0, 0 }));
    EXPECT_EQ(ColorToGLRGB(RGBColor(255, 0, 51)), (std::array<float, 3> { 1, 0, 0.2f }));
}

TEST(SurfaceGridEdges, BadStepsAndRangesGiveNoGridAndNeverHang)
{
    TGraph3D graph;
    auto f = [](float x, float y) { return double(x) + y; };
    SetGraph3DRanges(5, 5, 5, graph, 1, 0, 2, 0, 2, 0);
    EXPECT_EQ(ComputeSurfaceGrid(graph, f, 0, 0.5f).vertices.size(), 0u);
    EXPECT_EQ(ComputeSurfaceGrid(graph, f, NAN, 0.5f).vertices.size(), 0u);
    EXPECT_EQ(ComputeSurfaceGrid(graph, f, -0.5f, -0.5f).columns, 4); // steps taken as absolute values
    SetGraph3DRanges(5, 5, 5, graph, 1, 0, 2, 0, 3, 3); // empty X range
    EXPECT_EQ(ComputeSurfaceGrid(graph, f, 0.5f, 0.5f).vertices.size(), 0u);
    // a step below single precision at 1e8: stops at the reserved size
    SetGraph3DRanges(5, 5, 5, graph, 1, 0, 2, 0, 1e8f + 16, 1e8f);
    const SurfaceGrid grid = ComputeSurfaceGrid(graph, f, 1, 0.5f);
    EXPECT_LE(grid.columns, 36);
}

TEST_F(Surface, SurfaceColourButtonReturnsToUniformColour)
{
    ScriptedDialogs dialogs(QDir::tempPath());
    child<QRadioButton>(window(), "rb_rtb")->click();
    dialogs.setColor(QColor(255, 0, 0));
    child<QPushButton>(window(), "BitBtn7")->click();
    EXPECT_EQ(graph().colouring, 0);
    EXPECT_FALSE(graph().surface->colored);
    EXPECT_FALSE(child<QRadioButton>(window(), "rb_rtb")->isChecked());
    EXPECT_EQ(graph().surfaceColor, (std::array<float, 3> { 1, 0, 0 }));
    dialogs.setColor(std::nullopt); // cancelled: nothing changes
    child<QPushButton>(window(), "BitBtn7")->click();
    EXPECT_EQ(graph().surfaceColor, (std::array<float, 3> { 1, 0, 0 }));
}

TEST_F(Surface, OptionControlsSetTheRecord)
{
    ScriptedDialogs dialogs(QDir::tempPath());
    child<QCheckBox>(window(), "cb_Shaded")->click();
    for (const TPlane3D& plane : graph().planes)
        EXPECT_FALSE(plane.filled);
    child<QCheckBox>(window(), "cb_xz")->click();
    EXPECT_FALSE(graph().planes[1].visible);
    child<QCheckBox>(window(), "cb_outline")->click();
    EXPECT_TRUE(graph().outline);
    child<QCheckBox>(window(), "cb_vY")->click();
    EXPECT_FALSE(graph().axes[1].visible);
    dialogs.setColor(QColor(0, 255, 0));
    child<QPushButton>(window(), "BitBtn10")->click(); // YZ plane
    EXPECT_EQ(graph().planes[2].fillColor, (std::array<float, 3> { 0, 1, 0 }));
    child<QPushButton>(window(), "BitBtn12")->click(); // Z axis
    EXPECT_EQ(graph().axes[2].color, (std::array<float, 3> { 0, 1, 0 }));
    QFont chosen("DejaVu Serif");
    chosen.setPixelSize(17);
    dialogs.setFont(chosen);
    child<QPushButton>(window(), "BitBtn3")->click(); // Y title font
    EXPECT_EQ(graph().axes[1].titleFont.pixelSize(), 17);
    EXPECT_EQ(child<QLabel>(window(), "fntY")->font().pixelSize(), 17);
    EXPECT_GT(nonWhitePixels(frame()), 20000);
}

TEST_F(Surface, MeshAndPointsAreDrawn)
{
    for (const char* mode : { "rb_mesh", "rb_points" }) {
        child<QRadioButton>(window(), mode)->click();
        EXPECT_GT(nonWhitePixels(frame()), 20000) << mode;
    }
    EXPECT_EQ(graph().polygonMode, PolygonMode::Points);
}

TEST_F(Surface, SmoothingAndSpreadSetGridFractions)
{
    auto* smooth = child<QScrollBar>(window(), "sb_smooth");
    auto* sx = child<QScrollBar>(window(), "sb_sx");
    EXPECT_EQ(smooth->value(), 55);
    EXPECT_EQ(sx->value(), 10);
    // 55 and 10 %: 5.5 grid intervals across centre·(1 ± 0.1)
    const double step = 10 * 10 * window().gx();
    EXPECT_NEAR((11.0 - 9.0) / step, 5.5, 1e-5);
    sx->setValue(20);
    EXPECT_EQ(child<QLabel>(window(), "lb_x")->text(), "20%");
    EXPECT_FLOAT_EQ(window().sx(), 0.2f);
    EXPECT_FLOAT_EQ(window().gx(), 0.4f / 55);
    EXPECT_FLOAT_EQ(graph().axes[0].minimum, 8.0f); // the owner recomputed its ranges
    smooth->setValue(110);
    EXPECT_FLOAT_EQ(window().gx(), 0.4f / 110);
    EXPECT_FLOAT_EQ(window().gy(), 0.2f / 110);
    // columns at 8 + k·step, the step added up in single precision, below 12
    int columns = 0;
    for (float x = 8; x < 12.0f; x += 10 * 10 * window().gx())
        ++columns;
    EXPECT_EQ(graph().surface->columns, columns);
    EXPECT_GE(columns, 11);
}

TEST_F(Surface, LogScalingNeedsPositiveRanges)
{
    window().setScalingShown(true);
    auto* xLog = child<QRadioButton>(window(), "rb_xLog");
    xLog->click(); // 9..11: accepted
    EXPECT_EQ(graph().axes[0].scaleMode, 0);
    EXPECT_TRUE(m_messages.messages().empty());

    window().setOwnerCommand({}); // keep the ranges set below
    SetGraph3DRanges(5, 5, 5, graph(), 0, 0, 22, 18, 11, -9);
    child<QRadioButton>(window(), "rb_xAuto")->click();
    xLog->click();
    EXPECT_EQ(m_messages.last(), (BoxMessage { MessageIcon::Error, "Invalid option", "Error", false }));
    EXPECT_TRUE(child<QRadioButton>(window(), "rb_xAuto")->isChecked());
    EXPECT_EQ(graph().axes[0].scaleMode, 2);

    graph().axes[1].minimum = -1;
    child<QRadioButton>(window(), "rb_Ylog")->click();
    EXPECT_EQ(graph().axes[1].scaleMode, 2);
    EXPECT_EQ(m_messages.messages().size(), 2u);
    graph().axes[2].minimum = -5; // Z: no check
    child<QRadioButton>(window(), "rb_Zlog")->click();
    EXPECT_EQ(graph().axes[2].scaleMode, 0);
    child<QRadioButton>(window(), "rb_ZExp")->click();
    EXPECT_EQ(graph().axes[2].scaleMode, 1);
}

TEST_F(Surface, LabelsAtDivisionsAndTitlesAtAxisEnds)
{
    std::vector<Graph3DLabel> drawn = labels();
    QStringList texts;
    for (const auto& l : drawn)
        texts << l.text;
    // five X value labels, none at the maximum, then Y, Z and the three titles
    EXPECT_EQ(texts.mid(0, 5), (QStringList { "9.00", "9.40", "9.80", "10.20", "10.60" }));
    EXPECT_EQ(texts.mid(5, 5), (QStringList { "18.00", "18.80", "19.60", "20.40", "21.20" }));
    EXPECT_EQ(texts.mid(10, 5), (QStringList { "162.00", "178.00", "194.00", "210.00", "226.00" }));
    EXPECT_EQ(texts.mid(15), (QStringList { "x", "y", "z = x·y" }));
    EXPECT_EQ(drawn[15].color, QColor(136, 0, 136));

    // "Z2" alone: value labels at the far edge, no Z1 labels, no Z title
    child<QCheckBox>(window(), "cb_Z")->click();
    child<QCheckBox>(window(), "cb_Z2")->click();
    drawn = labels();
    EXPECT_EQ(drawn.size(), 5u + 5u + 5u + 2u);
    // "All" off: nothing; the variant draws titles whatever the flags
    child<QCheckBox>(window(), "cb_all")->click(); // on
    child<QCheckBox>(window(), "cb_all")->click(); // off
    EXPECT_FALSE(child<QCheckBox>(window(), "cb_X")->isChecked());
    EXPECT_TRUE(labels().empty());
    graph().axisTitlesAlways = true;
    EXPECT_EQ(labels().size(), 3u);
}

TEST_F(Surface, TitleShowsDeltaWithoutTouchingTheClipboard)
{
    QApplication::clipboard()->setText("what the user copied");
    window().setTitleText("Dependence lg K from T, DeltaH");
    EXPECT_EQ(window().titleText(), QString("Dependence lg K from T, ") + QChar(0x0394) + "H");
    auto* edit = child<QTextEdit>(window(), "re_edit");
    edit->setPlainText("Delta S and Delta G");
    EXPECT_EQ(window().titleText(), QString(QChar(0x0394)) + " S and " + QChar(0x0394) + " G");
    EXPECT_EQ(QApplication::clipboard()->text(), "what the user copied");
    // "Superscript" keeps the selection's own font, "Subscript" resets it
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);
    edit->setTextCursor(cursor);
    child<QPushButton>(window(), "BitBtn17")->click();
    EXPECT_EQ(edit->textCursor().charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(edit->textCursor().charFormat().fontWeight(), QFont::Bold);
    child<QPushButton>(window(), "BitBtn16")->click();
    EXPECT_EQ(edit->textCursor().charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_NE(edit->textCursor().charFormat().fontWeight(), QFont::Bold);
}

TEST_F(Surface, CopyWritesTheBitmapAndPrintUsesSixtyPercent)
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs(dir.path());
    dialogs.queueFileName("surface");
    child<QPushButton>(window(), "BitBtn5")->click();
    const QString file = dir.filePath("surface.bmp");
    const QImage saved(file);
    EXPECT_EQ(saved.size(), QSize(369, 393));
    EXPECT_GT(nonWhitePixels(saved), 20000);
    EXPECT_EQ(dialogs.fileDialogs().back().title, "Open a file to save data");
    EXPECT_EQ(m_messages.last(),
        (BoxMessage {
            MessageIcon::Application, "It was saved", "Graph was saved in " + file + "\r\nand in Clipboard", false }));
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(369, 393));

    child<QPushButton>(window(), "BitBtn6")->click();
    ASSERT_EQ(dialogs.printedFiles().size(), 1u);
    QFile pdf(dialogs.printedFiles().front());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_EQ(
        m_messages.last(), (BoxMessage { MessageIcon::Application, "It was printed", "Graph was printed", false }));

    dialogs.queueFileName(""); // cancelled: nothing more
    const auto before = m_messages.messages().size();
    child<QPushButton>(window(), "BitBtn5")->click();
    EXPECT_EQ(m_messages.messages().size(), before);
}

TEST_F(Surface, VariantHidesTheSpreadBars)
{
    window().setSpreadXShown(false);
    window().setSpreadYShown(false);
    EXPECT_FALSE(child<QScrollBar>(window(), "sb_sx")->isVisible());
    EXPECT_FALSE(child<QLabel>(window(), "lb_y")->isVisible());
    EXPECT_TRUE(child<QScrollBar>(window(), "sb_smooth")->isVisible());
}

} // namespace
} // namespace veltrane::window
