/*
 * Draws a surface z = f(x, y) with axes, grid planes and labels in fixed-function OpenGL.
 * ComputeSurfaceGrid() samples the function into a cube based on −1 to 1, compileSurface() turns
 * the grid into a display list at the next frame, and RenderGraph3D() replays the list and returns
 * projected labels for DrawGraph3DLabels() to paint. All state sits in TGraph3D. Call
 * InitGraph3D() first, because it resets that state, then set the ranges before building the
 * surface, which is scaled by them; DrawGraph3D() asks for the repaint and ReleaseGraph3D() ends
 * the use.
 */
#include "common/window/graph3d.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <cmath>

#include <GL/gl.h>
#include <GL/glu.h>

#include "common/model/number_text.h"
#include "common/window/graph3d_panel.h"

namespace veltrane::window {
namespace {

// Largest grid a surface may have; a finer one is refused (left empty).
constexpr std::size_t kMaxVertices = 1'000'000;

std::array<float, 3> sub(const std::array<float, 3>& a, const std::array<float, 3>& b)
{
    return { a[0] - b[0], a[1] - b[1], a[2] - b[2] };
}

// Sets the fixed state the renderer works with; repeated each frame because the
// labels' painter shares the context.
void applyFixedState(const TGraph3D& graph)
{
    if (QOpenGLContext* context = QOpenGLContext::currentContext()) {
        QOpenGLFunctions* f = context->functions();
        // A shader program, buffer or attribute array left bound by the painter would take over
        // from the fixed pipeline and its glVertex and glNormal calls.
        f->glUseProgram(0);
        f->glBindBuffer(GL_ARRAY_BUFFER, 0);
        f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        for (GLuint i = 0; i < 8; ++i)
            f->glDisableVertexAttribArray(i);
        f->glActiveTexture(GL_TEXTURE0);
    }
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // There is no perspective, only this scale. A cube corner lies √3 ≈ 1.73 from the centre,
    // about 1.04 after scaling, against a clip limit of 1; a larger factor would cut corners off
    // at more angles.
    glScalef(0.6f, 0.6f, 0.6f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    // The light is placed while the modelview matrix is still the identity. OpenGL transforms the
    // position at this call, so the light stays put for the viewer while the graph turns; set
    // after the rotations, it would turn along.
    const GLfloat position[] = { 1, 1, 1, 1 };
    const GLfloat ambient[] = { 0.01f, 0.01f, 0.1f, 1 };
    const GLfloat diffuse[] = { 0.2f, 0.2f, 0.2f, 1 };
    const GLfloat specular[] = { 1, 1, 1, 1 };
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    const GLfloat mAmbient[] = { 0.02f, 0.02f, 0.02f, 1 };
    const GLfloat mDiffuse[] = { 0.2f, 0.2f, 0.2f, 1 };
    const GLfloat mSpecular[] = { 0.5f, 0.5f, 0.5f, 1 };
    const GLfloat mEmission[] = { 0.3f, 0.3f, 0.3f, 1 };
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, mAmbient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, mDiffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, mSpecular);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, mEmission);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 16);
    // Lets glColor set the ambient and diffuse material, so the surface colours show under
    // lighting. Specular, emission and shininess stay as set above.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);

    // Angles are in degrees. The last matrix acts first, so a vertex turns about z, then y, then
    // x; another order gives another view for the same angles.
    glRotatef(graph.rotation[0], 1, 0, 0);
    glRotatef(graph.rotation[1], 0, 1, 0);
    glRotatef(graph.rotation[2], 0, 0, 1);
}

// Needs a current context, which is why it runs inside a frame and not when the surface is built.
void compileSurface(TGraph3D& graph)
{
    if (graph.surfaceCompiled)
        return;
    // Set before the work, so an empty surface or a failed list is not tried again on each frame,
    // only after the next BuildGraph3DSurface().
    graph.surfaceCompiled = true;
    if (graph.surfaceList >= 0) {
        glDeleteLists(static_cast<GLuint>(graph.surfaceList), 1);
        graph.surfaceList = -1;
    }
    if (!graph.surface)
        return;
    const SurfaceGrid& grid = *graph.surface;
    const GLuint list = glGenLists(1);
    // glGenLists() returns 0 on failure; surfaceList is then still -1 and the frame is drawn
    // without a surface.
    if (list == 0)
        return;
    graph.surfaceList = static_cast<int>(list);
    glNewList(list, GL_COMPILE);
    // One strip joins two neighbouring rows. The last row and last column are left out, because
    // they hold normals and colours borrowed from neighbouring cells, and their common corner has
    // none: 11 rows give 9 strips, over rows 0 to 9.
    for (int i = 0; i + 2 < grid.rows; ++i) {
        glBegin(GL_TRIANGLE_STRIP);
        for (int j = 0; j + 1 < grid.columns; ++j) {
            for (int r : { i, i + 1 }) {
                const SurfaceVertex& v = grid.at(r, j);
                // Without a colour of its own the list takes the current one, so surfaceColor, set
                // before glCallList(), applies and can change without a rebuild.
                if (grid.colored)
                    glColor3fv(v.color.data());
                glNormal3fv(v.normal.data());
                glVertex3fv(v.position.data());
            }
        }
        glEnd();
    }
    glEndList();
}

// Adds one segment; call it between glBegin(GL_LINES) and glEnd().
void line(float x1, float y1, float z1, float x2, float y2, float z2)
{
    glVertex3f(x1, y1, z1);
    glVertex3f(x2, y2, z2);
}

// Maps step k of n onto the cube: k = 0 gives −1, k = n gives 1, and k = 1 of 5 gives −0.6. n must
// not be 0; the callers reach this only from loops that need n > 0.
float gridPosition(int k, int n)
{
    return -1.0f + static_cast<float>(k) * 2.0f / static_cast<float>(n);
}

} // namespace

// Red is in the lowest byte and blue in the third: 0x0000FF gives { 1, 0, 0 } and 0xFF0000 gives {
// 0, 0, 1 }.
std::array<float, 3> ColorToGLRGB(TColor color)
{
    return { static_cast<float>(color & 0xFF) / 255.0f, static_cast<float>((color >> 8) & 0xFF) / 255.0f,
        static_cast<float>((color >> 16) & 0xFF) / 255.0f };
}

QSurfaceFormat PixelFormat(bool alpha)
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRenderableType(QSurfaceFormat::OpenGL);
    // Display lists, glBegin and fixed lighting are absent from a core profile, so the
    // compatibility profile is required.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setDepthBufferSize(24);
    format.setAlphaBufferSize(alpha ? 8 : -1);
    return format;
}

void SetupPixelFormat(QOpenGLWidget& view, bool alpha)
{
    view.setFormat(PixelFormat(alpha));
}

void InitGraph3D(Graph3DPanel& panel, const QFont& numberFont, int panelHeight, TGraph3D& graph,
    const std::array<float, 4>& background)
{
    // The display list belongs to the other panel's context, and the reset below would lose its
    // number, so it is released first.
    if (graph.panel && graph.panel != &panel)
        ReleaseGraph3D(graph);
    // Qt takes a widget's format into account only before its context is created, so a panel
    // already in use keeps the one it has.
    if (!panel.isVisible() && !panel.context())
        SetupPixelFormat(panel);
    // Ranges, rotation, surface and titles set earlier are all lost here.
    graph = TGraph3D {};
    graph.background = background;
    graph.panel = &panel;
    graph.numberFont = numberFont;
    graph.panelHeight = panelHeight;
    const QFont panelFont = panel.font();
    const std::array<std::array<float, 3>, 3> colours { { { 1, 0, 0 }, { 0, 0.5f, 0 }, { 0, 0, 1 } } };
    for (std::size_t a = 0; a < graph.axes.size(); ++a) {
        graph.axes[a].color = colours[a];
        graph.axes[a].titleFont = panelFont;
        graph.axes[a].symbolFont = panelFont;
    }
    // The panel receives the address of the graph, so the graph must stay in place until
    // ReleaseGraph3D() passes nullptr.
    panel.setGraph(&graph);
}

// Angles are only stored; applyFixedState() applies them at the next frame, and the display list
// remains valid.
void RotateGraph3D(TGraph3D& graph, float angleX, float angleY, float angleZ)
{
    graph.rotation = { angleX, angleY, angleZ };
}

// Mind the order of the arguments: divisions run x, y, z, but the limits run z, y, x with each
// maximum before its minimum. A surface already built keeps its old scaling until it is built
// again.
void SetGraph3DRanges(int xDivisions, int yDivisions, int zDivisions, TGraph3D& graph, float zMax, float zMin,
    float yMax, float yMin, float xMax, float xMin)
{
    graph.axes[0].divisions = xDivisions;
    graph.axes[1].divisions = yDivisions;
    graph.axes[2].divisions = zDivisions;
    graph.axes[0].minimum = xMin;
    graph.axes[0].maximum = xMax;
    graph.axes[1].minimum = yMin;
    graph.axes[1].maximum = yMax;
    graph.axes[2].minimum = zMin;
    graph.axes[2].maximum = zMax;
}

// Takes the height in the cube, not the function value. The result may leave the range 0 to 1 and
// is passed to OpenGL unclamped.
std::array<float, 3> SurfaceColour(int colouring, float z)
{
    // Runs downwards from the top: z = 1 gives 0, z = 0 gives 2 and z = −1 gives 4.
    const double s = 2.0 * (1.0 - z);
    switch (colouring) {
    case 1: {
        // a1 and a2 are shares of the total d and the third channel uses the rest. At the top, s =
        // 0 gives d ≈ 15.6, a1 ≈ 0.64 and a2 ≈ 0.30, so about { 0.99, 0.07, −6.2 }, which is red.
        // Lower down 10^(s·s) outgrows the other terms, both shares shrink and blue takes over.
        const double c = std::pow(10.0, 0.6667);
        const double d = std::pow(10.0, s * s) + c * std::pow(10.0, s) + c * std::pow(10.0, 0.333);
        const double a1 = c * std::pow(10.0, 0.333) / d;
        const double a2 = c * std::pow(10.0, s) / d;
        return { static_cast<float>(std::pow(a1 / 0.585 - 0.1, 2)), static_cast<float>(std::pow(a2 / 0.585 - 0.1, 3)),
            static_cast<float>(std::pow((1 - a1 - a2 - 0.296894) * 7.9, 3)) };
    }
    case 2:
        return { static_cast<float>(1 - s * s), 0.0f, static_cast<float>(s * s * s * s - 0.6) };
    case 3:
        return { static_cast<float>(s * s), static_cast<float>(s * s), static_cast<float>(s * s) };
    default:
        return { 0, 0, 0 };
    }
}

// Returns an empty grid, which draws nothing, for a missing function, a step that is zero or not
// finite, equal x or y limits, or too many vertices. The sign of a step is ignored.
SurfaceGrid ComputeSurfaceGrid(TGraph3D& graph, const SurfaceFunction& f, float xStep, float yStep)
{
    SurfaceGrid grid;
    const float xs = std::fabs(xStep), ys = std::fabs(yStep);
    TAxe3D& X = graph.axes[0];
    TAxe3D& Y = graph.axes[1];
    TAxe3D& Z = graph.axes[2];
    // Written as !(xs > 0) so that NaN is refused as well as 0.
    if (!f || !(xs > 0) || !(ys > 0) || !std::isfinite(xs) || !std::isfinite(ys))
        return grid;
    // Only the four corners are sampled, and the result goes into the z axis, so its labels
    // follow. Inner values may leave the cube: with corners from 2 to 6, kz is 0.5 and a value of
    // 8 lands at 0.5 · (8 − 2) − 1 = 2.
    if (graph.automaticZ) {
        const double corners[]
            = { f(X.minimum, Y.minimum), f(X.minimum, Y.maximum), f(X.maximum, Y.minimum), f(X.maximum, Y.maximum) };
        Z.minimum = static_cast<float>(*std::min_element(std::begin(corners), std::end(corners)));
        Z.maximum = static_cast<float>(*std::max_element(std::begin(corners), std::end(corners)));
    }
    const double kx = 2.0 / (static_cast<double>(X.maximum) - X.minimum);
    const double ky = 2.0 / (static_cast<double>(Y.maximum) - Y.minimum);
    const double kz = 2.0 / (static_cast<double>(Z.maximum) - Z.minimum);
    // Equal limits make the factor infinite.
    if (!std::isfinite(kx) || !std::isfinite(ky))
        return grid;
    // An upper estimate with 20 spare steps. 1000 steps each way count as 1020 · 1020 = 1,040,400
    // vertices and are refused; 900 each way count as 846,400 and pass.
    const double rowsEstimate = std::trunc(std::fabs(Y.maximum - Y.minimum) / ys) + 20;
    const double columnsEstimate = std::trunc(std::fabs(X.maximum - X.minimum) / xs) + 20;
    if (rowsEstimate * columnsEstimate > static_cast<double>(kMaxVertices))
        return grid;

    // The loops stop at the reserved size too: a step lost in single precision
    // beside a large value would otherwise never reach the end.
    const auto maxColumns = static_cast<std::size_t>(columnsEstimate);
    const auto maxRows = static_cast<std::size_t>(rowsEstimate);
    std::vector<float> xValues, yValues;
    // x stops before its maximum, while y runs up to one step further: from 0 to 10 in steps of 1
    // this gives 10 columns (0 to 9) and 11 rows (0 to 10).
    for (float x = X.minimum; x < X.maximum && xValues.size() < maxColumns; x += xs)
        xValues.push_back(x);
    const float yEnd = Y.maximum + ys;
    for (float y = Y.minimum; y < yEnd && yValues.size() < maxRows; y += ys)
        yValues.push_back(y);
    grid.rows = static_cast<int>(yValues.size());
    grid.columns = static_cast<int>(xValues.size());
    grid.colored = graph.colouring != 0;
    grid.vertices.resize(yValues.size() * xValues.size());
    for (std::size_t i = 0; i < yValues.size(); ++i) {
        for (std::size_t j = 0; j < xValues.size(); ++j) {
            const float x = xValues[j], y = yValues[i];
            // Stored row by row, a row having one y. For x from 0 to 20, kx is 0.1 and x = 5 lands
            // at −0.5.
            SurfaceVertex& v = grid.vertices[i * xValues.size() + j];
            v.position = { static_cast<float>(kx * (x - X.minimum) - 1), static_cast<float>(ky * (y - Y.minimum) - 1),
                static_cast<float>(kz * (f(x, y) - Z.minimum) - 1) };
        }
    }
    auto vertex = [&](int r, int c) -> SurfaceVertex& {
        return grid.vertices[static_cast<std::size_t>(r) * xValues.size() + static_cast<std::size_t>(c)];
    };
    // Each cell writes its normal and colour to three corners, and later cells overwrite earlier
    // ones. A vertex is corner a of its own cell last, so outside the last row and column it ends
    // with that cell's values; nothing is averaged.
    for (int i = 0; i + 1 < grid.rows; ++i) {
        for (int j = 0; j + 1 < grid.columns; ++j) {
            SurfaceVertex& a = vertex(i, j);
            SurfaceVertex& b = vertex(i + 1, j);
            SurfaceVertex& c = vertex(i, j + 1);
            const auto u = sub(a.position, b.position);
            const auto w = sub(b.position, c.position);
            std::array<float, 3> n { u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0] };
            float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            // A triangle without area keeps a zero normal instead of dividing by zero.
            if (length == 0)
                length = 1;
            for (float& e : n)
                e /= length;
            a.normal = b.normal = c.normal = n;
            if (grid.colored) {
                const auto colour = SurfaceColour(graph.colouring, a.position[2]);
                a.color = b.color = c.color = colour;
            }
        }
    }
    return grid;
}

// Makes no OpenGL call, so no context need be current. The old list stays until the next frame,
// where the cleared flag makes compileSurface() replace it.
void BuildGraph3DSurface(TGraph3D& graph, const SurfaceFunction& f, float xStep, float yStep)
{
    graph.surface = std::make_shared<const SurfaceGrid>(ComputeSurfaceGrid(graph, f, xStep, yStep));
    graph.surfaceCompiled = false;
}

// Only schedules a repaint; the drawing happens later, when Qt paints the panel.
void DrawGraph3D(TGraph3D& graph)
{
    if (graph.panel)
        graph.panel->update();
}

QString AxisLabelText(const TAxe3D& axis, double value)
{
    switch (axis.labelFormat) {
    case LabelFormat::Fixed:
        // Large values switch to exponential form: with a labelPrecision of 3, 999 stays fixed and
        // 1000 does not.
        if (std::fabs(value) < std::pow(10.0, axis.labelPrecision))
            return QString::fromStdString(FixedText(value, axis.labelDecimals));
        return QString::fromStdString(ExponentialText(value, axis.labelPrecision));
    case LabelFormat::General:
        return QString::fromStdString(GeneralText(value, axis.labelPrecision));
    case LabelFormat::Exponent:
        return QString::fromStdString(ExponentialText(value, axis.labelPrecision));
    }
    return {};
}

// Needs the panel's context to be current. Labels are returned rather than painted, because a
// QPainter changes the OpenGL state this frame relies on.
std::vector<Graph3DLabel> RenderGraph3D(TGraph3D& graph, double devicePixelRatio)
{
    applyFixedState(graph);
    compileSurface(graph);
    const TAxe3D& X = graph.axes[0];
    const TAxe3D& Y = graph.axes[1];
    const TAxe3D& Z = graph.axes[2];

    glClearColor(graph.background[0], graph.background[1], graph.background[2], graph.background[3]);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Axes, ticks and planes are drawn unlit, so they show exactly the colours set.
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    // The depth range is reversed because the projection does not flip z: greater z after rotation
    // now gets smaller depth and counts as nearer to the viewer. With the usual range the back
    // would cover the front.
    glDepthRange(1, 0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glLineStipple(1, 0xFFFF);
    glDisable(GL_LINE_STIPPLE);

    // Axis lines.
    auto axisLine = [](const TAxe3D& axis, float width) {
        glLineWidth(width);
        glColor3fv(axis.color.data());
    };
    if (X.visible) {
        axisLine(X, X.axisWidth);
        glBegin(GL_LINES);
        line(-1, -1, -1, 1, -1, -1);
        glEnd();
    }
    if (Y.visible) {
        axisLine(Y, Y.axisWidth);
        glBegin(GL_LINES);
        line(-1, -1, -1, -1, 1, -1);
        glEnd();
    }
    // Set even when the z axis is hidden, because the second z axis below uses the same width and
    // colour.
    axisLine(Z, Z.axisWidth);
    glBegin(GL_LINES);
    if (Z.visible)
        line(-1, -1, -1, -1, -1, 1);
    if (graph.secondZAxis && !graph.secondZLabelsOnly)
        line(1, 1, -1, 1, 1, 1);
    glEnd();
    // The three edges that meet at (1, 1, 1), opposite the corner where the axes start. The line
    // width is still that of the z axis.
    if (graph.outline) {
        glColor3f(0, 0, 0);
        glBegin(GL_LINES);
        line(-1, 1, 1, 1, 1, 1);
        line(1, -1, 1, 1, 1, 1);
        line(1, 1, -1, 1, 1, 1);
        glEnd();
    }

    GLdouble modelview[16], projection[16];
    GLint viewport[4];
    // Read after the rotation is in place; nothing below changes the matrices, so the labels fit
    // the lines drawn.
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);

    // Ticks.
    if (X.visible && X.divisions > 0) {
        axisLine(X, X.tickWidth);
        glBegin(GL_LINES);
        // Ticks include both ends, whereas valueLabels stops one short: with 5 divisions from 0 to
        // 20 there are ticks at 0, 4 … 20 but numbers only up to 16. The axis title goes at that
        // free end.
        for (int k = 0; k <= X.divisions; ++k) {
            const float x = gridPosition(k, X.divisions);
            line(x, -1, -1, x, -1 + X.tickLength, -1);
        }
        glEnd();
    }
    if (Y.visible && Y.divisions > 0) {
        axisLine(Y, Y.tickWidth);
        glBegin(GL_LINES);
        for (int k = 0; k <= Y.divisions; ++k) {
            const float y = gridPosition(k, Y.divisions);
            line(-1, y, -1, -1 + Y.tickLength, y, -1);
        }
        glEnd();
    }
    if (Z.visible && Z.divisions > 0) {
        axisLine(Z, Z.tickWidth);
        glBegin(GL_LINES);
        for (int k = 0; k <= Z.divisions; ++k) {
            const float z = gridPosition(k, Z.divisions);
            line(-1, -1, z, -1 + Z.tickLength, -1, z);
            if (graph.secondZAxis && !graph.secondZLabelsOnly)
                line(1, 1, z, 1 + Z.tickLength, 1, z);
        }
        glEnd();
    }

    // Planes: XY at z = −1, XZ at y = −1, YZ at x = −1.
    glEnable(GL_LINE_STIPPLE);
    for (std::size_t p = 0; p < graph.planes.size(); ++p) {
        const TPlane3D& plane = graph.planes[p];
        if (!plane.visible)
            continue;
        glLineStipple(1, plane.stipple);
        glLineWidth(plane.gridWidth);
        if (plane.filled) {
            glColor3fv(plane.fillColor.data());
            glBegin(GL_QUADS);
            // The fill lies just outside the cube, so it does not compete in depth with the grid
            // lines at −1.
            const float e = -1.01f;
            if (p == 0) {
                glVertex3f(-1, -1, e);
                glVertex3f(1, -1, e);
                glVertex3f(1, 1, e);
                glVertex3f(-1, 1, e);
            } else if (p == 1) {
                glVertex3f(-1, e, -1);
                glVertex3f(1, e, -1);
                glVertex3f(1, e, 1);
                glVertex3f(-1, e, 1);
            } else {
                glVertex3f(e, -1, -1);
                glVertex3f(e, 1, -1);
                glVertex3f(e, 1, 1);
                glVertex3f(e, -1, 1);
            }
            glEnd();
        }
        glColor3fv(plane.gridColor.data());
        glBegin(GL_LINES);
        const int nx = X.gridLines, ny = Y.gridLines, nz = Z.gridLines;
        if (p == 0) {
            // The line at +1 is left out: 4 lines fall at −1, −0.5, 0 and 0.5. With nx = 0 the
            // loop does not run, so gridPosition() never divides by zero.
            for (int k = 0; k < nx; ++k) {
                const float x = gridPosition(k, nx);
                line(x, -1, -1, x, 1, -1);
            }
            for (int k = 0; k < ny; ++k) {
                const float y = gridPosition(k, ny);
                line(-1, y, -1, 1, y, -1);
            }
        } else if (p == 1) {
            for (int k = 0; k < nx; ++k) {
                const float x = gridPosition(k, nx);
                line(x, -1, -1, x, -1, 1);
            }
            for (int k = 0; k < nz; ++k) {
                const float z = gridPosition(k, nz);
                line(-1, -1, z, 1, -1, z);
            }
        } else {
            for (int k = 0; k < ny; ++k) {
                const float y = gridPosition(k, ny);
                line(-1, y, -1, -1, y, 1);
            }
            for (int k = 0; k < nz; ++k) {
                const float z = gridPosition(k, nz);
                line(-1, -1, z, -1, 1, z);
            }
        }
        glEnd();
    }

    // Surface.
    glLineStipple(1, 0xFFFF);
    glDisable(GL_LINE_STIPPLE);
    glLineWidth(1);
    // Applies to a surface without vertex colours; a coloured list overrides it.
    glColor3fv(graph.surfaceColor.data());
    glPolygonMode(GL_FRONT_AND_BACK,
        graph.polygonMode == PolygonMode::Filled      ? GL_FILL
            : graph.polygonMode == PolygonMode::Lines ? GL_LINE
                                                      : GL_POINT);
    glPointSize(5);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    if (graph.surfaceList >= 0)
        glCallList(static_cast<GLuint>(graph.surfaceList));
    // Fill mode, lighting and depth range go back to the OpenGL defaults for whatever draws next
    // in this context.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_LIGHTING);
    glDepthRange(0, 1);
    glFlush();

    // Labels, projected with the matrices of the frame.
    std::vector<Graph3DLabel> labels;
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // gluProject() counts device pixels from the bottom, labels need logical pixels from the top.
    // With a ratio of 2, a panelHeight of 400 and a window point (301, 100), the label goes to
    // (150, 350). A point that cannot be projected gets no label.
    auto project = [&](float x, float y, float z, QPointF& at) {
        GLdouble wx = 0, wy = 0, wz = 0;
        if (gluProject(x, y, z, modelview, projection, viewport, &wx, &wy, &wz) != GL_TRUE)
            return false;
        at = QPointF(std::trunc(wx / ratio), graph.panelHeight - std::trunc(wy / ratio));
        return true;
    };
    // point turns a position from −1 to 1 into a place on the panel, so the same code serves all
    // axes; xShift moves the numbers sideways, 20 pixels to the left for y.
    auto valueLabels = [&](std::size_t a, auto point, int xShift) {
        const TAxe3D& axis = graph.axes[a];
        for (int k = 0; k < axis.divisions; ++k) {
            const float t = gridPosition(k, axis.divisions);
            QPointF at;
            if (!point(t, at))
                continue;
            const double value = axis.minimum + k * (static_cast<double>(axis.maximum) - axis.minimum) / axis.divisions;
            labels.push_back({ QPoint(static_cast<int>(at.x()) + xShift, static_cast<int>(at.y())),
                AxisLabelText(axis, value), graph.numberFont, graph.numberFont, Qt::black, false });
        }
    };
    auto title = [&](std::size_t a, float x, float y, float z) {
        const TAxe3D& axis = graph.axes[a];
        QPointF at;
        if (!project(x, y, z, at))
            return;
        const TColor c = axis.titleColor;
        labels.push_back({ at.toPoint(), axis.title, axis.titleFont, axis.symbolFont,
            QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF), true });
    };
    if (graph.labels[0])
        valueLabels(
            0, [&](float t, QPointF& at) { return project(t, -1, -1, at); }, 0);
    if (graph.labels[1])
        valueLabels(
            1, [&](float t, QPointF& at) { return project(-1, t, -1, at); }, -20);
    if (graph.labels[2])
        valueLabels(
            2, [&](float t, QPointF& at) { return project(-1, -1, t, at); }, 0);
    // These numbers depend neither on labels[2] nor on secondZLabelsOnly, which suppresses just
    // the line and its ticks.
    if (graph.secondZAxis)
        valueLabels(
            2, [&](float t, QPointF& at) { return project(1, 1, t, at); }, 0);
    if (graph.labels[0] || graph.axisTitlesAlways)
        title(0, 1, -1, -1);
    if (graph.labels[1] || graph.axisTitlesAlways)
        title(1, -1, 1, -1);
    if (graph.labels[2] || graph.axisTitlesAlways)
        title(2, -1, -1, 1);
    return labels;
}

// The marks _ and ^ are not drawn; they move the baseline down or up by 5, and the shift lasts
// until the opposite mark. In "a_1^b" the 1 is lowered and b is back on the line. The painter
// leaves with the font it came with.
void DrawMarkedText(QPainter& painter, int x, int y, const QString& text, const QFont& symbolFont)
{
    const QFont font = painter.font();
    int baseline = 0;
    int left = x;
    for (QChar c : text) {
        if (c == QLatin1Char('_')) {
            baseline += 5;
            continue;
        }
        if (c == QLatin1Char('^')) {
            baseline -= 5;
            continue;
        }
        // Every D becomes a Delta, so a marked text cannot show a plain D.
        const bool delta = c == QLatin1Char('D');
        const QString glyph = delta ? QString(QChar(0x0394)) : QString(c);
        if (delta) {
            // A Greek capital Delta in the size of the symbol font; the family
            // falls back to one that has the letter.
            QFont symbol = font;
            // Qt reports a point size of −1 for a font set in pixels, hence the second branch.
            if (symbolFont.pointSizeF() > 0)
                symbol.setPointSizeF(symbolFont.pointSizeF());
            else if (symbolFont.pixelSize() > 0)
                symbol.setPixelSize(symbolFont.pixelSize());
            painter.setFont(symbol);
        }
        // Measured anew for each character, since a Delta may have another size. y is the top of
        // the text but drawText() expects the baseline, so the ascent is added.
        const QFontMetrics metrics(painter.font());
        painter.drawText(QPoint(left, y + baseline + metrics.ascent()), glyph);
        left += metrics.horizontalAdvance(glyph);
        if (delta)
            painter.setFont(font);
    }
}

void DrawGraph3DLabels(QPainter& painter, const std::vector<Graph3DLabel>& labels)
{
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Graph3DLabel& label : labels) {
        painter.setPen(label.color);
        painter.setFont(label.font);
        if (label.marked) {
            DrawMarkedText(painter, label.topLeft.x(), label.topLeft.y(), label.text, label.symbolFont);
        } else {
            const QFontMetrics metrics(label.font);
            painter.drawText(QPoint(label.topLeft.x(), label.topLeft.y() + metrics.ascent()), label.text);
        }
    }
}

// Can be called again: with no panel left it only resets fields. The function result and the list
// are dropped, while ranges and titles stay.
void ReleaseGraph3D(TGraph3D& graph)
{
    if (graph.panel) {
        if (graph.surfaceList >= 0 && graph.panel->context()) {
            // A display list can be deleted only with its own context current. If the panel never
            // got a context, this step is skipped.
            graph.panel->makeCurrent();
            glDeleteLists(static_cast<GLuint>(graph.surfaceList), 1);
            graph.panel->doneCurrent();
        }
        graph.panel->setGraph(nullptr);
    }
    graph.surfaceList = -1;
    graph.surface.reset();
    graph.surfaceCompiled = false;
    graph.panel = nullptr;
}

} // namespace veltrane::window
