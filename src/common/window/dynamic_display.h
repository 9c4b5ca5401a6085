#pragma once
// The dynamic display: an OpenGL panel on which the particles of a
// DynamicSolution are drawn as ball-and-stick or space-filling models,
// compiled into display lists, one frame per tick of the panel's timer.
// The launcher shows the sodium perchlorate solution with the
// "&Dynamic display    " menu (MakeDynamicDisplayMenu); Proteon and
// Electrolytes show water on their title tabs and run the timer with
// RunWhileShown (title_panels.h).

#include <QColor>
#include <QOpenGLWidget>
#include <QTimer>
#include <array>
#include <cstdint>

#include "common/window/dynamic_solution.h"

class QMenu;

struct GLUquadric;

namespace veltrane::window {

enum class ModelStyle { BallAndStick, SpaceFilling };
enum class DisplaySpeed { Fast, Medium, Slow };

//! Timer interval of a speed, ms: 80, 150, 700.
int SpeedInterval(DisplaySpeed speed);

//! Lengths of the models of the salt solution, view units (point size of the
//! hydrogens of display 2 in pixels).
struct ModelSizes {
    float rO, rCl, rNa, rH, dOH, dClO, a, dH;
};
ModelSizes SizesOf(ModelStyle style, int hydrogenDisplay);

class DynamicDisplay : public QOpenGLWidget {
    Q_OBJECT
public:
    //! A display whose particles are placed from the clock's seed.
    explicit DynamicDisplay(DynamicScene scene, QWidget* parent = nullptr);
    DynamicDisplay(DynamicScene scene, std::uint32_t seed, QWidget* parent = nullptr);
    ~DynamicDisplay() override;

    DynamicScene scene() const { return m_solution.scene(); }
    const DynamicSolution& solution() const { return m_solution; }
    DynamicSolution& solution() { return m_solution; }

    //! The timer (objectName "Timer1"); ticks while running. The water scenes
    //! start stopped, to be run by RunWhileShown; the salt solution starts.
    QTimer* timer() const { return m_timer; }

    //! Changes the model style and rebuilds the lists; the current style again does nothing.
    void setStyle(ModelStyle style);
    ModelStyle style() const { return m_style; }
    //! 1: hydrogens as spheres on cyan; 2: hydrogens as points on the button colour.
    void setHydrogenDisplay(int display);
    void toggleHydrogenDisplay() { setHydrogenDisplay(m_hydrogenDisplay == 1 ? 2 : 1); }
    int hydrogenDisplay() const { return m_hydrogenDisplay; }
    void setSpeed(DisplaySpeed speed);
    DisplaySpeed speed() const { return m_speed; }
    void stop();
    void activate();
    bool isRunning() const { return m_timer->isActive(); }

    //! The background of the water scenes (the panel's colour; blue unless set).
    void setPanelColor(const QColor& color);
    //! The colour the caption strip beside the salt solution takes: aqua with
    //! hydrogen display 1, the button colour with display 2.
    QColor captionColor() const;

    //! Times the display lists were compiled.
    int listBuildCount() const { return m_listBuilds; }
    //! Ticks advanced (each ends in one drawn frame).
    long frameCount() const { return m_frames; }

public slots:
    void tick();

signals:
    //! Style, hydrogen display, speed or running state changed.
    void stateChanged();

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

private:
    void buildLists();
    void compileSaltLists();
    void compileWaterList();
    void release();
    QColor backgroundColor() const;

    DynamicSolution m_solution;
    QTimer* m_timer = nullptr;
    ModelStyle m_style = ModelStyle::SpaceFilling;
    int m_hydrogenDisplay = 1;
    DisplaySpeed m_speed = DisplaySpeed::Medium;
    QColor m_panelColor = Qt::blue;
    unsigned m_lists = 0;
    std::array<GLUquadric*, 3> m_quadrics { nullptr, nullptr, nullptr };
    bool m_glReady = false;
    int m_listBuilds = 0;
    long m_frames = 0;
};

//! The "&Dynamic display    " menu of a display: "&Stop" / "&Activate",
//! "Ball and Stick", "Space Filling", "Speed - fast", "Speed - medium",
//! "Speed - slow", "H display 2" / "H display 1". Items follow the display's
//! state; object names mi_stop, mi_ballStick, mi_spaceFilling, mi_fast,
//! mi_medium, mi_slow, mi_hDisplay.
QMenu* MakeDynamicDisplayMenu(DynamicDisplay& display, QWidget* parent = nullptr);

} // namespace veltrane::window
