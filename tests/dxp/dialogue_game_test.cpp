#include "legal_move.h"
#include "net/dxp/dialogue.h"
#include "net/dxp/frame_reader.h"
#include "net/dxp/game_end_rule.h"
#include "net/dxp/own_game.h"
#include "record/fen.h"
#include "record/standard_notation.h"
#include "rules/half_turn.h"
#include "tests/support/board_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace dxp;
using namespace std::chrono_literals;

std::string Padded(std::string name) { return name + std::string(kNameWidth - name.size(), ' '); }

// The owner's game: it plays what the dialogue hands it and notes every
// call, so a test reads what reached the game and how often. Its owner may
// also change it behind the dialogue's back.
class NotingGame : public IGame {
public:
    [[nodiscard]] const Position& CurrentPosition() const override { return m_game.CurrentPosition(); }
    [[nodiscard]] const GameRecord& Record() const override { return m_game.Record(); }
    void Begin(const Position& start) override
    {
        m_calls.push_back("begin");
        m_game.Begin(start);
    }
    void PlayLocalMove(const CMove& move) override
    {
        m_calls.push_back("velmor " + Named(move));
        m_game.PlayLocalMove(move);
    }
    void PlayPeerMove(const CMove& move) override
    {
        m_calls.push_back("peer " + Named(move));
        m_game.PlayPeerMove(move);
    }
    void TakeBackTo(std::size_t plies) override
    {
        m_calls.push_back("back to " + std::to_string(plies));
        m_game.TakeBackTo(plies);
    }
    // The owner puts another position on its board.
    void Replace(const Position& position) { m_game.Begin(position); }

    std::vector<std::string> m_calls;

private:
    [[nodiscard]] std::string Named(const CMove& move) const
    {
        return std::to_string(StandardNumber(move.From())) + (move.m_captured.empty() ? "-" : "x")
               + std::to_string(StandardNumber(move.To()));
    }

    OwnGame m_game;
};

// What an event is, as the tests name it, in the order of the variant.
std::string KindOf(const Event& event)
{
    constexpr const char* kKinds[] = {"game requested", "game started",  "game refused", "move",
                                      "game ended",     "session ended", "chat",         "back requested",
                                      "back answered",  "refused",       "stream broken"};
    static_assert(std::size(kKinds) == std::variant_size_v<Event>);
    return kKinds[event.index()];
}

// Velmor follows with black; the peer opens with 32-28. Velmor grants every
// back request, as velmor-cli does.
class DialogueOnAGame : public ::testing::Test {
protected:
    void FollowIntoAGame()
    {
        m_game.emplace();
        m_dialogue.emplace(Part::Follower, "Velmor", *m_game);
        m_refusals.clear();
        m_end.reset();
        PeerSends("R01" + Padded("Peer") + "Z001050A");
        EXPECT_EQ(Kinds(), std::vector<std::string>{"game requested"});
        EXPECT_TRUE(Local().AnswerGameRequest(AcceptCode::Accepted, m_now));
        PeerSends("M0004322800");
        EXPECT_EQ(Kinds(), (std::vector<std::string>{"game started", "move"}));
        EXPECT_EQ(Game().m_calls, (std::vector<std::string>{"begin", "peer 32-28"}));
        Game().m_calls.clear();
        (void)Local().TakeOutgoing();
    }

    void PeerSends(const std::string& message)
    {
        const std::string bytes = Framed(message);
        Local().Receive(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), m_now);
    }
    std::vector<std::string> Kinds()
    {
        std::vector<std::string> kinds;
        for (const Event& event : Local().TakeEvents()) {
            kinds.push_back(KindOf(event));
            if (std::holds_alternative<BackRequested>(event)) {
                EXPECT_TRUE(Local().AnswerBackRequest(BackCode::Done, m_now));
            }
            if (const auto* refused = std::get_if<Refused>(&event))
                m_refusals.push_back(refused->m_line);
            if (const auto* end = std::get_if<GameEnded>(&event))
                m_end = *end;
        }
        return kinds;
    }
    [[nodiscard]] CMove LegalMove(int from, int to) const { return ::LegalMove(m_game->CurrentPosition(), from, to); }
    NotingGame& Game() { return *m_game; }
    Dialogue& Local() { return *m_dialogue; }

    std::optional<NotingGame> m_game;
    std::optional<Dialogue> m_dialogue;
    Millis m_now{1000};
    std::vector<std::string> m_refusals;
    std::optional<GameEnded> m_end;
};

// Every move reaches the game once, from whichever side; what the rules or
// the protocol refuse never reaches it and is said; a back request granted
// takes the game back; the end of a game counts the game's moves.
TEST_F(DialogueOnAGame, EveryMoveReachesTheGameOnceAndNothingElseDoes)
{
    struct Case {
        const char* what;
        bool velmorAnswers; // with 19-23, before the peer's message
        std::string message;
        std::vector<std::string> events;
        std::vector<std::string> calls; // what reached the game after 32-28
        std::string refusal;            // part of the refusal's line
        std::size_t plies;              // the game's record after
        bool localTurn;
    };
    const Case kCases[] = {
        {"a capture", true, "M000028190123", {"move"}, {"velmor 19-23", "peer 28x19"}, "", 3, true},
        {"a move the rules refuse",
         true,
         "M0000282200",
         {"refused"},
         {"velmor 19-23"},
         "28-22 n'est pas un coup permis",
         2,
         false},
        {"a capture that names no piece",
         true,
         "M0000281900",
         {"refused"},
         {"velmor 19-23"},
         "28-19 n'est pas un coup permis",
         2,
         false},
        {"a move out of turn",
         false,
         "M0000343000",
         {"refused"},
         {},
         "ce n'est pas à l'autre programme de jouer",
         1,
         true},
        {"a back request", true, "B001Z", {"back requested"}, {"velmor 19-23", "back to 1"}, "", 1, true},
        {"the peer gives up", true, "E10", {"game ended"}, {"velmor 19-23"}, "", 2, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        FollowIntoAGame();
        if (c.velmorAnswers) {
            ASSERT_TRUE(Local().PlayMove(LegalMove(19, 23), m_now));
        }
        PeerSends(c.message);
        EXPECT_EQ(Kinds(), c.events);
        EXPECT_EQ(Game().m_calls, c.calls);
        if (c.refusal.empty()) {
            EXPECT_TRUE(m_refusals.empty()) << m_refusals.front();
        } else {
            ASSERT_EQ(m_refusals.size(), 1u);
            EXPECT_NE(m_refusals.front().find(c.refusal), std::string::npos) << m_refusals.front();
        }
        EXPECT_EQ(Game().Record().Size(), c.plies);
        EXPECT_EQ(Local().IsLocalTurn(), c.localTurn);
        EXPECT_FALSE(Local().IsAheadOfTheGame());
        if (m_end) {
            EXPECT_EQ(m_end->m_plies, c.plies);
        }
    }
}

// The dialogue keeps no game of its own: what its owner's game holds is
// what the peer's moves are judged on, and what the end of a game is.
TEST_F(DialogueOnAGame, ThePeerIsJudgedOnTheGameItsOwnerKeeps)
{
    FollowIntoAGame();
    ASSERT_TRUE(Local().PlayMove(LegalMove(19, 23), m_now));
    // The man on 23 gone from the owner's board: 28x19 is no longer a capture, 28-23 a move.
    const CSquare man = WindowSquare(SquareOfNumber(23), Colour::Black);
    Game().Replace(WithSquares(Game().CurrentPosition(), {{man.m_row, man.m_col, 'X'}}));
    Game().m_calls.clear();
    PeerSends("M000028190123");
    EXPECT_EQ(Kinds(), std::vector<std::string>{"refused"});
    PeerSends("M0000282300");
    EXPECT_EQ(Kinds(), std::vector<std::string>{"move"});
    EXPECT_EQ(Game().m_calls, std::vector<std::string>{"peer 28-23"});

    // White to move with one man blocked on 46 by black men on 41 and 37:
    // the peer that gives up there has no move, which the game shows.
    FollowIntoAGame();
    ASSERT_TRUE(Local().PlayMove(LegalMove(19, 23), m_now));
    const Parsed<Position> blocked = ParseFen("W:W46:B37,41", Colour::Black);
    ASSERT_TRUE(blocked) << blocked.m_error;
    Game().Replace(*blocked.m_value);
    PeerSends("E10");
    EXPECT_EQ(Kinds(), std::vector<std::string>{"game ended"});
    ASSERT_TRUE(m_end);
    const EndVerdict verdict = JudgeEnd(Local(), *m_end, nullptr, m_now);
    EXPECT_EQ(verdict.basis, EndBasis::NoMove);
    EXPECT_EQ(verdict.winner, Colour::Black);
    EXPECT_EQ(verdict.whiteMaterial, 1);
    EXPECT_EQ(verdict.blackMaterial, 2);
}

} // namespace
