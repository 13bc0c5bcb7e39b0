#pragma once

// The strong engine's evaluation: a position scored from the side to move,
// in hundredths of a man. Learned from games (docs/TRAINING.md); until
// weights are loaded it counts material only.

#include "engine/absolute_board.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace pattern {

struct WeightTables;

class Weights {
public:
    Weights(); // material only
    explicit Weights(const WeightTables& tables);
    ~Weights();
    Weights(const Weights&);
    Weights& operator=(const Weights&);
    Weights(Weights&&) noexcept;
    Weights& operator=(Weights&&) noexcept;

    // The weights built into the program.
    static const Weights& Shipped();
    // A weights file as the trainer writes it, none when it cannot be read or is not one.
    static std::optional<Weights> Load(const std::filesystem::path& file);
    // The same from the file's bytes.
    static std::optional<Weights> FromBytes(std::span<const std::byte> bytes);

    // From the side to move: > 0 when it stands better.
    [[nodiscard]] int Evaluate(const fast::AbsoluteBoard& board) const;

    // The numbers themselves, for the trainer to start from.
    [[nodiscard]] const WeightTables& Tables() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace pattern
