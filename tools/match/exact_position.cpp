/*
 * Converts between the match's bitboards and the game's Position, and checks moves against the
 * generator's list. PositionOf rebuilds the board square by square through CodeAt, AbsoluteMoveOf
 * passes on CompactMoveOf's answer, and IsLegal generates the moves of the side to move afresh on
 * each call.
 */
#include "exact_position.h"

namespace match {

namespace {

SquareCode CodeAt(const fast::State& pieces, int bit)
{
    const fast::Bits square = fast::BitAt(bit);
    if ((pieces.men[fast::kWhite] & square) != 0)
        return ManCode(Colour::White);
    if ((pieces.kings[fast::kWhite] & square) != 0)
        return KingCode(Colour::White);
    if ((pieces.men[fast::kBlack] & square) != 0)
        return ManCode(Colour::Black);
    if ((pieces.kings[fast::kBlack] & square) != 0)
        return KingCode(Colour::Black);
    return 'X';
}

} // namespace

Position PositionOf(const fast::AbsoluteBoard& board)
{
    // The loop overwrites just the dark squares, empty ones included, which get CodeAt's 'X'; the
    // others keep what the pattern holds.
    Board squares = EmptyPatternBoard();
    for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col)
            if (IsDarkSquare(row, col))
                squares[static_cast<std::size_t>(row * kBoardSize + col)] =
                    CodeAt(board.pieces, fast::BitOfSquare(row, col));
    return Position::FromBoard(squares, board.sideToMove, Colour::White);
}

std::optional<fast::Move> AbsoluteMoveOf(const Position& position, const CMove& move)
{
    return fast::CompactMoveOf(position, move);
}

bool IsLegal(const fast::AbsoluteBoard& board, const fast::Move& move)
{
    fast::MoveStack moves;
    const std::size_t count =
        fast::GenerateMoves(board.pieces, fast::SideIndex(board.sideToMove), fast::kAbsolute, moves);
    for (std::size_t i = 0; i < count; ++i)
        if (moves[i] == move)
            return true;
    return false;
}

} // namespace match
