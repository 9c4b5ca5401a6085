#include "common/window/title_panels.h"

#include "common/window/program_window.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>

#include <GL/gl.h>
#include <GL/glu.h>

#include "common/window/graph3d.h"
#include "common/window/widgets.h"

namespace veltrane::window {
namespace {

void SetLight(GLenum light, GLenum what, std::array<float, 4> value)
{
    glLightfv(light, what, value.data());
}

void SetMaterial(GLenum face, GLenum what, std::array<float, 4> value)
{
    glMaterialfv(face, what, value.data());
}

void IdentityMatrices()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// A quad in the set-up's pixel coordinates, the texture once over it.
void PixelQuad(float side)
{
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(1, 0);
    glVertex2f(side, 0);
    glTexCoord2f(1, 1);
    glVertex2f(side, side);
    glTexCoord2f(0, 1);
    glVertex2f(0, side);
    glEnd();
}

void LinearFiltering()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

} // namespace

void RunWhileShown(QTabWidget* tabs, QWidget* page, QTimer* timer)
{
    if (!tabs || !page || !timer)
        return;
    const QPointer<QTimer> ticks(timer);
    RunWhileTabShown(*tabs, *page, [ticks](bool shown) {
        if (!ticks)
            return;
        if (!shown)
            ticks->stop();
        else if (!ticks->isActive())
            ticks->start();
    });
}

TitlePage::TitlePage(const QStringList& scope, PanelMaker makePanel, QWidget* parent)
    : QWidget(parent)
    , m_makePanel(std::move(makePanel))
{
    setObjectName(QStringLiteral("ts_title"));
    m_layout = new QVBoxLayout(this);
    for (int i = 0; i < scope.size(); ++i) {
        QLabel* l
            = MakeLabel(scope[i], this, i == 0 ? QStringLiteral("lb_title") : QStringLiteral("lb_scope%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        if (i == 0) {
            QFont big = l->font();
            big.setPointSize(big.pointSize() + 8);
            big.setBold(true);
            l->setFont(big);
        } else {
            l->setWordWrap(true);
        }
        m_layout->addWidget(l);
    }
    QTimer::singleShot(0, this, [this] { panel(); });
}

TitlePanel& TitlePage::panel()
{
    if (!m_panel) {
        m_panel = m_makePanel(this);
        m_panel->setObjectName(QStringLiteral("pn_title"));
        m_layout->addWidget(m_panel, 1);
        QTabWidget* tabs = nullptr;
        for (QWidget* w = parentWidget(); w && !tabs; w = w->parentWidget())
            tabs = qobject_cast<QTabWidget*>(w);
        RunWhileShown(tabs, this, m_panel->timer());
    }
    return *m_panel;
}

TitlePanel::TitlePanel(QWidget* parent)
    : QOpenGLWidget(parent)
{
    SetupPixelFormat(*this);
    m_timer = new QTimer(this);
    m_timer->setObjectName("Timer1");
    m_timer->setInterval(kInterval);
    connect(m_timer, &QTimer::timeout, this, &TitlePanel::frame);
}

void TitlePanel::frame()
{
    advance();
    ++m_frames;
    update();
}

// ---------------------------------------------------------------- bubbles

BubblePanel::BubblePanel(QWidget* parent)
    : TitlePanel(parent)
{
}

BubblePanel::BubblePanel(std::uint32_t seed, QWidget* parent)
    : TitlePanel(parent)
    , m_field(seed)
{
}

BubblePanel::~BubblePanel()
{
    if (context()) {
        // Released here, while the members live; the context's own signal
        // would come too late.
        disconnect(context(), &QOpenGLContext::aboutToBeDestroyed, this, nullptr);
        makeCurrent();
        release();
        doneCurrent();
    }
}

void BubblePanel::release()
{
    if (m_quadric)
        gluDeleteQuadric(m_quadric);
    m_quadric = nullptr;
}

void BubblePanel::advance()
{
    m_field.step();
}

void BubblePanel::initializeGL()
{
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        release();
        doneCurrent();
    });
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glEnable(GL_CULL_FACE);
    IdentityMatrices();
    const std::array<float, 4> ambient { 0.44314f, 0.44314f, 1, 1 };
    const std::array<float, 4> white { 1, 1, 1, 1 };
    SetLight(GL_LIGHT0, GL_POSITION, { 0.5f, 0.5f, -0.5f, 1 });
    SetLight(GL_LIGHT1, GL_POSITION, { -0.3f, -0.3f, -0.5f, 1 });
    for (const GLenum light : std::array<GLenum, 2> { GL_LIGHT0, GL_LIGHT1 }) {
        SetLight(light, GL_AMBIENT, ambient);
        SetLight(light, GL_SPECULAR, white);
        SetLight(light, GL_DIFFUSE, white);
    }
    SetMaterial(GL_FRONT, GL_AMBIENT, { 0.2451f, 0.54314f, 0.99608f, 1 });
    SetMaterial(GL_FRONT, GL_DIFFUSE, { 0.8f, 0.8f, 0.8f, 1 });
    SetMaterial(GL_FRONT, GL_SPECULAR, white);
    SetMaterial(GL_FRONT, GL_EMISSION, { 0, 0, 0, 1 });
    glMaterialf(GL_FRONT, GL_SHININESS, 20);
    release();
    m_quadric = gluNewQuadric();
}

void BubblePanel::paintGL()
{
    glClearColor(0.1f, 0.2176f, 0.935f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!m_quadric)
        return;
    IdentityMatrices();
    for (const Bubble& bubble : m_field.bubbles()) {
        glPushMatrix();
        glTranslatef(bubble.x, bubble.y, 0);
        gluSphere(m_quadric, bubble.r, 20, 20);
        glPopMatrix();
    }
}

// ---------------------------------------------------------- water surface

WaterSurfacePanel::WaterSurfacePanel(QWidget* parent)
    : TitlePanel(parent)
{
}

WaterSurfacePanel::WaterSurfacePanel(std::uint32_t seed, QWidget* parent)
    : TitlePanel(parent)
    , m_scene(seed)
{
}

WaterSurfacePanel::~WaterSurfacePanel()
{
    if (context()) {
        // Released here, while the members live; the context's own signal
        // would come too late.
        disconnect(context(), &QOpenGLContext::aboutToBeDestroyed, this, nullptr);
        makeCurrent();
        release();
        doneCurrent();
    }
}

void WaterSurfacePanel::setCaption(const QStringList& lines)
{
    m_caption = lines;
    m_captionReady = false;
    update();
}

void WaterSurfacePanel::release()
{
    if (m_texturesReady)
        glDeleteTextures(2, m_textures.data());
    m_textures = { 0, 0 };
    m_texturesReady = false;
    for (CaptionLine& line : m_captionLines)
        if (line.texture != 0)
            glDeleteTextures(1, &line.texture);
    m_captionLines = {};
    m_captionReady = false;
}

void WaterSurfacePanel::advance()
{
    m_scene.step();
}

void WaterSurfacePanel::initializeGL()
{
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        release();
        doneCurrent();
    });
}

// The two textures are drawn in a 257 x 257 frame buffer of their own, whatever
// the panel's size: the clouds as seven octaves of value noise added up, the
// sprite as a lit sphere.
void WaterSurfacePanel::makeTextures()
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    QOpenGLFramebufferObject buffer(257, 257, format);
    if (!buffer.isValid() || !buffer.bind())
        return;
    glGenTextures(2, m_textures.data());
    m_texturesReady = true;

    glViewport(0, 0, 257, 257);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glScalef(1.0f / 128.0f, -1.0f / 128.0f, 1);
    glTranslatef(-128, -128, 0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Texture 1: the octaves added up, then tinted three times.
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glColor4f(1, 1, 1, 1);
    GLuint octave = 0;
    glGenTextures(1, &octave);
    glBindTexture(GL_TEXTURE_2D, octave);
    LinearFiltering();
    float amplitude = 0.7f;
    for (int a = 128; a >= 2; a /= 2) {
        const int side = 256 / a;
        const std::vector<std::uint8_t> texels = CloudOctave(a, amplitude);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, side, side, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, texels.data());
        PixelQuad(256);
        amplitude *= 0.6f;
    }
    glDeleteTextures(1, &octave);
    glBindTexture(GL_TEXTURE_2D, m_textures[0]);
    LinearFiltering();
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_INTENSITY, 0, 0, 256, 256, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (int i = 0; i < 3; ++i) {
        glColor3f(1 - 0.2f * static_cast<float>(i), 1 - 0.2f * static_cast<float>(i), 1 - 0.1f * static_cast<float>(i));
        PixelQuad(256);
    }
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, 256, 256, 0);
    glDisable(GL_TEXTURE_2D);

    // Texture 2: a lit sphere of radius 0.25 fills the 64 x 64 pixels at (96, 96).
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    IdentityMatrices();
    const std::array<float, 4> white { 1, 1, 1, 1 };
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    SetLight(GL_LIGHT0, GL_POSITION, { -0.4f, 0.8f, 0.8f, 0.5f });
    SetLight(GL_LIGHT0, GL_AMBIENT, white);
    SetLight(GL_LIGHT0, GL_DIFFUSE, white);
    SetLight(GL_LIGHT0, GL_SPECULAR, white);
    SetMaterial(GL_FRONT_AND_BACK, GL_AMBIENT, { 0.00392f, 0.35686f, 0.28235f, 1 });
    SetMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE, { 0.26667f, 0.73333f, 0.77255f, 1 });
    SetMaterial(GL_FRONT_AND_BACK, GL_SPECULAR, white);
    SetMaterial(GL_FRONT_AND_BACK, GL_EMISSION, { 0, 0, 0, 1 });
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 20);
    glEnable(GL_COLOR_MATERIAL);
    glColor4f(0.2f, 0.2f, 0.2f, 0.9f);
    glBlendFunc(GL_SRC_ALPHA_SATURATE, GL_ONE);
    GLUquadric* sphere = gluNewQuadric();
    gluSphere(sphere, 0.25, 50, 50);
    gluDeleteQuadric(sphere);
    glBindTexture(GL_TEXTURE_2D, m_textures[1]);
    LinearFiltering();
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 96, 96, 64, 64, 0);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    buffer.release();
}

void WaterSurfacePanel::paintGL()
{
    if (!m_texturesReady) {
        makeTextures();
        // The widget's own frame buffer and size again.
        context()->functions()->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
        const qreal ratio = devicePixelRatioF();
        glViewport(0, 0, static_cast<GLsizei>(width() * ratio), static_cast<GLsizei>(height() * ratio));
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    IdentityMatrices();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    drawSky();
    if (m_texturesReady) {
        drawSprites();
        drawWater();
    }
    drawCaption();
    // The blended passes leave the alpha channel below 1 in places; the panel
    // is opaque.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void WaterSurfacePanel::drawSky()
{
    const float g = m_scene.cloudOffset();
    glBegin(GL_QUADS);
    glColor3f(0.09412f, 0.38039f, 0.68235f);
    glVertex3f(-1, 1, 1);
    glColor3f(0.14118f, 0.21961f, 0.46275f);
    glVertex3f(1, 1, 1);
    glColor3f(0.21961f, 0.52549f, 0.78824f);
    glVertex3f(1, -0.9f, 1);
    glColor3f(0.38039f, 0.67059f, 0.91373f);
    glVertex3f(-1, -0.9f, 1);
    glEnd();
    if (!m_texturesReady)
        return;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_textures[0]);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor3f(0.4f, 0.4f, 0.4f);
    glBegin(GL_QUADS);
    glTexCoord2f(g, 0.4f * g);
    glVertex3f(-1, 1, 1);
    glTexCoord2f(g + 1, 0.4f * g);
    glVertex3f(1, 1, 1);
    glTexCoord2f(g + 1, 0.4f * g + 1);
    glVertex3f(1, -0.9f, 1);
    glTexCoord2f(g, 0.4f * g + 1);
    glVertex3f(-1, -0.9f, 1);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

void WaterSurfacePanel::drawSprites()
{
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_textures[1]);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_COLOR, GL_ONE);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    for (const SpriteBubble& b : m_scene.sprites()) {
        const float depth = 0.5f * b.z;
        const float stretch = b.s * b.w;
        glTexCoord2f(0, 1);
        glVertex3f(b.x - b.s, b.y + b.s + stretch, depth);
        glTexCoord2f(1, 1);
        glVertex3f(b.x + b.s, b.y + b.s + stretch, depth);
        glTexCoord2f(1, 0);
        glVertex3f(b.x + b.s, b.y - b.s - stretch, depth);
        glTexCoord2f(0, 0);
        glVertex3f(b.x - b.s, b.y - b.s - stretch, depth);
    }
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

void WaterSurfacePanel::drawWater()
{
    const std::array<float, 4> blue { 0.12549f, 0.32941f, 0.50196f, 1 };
    const std::array<float, 4> white { 1, 1, 1, 1 };
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    SetLight(GL_LIGHT0, GL_POSITION, { -0.2f, 0, 0.2f, 2 });
    SetLight(GL_LIGHT0, GL_AMBIENT, blue);
    SetMaterial(GL_FRONT, GL_AMBIENT, blue);
    SetMaterial(GL_FRONT, GL_DIFFUSE, blue);
    SetMaterial(GL_FRONT, GL_SPECULAR, white);
    glMaterialf(GL_FRONT, GL_SHININESS, 1.2f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-1.2f, -1.1f, 0);
    glScalef(2.4f, 1, 1);
    glRotatef(-40, 1, 0, 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    auto surface = [this] {
        for (int row = 1; row <= 47; ++row) {
            glBegin(GL_TRIANGLE_STRIP);
            for (int column = 1; column <= 47; ++column)
                for (int r : { row, row + 1 }) {
                    const WaterScene::Vertex& v = m_scene.vertex(r, column);
                    glNormal3f(v.nx, v.nz, v.ny);
                    glVertex3f(v.x, v.y, v.z);
                }
            glEnd();
        }
    };
    surface();
    // The reflection of the clouds.
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_textures[0]);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    glEnable(GL_COLOR_MATERIAL);
    glColor4f(1, 1, 1, 0.5f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    surface();
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);
    glDisable(GL_NORMALIZE);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glLoadIdentity();
}

// The caption's lines drawn as white text (bold 35-pixel Arial) on
// transparent images, one texture each.
void WaterSurfacePanel::makeCaptionTextures()
{
    for (CaptionLine& line : m_captionLines)
        if (line.texture != 0)
            glDeleteTextures(1, &line.texture);
    m_captionLines = {};
    QFont font("Arial");
    font.setPixelSize(35);
    font.setBold(true);
    const QFontMetrics metrics(font);
    for (int i = 0; i < 3 && i < m_caption.size(); ++i) {
        if (m_caption[i].isEmpty())
            continue;
        CaptionLine& line = m_captionLines[static_cast<std::size_t>(i)];
        line.width = metrics.horizontalAdvance(m_caption[i]) + 2;
        line.height = metrics.height();
        line.ascent = metrics.ascent();
        QImage image(line.width, line.height, QImage::Format_RGBA8888);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(QPointF(1, line.ascent), m_caption[i]);
        }
        glGenTextures(1, &line.texture);
        glBindTexture(GL_TEXTURE_2D, line.texture);
        LinearFiltering();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(
            GL_TEXTURE_2D, 0, GL_RGBA, line.width, line.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.constBits());
    }
    m_captionReady = true;
}

// Three lines of text added to the picture in (1, 0.5, 0.5) at half weight,
// their base lines starting at (-0.9, 0.7), (-0.8, 0.5) and (-0.7, 0.3).
void WaterSurfacePanel::drawCaption()
{
    if (!m_captionReady)
        makeCaptionTextures();
    if (width() <= 0 || height() <= 0)
        return;
    const std::array<std::array<float, 2>, 3> origins { { { -0.9f, 0.7f }, { -0.8f, 0.5f }, { -0.7f, 0.3f } } };
    const float toX = 2.0f / static_cast<float>(width());
    const float toY = 2.0f / static_cast<float>(height());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor4f(1, 0.5f, 0.5f, 0.5f);
    for (std::size_t i = 0; i < m_captionLines.size(); ++i) {
        const CaptionLine& line = m_captionLines[i];
        if (line.texture == 0)
            continue;
        const float left = origins[i][0];
        const float right = left + static_cast<float>(line.width) * toX;
        const float top = origins[i][1] + static_cast<float>(line.ascent) * toY;
        const float bottom = origins[i][1] - static_cast<float>(line.height - line.ascent) * toY;
        glBindTexture(GL_TEXTURE_2D, line.texture);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2f(left, top);
        glTexCoord2f(1, 0);
        glVertex2f(right, top);
        glTexCoord2f(1, 1);
        glVertex2f(right, bottom);
        glTexCoord2f(0, 1);
        glVertex2f(left, bottom);
        glEnd();
    }
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

} // namespace veltrane::window
