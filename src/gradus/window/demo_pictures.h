#pragma once
// The pictures of the demonstration titration, drawn as vectors so that they
// are crisp at any scale: the apparatus (stand, burette, pH meter, flask on a
// stirrer plate, plot area), the four stirrer frames, the instruction panel
// and the end-point help. Coordinates are those of the apparatus picture,
// 449 × 393, x to the right and y downwards.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <vector>

class QPainter;

namespace veltrane::gradus {

inline constexpr int kApparatusWidth = 449;
inline constexpr int kApparatusHeight = 393;
//! The burette column and the plot area of the apparatus picture.
inline constexpr QRectF kBuretteColumn { 136, 16, 16, 214 };
inline constexpr QRectF kPlotArea { 209, 8, 271, 192 };
//! The region of the flask that holds the solution.
inline constexpr QRectF kFlaskSolution { 90, 284, 64, 76 };

//! What the apparatus shows after `step` steps.
struct ApparatusState {
    int step = 0; //!< steps run; the burette is emptied down to 16 + 3·step
    QColor solution { 255, 255, 0 }; //!< yellow before the colour change, blue after
    std::vector<QPointF> plot; //!< plot points in picture coordinates
};

//! The plot point of a step: x = 208 + round(3.6·s), y = 226 − round(18·pH).
QPointF PlotPoint(int step, double pH);

//! The whole apparatus picture.
void DrawApparatus(QPainter& painter, const ApparatusState& state, const QColor& face);

//! The apparatus as a widget of 449 × 393.
class ApparatusPicture : public QWidget {
    Q_OBJECT
public:
    explicit ApparatusPicture(QWidget* parent = nullptr);
    ApparatusState& state() { return m_state; }
    const ApparatusState& state() const { return m_state; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ApparatusState m_state;
};

//! Stirrer frame `frame` (1..4): the stirring bar seen from the side as it turns.
class StirrerFrame : public QWidget {
    Q_OBJECT
public:
    StirrerFrame(int frame, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_frame;
};

//! The instructions shown at the start of the demonstration.
class InstructionPicture : public QWidget {
    Q_OBJECT
public:
    explicit InstructionPicture(QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

//! The help on reading the end point off the first-derivative plot.
class EndpointHelpPicture : public QWidget {
    Q_OBJECT
public:
    explicit EndpointHelpPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

//! The first-derivative plot: its marks ("x" in blue) at picture coordinates.
class EndpointPicture : public QWidget {
    Q_OBJECT
public:
    explicit EndpointPicture(QWidget* parent = nullptr);
    void setMarks(std::vector<QPointF> marks);
    const std::vector<QPointF>& marks() const { return m_marks; }

signals:
    void pointerAt(int x);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::vector<QPointF> m_marks;
};

} // namespace veltrane::gradus
