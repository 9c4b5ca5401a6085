#pragma once
// The drawing panel of a 3D surface graph: an OpenGL widget (compatibility
// context, so that the fixed-function drawing works) that draws its TGraph3D on
// every paint. When no OpenGL context can be made the panel stays empty and says so.

#include <QImage>
#include <QOpenGLWidget>
#include <vector>

#include "common/window/graph3d.h"

class QLabel;

namespace veltrane::window {

//! An OpenGL view's picture read back now, at its logical size (white when
//! it has no context).
QImage FramebufferImage(QOpenGLWidget& view);

class Graph3DPanel : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit Graph3DPanel(QWidget* parent = nullptr);
    ~Graph3DPanel() override;

    void setGraph(TGraph3D* graph);
    TGraph3D* graph() const { return m_graph; }
    //! Whether an OpenGL context was made (known once the panel was shown).
    bool hasContext() const { return m_ready; }
    //! The labels of the last frame (drawn over the OpenGL picture by a child overlay).
    const std::vector<Graph3DLabel>& labels() const { return m_labels; }
    //! The panel's picture rendered now (framebuffer read back), logical size.
    QImage renderImage();

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void showEvent(QShowEvent* event) override;

private:
    void checkContext();

    TGraph3D* m_graph = nullptr;
    std::vector<Graph3DLabel> m_labels;
    QWidget* m_overlay = nullptr;
    bool m_ready = false;
    QLabel* m_noContext = nullptr;
};

} // namespace veltrane::window
