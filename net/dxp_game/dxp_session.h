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
    // A game has begun: the board is set up for `localColour`, the peer seated.
    virtual void StartGame(Colour localColour) = 0;
    // The peer agreed: the local player's last move goes back.
    virtual void TakeBack() = 0;
    // The game is over, as `text` says in French.
    virtual void GameOver(const std::string& text) = 0;
    // The byte stream broke: the connection should go.
    virtual void Drop() = 0;
};

// One side of a DamExchange connection as the game window plays it: the
// dialogue, fed the bytes the connection brought, whose events become the
// window's. The board's moves are the dialogue's: both keep the local side
// at the bottom.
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

    void Receive(std::string_view bytes) { Receive(bytes, m_now()); }
    // Bytes that came off the connection at `arrivedAt`: a move in them ends
    // the peer's time there, not when the window got round to reading them.
    void Receive(std::string_view bytes, Millis arrivedAt);
    // The connection has ended, as `line` says.
    void ConnectionEnded(const std::string& line);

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
    void LocalTurnShown() { m_dialogue.RestartTurnClock(m_now()); }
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
    void HandleEvents();
    void Handle(const Event& event);
    void Flush();
    void EndOnLocalTurn(EndReason reason, const std::string& why);
    void GiveUpOnPeer();
    [[nodiscard]] bool ChatFlood();
    void GiveUpOnFlood(const std::string& line);
    [[nodiscard]] std::string EndText(const GameEnded& end) const;

    Dialogue m_dialogue;
    ITable& m_table;
    const std::function<Millis()> m_now;
    std::deque<CMove> m_arrived;
    std::function<void()> m_wakeTurn;
    // Why Velmor sent the first GAMEEND of this game; empty when it did not.
    std::string m_localEndWhy;
    // From the start of a game to its end, its GAMEEND sent or not: a
    // broken stream ends it too.
    bool m_gameOn = false;
    bool m_connectionOver = false;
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
