// Pictures of help pages of the built suite as a plain HTML viewer
// (QTextBrowser) shows them, beside each program in data/help/.

#include <QDir>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

#include "common_window/screenshots.h"

namespace {

void ShootPage(const QString& folder, const QString& page, const QString& anchor, const QString& name)
{
    const QString file
        = QDir(QStringLiteral(VELTRANE_SUITE_DIR)).filePath(folder + QStringLiteral("/data/help/") + page);
    ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    QTextBrowser viewer;
    viewer.resize(900, 1000);
    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment(anchor);
    viewer.setSource(url);
    veltrane::screenshots::Shoot(viewer, name);
}

TEST(Screenshots, HelpPages)
{
    ShootPage(QStringLiteral("Atrium"), QStringLiteral("atrium.html"), QString(), QStringLiteral("help_atrium"));
    ShootPage(QStringLiteral("Brenna"), QStringLiteral("brenna.html"), QStringLiteral("examples"),
        QStringLiteral("help_brenna_examples"));
    ShootPage(QStringLiteral("Electrolytes"), QStringLiteral("electrolytes.html"), QStringLiteral("models"),
        QStringLiteral("help_electrolytes_models"));
}

} // namespace
