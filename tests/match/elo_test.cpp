/*
 * Feeds win, draw and loss tallies to EstimateElo and checks the Elo difference, its 95% interval
 * and the line EloText prints for them. Ordinary tallies are checked against worked numbers and by
 * swapping the two sides. When one side wins every game the estimate is infinite, so the finite
 * bound is what gets compared as a number. The text is compared as whole strings, so a change of
 * wording or rounding shows up here.
 */
#include "tools/match/elo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using match::EstimateElo;
using match::Tally;

TEST(Elo, KnownScoresGiveTheirDifference)
{
    struct Case {
        Tally tally;
        double elo;
        double margin; // half the 95% interval
    };
    const Case cases[] = {
        {{10, 0, 10}, 0.0, 163.3},  // s = 0.5, error sqrt(0.25 / 20)
        {{0, 20, 0}, 0.0, 0.0},     // draws only: no spread
        {{15, 0, 5}, 190.8, 217.6}, // s = 0.75
        {{30, 40, 30}, 0.0, 53.2},
    };
    for (const Case& c : cases) {
        // For 15 wins and 5 losses the score is 0.75, and 400 * log10(0.75 / 0.25) = 190.8.
        const auto estimate = EstimateElo(c.tally);
        EXPECT_NEAR(estimate.elo, c.elo, 0.1) << c.tally.wins << '/' << c.tally.draws << '/' << c.tally.losses;
        EXPECT_NEAR((estimate.high - estimate.low) / 2, c.margin, 0.1)
            << c.tally.wins << '/' << c.tally.draws << '/' << c.tally.losses;
        EXPECT_LE(estimate.low, estimate.elo);
        EXPECT_GE(estimate.high, estimate.elo);
    }
}

TEST(Elo, SwappedResultsMirrorTheEstimate)
{
    const Tally tallies[] = {{7, 5, 3}, {1, 10, 0}, {40, 1, 9}};
    for (const Tally& t : tallies) {
        const auto forward = EstimateElo(t);
        // With wins and losses exchanged the interval flips about zero, so a low bound answers to
        // the other side's high bound.
        const auto backward = EstimateElo({t.losses, t.draws, t.wins});
        EXPECT_NEAR(forward.elo, -backward.elo, 1e-9);
        EXPECT_NEAR(forward.low, -backward.high, 1e-9);
        EXPECT_NEAR(forward.high, -backward.low, 1e-9);
    }
}

TEST(Elo, EveryGameWonIsUnboundedAboveWithALowerBound)
{
    const auto twenty = EstimateElo({20, 0, 0});
    EXPECT_TRUE(std::isinf(twenty.elo) && twenty.elo > 0);
    EXPECT_TRUE(std::isinf(twenty.high));
    // 0.05^(1/20) = 0.861: the score that wins 20 in a row one time in 20.
    EXPECT_NEAR(twenty.low, 316.6, 0.1);
    // Five straight wins prove less: 0.05^(1/5) = 0.549 gives a bound of about 34.
    EXPECT_LT(EstimateElo({5, 0, 0}).low, twenty.low);
    EXPECT_EQ(match::EloText(twenty), "elo +inf (95%: above +316.6)");
    EXPECT_EQ(match::EloText(EstimateElo({0, 0, 20})), "elo -inf (95%: below -316.6)");
}

TEST(Elo, TextGivesTheMarginOrTheOpenEnd)
{
    EXPECT_EQ(match::EloText(EstimateElo({10, 0, 10})), "elo +0.0 +-163.3 (95%)");
    EXPECT_EQ(match::EloText(EstimateElo({15, 0, 5})), "elo +190.8 +-217.6 (95%)");
    // 19 of 20: the interval's top passes a score of 1.
    EXPECT_EQ(match::EloText(EstimateElo({19, 0, 1})), "elo +511.5 (95%: +307.5 to +inf)");
}

} // namespace
