#pragma once
// The animated panels of the "Title" tabs: Brenna's rising bubbles and Welkin's
// lit water surface with clouds and bubbles. Each panel is an OpenGL widget
// (compatibility context, fixed-function drawing) with its own 70 ms timer;
// one tick advances the scene one frame and repaints it. RunWhileShown lets the
// timer run only while the panel's tab is the current page.

#include <QOpenGLWidget>
#include <QStringList>
#include <QTimer>
#include <array>
#include <cstdint>

#include "common/window/title_scenes.h"

class QTabWidget;

struct GLUquadric;

namespace veltrane::window {

//! Starts `timer` while `page` is the current page of `tabs` and stops it
//! otherwise, now and at every page change. The scene keeps its state while
//! stopped, so it resumes where it was.
void RunWhileShown(QTabWidget* tabs, QWidget* page, QTimer* timer);

//! What the title panels share: the double-buffered compatibility format, the
//! timer (objectName "Timer1", 70 ms, not started) and the frame count.
class TitlePanel : public QOpenGLWidget {
    Q_OBJECT
public:
    static constexpr int kInterval = 70;

    explicit TitlePanel(QWidget* parent = nullptr);

    QTimer* timer() const { return m_timer; }
    //! Frames advanced by the timer (or by frame()) since creation.
    long frameCount() const { return m_frames; }

public slots:
    //! One tick: advances the scene and repaints.
    void frame();

protected:
    virtual void advance() = 0;

private:
    QTimer* m_timer = nullptr;
    long m_frames = 0;
};

//! Brenna's title scene: 30 lit spheres rising through blue water.
class BubblePanel : public TitlePanel {
    Q_OBJECT
public:
    explicit BubblePanel(QWidget* parent = nullptr);
    //! A panel whose bubbles repeat for a given seed.
    BubblePanel(std::uint32_t seed, QWidget* parent = nullptr);
    ~BubblePanel() override;

    const BubbleField& field() const { return m_field; }
    BubbleField& field() { return m_field; }

protected:
    void advance() override;
    void initializeGL() override;
    void paintGL() override;

private:
    void release();

    BubbleField m_field;
    GLUquadric* m_quadric = nullptr;
};

//! Welkin's title scene: sky, drifting clouds, bubbles on a spiral, a lit
//! rippling water surface and a three-line caption.
class WaterSurfacePanel : public TitlePanel {
    Q_OBJECT
public:
    explicit WaterSurfacePanel(QWidget* parent = nullptr);
    WaterSurfacePanel(std::uint32_t seed, QWidget* parent = nullptr);
    ~WaterSurfacePanel() override;

    const WaterScene& scene() const { return m_scene; }
    //! The caption's three lines ("Oxygen", "Nitrogen", "Argon" unless set).
    void setCaption(const QStringList& lines);
    QStringList caption() const { return m_caption; }

protected:
    void advance() override;
    void initializeGL() override;
    void paintGL() override;

private:
    void makeTextures();
    void drawSky();
    void drawSprites();
    void drawWater();
    void makeCaptionTextures();
    void drawCaption();
    void release();

    WaterScene m_scene;
    QStringList m_caption { "Oxygen", "Nitrogen", "Argon" };
    std::array<unsigned, 2> m_textures { 0, 0 };
    bool m_texturesReady = false;
    //! One texture per caption line: the line in white on transparent.
    struct CaptionLine {
        unsigned texture = 0;
        int width = 0;
        int height = 0;
        int ascent = 0;
    };
    std::array<CaptionLine, 3> m_captionLines {};
    bool m_captionReady = false;
};

} // namespace veltrane::window
