#pragma once

#include "game/clock.h"
#include "game/game_core.h"
#include "game/game_events.h"
#include "game/layout.h"
#include "game/search_runner.h"
#include "game/sound_player.h"
#include "game/surface_presenter.h"
#include "net/peer/peer_link.h"
#include "net/peer/peer_opponent.h"
#include "rules/movegen.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One timeline shared by the fakes below, so a test reads the order in which
// the game drew, waited and played sounds.
struct EventLog {
    std::vector<std::string> m_events;

    void Add(std::string event) { m_events.push_back(std::move(event)); }
    // The events that start with one of the prefixes, in order.
    [[nodiscard]] std::vector<std::string> Only(std::initializer_list<std::string_view> prefixes) const
    {
        std::vector<std::string> kept;
        for (const std::string& e : m_events)
            for (std::string_view p : prefixes)
                if (e.starts_with(p)) {
                    // Leaving the inner loop at the first match keeps an event from being listed
                    // twice when two prefixes fit it.
                    kept.push_back(e);
                    break;
                }
        return kept;
    }
    // Counts whole events, not prefixes: "wait 5" does not count "wait 50".
    [[nodiscard]] int Count(std::string_view event) const
    {
        int n = 0;
        for (const std::string& e : m_events)
            n += e == event;
        return n;
    }
    void Clear() { m_events.clear(); }
};

// Waits advance the time at once.
class FakeClock : public IClock {
public:
    explicit FakeClock(EventLog& log) : m_log(log) {}

    [[nodiscard]] std::int64_t NowMs() const override { return m_now; }
    // Every wait is logged, even one of zero or less, but only a positive one moves the time, so
    // waiting cannot turn the clock back.
    void WaitMs(int ms) override
    {
        m_log.Add("wait " + std::to_string(ms));
        if (ms > 0)
            m_now += ms;
    }
    // Moves the time without a line in the log, so time taken by a sound or a search is not
    // mistaken for a wait.
    void Advance(std::int64_t ms) { m_now += ms; }

private:
    EventLog& m_log;
    std::int64_t m_now = 100000;
};

// Records every sound; one played to its end takes its length on the clock.
class RecordingSoundPlayer : public ISoundPlayer {
public:
    RecordingSoundPlayer(EventLog& log, FakeClock& clock) : m_log(log), m_clock(clock) {}

    // The log gets one "play" line and no "wait" line; the length shows only in the clock. Playing
    // "dameOK" to its end moves the time on by 810 ms.
    void PlayToEnd(Sound sound) override
    {
        m_log.Add("play " + std::string(SoundFileName(sound)));
        m_clock.Advance(LengthMs(SoundFileName(sound)));
    }
    // Leaves the clock alone, because the game does not wait for a sound that is only started.
    void Start(Sound sound) override { m_log.Add("start " + std::string(SoundFileName(sound))); }

    // Length in milliseconds. A name that is not in the table counts as 0, so its sound is logged
    // but takes no time. The transparent comparison std::less<> lets find take the string_view
    // without building a string.
    static int LengthMs(std::string_view name)
    {
        static const std::map<std::string, int, std::less<>> lengths{
            {"mvtPion1", 280}, {"prisePion1", 280}, {"dameOK", 810}, {"RETOUR_ARRIERE", 580}};
        const auto it = lengths.find(name);
        return it == lengths.end() ? 0 : it->second;
    }

private:
    EventLog& m_log;
    FakeClock& m_clock;
};

// Records what is drawn where; the picture exists between create and discard.
class RecordingSurface : public ISurfacePresenter {
public:
    explicit RecordingSurface(EventLog& log) : m_log(log) {}

    // Logs only when a picture is really made: a second call without a discard in between leaves
    // no line. DiscardPicture, in contrast, logs each call, even when there is no picture.
    void CreatePictureIfMissing() override
    {
        if (!m_hasPicture)
            m_log.Add("create");
        m_hasPicture = true;
    }
    void DiscardPicture() override
    {
        m_log.Add("discard");
        m_hasPicture = false;
    }
    void UseSquareImages(bool dark) override { m_log.Add(dark ? "images dark" : "images normal"); }
    void DrawFrame(LogicalPoint at) override { m_log.Add("frame " + Point(at)); }
    void DrawSquare(SquareCode code, LogicalPoint at) override
    {
        m_log.Add(std::string("square ") + code + " " + Point(at));
    }
    void DrawTrayPiece(SquareCode code, LogicalPoint at) override
    {
        m_log.Add(std::string("tray ") + code + " " + Point(at));
    }
    void DrawPictureOutline(const Outline& o) override { m_log.Add("picture-outline " + Describe(o)); }
    void CopyPictureToWindow() override { m_log.Add("copy"); }
    void DrawWindowOutline(const Outline& o) override { m_log.Add("window-outline " + Describe(o)); }
    // The " filled" part appears only when a fill is given, so the line of an unfilled shape ends
    // with its pen. DrawWindowRectangle follows the same form.
    void DrawWindowEllipse(const LogicalRect& r, const Pen& pen, std::optional<Rgb> fill) override
    {
        m_log.Add("ellipse " + Rect(r) + " " + Describe(pen) + (fill ? " filled " + Colour(*fill) : ""));
    }
    void DrawWindowRectangle(const LogicalRect& r, const Pen& pen, std::optional<Rgb> fill) override
    {
        m_log.Add("rectangle " + Rect(r) + " " + Describe(pen) + (fill ? " filled " + Colour(*fill) : ""));
    }
    void DrawWindowPolyline(std::span<const LogicalPoint> points, const Pen& pen) override
    {
        std::string e = "polyline " + Describe(pen);
        for (const LogicalPoint& p : points)
            e += " " + Point(p);
        m_log.Add(e);
    }
    void DrawWindowText(LogicalPoint at, std::string_view text) override
    {
        m_log.Add("text " + Point(at) + " " + std::string(text));
    }
    void SetCursor(CursorShape shape) override
    {
        m_log.Add(shape == CursorShape::Arrow  ? "cursor arrow"
                  : shape == CursorShape::Wait ? "cursor wait"
                                               : "cursor move");
    }
    void ShowMessage(std::string_view text) override { m_log.Add("message " + std::string(text)); }
    void RequestRepaint() override { m_log.Add("repaint"); }

    [[nodiscard]] bool HasPicture() const { return m_hasPicture; }

    static std::string Point(LogicalPoint p) { return std::to_string(p.m_x) + "," + std::to_string(p.m_y); }
    static std::string Rect(const LogicalRect& r)
    {
        return Point({r.m_left, r.m_top}) + "-" + Point({r.m_right, r.m_bottom});
    }
    static std::string Colour(Rgb c)
    {
        return "(" + std::to_string(c.m_red) + "," + std::to_string(c.m_green) + "," + std::to_string(c.m_blue) + ")";
    }
    // The text forms below are what tests compare with, so a change of spacing here changes the
    // expected events. A red pen starts as "pen(255,0,0)w", followed by its width.
    static std::string Describe(const Pen& p) { return "pen" + Colour(p.m_colour) + "w" + std::to_string(p.m_width); }
    // Position, size, then the top-left and bottom-right colours with no space between the two.
    static std::string Describe(const Outline& o)
    {
        return Point(o.m_at) + " " + std::to_string(o.m_size) + " " + Colour(o.m_topLeft) + Colour(o.m_bottomRight);
    }

private:
    EventLog& m_log;
    bool m_hasPicture = false;
};

// Writes the game's events into the timeline: "played RC-RC..." (the move's
// squares, row then column), "turn B", "over won", "record".
class RecordingEvents : public IGameEvents {
public:
    explicit RecordingEvents(EventLog& log) : m_log(log) {}

    // A path from row 6, column 1 to row 5, column 2 is logged as "played 61-52"; a capture with
    // more squares adds one "-RC" for each.
    void MovePlayed(const CMove& move) override
    {
        std::string e = "played ";
        for (std::size_t i = 0; i < move.m_path.size(); ++i) {
            if (i != 0)
                e += '-';
            e += std::to_string(move.m_path[i].m_row) + std::to_string(move.m_path[i].m_col);
        }
        m_log.Add(e);
    }
    void TurnChanged(Colour colour) override { m_log.Add(std::string("turn ") + LetterOf(colour)); }
    void GameOver(bool localPlayerWon) override { m_log.Add(localPlayerWon ? "over won" : "over lost"); }
    void RecordChanged() override { m_log.Add("record"); }

private:
    EventLog& m_log;
};

// Answers with a scripted outcome, or by default scores every legal move of
// the side to move 0 (so the first is played); the search takes m_durationMs.
// Unless the script chose, the choice is the search's: the first root move
// whose score is the result.
class ScriptedSearch : public ISearchRunner {
public:
    ScriptedSearch(EventLog& log, FakeClock& clock) : m_log(log), m_clock(clock) {}

    SearchOutcome Run(const Position& position, const SearchSettings& settings) override
    {
        m_log.Add("search level " + std::to_string(settings.m_level));
        m_lastPosition = position;
        m_lastSettings = settings;
        m_clock.Advance(m_durationMs);
        SearchOutcome outcome;
        if (m_script) {
            outcome = m_script(position);
        } else {
            outcome.m_rootMoves = ComputeLegalMoves(position);
            for (CMove& m : outcome.m_rootMoves)
                m.m_score = 0;
            outcome.m_result = 0;
        }
        if (!outcome.m_chosen && !outcome.m_stopped)
            for (const CMove& m : outcome.m_rootMoves)
                if (m.m_score == outcome.m_result) {
                    outcome.m_chosen = m;
                    break;
                }
        return outcome;
    }

    // The scripted or default answer; the log says how long it was given.
    SearchOutcome RunTimed(const Position& position, const SearchSettings& settings,
                           std::chrono::milliseconds allotted) override
    {
        // Leaves two lines in the log, this one and then "search level 1" from Run. The level is
        // forced to 1 whatever the caller asked for, so m_lastSettings differs from the caller's
        // settings there. The allotted time is only logged: the clock moves by m_durationMs, as
        // for any search.
        m_log.Add("search for " + std::to_string(allotted.count()) + " ms");
        SearchSettings levelOne = settings;
        levelOne.m_level = 1;
        return Run(position, levelOne);
    }

    // The strong engine's first legal move, or the scripted thought; the log
    // says its time or depth and how many earlier positions it was given.
    strong::Thought RunStrong(const fast::AbsoluteBoard& board, std::span<const fast::AbsoluteBoard> earlier,
                              const strong::Limits& limits) override
    {
        m_log.Add("strong " + (limits.moveTime ? std::to_string(limits.moveTime->count()) + " ms" : std::string("-"))
                  + " after " + std::to_string(earlier.size()));
        m_lastBoard = board;
        m_lastEarlier.assign(earlier.begin(), earlier.end());
        m_lastLimits = limits;
        m_clock.Advance(m_durationMs);
        if (m_strongScript)
            return m_strongScript(board);
        strong::Thought thought;
        fast::MoveStack moves;
        if (fast::GenerateMoves(board.pieces, fast::SideIndex(board.sideToMove), fast::kAbsolute, moves) > 0) {
            thought.best = moves[0];
            thought.pv = {moves[0]};
        }
        return thought;
    }
    // Counted, not logged: every new game would otherwise change the timelines.
    void NewStrongGame() override { ++m_newStrongGames; }

    int m_durationMs = 0;
    std::function<SearchOutcome(const Position&)> m_script;
    std::function<strong::Thought(const fast::AbsoluteBoard&)> m_strongScript;
    Position m_lastPosition;
    SearchSettings m_lastSettings;
    fast::AbsoluteBoard m_lastBoard;
    std::vector<fast::AbsoluteBoard> m_lastEarlier;
    strong::Limits m_lastLimits;
    int m_newStrongGames = 0;

private:
    EventLog& m_log;
    FakeClock& m_clock;
};

class FakePeerLink : public IPeerLink {
public:
    [[nodiscard]] bool IsConnected() const override { return m_connected; }
    [[nodiscard]] bool HasEnded() const override { return m_ended; }
    void SendMove(const CMove& move) override { m_sent.push_back(move); }
    std::optional<MoveMessageBytes> TakeReceivedMove() override
    {
        if (m_received.empty())
            return std::nullopt;
        MoveMessageBytes message = m_received.front();
        m_received.pop_front();
        return message;
    }
    void AppendTranscript(const std::string& text) override { m_transcript += text; }
    void WakeTurnWith(std::function<void()> wake) override { m_wakeTurn = std::move(wake); }

    bool m_connected = true;
    bool m_ended = false;
    std::vector<CMove> m_sent;
    std::deque<MoveMessageBytes> m_received;
    std::string m_transcript;
    std::function<void()> m_wakeTurn;
};

// A peer over the own protocol whose game is played against a clock that it
// keeps, as another program's is: the own protocol has none, and the
// rules that hang on a clock are seen here over the link above.
class ClockedPeerOpponent : public PeerOpponent {
public:
    using PeerOpponent::PeerOpponent;
    [[nodiscard]] PlayerCapabilities Capabilities() const override
    {
        PlayerCapabilities capabilities = PeerOpponent::Capabilities();
        capabilities.m_hasClock = true;
        return capabilities;
    }
};

// The game over the fakes above, as the game's tests build it.
struct FakedGame {
    // The mouse over a square, then its button pressed there.
    void Click(const CSquare& s)
    {
        const LogicalPoint c = SquareCentre(s);
        core.OnMouseMove(c.m_x, c.m_y);
        core.OnLButtonDown(c.m_x, c.m_y);
    }

    EventLog log;
    FakeClock clock{log};
    RecordingSoundPlayer sound{log, clock};
    RecordingSurface surface{log};
    ScriptedSearch search{log, clock};
    GameCore core{surface, clock, sound, search};
};
