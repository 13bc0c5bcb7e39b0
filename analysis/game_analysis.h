#pragma once

// The engine's judgement of every move of a game: the score after it, the
// engine's move where it differs and the line it expects, and a mark where
// the move gives away much more than the best one. Toolkit-free: the tool
// and the window run it on a thread of their own.

#include "record/game_record.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

enum class EngineKind {
    Strong, // strong::Engine
    Exact,  // the exact levels, level after level on the time per move
};

struct Settings {
    EngineKind engine = EngineKind::Strong;
    std::chrono::milliseconds timePerMove{1000};
    std::optional<std::uint64_t> nodes; // the strong engine: about this many nodes instead of the time
    std::optional<int> level;           // the exact engine: this level instead of the time
    int threads = 1;
    int hashMegabytes = 64;
};

// Scores are in hundredths of a man; a won game is strong::kWin less its plies.
// What a move loses is counted on scores held to kScoreCap either way, so a
// move that keeps a won game won loses nothing.
constexpr int kScoreCap = 500;
// The marks: `?!` from a quarter of a man lost, `?` from half a man, `??`
// from 0.9 of a man, a man given away for nothing. A forced move, and the
// engine's own move, lose nothing.
constexpr int kDubiousLoss = 25;
constexpr int kMistakeLoss = 50;
constexpr int kBlunderLoss = 90;

std::string_view MarkForLoss(int loss);

struct MoveJudgement {
    int whiteScore = 0;            // the position after the move, from White's side
    int loss = 0;                  // against the engine's move, from the mover's side
    bool forced = false;           // the only legal move
    std::string best;              // the engine's move where it is not the one played
    std::vector<std::string> line; // what the engine expects after the move: a mistake's refutation first
    std::string mark;              // "", "?!", "?" or "??"
};

struct GameAnalysis {
    std::vector<MoveJudgement> moves; // one per move of the record, in order
    bool cancelled = false;           // stopped before the end: `moves` holds none
};

// Every position of `record` searched in order; `progress` hears the
// positions done and their number, `stop` ends it promptly.
GameAnalysis AnalyseGame(const GameRecord& record, const Settings& settings,
                         const std::function<void(std::size_t done, std::size_t total)>& progress = {},
                         const std::atomic<bool>* stop = nullptr);

// The record with the analysis as marks and comments ("eval -1.20; best
// 31-26; line 20-24 29x20 15x35"), each after its move; an earlier
// analysis's comments and marks give way to it, other comments stay.
GameRecord Annotated(const GameRecord& record, const GameAnalysis& analysis);

// The analysis comment's parts: "+0.45", "-1.20", or "#+7" / "#-7" when
// White / Black wins in that many moves.
std::string ScoreInFile(int whiteScore);
std::string JudgementComment(const MoveJudgement& judgement);
// Each move's analysis read back from the record: the score, the engine's
// move and line from its comment, the mark from the move (what it lost and
// whether it was forced are not written); none for a move without one.
std::vector<std::optional<MoveJudgement>> JudgementsOf(const GameRecord& record);
// The score after each move that carries an analysis comment, by the ply
// the move ends (index 0 for the first move); none where there is none.
std::vector<std::optional<int>> WhiteScoresOf(const GameRecord& record);

} // namespace analysis
