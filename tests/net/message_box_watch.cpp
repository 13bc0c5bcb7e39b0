/*
 * Polls every 10 ms for a visible modal message box, records its caption and text, then accepts it
 * so that the code blocked on it goes on.
 */
#include "message_box_watch.h"

#include <QApplication>
#include <QMessageBox>

namespace {

constexpr int kPollMs = 10;

} // namespace

MessageBoxWatch::MessageBoxWatch()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        m_seen.push_back({box->windowTitle(), box->text()});
        box->accept();
    });
    m_timer.start(kPollMs);
}
