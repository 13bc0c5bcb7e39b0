#pragma once

#include "qt_printers.h"

#include <QString>

#include <functional>

class QWidget;

// Modal dialogs run their own event loop, so a test acts on them from a timer
// inside that loop. `act` is called with the first modal widget that appears
// other than the one active at the time of the call; it must close it. The
// watch ends after a few seconds, so a modal that never comes fails the test
// through its own checks.
void WhenModalAppears(std::function<void(QWidget*)> act);

// The text and caption of a message box, recorded by AnswerMessageBox.
struct SeenMessage {
    bool m_shown = false;
    QString m_caption;
    QString m_text;
};

// Records the next message box and presses its default button.
void AnswerMessageBox(SeenMessage& seen);

// Stops every watch still waiting, so that none outlives its test.
void CancelModalWatches();

// Processes events until `done` holds or `timeoutMs` has passed.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000);
