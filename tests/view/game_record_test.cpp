#include "core_fixture.h"
#include "net/wire/move_message.h"
#include "record/pdn.h"

namespace {

// The record, replayed on its own, reaches the board the core shows.
void ExpectRecordMatchesBoard(const GameCore& core)
{
    const Position replayed = core.Record().FinalPosition();
    EXPECT_EQ(replayed.Squares(), core.CurrentPosition().Squares());
    EXPECT_EQ(replayed.TopTray(), core.CurrentPosition().TopTray());
    EXPECT_EQ(replayed.BottomTray(), core.CurrentPosition().BottomTray());
}

class GameRecordTest : public CoreTest {
protected:
    struct ChangeCounter : IGameEvents {
        void RecordChanged() override { ++m_changes; }
        int m_changes = 0;
    };
    GameRecordTest()
    {
        core.SetSoundOn(false);
        core.SetEventListener(&counter);
    }
    ChangeCounter counter;
    int& changes = counter.m_changes;
};

TEST_F(GameRecordTest, KeepsTheComputersOpeningThePlayersMovesAndTheAnswers)
{
    core.SetHumanColour(Colour::Black);
    core.SetUpNewGame();
    EXPECT_EQ(core.Record().Size(), 0u);
    EXPECT_EQ(changes, 1);
    core.OnDraw();
    ASSERT_EQ(core.Record().Size(), 1u);
    PlayerMoves({6, 1}, {5, 2});
    PlayerMoves({6, 3}, {5, 4});
    ASSERT_EQ(core.Record().Size(), 5u);
    EXPECT_EQ(changes, 6);
    ExpectRecordMatchesBoard(core);
    // Shown with Black at the bottom, the moves still read from White's side.
    EXPECT_EQ(core.Record().MoveTexts()[0], "35-30");
    EXPECT_EQ(core.Record().MoveTexts()[1], "20-24");

    // Undo takes back the same two plies the board loses.
    core.OnUndoMove();
    EXPECT_EQ(core.Record().Size(), 3u);
    EXPECT_EQ(changes, 7);
    ExpectRecordMatchesBoard(core);
    core.OnUndoMove();
    EXPECT_EQ(core.Record().Size(), 1u);
    ExpectRecordMatchesBoard(core);
}

TEST_F(GameRecordTest, AMoveThatCouldNotBeSnapshotIsTakenBackWithTheOneBefore)
{
    core.SetUpNewGame();
    core.OnDraw();
    PlayerMoves({6, 1}, {5, 0});
    // The second move has no snapshot of its own, as when memory ran short.
    Click({6, 3});
    core.OnDraw();
    FakePeerLink peer;
    core.SeatOpponent(std::make_unique<PeerOpponent>(peer));
    Click({5, 4});
    core.SeatOpponent(nullptr);
    core.OnDraw();
    ASSERT_EQ(core.Record().Size(), 4u);
    ASSERT_EQ(core.History().Size(), 1u);
    core.OnUndoMove();
    EXPECT_EQ(core.Record().Size(), 0u);
    ExpectRecordMatchesBoard(core);
}

TEST_F(GameRecordTest, ALoadedGameAndANetworkGameStartTheirOwnRecords)
{
    core.SetUpNewGame();
    core.OnDraw();
    PlayerMoves({6, 1}, {5, 0});
    ASSERT_EQ(core.Record().Size(), 2u);

    const SavedGame saved = core.CurrentSavedGame();
    core.InstallSavedGame(saved);
    EXPECT_EQ(core.Record().Size(), 0u);
    EXPECT_EQ(core.Record().StartPosition().Squares(), saved.m_board);
    EXPECT_EQ(core.Record().StartPosition().SideToMove(), Colour::White);

    FakePeerLink peer;
    core.SeatOpponent(std::make_unique<PeerOpponent>(peer));
    core.SetUpNewGame();
    core.OnDraw();
    EXPECT_EQ(core.Record().Size(), 0u);
    PlayerMoves({6, 1}, {5, 2});
    // The peer's answer, on its board turned half a turn from ours.
    peer.m_received.push_back(*EncodeMoveMessage(MakeMove({{6, 1}, {5, 2}})));
    core.OnDraw();
    ASSERT_EQ(core.Record().Size(), 2u);
    EXPECT_EQ(core.Record().MoveTexts(), (std::vector<std::string>{"31-27", "20-24"}));
    ExpectRecordMatchesBoard(core);
    core.SeatOpponent(nullptr);
}

TEST_F(GameRecordTest, AnImportedGameGoesOnWithTheLocalPlayerOnTheSideToMove)
{
    core.SetUpNewGame();
    core.OnDraw();
    PlayerMoves({6, 1}, {5, 0});
    FakePeerLink peer;
    core.SeatOpponent(std::make_unique<PeerOpponent>(peer));
    // Three moves: Black is to move, so Black is at the bottom.
    const Parsed<GameRecord> read = ReadPdn("1. 32-28 19-23 2. 28x19", Colour::White);
    ASSERT_TRUE(read) << read.m_error;
    core.InstallGameRecord(*read.m_value);
    EXPECT_FALSE(core.Opponent().Capabilities().m_overConnection);
    EXPECT_EQ(core.CurrentPosition().HumanColour(), Colour::Black);
    EXPECT_EQ(core.CurrentPosition().SideToMove(), Colour::Black);
    EXPECT_FALSE(core.CanUndo());
    EXPECT_FALSE(core.IsMovePending());
    EXPECT_EQ(core.CurrentPosition().TopTray(), "N");
    ExpectRecordMatchesBoard(core);
    EXPECT_EQ(core.Record().MoveTexts(), (std::vector<std::string>{"32-28", "19-23", "28x19"}));
    // Black must take back: 14x23 or 13x24, seen from the bottom.
    ASSERT_EQ(core.LegalMoves().size(), 2u);
    EXPECT_TRUE(core.LegalMoves()[0].IsCapture());

    // The player's answer and the computer's reply are appended to the imported moves.
    const CMove take = SeenMove(core.LegalMoves()[0], Colour::Black);
    PlayerMoves(take.From(), take.To());
    EXPECT_EQ(core.Record().Size(), 5u);
    ExpectRecordMatchesBoard(core);
    core.OnUndoMove();
    EXPECT_EQ(core.Record().Size(), 3u);
    ExpectRecordMatchesBoard(core);
}

// Decided by the rules or by the players elsewhere, the game is over once
// imported: every paint says how it ended, without a sound, and no click
// starts a move.
TEST_F(GameRecordTest, AnImportedGameThatHadEndedSaysHowAndTakesNoMove)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Played by others: no boast of the computer's, whatever the side at the bottom.
        {"[FEN \"B:W28:B23,5\"] 1... 23x32 0-2",
         {"text 560,90 >> Partie terminée (0-2):", "text 560,105    les noirs ont gagné."}},
        {"[FEN \"W:W28:B23\"] 1. 28x19 *",
         {"text 560,90 >> Partie terminée (2-0):", "text 560,105    les blancs ont gagné."}},
        {"[Result \"0-2\"] 1. 32-28 19-23 2. 28x19 14x23",
         {"text 560,90 >> Partie terminée (0-2):", "text 560,105    les noirs ont gagné."}},
        {"1. 32-28 19-23 2. 28x19 14x23 1-1",
         {"text 560,90 >> Partie terminée (1-1):", "text 560,105    partie nulle."}},
        {"[Result \"1-0\"] 1. 32-28 19-23 2. 28x19",
         {"text 560,90 >> Partie terminée (1-0):", "text 560,105    les blancs ont gagné."}},
    };
    core.SetSoundOn(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        core.SetUpNewGame();
        const Parsed<GameRecord> read = ReadPdn(c.text, Colour::White);
        ASSERT_TRUE(read) << read.m_error;
        core.InstallGameRecord(*read.m_value);
        EXPECT_TRUE(core.IsOver());
        log.Clear();
        core.OnDraw();
        EXPECT_EQ(log.Only({"start", "play", "text"}), c.lines);
        EXPECT_NE(log.m_events.back(), "copy");

        log.Clear();
        if (!core.LegalMoves().empty())
            Click(core.LegalMoves().front().From());
        EXPECT_EQ(log.Count("repaint"), 0);
        EXPECT_FALSE(core.Input().IsSelected());
        core.OnDraw();
        EXPECT_EQ(log.Only({"start", "play", "text"}), c.lines);
        EXPECT_EQ(core.Record().Size(), read.m_value->Size());
    }

    // A game still going is not announced.
    const Parsed<GameRecord> going = ReadPdn("[Result \"*\"] 1. 32-28 19-23 *", Colour::White);
    ASSERT_TRUE(going) << going.m_error;
    core.InstallGameRecord(*going.m_value);
    EXPECT_FALSE(core.IsOver());
    log.Clear();
    core.OnDraw();
    EXPECT_TRUE(log.Only({"text"}).empty());
}

} // namespace
