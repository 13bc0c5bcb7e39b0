/*
 * Tests the analysis of a game on one short record with a known blunder. The game is parsed from
 * PDN, judged under fixed settings, and the judgements are checked directly, with the board
 * turned, after a trip through PDN text and after a cancelled run. The last test needs no game: it
 * pins the loss thresholds and the written form of scores.
 */
#include "analysis/game_analysis.h"
#include "record/pdn.h"
#include "strong/strong_engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

// White's 12. 35-30 leaves the man on 29 to 20-24 29x20 15x35: a man given
// away to a forced capture. 13. 29x20 is White's only move.
constexpr std::string_view kBlunderGame =
    "[Event \"Blunder\"]\n[White \"Blanc\"]\n[Black \"Noir\"]\n"
    "1. 35-30 16-21 2. 40-35 11-16 3. 45-40 6-11 4. 50-45 1-6 5. 34-29 19-24 6. 30x19 14x34 7. 40x29 9-14 "
    "8. 45-40 3-9 9. 40-34 13-19 10. 44-40 8-13 11. 49-44 2-8 {avant la faute} 12. 35-30 20-24 13. 29x20 15x35 *\n";
// Counted from 1: White's 12th move follows 11 full moves, so it is 2 * 11 + 1 = 23. In the
// zero-based `moves` it sits at 22, with Black's 20-24 at 23 and White's forced 29x20 at 24.
constexpr std::size_t kBlunderPly = 23;

GameRecord BlunderGame()
{
    const Parsed<GameRecord> game = ReadPdn(kBlunderGame, Colour::White);
    EXPECT_TRUE(game) << game.m_error;
    return *game.m_value;
}

// Sets a budget in nodes rather than in time, so that a slower machine does not get a shallower
// search. The engine kind keeps its default.
analysis::Settings FixedStrong()
{
    analysis::Settings settings;
    settings.nodes = 20000;
    settings.hashMegabytes = 16;
    return settings;
}

// The exact engine is bounded by its level here, with no node count set.
analysis::Settings FixedExact()
{
    analysis::Settings settings;
    settings.engine = analysis::EngineKind::Exact;
    settings.level = 6;
    settings.hashMegabytes = 4;
    return settings;
}

// Both engines must pass the same checks although their scores differ, so the loss and the score
// are tested against bounds, not exact values.
TEST(Analysis, MarksTheDroppedManAsABlunderWithItsRefutationWhicheverEngineJudges)
{
    const GameRecord game = BlunderGame();
    for (const analysis::Settings& settings : {FixedStrong(), FixedExact()}) {
        SCOPED_TRACE(settings.engine == analysis::EngineKind::Strong ? "strong" : "exact");
        std::vector<std::size_t> heard;
        const analysis::GameAnalysis judged =
            analysis::AnalyseGame(game, settings, [&](std::size_t done, std::size_t total) {
                // One step more than the moves: 26 moves make 27 positions, counting the one
                // before the first move.
                EXPECT_EQ(total, game.Size() + 1);
                heard.push_back(done);
            });
        ASSERT_FALSE(judged.cancelled);
        // An assertion that ends the test, since the indexing below needs a judgement for every
        // move.
        ASSERT_EQ(judged.moves.size(), game.Size());
        EXPECT_EQ(heard.size(), game.Size() + 1);
        const analysis::MoveJudgement& blunder = judged.moves[kBlunderPly - 1];
        EXPECT_EQ(blunder.mark, "??");
        EXPECT_GE(blunder.loss, analysis::kBlunderLoss);
        // In hundredths of a man from White's side: after the blunder White stands at least 0.80
        // of a man worse.
        EXPECT_LE(blunder.whiteScore, -80);
        EXPECT_FALSE(blunder.best.empty());
        EXPECT_NE(blunder.best, "35-30");
        ASSERT_FALSE(blunder.line.empty());
        // The line starts with Black's answer to the move played, not with the move itself or with
        // the better one.
        EXPECT_EQ(blunder.line.front(), "20-24") << "the refutation first";
        // Black's refutation is the engine's own move; White's reply is forced.
        const analysis::MoveJudgement& refutation = judged.moves[kBlunderPly];
        EXPECT_TRUE(refutation.best.empty());
        EXPECT_EQ(refutation.mark, "");
        const analysis::MoveJudgement& forced = judged.moves[kBlunderPly + 1];
        // With a single legal move there is nothing to choose, so it carries neither mark nor
        // loss, however bad the position already is.
        EXPECT_TRUE(forced.forced);
        EXPECT_EQ(forced.mark, "");
        EXPECT_EQ(forced.loss, 0);
        // Ten plies are the first five moves of each side, up to 5... 19-24, just before the first
        // capture at 6. 30x19.
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_EQ(judged.moves[i].mark, "") << "the quiet opening, move " << i + 1;
    }
}

// The window holds the game with the side to move at the bottom: the
// judgement is the same whichever colour is there.
TEST(Analysis, JudgesTheSameGameAlikeWhicheverSideIsAtTheBottom)
{
    const GameRecord game = BlunderGame();
    const analysis::GameAnalysis white = analysis::AnalyseGame(game, FixedStrong());
    // The same game turned round, under the same node budget, so the results are compared for
    // equality without any tolerance.
    const analysis::GameAnalysis black = analysis::AnalyseGame(game.SeenBy(Colour::Black), FixedStrong());
    ASSERT_EQ(black.moves.size(), white.moves.size());
    for (std::size_t i = 0; i < white.moves.size(); ++i) {
        SCOPED_TRACE("move " + std::to_string(i + 1));
        // Scores are always from White's side, so turning the board must not flip their sign.
        EXPECT_EQ(black.moves[i].whiteScore, white.moves[i].whiteScore);
        EXPECT_EQ(black.moves[i].best, white.moves[i].best);
        EXPECT_EQ(black.moves[i].line, white.moves[i].line);
        EXPECT_EQ(black.moves[i].mark, white.moves[i].mark);
    }
}

TEST(Analysis, GoesIntoThePdnAndComesBackWithItsMarksAndScores)
{
    const GameRecord game = BlunderGame();
    const analysis::GameAnalysis judged = analysis::AnalyseGame(game, FixedStrong());
    const GameRecord annotated = analysis::Annotated(game, judged);
    const std::string written = WritePdn(annotated, TagsOf(annotated, PdnTags{}));
    // The mark is attached to the move and the rest goes in a comment after it. The text sought
    // stops at 15x35, so a longer line would match too.
    EXPECT_NE(written.find("12. 35-30?? {eval " + analysis::ScoreInFile(judged.moves[kBlunderPly - 1].whiteScore)
                           + "; best " + judged.moves[kBlunderPly - 1].best + "; line 20-24 29x20 15x35"),
              std::string::npos)
        << written;

    // Read back with the other colour than BlunderGame uses, so nothing recovered may depend on
    // that choice.
    const Parsed<GameRecord> back = ReadPdn(written, Colour::Black);
    ASSERT_TRUE(back) << back.m_error;
    // MoveMark takes the ply counted from 1, while the vectors below are indexed from 0.
    EXPECT_EQ(back.m_value->MoveMark(kBlunderPly), "??");
    const std::vector<std::optional<int>> scores = analysis::WhiteScoresOf(*back.m_value);
    ASSERT_EQ(scores.size(), game.Size());
    // The scores are optional: one lost on the way compares unequal to any number and fails here.
    for (std::size_t i = 0; i < scores.size(); ++i)
        EXPECT_EQ(scores[i], judged.moves[i].whiteScore) << "move " << i + 1;
    // After ply 22, Black's 11... 2-8, stands the comment of the original game; it must come
    // before the one the analysis added.
    EXPECT_EQ(back.m_value->CommentsAfter(22).front(), "avant la faute");
    const auto judgements = analysis::JudgementsOf(*back.m_value);
    ASSERT_TRUE(judgements[kBlunderPly - 1].has_value());
    EXPECT_EQ(judgements[kBlunderPly - 1]->best, judged.moves[kBlunderPly - 1].best);
    EXPECT_EQ(judgements[kBlunderPly - 1]->line, judged.moves[kBlunderPly - 1].line);
    EXPECT_EQ(judgements[kBlunderPly - 1]->mark, "??");
    EXPECT_FALSE(analysis::JudgementsOf(game)[0].has_value()) << "a game never analysed";

    // Judged again, the earlier analysis gives way; the file's own comment stays.
    const GameRecord twice = analysis::Annotated(*back.m_value, judged);
    // Two comments: the file's own and one from the analysis. A third would mean that the earlier
    // judgement had been kept beside the new one.
    EXPECT_EQ(twice.CommentsAfter(22).size(), 2U);
    EXPECT_EQ(WritePdn(twice, TagsOf(twice, PdnTags{})), WritePdn(*back.m_value, TagsOf(*back.m_value, PdnTags{})));
}

TEST(Analysis, StopsWhenCancelledLeavingNothingHalfDone)
{
    // Raised before the analysis starts, so the outcome does not hang on timing.
    std::atomic<bool> stop{true};
    const analysis::GameAnalysis judged = analysis::AnalyseGame(BlunderGame(), FixedStrong(), {}, &stop);
    EXPECT_TRUE(judged.cancelled);
    EXPECT_TRUE(judged.moves.empty());
    const GameRecord game = BlunderGame();
    // Annotating with a cancelled analysis must leave the written game exactly as it was.
    EXPECT_EQ(WritePdn(analysis::Annotated(game, judged), PdnTags{}), WritePdn(game, PdnTags{}));
}

TEST(Analysis, MarksByTheLossAndScoresAsTheFileWritesThem)
{
    // Both sides of each threshold: 24 and 25, 49 and 50, 89 and 90.
    const std::pair<int, std::string_view> marks[] = {{0, ""},   {24, ""},  {25, "?!"}, {49, "?!"},
                                                      {50, "?"}, {89, "?"}, {90, "??"}, {900, "??"}};
    for (const auto& [loss, mark] : marks)
        EXPECT_EQ(analysis::MarkForLoss(loss), mark) << loss;
    // Ordinary scores are written in men, with two decimals: 1005 gives +10.05. A win is written
    // in moves, rounded up from the plies to the end: 13 plies give #+7, and 4 plies on the losing
    // side give #-2.
    const std::pair<int, std::string_view> scores[] = {{45, "+0.45"},
                                                       {-120, "-1.20"},
                                                       {0, "+0.00"},
                                                       {1005, "+10.05"},
                                                       {strong::kWin - 13, "#+7"},
                                                       {-(strong::kWin - 4), "#-2"}};
    for (const auto& [score, text] : scores)
        EXPECT_EQ(analysis::ScoreInFile(score), text) << score;
}

} // namespace
