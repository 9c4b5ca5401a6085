#include "proteon/window/molecule_view.h"

#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QScreen>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include <GL/gl.h>
#include <GL/glu.h>

#include "common/window/graph3d.h"
#include "common/window/graph3d_panel.h"

namespace veltrane::proteon {
namespace {

constexpr int kSphereSlices = 20;
constexpr int kSphereStacks = 20;
constexpr float kBondWidth = 3.f; // pixels at zoom 1
constexpr GLushort kHydrogenBondPattern = 0x0F0F;

void SetLight(GLenum light, const LightSettings& s)
{
    glLightfv(light, GL_AMBIENT, s.ambient.data());
    glLightfv(light, GL_DIFFUSE, s.diffuse.data());
    glLightfv(light, GL_SPECULAR, s.specular.data());
    glLightfv(light, GL_POSITION, s.position.data());
}

} // namespace

TStruct::TStruct(const TView& view, QWidget* parent)
    : QOpenGLWidget(parent)
    , m_view(view)
{
    window::SetupPixelFormat(*this);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(60, 50);
}

TStruct::~TStruct()
{
    if (m_quadric && context()) {
        makeCurrent();
        gluDeleteQuadric(m_quadric);
        doneCurrent();
    }
}

bool TStruct::load(const std::filesystem::path& file)
{
    auto read = LoadMoleculeStructure(file);
    m_file = file;
    m_loaded = read.ok();
    m_structure = m_loaded ? std::move(read).value() : MoleculeStructure {};
    m_state.reset();
    update();
    return m_loaded;
}

void TStruct::clear()
{
    m_loaded = false;
    m_structure = {};
    m_file.clear();
    m_state.reset();
    update();
}

void TStruct::initializeGL()
{
    m_ready = context() && context()->isValid();
    if (!m_ready)
        return;
    m_quadric = gluNewQuadric();
    m_ready = m_quadric != nullptr;
}

void TStruct::setLights()
{
    // The lights are placed in eye coordinates, before any turn of the model.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    SetLight(GL_LIGHT0, m_view.lights[0]);
    SetLight(GL_LIGHT1, m_view.lights[1]);
}

void TStruct::setMaterial(int element)
{
    if (element < 1 || element > kElementCount)
        return;
    const MaterialSettings& m = m_view.elements[static_cast<std::size_t>(element - 1)];
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, m.ambient.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, m.diffuse.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, m.specular.data());
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(m.shininess, 0.f, 128.f));
}

void TStruct::paintGL()
{
    const auto& bg = m_view.background;
    glClearColor(bg[0], bg[1], bg[2], 1.f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!m_loaded || !m_ready || height() <= 0)
        return;
    setLights();

    // Orthographic box x −a..a, y −1..1, z 1..40 with the model 20 units away,
    // scaled so that the atoms fill the view at zoom 1; the turn about x belongs
    // to the projection, the turn about y to the model.
    const double aspect = static_cast<double>(width()) / height();
    const double scale = ModelScale(m_structure.atoms, aspect, m_state.zoom());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-aspect, aspect, -1.0, 1.0, 1.0, 40.0);
    glTranslated(0.0, 0.0, -20.0);
    glScaled(scale, scale, scale);
    glRotated(2.0 * m_state.angleX(), 1.0, 0.0, 0.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(2.0 * m_state.angleY(), 0.0, 1.0, 0.0);
    glEnable(GL_DEPTH_TEST);

    // Bonds: lines whose ends carry the materials of their atoms.
    glLineWidth(std::max(0.f, kBondWidth * static_cast<float>(m_state.zoom() * devicePixelRatioF())));
    glColor3f(1.f, 1.f, 1.f);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    auto elementOf = [this](int atom) {
        const auto& atoms = m_structure.atoms;
        return atom >= 1 && atom <= static_cast<int>(atoms.size()) ? atoms[static_cast<std::size_t>(atom - 1)].element
                                                                   : 0;
    };
    for (const Bond& bond : m_structure.bonds) {
        for (const BondSegment& s : BondSegments(bond)) {
            if (s.stippled) {
                glEnable(GL_LINE_STIPPLE);
                glLineStipple(1, kHydrogenBondPattern);
            }
            glBegin(GL_LINES);
            glNormal3f(0.f, 0.f, 1.f);
            setMaterial(elementOf(bond.first));
            glVertex3f(s.from[0], s.from[1], s.from[2]);
            setMaterial(elementOf(bond.second));
            glVertex3f(s.to[0], s.to[1], s.to[2]);
            glEnd();
            if (s.stippled)
                glDisable(GL_LINE_STIPPLE);
        }
    }
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_BLEND);

    // Atoms: a sphere of the element's radius.
    for (const Atom& atom : m_structure.atoms) {
        const auto element = Element(atom.element);
        if (!element)
            continue;
        glPushMatrix();
        glTranslatef(atom.x, atom.y, atom.z);
        setMaterial(atom.element);
        gluSphere(m_quadric, element->radius, kSphereSlices, kSphereStacks);
        glPopMatrix();
    }
}

void TStruct::mousePressEvent(QMouseEvent* event)
{
    m_state.mouseDown(event->position().toPoint().x(), event->position().toPoint().y());
    QOpenGLWidget::mousePressEvent(event);
}

void TStruct::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (m_state.mouseMove(p.x(), p.y(), event->buttons().testFlag(Qt::RightButton)))
        update();
}

void TStruct::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_onDoubleClick)
        m_onDoubleClick();
}

void TStruct::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y();
    if (steps == 0)
        return;
    if (m_state.wheel(steps > 0, rect().contains(event->position().toPoint()))) {
        // a step below zero shows nothing; the zoom then stays at 0
        m_state.settleZoom();
        update();
    }
    event->accept();
}

QImage TStruct::renderImage()
{
    return window::FramebufferImage(*this);
}

QWidget* MakeMoleculePanel(const QString& name, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setMinimumSize(120, 80);
    panel->setToolTip("Turn the molecule with the right mouse button, zoom with the wheel; double-click to enlarge");
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(1, 1, 1, 1);
    return panel;
}

Tfrm_mol::Tfrm_mol(const TView& view, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("frm_mol");
    setWindowTitle("Structure of ");
    auto* panel = new QWidget(this);
    panel->setObjectName("pn_mol");
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    m_view = new TStruct(view, panel);
    m_view->setObjectName("pb_mol");
    panelLayout->addWidget(m_view);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    resize(677, 442);
}

void Tfrm_mol::showAcid(const std::filesystem::path& dataFolder, const QString& name)
{
    m_view->load(MoleculeFilePath(dataFolder, name.toStdString()));
    setWindowTitle("Structure of " + name);
    if (!isVisible()) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        show();
    }
    raise();
    activateWindow();
}

} // namespace veltrane::proteon
