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
    // Each entry is row, column and piece code. The man on (9, 0) takes no part in the capture but
    // gives White's list a second entry, which the case that swaps white[0] and white[1] needs.
    return MakePosition({{6, 3, 'B'}, {5, 4, 'N'}, {3, 4, 'M'}, {9, 0, 'B'}, {0, 9, 'N'}}, Colour::White,
                        Colour::White);
}

// The arguments of CheckPly for one sound ply, which a case can then damage. Members initialise in
// declaration order and each reads those above it, so they can't be reordered; front() also needs
// a position with at least one legal move.
struct Ply {
    Position before = CapturePosition();
    MoveList legal = ComputeLegalMoves(before);
    CMove played = legal.front();
    Position after = Played(before, played);

    // Works on a copy, so the position before the ply stays intact for the comparison. The turn is
    // passed here, after DoMove. Static, so that a case with another starting position can build
    // its own ply.
    static Position Played(const Position& position, const CMove& move)
    {
        Position after = position;
        after.DoMove(move);
        after.SetSideToMove(Opposite(after.SideToMove()));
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
    ASSERT_EQ(ply.legal.size(), 1U);
    ASSERT_EQ(ply.played.m_captured.size(), 2U);
    // White is at the bottom, so its captures go to BottomTray: the man's code, then the king's.
    EXPECT_EQ(ply.after.BottomTray(), "NM");
    EXPECT_EQ(Check(ply), std::nullopt);
}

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
    ASSERT_TRUE(report.has_value());
    // Looks for the case's own words, so that a report from a different check doesn't pass for the
    // expected one.
    EXPECT_NE(report->find(GetParam().report), std::string::npos) << *report;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedPly,
    testing::Values(Damage{"MoveOutsideTheLegalList", [](Ply& p) { p.legal.clear(); }, "legal list"},
                    Damage{"SameRouteOtherCapturedSquares",
                           [](Ply& p) { std::swap(p.played.m_captured[0], p.played.m_captured[1]); }, "legal list"},
                    Damage{"StalePieceList",
                           [](Ply& p) { p.after = WithLists(p.after, p.before.WhitePieces(), p.after.BlackPieces()); },
                           "piece list"},
                    Damage{"PieceListOutOfBoardOrder",
                           [](Ply& p) {
                               // The list still names the same squares, so only their order can
                               // give it away.
                               PieceList white = p.after.WhitePieces();
                               std::swap(white[0], white[1]);
                               p.after = WithLists(p.after, white, p.after.BlackPieces());
                           },
                           "piece list"},
                    Damage{"PieceOnALightSquare",
                           [](Ply& p) {
                               // Both positions get the same change, so the ply itself shows no
                               // new difference and the square's colour is what is left to report.
                               p.after = WithSquares(p.after, {{0, 0, 'X'}});
                               p.before = WithSquares(p.before, {{0, 0, 'X'}});
                           },
                           "light square"},
                    Damage{"CapturedPieceMissingFromTheTray",
                           [](Ply& p) { p.after = WithTrays(p.after, p.after.TopTray(), Tray(1, 'N')); }, "tray"},
                    Damage{"CapturesInTheWrongTray",
                           [](Ply& p) { p.after = WithTrays(p.after, p.after.BottomTray(), ""); }, "tray"},
                    Damage{"CapturedPieceLeftOnTheBoard",
                           [](Ply& p) {
                               p.after = WithSquares(p.after, {{3, 4, 'M'}});
                           },
                           "search's board"},
                    Damage{"ManNotCrownedOnItsLastRow",
                           [](Ply& p) {
                               // A man on row 1 reaches row 0 whichever way it steps. The legal
                               // list and the move are taken anew from this position, or the
                               // report would be about the legal list instead.
                               p.before = MakePosition({{1, 2, 'B'}, {9, 0, 'N'}}, Colour::White, Colour::White);
                               p.legal = ComputeLegalMoves(p.before);
                               p.played = p.legal.front();
                               const CSquare to = p.played.To();
                               // Puts a man's code back on the landing square, which undoes the
                               // crowning alone.
                               p.after = WithSquares(Ply::Played(p.before, p.played), {{to.m_row, to.m_col, 'B'}});
                           },
                           "search's board"}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST(SoakInvariants, AGameThatDoesNotSurviveSavingIsReported)
{
    Position position = CapturePosition();
    EXPECT_EQ(CheckSaveAndReload(position, SearchSettings{}), std::nullopt);
    position = WithTrays(position, Tray(1, 'X'), position.BottomTray()); // no piece code: the file is refused
    EXPECT_NE(CheckSaveAndReload(position, SearchSettings{}), std::nullopt);
    // The refused code is removed first, so the tray is no longer a reason for the next check to
    // fail.
    position = WithTrays(position, "", position.BottomTray());
    EXPECT_NE(CheckSaveAndReload(position, SearchSettings{0, {}, Colour::White}), std::nullopt);
}

} // namespace
