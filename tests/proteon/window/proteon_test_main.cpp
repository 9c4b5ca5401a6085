// The window tests of Proteon run inside a QApplication on the real display
// platform, with "." as the decimal separator as the program sets it at start.
#include <QApplication>
#include <gtest/gtest.h>

#include "common/window/program_start.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    veltrane::window::UsePointAsDecimalSeparator(QChar('.'), veltrane::window::SeparatorNotice::Silent);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
