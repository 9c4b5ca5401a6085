#include "gradus/window/demo_pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace veltrane::gradus {

namespace {

const QColor kGlass(90, 90, 110);
const QColor kFuchsia(255, 0, 255);
const QColor kSteel(120, 124, 132);

QPainterPath FlaskOutline()
{
    // Conical flask: the neck from y 246 to 280, the body widening to its base at y 364.
    QPainterPath path;
    path.moveTo(110, 246);
    path.lineTo(110, 280);
    path.lineTo(80, 356);
    path.quadTo(78, 364, 88, 364);
    path.lineTo(160, 364);
    path.quadTo(170, 364, 168, 356);
    path.lineTo(140, 280);
    path.lineTo(140, 246);
    return path;
}

void DrawStand(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kSteel);
    p.drawRect(QRectF(20, 382, 200, 8)); // base
    p.drawRect(QRectF(30, 8, 6, 374)); // rod
    p.drawRect(QRectF(36, 56, 96, 5)); // clamp arm
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(128, 50, 28, 16)); // clamp
}

void DrawBurette(QPainter& p, int step, const QColor& face)
{
    const double emptied = std::min(230.0, 16.0 + 3.0 * step);
    p.setPen(Qt::NoPen);
    p.setBrush(kFuchsia);
    p.drawRect(kBuretteColumn);
    p.setBrush(face);
    p.drawRect(QRectF(136, 16, 16, emptied - 16));
    // Glass wall, graduation every 0.1 ml (5 steps of 3 px), the tap and the tip.
    p.setPen(QPen(kGlass, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(134.5, 12, 19, 220));
    QFont small = p.font();
    small.setPixelSize(9);
    p.setFont(small);
    for (int k = 0; k <= 14; ++k) {
        const double y = 16 + 15.0 * k;
        p.setPen(QPen(kGlass, 1));
        p.drawLine(QPointF(134.5, y), QPointF(k % 5 == 0 ? 126 : 130, y));
        if (k % 5 == 0) {
            p.setPen(Qt::black);
            p.drawText(QRectF(100, y - 6, 24, 12), Qt::AlignRight | Qt::AlignVCenter, QString::number(0.1 * k, 'f', 1));
        }
    }
    p.setPen(QPen(kGlass, 1.5));
    p.setBrush(face);
    QPainterPath tip;
    tip.moveTo(138, 232);
    tip.lineTo(150, 232);
    tip.lineTo(146, 262);
    tip.lineTo(142, 262);
    tip.closeSubpath();
    p.drawPath(tip);
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(QRectF(128, 238, 32, 7), 3, 3); // tap
}

void DrawMeter(QPainter& p)
{
    QLinearGradient body(0, 176, 0, 248);
    body.setColorAt(0, QColor(70, 90, 120));
    body.setColorAt(1, QColor(40, 52, 72));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(4, 176, 92, 72), 6, 6);
    p.setBrush(QColor(210, 230, 200));
    p.drawRect(QRectF(12, 184, 76, 28)); // display, the reading is written over it
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(12, 216, 76, 14), Qt::AlignCenter, QStringLiteral("pH meter"));
    p.setBrush(QColor(200, 200, 200));
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QPointF(30, 238), 5, 5);
    p.drawEllipse(QPointF(70, 238), 5, 5);
    // Cable and electrode into the flask.
    QPainterPath cable;
    cable.moveTo(96, 200);
    cable.cubicTo(112, 196, 118, 210, 118, 226);
    p.setPen(QPen(QColor(20, 20, 20), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    p.setPen(QPen(kGlass, 1.2));
    p.setBrush(QColor(230, 236, 245, 200));
    p.drawRoundedRect(QRectF(115, 226, 7, 118), 3, 3);
    p.setBrush(QColor(170, 180, 200));
    p.drawEllipse(QRectF(114, 336, 9, 11));
}

void DrawFlaskAndStirrer(QPainter& p, const QColor& solution)
{
    // The stirrer plate.
    p.setPen(QPen(Qt::black, 1));
    QLinearGradient plate(0, 364, 0, 382);
    plate.setColorAt(0, QColor(190, 190, 196));
    plate.setColorAt(1, QColor(120, 120, 128));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(64, 364, 120, 18), 3, 3);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(172, 373), 4, 4);
    // The solution: the flask's inside below its surface at y 284.
    const QPainterPath flask = FlaskOutline();
    QPainterPath liquid;
    liquid.addRect(QRectF(60, 284, 130, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(solution);
    p.drawPath(flask.intersected(liquid));
    p.setPen(QPen(kGlass, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flask);
    p.setPen(QPen(QColor(255, 255, 255, 160), 2));
    p.drawLine(QPointF(100, 300), QPointF(88, 340)); // a glint on the glass
}

void DrawPlot(QPainter& p, const std::vector<QPointF>& points)
{
    p.setPen(Qt::white);
    p.setBrush(Qt::white);
    p.drawRect(kPlotArea);
    // pH scale (y = 226 − 18·pH) and volume scale (x = 208 + 3.6·step, 0.02 ml a step).
    QFont small = p.font();
    small.setPixelSize(9);
    p.setFont(small);
    for (int pH = 2; pH <= 12; pH += 2) {
        const double y = 226 - 18.0 * pH;
        p.setPen(QPen(QColor(215, 215, 215), 1, Qt::DotLine));
        p.drawLine(QPointF(209, y), QPointF(kPlotArea.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(188, y - 6, 18, 12), Qt::AlignRight | Qt::AlignVCenter, QString::number(pH));
    }
    for (int ml = 0; ml <= 12; ml += 2) {
        const double x = 208 + 3.6 * 5 * ml;
        p.setPen(Qt::black);
        p.drawLine(QPointF(x, 200), QPointF(x, 204));
        p.drawText(QRectF(x - 14, 204, 28, 11), Qt::AlignCenter, QString::number(0.1 * ml, 'f', 1));
    }
    p.drawText(QRectF(212, 10, 30, 11), Qt::AlignLeft, QStringLiteral("pH"));
    p.drawText(QRectF(400, 214, 45, 11), Qt::AlignRight, QStringLiteral("ml"));
    p.setPen(QPen(Qt::blue, 1.5));
    for (std::size_t i = 1; i < points.size(); ++i)
        p.drawLine(points[i - 1], points[i]);
}

} // namespace

QPointF PlotPoint(int step, double pH)
{
    return { 208.0 + std::round(3.6 * step), 226.0 - std::round(18.0 * pH) };
}

void DrawApparatus(QPainter& painter, const ApparatusState& state, const QColor& face)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, kApparatusWidth, kApparatusHeight), face);
    DrawPlot(painter, state.plot);
    DrawStand(painter);
    DrawBurette(painter, state.step, face);
    DrawMeter(painter);
    DrawFlaskAndStirrer(painter, state.solution);
    painter.restore();
}

ApparatusPicture::ApparatusPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(kApparatusWidth, kApparatusHeight);
}

void ApparatusPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawApparatus(painter, m_state, palette().color(QPalette::Button));
}

StirrerFrame::StirrerFrame(int frame, QWidget* parent)
    : QWidget(parent)
    , m_frame(frame)
{
    setObjectName(QStringLiteral("Rot%1").arg(frame));
    setFixedSize(44, 12);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StirrerFrame::paintEvent(QPaintEvent*)
{
    // The bar seen from the side: full length, turning away, end on, turning back.
    static constexpr double kLength[] = { 36, 24, 9, 24 };
    const double length = kLength[(m_frame - 1) % 4];
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bar((width() - length) / 2, 3, length, 7);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(245, 245, 245));
    p.drawRoundedRect(bar, 3.5, 3.5);
    p.setPen(QPen(QColor(150, 150, 160), 1.2));
    const double mark = m_frame % 2 == 0 ? bar.center().x() - length / 4 : bar.center().x() + length / 4;
    if (m_frame != 3)
        p.drawLine(QPointF(mark, 4.5), QPointF(mark, 8.5));
}

InstructionPicture::InstructionPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Image3"));
    setCursor(Qt::PointingHandCursor);
}

void InstructionPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(255, 255, 225));
    p.setPen(QPen(QColor(120, 110, 60), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    const int line = QFontMetrics(font()).lineSpacing();
    p.setPen(Qt::black);
    p.drawText(QRect(8, 6, width() - 16, line), Qt::AlignLeft, QStringLiteral("How to run the demonstration"));
    p.setFont(font());
    const QString text = QStringLiteral("1. Choose the pKa of the indicator with the slide bar on the right.\n"
                                        "2. Choose the speed with \"Titration increments\".\n"
                                        "3. Press \"Start Titration\": each step adds 0.02 ml of base.\n"
                                        "4. After the run, \"Calculate Endpoint\" shows dV/dpH.\n"
                                        "Click here to close these instructions.");
    p.drawText(QRect(8, 8 + line, width() - 16, height() - 14 - line), Qt::AlignLeft | Qt::TextWordWrap, text);
}

void InstructionPicture::mousePressEvent(QMouseEvent*)
{
    emit pressed();
}

EndpointHelpPicture::EndpointHelpPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EPImage"));
}

void EndpointHelpPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const int line = QFontMetrics(font()).lineSpacing();
    const QString text = QStringLiteral("Each x is dV/dpH of one step, drawn downwards from the top: the lower the x, "
                                        "the larger the pH jump of that step. The end point is at the lowest x. "
                                        "Move the cursor over it and read the volume in the box below the plot.");
    const QRect textRect(8, 6, width() - 16, line * 5);
    p.setPen(Qt::black);
    p.drawText(textRect, Qt::AlignLeft | Qt::TextWordWrap, text);
    // A small sketch: the marks dip to the end point, where the cursor line stands.
    const double top = textRect.bottom() + 10.0;
    const double h = height() - top - 10.0;
    const double w = width() - 40.0;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(20, top + h), QPointF(20 + w, top + h));
    p.setPen(Qt::blue);
    for (int i = 0; i <= 20; ++i) {
        const double t = (i - 12.0) / 3.0;
        const double y = top + h * (0.05 + 0.85 / (1.0 + t * t)); // lowest at the end point
        p.drawText(QRectF(20 + w * i / 20.0 - 5, y - 6, 10, 12), Qt::AlignCenter, QStringLiteral("x"));
    }
    p.setPen(QPen(Qt::red, 1, Qt::DashLine));
    const double xEnd = 20 + w * 12 / 20.0;
    p.drawLine(QPointF(xEnd, top), QPointF(xEnd, top + h));
    p.drawText(QRectF(xEnd + 8, top, 90, line), Qt::AlignLeft, QStringLiteral("end point"));
}

EndpointPicture::EndpointPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Image2"));
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void EndpointPicture::setMarks(std::vector<QPointF> marks)
{
    m_marks = std::move(marks);
    update();
}

void EndpointPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(Qt::gray, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Volume scale: x = 37 + V/0.0057 (the cursor read-out).
    QFont small = p.font();
    small.setPixelSize(10);
    p.setFont(small);
    const double base = 158;
    p.setPen(Qt::black);
    p.drawLine(QPointF(37, base), QPointF(width() - 6, base));
    for (int tenth = 0; 37 + tenth * 0.1 / 0.0057 < width() - 10; ++tenth) {
        const double x = 37 + tenth * 0.1 / 0.0057;
        p.drawLine(QPointF(x, base), QPointF(x, base + (tenth % 5 == 0 ? 6 : 3)));
        if (tenth % 5 == 0)
            p.drawText(QRectF(x - 15, base + 7, 30, 12), Qt::AlignCenter, QString::number(0.1 * tenth, 'f', 1));
    }
    p.drawText(QRectF(width() - 40, base + 20, 34, 12), Qt::AlignRight, QStringLiteral("ml"));
    p.drawText(QRectF(4, 2, 200, 12), Qt::AlignLeft, QStringLiteral("dV/dpH (x)"));
    QFont markFont = p.font();
    markFont.setPixelSize(12);
    p.setFont(markFont);
    p.setPen(Qt::blue);
    const QFontMetricsF metrics(markFont);
    for (const QPointF& mark : m_marks)
        p.drawText(QPointF(mark.x(), mark.y() + metrics.ascent()), QStringLiteral("x"));
}

void EndpointPicture::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerAt(static_cast<int>(event->position().x()));
}

} // namespace veltrane::gradus
