#pragma once
// The programs' 2D chart: a QChartView with line, fast-line, point and pie
// series, axis titles, a legend, rubber-band zoom, the pointer read-out, and the
// picture outputs (image, printed rectangle, bitmap and SVG on the clipboard).
//
// Zoom as the charts always did it: drag with the left button from top left to
// bottom right to zoom into the rectangle, drag towards the top left to restore,
// drag with the right button to move the view.
//
// Axes follow the data (minimum to maximum of all XY series) until the user
// zooms or the owner fixes a range; restoreZoom() returns to following the data.

#include <QChartView>
#include <QLineSeries>
#include <QPieSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <optional>

class QLabel;
class QRubberBand;

namespace veltrane::window {

class ChartView : public QChartView {
    Q_OBJECT
public:
    explicit ChartView(const QString& name, QWidget* parent = nullptr);

    //! A line of `width` pixels.
    QLineSeries* addLine(const QString& title, const QColor& color, qreal width = 2.0);
    //! A thin line for many points.
    QLineSeries* addFastLine(const QString& title, const QColor& color);
    //! Points without lines (`shape`, `size` in pixels).
    QScatterSeries* addPoints(const QString& title, const QColor& color,
        QScatterSeries::MarkerShape shape = QScatterSeries::MarkerShapeCircle, qreal size = 8.0);
    QPieSeries* addPie(const QString& title);

    int seriesCount() const;
    QAbstractSeries* series(int index) const;
    QXYSeries* xySeries(int index) const;
    //! Empties one series or all (the series stay).
    void clearSeries(int index);
    void clearAllSeries();
    //! Removes every series.
    void removeAllSeries();

    void setTitle(const QString& title);
    QString title() const;
    void setAxisTitles(const QString& bottom, const QString& left);
    QValueAxis* bottomAxis() const { return m_bottom; }
    QValueAxis* leftAxis() const { return m_left; }
    //! Fixes the range of an axis (it no longer follows the data), with
    //! `ticks` evenly spaced ticks (0: a tick step chosen for the range).
    //! Undoing a zoom puts it back.
    void setBottomRange(double min, double max, int ticks = 0);
    void setLeftRange(double min, double max, int ticks = 0);
    //! Lets both axes follow the data again.
    void setAutomaticRanges();
    //! The legend lies below the plot while its names fit side by side, and
    //! down the right side otherwise, so that no name is cut short. A legend
    //! whose side the caller chose stays there.
    void setLegendVisible(bool visible);
    bool legendVisible() const;

    //! Recomputes the automatic axis ranges now (normally done after each change of the data).
    void rescale();
    void zoomTo(const QRectF& valueRect);
    void restoreZoom();
    bool isZoomed() const { return m_zoomed; }

    //! The axis values under a point of the view, through the first series
    //! (nothing when the chart has no XY series).
    std::optional<QPointF> valueAt(const QPoint& viewPoint);
    //! The XY series whose line or points pass within `tolerance` pixels of a
    //! point of the view, or −1 (a read-out "on a curve").
    int seriesNear(const QPoint& viewPoint, qreal tolerance = 3.0);

    //! The chart drawn into `target` of a painter (a printer page, an image).
    void renderInto(QPainter& painter, const QRectF& target);
    //! The chart as an image of its own size (logical pixels), white background.
    QImage toImage();
    QByteArray toSvg();
    void copyBitmapToClipboard();
    //! SVG for vector-aware programs, with the bitmap beside it for the others.
    void copyVectorToClipboard();

signals:
    //! The axis values under the pointer, on every move over the chart.
    void pointerMoved(QPointF value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void attach(QXYSeries* series);
    void scheduleRescale();
    void rescaleIfPending();
    void placeLegend();
    static void setNiceTicks(QValueAxis& axis, double min, double max, int fixedTicks = 0);

    QValueAxis* m_bottom = nullptr;
    QValueAxis* m_left = nullptr;
    bool m_fixedBottom = false;
    bool m_fixedLeft = false;
    QPointF m_bottomRange; // the fixed ranges (min, max), put back when a zoom is undone
    QPointF m_leftRange;
    int m_bottomTicks = 0; // their tick counts (0: a step chosen for the range)
    int m_leftTicks = 0;
    bool m_zoomed = false;
    bool m_rescalePending = false;
    bool m_legendPlacedHere = true; // false once the caller chose the legend's side
    Qt::Alignment m_legendSide = Qt::AlignBottom;
    QPoint m_dragStart;
    Qt::MouseButton m_dragButton = Qt::NoButton;
    QRubberBand* m_band = nullptr;
};

//! Format of the pointer read-out: prefix + value as Format("%w.dF").
struct ReadoutFormat {
    QString xPrefix;
    int xWidth = 4;
    int xDecimals = 2;
    QString yPrefix;
    int yWidth = 4;
    int yDecimals = 1;
};

//! Whether a read-out is shown for `x`: −0.001 < x < trunc(endValue + 1).
bool ReadoutInRange(double x, double endValue);

//! Writes the read-out into its two labels, or empties both when `x` is outside
//! the range of ReadoutInRange.
void ShowPointerReadout(QLabel& xLabel, QLabel& yLabel, QPointF value, double endValue, const ReadoutFormat& format);

} // namespace veltrane::window
