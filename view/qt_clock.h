#pragma once

#include "game/clock.h"

#include <QElapsedTimer>

#include <vector>

class QEventLoop;

// Real time. A wait runs a local event loop, so the window keeps redrawing
// and can be closed; once abandoned (the window is closing) waits end at once.
class QtClock : public IClock {
public:
    QtClock() { m_timer.start(); }

    [[nodiscard]] std::int64_t NowMs() const override { return m_timer.elapsed(); }
    void WaitMs(int ms) override;
    void Abandon();

private:
    QElapsedTimer m_timer;
    std::vector<QEventLoop*> m_waiting;
    bool m_abandoned = false;
};
