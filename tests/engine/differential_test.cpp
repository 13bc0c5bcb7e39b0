// The engine against the literal reference: legal-move lists in order, and
// the computer's turn (root list with scores, result, chosen move) at levels
// 1-8 with the evaluation options off and on, both colours at the bottom,
// without a table, with the game's and with one of a single bucket, each
// living through all the searches of a chunk, on one thread and on several.

#include "differential_positions.h"
#include "test_positions.h"
#include "tests/support/reference_bridge.h"

#include "engine/fast_search.h"
#include "engine/search_cache.h"

#include <gtest/gtest.h>

namespace {

constexpr int kChunks = 8;
constexpr int kThreadCounts[] = {2, 8, 3, 2, 16};

std::vector<Position> AllPositions()
{
    std::vector<Position> all = PlayedPositions(240, 20261218);
    const std::vector<Position> kings = KingPositions(80, 7);
    all.insert(all.end(), kings.begin(), kings.end());
    const std::vector<Position> handMade = HandMadeKingPositions();
    all.insert(all.end(), handMade.begin(), handMade.end());
    return all;
}

const std::vector<Position>& Positions()
{
    static const std::vector<Position> all = AllPositions();
    return all;
}

std::string Describe(const Position& p)
{
    std::string text = "human ";
    text += LetterOf(p.HumanColour());
    for (int r = 0; r < kBoardSize; ++r) {
        text += '\n';
        text.append(p.Squares().data() + r * kBoardSize, kBoardSize);
    }
    return text;
}

// Highest level searched for a position: kept so that the test stays well
// inside CI's time, also under the sanitizers.
int MaxLevel(std::size_t index, const Position& p)
{
    bool kings = false;
    for (const CPiece& piece : p.WhitePieces())
        kings = kings || piece.m_kind == PieceKind::King;
    for (const CPiece& piece : p.BlackPieces())
        kings = kings || piece.m_kind == PieceKind::King;
    if (kings)
        return index % 4 == 0 ? 5 : 4;
    return index % 10 == 0 ? 8 : index % 5 == 0 ? 7 : index % 5 == 1 ? 6 : 5;
}

class Differential : public ::testing::TestWithParam<int> {};

TEST_P(Differential, LegalMoveListsMatchTheReference)
{
    const auto& positions = Positions();
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < positions.size(); i += kChunks) {
        const Position& p = positions[i];
        for (const Colour side : {Colour::White, Colour::Black}) {
            const MoveList fast = LegalMovesFor(p.WhitePieces(), p.BlackPieces(), p.Squares(), side, p.HumanColour());
            const reference::RMoves slow =
                reference::LegalMovesFor(ToReference(p.WhitePieces()), ToReference(p.BlackPieces()),
                                         ToReference(p.Squares()), LetterOf(side), LetterOf(p.HumanColour()));
            ASSERT_EQ(Lines(fast, true), Lines(slow, true)) << Describe(p) << "\nside " << LetterOf(side);
        }
    }
}

// The node count is the literal search's only where the search below the
// root cannot differ from it: at levels 1 and 2 the root's children are
// leaves or nodes of leaves, searched in list order.
TEST_P(Differential, ComputerTurnMatchesTheReference)
{
    fast::SearchCache standard(fast::SearchCache::kDefaultBytes);
    fast::SearchCache tiny(1);
    fast::SearchCache* const caches[] = {nullptr, &standard, &tiny};
    const auto& positions = Positions();
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < positions.size(); i += kChunks) {
        const Position& p = positions[i];
        const int maxLevel = MaxLevel(i, p);
        for (int level = 1; level <= maxLevel; ++level) {
            // options: off, both on, and one of them alone, in turn
            const int variant = static_cast<int>((i + static_cast<std::size_t>(level)) % 4);
            for (const int options : {0, level < maxLevel ? 3 : variant}) {
                SearchSettings s;
                s.m_level = level;
                s.m_humanColour = p.HumanColour();
                s.m_options.m_aggressive = (options & 1) != 0;
                s.m_options.m_defensive = (options & 2) != 0;
                const auto expected = Transcript(ReferenceTurn(p, s));
                for (fast::SearchCache* cache : caches) {
                    const auto single = Transcript(ComputerTurn(p, s, 1, nullptr, cache));
                    ASSERT_EQ(level <= 2 ? single : WithoutNodes(single),
                              level <= 2 ? expected : WithoutNodes(expected))
                        << Describe(p) << "\nlevel " << level << " options " << options << " cache "
                        << (cache != nullptr ? cache->Bytes() : 0);
                    const int threads = kThreadCounts[(i + static_cast<std::size_t>(level)) % std::size(kThreadCounts)];
                    ASSERT_EQ(WithoutNodes(Transcript(ComputerTurn(p, s, threads, nullptr, cache))),
                              WithoutNodes(expected))
                        << Describe(p) << "\nlevel " << level << " options " << options << " threads " << threads
                        << " cache " << (cache != nullptr ? cache->Bytes() : 0);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Chunks, Differential, ::testing::Range(0, kChunks));

// Endings where a side may be left without a move a few plies down, which
// wins for the other side: a node two plies above the leaves that could
// block the enemy's last move cannot be settled from its material alone.
TEST(DifferentialBlocking, LastMovesTakenAwayDeepInTheTreeMatchTheReference)
{
    const Position positions[] = {
        MakePosition(Colour::White, {{{0, 1}, 'N'}, {{1, 6}, 'N'}, {{2, 9}, 'N'}, {{6, 9}, 'B'}}),
        MakePosition(Colour::Black,
                     {{{1, 2}, 'B'}, {{2, 1}, 'B'}, {{6, 7}, 'B'}, {{7, 6}, 'B'}, {{7, 8}, 'B'}, {{2, 9}, 'N'}}),
        MakePosition(Colour::Black, {{{1, 8}, 'B'},
                                     {{3, 2}, 'B'},
                                     {{3, 4}, 'B'},
                                     {{4, 7}, 'B'},
                                     {{7, 2}, 'B'},
                                     {{9, 8}, 'B'},
                                     {{1, 0}, 'N'},
                                     {{2, 3}, 'N'},
                                     {{7, 8}, 'N'}}),
    };
    fast::SearchCache standard(fast::SearchCache::kDefaultBytes);
    fast::SearchCache* const caches[] = {nullptr, &standard};
    for (const Position& p : positions)
        for (int level = 3; level <= 7; ++level) {
            SearchSettings s;
            s.m_level = level;
            s.m_humanColour = p.HumanColour();
            const auto expected = WithoutNodes(Transcript(ReferenceTurn(p, s)));
            for (fast::SearchCache* cache : caches)
                for (const int threads : {1, 3})
                    ASSERT_EQ(WithoutNodes(Transcript(ComputerTurn(p, s, threads, nullptr, cache))), expected)
                        << Describe(p) << "\nlevel " << level << " threads " << threads << " cache "
                        << (cache != nullptr ? cache->Bytes() : 0);
        }
}

// The search's leaf score on the compact board against the literal
// evaluators on the piece lists, for every pair of options.
TEST(DifferentialEvaluation, FastEvaluatorEqualsTheLiteralEvaluators)
{
    for (const Position& p : Positions()) {
        for (const char aggressive : {'n', 'a'}) {
            for (const char defensive : {'n', 'd'}) {
                SearchSettings settings;
                settings.m_humanColour = p.HumanColour();
                settings.m_options.m_aggressive = aggressive == 'a';
                settings.m_options.m_defensive = defensive == 'd';
                const reference::RPieces white = ToReference(p.WhitePieces());
                const reference::RPieces black = ToReference(p.BlackPieces());
                const int literal =
                    aggressive == 'a' || defensive == 'd'
                        ? reference::EvaluatePosition(white, black, ToReference(p.Squares()), ToReference(settings))
                        : reference::EvaluateMaterial(white, black);
                const std::string options{aggressive, defensive};
                EXPECT_EQ(fast::Evaluate(fast::StateOf(p.Squares()), fast::EvalParams(settings)), literal)
                    << options << '\n'
                    << Describe(p);
            }
        }
    }
}

} // namespace
