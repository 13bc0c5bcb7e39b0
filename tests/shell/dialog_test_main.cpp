/*
 * Runs the tests under one QApplication and cancels leftover modal watches after each, so none
 * meets a later test's dialog.
 */
#include <QApplication>

#include "modal_helpers.h"

#include <gtest/gtest.h>

namespace {

class ModalWatchCleaner : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { CancelModalWatches(); }
};

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform plugin when constructed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ModalWatchCleaner);
    return RUN_ALL_TESTS();
}
