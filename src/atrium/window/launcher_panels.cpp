#include "atrium/window/launcher_panels.h"

#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "atrium/window/launcher_texts.h"

namespace veltrane::atrium {

LogoPicture::LogoPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("Image1");
    setFixedSize(sizeHint());
}

void LogoPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 72 x 84 grid, scaled to the widget.
    p.scale(width() / 72.0, height() / 84.0);

    QPainterPath flask;
    flask.moveTo(28, 4);
    flask.lineTo(44, 4);
    flask.lineTo(44, 30);
    flask.lineTo(66, 74);
    flask.quadTo(68, 80, 62, 80);
    flask.lineTo(10, 80);
    flask.quadTo(4, 80, 6, 74);
    flask.lineTo(28, 30);
    flask.closeSubpath();

    // The solution fills the flask from its shoulder down.
    QPainterPath liquid;
    liquid.addRect(0, 46, 72, 40);
    QLinearGradient blue(0, 46, 0, 80);
    blue.setColorAt(0, QColor(110, 180, 255));
    blue.setColorAt(1, QColor(20, 70, 190));
    p.fillPath(flask.intersected(liquid), blue);

    p.setPen(QPen(QColor(0, 0, 110), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flask);
    p.drawLine(QPointF(25, 4), QPointF(47, 4));

    // Bubbles rising through the solution and out of the neck.
    p.setPen(QPen(Qt::white, 1.2));
    p.drawEllipse(QPointF(30, 68), 4, 4);
    p.drawEllipse(QPointF(42, 60), 3, 3);
    p.drawEllipse(QPointF(35, 52), 2.2, 2.2);
    p.setPen(QPen(QColor(200, 0, 0), 1.5));
    p.drawEllipse(QPointF(38, 36), 2.5, 2.5);
    p.drawEllipse(QPointF(33, 20), 2, 2);
    p.drawEllipse(QPointF(39, 11), 1.5, 1.5);
}

QFrame* MakeTitleBlock(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName("Panel2");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);

    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(1);

    layout->setRowStretch(0, 1);
    int row = 1;
    for (const QString& line : ProjectTitleLines()) {
        auto* label = new QLabel(line, panel);
        label->setObjectName(QStringLiteral("TitleLabel%1").arg(row));
        QFont font = label->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.45);
        label->setFont(font);
        label->setStyleSheet("color: red");
        layout->addWidget(label, row++, 1);
    }
    layout->addWidget(new LogoPicture(panel), 1, 0, row - 1, 1, Qt::AlignCenter);
    layout->setRowMinimumHeight(row++, 8);
    int line = 1;
    for (const QString& text : DesignerLines()) {
        auto* label = new QLabel(text, panel);
        label->setObjectName(QStringLiteral("DesignLabel%1").arg(line++));
        layout->addWidget(label, row++, 0, 1, 2);
    }
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(1, 1);
    return panel;
}

} // namespace veltrane::atrium
