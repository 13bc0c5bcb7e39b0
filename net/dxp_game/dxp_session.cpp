/*
 * Runs one DamExchange connection for the game window. Bytes from the peer are queued with their
 * arrival time, fed to the dialogue while the board is level with the wire, and the resulting
 * events become chat lines, answers and game ends on the table. The peer's moves wait in a second
 * queue until the board's turn takes them. Local moves and choices go through the dialogue the
 * other way, and Flush sends what it has written. Once the connection is over, nothing more is
 * read or sent.
 */
#include "dxp_session.h"

#include "net/dxp/game_end_rule.h"
#include "rules/movegen.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace dxp {

namespace {

// Plural, to read on after "les" and "aux".
std::string ColourWord(Colour colour) { return colour == Colour::Black ? "noirs" : "blancs"; }

} // namespace

// Rounds up to the next second, so "0:00" appears only when no time is left: 244001 ms is 245
// seconds, shown as "4:05", and 1 ms still shows "0:01".
std::string ClockOf(Millis time)
{
    const long long seconds = std::max<long long>(0, (time.count() + 999) / 1000);
    const long long rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

// The board adapter is declared before the dialogue in the class, so it is already built when the
// dialogue receives it.
Session::Session(Part part, std::string localName, ITable& table, std::function<Millis()> now)
    : m_table(table), m_dialogue(part, std::move(localName), m_board), m_now(std::move(now))
{
}

void Session::Receive(std::string_view bytes, Millis arrivedAt)
{
    if (bytes.empty())
        return;
    (void)m_answers.Overdue(m_dialogue, true, m_now());
    // An arrival time later than the present is brought back to now, so that no move is dated in
    // the future.
    m_unread.push_back({std::string(bytes), std::min(arrivedAt, m_now())});
    CatchUp();
}

// What came is read in arrival order, and only while the board shows the
// position the wire speaks of: a reply that comes while the board still
// shows the move it answers waits for the end of the show.
void Session::CatchUp()
{
    // Handling an event can lead back here. The inner call leaves at once, and the loop already
    // running picks up whatever was added to the queue.
    if (m_reading)
        return;
    m_reading = true;
    while (!m_unread.empty() && !m_connectionOver && !m_dialogue.IsAheadOfTheGame()) {
        // Taken out of the queue before it is read: an event in it may close the session, and
        // CloseNow clears the queue, which would destroy bytes still in use.
        const Arrival arrival = std::move(m_unread.front());
        m_unread.pop_front();
        Read(arrival);
    }
    m_reading = false;
    // The line is moved out first because CloseNow resets the member it comes from. This is the
    // delayed end that ConnectionEnded left pending.
    if (m_closedByPeer && m_unread.empty())
        CloseNow(*std::exchange(m_closedByPeer, std::nullopt));
}

// A flood is read a slice at a time, each slice's events handled before the
// next is read: a peer dropped for it is dropped before the rest of its
// bytes become events, and the window thread never holds a million of them.
void Session::Read(const Arrival& arrival)
{
    const std::string_view bytes = arrival.m_bytes;
    // The last slice may be shorter: 10000 bytes are read as 4096, 4096 and 1808, all with the
    // same arrival time.
    for (std::size_t at = 0; at < bytes.size() && !m_connectionOver; at += kReadSlice) {
        const std::string_view slice = bytes.substr(at, kReadSlice);
        m_dialogue.Receive(std::span(reinterpret_cast<const unsigned char*>(slice.data()), slice.size()), arrival.m_at);
        HandleEvents();
    }
}

void Session::ConnectionEnded(const std::string& line)
{
    if (m_connectionOver || m_closedByPeer)
        return;
    CatchUp();
    // Closes at once when nothing is held back, and also when called from inside a read, where the
    // CatchUp above did nothing.
    if (m_unread.empty() || m_reading || m_connectionOver)
        return CloseNow(line);
    // The game goes on on the board until what is held has been read; the
    // clocks stop now.
    m_closedByPeer = line;
    m_endedAt = m_now();
}

void Session::CloseNow(const std::string& line)
{
    if (m_connectionOver)
        return;
    // Without this, the CatchUp below could empty the queue, find the peer's pending line and
    // close the session a second time from within.
    m_closedByPeer.reset();
    // What came before the end is read first, as far as the board allows.
    CatchUp();
    m_unread.clear();
    m_connectionOver = true;
    // When the peer closed while bytes were waiting, the time was set then, and that earlier time
    // stays.
    if (!m_endedAt)
        m_endedAt = m_now();
    m_table.Say(line);
    // The flag falls before the table is told, and a game that has already ended is not reported
    // as interrupted.
    if (std::exchange(m_gameOn, false))
        m_table.GameOver("Partie interrompue: la connexion est perdue.");
}

bool Session::RequestGame(const GameRequest& request)
{
    if (m_connectionOver || !m_dialogue.RequestGame(request))
        return false;
    Flush();
    return true;
}

void Session::SendChat(std::string_view text)
{
    m_dialogue.SendChat(text);
    Flush();
}

void Session::LocalTurnShown()
{
    m_dialogue.RestartTurnClock(m_now());
    CatchUp();
}

bool Session::PlayLocalMove(const CMove& move)
{
    // What came before this move was chosen is answered before it.
    CatchUp();
    const bool played = m_dialogue.PlayMove(move, m_now());
    Flush();
    return played;
}

// Having no move is sent as giving up. When it is the peer that cannot move, nothing is sent from
// here.
void Session::RulesEnded()
{
    if (m_dialogue.GetPhase() == Phase::Playing && m_dialogue.IsLocalTurn())
        EndOnLocalTurn(EndReason::GiveUp, "Velmor n'a plus de coup.");
}

bool Session::RequestBack(std::size_t plies)
{
    const bool asked = m_dialogue.RequestBack(plies);
    Flush();
    if (asked)
        m_table.Say("DXP: demande de revenir au coup précédent envoyée.");
    return asked;
}

// Any reason other than GiveUp is announced as a draw, so callers should pass only GiveUp or Draw.
void Session::EndByLocalChoice(EndReason reason)
{
    if (m_dialogue.GetPhase() != Phase::Playing || !m_dialogue.IsLocalTurn())
        return;
    EndOnLocalTurn(reason, reason == EndReason::GiveUp ? "Velmor abandonne, " + PeerName() + " gagne."
                                                       : "Velmor termine la partie par la nulle.");
}

// Reads what is waiting before it looks at the clocks, so a move or an answer already received
// counts first. Then come the unanswered request, the peer long out of time, and the ends that
// Velmor may declare on its own turn.
void Session::Tick()
{
    CatchUp();
    const Millis now = m_now();
    if (!m_connectionOver && m_dialogue.GetPart() == Part::Initiator && m_answers.Overdue(m_dialogue, false, now)) {
        m_table.Say("DXP: " + std::string(m_dialogue.PeerName().empty() ? "l'autre programme" : PeerName())
                    + " ne répond pas à la demande de partie depuis "
                    + std::to_string(AnswerWatch::kBound.count() / 1000) + " secondes.");
        m_table.Drop();
        return;
    }
    // On the peer's turn Velmor declares no end when the clock reaches zero; it waits until the
    // peer is more than 30 seconds over.
    if (m_dialogue.GetPhase() == Phase::Playing && !m_dialogue.IsLocalTurn() && !m_connectionOver
        && m_dialogue.TimeLeft(Opposite(m_dialogue.LocalColour()), now) < -kOverdueBound) {
        GiveUpOnPeer();
        return;
    }
    if (m_dialogue.GetPhase() != Phase::Playing || !m_dialogue.IsLocalTurn())
        return;
    const Colour local = m_dialogue.LocalColour();
    // The order matters: with both clocks out, Velmor gives up rather than claims the win, and the
    // move limit is looked at only while both sides have time left.
    if (m_dialogue.TimeLeft(local, now) <= Millis(0))
        EndOnLocalTurn(EndReason::GiveUp, "Le temps de Velmor est écoulé, " + PeerName() + " gagne.");
    else if (m_dialogue.TimeLeft(Opposite(local), now) <= Millis(0))
        EndOnLocalTurn(EndReason::Win, "Le temps de " + PeerName() + " est écoulé, Velmor gagne.");
    else if (m_dialogue.MovesLeft(local) == 0)
        EndOnLocalTurn(ReasonAtMoveLimit(m_dialogue, m_tables), "Le nombre de coups de la partie est atteint.");
}

std::optional<CMove> Session::TakeArrivedMove()
{
    // The move may still be among the unread bytes, so these are read before the queue is found
    // empty.
    CatchUp();
    if (m_arrived.empty())
        return std::nullopt;
    const CMove move = m_arrived.front();
    m_arrived.pop_front();
    return move;
}

void Session::BeginOnBoard(const Position& start)
{
    // A move or a reason left from the game before would otherwise be played or quoted in this
    // one.
    m_arrived.clear();
    m_localEndWhy.clear();
    m_gameOn = true;
    m_table.StartGame(start.HumanColour());
}

void Session::HandToBoard(const CMove& move)
{
    // Queued before the wake, since the woken turn may ask for the move at once.
    m_arrived.push_back(move);
    if (m_wakeTurn)
        m_wakeTurn();
}

void Session::MoveRefusedByBoard(const CMove&)
{
    CloseNow("DXP: coup de " + PeerName() + " refusé par le damier, connexion coupée.");
    m_table.Drop();
}

bool Session::IsInGame() const { return m_gameOn && !m_connectionOver; }

std::string Session::ClockText() const
{
    if (PeerName().empty())
        return m_connectionOver ? "Pas de connexion" : "En attente de l'autre programme";
    // After the connection has ended, both clocks are read at that moment and no longer run.
    const Millis now = m_endedAt.value_or(m_now());
    const Colour local = m_dialogue.LocalColour();
    const Colour peer = Opposite(local);
    std::string text = "Velmor (" + ColourWord(local) + ")  " + ClockOf(m_dialogue.TimeLeft(local, now)) + "\n"
                       + PeerName() + " (" + ColourWord(peer) + ")  " + ClockOf(m_dialogue.TimeLeft(peer, now));
    if (!IsInGame())
        text += "\n(partie terminée)";
    return text;
}

// Counts the lines of the last ten seconds, this one included. A hundred lines at 0 s and one more
// at 10 s are a flood; at 10.001 s the hundred have dropped out and the count is 1.
bool Session::ChatFlood()
{
    const Millis now = m_now();
    m_chatTimes.push_back(now);
    while (!m_chatTimes.empty() && now - m_chatTimes.front() > kChatBurstTime)
        m_chatTimes.pop_front();
    return m_chatTimes.size() > kChatBurst;
}

void Session::GiveUpOnFlood(const std::string& line)
{
    // Closed before the drop, so that the player sees this reason: a ConnectionEnded that follows
    // finds the session over and returns.
    CloseNow(line);
    m_table.Drop();
}

// A peer whose time ran out long ago and that still does not move has
// stopped: the game ends as the clock says, and so does the connection.
void Session::GiveUpOnPeer()
{
    const std::string text = "Partie terminée: le temps de " + PeerName() + " est écoulé, Velmor gagne.";
    m_table.Say("DXP: " + PeerName() + " ne joue plus, son temps est écoulé depuis plus de "
                + std::to_string(kOverdueBound.count() / 1000) + " secondes.");
    // Cleared first, so that the end of the connection does not announce a second, interrupted end
    // for this game.
    m_gameOn = false;
    m_table.GameOver(text);
    m_table.Drop();
}

void Session::EndOnLocalTurn(EndReason reason, const std::string& why)
{
    // Kept for EndText, which quotes it when the GameEnded event is handled.
    m_localEndWhy = why;
    m_table.Say("DXP: " + why);
    m_dialogue.EndGame(reason, false, m_now());
    Flush();
}

void Session::Flush()
{
    // The dialogue's bytes are taken even when they can no longer be sent, so they do not pile up
    // there.
    if (std::string bytes = m_dialogue.TakeOutgoing(); !bytes.empty() && !m_connectionOver && !m_closedByPeer)
        m_table.Send(bytes);
}

void Session::HandleEvents()
{
    // Answering a game request starts the game: its start comes as an event
    // of its own, after the ones being handled.
    for (std::vector<Event> events = m_dialogue.TakeEvents(); !events.empty(); events = m_dialogue.TakeEvents())
        for (const Event& event : events)
            if (!m_connectionOver)
                Handle(event);
    // Answers the handlers gave to the dialogue go out here.
    Flush();
}

void Session::Handle(const Event& event)
{
    if (const auto* request = std::get_if<GameRequested>(&event)) {
        // The board starts every game from the initial position.
        const bool initial = !request->m_request.m_setUp;
        const int moves = request->m_request.m_moves;
        m_table.Say("DXP: " + request->m_request.m_initiatorName + " propose une partie de "
                    + std::to_string(request->m_request.m_minutes) + " minutes, "
                    + (moves == 0 ? std::string("sans limite de coups") : std::to_string(moves) + " coups")
                    + (initial ? "." : ", depuis une position: refusée, Velmor joue depuis la position de départ."));
        // A refused starting position is answered with NotThisGame, which leaves the connection
        // open.
        m_dialogue.AnswerGameRequest(initial ? AcceptCode::Accepted : AcceptCode::NotThisGame, m_now());
    } else if (std::holds_alternative<GameStarted>(event)) {
        m_table.Say("DXP: la partie contre " + PeerName() + " commence, Velmor a les "
                    + ColourWord(m_dialogue.LocalColour()) + ".");
    } else if (const auto* refusal = std::get_if<GameRefused>(&event)) {
        m_table.Say("DXP: " + PeerName() + " refuse la partie (code "
                    + std::to_string(static_cast<int>(refusal->m_code)) + ").");
    } else if (const auto* end = std::get_if<GameEnded>(&event)) {
        // From here a lost connection no longer counts as interrupting a game.
        m_gameOn = false;
        const std::string text = EndText(*end);
        m_table.Say("DXP: " + text);
        m_table.GameOver(text);
    } else if (std::holds_alternative<SessionEnded>(event)) {
        m_table.Say("DXP: " + PeerName() + " ne veut plus d'autre partie.");
    } else if (const auto* chat = std::get_if<ChatArrived>(&event)) {
        if (ChatFlood())
            return GiveUpOnFlood("DXP: " + PeerName() + " envoie plus de " + std::to_string(kChatBurst)
                                 + " messages de conversation en " + std::to_string(kChatBurstTime.count() / 1000)
                                 + " secondes, connexion coupée.");
        m_table.Say(PeerName() + ">> " + chat->m_text);
    } else if (std::holds_alternative<BackRequested>(event)) {
        m_table.Say("DXP: " + PeerName() + " demande de revenir en arrière: refusé, la partie continue.");
        m_dialogue.AnswerBackRequest(BackCode::Refused, m_now());
    } else if (const auto* answer = std::get_if<BackAnswered>(&event)) {
        // Only the message is given here; the board itself goes back through Board::TakeBackTo.
        if (answer->m_code == BackCode::Done) {
            m_table.Say("DXP: " + PeerName() + " accepte de revenir au coup précédent.");
        } else {
            m_table.Say("DXP: " + PeerName() + " refuse de revenir au coup précédent.");
        }
    } else if (const auto* refused = std::get_if<Refused>(&event)) {
        // A few are shown and noted; a peer that goes on is a flood.
        if (++m_refusals > kRefusalsBeforeDrop)
            return GiveUpOnFlood("DXP: plus de " + std::to_string(kRefusalsBeforeDrop)
                                 + " messages refusés, connexion coupée.");
        // Ten refusals are shown over the whole connection, not per game; the eleventh closes it.
        m_table.Say(refused->m_line);
        m_table.NoteInRecord(refused->m_line);
    } else if (const auto* broken = std::get_if<StreamBroken>(&event)) {
        // A read is under way, so CloseNow cannot read on: what is left in the queue is discarded.
        CloseNow(broken->m_line);
        m_table.Drop();
    }
}

// Words the end in order of weight: first what the board, the tables or the move limit show, then
// Velmor's own stated reason, and last the bare code of the first GAMEEND.
std::string Session::EndText(const GameEnded& end) const
{
    const Position& final = m_dialogue.CurrentPosition();
    const Colour local = m_dialogue.LocalColour();
    const EndVerdict verdict = JudgeEnd(m_dialogue, end, m_tables, m_now());
    const std::string sender = end.m_byPeer ? PeerName() : std::string("Velmor");
    const std::string material = " (matériel " + std::to_string(verdict.whiteMaterial) + " pour les blancs, "
                                 + std::to_string(verdict.blackMaterial) + " pour les noirs)";
    switch (verdict.basis) {
    case EndBasis::NoMove:
        // The side to move is the one without a move, hence the loser, whoever sent the GAMEEND.
        return final.SideToMove() == local ? "Partie terminée: Velmor n'a plus de coup, " + PeerName() + " gagne."
                                           : "Partie terminée: " + PeerName() + " n'a plus de coup, Velmor gagne.";
    case EndBasis::UndecidedLimit:
        return "Partie terminée: le nombre de coups est atteint, sans résultat décidé, comptée nulle" + material + ".";
    case EndBasis::TablesAtLimit:
        return "Partie terminée: le nombre de coups est atteint, les tables de finales "
               + (verdict.winner ? std::string("donnent la victoire aux ") + ColourWord(*verdict.winner)
                                 : std::string("donnent la nulle"))
               + ".";
    case EndBasis::ClaimRefuted:
        return "Partie terminée: " + sender + " déclare la partie gagnée, ce que le damier ne montre pas" + material
               + ".";
    // The other verdicts agree with what the sender declared or leave it open, so the wording
    // below serves for them.
    default: break;
    }
    // The clock or the count of moves: the reason Velmor gave says more
    // than the code it sent.
    if (!end.m_byPeer && !m_localEndWhy.empty()) {
        // A copy, since its first letter may change: "Le temps de Velmor est écoulé" becomes
        // "Partie terminée: le temps de Velmor est écoulé".
        std::string why = m_localEndWhy;
        // "Le temps de ..." reads on in lower case; Velmor's own name keeps its capital.
        if (!why.starts_with("Velmor"))
            why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
        return "Partie terminée: " + why;
    }
    switch (end.m_first.m_reason) {
    case EndReason::GiveUp: return "Partie terminée: " + sender + " abandonne.";
    case EndReason::Draw: return "Partie terminée: " + sender + " déclare la partie nulle.";
    case EndReason::Win: return "Partie terminée: " + sender + " déclare la partie gagnée.";
    case EndReason::None: break;
    }
    return "Partie terminée par " + sender + ", sans résultat.";
}

} // namespace dxp
