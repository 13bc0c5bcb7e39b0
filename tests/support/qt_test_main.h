#pragma once

#include "modal_helpers.h"

#include <QtGlobal>

#include <gtest/gtest.h>

// Runs the tests inside an application object of type App (headless unless
// told otherwise), cancelling any modal-dialog watch a test left behind.
template <class App>
int RunTestsInApplication(int argc, char** argv)
{
    class ModalWatchCleaner : public ::testing::EmptyTestEventListener {
        void OnTestEnd(const ::testing::TestInfo&) override { CancelModalWatches(); }
    };

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ModalWatchCleaner);
    return RUN_ALL_TESTS();
}
