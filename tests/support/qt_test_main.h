#pragma once

#include "modal_helpers.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

// Runs the tests inside an application object of type App (headless unless
// told otherwise), cancelling any modal-dialog watch a test left behind. The
// program's settings live in a folder of the run's own, so that neither the
// user's choices nor one run's reach the tests.
template <class App>
int RunTestsInApplication(int argc, char** argv)
{
    class ModalWatchCleaner : public ::testing::EmptyTestEventListener {
        void OnTestEnd(const ::testing::TestInfo&) override { CancelModalWatches(); }
    };

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // Nor the user's endgame tables: the strong engine plays without them here.
    qputenv("XDG_DATA_HOME", settings.path().toUtf8());
    App app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ModalWatchCleaner);
    return RUN_ALL_TESTS();
}
