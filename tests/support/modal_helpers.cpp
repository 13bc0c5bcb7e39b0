/*
 * Gets a test past a modal dialog, whose own loop blocks the calling code: a 10 ms timer, set up
 * before the dialog opens, looks for a new modal widget, stops and acts on it once. Watches share
 * a list of guarded pointers, which turn null when a timer deletes itself, so a later cancel
 * deletes just those still left.
 */
#include "modal_helpers.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kPollMs = 10;
constexpr int kGiveUpMs = 5000;

QList<QPointer<QTimer>>& PendingWatches()
{
    static QList<QPointer<QTimer>> watches;
    return watches;
}

} // namespace

void WhenModalAppears(std::function<void(QWidget*)> act)
{
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    const QDeadlineTimer deadline(kGiveUpMs);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, before, deadline, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != before && modal->isVisible()) {
            // Stopped before acting, because an action that processes events would let the timer
            // fire again on the same dialog.
            timer->stop();
            timer->deleteLater();
            act(modal);
            return;
        }
        if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    PendingWatches().append(timer);
    timer->start(kPollMs);
}

void CancelModalWatches()
{
    for (const QPointer<QTimer>& timer : PendingWatches())
        delete timer.data();
    PendingWatches().clear();
}

void AnswerMessageBox(SeenMessage& seen)
{
    WhenModalAppears([&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        seen = {true, box->windowTitle(), box->text()};
        box->defaultButton() != nullptr ? box->defaultButton()->click() : box->accept();
    });
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(kPollMs);
    // Asked once more, so a condition met during the last wait still counts.
    return done();
}
