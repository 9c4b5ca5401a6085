#include "common/window/dynamic_display.h"

#include <QActionGroup>
#include <QMenu>
#include <QOpenGLContext>
#include <cmath>

#include <GL/gl.h>
#include <GL/glu.h>

#include "common/window/graph3d.h"

namespace veltrane::window {
namespace {

constexpr float kBondWidth = 2.5f;
constexpr int kProteonInterval = 80;
constexpr int kElectrolytesInterval = 100;

void Red()
{
    glColor3f(1, 0, 0);
}
void Green()
{
    glColor3f(0, 1, 0);
}
void Blue()
{
    glColor3f(0, 0, 1);
}
void DarkBlue()
{
    glColor3f(0, 0, 0.1f);
}

void SphereAt(GLUquadric* q, float x, float y, float z, float radius, int slices, int stacks)
{
    glPushMatrix();
    glTranslatef(x, y, z);
    gluSphere(q, radius, slices, stacks);
    glPopMatrix();
}

struct Point3 {
    float x, y, z;
};

void Bonds(const Point3& from, std::initializer_list<Point3> to)
{
    glLineWidth(kBondWidth);
    glBegin(GL_LINES);
    for (const Point3& p : to) {
        glVertex3f(from.x, from.y, from.z);
        glVertex3f(p.x, p.y, p.z);
    }
    glEnd();
}

void HydrogenPoints(std::initializer_list<Point3> at, float size)
{
    glPointSize(size);
    glEnable(GL_POINT_SMOOTH);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glBegin(GL_POINTS);
    for (const Point3& p : at)
        glVertex3f(p.x, p.y, p.z);
    glEnd();
}

} // namespace

int SpeedInterval(DisplaySpeed speed)
{
    switch (speed) {
    case DisplaySpeed::Fast:
        return 80;
    case DisplaySpeed::Medium:
        return 150;
    case DisplaySpeed::Slow:
        return 700;
    }
    return 150;
}

ModelSizes SizesOf(ModelStyle style, int hydrogenDisplay)
{
    const bool ball = style == ModelStyle::BallAndStick;
    ModelSizes s {};
    s.rO = ball ? 0.03f : 0.09f;
    s.rCl = ball ? 0.05f : 0.15f;
    s.rNa = ball ? 0.04f : 0.12f;
    if (hydrogenDisplay == 2)
        s.rH = ball ? 5.0f : 10.0f;
    else
        s.rH = ball ? 0.02f : 0.04f;
    s.dOH = 0.08f;
    s.dClO = 0.14f;
    s.a = ball ? 0.09f : 0.12f;
    s.dH = ball ? 0.1f : 0.096f;
    return s;
}

DynamicDisplay::DynamicDisplay(DynamicScene scene, QWidget* parent)
    : DynamicDisplay(scene, ClockSeed(), parent)
{
}

DynamicDisplay::DynamicDisplay(DynamicScene scene, std::uint32_t seed, QWidget* parent)
    : QOpenGLWidget(parent)
    , m_solution(scene, seed)
{
    SetupPixelFormat(*this);
    m_timer = new QTimer(this);
    m_timer->setObjectName("Timer1");
    connect(m_timer, &QTimer::timeout, this, &DynamicDisplay::tick);
    switch (scene) {
    case DynamicScene::SodiumPerchlorate:
        m_timer->setInterval(SpeedInterval(m_speed));
        m_timer->start();
        break;
    case DynamicScene::ProteonWater:
        m_speed = DisplaySpeed::Fast;
        m_timer->setInterval(kProteonInterval);
        break;
    case DynamicScene::ElectrolytesWater:
        m_timer->setInterval(kElectrolytesInterval);
        break;
    }
}

DynamicDisplay::~DynamicDisplay()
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

void DynamicDisplay::release()
{
    if (m_lists != 0)
        glDeleteLists(m_lists, 3);
    m_lists = 0;
    for (GLUquadric*& q : m_quadrics) {
        if (q)
            gluDeleteQuadric(q);
        q = nullptr;
    }
    m_glReady = false;
}

void DynamicDisplay::setStyle(ModelStyle style)
{
    if (style == m_style)
        return;
    m_style = style;
    buildLists();
    update();
    emit stateChanged();
}

void DynamicDisplay::setHydrogenDisplay(int display)
{
    display = display == 2 ? 2 : 1;
    if (display == m_hydrogenDisplay)
        return;
    m_hydrogenDisplay = display;
    buildLists();
    update();
    emit stateChanged();
}

void DynamicDisplay::setSpeed(DisplaySpeed speed)
{
    m_speed = speed;
    m_timer->setInterval(SpeedInterval(speed));
    emit stateChanged();
}

void DynamicDisplay::stop()
{
    m_timer->stop();
    emit stateChanged();
}

void DynamicDisplay::activate()
{
    m_timer->start();
    emit stateChanged();
}

void DynamicDisplay::setPanelColor(const QColor& color)
{
    m_panelColor = color;
    update();
}

QColor DynamicDisplay::captionColor() const
{
    return m_hydrogenDisplay == 2 ? palette().color(QPalette::Button) : QColor(Qt::cyan);
}

QColor DynamicDisplay::backgroundColor() const
{
    if (m_solution.scene() != DynamicScene::SodiumPerchlorate)
        return m_panelColor;
    return m_hydrogenDisplay == 2 ? palette().color(QPalette::Button) : QColor(Qt::cyan);
}

void DynamicDisplay::tick()
{
    m_solution.step();
    ++m_frames;
    update();
}

void DynamicDisplay::initializeGL()
{
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        release();
        doneCurrent();
    });
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    m_glReady = true;
    buildLists();
}

void DynamicDisplay::resizeGL(int width, int height)
{
    m_solution.setPanelSize(width, height);
}

void DynamicDisplay::buildLists()
{
    if (!m_glReady)
        return;
    const bool current = QOpenGLContext::currentContext() == context();
    if (!current)
        makeCurrent();
    if (m_lists != 0)
        glDeleteLists(m_lists, 3);
    for (GLUquadric*& q : m_quadrics) {
        if (q)
            gluDeleteQuadric(q);
        q = gluNewQuadric();
    }
    m_lists = glGenLists(3);
    if (m_solution.scene() == DynamicScene::SodiumPerchlorate)
        compileSaltLists();
    else
        compileWaterList();
    ++m_listBuilds;
    if (!current)
        doneCurrent();
}

void DynamicDisplay::compileWaterList()
{
    GLUquadric* q = m_quadrics[0];
    glNewList(m_lists, GL_COMPILE);
    Red();
    gluSphere(q, 0.1, 10, 10);
    Bonds({ 0, 0, 0 }, { { 0.2f, 0.2f, 0 }, { -0.2f, 0.2f, 0 } });
    Blue();
    SphereAt(q, 0.2f, 0.2f, 0, 0.066f, 10, 10);
    SphereAt(q, -0.2f, 0.2f, 0, 0.066f, 10, 10);
    glEndList();
}

void DynamicDisplay::compileSaltLists()
{
    const ModelSizes s = SizesOf(m_style, m_hydrogenDisplay);
    const bool ball = m_style == ModelStyle::BallAndStick;
    const bool spheres = m_hydrogenDisplay == 1;
    const GLuint water = m_lists;
    const GLuint perchlorate = m_lists + 1;
    const GLuint sodium = m_lists + 2;

    // Water: O at the origin, the hydrogens at (+-dOH, dOH, 0).
    GLUquadric* q = m_quadrics[0];
    glNewList(water, GL_COMPILE);
    Red();
    gluSphere(q, s.rO, spheres ? 15 : 8, spheres ? 10 : 8);
    const Point3 h1 { s.dOH, s.dOH, 0 };
    const Point3 h2 { -s.dOH, s.dOH, 0 };
    DarkBlue();
    if (ball)
        Bonds({ 0, 0, 0 }, { h1, h2 });
    if (spheres) {
        SphereAt(q, h1.x, h1.y, h1.z, s.rH, 10, 10);
        SphereAt(q, h2.x, h2.y, h2.z, s.rH, 10, 10);
    } else {
        HydrogenPoints({ h1, h2 }, s.rH);
    }
    glEndList();

    // Perchlorate: Cl at the origin, four oxygens around it.
    q = m_quadrics[1];
    const float d = s.dClO;
    glNewList(perchlorate, GL_COMPILE);
    Green();
    gluSphere(q, s.rCl, 15, 10);
    Red();
    const std::array<Point3, 4> oxygens { { { d, -0.4f * d, -0.4f * d }, { -d, -0.4f * d, -0.4f * d },
        { 0, 1.2f * d, -0.4f * d }, { 0, 0, 1.2f * d } } };
    for (std::size_t i = 0; i < oxygens.size(); ++i) {
        const int slices = spheres ? (i == 0 ? 15 : 10) : 10;
        const int stacks = spheres ? 10 : 7;
        SphereAt(q, oxygens[i].x, oxygens[i].y, oxygens[i].z, s.rO, slices, stacks);
    }
    if (ball) {
        DarkBlue();
        Bonds({ 0, 0, 0 },
            { { d, -0.4f * d, -0.4f * d }, { -d, -0.4f * d, -0.4f * d }, { 0, 1.35f * d, -0.4f * d },
                { 0, 0, 1.2f * d } });
    }
    glEndList();

    // Hydrated sodium: Na at the origin with six waters, hydrogens pointing away.
    q = m_quadrics[2];
    const float a = s.a;
    const std::array<Point3, 6> sites { { { a, a, 0 }, { -a, a, 0 }, { -a, -a, 0 }, { a, -a, 0 }, { 0, 0, a },
        { 0, 0, -a } } };
    glNewList(sodium, GL_COMPILE);
    Blue();
    gluSphere(q, s.rNa, spheres ? 15 : 7, spheres ? 10 : 5);
    if (spheres) {
        constexpr float kRadian = 3.14159265f / 180.0f;
        const float s75 = std::sin(75 * kRadian) * s.dH;
        const float c75 = std::cos(75 * kRadian) * s.dH;
        const float s30 = std::sin(30 * kRadian) * s.dH;
        const float c30 = std::cos(30 * kRadian) * s.dH;
        for (std::size_t i = 0; i < sites.size(); ++i) {
            const Point3& o = sites[i];
            std::array<Point3, 2> h {};
            if (i < 4) {
                const float sx = o.x > 0 ? 1.0f : -1.0f;
                const float sy = o.y > 0 ? 1.0f : -1.0f;
                h = { { { o.x + sx * s75, o.y + sy * c75, 0 }, { o.x + sx * c75, o.y + sy * s75, 0 } } };
            } else {
                const float sz = o.z > 0 ? 1.0f : -1.0f;
                h = { { { o.x + s30, 0, o.z + sz * c30 }, { o.x - s30, 0, o.z + sz * c30 } } };
            }
            Red();
            SphereAt(q, o.x, o.y, o.z, s.rO, 10, 10);
            DarkBlue();
            for (const Point3& p : h)
                SphereAt(q, p.x, p.y, p.z, s.rH, 10, 10);
            if (ball) {
                Bonds({ 0, 0, 0 }, { o });
                Bonds(o, { h[0], h[1] });
            }
        }
    } else {
        if (ball) {
            DarkBlue();
            Bonds({ 0, 0, 0 }, { sites[0], sites[1], sites[2], sites[3], sites[4], sites[5] });
        }
        glRotatef(45, 0, 0, 1);
        for (int i = 0; i < 4; ++i) {
            glRotatef(90, 0, 0, 1);
            glPushMatrix();
            glTranslatef(a, 0, 0);
            glRotatef(-90, 0, 0, 1);
            glCallList(water);
            glPopMatrix();
        }
        glRotatef(-45, 0, 0, 1);
        glRotatef(90, 0, 1, 0);
        for (int i = 0; i < 2; ++i) {
            glRotatef(180, 0, 1, 0);
            glPushMatrix();
            glTranslatef(a, 0, 0);
            glRotatef(-90, 0, 0, 1);
            glCallList(water);
            glPopMatrix();
        }
    }
    glEndList();
}

void DynamicDisplay::paintGL()
{
    if (!m_solution.isPlaced())
        m_solution.setPanelSize(width(), height());
    const QColor background = backgroundColor();
    glClearColor(background.redF(), background.greenF(), background.blueF(), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POINT_SMOOTH);
    if (m_lists == 0)
        return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glScalef(-1.0f / m_solution.edge(), 1, 1);
    for (const ParticleSet& set : m_solution.sets())
        for (const Particle& p : set.particles) {
            glPushMatrix();
            glTranslatef(p.x, p.y, p.z);
            glRotatef(p.ax, 1, 0, 0);
            glRotatef(p.ay, 0, 1, 0);
            glRotatef(p.az, 0, 0, 1);
            glCallList(m_lists + static_cast<GLuint>(set.list));
            glPopMatrix();
        }
}

QMenu* MakeDynamicDisplayMenu(DynamicDisplay& display, QWidget* parent)
{
    auto* menu = new QMenu("&Dynamic display    ", parent);
    menu->setObjectName("mi_dynamicDisplay");
    auto item = [menu](const char* name, const QString& text, bool checkable) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        action->setCheckable(checkable);
        return action;
    };
    QAction* stop = item("mi_stop", "&Stop", false);
    QAction* ball = item("mi_ballStick", "Ball and Stick", true);
    QAction* space = item("mi_spaceFilling", "Space Filling", true);
    QAction* fast = item("mi_fast", "Speed - fast", true);
    QAction* medium = item("mi_medium", "Speed - medium", true);
    QAction* slow = item("mi_slow", "Speed - slow", true);
    QAction* hydrogen = item("mi_hDisplay", "H display 2", false);
    auto* styles = new QActionGroup(menu);
    styles->addAction(ball);
    styles->addAction(space);
    auto* speeds = new QActionGroup(menu);
    for (QAction* a : { fast, medium, slow })
        speeds->addAction(a);

    QObject::connect(stop, &QAction::triggered, &display, [&display] {
        if (display.isRunning())
            display.stop();
        else
            display.activate();
    });
    QObject::connect(ball, &QAction::triggered, &display, [&display] { display.setStyle(ModelStyle::BallAndStick); });
    QObject::connect(space, &QAction::triggered, &display, [&display] { display.setStyle(ModelStyle::SpaceFilling); });
    QObject::connect(fast, &QAction::triggered, &display, [&display] { display.setSpeed(DisplaySpeed::Fast); });
    QObject::connect(medium, &QAction::triggered, &display, [&display] { display.setSpeed(DisplaySpeed::Medium); });
    QObject::connect(slow, &QAction::triggered, &display, [&display] { display.setSpeed(DisplaySpeed::Slow); });
    QObject::connect(hydrogen, &QAction::triggered, &display, [&display] { display.toggleHydrogenDisplay(); });

    auto follow = [=, &display] {
        stop->setText(display.isRunning() ? "&Stop" : "&Activate");
        ball->setChecked(display.style() == ModelStyle::BallAndStick);
        space->setChecked(display.style() == ModelStyle::SpaceFilling);
        fast->setChecked(display.speed() == DisplaySpeed::Fast);
        medium->setChecked(display.speed() == DisplaySpeed::Medium);
        slow->setChecked(display.speed() == DisplaySpeed::Slow);
        hydrogen->setText(display.hydrogenDisplay() == 1 ? "H display 2" : "H display 1");
    };
    QObject::connect(&display, &DynamicDisplay::stateChanged, menu, follow);
    follow();
    return menu;
}

} // namespace veltrane::window
