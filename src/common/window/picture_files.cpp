#include "common/window/picture_files.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "common/model/text_file.h"
#include "common/window/chart_view.h"
#include "common/window/messages.h"
#include "common/window/user_dialogs.h"

namespace veltrane::window {

QString WithPictureFormats(const QString& filter)
{
    return filter + QLatin1Char('|') + QString::fromLatin1(kMorePictureFilters);
}

PictureFormat PictureFormatOf(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    return PictureFormat::Bmp;
}

QByteArray SvgBytes(const QSize& size, const QString& title, const PaintPicture& paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    {
        QPainter painter(&generator);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return bytes;
}

QByteArray PdfBytes(const QSize& size, const QString& title, const PaintPicture& paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Veltrane"));
        // One point of the page for one pixel of the picture.
        writer.setResolution(72);
        writer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(size), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return bytes;
}

QByteArray PictureFileBytes(PictureFormat format, const QImage& bitmap, const QString& title, const PaintPicture& paint)
{
    const PaintPicture draw
        = paint ? paint : [&bitmap](QPainter& painter, const QRectF& target) { painter.drawImage(target, bitmap); };
    switch (format) {
    case PictureFormat::Svg:
        return SvgBytes(bitmap.size(), title, draw);
    case PictureFormat::Pdf:
        return PdfBytes(bitmap.size(), title, draw);
    case PictureFormat::Png:
    case PictureFormat::Bmp:
        break;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bitmap.save(&buffer, format == PictureFormat::Png ? "PNG" : "BMP");
    return bytes;
}

QByteArray ChartFileBytes(ChartView& chart, PictureFormat format)
{
    const QImage bitmap = chart.toImage();
    return PictureFileBytes(format, bitmap, chart.title(),
        [&chart](QPainter& painter, const QRectF& target) { chart.renderInto(painter, target); });
}

bool WriteWholeFile(const QString& fileName, const QByteArray& bytes)
{
    // A byte array's size is never negative.
    const Status written = WriteTextFileAtomic(
        fileName.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written) {
        ShowError(QStringLiteral("Error:"), QString::fromStdString(written.error()));
        return false;
    }
    return true;
}

QString SavePictureFile(QWidget* parent, FileDialogSpec& dialog, const std::function<QByteArray(PictureFormat)>& bytes)
{
    FileDialogSpec shown = dialog;
    shown.filter = WithPictureFormats(dialog.filter);
    const QString name = Dialogs().saveFileName(parent, shown);
    if (name.isEmpty())
        return {};
    dialog.fileName = name;
    return WriteWholeFile(name, bytes(PictureFormatOf(name))) ? name : QString();
}

QString SaveChartFile(QWidget* parent, ChartView& chart, FileDialogSpec& dialog)
{
    return SavePictureFile(parent, dialog, [&chart](PictureFormat format) { return ChartFileBytes(chart, format); });
}

} // namespace veltrane::window
