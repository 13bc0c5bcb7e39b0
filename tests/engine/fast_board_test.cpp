// The engine's compact generator against the literal reference: the same
// moves in the same order (as from, to, captured set), the same child
// positions, and perft counts (plain and --unique) equal to a perft over the
// reference generator.

#include "differential_positions.h"
#include "engine/fast_board.h"
#include "reference_bridge.h"
#include "engine/perft.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

fast::Move Compact(const reference::RMove& m)
{
    fast::Move c;
    c.from = static_cast<std::uint8_t>(fast::BitOfSquare(m.m_path.front().m_row, m.m_path.front().m_col));
    c.to = static_cast<std::uint8_t>(fast::BitOfSquare(m.m_path.back().m_row, m.m_path.back().m_col));
    for (const CSquare& s : m.m_captured)
        c.captured |= fast::BitAt(fast::BitOfSquare(s.m_row, s.m_col));
    c.count = static_cast<std::uint8_t>(m.m_captured.size());
    return c;
}

reference::RBoard Applied(const reference::RBoard& board, const reference::RMove& m, char toMove, char human)
{
    reference::RBoard b = board;
    const int from = m.m_path.front().m_row * 10 + m.m_path.front().m_col;
    const int to = m.m_path.back().m_row * 10 + m.m_path.back().m_col;
    const char piece = b[from];
    b[from] = 'X';
    const int promotionRow = toMove == human ? 0 : 9;
    b[to] = m.m_path.back().m_row == promotionRow ? KingCode(toMove) : piece;
    for (const CSquare& s : m.m_captured)
        b[s.m_row * 10 + s.m_col] = 'X';
    return b;
}

Board ToBoard(const reference::RBoard& b)
{
    Board board{};
    for (int i = 0; i < kSquareCount; ++i)
        board[i] = b[i];
    return board;
}

std::uint64_t ReferencePerft(const reference::RBoard& board, char side, char human, int depth, bool unique)
{
    if (depth == 0)
        return 1;
    reference::RPieces white;
    reference::RPieces black;
    reference::RebuildPieceLists(board, white, black);
    reference::RMoves moves = reference::LegalMovesFor(white, black, board, side, human);
    if (unique) {
        std::set<std::tuple<std::uint8_t, std::uint8_t, fast::Bits>> seen;
        reference::RMoves kept;
        for (const auto& m : moves) {
            const fast::Move c = Compact(m);
            if (seen.insert({c.from, c.to, c.captured}).second)
                kept.push_back(m);
        }
        moves = kept;
    }
    std::uint64_t n = 0;
    for (const auto& m : moves)
        n += ReferencePerft(Applied(board, m, side, human), OtherColour(side), human, depth - 1, unique);
    return n;
}

std::vector<Position> TestPositions()
{
    std::vector<Position> all = PlayedPositions(150, 99);
    const auto kings = KingPositions(150, 1234);
    all.insert(all.end(), kings.begin(), kings.end());
    const auto handMade = HandMadeKingPositions();
    all.insert(all.end(), handMade.begin(), handMade.end());
    return all;
}

TEST(FastBoard, LayoutStepsAreTheDiagonals)
{
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            if (!IsDarkSquare(r, c))
                continue;
            const int b = fast::BitOfSquare(r, c);
            for (int d = 0; d < 4; ++d) {
                const int nr = r + (d < 2 ? 1 : -1);
                const int nc = c + (d % 2 == 0 ? 1 : -1);
                const bool on = nr >= 0 && nr < kBoardSize && nc >= 0 && nc < kBoardSize;
                EXPECT_EQ(fast::Step(b, d), on ? fast::BitOfSquare(nr, nc) : -1);
                EXPECT_EQ(fast::Shift(fast::BitAt(b), d), on ? fast::BitAt(fast::BitOfSquare(nr, nc)) : 0u);
            }
        }
}

TEST(FastBoard, MovesAndChildrenMatchTheReference)
{
    fast::MoveStack stack;
    for (const Position& p : TestPositions()) {
        const fast::State s = fast::StateOf(p.m_board);
        const fast::Orientation o(p.m_humanColour);
        for (const char side : {'B', 'N'}) {
            const auto expected = reference::LegalMovesFor(ToReference(p.m_whitePieces), ToReference(p.m_blackPieces),
                                                           ToReference(p.m_board), side, p.m_humanColour);
            stack.Resize(0);
            const std::size_t n = fast::GenerateMoves(s, fast::ColourIndex(side), o, stack);
            ASSERT_EQ(n, expected.size());
            for (std::size_t i = 0; i < n; ++i) {
                ASSERT_EQ(stack[i], Compact(expected[i])) << i;
                const auto child = Applied(ToReference(p.m_board), expected[i], side, p.m_humanColour);
                ASSERT_EQ(fast::Apply(s, stack[i], fast::ColourIndex(side), o), fast::StateOf(ToBoard(child)));
            }
        }
    }
}

TEST(FastBoard, PerftMatchesAPerftOverTheReference)
{
    const auto positions = TestPositions();
    for (std::size_t i = 0; i < positions.size(); i += 15) {
        const Position& p = positions[i];
        for (const bool unique : {false, true})
            for (int depth = 1; depth <= 3; ++depth)
                ASSERT_EQ(Perft(p.m_board, p.m_opponentColour, p.m_humanColour, depth, unique),
                          ReferencePerft(ToReference(p.m_board), p.m_opponentColour, p.m_humanColour, depth, unique))
                    << i << ' ' << depth << ' ' << unique;
    }
}

TEST(FastBoard, PerftFromTheStart)
{
    Position p;
    SetUpInitialPosition(p, 'B');
    EXPECT_EQ(Perft(p.m_board, 'B', 'B', 6, false), 167140u);
    EXPECT_EQ(Perft(p.m_board, 'B', 'B', 6, true), 167140u);
    EXPECT_EQ(Perft(p.m_board, 'B', 'B', 6, false),
              ReferencePerft(ToReference(p.m_board), 'B', 'B', 6, false));
}

} // namespace
