#include "common/window/document_text.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <cmath>

namespace veltrane::window {

QString TablePrefix(SavingMode mode)
{
    return mode == SavingMode::Collect ? QStringLiteral("\t\t") : QString();
}

QString TableText(const QString& header, const std::vector<QStringList>& rows, SavingMode mode)
{
    const QString p = TablePrefix(mode);
    QString text = header + QStringLiteral("\r\n") + p;
    for (const QStringList& row : rows) {
        for (const QString& cell : row)
            text += cell + QLatin1Char('\t');
        text += QStringLiteral("\r\n") + p;
    }
    return text;
}

QString HeaderText(const QStringList& lines, SavingMode mode)
{
    return lines.join(QStringLiteral("\r\n") + TablePrefix(mode));
}

QString FileTimeStamp(const QDateTime& time)
{
    const QTime t = time.time();
    const QDate d = time.date();
    return QStringLiteral("%1:%2:%3 %4.%5.%6")
        .arg(t.hour())
        .arg(t.minute())
        .arg(t.second())
        .arg(d.day())
        .arg(d.month())
        .arg(d.year());
}

QString DocumentText(const QString& tableText)
{
    return tableText + QStringLiteral("\r\n") + QStringLiteral("\t") + QStringLiteral("\r\n")
        + QLatin1String(kEmfPlaceholder);
}

QByteArray RichTextDocument(const QString& text)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
                     "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                     "\\viewkind4\\pard\\f0\\fs20 ";
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList parts = lines.split(QLatin1Char('\n'));
    for (int i = 0; i < parts.size(); ++i) {
        for (QChar c : parts[i]) {
            const ushort u = c.unicode();
            if (c == QLatin1Char('\t'))
                rtf += "\\tab ";
            else if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
                rtf += '\\' + QByteArray(1, static_cast<char>(u));
            else if (u >= 32 && u < 128)
                rtf += static_cast<char>(u);
            else if (u >= 128)
                rtf += "\\u" + QByteArray::number(static_cast<short>(u)) + "?";
        }
        if (i + 1 < parts.size())
            rtf += "\\par\r\n";
    }
    rtf += "\\par\r\n}\r\n";
    return rtf;
}

QSize MetafilePixels(const QByteArray& emf)
{
    // EMR_HEADER: type 1, size, then the bounds (left, top, right, bottom; inclusive).
    if (emf.size() < 24 || qFromLittleEndian<quint32>(emf.constData()) != 1)
        return QSize(0, 0);
    const auto at = [&](int offset) { return qFromLittleEndian<qint32>(emf.constData() + offset); };
    return { at(16) - at(8) + 1, at(20) - at(12) + 1 };
}

QByteArray PictureGroup(const QByteArray& emf)
{
    const QSize pixels = MetafilePixels(emf);
    const auto hundredthsOfMm
        = [](int px) { return QByteArray::number(std::lround(px * 2540.0 / kPicturePixelsPerInch)); };
    const auto twips = [](int px) { return QByteArray::number(std::lround(px * 1440.0 / kPicturePixelsPerInch)); };
    const QByteArray digest = QCryptographicHash::hash(emf, QCryptographicHash::Md5);
    const qint32 tag = qFromBigEndian<qint32>(digest.constData());
    return "{\\pict\\picscalex100\\picscaley100\\piccropl0\\piccropr0\\piccropt0\\piccropb0\\picw"
        + hundredthsOfMm(pixels.width()) + "\\pich" + hundredthsOfMm(pixels.height()) + "\\picwgoal"
        + twips(pixels.width()) + "\\pichgoal" + twips(pixels.height()) + "\\emfblip\\bliptag" + QByteArray::number(tag)
        + "{\\*\\blipuid " + digest.toHex() + "}" + emf.toHex() + "}";
}

QByteArray DocumentWithPicture(const QString& tableText, const QByteArray& emf)
{
    QByteArray rtf = RichTextDocument(DocumentText(tableText));
    const qsizetype at = rtf.indexOf(kEmfPlaceholder);
    if (at >= 0)
        rtf.replace(at, static_cast<qsizetype>(qstrlen(kEmfPlaceholder)), PictureGroup(emf));
    return rtf;
}

} // namespace veltrane::window
