/*
 * Runs the view tests without a display, unless the environment already names a Qt platform.
 */
#include "tests/support/screen_scaling.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* scaling : kScreenScalingVariables)
        qunsetenv(scaling);
    // Qt reads these variables while the application is built, so they must be settled first.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
