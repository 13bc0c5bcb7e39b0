#include "turn_step_scheduler.h"

#include <utility>

TurnStepScheduler::TurnStepScheduler(std::function<void()> post, std::function<void()> step)
    : m_post(std::move(post)), m_step(std::move(step))
{
}

void TurnStepScheduler::Request()
{
    if (m_stopped)
        return;
    if (m_running) {
        m_again = true;
        return;
    }
    if (std::exchange(m_posted, true))
        return;
    m_post();
}

void TurnStepScheduler::RunPosted()
{
    m_posted = false;
    if (m_stopped)
        return;
    m_running = true;
    m_step();
    m_running = false;
    // Posted rather than run here, so that the window draws and the input
    // held back during the step is handled before the next one.
    if (std::exchange(m_again, false))
        Request();
}
