/*
 * Plays short games on the game core and checks what an undo restores: the board, the tray, the
 * side to move and the legal moves, but not the move count. A move against the computer leaves a
 * snapshot, and an undo uses one up, which takes back the player's move and the computer's answer
 * together. The tests read the state from the core and its actions from the event log, cleared
 * just before the step under test. Against a network peer no snapshot is pushed and nothing is
 * taken back.
 */
#include "core_fixture.h"

namespace {

TEST_F(CoreTest, UndoTakesBackTheMoveAndTheAnswer)
{
    core.SetUpNewGame();
    EXPECT_FALSE(core.CanUndo());
    core.OnDraw();
    const Position start = core.CurrentPosition();
    PlayerMoves({6, 1}, {5, 2});
    ASSERT_TRUE(core.CanUndo());
    const int moveCount = core.MoveCount();

    log.Clear();
    core.OnUndoMove();
    // The sound is heard to its end before the repaint is asked for.
    EXPECT_EQ(log.m_events, (std::vector<std::string>{"discard", "play RETOUR_ARRIERE", "repaint"}));
    EXPECT_EQ(core.CurrentPosition().Squares(), start.Squares());
    EXPECT_EQ(core.CurrentPosition().WhitePieces(), start.WhitePieces());
    EXPECT_EQ(core.CurrentPosition().BlackPieces(), start.BlackPieces());
    EXPECT_EQ(core.CurrentPosition().SideToMove(), Colour::White);
    // The count was read after the move and its answer: an undo restores the position but does not
    // count back.
    EXPECT_EQ(core.MoveCount(), moveCount);
    EXPECT_TRUE(SameMoves(core.LegalMoves(), ComputeLegalMoves(start)));
    EXPECT_FALSE(core.CanUndo());

    log.Clear();
    core.OnUndoMove();
    // With no snapshot left, not even the sound or a repaint may be logged.
    EXPECT_TRUE(log.m_events.empty());
}

TEST_F(CoreTest, UndoGivesBackCapturedPiecesAndRedrawsFromACleanBackground)
{
    core.SetUpNewGame();
    // The man on (6, 1) jumps (5, 2) and lands on (4, 3); the black man on (0, 9) keeps the
    // capture from ending the game.
    Place(MakePosition({{6, 1, 'B'}, {6, 7, 'B'}, {5, 2, 'N'}, {0, 9, 'N'}}));
    core.OnDraw();
    PlayerMoves({6, 1}, {4, 3});
    ASSERT_EQ(core.CurrentPosition().BottomTray(), "N");
    core.OnUndoMove();
    EXPECT_EQ(core.CurrentPosition().BottomTray(), "");
    EXPECT_EQ(At(5, 2), 'N');
    log.Clear();
    core.OnDraw();
    // The picture has to be created afresh: drawing over the old one could leave the captured man
    // in the tray.
    EXPECT_EQ(log.m_events.front(), "create");
    EXPECT_TRUE(log.Only({"tray"}).empty());
}

TEST_F(CoreTest, ThreeUndosReturnToTheStartAndAFourthDoesNothing)
{
    core.SetSoundOn(false);
    core.SetUpNewGame();
    core.OnDraw();
    const Board start = core.CurrentPosition().Squares();
    PlayerMoves({6, 1}, {5, 0});
    PlayerMoves({6, 3}, {5, 4});
    PlayerMoves({6, 5}, {5, 6});
    ASSERT_EQ(core.History().Size(), 3u);
    // Four undos for three snapshots: the last call finds the history empty.
    for (int i = 0; i < 4; ++i)
        core.OnUndoMove();
    EXPECT_EQ(core.CurrentPosition().Squares(), start);
    EXPECT_FALSE(core.CanUndo());
}

TEST_F(CoreTest, WithBlackTheComputersOpeningCannotBeTakenBack)
{
    core.SetHumanColour(Colour::Black);
    core.SetUpNewGame();
    core.OnDraw();
    const Board afterOpening = core.CurrentPosition().Squares();
    // The opening pushes no snapshot. The first comes from the player's own move, so undo reaches
    // back to afterOpening and no further.
    ASSERT_FALSE(core.CanUndo());
    PlayerMoves({6, 1}, {5, 2});
    core.OnUndoMove();
    EXPECT_EQ(core.CurrentPosition().Squares(), afterOpening);
    EXPECT_FALSE(core.CanUndo());
}

struct FinishedGame {
    const char* m_name;
    Position m_start;
    CSquare m_from;
    CSquare m_to;
    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes.
    friend void PrintTo(const FinishedGame& g, std::ostream* out) { *out << g.m_name; }
};

class UndoAfterTheEnd : public CoreTest, public ::testing::WithParamInterface<FinishedGame> {};

// Taking the last move back takes back the end with it: the board takes
// clicks again and the computer answers the next move.
TEST_P(UndoAfterTheEnd, ResumesTheGame)
{
    const FinishedGame& game = GetParam();
    core.SetUpNewGame();
    Place(game.m_start);
    const Position before = core.CurrentPosition();
    PlayerMoves(game.m_from, game.m_to);
    ASSERT_TRUE(core.IsOver());
    ASSERT_TRUE(core.CanUndo());

    core.OnUndoMove();
    EXPECT_FALSE(core.IsOver());
    EXPECT_EQ(core.CurrentPosition().Squares(), before.Squares());
    EXPECT_EQ(core.CurrentPosition().BottomTray(), "");
    EXPECT_EQ(core.CurrentPosition().SideToMove(), core.CurrentPosition().HumanColour());
    EXPECT_TRUE(SameMoves(core.LegalMoves(), ComputeLegalMoves(before)));

    core.OnDraw();
    log.Clear();
    // The first click selects, the second leaves the move pending, and the next draw plays it.
    Click(game.m_from);
    EXPECT_TRUE(core.Input().IsSelected());
    EXPECT_EQ(log.Count("repaint"), 1);
    core.OnDraw();
    Click(game.m_to);
    ASSERT_TRUE(core.IsMovePending());
    log.Clear();
    core.OnDraw();
    EXPECT_EQ(log.Only({"search"}).size(), 1u);
    EXPECT_TRUE(core.IsOver());
}

// PlayerWon: the man on (5, 2) jumps (4, 3) and Black has nothing left. ComputerWon: the man steps
// to (5, 2), and the black man on (4, 3) jumps it to the square just left, (6, 1).
INSTANTIATE_TEST_SUITE_P(
    EitherWinner, UndoAfterTheEnd,
    ::testing::Values(FinishedGame{"PlayerWon", MakePosition({{5, 2, 'B'}, {4, 3, 'N'}}), {5, 2}, {3, 4}},
                      FinishedGame{"ComputerWon", MakePosition({{6, 1, 'B'}, {4, 3, 'N'}}), {6, 1}, {5, 2}}),
    [](const auto& info) { return std::string(info.param.m_name); });

TEST_F(CoreTest, UndoDoesNothingInANetworkGame)
{
    core.SetUpNewGame();
    // Played against the computer, so it leaves a snapshot. The undo must then refuse although
    // CanUndo is true, and must not use that snapshot up.
    PlayerMoves({6, 1}, {5, 2});
    FakePeerLink peer;
    core.SeatOpponent(std::make_unique<PeerOpponent>(peer));
    const Board board = core.CurrentPosition().Squares();
    core.OnUndoMove();
    EXPECT_EQ(core.CurrentPosition().Squares(), board);
    EXPECT_TRUE(core.CanUndo());
}

// A DXP game that ended on the board, or whose connection closed, keeps its
// snapshots, but its peer can no longer agree to take one back.
TEST_F(CoreTest, NothingIsTakenBackOnceTheNetworkGameHasEnded)
{
    core.SetUpNewGame();
    PlayerMoves({6, 1}, {5, 2});
    FakePeerLink peer;
    core.SeatOpponent(std::make_unique<PeerOpponent>(peer));
    ASSERT_TRUE(core.CanUndo());
    peer.m_ended = true;
    EXPECT_TRUE(core.IsNetworkGameEnded());
    EXPECT_FALSE(core.CanUndo());
}

TEST_F(CoreTest, NetworkMovesPushNoSnapshot)
{
    FakePeerLink peer;
    core.SeatOpponent(std::make_unique<PeerOpponent>(peer));
    core.SetUpNewGame();
    PlayerMoves({6, 1}, {5, 2});
    EXPECT_FALSE(core.CanUndo());
}

TEST_F(CoreTest, LoadingLeavesTheHistoryToTheCaller)
{
    core.SetUpNewGame();
    PlayerMoves({6, 1}, {5, 2});
    // Installing a game keeps the earlier snapshots; without ClearHistory an undo could go back
    // into the previous game.
    core.InstallSavedGame(core.CurrentSavedGame());
    EXPECT_TRUE(core.CanUndo());
    core.ClearHistory();
    EXPECT_FALSE(core.CanUndo());
}

} // namespace
