#include "common/window/printer_page_image.h"

#include <QMouseEvent>
#include <QPainter>

namespace veltrane::window {

PrinterPageImage::PrinterPageImage(QSize page, QString caption, QWidget* parent)
    : QWidget(parent)
    , m_caption(std::move(caption))
{
    setObjectName(QStringLiteral("PageImage"));
    setFixedSize(page);
    setCursor(Qt::CrossCursor);
}

void PrinterPageImage::setRectangle(const QRect& rect)
{
    m_rect = rect.normalized().intersected(QRect(QPoint(0, 0), size()));
    update();
    if (!m_rect.isEmpty())
        emit rectangleDrawn();
}

QRectF PrinterPageImage::pageFraction() const
{
    const double w = width();
    const double h = height();
    return { m_rect.left() / w, m_rect.top() / h, m_rect.width() / w, m_rect.height() / h };
}

void PrinterPageImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_caption.isEmpty())
        painter.drawText(5, 5 + painter.fontMetrics().ascent(), m_caption);
    if (!m_rect.isEmpty()) {
        painter.setPen(QPen(Qt::blue, 1, Qt::DashLine));
        painter.fillRect(m_rect, QColor(0, 0, 255, 40));
        painter.drawRect(m_rect.adjusted(0, 0, -1, -1));
    }
}

void PrinterPageImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_start = event->position().toPoint();
    m_dragging = true;
    m_rect = QRect();
    update();
}

void PrinterPageImage::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    m_rect = QRect(m_start, event->position().toPoint()).normalized().intersected(QRect(QPoint(0, 0), size()));
    update();
}

void PrinterPageImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    setRectangle(QRect(m_start, event->position().toPoint()));
}

} // namespace veltrane::window
