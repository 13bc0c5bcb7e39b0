#pragma once

// Positions of played games with how each game ended, as the generator
// writes them and the trainer reads them: "VLMDATA1", a uint64 count, then
// 40-byte little-endian records (the four bitsets, the side to move, the
// result, the ply, the game's number).

#include "engine/absolute_board.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace pattern {

// How the game ended, for White.
enum class Result : std::uint8_t { BlackWon = 0, Draw = 1, WhiteWon = 2 };

struct Record {
    fast::AbsoluteBoard board;
    Result result = Result::Draw;
    std::uint16_t ply = 0;
    std::uint32_t game = 0;
    friend bool operator==(const Record&, const Record&) = default;
};

// 1 when the side to move won, 0.5 for a draw, 0 when it lost.
constexpr double ScoreForSideToMove(const Record& r)
{
    const double white = r.result == Result::WhiteWon ? 1.0 : r.result == Result::Draw ? 0.5 : 0.0;
    return r.board.sideToMove == Colour::White ? white : 1.0 - white;
}

// False when the file cannot be written.
bool WriteRecords(const std::filesystem::path& file, std::span<const Record> records);
// Appended to `out`; false when the file cannot be read or is not one.
bool ReadRecords(const std::filesystem::path& file, std::vector<Record>& out);

} // namespace pattern
