#include "input_holder.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu: return true;
    default: return false;
    }
}

} // namespace

InputHolder::InputHolder(QObject* guarded) : m_guarded(guarded)
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputHolder::~InputHolder()
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
}

bool InputHolder::IsGuardedOrAncestor(const QObject* object) const
{
    for (const QObject* o = m_guarded; o != nullptr; o = o->parent())
        if (o == object)
            return true;
    return false;
}

bool InputHolder::MustHold(QObject* receiver, const QEvent* event) const
{
    if (event == m_replaying || m_suspended > 0)
        return false;
    if (event->type() == QEvent::DeferredDelete)
        return m_busy > 0 && IsGuardedOrAncestor(receiver);
    // Held input waits for the input before it, except while a replayed event
    // is still being handled: that one has opened a modal dialog, which must
    // get its own input; the rest follows when the dialog is done.
    if (m_busy == 0 && (m_held.empty() || m_replaying != nullptr))
        return false;
    // Events the window system delivers, and shortcuts and menu accelerators,
    // which reach their actions without a key event of their own. What Qt
    // derives from an event already let through is not spontaneous.
    return (event->spontaneous() && IsInput(event->type())) || event->type() == QEvent::Shortcut;
}

bool InputHolder::eventFilter(QObject* receiver, QEvent* event)
{
    if (!MustHold(receiver, event))
        return false;
    m_held.push_back(HeldEvent{receiver, std::unique_ptr<QEvent>(event->clone())});
    return true;
}

void InputHolder::EndBusy()
{
    if (--m_busy > 0 || m_held.empty() || m_deliveryScheduled)
        return;
    m_deliveryScheduled = true;
    QMetaObject::invokeMethod(this, &InputHolder::Deliver, Qt::QueuedConnection);
}

void InputHolder::Deliver()
{
    m_deliveryScheduled = false;
    QPointer<QObject> doomed;
    while (m_busy == 0 && !m_held.empty()) {
        HeldEvent held = std::move(m_held.front());
        m_held.pop_front();
        if (held.m_receiver.isNull())
            continue;
        // Qt drops a second deletion request for the same object, so the held
        // one is carried out here; nothing of the window is used after it.
        if (held.m_event->type() == QEvent::DeferredDelete) {
            doomed = held.m_receiver;
            break;
        }
        const QEvent* outer = std::exchange(m_replaying, held.m_event.get());
        QCoreApplication::sendEvent(held.m_receiver, held.m_event.get());
        m_replaying = outer;
    }
    // This holder belongs to the window and may go with it: the last statement.
    delete doomed.data();
}
