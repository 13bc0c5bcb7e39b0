#include "board_of_fen.h"
#include "tools/match/arbiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using match::Arbiter;
using match::Ending;
using match::GameEnd;
using match::test::BoardOfFen;
using match::test::MoveOfText;

void PlayAll(Arbiter& arbiter, const std::vector<std::string>& moves)
{
    for (const std::string& text : moves) {
        ASSERT_FALSE(arbiter.Verdict()) << "before " << text;
        arbiter.Play(MoveOfText(arbiter.Board(), text));
    }
}

// A king move (a man's when `king` is false), no capture, after which the
// other side has no capture and whose position has been seen least often:
// kings wandering without repeating a position three times.
fast::Move WanderingMove(const Arbiter& arbiter, bool king = true)
{
    const fast::AbsoluteBoard& board = arbiter.Board();
    const int side = fast::SideIndex(board.sideToMove);
    fast::MoveStack moves;
    const std::size_t count = fast::GenerateMoves(board.pieces, side, fast::kAbsolute, moves);
    std::optional<fast::Move> best;
    long bestSeen = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const fast::Move& m = moves[i];
        const fast::AbsoluteBoard after = fast::Play(board, m);
        if (((board.pieces.kings[side] & fast::BitAt(m.from)) != 0) != king || m.captured != 0
            || fast::HasCapture(after.pieces, side ^ 1))
            continue;
        const auto earlier = arbiter.Earlier();
        const long seen = std::count(earlier.begin(), earlier.end(), after) + (after == board ? 1 : 0);
        if (!best || seen < bestSeen) {
            best = m;
            bestSeen = seen;
        }
    }
    if (!best)
        throw std::logic_error("no quiet move");
    return *best;
}

TEST(Arbiter, TheSameKingPositionAThirdTimeIsADraw)
{
    Arbiter arbiter(BoardOfFen("W:WK46,49:BK1,2"), {});
    const std::vector<std::string> cycle = {"46-41", "1-6", "41-46", "6-1"};
    PlayAll(arbiter, cycle);
    PlayAll(arbiter, cycle);
    EXPECT_EQ(arbiter.Verdict(), (GameEnd{std::nullopt, Ending::Repetition}));
    EXPECT_EQ(arbiter.Plies(), 8);
}

TEST(Arbiter, KingMovesAloneEndTheGameAtTheirLimits)
{
    struct Case {
        const char* fen;
        Ending ending;
        int plies;
    };
    const Case cases[] = {
        {"W:WK46,K47,49:BK1,K3,2", Ending::KingMoves, 50}, // 25 moves of each side
        {"W:WK46,K50,49:BK1", Ending::ThreeVsKing, 32},    // 16 moves of each side
        {"W:WK46,K50:BK1", Ending::TwoVsKing, 10},         // 5 moves of each side
        {"W:WK46,49:BK1", Ending::TwoVsKing, 10},          // a king and a man
        {"B:WK46:BK1", Ending::TwoVsKing, 10},             // a king each
    };
    for (const Case& c : cases) {
        Arbiter arbiter(BoardOfFen(c.fen), {});
        while (!arbiter.Verdict())
            arbiter.Play(WanderingMove(arbiter));
        EXPECT_EQ(arbiter.Verdict(), (GameEnd{std::nullopt, c.ending})) << c.fen;
        EXPECT_EQ(arbiter.Plies(), c.plies) << c.fen;
    }
}

TEST(Arbiter, AManMoveStartsTheKingMovesAgain)
{
    Arbiter arbiter(BoardOfFen("W:WK46,K47,49:BK1,K3,2"), {});
    for (int ply = 0; ply < 41; ++ply)
        arbiter.Play(WanderingMove(arbiter));
    // Black's man steps, 41 plies of kings behind.
    arbiter.Play(WanderingMove(arbiter, false));
    for (int ply = 0; ply < 50; ++ply) {
        ASSERT_FALSE(arbiter.Verdict()) << ply;
        arbiter.Play(WanderingMove(arbiter));
    }
    EXPECT_EQ(arbiter.Verdict(), (GameEnd{std::nullopt, Ending::KingMoves}));
}

TEST(Arbiter, TheSideWithoutAMoveLoses)
{
    // Black's last man is blocked on the edge.
    EXPECT_EQ(Arbiter(BoardOfFen("B:W50:B45"), {}).Verdict(), (GameEnd{Colour::White, Ending::NoMove}));
    EXPECT_EQ(Arbiter(BoardOfFen("W:W50:B45"), {}).Verdict(), std::nullopt);
    // White's only man is taken: it has no piece left.
    Arbiter taken(BoardOfFen("B:W28:B23,19"), {});
    taken.Play(MoveOfText(taken.Board(), "23x32"));
    EXPECT_EQ(taken.Verdict(), (GameEnd{Colour::Black, Ending::NoMove}));
}

TEST(Arbiter, PlyLimitAndMoveLimitAdjudicateByMaterial)
{
    struct Case {
        const char* fen;
        std::optional<Colour> winner;
    };
    const Case cases[] = {
        {"W:W31,32,33:B1", Colour::White},    // two men up
        {"W:W31,32:B1", std::nullopt},        // one man up
        {"W:WK31:B1,2", std::nullopt},        // a king against two men: 3 - 2
        {"W:WK31:B1", Colour::White},         // a king against a man: 3 - 1
        {"W:W31:BK1,K2", Colour::Black},      // two kings against a man
        {"W:W31,32,33,34:BK5", std::nullopt}, // four men against a king: 4 - 3
    };
    for (const Case& c : cases) {
        const fast::AbsoluteBoard board = BoardOfFen(c.fen);
        EXPECT_EQ(match::MaterialWinner(board), c.winner) << c.fen;
        match::ArbiterRules rules;
        rules.maxPlies = 0;
        EXPECT_EQ(Arbiter(board, rules).Verdict(), (GameEnd{c.winner, Ending::PlyLimit})) << c.fen;
    }
    match::ArbiterRules rules;
    rules.moveLimit = 1;
    Arbiter arbiter(BoardOfFen("W:W31,32,33:B1"), rules);
    PlayAll(arbiter, {"31-27"});
    EXPECT_FALSE(arbiter.Verdict()) << "black has a move left";
    PlayAll(arbiter, {"1-7"});
    EXPECT_EQ(arbiter.Verdict(), (GameEnd{Colour::White, Ending::MoveLimit}));
}

} // namespace
