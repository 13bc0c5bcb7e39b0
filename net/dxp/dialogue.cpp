/*
 * Plays one side of a draughts game over DXP: received bytes are cut into messages, the messages
 * are checked against the phase, the turn and the board, and what follows is queued as events and
 * outgoing frames for the owner to collect. Receive passes decoded messages to Handle, which picks
 * the matching On method, while the local player's calls change the same state from the other end.
 * The phase decides what is allowed; m_plies and m_firstToMove decide whose turn and whose clock
 * it is. The board and its record belong to m_game and may lag behind the ply count.
 */
#include "dialogue.h"

#include "move_match.h"
#include "plain_text.h"

#include "record/standard_notation.h"
#include "rules/half_turn.h"

#include <algorithm>
#include <utility>

namespace dxp {

namespace {

constexpr int ColourIndex(Colour colour) { return colour == Colour::Black ? 1 : 0; }

std::string Quoted(std::string_view text) { return "« " + Printable(text) + " »"; }

// Black moves first in some set-up positions: its first move is then move 1 too.
std::size_t StartOffset(Colour firstToMove) { return firstToMove == Colour::Black ? 1 : 0; }

} // namespace

Position StartOf(const GameRequest& request, Colour localColour)
{
    if (!request.m_setUp)
        return Position::Initial(localColour);
    Board board = EmptyPatternBoard();
    // Square numbers start at 1 and the request's array at 0, so square 1 is read from
    // m_squares[0]; SquareOfNumber finds its place on the board.
    for (int n = kFirstSquareNumber; n <= kLastSquareNumber; ++n)
        board[SquareOfNumber(n).Index()] = request.m_setUp->m_squares[n - 1];
    return Position::FromBoard(board, request.m_setUp->m_sideToMove, localColour);
}

Dialogue::Dialogue(Part part, std::string localName, IGame& game)
    : m_part(part), m_localName(std::move(localName)), m_game(game)
{
}

std::vector<Event> Dialogue::TakeEvents() { return std::exchange(m_events, {}); }

std::string Dialogue::TakeOutgoing() { return std::exchange(m_outgoing, {}); }

// Counted from the plies, not read from the board, which may lag. Even counts belong to the side
// that began: if Black began, Black moves at plies 0 and 2, White at 1.
Colour Dialogue::ToMove() const { return m_plies % 2 == 0 ? m_firstToMove : Opposite(m_firstToMove); }

bool Dialogue::IsLocalTurn() const { return m_phase == Phase::Playing && ToMove() == m_localColour; }

// A board that has the move in its record may not yet have passed the turn.
bool Dialogue::IsAheadOfTheGame() const
{
    const std::size_t played = Record().Size();
    // A shorter record lacks a move already counted here; at equal length, the side to move shows
    // whether the board has passed the turn.
    return InGame() && (played < m_plies || (played == m_plies && CurrentPosition().SideToMove() != ToMove()));
}

// The stored time dates from the start of the turn, and the running turn is subtracted only on
// reading: 60000 ms left, a turn begun at 1000 and read at 6000 give 55000. The result can fall
// below zero.
Millis Dialogue::TimeLeft(Colour colour, Millis now) const
{
    const Millis left = m_timeLeft[ColourIndex(colour)];
    if (m_phase == Phase::Playing && ToMove() == colour)
        return left - (now - m_turnStart);
    return left;
}

// With White first, plies 0 and 1 are both move 1 and ply 2 is move 2. With Black first, the
// offset makes ply 0 move 1 and ply 1, White's reply, move 2.
int Dialogue::NextMoveNumber() const { return static_cast<int>((m_plies + StartOffset(m_firstToMove)) / 2) + 1; }

std::optional<int> Dialogue::MovesLeft(Colour colour) const
{
    if (m_terms.m_moves == 0)
        return std::nullopt;
    // White opens each move number: once Black is to move, White's next move has the next number.
    const int next = NextMoveNumber() + (colour == Colour::White && ToMove() == Colour::Black ? 1 : 0);
    // With a limit of 75 and White first, at ply 149 Black is to play move 75 and has 1 left,
    // while White's next would be 76, which leaves 0.
    return std::max(0, m_terms.m_moves - next + 1);
}

void Dialogue::Receive(std::span<const unsigned char> bytes, Millis now)
{
    if (m_phase == Phase::Broken)
        return;
    std::vector<std::string> messages;
    m_reader.Feed(bytes, messages);
    for (const std::string& text : messages) {
        const Parsed<Message> message = Decode(text);
        if (message)
            Handle(*message.m_value, text, now);
        else
            Refuse(text, message.m_error);
    }
    // Looked at after the loop, so messages completed before the fault are still handled and their
    // events come before StreamBroken.
    if (m_reader.GetFault() != FrameReader::Fault::None) {
        m_phase = Phase::Broken;
        // Replies queued but not yet collected are dropped too, since nothing may be sent once the
        // stream is broken.
        m_outgoing.clear();
        m_events.push_back(StreamBroken{m_reader.FaultText()});
    }
}

void Dialogue::Handle(const Message& message, std::string_view text, Millis now)
{
    // Chat outlives the last game; any other message is refused here, before the On methods see
    // it.
    if (m_phase == Phase::Finished && !std::holds_alternative<Chat>(message)) {
        Refuse(text, "plus aucune partie n'est prévue sur cette connexion");
        return;
    }
    std::visit(
        [&](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, GameRequest>)
                OnRequest(m, text);
            else if constexpr (std::is_same_v<T, GameAccept>)
                OnAccept(m, text, now);
            else if constexpr (std::is_same_v<T, Move>)
                OnMove(m, text, now);
            else if constexpr (std::is_same_v<T, GameEnd>)
                OnGameEnd(m, text);
            else if constexpr (std::is_same_v<T, Chat>)
                m_events.push_back(ChatArrived{Printable(m.m_text)});
            else if constexpr (std::is_same_v<T, BackRequest>)
                OnBackRequest(m, text);
            else
                OnBackAccept(m, text, now);
        },
        message);
}

void Dialogue::OnRequest(const GameRequest& request, std::string_view text)
{
    if (m_part != Part::Follower)
        return Refuse(text, "seul l'initiateur demande une partie");
    if (m_phase != Phase::BetweenGames)
        return Refuse(text, "une partie est déjà en cours ou demandée");
    // The phase stays BetweenGames, so the initiator can still ask again with a version this side
    // accepts.
    if (request.m_version != 1) {
        Send(GameAccept{m_localName, AcceptCode::VersionNotSupported});
        return Refuse(text, "version " + std::to_string(request.m_version) + " du protocole non prise en charge");
    }
    m_terms = request;
    m_terms.m_initiatorName = Printable(request.m_initiatorName);
    m_phase = Phase::Asked;
    m_events.push_back(GameRequested{m_terms});
}

void Dialogue::OnAccept(const GameAccept& accept, std::string_view text, Millis now)
{
    if (m_phase != Phase::Requesting)
        return Refuse(text, "aucune partie n'a été demandée");
    m_peerName = Printable(accept.m_followerName);
    if (accept.m_code == AcceptCode::Accepted) {
        StartGame(now);
        return;
    }
    // Only NoGameAtAll closes the session; after any other refusal this side may request another
    // game.
    m_phase = accept.m_code == AcceptCode::NoGameAtAll ? Phase::Finished : Phase::BetweenGames;
    m_events.push_back(GameRefused{accept.m_code});
}

void Dialogue::OnMove(const Move& move, std::string_view text, Millis now)
{
    if (m_phase != Phase::Playing || IsLocalTurn())
        return Refuse(text, "ce n'est pas à l'autre programme de jouer");
    // Resolved before anything changes, so a refused move leaves the clocks, the ply count and the
    // board as they were.
    const Parsed<CMove> resolved = ResolveMove(move, CurrentPosition());
    if (!resolved)
        return Refuse(text, resolved.m_error);
    // Must come before the move is handed over: it charges the peer's clock and turns the dialogue
    // to the local side, which is what the game finds if it asks while playing the move.
    Pass(now);
    m_game.PlayPeerMove(*resolved.m_value);
    m_events.push_back(MoveArrived{*resolved.m_value, move.m_seconds});
}

void Dialogue::OnGameEnd(const GameEnd& end, std::string_view text)
{
    if (m_phase == Phase::Ending) {
        // This GAMEEND answers ours, so the reason reported is the one sent first, and a wish to
        // stop from either side is enough.
        FinishGame(*m_sentEnd, false, m_sentEnd->m_stopAll || end.m_stopAll);
        return;
    }
    // Outside a game there is nothing to acknowledge: other programs end a
    // match so, after its last game or instead of answering a request.
    if (m_phase == Phase::BetweenGames || m_phase == Phase::Requesting) {
        m_phase = Phase::Finished;
        m_events.push_back(SessionEnded{});
        return;
    }
    if (m_phase != Phase::Playing || IsLocalTurn())
        return Refuse(text, "un programme ne termine la partie qu'à son tour de jouer");
    // The answer gives no reason of its own; it only acknowledges the end and says whether this
    // side wants to stop.
    Send(GameEnd{EndReason::None, m_stopAfterGame});
    FinishGame(end, true, end.m_stopAll || m_stopAfterGame);
}

void Dialogue::OnBackRequest(const BackRequest& request, std::string_view text)
{
    if (!InGame())
        return Refuse(text, "aucune partie en cours");
    if (m_backToAnswer)
        return Refuse(text, "la reprise déjà demandée attend encore sa réponse");
    const std::size_t offset = StartOffset(m_firstToMove);
    // Half-moves counted as if White had opened move 1: Black's move 3 is 2 * 2 + 1 = 5, which
    // means 5 plies when White began and 4 when Black did.
    const std::size_t half =
        2 * static_cast<std::size_t>(request.m_moveNumber - 1) + (request.m_colour == Colour::Black ? 1 : 0);
    // The first test keeps the unsigned subtraction from wrapping, as for White's move 1 in a game
    // Black began. Going back to exactly m_plies, the present position, is allowed.
    if (half < offset || half - offset > m_plies) {
        Send(BackAccept{BackCode::Refused});
        return Refuse(text, "ce coup n'a pas été joué dans cette partie");
    }
    m_backToAnswer = half - offset;
    m_events.push_back(BackRequested{half - offset});
}

void Dialogue::OnBackAccept(const BackAccept& accept, std::string_view text, Millis now)
{
    if (!m_backAsked || !InGame())
        return Refuse(text, "aucune reprise n'a été demandée");
    // Cleared whatever the answer, so a second BackAccept is refused and this side may ask again.
    const std::size_t plies = *std::exchange(m_backAsked, std::nullopt);
    if (accept.m_code == BackCode::Done)
        TakeBack(plies, now);
    m_events.push_back(BackAnswered{accept.m_code});
}

bool Dialogue::RequestGame(GameRequest request)
{
    if (m_part != Part::Initiator || m_phase != Phase::BetweenGames)
        return false;
    request.m_initiatorName = m_localName;
    m_terms = request;
    m_phase = Phase::Requesting;
    Send(request);
    return true;
}

bool Dialogue::AnswerGameRequest(AcceptCode code, Millis now)
{
    if (m_phase != Phase::Asked)
        return false;
    m_peerName = m_terms.m_initiatorName;
    const Position start = StartOf(m_terms, m_terms.m_followerColour);
    const bool playable = !ComputeLegalMoves(start).empty();
    // Changed before sending, so that the peer's answer and the phase chosen below both follow the
    // corrected code.
    if (code == AcceptCode::Accepted && !playable)
        code = AcceptCode::NotThisGame;
    Send(GameAccept{m_localName, code});
    if (code == AcceptCode::Accepted) {
        StartGame(now);
        return true;
    }
    m_phase = code == AcceptCode::NoGameAtAll ? Phase::Finished : Phase::BetweenGames;
    return false;
}

bool Dialogue::PlayMove(const CMove& move, Millis now)
{
    if (!IsLocalTurn())
        return false;
    const MoveList legal = ComputeLegalMoves(CurrentPosition());
    // Path and captured pieces must both match a legal move; otherwise nothing is sent and no
    // clock changes.
    if (std::none_of(legal.begin(), legal.end(),
                     [&](const CMove& m) { return m.m_path == move.m_path && m.m_captured == move.m_captured; }))
        return false;
    const Millis spent = now - m_turnStart;
    // Rounded to the nearest second: 1499 ms is sent as 1, 1500 ms as 2.
    Send(MoveOf(move, static_cast<int>((spent.count() + 500) / 1000)));
    Pass(now);
    m_game.PlayLocalMove(move);
    return true;
}

void Dialogue::RestartTurnClock(Millis now)
{
    // The start only moves forward, since an earlier instant would charge the player for more
    // time.
    if (m_phase == Phase::Playing && IsLocalTurn() && now > m_turnStart)
        m_turnStart = now;
}

bool Dialogue::EndGame(EndReason reason, bool stopAll, Millis now)
{
    if (!IsLocalTurn())
        return false;
    // Must be stored while the phase is still Playing: TimeLeft ignores the running turn in any
    // other phase, and the time spent on it would be lost.
    m_timeLeft[ColourIndex(m_localColour)] = TimeLeft(m_localColour, now);
    m_turnStart = now;
    m_sentEnd = GameEnd{reason, stopAll};
    m_phase = Phase::Ending;
    Send(*m_sentEnd);
    return true;
}

void Dialogue::SendChat(std::string_view text)
{
    if (m_phase == Phase::Broken)
        return;
    for (std::string& piece : ChatPieces(PlainText(text), kMaxChatLength))
        Send(Chat{std::move(piece)});
}

bool Dialogue::RequestBack(std::size_t plies)
{
    if (!InGame() || m_backAsked || plies > m_plies)
        return false;
    // The reverse of OnBackRequest: 5 plies with White first give half 5, sent as Black's move 3.
    const std::size_t half = plies + StartOffset(m_firstToMove);
    m_backAsked = plies;
    Send(BackRequest{static_cast<int>(half / 2) + 1, half % 2 == 0 ? Colour::White : Colour::Black});
    return true;
}

bool Dialogue::AnswerBackRequest(BackCode code, Millis now)
{
    if (!m_backToAnswer)
        return false;
    const std::size_t plies = *std::exchange(m_backToAnswer, std::nullopt);
    Send(BackAccept{code});
    if (code == BackCode::Done && InGame())
        TakeBack(plies, now);
    return true;
}

void Dialogue::Send(const Message& message)
{
    if (m_phase != Phase::Broken)
        m_outgoing += Framed(Encode(message));
}

void Dialogue::Refuse(std::string_view text, const std::string& why)
{
    m_events.push_back(Refused{"DXP: message refusé " + Quoted(text) + ": " + why});
}

void Dialogue::StartGame(Millis now)
{
    // The terms name only the follower's colour; the initiator takes the other one.
    m_localColour = m_part == Part::Follower ? m_terms.m_followerColour : Opposite(m_terms.m_followerColour);
    const Position start = StartOf(m_terms, m_localColour);
    m_firstToMove = start.SideToMove();
    m_plies = 0;
    m_timeLeft.fill(std::chrono::minutes(m_terms.m_minutes));
    m_turnStart = now;
    // Leftovers of the previous game are cleared, or a late answer could take back moves in this
    // one.
    m_sentEnd.reset();
    m_backAsked.reset();
    m_backToAnswer.reset();
    m_phase = Phase::Playing;
    // The game begins once its clocks are set: a board may seat a computer that reads them.
    m_game.Begin(start);
    m_events.push_back(GameStarted{});
}

void Dialogue::Pass(Millis now)
{
    // ToMove depends on m_plies, so the mover is charged before the count goes up; the reverse
    // order would charge the opponent.
    m_timeLeft[ColourIndex(ToMove())] = TimeLeft(ToMove(), now);
    m_turnStart = now;
    ++m_plies;
}

void Dialogue::FinishGame(const GameEnd& first, bool byPeer, bool stopAll)
{
    m_phase = stopAll ? Phase::Finished : Phase::BetweenGames;
    m_events.push_back(GameEnded{first, byPeer, stopAll, m_plies});
}

void Dialogue::TakeBack(std::size_t plies, Millis now)
{
    // The side to move pays for its running turn before the count changes. Time spent on the moves
    // taken back is not returned.
    m_timeLeft[ColourIndex(ToMove())] = TimeLeft(ToMove(), now);
    m_turnStart = now;
    m_plies = plies;
    m_game.TakeBackTo(plies);
}

bool AnswerWatch::Overdue(const Dialogue& dialogue, bool heard, Millis now)
{
    const Phase phase = dialogue.GetPhase();
    const bool waiting =
        phase == Phase::Requesting || (dialogue.GetPart() == Part::Follower && phase == Phase::BetweenGames);
    // Restarts the wait; the first call does so too, as m_phase is still empty.
    if (!waiting || heard || phase != m_phase) {
        m_phase = phase;
        m_since = now;
        return false;
    }
    // Strictly more than the bound: with 30 seconds, 30000 ms is not yet overdue and 30001 ms is.
    return now - m_since > m_bound;
}

} // namespace dxp
