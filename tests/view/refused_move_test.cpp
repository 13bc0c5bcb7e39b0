#include "core_fixture.h"
#include "game/computer_player.h"
#include "net/wire/move_message.h"
#include "net/wire/received_move.h"
#include "rules/half_turn.h"

#include <functional>
#include <memory>
#include <string>

namespace {

// The opening, the local player at the bottom: a move from a square no
// piece stands on, and a move of the side that is not to move.
const CMove kFromAnEmptySquare = MakeMove({{4, 5}, {3, 4}});
const CMove kBottomSidesStep = MakeMove({{6, 1}, {5, 2}});
const CMove kTopSidesStep = MakeMove({{3, 0}, {4, 1}});

// A game core on fakes, every member open to the cases below.
struct Game : FakedGame {
    Game() { core.OnSize(kLogicalWidth, kLogicalHeight); }
    // The search chooses `move`, whatever the position.
    // `move` as the window shows it.
    void SearchChooses(const CMove& move)
    {
        search.m_script = [move](const Position& position) {
            SearchOutcome outcome;
            outcome.m_chosen = SeenMove(move, position.HumanColour());
            return outcome;
        };
    }

    FakePeerLink peer;
    std::vector<std::string> refused;
};

// The real computer, in either seat, telling the test what the game refused it.
class ToldComputer : public ComputerPlayer {
public:
    ToldComputer(Game& game, Seat seat)
        : ComputerPlayer(
            game.search, [&game] { return game.core.Strength(); }, seat),
          m_refused(game.refused), m_told(seat == Seat::Across ? "opponent" : "local")
    {
    }
    void MoveRefused(const CMove& move) override
    {
        ComputerPlayer::MoveRefused(move);
        m_refused.push_back(m_told);
    }

private:
    std::vector<std::string>& m_refused;
    std::string m_told;
};

// What a refused move must leave as it was.
struct GameState {
    Board m_board;
    Tray m_topTray;
    Tray m_bottomTray;
    Colour m_sideToMove;
    std::size_t m_recorded;
    std::size_t m_snapshots;

    explicit GameState(const GameCore& core)
        : m_board(core.CurrentPosition().Squares()), m_topTray(core.CurrentPosition().TopTray()),
          m_bottomTray(core.CurrentPosition().BottomTray()), m_sideToMove(core.CurrentPosition().SideToMove()),
          m_recorded(core.Record().Size()), m_snapshots(core.History().Size())
    {
    }
    friend bool operator==(const GameState&, const GameState&) = default;
};

struct RefusalCase {
    const char* m_name;
    // Seats the player and brings the game to where the move comes.
    std::function<void(Game&)> m_arrange;
    // The move enters the game by the player's own road.
    std::function<void(Game&)> m_deliver;
    // The player was told.
    std::function<bool(const Game&)> m_told;
};

bool TranscriptRefuses(const Game& game) { return game.peer.m_transcript == kRefusedMoveText; }

// The computer seated across the board (where it plays Black) or in the
// local player's place, its search choosing `move`.
std::function<void(Game&)> ComputerChooses(ComputerPlayer::Seat seat, const CMove& move)
{
    return [seat, move](Game& g) {
        if (seat == ComputerPlayer::Seat::Across) {
            g.core.SeatOpponent(std::make_unique<ToldComputer>(g, seat));
            g.core.SetHumanColour(Colour::Black);
        } else {
            g.core.SeatLocalPlayer(std::make_unique<ToldComputer>(g, seat));
        }
        g.core.SetUpNewGame();
        g.SearchChooses(move);
    };
}

void Paint(Game& g) { g.core.OnDraw(); }

// Only the player seated there was told.
std::function<bool(const Game&)> Told(const char* seat)
{
    return [seat](const Game& g) { return g.refused == std::vector<std::string>{seat}; };
}

const RefusalCase kRefusals[] = {
    {"any caller, a move from an empty square", [](Game& g) { g.core.SetUpNewGame(); },
     [](Game& g) { EXPECT_FALSE(g.core.PlayMove(kFromAnEmptySquare)); }, [](const Game&) { return true; }},
    {"any caller, the other side's move", [](Game& g) { g.core.SetUpNewGame(); },
     [](Game& g) { EXPECT_FALSE(g.core.PlayMove(kTopSidesStep)); }, [](const Game&) { return true; }},
    {"the mouse, a square no route ends on",
     [](Game& g) {
         g.core.SetUpNewGame();
         g.core.OnDraw();
         g.Click({6, 1});
         g.core.OnDraw();
     },
     [](Game& g) {
         g.Click({4, 3});
         g.core.OnDraw();
     },
     // Clicks complete only a listed move: nothing is chosen to refuse.
     [](const Game& g) { return !g.core.ChosenMove() && !g.core.IsMovePending(); }},
    {"the mouse, on the peer's turn",
     [](Game& g) {
         g.core.SeatOpponent(std::make_unique<PeerOpponent>(g.peer));
         g.core.SetUpNewGame();
         g.core.OnDraw();
         g.Click({6, 1});
         g.core.OnDraw();
         g.Click({5, 2});
         g.core.OnDraw();
     },
     [](Game& g) {
         g.Click({6, 3});
         g.core.OnDraw();
         g.Click({5, 4});
         g.core.OnDraw();
     },
     [](const Game& g) { return !g.core.ChosenMove() && g.peer.m_sent.size() == 1; }},
    // Chosen, then another position put on the board before the paint that
    // plays it: the peer must not hear a move the board refuses.
    {"the mouse, a move chosen on a position since replaced",
     [](Game& g) {
         g.core.SeatOpponent(std::make_unique<PeerOpponent>(g.peer));
         g.core.SetUpNewGame();
         g.core.OnDraw();
         g.Click({6, 1});
         g.core.OnDraw();
         g.Click({5, 2});
         g.core.SetPosition(WithSquares(g.core.CurrentPosition(), {{6, 1, 'X'}}));
     },
     [](Game& g) { g.core.OnDraw(); }, [](const Game& g) { return g.peer.m_sent.empty() && !g.core.IsMovePending(); }},
    {"the computer across the board, a move from an empty square",
     ComputerChooses(ComputerPlayer::Seat::Across, kFromAnEmptySquare), Paint, Told("opponent")},
    {"the computer across the board, the local player's move",
     ComputerChooses(ComputerPlayer::Seat::Across, kBottomSidesStep), Paint, Told("opponent")},
    {"the computer in the local player's place, a move from an empty square",
     ComputerChooses(ComputerPlayer::Seat::Local, kFromAnEmptySquare), Paint, Told("local")},
    {"the computer in the local player's place, the opponent's move",
     ComputerChooses(ComputerPlayer::Seat::Local, kTopSidesStep), Paint, Told("local")},
    {"the peer, a move from an empty square on its turn",
     [](Game& g) {
         g.core.SeatOpponent(std::make_unique<PeerOpponent>(g.peer));
         g.core.SetUpNewGame();
         g.core.OnDraw();
         g.Click({6, 1});
         g.core.OnDraw();
         g.Click({5, 2});
         g.core.OnDraw();
     },
     [](Game& g) {
         // The peer sends from its own board, turned half a turn from ours.
         g.peer.m_received.push_back(*EncodeMoveMessage(HalfTurned(MakeMove({{4, 5}, {5, 4}}))));
         g.core.OnDraw();
     },
     TranscriptRefuses},
    {"the peer, its legal move on the local player's turn",
     [](Game& g) {
         g.core.SeatOpponent(std::make_unique<PeerOpponent>(g.peer));
         g.core.SetUpNewGame();
         g.core.OnDraw();
     },
     [](Game& g) {
         g.peer.m_received.push_back(*EncodeMoveMessage(HalfTurned(kTopSidesStep)));
         g.core.OnDraw();
     },
     TranscriptRefuses},
};

// Whoever sends it, a move that is not one of the side to move's legal
// moves changes neither the board, nor the record, nor the undo stack, and
// its sender hears of it.
TEST(RefusedMove, LeavesTheGameAsItWasAndIsToldToItsSender)
{
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.m_name);
        Game game;
        c.m_arrange(game);
        const GameState before(game.core);
        RecordingEvents events(game.log);
        game.core.SetEventListener(&events);
        c.m_deliver(game);
        EXPECT_TRUE(GameState(game.core) == before);
        EXPECT_TRUE(game.log.Only({"played", "record", "turn"}).empty());
        EXPECT_TRUE(c.m_told(game));
    }
}

// The same roads still play a legal move: the refusal above is the rules'
// and not a road that is closed.
TEST(RefusedMove, TheSameRoadsPlayALegalMove)
{
    Game computer;
    computer.core.SeatOpponent(std::make_unique<ToldComputer>(computer, ComputerPlayer::Seat::Across));
    computer.core.SetHumanColour(Colour::Black);
    computer.core.SetUpNewGame();
    computer.SearchChooses(kTopSidesStep);
    computer.core.OnDraw();
    EXPECT_EQ(computer.core.Record().Size(), 1u);
    EXPECT_TRUE(computer.refused.empty());

    Game local;
    local.core.SeatLocalPlayer(std::make_unique<ToldComputer>(local, ComputerPlayer::Seat::Local));
    local.core.SetUpNewGame();
    local.SearchChooses(kBottomSidesStep);
    local.core.OnDraw();
    ASSERT_GE(local.core.Record().Size(), 1u);
    EXPECT_EQ(local.core.Record().Moves().front().m_path, kBottomSidesStep.m_path);
    EXPECT_TRUE(local.refused.empty());

    Game peer;
    peer.core.SeatOpponent(std::make_unique<PeerOpponent>(peer.peer));
    peer.core.SetUpNewGame();
    peer.core.OnDraw();
    peer.Click({6, 1});
    peer.core.OnDraw();
    peer.Click({5, 2});
    peer.core.OnDraw();
    peer.peer.m_received.push_back(*EncodeMoveMessage(HalfTurned(kTopSidesStep)));
    peer.core.OnDraw();
    EXPECT_EQ(peer.core.Record().Size(), 2u);
    EXPECT_TRUE(peer.peer.m_transcript.empty());
}

} // namespace
