#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <memory>

class QEvent;

// While the game is busy (a turn step, or a sound that must be heard to its
// end) the window thread runs local event loops so that the window still
// redraws and can be closed; the player's input meanwhile is held back here
// and delivered in its original order once the game is free again. Deleting
// the guarded window waits likewise, so it never happens under a running step.
class InputHolder : public QObject {
public:
    explicit InputHolder(QObject* guarded);
    ~InputHolder() override;

    class BusyScope {
    public:
        explicit BusyScope(InputHolder& holder) : m_holder(holder) { ++m_holder.m_busy; }
        ~BusyScope() { m_holder.EndBusy(); }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        InputHolder& m_holder;
    };

    // A modal box opened while busy must get its own input.
    class Suspension {
    public:
        explicit Suspension(InputHolder& holder) : m_holder(holder) { ++m_holder.m_suspended; }
        ~Suspension() { --m_holder.m_suspended; }
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;

    private:
        InputHolder& m_holder;
    };

    [[nodiscard]] bool IsBusy() const { return m_busy > 0; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct HeldEvent {
        QPointer<QObject> m_receiver;
        std::unique_ptr<QEvent> m_event;
    };

    [[nodiscard]] bool MustHold(QObject* receiver, const QEvent* event) const;
    [[nodiscard]] bool IsGuardedOrAncestor(const QObject* object) const;
    void EndBusy();
    void Deliver();

    QPointer<QObject> m_guarded;
    std::deque<HeldEvent> m_held;
    const QEvent* m_replaying = nullptr;
    int m_busy = 0;
    int m_suspended = 0;
    bool m_deliveryScheduled = false;
};
