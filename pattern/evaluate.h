#pragma once

// The strong engine's evaluation: a position scored from the side to move,
// in hundredths of a man. Learned from games (docs/TRAINING.md); until
// weights are loaded it counts material only.

#include "engine/absolute_board.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace pattern {

class Weights {
public:
    Weights(); // material only
    ~Weights();
    Weights(const Weights&);
    Weights& operator=(const Weights&);
    Weights(Weights&&) noexcept;
    Weights& operator=(Weights&&) noexcept;

    // The weights built into the program.
    static const Weights& Shipped();
    // A weights file as the trainer writes it, none when it cannot be read or is not one.
    static std::optional<Weights> Load(const std::filesystem::path& file);

    // From the side to move: > 0 when it stands better.
    [[nodiscard]] int Evaluate(const fast::AbsoluteBoard& board) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace pattern
