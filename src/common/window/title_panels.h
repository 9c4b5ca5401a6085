#pragma once
// The animated panels of the "Title" tabs: Brenna's rising bubbles and Welkin's
// lit water surface with clouds and bubbles. Each panel is an OpenGL widget
// (compatibility context, fixed-function drawing) with its own 70 ms timer;
// one tick advances the scene one frame and repaints it. RunWhileShown lets the
// timer run only while the panel's tab is the current page. TitlePage is the
// "Title" tab of the gas programs: their scope over the animated scene.

#include <QOpenGLWidget>
#include <QStringList>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>

#include "common/window/title_scenes.h"

class QTabWidget;
class QVBoxLayout;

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

//! The "Title" page (`ts_title`): the program's scope in centred labels, the
//! first a large heading (`lb_title`), the others wrapped lines (`lb_scope1`,
//! …), over the animated scene (`pn_title`). The scene's OpenGL context takes
//! longer to set up than the rest of a window, so the panel is made just after
//! the page is first shown (or at the first call of panel()); it runs only
//! while the page is the current page of the page control holding it.
class TitlePage : public QWidget {
    Q_OBJECT
public:
    using PanelMaker = std::function<TitlePanel*(QWidget* parent)>;

    TitlePage(const QStringList& scope, PanelMaker makePanel, QWidget* parent = nullptr);

    TitlePanel& panel();

private:
    PanelMaker m_makePanel;
    QVBoxLayout* m_layout = nullptr;
    TitlePanel* m_panel = nullptr;
};

} // namespace veltrane::window
