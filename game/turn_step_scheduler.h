#pragma once

#include <functional>

// When turn steps run. A step is asked for by a paint request from anywhere
// on the window thread (input, the menu, a move that arrived from the peer)
// and runs later from the window's event queue; requests that come while one
// is pending share it, and a request made while a step runs gets one more
// step after it. So no request is ever lost: every request is followed by a
// step that starts after it and sees everything that happened before it.
class TurnStepScheduler {
public:
    // `post` queues one call of RunPosted on the window thread; `step` is the
    // turn step itself.
    TurnStepScheduler(std::function<void()> post, std::function<void()> step);

    void Request();
    // What the posted call runs.
    void RunPosted();
    // The window is closing: nothing more runs.
    void Stop() { m_stopped = true; }

    [[nodiscard]] bool IsRunning() const { return m_running; }

private:
    std::function<void()> m_post;
    std::function<void()> m_step;
    bool m_posted = false;
    bool m_running = false;
    bool m_again = false;
    bool m_stopped = false;
};
