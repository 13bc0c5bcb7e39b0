// The soak is only as good as its checks: each kind of damage to a position
// after a ply must be reported, and a sound ply must not be.
#include "tools/soak/soak_invariants.h"

#include "tests/support/board_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// White, the local player, to move: its man on (6, 3) must take (5, 4) and
// (3, 4), landing on (2, 5); black's king on (3, 4) goes to white's tray.
Position CapturePosition()
{
    // The man on (9, 0) gives white a second piece, which the list-order case below needs for its
    // swap, and the black man on (0, 9) stays on the board after the capture.
    return MakePosition({{6, 3, 'B'}, {5, 4, 'N'}, {3, 4, 'M'}, {9, 0, 'B'}, {0, 9, 'N'}}, Colour::White,
                        Colour::White);
}

// The fields are initialised in the order they are declared, and the later ones are computed from
// the earlier, so moving a line here would read a field before it is set.
struct Ply {
    Position before = CapturePosition();
    MoveList legal = ComputeLegalMoves(before);
    CMove played = legal.front();
    Position after = Played(before, played);

    // Works on a copy, so the position before the ply stays as it was, and passes the turn itself
    // after ApplyMove. It is static so that a case can build another ply from a position of its
    // own.
    static Position Played(const Position& position, const CMove& move)
    {
        Position after = position;
        ApplyMove(after, move, after.m_board[move.From().Index()]);
        after.m_sideToMove = Opposite(after.m_sideToMove);
        return after;
    }
};

std::optional<std::string> Check(const Ply& ply)
{
    return CheckPly(ply.before, ply.after, ply.played, ply.legal, SearchSettings{});
}

TEST(SoakInvariants, ASoundCaptureIsNotReported)
{
    const Ply ply;
    // With a single legal move, front() can be nothing but the double capture.
    ASSERT_EQ(ply.legal.size(), 1U);
    ASSERT_EQ(ply.played.m_captured.size(), 2U);
    EXPECT_EQ(ply.after.m_bottomTray, "NM");
    EXPECT_EQ(Check(ply), std::nullopt);
}

// The function edits a fresh ply in place. The report is matched as a substring, so the rest of
// the message can be reworded without touching the table.
struct Damage {
    const char* name;
    std::function<void(Ply&)> damage;
    const char* report; // a word of the expected report
};

class DamagedPly : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPly, IsReported)
{
    Ply ply;
    GetParam().damage(ply);
    const std::optional<std::string> report = Check(ply);
    // Stops here when nothing was reported, as the next line dereferences the report.
    ASSERT_TRUE(report.has_value());
    EXPECT_NE(report->find(GetParam().report), std::string::npos) << *report;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedPly,
    testing::Values(
        Damage{"MoveOutsideTheLegalList", [](Ply& p) { p.legal.clear(); }, "legal list"},
        Damage{"SameRouteOtherCapturedSquares",
               [](Ply& p) { std::swap(p.played.m_captured[0], p.played.m_captured[1]); }, "legal list"},
        Damage{"StalePieceList", [](Ply& p) { p.after.m_whitePieces = p.before.m_whitePieces; }, "piece list"},
        Damage{"PieceListOutOfBoardOrder",
               [](Ply& p) { std::swap(p.after.m_whitePieces[0], p.after.m_whitePieces[1]); }, "piece list"},
        Damage{"PieceOnALightSquare",
               [](Ply& p) {
                   // 'X' marks an empty playing square, so no piece is added and the piece lists
                   // still fit. Both boards get it, so that the two do not differ by it and the
                   // light square is what remains to be reported.
                   p.after.m_board[0] = 'X';
                   p.before.m_board[0] = 'X';
               },
               "light square"},
        Damage{"CapturedPieceMissingFromTheTray", [](Ply& p) { p.after.m_bottomTray = Tray(1, 'N'); }, "tray"},
        Damage{"CapturesInTheWrongTray",
               [](Ply& p) {
                   // Both captured pieces are still in a tray, so a count over the two trays
                   // together would not notice this.
                   p.after.m_topTray = p.after.m_bottomTray;
                   p.after.m_bottomTray.clear();
               },
               "tray"},
        Damage{"CapturedPieceLeftOnTheBoard",
               [](Ply& p) {
                   // Index 3 * kBoardSize + 4 is (3, 4), where the king was taken. The lists are
                   // rebuilt afterwards, so they agree with the board and the fault has to be
                   // found by comparing boards.
                   p.after.m_board[3 * kBoardSize + 4] = 'M';
                   RebuildPieceLists(p.after);
               },
               "search's board"},
        Damage{"ManNotCrownedOnItsLastRow",
               [](Ply& p) {
                   // White's lone man stands one row from the top with nothing to take, so
                   // whichever move comes first in the list crowns it.
                   p.before = MakePosition({{1, 2, 'B'}, {9, 0, 'N'}}, Colour::White, Colour::White);
                   p.legal = ComputeLegalMoves(p.before);
                   p.played = p.legal.front();
                   p.after = Ply::Played(p.before, p.played);
                   // Puts a man back where the move has just made a king; again the lists are
                   // rebuilt to match.
                   p.after.m_board[p.played.To().Index()] = 'B';
                   RebuildPieceLists(p.after);
               },
               "search's board"}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST(SoakInvariants, AGameThatDoesNotSurviveSavingIsReported)
{
    Position position = CapturePosition();
    EXPECT_EQ(CheckSaveAndReload(position, SearchSettings{}), std::nullopt);
    position.m_topTray = Tray(1, 'X'); // no piece code: the file is refused
    EXPECT_NE(CheckSaveAndReload(position, SearchSettings{}), std::nullopt);
    // Takes the 'X' out again, so the next refusal has to come from the settings.
    position.m_topTray.clear();
    EXPECT_NE(CheckSaveAndReload(position, SearchSettings{0, {}, Colour::White}), std::nullopt);
}

} // namespace
