/*
 * Waits by running local event loops, listed in m_waiting so that Abandon can quit them all and
 * later waits return at once.
 */
#include "qt_clock.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

void QtClock::WaitMs(int ms)
{
    if (ms <= 0 || m_abandoned)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    m_waiting.push_back(&loop);
    loop.exec();
    m_waiting.erase(std::find(m_waiting.begin(), m_waiting.end(), &loop));
}

void QtClock::Abandon()
{
    m_abandoned = true;
    for (QEventLoop* loop : m_waiting)
        loop->quit();
}
