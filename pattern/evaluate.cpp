#include "evaluate.h"

#include <bit>

namespace pattern {

struct Weights::Impl {};

Weights::Weights() = default;
Weights::~Weights() = default;
Weights::Weights(const Weights&) {}
Weights& Weights::operator=(const Weights&) { return *this; }
Weights::Weights(Weights&&) noexcept = default;
Weights& Weights::operator=(Weights&&) noexcept = default;

const Weights& Weights::Shipped()
{
    static const Weights shipped;
    return shipped;
}

std::optional<Weights> Weights::Load(const std::filesystem::path&) { return std::nullopt; }

int Weights::Evaluate(const fast::AbsoluteBoard& board) const
{
    const int us = fast::SideIndex(board.sideToMove);
    const auto material = [&](int side) {
        return 100 * std::popcount(board.pieces.men[side]) + 300 * std::popcount(board.pieces.kings[side]);
    };
    return material(us) - material(us ^ 1);
}

} // namespace pattern
