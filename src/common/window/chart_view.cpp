#include "common/window/chart_view.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QTimer>
#include <cmath>
#include <limits>

#include "common/model/number_text.h"
#include "common/window/picture_files.h"

namespace veltrane::window {

ChartView::ChartView(const QString& name, QWidget* parent)
    : QChartView(parent)
{
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    setRubberBand(QChartView::NoRubberBand);
    chart()->setBackgroundBrush(Qt::white);
    chart()->setBackgroundRoundness(0);
    setBackgroundBrush(Qt::white);
    chart()->setAnimationOptions(QChart::NoAnimation);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->legend()->hide();
    chart()->setMargins(QMargins(4, 4, 4, 4));
    m_bottom = new QValueAxis(this);
    m_left = new QValueAxis(this);
    m_bottom->setRange(0, 1);
    m_left->setRange(0, 1);
    m_bottom->setLabelFormat("%.4g");
    m_left->setLabelFormat("%.4g");
    chart()->addAxis(m_bottom, Qt::AlignBottom);
    chart()->addAxis(m_left, Qt::AlignLeft);
    m_band = new QRubberBand(QRubberBand::Rectangle, this);
}

void ChartView::attach(QXYSeries* s)
{
    chart()->addSeries(s);
    s->attachAxis(m_bottom);
    s->attachAxis(m_left);
    connect(s, &QXYSeries::pointAdded, this, &ChartView::scheduleRescale);
    connect(s, &QXYSeries::pointRemoved, this, &ChartView::scheduleRescale);
    connect(s, &QXYSeries::pointsRemoved, this, &ChartView::scheduleRescale);
    connect(s, &QXYSeries::pointReplaced, this, &ChartView::scheduleRescale);
    connect(s, &QXYSeries::pointsReplaced, this, &ChartView::scheduleRescale);
    scheduleRescale();
}

QLineSeries* ChartView::addLine(const QString& title, const QColor& color, qreal width)
{
    auto* s = new QLineSeries(this);
    s->setName(title);
    QPen pen(color);
    pen.setWidthF(width);
    s->setPen(pen);
    attach(s);
    return s;
}

QLineSeries* ChartView::addFastLine(const QString& title, const QColor& color)
{
    return addLine(title, color, 1.0);
}

QScatterSeries* ChartView::addPoints(
    const QString& title, const QColor& color, QScatterSeries::MarkerShape shape, qreal size)
{
    auto* s = new QScatterSeries(this);
    s->setName(title);
    s->setColor(color);
    s->setBorderColor(color);
    s->setMarkerShape(shape);
    s->setMarkerSize(size);
    attach(s);
    return s;
}

QPieSeries* ChartView::addPie(const QString& title)
{
    auto* s = new QPieSeries(this);
    s->setName(title);
    chart()->addSeries(s);
    return s;
}

int ChartView::seriesCount() const
{
    return static_cast<int>(chart()->series().size());
}

QAbstractSeries* ChartView::series(int index) const
{
    const auto all = chart()->series();
    return index >= 0 && index < all.size() ? all[index] : nullptr;
}

QXYSeries* ChartView::xySeries(int index) const
{
    return qobject_cast<QXYSeries*>(series(index));
}

void ChartView::clearSeries(int index)
{
    if (QXYSeries* s = xySeries(index))
        s->clear();
    else if (auto* pie = qobject_cast<QPieSeries*>(series(index)))
        pie->clear();
}

void ChartView::clearAllSeries()
{
    for (int i = 0; i < seriesCount(); ++i)
        clearSeries(i);
}

void ChartView::removeAllSeries()
{
    chart()->removeAllSeries();
    scheduleRescale();
}

void ChartView::setTitle(const QString& title)
{
    chart()->setTitle(title);
}

QString ChartView::title() const
{
    return chart()->title();
}

void ChartView::setAxisTitles(const QString& bottom, const QString& left)
{
    m_bottom->setTitleText(bottom);
    m_left->setTitleText(left);
}

void ChartView::setBottomRange(double min, double max, int ticks)
{
    m_fixedBottom = true;
    m_bottomRange = QPointF(min, max);
    m_bottomTicks = ticks;
    setNiceTicks(*m_bottom, min, max, ticks);
}

void ChartView::setLeftRange(double min, double max, int ticks)
{
    m_fixedLeft = true;
    m_leftRange = QPointF(min, max);
    m_leftTicks = ticks;
    setNiceTicks(*m_left, min, max, ticks);
}

void ChartView::setAutomaticRanges()
{
    m_fixedBottom = m_fixedLeft = false;
    rescale();
}

void ChartView::setLegendVisible(bool visible)
{
    chart()->legend()->setVisible(visible);
    placeLegend();
}

void ChartView::placeLegend()
{
    QLegend* legend = chart()->legend();
    if (!m_legendPlacedHere)
        return;
    if (legend->alignment() != m_legendSide) {
        m_legendPlacedHere = false;
        return;
    }
    if (!legend->isVisible())
        return;
    // Each entry: its marker, the name and the spacing around them.
    const QFontMetricsF metrics(legend->font());
    qreal needed = 0, widest = 0;
    for (QLegendMarker* marker : legend->markers())
        if (marker->isVisible()) {
            const qreal entry = metrics.horizontalAdvance(marker->label()) + metrics.height() + 24;
            needed += entry;
            widest = std::max(widest, entry);
        }
    const Qt::Alignment side = needed <= width() - 16 ? Qt::AlignBottom : Qt::AlignRight;
    if (side != m_legendSide) {
        m_legendSide = side;
        legend->setAlignment(side);
    }
    // A legend at the side is as wide as its widest entry (at most half the chart).
    legend->setMinimumWidth(side == Qt::AlignRight ? std::min(widest, width() / 2.0) : 0.0);
}

void ChartView::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    placeLegend();
}

bool ChartView::legendVisible() const
{
    return chart()->legend()->isVisible();
}

void ChartView::scheduleRescale()
{
    if (m_rescalePending)
        return;
    m_rescalePending = true;
    QTimer::singleShot(0, this, &ChartView::rescaleIfPending);
}

void ChartView::rescaleIfPending()
{
    if (m_rescalePending)
        rescale();
    placeLegend();
}

void ChartView::setNiceTicks(QValueAxis& axis, double min, double max, int fixedTicks)
{
    if (!(max > min)) {
        const double pad = min == 0 ? 1.0 : std::abs(min) * 0.1;
        min -= pad;
        max += pad;
    }
    // Fixed ticks while the range changes: dynamic ticks at the old interval
    // over a range many decades wider would be laid out one by one.
    axis.setTickType(QValueAxis::TicksFixed);
    axis.setRange(min, max);
    if (fixedTicks > 1) {
        axis.setTickCount(fixedTicks);
        return;
    }
    const double raw = (max - min) / 5.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (double m : { 1.0, 2.0, 2.5, 5.0, 10.0 }) {
        step = m * magnitude;
        if (step >= raw)
            break;
    }
    axis.setTickInterval(step);
    axis.setTickAnchor(std::ceil(min / step) * step);
    axis.setTickType(QValueAxis::TicksDynamic);
}

void ChartView::rescale()
{
    m_rescalePending = false;
    if (m_zoomed)
        return;
    if (m_fixedBottom)
        setNiceTicks(*m_bottom, m_bottomRange.x(), m_bottomRange.y(), m_bottomTicks);
    if (m_fixedLeft)
        setNiceTicks(*m_left, m_leftRange.x(), m_leftRange.y(), m_leftTicks);
    double xmin = std::numeric_limits<double>::infinity(), xmax = -xmin, ymin = xmin, ymax = -xmin;
    for (QAbstractSeries* s : chart()->series()) {
        const auto* xy = qobject_cast<QXYSeries*>(s);
        if (!xy)
            continue;
        for (const QPointF& p : xy->points()) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                continue;
            xmin = std::min(xmin, p.x());
            xmax = std::max(xmax, p.x());
            ymin = std::min(ymin, p.y());
            ymax = std::max(ymax, p.y());
        }
    }
    if (!std::isfinite(xmin))
        return; // no data: the axes keep their ranges
    if (!m_fixedBottom)
        setNiceTicks(*m_bottom, xmin, xmax);
    if (!m_fixedLeft)
        setNiceTicks(*m_left, ymin, ymax);
}

void ChartView::zoomTo(const QRectF& r)
{
    m_zoomed = true;
    const QRectF n = r.normalized();
    setNiceTicks(*m_bottom, n.left(), n.right());
    setNiceTicks(*m_left, n.top(), n.bottom());
}

void ChartView::restoreZoom()
{
    m_zoomed = false;
    rescale();
}

std::optional<QPointF> ChartView::valueAt(const QPoint& viewPoint)
{
    rescaleIfPending();
    for (QAbstractSeries* s : chart()->series()) {
        if (qobject_cast<QXYSeries*>(s)) {
            const QPointF inChart = chart()->mapFromScene(mapToScene(viewPoint));
            return chart()->mapToValue(inChart, s);
        }
    }
    return std::nullopt;
}

int ChartView::seriesNear(const QPoint& viewPoint, qreal tolerance)
{
    rescaleIfPending();
    const QPointF at = chart()->mapFromScene(mapToScene(viewPoint));
    const auto all = chart()->series();
    for (int index = 0; index < all.size(); ++index) {
        auto* xy = qobject_cast<QXYSeries*>(all[index]);
        if (!xy || !xy->isVisible())
            continue;
        const bool joined = qobject_cast<QLineSeries*>(xy) != nullptr;
        QPointF previous;
        bool first = true;
        for (const QPointF& value : xy->points()) {
            const QPointF p = chart()->mapToPosition(value, xy);
            if (QLineF(p, at).length() <= tolerance)
                return index;
            if (joined && !first) {
                // distance from the segment previous–p
                const QPointF d = p - previous;
                const qreal length2 = QPointF::dotProduct(d, d);
                const qreal t = length2 > 0 ? std::clamp(QPointF::dotProduct(at - previous, d) / length2, 0.0, 1.0) : 0;
                if (QLineF(previous + t * d, at).length() <= tolerance)
                    return index;
            }
            previous = p;
            first = false;
        }
    }
    return -1;
}

void ChartView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        m_dragStart = event->position().toPoint();
        m_dragButton = event->button();
        if (m_dragButton == Qt::LeftButton) {
            m_band->setGeometry(QRect(m_dragStart, QSize()));
            m_band->show();
        }
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void ChartView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_dragButton == Qt::LeftButton) {
        m_band->setGeometry(QRect(m_dragStart, pos).normalized());
    } else if (m_dragButton == Qt::RightButton) {
        const QPoint delta = pos - m_dragStart;
        m_dragStart = pos;
        m_zoomed = true;
        chart()->scroll(-delta.x(), delta.y());
    }
    if (const auto value = valueAt(pos))
        emit pointerMoved(*value);
    QChartView::mouseMoveEvent(event);
}

void ChartView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != m_dragButton) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    const QPoint end = event->position().toPoint();
    if (m_dragButton == Qt::LeftButton) {
        m_band->hide();
        if (end.x() > m_dragStart.x() + 2 && end.y() > m_dragStart.y() + 2) {
            const auto a = valueAt(m_dragStart);
            const auto b = valueAt(end);
            if (a && b)
                zoomTo(QRectF(*a, *b));
        } else if (end.x() < m_dragStart.x() - 2 && end.y() < m_dragStart.y() - 2) {
            restoreZoom();
        }
    }
    m_dragButton = Qt::NoButton;
    event->accept();
}

void ChartView::renderInto(QPainter& painter, const QRectF& target)
{
    rescaleIfPending();
    const QSizeF viewSize = size();
    const QRectF saved = chart()->geometry();
    chart()->resize(viewSize);
    scene()->render(&painter, target, QRectF(QPointF(0, 0), viewSize), Qt::KeepAspectRatio);
    chart()->setGeometry(saved);
}

QImage ChartView::toImage()
{
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderInto(painter, QRectF(image.rect()));
    return image;
}

QByteArray ChartView::toSvg()
{
    return SvgBytes(size(), title(), [this](QPainter& painter, const QRectF& target) { renderInto(painter, target); });
}

void ChartView::copyBitmapToClipboard()
{
    QApplication::clipboard()->setImage(toImage());
}

void ChartView::copyVectorToClipboard()
{
    auto* data = new QMimeData;
    data->setData("image/svg+xml", toSvg());
    data->setImageData(toImage());
    QApplication::clipboard()->setMimeData(data);
}

bool ReadoutInRange(double x, double endValue)
{
    return !(x <= -0.001 || x >= std::trunc(endValue + 1.0));
}

void ShowPointerReadout(QLabel& xLabel, QLabel& yLabel, QPointF value, double endValue, const ReadoutFormat& format)
{
    if (!ReadoutInRange(value.x(), endValue)) {
        xLabel.clear();
        yLabel.clear();
        return;
    }
    xLabel.setText(format.xPrefix + QString::fromStdString(FormatFixed(value.x(), format.xWidth, format.xDecimals)));
    yLabel.setText(format.yPrefix + QString::fromStdString(FormatFixed(value.y(), format.yWidth, format.yDecimals)));
}

} // namespace veltrane::window
