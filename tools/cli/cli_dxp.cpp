/*
 * Plays a session of draughts games against another program over a DXP connection, as initiator or
 * follower. RunDxp turns the arguments into a player and the match options, opens the link and
 * hands all three to Match. The match loop carries bytes between the link and the dialogue, asks
 * the player for a move when it is the local turn, and answers the events the dialogue raises.
 * Each ended game is judged, scored, printed and, if asked, appended to a PDN file. The exit
 * status tells how the session ended.
 */
#include "cli.h"

#include "egtb/egtb.h"
#include "engine/search.h"
#include "engine/search_cache.h"
#include "engine/side_to_move.h"
#include "net/dxp/dialogue.h"
#include "net/dxp/game_end_rule.h"
#include "net/dxp/own_game.h"
#include "net/dxp_socket/socket_link.h"
#include "record/pdn.h"
#include "rules/movegen.h"
#include "strong/strong_engine.h"
#include "tools/match/strong_turn.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using dxp::Millis;
using std::chrono::milliseconds;

// Passed to Pump on each pass of the match loop, so that the checks for a silent or overdue peer
// still run when nothing arrives.
constexpr milliseconds kPumpWait{200};
constexpr milliseconds kConnectPatience{std::chrono::seconds(10)};
constexpr milliseconds kFinalFlush{std::chrono::seconds(5)};
// A dropped peer is told why, but not waited for: it may never read again.
constexpr milliseconds kDroppedPeerFlush{250};
// A peer that has not moved this long after its clock ran out is gone: the
// same bound as for a peer that stops reading.
constexpr milliseconds kOverdueBound = dxp::LinkLimits{}.m_stallBound;

// Counts from the steady clock's own origin, so a value means something only against another one
// from here. Changes to the system time do not disturb the game clocks.
Millis Now() { return std::chrono::duration_cast<milliseconds>(Clock::now().time_since_epoch()); }

std::string SecondsText(milliseconds time)
{
    // The sign is taken off first: -50 ms divides to zero whole seconds and would lose it.
    if (time < milliseconds(0))
        return "-" + SecondsText(-time);
    std::string text = std::to_string(time.count() / 1000);
    if (const auto rest = time.count() % 1000; rest != 0) {
        // Adding 1000 keeps the leading zeros: for 1050 ms the rest 50 becomes "1050", then "050",
        // then "05", which gives "1,05".
        std::string decimals = std::to_string(1000 + rest).substr(1);
        decimals.erase(decimals.find_last_not_of('0') + 1);
        text += "," + decimals;
    }
    return text;
}

std::string ColourName(Colour colour) { return colour == Colour::Black ? "black" : "white"; }

// How Velmor plays its side: a fixed level, exactly the game's computer, or
// a thinking time shared out from the clock and capped per move, for the
// exact levels or the strong engine.
struct Player {
    // When set, the exact engine plays at this level and does not look at the clock.
    std::optional<int> m_level;
    // An upper bound only: the time left on the clock can still give a move less.
    std::optional<milliseconds> m_perMove;
    EvaluationOptions m_options;
    const egtb::Tables* m_tables = nullptr; // none: no endgame tables
    int m_cores = 1;
    // Kept here rather than in Choose, so that one cache serves all the exact engine's moves of a
    // session.
    fast::SearchCache m_cache{fast::SearchCache::kDefaultBytes};
    std::unique_ptr<strong::Engine> m_strong; // none: the exact levels

    CMove Choose(const dxp::Dialogue& dialogue, Millis now)
    {
        // The strong engine takes precedence: neither the level nor the evaluation options are
        // read on its path.
        if (m_strong)
            return ChooseStrong(dialogue, now);
        const Position& position = dialogue.CurrentPosition();
        SearchSettings settings;
        settings.m_options = m_options;
        SearchOutcome outcome;
        if (m_level) {
            settings.m_level = *m_level;
            outcome = SideToMoveTurn(position, settings, GameThreads(*m_level, m_cores), nullptr, &m_cache);
        } else {
            const Colour local = dialogue.LocalColour();
            // The share comes from the time and the moves left, and the cap can only lower it:
            // with a 5 s cap, a share of 8 s becomes 5 s and a share of 2 s stays 2 s.
            milliseconds allotted = MoveAllotment(dialogue.TimeLeft(local, now), dialogue.MovesLeft(local));
            if (m_perMove)
                allotted = std::min(allotted, *m_perMove);
            outcome = TimedSideToMoveTurn(position, settings, allotted, m_cores, m_cache).m_outcome;
        }
        // Dereferenced without a test: TakeTurn asks for a move only after finding that the
        // position has at least one legal move.
        return *outcome.m_chosen;
    }

    // The strong engine reads absolute boards: the dialogue's position as it
    // is, its local player at the bottom, goes to BoardOf unturned.
    CMove ChooseStrong(const dxp::Dialogue& dialogue, Millis now)
    {
        const Colour local = dialogue.LocalColour();
        strong::Limits limits;
        // TakeTurn ends the game for a clock at zero or below before it calls here with the same
        // time, so the clamp matters only to a different caller.
        limits.clockLeft = std::max(dialogue.TimeLeft(local, now), milliseconds(0));
        limits.movesLeft = dialogue.MovesLeft(local);
        limits.moveTime = m_perMove;
        const GameRecord& record = dialogue.Record();
        std::vector<Position> earlier;
        // Collects the positions before the current one, which is passed separately: with 3 plies
        // recorded these are the positions after 0, 1 and 2 plies. The list is rebuilt for each
        // move.
        for (std::size_t plies = 0; plies < record.Size(); ++plies)
            earlier.push_back(record.PositionAfter(plies));
        return *match::StrongGameMove(*m_strong, dialogue.CurrentPosition(), earlier, limits);
    }
};

struct MatchOptions {
    dxp::Part m_part = dxp::Part::Follower;
    int m_games = 1;
    int m_minutes = 5;
    int m_moves = 50;
    std::string m_name;
    std::optional<std::string> m_pdn;
};

struct Outcome {
    std::string m_result; // as PDN writes it
    std::string m_why;
};

std::string MaterialText(const dxp::EndVerdict& verdict)
{
    return "material " + std::to_string(verdict.whiteMaterial) + "-" + std::to_string(verdict.blackMaterial);
}

Outcome OutcomeOf(const dxp::EndVerdict& verdict, const Position& final)
{
    // The reasons below name the side that sent the end of the game. The exception is a side
    // without a move: there it is the side to move in the final position that is named, whoever
    // sent the message.
    const std::string who = ColourName(verdict.sender);
    switch (verdict.basis) {
    case dxp::EndBasis::NoMove: return {verdict.Result(), ColourName(final.SideToMove()) + " has no move"};
    case dxp::EndBasis::GaveUp: return {verdict.Result(), who + " gives up"};
    case dxp::EndBasis::TimeOut: return {verdict.Result(), who + " claims the win on time"};
    case dxp::EndBasis::TablesAtLimit:
        return {verdict.Result(), "the move limit, decided by the endgame tables, " + MaterialText(verdict)};
    case dxp::EndBasis::Tables: return {verdict.Result(), who + "'s claim, borne out by the endgame tables"};
    case dxp::EndBasis::DrawClaimed: return {verdict.Result(), who + " ends it as a draw"};
    case dxp::EndBasis::UndecidedLimit:
        return {verdict.Result(), "the move limit, undecided, scored as a draw, " + MaterialText(verdict)};
    // Leaves the switch for the return after it, which also serves a value that no case covers.
    case dxp::EndBasis::Unfinished: break;
    case dxp::EndBasis::ClaimRefuted:
        return {verdict.Result(), who + " claims the win, which the board does not bear out, " + MaterialText(verdict)};
    }
    return {verdict.Result(), who + " ends it without a result"};
}

std::string Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The date is in local time, and localtime_r fills the caller's own structure instead of a
    // shared one. The buffer holds the ten characters and the terminator with room to spare.
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y.%m.%d", &local);
    return text;
}

// Wins 2, draws 1, for this side.
struct Score {
    int m_won = 0;
    int m_drawn = 0;
    int m_lost = 0;
    int m_unfinished = 0;

    void Add(const dxp::EndVerdict& verdict, Colour local)
    {
        // Each verdict raises exactly one of the four counters, so Games() grows by one per call;
        // Report relies on that to number the games. The winner is looked at first, and the draw
        // flag only when there is none.
        if (verdict.winner)
            ++(*verdict.winner == local ? m_won : m_lost);
        else if (verdict.scoredAsDraw)
            ++m_drawn;
        else
            ++m_unfinished;
    }
    [[nodiscard]] int Games() const { return m_won + m_drawn + m_lost + m_unfinished; }
};

// How a session ended, and so the tool's exit status (1 is a bad argument).
enum class SessionEnd {
    Agreed = 0,       // every game asked for was played, or the initiator ended the session
    NoConnection = 3, // no connection was made
    PeerFault = 4,    // the peer broke the protocol or the rules, stopped reading, or stopped playing
    PeerGone = 5,     // the connection closed in the middle of a game or before the games asked for
    NoGame = 6,       // the peer refused every game asked for
};

class Match {
public:
    // The dialogue is built from m_options, not from the parameter, which has been moved from by
    // then. The player and the link are held by reference and must outlive the match.
    Match(MatchOptions options, Player& player, dxp::SocketLink& link)
        : m_options(std::move(options)), m_player(player), m_link(link),
          m_dialogue(m_options.m_part, m_options.m_name, m_game)
    {
    }

    SessionEnd Run()
    {
        SessionEnd end = Loop();
        // Loop also reports an agreed end when the initiator has used up its requests. With no
        // game scored, that becomes an exit status of its own.
        if (end == SessionEnd::Agreed && m_options.m_part == dxp::Part::Initiator && m_score.Games() == 0)
            end = SessionEnd::NoGame;
        // Loop can return before its own last send, for instance when HandleEvents fails. What the
        // dialogue still holds is passed on here, and must be before the flush.
        m_link.Send(m_dialogue.TakeOutgoing());
        m_link.Flush(end == SessionEnd::PeerFault || end == SessionEnd::PeerGone ? kDroppedPeerFlush : kFinalFlush);
        const std::string peer = m_dialogue.PeerName().empty() ? "?" : m_dialogue.PeerName();
        // With 3 wins, 2 draws and 1 loss the score is 8 - 4. An unfinished game adds to neither
        // side, so the two totals add up to twice the number of finished games.
        std::cout << "score: " << m_options.m_name << ' ' << 2 * m_score.m_won + m_score.m_drawn << " - "
                  << 2 * m_score.m_lost + m_score.m_drawn << ' ' << peer << " (" << m_score.Games()
                  << " games: " << m_score.m_won << " won, " << m_score.m_drawn << " drawn, " << m_score.m_lost
                  << " lost, " << m_score.m_unfinished << " unfinished)" << std::endl;
        return end;
    }

private:
    // One pass starts a game if one is due, plays the local move, sends, waits for bytes, handles
    // what they brought, and only then judges the link and the peer's silence. It returns on a
    // finished session, a fault or a lost connection.
    SessionEnd Loop()
    {
        for (;;) {
            if (m_dialogue.GetPhase() == dxp::Phase::Finished)
                return SessionEnd::Agreed;
            // A follower skips this test and waits to be asked. For the initiator, a false return
            // means that all its games have been requested and the last one is over or refused.
            if (m_options.m_part == dxp::Part::Initiator && m_dialogue.GetPhase() == dxp::Phase::BetweenGames
                && !RequestNextGame())
                return SessionEnd::Agreed;
            if (m_dialogue.IsLocalTurn())
                TakeTurn();
            // Sent before the wait below, so that a move or request does not sit here for the
            // length of a pump.
            m_link.Send(m_dialogue.TakeOutgoing());
            std::string bytes;
            const dxp::SocketLink::State state = m_link.Pump(kPumpWait, bytes);
            if (!bytes.empty())
                m_dialogue.Receive(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
                                   Now());
            if (!HandleEvents())
                return SessionEnd::PeerFault;
            m_link.Send(m_dialogue.TakeOutgoing());
            // Looked at only after the bytes of the same pump are handled: a peer may send its
            // last message and close at once, and that game must be scored before Lost decides
            // whether the session was over.
            if (state != dxp::SocketLink::State::Open)
                return Lost(state, m_link.StateText());
            // Covers the waits in which no clock runs; the test after it covers a peer whose own
            // clock is running. The flag tells the watch whether this pass brought any bytes.
            if (m_answerWatch.Overdue(m_dialogue, !bytes.empty(), Now())) {
                Drop("dxp: the other program has not answered for "
                     + std::to_string(dxp::AnswerWatch::kBound.count() / 1000) + " s while no clock runs");
                return SessionEnd::PeerFault;
            }
            if (m_dialogue.GetPhase() == dxp::Phase::Playing && !m_dialogue.IsLocalTurn()) {
                const Colour peer = Opposite(m_dialogue.LocalColour());
                // Time left turns negative once the clock has run out, so this holds only when the
                // overrun exceeds the bound. Until then the loop goes on waiting, because a win on
                // time is claimed only in TakeTurn, on the local turn.
                if (m_dialogue.TimeLeft(peer, Now()) < -kOverdueBound) {
                    Drop("dxp: the other program no longer plays: its time ran out more than "
                         + std::to_string(kOverdueBound.count() / 1000) + " s ago");
                    return SessionEnd::PeerFault;
                }
            }
        }
    }

    bool RequestNextGame()
    {
        if (m_requested >= m_options.m_games)
            return false;
        // Counts requests, not games played: a refused request uses one up, so a peer that refuses
        // everything cannot keep the loop asking for ever.
        ++m_requested;
        dxp::GameRequest request;
        // The initiator plays white in the odd games.
        request.m_followerColour = m_requested % 2 == 1 ? Colour::Black : Colour::White;
        request.m_minutes = m_options.m_minutes;
        request.m_moves = m_options.m_moves;
        // Set before the request goes out, and true only for the last one: with 3 games asked for,
        // on the third request.
        m_dialogue.SetStopAfterThisGame(m_requested == m_options.m_games);
        m_dialogue.RequestGame(request);
        return true;
    }

    // False for a follower, which does not settle the number of games.
    bool LastGame() const { return m_options.m_part == dxp::Part::Initiator && m_requested >= m_options.m_games; }

    // The order of the tests decides the outcome. A blocked side gives up before the move limit is
    // considered, and the local clock is tested before the peer's, so with both run out this side
    // gives up rather than claiming the win. One time reading serves all the tests.
    void TakeTurn()
    {
        const Millis now = Now();
        const Colour local = m_dialogue.LocalColour();
        const Colour peer = Opposite(local);
        if (ComputeLegalMoves(m_dialogue.CurrentPosition()).empty())
            m_dialogue.EndGame(dxp::EndReason::GiveUp, LastGame(), now);
        else if (m_dialogue.MovesLeft(local) == 0)
            m_dialogue.EndGame(dxp::ReasonAtMoveLimit(m_dialogue, m_player.m_tables), LastGame(), now);
        else if (m_dialogue.TimeLeft(local, now) <= milliseconds(0))
            m_dialogue.EndGame(dxp::EndReason::GiveUp, LastGame(), now);
        else if (m_dialogue.TimeLeft(peer, now) <= milliseconds(0))
            m_dialogue.EndGame(dxp::EndReason::Win, LastGame(), now);
        else {
            // Reached only with a legal move, moves left before the limit and time on both clocks,
            // which Choose relies on. The search blocks the loop, so nothing is received until it
            // returns.
            const CMove move = m_player.Choose(m_dialogue, now);
            // After the search: its time is the mover's, not the other side's.
            m_dialogue.PlayMove(move, Now());
        }
    }

    // False when the peer must be dropped.
    bool HandleEvents()
    {
        for (const dxp::Event& event : m_dialogue.TakeEvents()) {
            // A refused message or a broken stream ends the handling at once, and the events after
            // it in the batch are left unhandled.
            if (const auto* refused = std::get_if<dxp::Refused>(&event))
                return Drop(refused->m_line);
            if (const auto* broken = std::get_if<dxp::StreamBroken>(&event))
                return Drop(broken->m_line);
            // A game with at least one minute on the clock is accepted, whatever its length in
            // moves. The follower's own --games, --time and --moves play no part in the answer.
            if (const auto* request = std::get_if<dxp::GameRequested>(&event))
                m_dialogue.AnswerGameRequest(
                    request->m_request.m_minutes > 0 ? dxp::AcceptCode::Accepted : dxp::AcceptCode::NotThisGame, Now());
            else if (const auto* refusal = std::get_if<dxp::GameRefused>(&event))
                std::cerr << "dxp: game " << m_requested << " refused by " << m_dialogue.PeerName() << " (code "
                          << static_cast<int>(refusal->m_code) << ")\n";
            else if (const auto* chat = std::get_if<dxp::ChatArrived>(&event))
                std::cerr << "dxp chat: " << chat->m_text << '\n';
            else if (std::holds_alternative<dxp::BackRequested>(event))
                m_dialogue.AnswerBackRequest(dxp::BackCode::Done, Now());
            else if (const auto* end = std::get_if<dxp::GameEnded>(&event))
                Report(*end);
        }
        return true;
    }

    void Report(const dxp::GameEnded& end)
    {
        // Judged while the dialogue still holds the ended game: the verdict, the final position,
        // the colours, the clocks and the record are all read from it, so no new game may start
        // before this method is done.
        const dxp::EndVerdict verdict = dxp::JudgeEnd(m_dialogue, end, m_player.m_tables, Now());
        const Outcome outcome = OutcomeOf(verdict, m_dialogue.CurrentPosition());
        const Colour local = m_dialogue.LocalColour();
        m_score.Add(verdict, local);
        // Read after the score is updated, so the first game is number 1. Refused requests are not
        // counted, and the number can therefore lag behind m_requested.
        const int number = m_score.Games();
        PdnTags tags;
        tags.m_event = "velmor-cli dxp";
        tags.m_date = Today();
        tags.m_round = std::to_string(number);
        (local == Colour::White ? tags.m_white : tags.m_black) = m_options.m_name;
        (local == Colour::White ? tags.m_black : tags.m_white) = m_dialogue.PeerName();
        tags.m_result = outcome.m_result;
        // std::endl flushes, so a program reading the output through a pipe sees each game as it
        // ends.
        std::cout << "game " << number << ": " << tags.m_white << " - " << tags.m_black << ' ' << outcome.m_result
                  << " (" << outcome.m_why << ", " << end.m_plies << " plies)" << std::endl;
        const Millis now = Now();
        std::cerr << "dxp: game " << number << " ends with " << SecondsText(m_dialogue.TimeLeft(Colour::White, now))
                  << " s left to white, " << SecondsText(m_dialogue.TimeLeft(Colour::Black, now)) << " s to black\n";
        if (m_options.m_pdn) {
            // Opened in append mode for each game and closed right after: games already in the
            // file stay, and those played so far are kept if the session breaks off later.
            std::ofstream file(*m_options.m_pdn, std::ios::app);
            file << WritePdn(m_dialogue.Record(), tags) << '\n';
            // A failure seen here is only reported; the match goes on and the score stands.
            if (!file)
                std::cerr << "dxp: cannot append the game to " << *m_options.m_pdn << '\n';
        }
    }

    // Only prints the reason; the caller ends the session. It returns false so that HandleEvents
    // can hand the result straight back.
    bool Drop(const std::string& line)
    {
        std::cerr << line << '\n';
        return false;
    }

    // The peer may close once no game is left to play; one that stops
    // reading what it is sent is at fault, whenever it happens.
    SessionEnd Lost(dxp::SocketLink::State state, const std::string& line)
    {
        // A follower cannot know how many games the initiator wants, so a close between games
        // counts as a normal end once one has been scored. An initiator still waiting for a game
        // gets PeerGone.
        const bool over = m_dialogue.GetPhase() == dxp::Phase::Finished
                          || (m_options.m_part == dxp::Part::Follower
                              && m_dialogue.GetPhase() == dxp::Phase::BetweenGames && m_score.Games() > 0);
        const bool fault = state == dxp::SocketLink::State::Stalled || state == dxp::SocketLink::State::Overflowed;
        if (over && !fault)
            return SessionEnd::Agreed;
        Drop(line);
        return fault ? SessionEnd::PeerFault : SessionEnd::PeerGone;
    }

    const MatchOptions m_options;
    Player& m_player;
    dxp::SocketLink& m_link;
    // The one game of the match: the dialogue plays every move on it.
    dxp::OwnGame m_game;
    // Must stay below m_options and m_game: members are initialised in the order they are
    // declared, and the dialogue's constructor is given both.
    dxp::Dialogue m_dialogue;
    int m_requested = 0;
    Score m_score;
    dxp::AnswerWatch m_answerWatch;
};

std::pair<std::string, int> HostAndPort(const std::string& text)
{
    // Splits at the last colon: "host:2000" gives "host" and 2000. A missing colon or an empty
    // host is refused here, an empty port by ParseInt, and a second colon makes find and rfind
    // differ below.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        throw UsageError("--connect needs HOST:PORT, not '" + text + "'");
    // Said here, not as an unknown host: the connection speaks IPv4 only.
    if (text.front() == '[' || text.find(':') != colon)
        throw UsageError("--connect takes an IPv4 address or a host name, not the IPv6 address in '" + text + "'");
    return {text.substr(0, colon), ParseInt(text.substr(colon + 1), "the port", 1, 65535)};
}

int AvailableCores()
{
    // The affinity mask counts the cores this process may run on, which can be fewer than the
    // machine has. The fallback may report 0 when the number is unknown, hence the lower bound of
    // 1.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace

int RunDxp(std::span<char* const> args)
{
    const Arguments arguments(args,
                              {"--listen", "--connect", "--games", "--time", "--moves", "--level", "--time-per-move",
                               "--pdn", "--name", "--engine", "--threads", "--aggressive", "--defensive", "--egtb"},
                              {"--initiator"});
    const auto listen = arguments.Value("--listen");
    const auto connect = arguments.Value("--connect");
    // Equal means that both were given or neither was; exactly one is required.
    if (listen.has_value() == connect.has_value())
        throw UsageError("dxp needs either --listen PORT or --connect HOST:PORT");
    if (arguments.Value("--level") && arguments.Value("--time-per-move"))
        throw UsageError("--level and --time-per-move exclude each other");

    const std::string engine = arguments.Value("--engine").value_or("exact");
    if (engine != "exact" && engine != "strong")
        throw UsageError("--engine must be exact or strong, not '" + engine + "'");
    if (engine == "strong" && arguments.Value("--level"))
        throw UsageError("--level is the exact engine's: the strong engine plays on the clock");
    if (engine == "strong" && (arguments.Value("--aggressive") || arguments.Value("--defensive")))
        throw UsageError("--aggressive and --defensive are the exact engine's options");

    Player player;
    player.m_cores = arguments.IntValue("--threads", AvailableCores(), 1, 256);
    // The tables decide a game at the move limit, and the strong engine probes them.
    egtb::Tables tables;
    if (const auto dir = arguments.Value("--egtb")) {
        tables = egtb::Tables::Open(*dir);
        if (tables.MaxPieces() == 0)
            throw UsageError("no endgame tables in " + *dir);
        player.m_tables = &tables;
    }
    // Comes after the tables are opened, because the engine receives the pointer to them when it
    // is built.
    if (engine == "strong")
        player.m_strong = std::make_unique<strong::Engine>(strong::Config{player.m_cores, 64, player.m_tables});
    // The level is set only when the option is present: an empty one is what tells Choose to play
    // on the clock. The fallback of 3 is therefore not used.
    if (arguments.Value("--level"))
        player.m_level = arguments.IntValue("--level", 3, kMinLevel, kMaxLevel);
    player.m_options.m_aggressive = arguments.OnOffValue("--aggressive").value_or(false);
    player.m_options.m_defensive = arguments.OnOffValue("--defensive").value_or(false);
    if (const auto perMove = arguments.Value("--time-per-move"))
        player.m_perMove = SecondsOf(*perMove, "--time-per-move");

    MatchOptions options;
    options.m_part = arguments.Flag("--initiator") ? dxp::Part::Initiator : dxp::Part::Follower;
    options.m_games = arguments.IntValue("--games", 1, 1, 9999);
    options.m_minutes = arguments.IntValue("--time", 5, 1, 999);
    options.m_moves = arguments.IntValue("--moves", 50, 0, 999);
    options.m_pdn = arguments.Value("--pdn");
    // The default name tells how the side plays: "Velmor niveau 3" for a fixed level, "Velmor fort
    // 1,5 s par coup" for the strong engine capped at 1.5 s, "Velmor pendule" for the exact engine
    // on the clock alone.
    options.m_name = arguments.Value("--name").value_or(
        player.m_level
            ? "Velmor niveau " + std::to_string(*player.m_level)
            : std::string(player.m_strong ? "Velmor fort " : "Velmor ")
                  + (player.m_perMove ? SecondsText(*player.m_perMove) + " s par coup" : std::string("pendule")));

    dxp::ConnectFailure failure;
    std::unique_ptr<dxp::SocketLink> link;
    if (listen) {
        link = dxp::SocketLink::Accept(ParseInt(*listen, "the port", 1, 65535), failure);
    } else {
        const auto [host, port] = HostAndPort(*connect);
        // Only the patience for connecting is changed; the other limits keep their defaults.
        dxp::LinkLimits limits;
        limits.m_connectPatience = kConnectPatience;
        link = dxp::SocketLink::Connect(host, port, failure, limits);
    }
    if (!link) {
        // A failed connection is not a bad argument, so it is printed here and gets its own exit
        // status instead of throwing a UsageError.
        std::cerr << "velmor-cli dxp: " << EnglishText(failure) << '\n';
        return static_cast<int>(SessionEnd::NoConnection);
    }
    Match match(std::move(options), player, *link);
    return static_cast<int>(match.Run());
}
