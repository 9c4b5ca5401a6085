#pragma once
// The texts the saving commands write: the table text with its header, the time
// stamp of the headers, and the rich-text document with the chart picture.

#include <QByteArray>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace veltrane::window {

//! 1: a saving command saves (interactive); 2: it only builds the text (collect).
enum class SavingMode { Interactive = 1, Collect = 2 };

//! The line-start prefix of a table text: two tabs when collecting, else nothing.
QString TablePrefix(SavingMode mode);

//! header + "\r\n" + P, then for every row every cell followed by "\t" and after
//! the row "\r\n" + P (P = TablePrefix(mode)).
QString TableText(const QString& header, const std::vector<QStringList>& rows, SavingMode mode);

//! Joins header lines, each followed by "\r\n" + P except the last, which the
//! table text follows with its own "\r\n" + P.
QString HeaderText(const QStringList& lines, SavingMode mode);

//! "h:m:s d.m.yyyy" without leading zeros ("9:5:3 7.3.2024").
QString FileTimeStamp(const QDateTime& time = QDateTime::currentDateTime());

//! The placeholder that marks where a document's picture goes.
inline constexpr const char* kEmfPlaceholder = "emfContainer1";

//! The document's plain text: table text + "\r\n" + "\t" + "\r\n" + placeholder.
QString DocumentText(const QString& tableText);

//! A rich-text document holding `text` (lines split at CR LF, tabs kept, any
//! character written as RTF escapes).
QByteArray RichTextDocument(const QString& text);

//! The pixels per inch at which a document shows a picture (the screen's usual 96).
inline constexpr int kPicturePixelsPerInch = 96;

//! The width and height in pixels that the header of `emf` declares (its
//! inclusive bounds); an empty size when `emf` holds no metafile header.
QSize MetafilePixels(const QByteArray& emf);

//! The picture group that replaces the placeholder. It declares the metafile's
//! own size, its pixels at kPicturePixelsPerInch: \picw and \pich in 0.01 mm,
//! \picwgoal and \pichgoal in twips; and its identity, the MD5 digest of the
//! metafile, as \blipuid (32 hex digits) and, from its first four bytes, as
//! \bliptag. Every metafile byte follows as two lower-case hex digits, then the
//! closing brace.
QByteArray PictureGroup(const QByteArray& emf);

//! The document with its first placeholder replaced by the picture group.
QByteArray DocumentWithPicture(const QString& tableText, const QByteArray& emf);

} // namespace veltrane::window
