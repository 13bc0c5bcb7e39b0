/*
 * Searches a game's positions in order and compares the score before each move with the score
 * after it, giving each move a loss, a mark and the engine's expected line. AnalyseGame picks one
 * engine behind the Judge interface and sends each position through LookPastForcedMoves; JudgeMove
 * then works on neighbouring pairs of results. Annotated writes the judgements into a record as
 * text, and JudgementsOf reads them back, so JudgementComment and ParseComment must agree on the
 * format. Engine scores are from the side to move, while stored judgements are from White's side,
 * so the sign changes on the way.
 */
#include "game_analysis.h"

#include "engine/absolute_board.h"
#include "engine/search.h"
#include "engine/search_cache.h"
#include "engine/side_to_move.h"
#include "engine/timed_search.h"
#include "record/standard_notation.h"
#include "strong/strong_engine.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace analysis {

namespace {

constexpr std::string_view kCommentStart = "eval ";
// The exact engine, its evaluation options off, counts a man as 1 and a king as 3.
constexpr int kHundredthsPerExactMan = 100;

// What the engine makes of one position, from its side to move.
struct PositionView {
    int score = 0;
    // Empty when the position has no legal move or the search chose none; JudgeMove then names no
    // better move.
    std::optional<CMove> best;
    std::vector<std::string> line;
    bool stopped = false;
};

// Captures can share their squares yet take different pieces, so the captured pieces are compared
// as well as the path.
bool SameMove(const CMove& a, const CMove& b) { return a.m_path == b.m_path && a.m_captured == b.m_captured; }

int Capped(int score) { return std::clamp(score, -kScoreCap, kScoreCap); }

int WhiteView(const Position& position, int score) { return position.SideToMove() == Colour::White ? score : -score; }

class Judge {
public:
    virtual ~Judge() = default;
    // `position` has a legal move; `earlier` are the game's boards before it.
    virtual PositionView Look(const Position& position, const std::vector<fast::AbsoluteBoard>& earlier) = 0;
};

class StrongJudge final : public Judge {
public:
    // The stop flag is kept as a bare pointer and may be null; when given, it must outlive the
    // judge.
    StrongJudge(const Settings& settings, const std::atomic<bool>* stop)
        : m_engine(strong::Config{settings.threads, settings.hashMegabytes, nullptr, nullptr}), m_stop(stop)
    {
        // Only one limit is set: a node count replaces the time per move instead of adding to it.
        if (settings.nodes)
            m_limits.nodes = settings.nodes;
        else
            m_limits.moveTime = settings.timePerMove;
    }

    PositionView Look(const Position& position, const std::vector<fast::AbsoluteBoard>& earlier) override
    {
        const strong::Thought thought = m_engine.Think(fast::BoardOf(position), earlier, m_limits, m_stop);
        PositionView view;
        view.score = thought.score;
        // The flag is read after the search, so a stop raised during it marks this view as
        // unusable.
        view.stopped = m_stop != nullptr && m_stop->load();
        if (thought.best)
            view.best = fast::GameMoveOf(position, *thought.best);
        for (const fast::Move& move : thought.pv)
            view.line.push_back(fast::MoveText(move));
        return view;
    }

private:
    strong::Engine m_engine;
    strong::Limits m_limits;
    const std::atomic<bool>* m_stop;
};

// The exact levels, for the side to move of the game's own position.
class ExactJudge final : public Judge {
public:
    // A size of zero or below is raised to 1 before the shift, since a negative one would become a
    // huge unsigned number; 64 megabytes become 67108864 bytes.
    ExactJudge(const Settings& settings, const std::atomic<bool>* stop)
        : m_settings(settings), m_cache(static_cast<std::size_t>(std::max(settings.hashMegabytes, 1)) << 20),
          m_stop(stop)
    {
    }

    // The earlier boards play no part here, and the line holds at most the chosen move.
    PositionView Look(const Position& position, const std::vector<fast::AbsoluteBoard>&) override
    {
        SearchSettings settings;
        settings.m_humanColour = position.HumanColour();
        SearchOutcome outcome;
        if (m_settings.level) {
            settings.m_level = *m_settings.level;
            outcome = SideToMoveTurn(position, settings, m_settings.threads, m_stop, &m_cache);
        } else {
            outcome =
                TimedSideToMoveTurn(position, settings, m_settings.timePerMove, m_settings.threads, m_cache, m_stop)
                    .m_outcome;
        }
        PositionView view;
        view.stopped = outcome.m_stopped || (m_stop != nullptr && m_stop->load());
        // ScoreInFile writes anything above kWonGameBound as a won game. Clamping in whole men
        // before multiplying keeps the product at or below that bound, so an exact result is
        // written as a plain number.
        const int bound = strong::kWonGameBound / kHundredthsPerExactMan;
        view.score = std::clamp(outcome.m_result, -bound, bound) * kHundredthsPerExactMan;
        if (outcome.m_chosen) {
            view.best = *outcome.m_chosen;
            if (const auto move = fast::CompactMoveOf(position, *outcome.m_chosen))
                view.line.push_back(fast::MoveText(*move));
        }
        return view;
    }

private:
    Settings m_settings;
    fast::SearchCache m_cache;
    const std::atomic<bool>* m_stop;
};

// The engine answers a position with one legal move at once, without a
// score of its own: the move is played until there is a choice, which is
// searched, the forced moves leading its line.
PositionView LookPastForcedMoves(Judge& judge, Position position, std::vector<fast::AbsoluteBoard> earlier)
{
    std::optional<CMove> first;
    std::vector<std::string> forcedLine;
    int forced = 0;
    for (MoveList legal = ComputeLegalMoves(position); legal.size() == 1; legal = ComputeLegalMoves(position)) {
        if (!first)
            first = legal.front();
        if (const auto move = fast::CompactMoveOf(position, legal.front()))
            forcedLine.push_back(fast::MoveText(*move));
        // The board goes in before the move is played, so the judge gets the forced positions as
        // part of the game's past.
        earlier.push_back(fast::BoardOf(position));
        PlayRecordedMove(position, legal.front());
        ++forced;
    }
    PositionView view;
    // Judges need a position with a legal move, so a finished game is scored here. After one
    // forced move that leaves the opponent without a move, the score is -(kWin - 1), which the
    // sign change below turns into kWin - 1 for the side that moved.
    if (ComputeLegalMoves(position).empty())
        view.score = -(strong::kWin - forced); // the side to move there has lost
    else
        view = judge.Look(position, earlier);
    // The score belongs to the side to move after the forced moves; an odd number of them means
    // that is the opponent of the side asked about.
    if (forced % 2 == 1)
        view.score = -view.score;
    // The judge's best move belongs to the later position, so the first forced move replaces it
    // and the forced moves go in front of the line.
    if (first) {
        view.best = first;
        view.line.insert(view.line.begin(), forcedLine.begin(), forcedLine.end());
    }
    return view;
}

std::unique_ptr<Judge> MakeJudge(const Settings& settings, const std::atomic<bool>* stop)
{
    if (settings.engine == EngineKind::Exact)
        return std::make_unique<ExactJudge>(settings, stop);
    return std::make_unique<StrongJudge>(settings, stop);
}

// `beforeView` is scored for the mover and `afterView` for the opponent, so the second is negated
// before the two are compared. With 30 before and 40 for the opponent after, the loss is 30 -
// (-40) = 70, which earns "?".
MoveJudgement JudgeMove(const Position& before, const Position& after, const CMove& played,
                        const PositionView& beforeView, const PositionView& afterView)
{
    const MoveList legal = ComputeLegalMoves(before);
    MoveJudgement judgement;
    judgement.forced = legal.size() == 1;
    const bool engines = beforeView.best && SameMove(*beforeView.best, played);
    judgement.whiteScore = WhiteView(after, afterView.score);
    if (!judgement.forced && !engines) {
        // The two scores come from separate searches, so the move played may come out better than
        // the engine's choice; such a gain counts as no loss. Both sides are capped first, so
        // going from 900 to 600 costs nothing.
        judgement.loss = std::max(0, Capped(beforeView.score) - Capped(-afterView.score));
        judgement.mark = std::string(MarkForLoss(judgement.loss));
    }
    if (beforeView.best && !engines && !judgement.forced)
        judgement.best = StandardMoveText(*beforeView.best, legal);
    judgement.line = afterView.line;
    return judgement;
}

// Reverses ScoreInFile: "-1.14" gives -114, and "#+7" gives kWin - 13. None when the sign or the
// digits after it are missing.
std::optional<int> ParseScore(std::string_view text)
{
    const bool won = text.starts_with('#');
    if (won)
        text.remove_prefix(1);
    if (text.empty() || (text[0] != '+' && text[0] != '-'))
        return std::nullopt;
    // The sign is taken apart from the number because "-0.45" has a whole part of 0, which cannot
    // carry it.
    const int sign = text[0] == '-' ? -1 : 1;
    text.remove_prefix(1);
    int whole = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (ec != std::errc())
        return std::nullopt;
    // A win in n moves is read as 2n - 1 plies, the winner making the last one. The maximum keeps
    // "#+0", a game already over, at kWin itself.
    if (won)
        return sign * (strong::kWin - std::max(0, 2 * whole - 1));
    int hundredths = 0;
    const std::string_view rest(end, static_cast<std::size_t>(text.data() + text.size() - end));
    if (rest.size() == 3 && rest[0] == '.')
        std::from_chars(rest.data() + 1, rest.data() + 3, hundredths);
    return sign * (whole * 100 + hundredths);
}

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further space the end is the text's size, and the next start lies past it,
        // which ends the loop. Runs of spaces give no empty words.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// "eval -1.14; best 31-26; line 20-24 29x20": none when the score is not one.
std::optional<MoveJudgement> ParseComment(std::string_view comment, std::string_view mark)
{
    MoveJudgement judgement;
    judgement.mark = std::string(mark);
    bool scored = false;
    for (std::size_t start = 0; start < comment.size();) {
        const std::size_t end = std::min(comment.find("; ", start), comment.size());
        const std::string_view part = comment.substr(start, end - start);
        // Steps over the two characters of "; "; after the last part this passes the end and stops
        // the loop.
        start = end + 2;
        if (part.starts_with(kCommentStart)) {
            const auto score = ParseScore(part.substr(kCommentStart.size()));
            scored = score.has_value();
            judgement.whiteScore = score.value_or(0);
        } else if (part.starts_with("best ")) {
            judgement.best = std::string(part.substr(5));
        } else if (part.starts_with("line ")) {
            judgement.line = Words(part.substr(5));
        }
    }
    if (!scored)
        return std::nullopt;
    return judgement;
}

} // namespace

std::string_view MarkForLoss(int loss)
{
    if (loss >= kBlunderLoss)
        return "??";
    if (loss >= kMistakeLoss)
        return "?";
    if (loss >= kDubiousLoss)
        return "?!";
    return {};
}

GameAnalysis AnalyseGame(const GameRecord& record, const Settings& settings,
                         const std::function<void(std::size_t done, std::size_t total)>& progress,
                         const std::atomic<bool>* stop)
{
    const std::unique_ptr<Judge> judge = MakeJudge(settings, stop);
    // A game of n moves has n + 1 positions, counting the start.
    const std::size_t total = record.Size() + 1;
    std::vector<Position> positions{record.StartPosition()};
    for (const CMove& move : record.Moves()) {
        positions.push_back(positions.back());
        PlayRecordedMove(positions.back(), move);
    }
    std::vector<PositionView> views;
    std::vector<fast::AbsoluteBoard> earlier;
    for (std::size_t ply = 0; ply < total; ++ply) {
        const Position& position = positions[ply];
        PositionView view = LookPastForcedMoves(*judge, position, earlier);
        // The flag is checked here too because a forced line that ends the game never reaches a
        // judge. Views found so far are dropped, so a cancelled analysis holds no moves.
        if (view.stopped || (stop != nullptr && stop->load()))
            return {{}, true};
        views.push_back(std::move(view));
        // Added only after the search, so the list holds just the boards before the position being
        // looked at.
        earlier.push_back(fast::BoardOf(position));
        if (progress)
            progress(ply + 1, total);
    }
    GameAnalysis analysis;
    // Each view between the first and last serves twice: as the result after one move and as the
    // starting point of the next.
    for (std::size_t i = 0; i < record.Size(); ++i)
        analysis.moves.push_back(JudgeMove(positions[i], positions[i + 1], record.Moves()[i], views[i], views[i + 1]));
    return analysis;
}

std::string ScoreInFile(int whiteScore)
{
    const int size = std::abs(whiteScore);
    const char sign = whiteScore < 0 ? '-' : '+';
    // Plies are rounded up to moves: kWin - 13 and kWin - 14 both give 7, so reading the text back
    // can differ by one ply.
    if (size > strong::kWonGameBound)
        return std::string("#") + sign + std::to_string((strong::kWin - size + 1) / 2);
    // A single digit needs its leading zero, or 105 would read as "+1.5" instead of "+1.05".
    const int rest = size % 100;
    return sign + std::to_string(size / 100) + (rest < 10 ? ".0" : ".") + std::to_string(rest);
}

std::string JudgementComment(const MoveJudgement& judgement)
{
    std::string text = std::string(kCommentStart) + ScoreInFile(judgement.whiteScore);
    if (!judgement.best.empty())
        text.append("; best ").append(judgement.best);
    if (!judgement.line.empty()) {
        text.append("; line");
        for (const std::string& move : judgement.line)
            text.append(" ").append(move);
    }
    return text;
}

// Collects the annotations to keep in `fresh`, then puts them on a copy of the record. Comments
// are sorted by their "eval " prefix alone, so one typed by hand with that start is dropped too.
GameRecord Annotated(const GameRecord& record, const GameAnalysis& analysis)
{
    GameRecord annotated = record;
    GameRecord fresh(record.StartPosition());
    // A cancelled analysis has no moves and fails this test for a record that has some, which also
    // keeps the index below in range; the marks then stay as they were.
    const bool analysed = analysis.moves.size() == record.Size();
    for (std::size_t plies = 0; plies <= record.Size(); ++plies) {
        for (std::string comment : record.CommentsAfter(plies))
            if (!comment.starts_with(kCommentStart))
                fresh.AddComment(plies, std::move(comment));
        // The start position can have comments, but no move led to it, so it has no mark or
        // judgement.
        if (plies == 0)
            continue;
        fresh.SetMoveMark(plies, std::string(record.MoveMark(plies)));
        if (analysed) {
            fresh.SetMoveMark(plies, analysis.moves[plies - 1].mark);
            fresh.AddComment(plies, JudgementComment(analysis.moves[plies - 1]));
        }
    }
    annotated.TakeAnnotationsOf(fresh);
    return annotated;
}

// If a move has several such comments the last one decides, even when its score cannot be read and
// the entry becomes none.
std::vector<std::optional<MoveJudgement>> JudgementsOf(const GameRecord& record)
{
    std::vector<std::optional<MoveJudgement>> judgements(record.Size());
    for (std::size_t plies = 1; plies <= record.Size(); ++plies)
        for (const std::string& comment : record.CommentsAfter(plies))
            if (comment.starts_with(kCommentStart))
                judgements[plies - 1] = ParseComment(comment, record.MoveMark(plies));
    return judgements;
}

std::vector<std::optional<int>> WhiteScoresOf(const GameRecord& record)
{
    std::vector<std::optional<int>> scores;
    // The type is spelled out because an int and std::nullopt have no common type for the
    // conditional.
    for (const auto& judgement : JudgementsOf(record))
        scores.push_back(judgement ? std::optional<int>(judgement->whiteScore) : std::nullopt);
    return scores;
}

} // namespace analysis
