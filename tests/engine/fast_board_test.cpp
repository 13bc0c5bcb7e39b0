// The engine's compact generator against the literal reference: the same
// moves in the same order (as from, to, captured set), the same child
// positions, and perft counts (plain and --unique) equal to a perft over the
// reference generator.

#include "differential_positions.h"
#include "engine/fast_board.h"
#include "engine/perft.h"
#include "tests/support/reference_bridge.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

// Keeps only the ends of the path and the captured squares as a set. Two captures that take the
// same pieces by different routes between the same squares therefore become equal, which is what
// the unique count relies on.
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

// Plays a reference move on a copy of the board, without the engine's own code, so that it can
// serve as the expected child position.
reference::RBoard Applied(const reference::RBoard& board, const reference::RMove& m, Colour toMove, Colour human)
{
    reference::RBoard b = board;
    const int from = m.m_path.front().m_row * 10 + m.m_path.front().m_col;
    const int to = m.m_path.back().m_row * 10 + m.m_path.back().m_col;
    const char piece = b[from];
    // The start square is cleared before the landing square is written: a king's capture may end
    // where it began, and the other order would wipe the king off the board.
    b[from] = 'X';
    // The human's colour plays up the board and crowns on row 0, the other on row 9. Only the last
    // square of the path is tested, so a man that merely passes the crowning row during a capture
    // stays a man.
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

// Counts the move sequences of exactly the given depth. A side without a move adds nothing unless
// the depth is already 0, where the position itself counts as one.
std::uint64_t ReferencePerft(const reference::RBoard& board, Colour side, Colour human, int depth, bool unique)
{
    if (depth == 0)
        return 1;
    reference::RPieces white;
    reference::RPieces black;
    reference::RebuildPieceLists(board, white, black);
    reference::RMoves moves = reference::LegalMovesFor(white, black, board, LetterOf(side), LetterOf(human));
    if (unique) {
        // The set is local to the node, so only moves from the same position are merged; the first
        // of each group is kept and the order stays that of the reference. The number of captures
        // is left out of the key because the captured set already settles it.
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
        n += ReferencePerft(Applied(board, m, side, human), Opposite(side), human, depth - 1, unique);
    return n;
}

// Gives 150 played, 150 random king and 16 hand-made positions, the last being eight boards with
// either colour at the bottom. The fixed seeds give the same list on each call.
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
            // Bit 1 of d picks the row step and bit 0 the column step: 0 is down-right, 1
            // down-left, 2 up-right and 3 up-left. Off the board Step gives -1 and Shift an empty
            // set; from (9, 0), for instance, only direction 2 stays on.
            for (int d = 0; d < 4; ++d) {
                const int nr = r + (d < 2 ? 1 : -1);
                const int nc = c + (d % 2 == 0 ? 1 : -1);
                const bool on = nr >= 0 && nr < kBoardSize && nc >= 0 && nc < kBoardSize;
                EXPECT_EQ(fast::Step(b, d), on ? fast::BitOfSquare(nr, nc) : -1);
                EXPECT_EQ(fast::Shift(fast::BitAt(b), d), on ? fast::BitAt(fast::BitOfSquare(nr, nc)) : 0u);
            }
        }
}

// Crowded boards of random men, with a few kings on half of them, either
// colour at the bottom: men on the edges, long chains and rings of captures,
// captures across the crowning row, men and kings of one side capturing
// together. No man stands on its own crowning row, as in play.
std::vector<Position> CrowdedPositions(int count, std::uint64_t seed)
{
    SplitMix rng(seed);
    std::vector<Position> out;
    for (int i = 0; i < count; ++i) {
        Board board = EmptyPatternBoard();
        const Colour human = rng.Below(2) == 0 ? Colour::White : Colour::Black;
        const int density = 20 + rng.Below(50);
        const int kingShare = rng.Below(2) == 0 ? 0 : 4;
        for (int r = 0; r < kBoardSize; ++r)
            for (int c = 0; c < kBoardSize; ++c) {
                if (!IsDarkSquare(r, c))
                    continue;
                // One roll decides both the kind and the colour, the latter by parity. With a
                // density of 50 and a king share of 4, rolls 0 to 3 give kings, 4 to 49 men, and
                // the rest leave the square empty.
                const int roll = rng.Below(100);
                char code = 'X';
                if (roll < kingShare)
                    code = roll % 2 == 0 ? 'D' : 'M';
                else if (roll < density)
                    code = roll % 2 == 0 ? 'B' : 'N';
                const bool man = code == 'B' || code == 'N';
                if (man && r == (ColourOfCode(code) == human ? 0 : kBoardSize - 1))
                    code = 'X';
                board[static_cast<std::size_t>(r * kBoardSize + c)] = code;
            }
        out.push_back(Position::FromBoard(board, Opposite(human), human));
    }
    return out;
}

// Every entry point of the generator against the reference's legal list,
// for both sides: the moves and their children, the capture test, and the
// simple moves as counted and as visited.
void ExpectTheReferenceMoves(const Position& p, fast::MoveStack& stack)
{
    const fast::State s = fast::StateOf(p.Squares());
    const fast::Orientation o(p.HumanColour());
    for (const Colour side : {Colour::White, Colour::Black}) {
        const int c = fast::ColourIndex(side);
        const auto board = ToReference(p.Squares());
        const auto expected = reference::LegalMovesFor(ToReference(p.WhitePieces()), ToReference(p.BlackPieces()),
                                                       board, LetterOf(side), LetterOf(p.HumanColour()));
        // The stack is shared by all the calls, and the moves are read from index 0, so it has to
        // be emptied before each generation.
        stack.Resize(0);
        const std::size_t n = fast::GenerateMoves(s, c, o, stack);
        ASSERT_EQ(n, expected.size());
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_EQ(stack[i], Compact(expected[i])) << i;
            const auto child = Applied(board, expected[i], side, p.HumanColour());
            ASSERT_EQ(fast::Apply(s, stack[i], c, o), fast::StateOf(ToBoard(child)));
        }
        // Capturing is compulsory, so the legal list holds either captures alone or simple moves
        // alone, and its first entry tells which.
        const bool capture = !expected.empty() && !expected.front().m_captured.empty();
        ASSERT_EQ(fast::HasCapture(s, c), capture);
        stack.Resize(0);
        ASSERT_EQ(fast::GenerateCaptures(s, c, stack), capture ? expected.size() : 0u);
        // When there is a capture the expected list has no simple moves to compare the remaining
        // functions with.
        if (capture)
            continue;
        ASSERT_EQ(fast::CountSimpleMoves(s, c, o), static_cast<int>(expected.size()));
        std::size_t visited = 0;
        fast::ForEachSimpleMove(s, c, o, [&](const fast::State& child, bool promotes) {
            // Guards the index if the walk yields more moves than expected; the counter still
            // rises, so the check after the walk reports it. EXPECT is used because ASSERT
            // contains a plain return, which a lambda returning bool cannot have.
            if (visited < expected.size()) {
                const auto& m = expected[visited];
                EXPECT_EQ(child, fast::StateOf(ToBoard(Applied(board, m, side, p.HumanColour())))) << visited;
                // The flag is for a man reaching its crowning row; a king moving there must not
                // set it.
                EXPECT_EQ(promotes, board[m.m_path.front().m_row * 10 + m.m_path.front().m_col] == ManCode(side)
                                        && m.m_path.back().m_row == (side == p.HumanColour() ? 0 : 9))
                    << visited;
            }
            ++visited;
            // False lets the walk go on to the next move.
            return false;
        });
        ASSERT_EQ(visited, expected.size());
    }
}

TEST(FastBoard, MovesAndChildrenMatchTheReference)
{
    // One stack serves all positions. A failed ASSERT leaves only the helper, so the loop still
    // goes on to the next position.
    fast::MoveStack stack;
    for (const Position& p : TestPositions())
        ExpectTheReferenceMoves(p, stack);
}

TEST(FastBoard, MovesOnCrowdedBoardsMatchTheReference)
{
    fast::MoveStack stack;
    for (const Position& p : CrowdedPositions(3000, 2024))
        ExpectTheReferenceMoves(p, stack);
}

TEST(FastBoard, PerftMatchesAPerftOverTheReference)
{
    const auto positions = TestPositions();
    // Every 15th of the 316 positions is 22 in all, including two of the hand-made ones, at 300
    // and 315; this limits the cost of the slow reference.
    for (std::size_t i = 0; i < positions.size(); i += 15) {
        const Position& p = positions[i];
        for (const bool unique : {false, true})
            for (int depth = 1; depth <= 3; ++depth)
                ASSERT_EQ(Perft(p.Squares(), p.OpponentColour(), p.HumanColour(), depth, unique),
                          ReferencePerft(ToReference(p.Squares()), p.OpponentColour(), p.HumanColour(), depth, unique))
                    << i << ' ' << depth << ' ' << unique;
    }
}

TEST(FastBoard, PerftFromTheStart)
{
    Position p = Position::Initial(Colour::White);
    // The literal number does not depend on either generator, so an error common to both would
    // still show. The unique count is the same, as no two moves merge within six plies of the
    // start.
    EXPECT_EQ(Perft(p.Squares(), Colour::White, Colour::White, 6, false), 167140u);
    EXPECT_EQ(Perft(p.Squares(), Colour::White, Colour::White, 6, true), 167140u);
    EXPECT_EQ(Perft(p.Squares(), Colour::White, Colour::White, 6, false),
              ReferencePerft(ToReference(p.Squares()), Colour::White, Colour::White, 6, false));
}

} // namespace
