#pragma once
// The small white page of a print panel on which the user drags the rectangle
// that a chart is printed into.

#include <QRect>
#include <QString>
#include <QWidget>

namespace veltrane::window {

class PrinterPageImage : public QWidget {
    Q_OBJECT
public:
    //! A page of `page` pixels (its shape that of the printed page), with an
    //! optional caption in its corner.
    explicit PrinterPageImage(QSize page, QString caption = {}, QWidget* parent = nullptr);
    //! The dragged rectangle (empty before one is drawn).
    QRect rectangle() const { return m_rect; }
    void setRectangle(const QRect& rect);
    //! The rectangle as fractions of the page.
    QRectF pageFraction() const;

signals:
    void rectangleDrawn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    QPoint m_start;
    bool m_dragging = false;
    QRect m_rect;
};

} // namespace veltrane::window
