/*
 * Checks the pattern evaluation from its square geometry up to its scores: first the half turn and
 * the areas the features are built on, then symmetry, material and the shipped weights. Random
 * positions and random weight tables come from fixed seeds, so a failure repeats on the next run.
 * Evaluate scores for the side to move, and ForWhite turns that into one fixed view so that two
 * boards can be compared whoever is to move.
 */
#include "pattern/evaluate.h"
#include "pattern/features.h"
#include "pattern/weights_file.h"
#include "positions.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using pattern_test::ColourFlipped;
using pattern_test::RandomGamePositions;

// Weights with every entry drawn at random: any asymmetry of the features shows.
pattern::WeightTables RandomTables(std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    // The range lies well inside std::int16_t, so the cast for the area weights loses nothing.
    std::uniform_int_distribution<int> value(-3000, 3000);
    pattern::WeightTables t;
    for (auto& area : t.area)
        for (auto& config : area)
            for (auto& w : config)
                w = static_cast<std::int16_t>(value(random));
    for (auto& phase : t.global)
        for (auto& w : phase)
            w = value(random);
    return t;
}

// White's view: what the evaluation gives White, whoever is to move.
int ForWhite(const pattern::Weights& w, const fast::AbsoluteBoard& b)
{
    return b.sideToMove == Colour::White ? w.Evaluate(b) : -w.Evaluate(b);
}

// The half turn sends square 1 to 50 and 28 to 23, and the board as a whole onto itself.
TEST(PatternFeatures, HalfTurnMapsSquareNToFiftyOneLessN)
{
    for (int n = 1; n <= 50; ++n)
        EXPECT_EQ(fast::TurnedBits(fast::BitAt(fast::BitOfSquareNumber(n))),
                  fast::BitAt(fast::BitOfSquareNumber(51 - n)))
            << n;
    EXPECT_EQ(fast::TurnedBits(fast::kOnBoard), fast::kOnBoard);
}

TEST(PatternFeatures, AreasHoldEightDarkSquaresTwoPerRowAndCoverTheBoard)
{
    fast::Bits covered = 0;
    for (int area = 0; area < pattern::kAreaCount; ++area) {
        std::set<int> rows;
        fast::Bits squares = 0;
        // Each of the 64 bits is tried alone, those off the board too, so a padding bit taken into
        // an area is caught by the kOnBoard check below.
        for (int bit = 0; bit < 64; ++bit)
            if (pattern::AreaBits(fast::BitAt(bit), area) != 0) {
                squares |= fast::BitAt(bit);
                rows.insert(fast::kTables.rowOf[static_cast<std::size_t>(bit)]);
                const int col = fast::kTables.colOf[static_cast<std::size_t>(bit)];
                // Areas start at every second column: area 5 has 5 % 4 = 1 and may span columns 2
                // to 5, two of them shared with the strip on either side.
                EXPECT_GE(col, 2 * (area % 4));
                EXPECT_LE(col, 2 * (area % 4) + 3);
            }
        EXPECT_EQ(std::popcount(squares), 8) << area;
        EXPECT_EQ((squares & ~fast::kOnBoard), 0u) << area;
        // Four columns hold two dark squares per row, so eight squares over four rows can only
        // mean two in each.
        EXPECT_EQ(rows.size(), 4u) << area;
        covered |= squares;
    }
    EXPECT_EQ(covered, fast::kOnBoard);
}

TEST(PatternFeatures, AreaIndexTellsEachSquaresContent)
{
    // Distinct contents give distinct indices within 0..6560.
    std::mt19937_64 random(7);
    // Eight squares, each empty, own or opponent, give 3^8 = 6561 contents. Boards that differ
    // only outside area 5 have the same content, so an index must be new only when its pair of
    // area bits is new.
    std::set<std::pair<unsigned, unsigned>> seen;
    std::set<int> indices;
    for (int i = 0; i < 2000; ++i) {
        const fast::Bits own = random() & fast::kOnBoard;
        // Masking out own keeps a square from holding both sides at once, which is not one of the
        // three contents.
        const fast::Bits opponent = random() & fast::kOnBoard & ~own;
        const pattern::OwnView view{own, opponent, 0, 0};
        const int index = pattern::AreaIndex(view, 5);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, pattern::kAreaConfigs);
        if (seen.insert({pattern::AreaBits(own, 5), pattern::AreaBits(opponent, 5)}).second) {
            EXPECT_TRUE(indices.insert(index).second);
        }
    }
}

TEST(PatternEvaluate, ColourFlippedPositionsNegateForWhite)
{
    const std::vector<fast::AbsoluteBoard> boards = RandomGamePositions(20, 120, 11);
    const pattern::Weights random(RandomTables(3));
    for (const pattern::Weights* w : {&random, &pattern::Weights::Shipped()})
        for (const fast::AbsoluteBoard& b : boards) {
            // The flip also changes the side to move, so the mover's score stays equal while
            // White's changes sign: +40 with White to move becomes +40 for Black, which is -40 for
            // White.
            ASSERT_EQ(ForWhite(*w, ColourFlipped(b)), -ForWhite(*w, b));
            ASSERT_EQ(w->Evaluate(ColourFlipped(b)), w->Evaluate(b));
        }
}

TEST(PatternEvaluate, KingsAreCountedOnTheWholeBoardNotInAreas)
{
    fast::AbsoluteBoard b;
    b.pieces.kings[fast::kWhite] = fast::BitAt(fast::BitOfSquareNumber(28));
    b.pieces.men[fast::kBlack] = fast::BitAt(fast::BitOfSquareNumber(3));
    fast::AbsoluteBoard moved = b;
    moved.pieces.kings[fast::kWhite] = fast::BitAt(fast::BitOfSquareNumber(46));
    // Only the white king's square differs between the boards. With random weights, an area
    // feature that saw kings would almost surely change the score.
    const pattern::Weights random(RandomTables(5));
    EXPECT_EQ(random.Evaluate(moved), random.Evaluate(b));
}

TEST(PatternEvaluate, MaterialOnlyWithoutWeights)
{
    const pattern::Weights material;
    fast::AbsoluteBoard b = fast::StartBoard();
    EXPECT_EQ(material.Evaluate(b), 0);
    // Black loses a man, 100, and White gains a king, 300, which makes 400 for White; with Black
    // to move the same board reads -400.
    b.pieces.men[fast::kBlack] &= ~fast::BitAt(fast::BitOfSquareNumber(18));
    b.pieces.kings[fast::kWhite] = fast::BitAt(fast::BitOfSquareNumber(3));
    EXPECT_EQ(material.Evaluate(b), 400);
    b.sideToMove = Colour::Black;
    EXPECT_EQ(material.Evaluate(b), -400);
}

TEST(PatternEvaluate, ShippedWeightsAreTrainedAndCallTheStartEven)
{
    const pattern::Weights& shipped = pattern::Weights::Shipped();
    const pattern::WeightTables material = pattern::MaterialTables();
    EXPECT_NE(shipped.Tables().global, material.global);
    fast::AbsoluteBoard start = fast::StartBoard();
    const int white = shipped.Evaluate(start);
    EXPECT_LT(std::abs(white), 15);
    fast::AbsoluteBoard blackToMove = start;
    blackToMove.sideToMove = Colour::Black;
    // The start position is its own colour flip, so whichever side is to move gets the same score.
    EXPECT_EQ(shipped.Evaluate(blackToMove), white);
    // A man ahead is worth about a man.
    fast::AbsoluteBoard ahead = start;
    ahead.pieces.men[fast::kBlack] &= ~fast::BitAt(fast::BitOfSquareNumber(20));
    // White is still to move, so the gain is read directly: the missing black man must add between
    // 50 and 200 to the start's score.
    EXPECT_GT(shipped.Evaluate(ahead), white + 50);
    EXPECT_LT(shipped.Evaluate(ahead), white + 200);
}

} // namespace
