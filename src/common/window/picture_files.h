#pragma once
// Picture files of charts and other drawings: BMP (the default of every save
// dialog), PNG, SVG and PDF. The format follows the file's extension, which the
// save dialog's filter gives; BMP and PNG are bitmaps of the drawing's size,
// SVG and PDF are drawn as vectors at the same size (one point per pixel).

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace veltrane::window {

class ChartView;
struct FileDialogSpec;

enum class PictureFormat { Bmp, Png, Svg, Pdf };

//! Draws a picture into `target` on `painter`.
using PaintPicture = std::function<void(QPainter& painter, const QRectF& target)>;

//! The further picture formats a save dialog offers after its own BMP filter.
inline constexpr const char* kMorePictureFilters
    = "PNG pictures (*.png)|*.png|SVG drawings (*.svg)|*.svg|PDF documents (*.pdf)|*.pdf";

//! `filter` (a BMP filter written "Description (*.bmp)|*.bmp") followed by PNG, SVG and PDF.
QString WithPictureFormats(const QString& filter);
//! The format of a file by its extension (case ignored); BMP for any other.
PictureFormat PictureFormatOf(const QString& fileName);

//! An SVG document of `size` with `title`, drawn by `paint`.
QByteArray SvgBytes(const QSize& size, const QString& title, const PaintPicture& paint);
//! A one-page PDF document of `size` points with `title`, drawn by `paint`.
QByteArray PdfBytes(const QSize& size, const QString& title, const PaintPicture& paint);
//! The file of a picture in `format`: `bitmap` for BMP and PNG; `paint` draws
//! the vector formats at the bitmap's size (the bitmap itself when `paint` is empty).
QByteArray PictureFileBytes(
    PictureFormat format, const QImage& bitmap, const QString& title = {}, const PaintPicture& paint = {});
//! The file of a chart in `format`, at the chart's size.
QByteArray ChartFileBytes(ChartView& chart, PictureFormat format);

//! Writes `bytes` to `fileName` whole or not at all; a failure shows an error naming the file.
bool WriteWholeFile(const QString& fileName, const QByteArray& bytes);

//! Saves a picture through the save dialog `dialog`, which also offers PNG,
//! SVG and PDF after its own filter and remembers the name chosen. The file is
//! written whole; a failed write shows an error naming it. Returns the file's
//! name, empty when the dialog was cancelled or the write failed.
QString SavePictureFile(QWidget* parent, FileDialogSpec& dialog, const std::function<QByteArray(PictureFormat)>& bytes);
//! SavePictureFile of a chart.
QString SaveChartFile(QWidget* parent, ChartView& chart, FileDialogSpec& dialog);

} // namespace veltrane::window
