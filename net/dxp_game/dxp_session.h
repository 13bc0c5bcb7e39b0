#pragma once

#include "net/dxp/dialogue.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace egtb {
class Tables;
}

namespace dxp {

// What a session asks of the game window, on the window thread.
class ITable {
public:
    virtual ~ITable() = default;

    // Framed bytes for the connection.
    virtual void Send(const std::string& bytes) = 0;
    // A line for the chat window, UTF-8.
    virtual void Say(const std::string& line) = 0;
    // A line for the game's record, after the last move.
    virtual void NoteInRecord(const std::string& line) = 0;
    // The board's game, which the dialogue reads: the local side at the bottom.
    [[nodiscard]] virtual const Position& BoardPosition() const = 0;
    [[nodiscard]] virtual const GameRecord& BoardRecord() const = 0;
    // A game has begun: the board is set up for `localColour` from the
    // initial position, the peer seated.
    virtual void StartGame(Colour localColour) = 0;
    // The peer agreed: the board goes back to the position after `plies`
    // moves, before the local player's last move.
    virtual void TakeBackTo(std::size_t plies) = 0;
    // The game is over, as `text` says in French.
    virtual void GameOver(const std::string& text) = 0;
    // The byte stream broke: the connection should go.
    virtual void Drop() = 0;
};

// One side of a DamExchange connection as the game window plays it: the
// dialogue, fed the bytes the connection brought, whose events become the
// window's. The dialogue plays on the board's game: the peer's moves go to
// the board's turn, the local player's come from it. While the board still
// shows a move the wire has passed, what arrives waits, so that every
// message is judged on the position it speaks of.
class Session {
public:
    // The endgame tables that decide a game at the move limit (none: undecided there).
    void UseTables(const egtb::Tables* tables) { m_tables = tables; }
    // What a peer may send before it is taken for a flood and dropped, so
    // that the window's memory and time stay bounded whatever it sends:
    // refused messages in a connection, chat lines in a burst.
    static constexpr int kRefusalsBeforeDrop = 10;
    static constexpr std::size_t kChatBurst = 100;
    static constexpr Millis kChatBurstTime{std::chrono::seconds(10)};
    static constexpr std::size_t kReadSlice = 4096;
    // How long after its time ran out a peer that has not moved is given up.
    static constexpr Millis kOverdueBound{std::chrono::seconds(30)};

    Session(Part part, std::string localName, ITable& table, std::function<Millis()> now);
    // Its dialogue plays on a game that refers back to it.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Receive(std::string_view bytes) { Receive(bytes, m_now()); }
    // Bytes that came off the connection at `arrivedAt`: a move in them ends
    // the peer's time there, not when the window got round to reading them.
    void Receive(std::string_view bytes, Millis arrivedAt);
    // The connection has ended, as `line` says. What the peer sent before
    // closing is still read once the board has caught up with it: its last
    // word may be the game's end.
    void ConnectionEnded(const std::string& line);
    // Velmor ends the connection, as `line` says: what the board has not yet
    // caught up with is never read.
    void CloseNow(const std::string& line);
    // The board has played a move: what came while it was behind is read now.
    void CatchUp();

    // Initiator, between games.
    bool RequestGame(const GameRequest& request);
    void SendChat(std::string_view text);
    // The local player's move, just played on the board.
    bool PlayLocalMove(const CMove& move);
    // The board found the side to move without a move; the local side, if it
    // is that side, ends the game as the protocol wants.
    void RulesEnded();
    bool RequestBack(std::size_t plies);
    // The peer's move has been shown: Velmor's clock runs from now, its
    // player (or computer) not paying for the show.
    void LocalTurnShown();
    // On Velmor's turn, the player's own end of the game: giving up, or a
    // draw (the peer acknowledges it, as every GAMEEND).
    void EndByLocalChoice(EndReason reason);
    // Once a second: a clock that ran out ends the game on the local turn; a
    // request left unanswered ends the connection.
    void Tick();

    // Called when a move of the peer's waits to be played (TakeArrivedMove):
    // the game seated over the session wakes its turn; none: nobody is told.
    void WakeTurnWith(std::function<void()> wake) { m_wakeTurn = std::move(wake); }
    [[nodiscard]] std::optional<CMove> TakeArrivedMove();
    // The board refused a move the dialogue took: the two no longer agree,
    // and the connection goes.
    void MoveRefusedByBoard(const CMove& move);
    [[nodiscard]] bool IsInGame() const;
    [[nodiscard]] bool IsConnectionOver() const { return m_connectionOver; }
    [[nodiscard]] Part GetPart() const { return m_dialogue.GetPart(); }
    [[nodiscard]] Phase GetPhase() const { return m_dialogue.GetPhase(); }
    [[nodiscard]] const std::string& PeerName() const { return m_dialogue.PeerName(); }
    [[nodiscard]] const Dialogue& GetDialogue() const { return m_dialogue; }
    // The session's clock, as its game's clocks read it.
    [[nodiscard]] Millis Now() const { return m_now(); }
    // Both players' names, colours and remaining times, one player a line.
    [[nodiscard]] std::string ClockText() const;

private:
    // The bytes of one read, kept with the time they came.
    struct Arrival {
        std::string m_bytes;
        Millis m_at;
    };

    // The board's game, as the dialogue plays on it.
    class Board final : public IGame {
    public:
        explicit Board(Session& session) : m_session(session) {}
        [[nodiscard]] const Position& CurrentPosition() const override { return m_session.m_table.BoardPosition(); }
        [[nodiscard]] const GameRecord& Record() const override { return m_session.m_table.BoardRecord(); }
        void Begin(const Position& start) override { m_session.BeginOnBoard(start); }
        // The board is playing it: it chose it.
        void PlayLocalMove(const CMove&) override {}
        void PlayPeerMove(const CMove& move) override { m_session.HandToBoard(move); }
        void TakeBackTo(std::size_t plies) override { m_session.m_table.TakeBackTo(plies); }

    private:
        Session& m_session;
    };

    void BeginOnBoard(const Position& start);
    // The peer's move, for the board's turn to play.
    void HandToBoard(const CMove& move);

    void Read(const Arrival& arrival);
    void HandleEvents();
    void Handle(const Event& event);
    void Flush();
    void EndOnLocalTurn(EndReason reason, const std::string& why);
    void GiveUpOnPeer();
    [[nodiscard]] bool ChatFlood();
    void GiveUpOnFlood(const std::string& line);
    [[nodiscard]] std::string EndText(const GameEnded& end) const;

    ITable& m_table;
    Board m_board{*this};
    Dialogue m_dialogue;
    const std::function<Millis()> m_now;
    std::deque<CMove> m_arrived; // the peer's moves for the board's turn to play
    std::deque<Arrival> m_unread;
    bool m_reading = false; // a read lets the window's events run, which may bring more
    std::function<void()> m_wakeTurn;
    // Why Velmor sent the first GAMEEND of this game; empty when it did not.
    std::string m_localEndWhy;
    // From the start of a game to its end, its GAMEEND sent or not: a
    // broken stream ends it too.
    bool m_gameOn = false;
    bool m_connectionOver = false;
    // The peer closed the connection while bytes waited for the board: the
    // line said once they have all been read.
    std::optional<std::string> m_closedByPeer;
    // When the connection ended: the clocks stop there, whoever was to move.
    std::optional<Millis> m_endedAt;
    // Velmor's request waits for its answer so long at most; a follower here
    // waits for a player who asks for the next game when he likes.
    AnswerWatch m_answers;
    int m_refusals = 0;
    std::deque<Millis> m_chatTimes;         // the last burst's chat lines, oldest first
    const egtb::Tables* m_tables = nullptr; // what decides a game at the move limit, when given
};

// "4:05": minutes and seconds, never below zero.
std::string ClockOf(Millis time);

} // namespace dxp
