#pragma once

#include <cstdint>

// The game's sense of time: a monotonic millisecond clock and a blocking wait.
// Animations and the computer's pacing are measured against it, so a test
// can run a whole turn without real time passing.
class IClock {
public:
    virtual ~IClock() = default;

    [[nodiscard]] virtual std::int64_t NowMs() const = 0;
    // Returns once `ms` milliseconds have passed (at once when ms <= 0).
    virtual void WaitMs(int ms) = 0;
};
