#include "common/window/graph3d_panel.h"

#include <QLabel>
#include <QOpenGLContext>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <GL/gl.h>

#include "common/window/graph3d.h"

namespace veltrane::window {
namespace {

// Draws the labels of the last frame over the OpenGL picture: a plain raster
// widget, so that screen, grab() and printing all show them.
class LabelOverlay : public QWidget {
public:
    explicit LabelOverlay(Graph3DPanel& panel)
        : QWidget(&panel)
        , m_panel(panel)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        DrawGraph3DLabels(painter, m_panel.labels());
    }

private:
    Graph3DPanel& m_panel;
};

} // namespace

Graph3DPanel::Graph3DPanel(QWidget* parent)
    : QOpenGLWidget(parent)
{
    SetupPixelFormat(*this);
    m_noContext = new QLabel("OpenGL is not available on this display:\nthe 3D graph cannot be drawn.", this);
    m_noContext->setAlignment(Qt::AlignCenter);
    m_noContext->setWordWrap(true);
    m_noContext->hide();
    m_overlay = new LabelOverlay(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_noContext);
}

Graph3DPanel::~Graph3DPanel()
{
    if (m_graph)
        ReleaseGraph3D(*m_graph);
}

void Graph3DPanel::setGraph(TGraph3D* graph)
{
    m_graph = graph;
    update();
}

void Graph3DPanel::initializeGL()
{
    m_ready = context() && context()->isValid();
}

void Graph3DPanel::resizeGL(int, int)
{
    m_overlay->setGeometry(rect());
    if (m_graph)
        m_graph->panelHeight = height();
}

void Graph3DPanel::paintGL()
{
    if (!m_graph) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_labels.clear();
        m_overlay->update();
        return;
    }
    m_graph->panelHeight = height();
    m_labels = RenderGraph3D(*m_graph, devicePixelRatioF());
    m_overlay->setGeometry(rect());
    m_overlay->update();
}

void Graph3DPanel::showEvent(QShowEvent* event)
{
    QOpenGLWidget::showEvent(event);
    QTimer::singleShot(0, this, &Graph3DPanel::checkContext);
}

void Graph3DPanel::checkContext()
{
    m_noContext->setVisible(!isValid());
}

QImage FramebufferImage(QOpenGLWidget& view)
{
    QImage image = view.grabFramebuffer();
    if (image.isNull()) {
        image = QImage(view.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
    if (image.size() != view.size())
        image = image.scaled(view.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(1.0);
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage Graph3DPanel::renderImage()
{
    QImage image = FramebufferImage(*this);
    if (!isValid())
        return image;
    QPainter painter(&image);
    DrawGraph3DLabels(painter, m_labels);
    return image;
}

} // namespace veltrane::window
