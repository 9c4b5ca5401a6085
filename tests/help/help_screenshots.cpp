// Pictures of help pages of the built suite, beside each program in
// data/help/, as the programs' own help viewer shows them: the equations of
// Brenna, Heatwise, Electrolytes and Proteon among them.

#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/window/help_viewer.h"
#include "common_window/screenshots.h"

namespace {

void ShootPage(const QString& folder, const QString& page, const QString& anchor, const QString& name)
{
    const QString file
        = QDir(QStringLiteral(VELTRANE_SUITE_DIR)).filePath(folder + QStringLiteral("/data/help/") + page);
    ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    veltrane::window::HelpViewer viewer;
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

TEST(Screenshots, HelpEquations)
{
    ShootPage(QStringLiteral("Brenna"), QStringLiteral("brenna.html"), QStringLiteral("models"),
        QStringLiteral("help_brenna_models"));
    ShootPage(QStringLiteral("Brenna"), QStringLiteral("brenna.html"), QStringLiteral("sea-water"),
        QStringLiteral("help_brenna_sea_water"));
    ShootPage(QStringLiteral("Heatwise"), QStringLiteral("heatwise.html"), QStringLiteral("equations"),
        QStringLiteral("help_heatwise_equations"));
    ShootPage(QStringLiteral("Proteon"), QStringLiteral("proteon.html"), QStringLiteral("models"),
        QStringLiteral("help_proteon_models"));
}

} // namespace
