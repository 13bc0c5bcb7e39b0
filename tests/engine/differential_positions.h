#pragma once

// Positions for the differential tests: seeded random play from the start in
// both colour arrangements, and seeded random king positions. Deterministic
// on every platform (own generator, no std distributions).

#include "rules/half_turn.h"
#include "rules/movegen.h"
#include "rules/position.h"
#include "rules/split_mix.h"

#include <cstdint>
#include <vector>

// The computer (the colour that is not p.m_humanColour) is the side to search;
// each board is as the local player's window shows it, the search's own board.
inline std::vector<Position> PlayedPositions(int count, std::uint64_t seed)
{
    SplitMix rng(seed);
    std::vector<Position> out;
    while (static_cast<int>(out.size()) < count) {
        Position p = Position::Initial(rng.Below(2) == 0 ? Colour::White : Colour::Black);
        const int plies = rng.Below(70);
        bool over = false;
        for (int i = 0; i < plies && !over; ++i) {
            const MoveList moves = ComputeLegalMoves(p);
            if (moves.empty()) {
                over = true;
                break;
            }
            const CMove& m = moves[static_cast<std::size_t>(rng.Below(static_cast<int>(moves.size())))];
            p.DoMove(m);
            p.SetSideToMove(Opposite(p.SideToMove()));
        }
        out.push_back(Position::FromBoard(WindowBoard(p.Squares(), p.HumanColour()), p.SideToMove(), p.HumanColour(),
                                          p.TakenBy(Colour::White), p.TakenBy(Colour::Black)));
    }
    return out;
}

// Hand-made positions with kings: the worked examples of the rules, long
// diagonals with several landing squares, kings of both colours among men;
// each with either colour at the bottom.
inline std::vector<Position> HandMadeKingPositions()
{
    const std::vector<std::vector<const char*>> boards = {
        // The king (5,8) takes three, landing anywhere from (5,4) to (9,8)
        {"_X_X_X_X_X", "X_X_X_X_N_", "_X_N_X_X_X", "X_X_X_N_X_", "_X_N_X_X_N", "X_X_X_X_D_", "_X_X_X_X_X", "X_X_X_X_X_",
         "_X_X_X_X_X", "X_X_X_X_X_"},
        // The king (2,7) takes four, passing its own start square
        {"_X_N_X_X_X", "X_X_N_X_X_", "_X_X_X_D_X", "X_X_N_N_N_", "_X_X_X_X_X", "X_X_X_X_X_", "_X_X_X_X_X", "N_X_X_X_X_",
         "_X_X_X_X_X", "X_X_X_X_X_"},
        // The king (9,0) takes (7,2) then (3,4)
        {"_X_X_X_X_X", "X_X_X_X_X_", "_X_X_X_X_X", "X_X_N_X_X_", "_X_X_X_X_X", "X_X_X_X_X_", "_X_X_X_X_X", "X_N_X_X_X_",
         "_X_X_X_X_X", "D_X_X_X_X_"},
        // the bench's king positions
        {"_X_X_X_N_N", "X_X_X_N_N_", "_X_X_N_X_N", "X_N_N_X_X_", "_X_X_M_X_X", "B_X_X_X_X_", "_X_X_X_B_X", "X_D_X_B_X_",
         "_X_B_B_X_X", "B_B_X_X_X_"},
        {"_X_X_B_B_X", "X_X_X_X_B_", "_X_D_X_X_X", "X_X_X_X_X_", "_X_X_X_M_X", "X_X_N_X_X_", "_N_X_X_X_X", "X_X_N_X_N_",
         "_X_X_X_N_N", "M_X_X_X_X_"},
        // kings on the long diagonals, men scattered for them to take
        {"_X_X_X_X_D", "X_X_X_X_X_", "_X_X_N_X_X", "X_X_X_X_X_", "_X_N_X_N_X", "X_X_X_X_X_", "_X_N_X_X_X", "X_X_X_X_X_",
         "_N_X_X_X_X", "M_X_X_X_X_"},
        {"_X_X_X_X_M", "X_B_X_X_X_", "_X_X_X_X_X", "X_X_B_X_B_", "_X_X_X_X_X", "X_X_X_X_B_", "_X_X_B_X_X", "X_X_X_X_X_",
         "_X_B_X_X_X", "D_X_X_X_X_"},
        // two kings a side in the open
        {"_X_X_X_X_X", "X_X_M_X_X_", "_X_X_X_X_X", "X_N_X_X_B_", "_X_X_D_X_X", "X_X_X_X_X_", "_X_M_X_N_X", "X_X_X_X_X_",
         "_X_X_B_X_D", "X_X_X_X_X_"},
    };
    std::vector<Position> out;
    for (const auto& rows : boards)
        for (const Colour human : {Colour::White, Colour::Black}) {
            Board board{};
            for (int r = 0; r < kBoardSize; ++r)
                for (int c = 0; c < kBoardSize; ++c)
                    board[static_cast<std::size_t>(r * kBoardSize + c)] = rows[static_cast<std::size_t>(r)][c];
            out.push_back(Position::FromBoard(board, Opposite(human), human));
        }
    return out;
}

inline std::vector<Position> KingPositions(int count, std::uint64_t seed)
{
    SplitMix rng(seed);
    std::vector<Position> out;
    while (static_cast<int>(out.size()) < count) {
        Board board = EmptyPatternBoard();
        const Colour human = rng.Below(2) == 0 ? Colour::White : Colour::Black;
        const auto place = [&](char code, int n) {
            for (int i = 0; i < n; ++i) {
                for (int tries = 0; tries < 100; ++tries) {
                    const int r = rng.Below(10);
                    const int c = rng.Below(10);
                    if (IsDarkSquare(r, c) && board[r * 10 + c] == 'X') {
                        board[r * 10 + c] = code;
                        break;
                    }
                }
            }
        };
        place('D', 1 + rng.Below(3));
        place('M', 1 + rng.Below(3));
        place('B', rng.Below(7));
        place('N', rng.Below(7));
        out.push_back(Position::FromBoard(board, Opposite(human), human));
    }
    return out;
}
