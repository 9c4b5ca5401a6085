// The main window tests run inside a QApplication on the real display platform,
// with "." as the decimal separator as the program sets it at start.
#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "common/window/program_start.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Recent files and folders go to a settings file of the tests' own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName("species_main_window_tests");
    veltrane::window::UsePointAsDecimalSeparator(QChar('.'), veltrane::window::SeparatorNotice::Silent);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
