#pragma once

#include "frame_reader.h"
#include "messages.h"

#include "record/game_record.h"
#include "rules/position.h"

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dxp {

// Every time the dialogue is given is read on one steady clock of its
// owner's, from any fixed instant, so tests give it times without waiting.
using Millis = std::chrono::milliseconds;

// The initiator asks for the games; the follower answers. Which side is the
// server has nothing to do with it.
enum class Part { Initiator, Follower };

enum class Phase {
    BetweenGames, // no game: the initiator may ask for one
    Requesting,   // the initiator has sent GAMEREQ and waits for GAMEACC
    Asked,        // the follower has a GAMEREQ to answer
    Playing,      // MOVE messages alternate
    Ending,       // this side has sent the first GAMEEND and waits for the answer
    Finished,     // no more games on this connection
    Broken,       // the byte stream broke: nothing more is read or sent
};

// What the dialogue has to tell its owner, in the order it happened.
struct GameRequested { // the follower answers with AnswerGameRequest
    GameRequest m_request;
};
struct GameStarted {};
struct GameRefused {
    AcceptCode m_code;
};
struct MoveArrived { // already played on CurrentPosition()
    CMove m_move;
    int m_seconds = 0; // what the peer says it took
};
struct GameEnded {
    GameEnd m_first;     // the GAMEEND that asked for the end
    bool m_byPeer;       // the peer sent that one
    bool m_stopAll;      // either side wants no further game
    std::size_t m_plies; // moves played
};
struct SessionEnded {}; // the peer's GAMEEND outside a game: no more games
struct ChatArrived {
    std::string m_text;
};
struct BackRequested { // answered with AnswerBackRequest
    std::size_t m_plies;
};
struct BackAnswered { // Done: the game is back at the asked ply
    BackCode m_code;
};
struct Refused { // a message against the protocol; nothing changed
    std::string m_line;
};
struct StreamBroken { // nothing more is read: the connection should go
    std::string m_line;
};
using Event = std::variant<GameRequested, GameStarted, GameRefused, MoveArrived, GameEnded, SessionEnded, ChatArrived,
                           BackRequested, BackAnswered, Refused, StreamBroken>;

// One side of a DamExchange connection, without the connection: the owner
// feeds it the bytes that arrive and writes the bytes it has to send. It
// keeps the game as Velmor holds it, the local side at the bottom, checks
// every message against the protocol and the rules, and keeps each side's
// clock from the times it is given.
class Dialogue {
public:
    Dialogue(Part part, std::string localName);

    void Receive(std::span<const unsigned char> bytes, Millis now);
    [[nodiscard]] std::vector<Event> TakeEvents();
    // The framed messages to write, in order.
    [[nodiscard]] std::string TakeOutgoing();

    // Initiator, between games. The request's name is this side's.
    bool RequestGame(GameRequest request);
    // Follower, with a request to answer. Accepting a game whose side to
    // move has no move answers NotThisGame instead (and returns false).
    bool AnswerGameRequest(AcceptCode code, Millis now);
    // The local side's turn: a legal move of CurrentPosition().
    bool PlayMove(const CMove& move, Millis now);
    // The local side's turn only: the peer then answers.
    bool EndGame(EndReason reason, bool stopAll, Millis now);
    // UTF-8, made plain (PlainText) and cut between words into messages
    // of 126 characters at most (ChatPieces): nothing the peer must refuse.
    void SendChat(std::string_view text);
    // During a game: back to the position after `plies` moves.
    bool RequestBack(std::size_t plies);
    bool AnswerBackRequest(BackCode code, Millis now);
    // On the local turn: its time is counted from `now`, what went before
    // (showing the peer's move) counted to nobody.
    void RestartTurnClock(Millis now);
    // How this side answers the peer's GAMEEND: no further game.
    void SetStopAfterThisGame(bool stop) { m_stopAfterGame = stop; }

    [[nodiscard]] Part GetPart() const { return m_part; }
    [[nodiscard]] Phase GetPhase() const { return m_phase; }
    [[nodiscard]] const Position& CurrentPosition() const { return m_position; }
    [[nodiscard]] const GameRecord& Record() const { return m_record; }
    [[nodiscard]] const GameRequest& Terms() const { return m_terms; }
    [[nodiscard]] const std::string& PeerName() const { return m_peerName; }
    [[nodiscard]] Colour LocalColour() const { return m_position.HumanColour(); }
    [[nodiscard]] bool IsLocalTurn() const;
    // What is left of a colour's time for the game, its running move included.
    [[nodiscard]] Millis TimeLeft(Colour colour, Millis now) const;
    // The number of the move to play now, 1 for the first.
    [[nodiscard]] int NextMoveNumber() const;
    // The moves the colour still has to play under the game's limit, this
    // one included; nothing without a limit.
    [[nodiscard]] std::optional<int> MovesLeft(Colour colour) const;

private:
    void Handle(const Message& message, std::string_view text, Millis now);
    void OnRequest(const GameRequest& request, std::string_view text);
    void OnAccept(const GameAccept& accept, std::string_view text, Millis now);
    void OnMove(const Move& move, std::string_view text, Millis now);
    void OnGameEnd(const GameEnd& end, std::string_view text);
    void OnBackRequest(const BackRequest& request, std::string_view text);
    void OnBackAccept(const BackAccept& accept, std::string_view text, Millis now);

    void Send(const Message& message);
    void Refuse(std::string_view text, const std::string& why);
    void StartGame(Millis now);
    void Play(const CMove& move, Millis now);
    void FinishGame(const GameEnd& first, bool byPeer, bool stopAll);
    void TakeBack(std::size_t plies, Millis now);
    [[nodiscard]] bool InGame() const { return m_phase == Phase::Playing || m_phase == Phase::Ending; }

    const Part m_part;
    const std::string m_localName;
    Phase m_phase = Phase::BetweenGames;
    FrameReader m_reader;
    std::vector<Event> m_events;
    std::string m_outgoing;

    GameRequest m_terms;
    std::string m_peerName;
    Position m_position;
    GameRecord m_record;
    std::array<Millis, 2> m_timeLeft{}; // white, black
    Millis m_turnStart{0};
    std::optional<GameEnd> m_sentEnd;
    std::optional<std::size_t> m_backAsked;    // by this side
    std::optional<std::size_t> m_backToAnswer; // asked by the peer
    bool m_stopAfterGame = false;
};

// No clock runs while an initiator waits for the answer to its request, or
// a follower for the next request (the first, or after a game or a
// refusal): the watch bounds that wait, counted from the last bytes heard
// or the last change of phase.
class AnswerWatch {
public:
    // The bound of the socket's own stall, for the same kind of silence.
    static constexpr Millis kBound{std::chrono::seconds(30)};

    explicit AnswerWatch(Millis bound = kBound) : m_bound(bound) {}
    // Looked at after each read, `heard` telling whether it brought bytes.
    [[nodiscard]] bool Overdue(const Dialogue& dialogue, bool heard, Millis now);

private:
    Millis m_bound;
    std::optional<Phase> m_phase;
    Millis m_since{0};
};

// The position a request starts from, `localColour` at the bottom.
Position StartOf(const GameRequest& request, Colour localColour);

} // namespace dxp
