// The start of every screenshot program: `<program> FOLDER [--gtest_filter=…]`
// writes PNG pictures of windows and panels into FOLDER, for a person to look
// at (readable texts, nothing clipped or overlapping). Every scene runs; a
// scene that cannot show its window or write its picture fails, and the
// program's exit status says so.

#include <iostream>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/window/program_start.h"
#include "common_window/screenshots.h"

namespace veltrane::screenshots {
namespace {

QString g_folder;

} // namespace

QString Folder()
{
    return g_folder;
}

void Shoot(QWidget& widget, const QString& name)
{
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget)) << name.toStdString();
    QTest::qWait(80);
    const QString file = QDir(g_folder).filePath(name + ".png");
    ASSERT_TRUE(widget.grab().save(file)) << file.toStdString();
}

} // namespace veltrane::screenshots

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "screenshots")
                  << " FOLDER — writes pictures of windows and panels as PNG files into FOLDER\n";
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::cerr << "cannot make the folder " << folder.toStdString() << '\n';
        return 1;
    }
    veltrane::screenshots::g_folder = folder;
    // Numbers are typed with "." as the programs set it at start.
    veltrane::window::UsePointAsDecimalSeparator(QChar('.'), veltrane::window::SeparatorNotice::Silent);
    return RUN_ALL_TESTS();
}
