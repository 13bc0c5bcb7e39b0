/*
 * Checks that fitting weights to game results improves them and that the result survives encoding.
 * The records are made here: positions from seeded random games get a result computed from the
 * board itself, so there is a known pattern to learn. Fit turns the records into tables and a
 * scale, and Loss measures tables against the same records before and after.
 */
#include "pattern/evaluate.h"
#include "pattern/trainer.h"
#include "positions.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

// Games whose results follow the material and, material equal, the men on
// the four central squares: what the fit has to find in areas and counts.
std::vector<pattern::Record> Fixture()
{
    constexpr int kCentre[] = {22, 23, 28, 29};
    fast::Bits centre = 0;
    for (const int n : kCentre)
        centre |= fast::BitAt(fast::BitOfSquareNumber(n));
    std::vector<pattern::Record> records;
    std::uint32_t game = 0;
    for (const fast::AbsoluteBoard& b : pattern_test::RandomGamePositions(60, 70, 9)) {
        const fast::State& s = b.pieces;
        const auto material = [&](int side) { return std::popcount(s.men[side]) + 3 * std::popcount(s.kings[side]); };
        // The centre can shift the lead by at most 4, the weight of one man: a man up with the
        // centre lost 0 to 4 gives 4 - 4 = 0, a draw, so a material lead is never overturned.
        const int lead = 4 * (material(fast::kWhite) - material(fast::kBlack))
                         + std::popcount(s.men[fast::kWhite] & centre) - std::popcount(s.men[fast::kBlack] & centre);
        const pattern::Result result = lead > 0   ? pattern::Result::WhiteWon
                                       : lead < 0 ? pattern::Result::BlackWon
                                                  : pattern::Result::Draw;
        // Neighbouring positions get different game numbers, cycling through 0 to 39, whichever
        // random game they came from.
        records.push_back({b, result, 0, game++ % 40});
    }
    return records;
}

TEST(Trainer, FittingLowersTheLossOnBothHalves)
{
    const std::vector<pattern::Record> records = Fixture();
    pattern::FitOptions options;
    options.epochs = 6;
    options.threads = 2;
    options.batch = 1024;
    options.scale = 100;
    options.learningRate = 4.0;
    std::vector<pattern::EpochReport> reports;
    // The callback stores into a local by reference, so reports has to outlive the call to Fit.
    options.onEpoch = [&](const pattern::EpochReport& r) { reports.push_back(r); };
    const pattern::FitResult fit = pattern::Fit(records, options);

    const double before = pattern::Loss(pattern::MaterialTables(), records, 100);
    // Each loss uses the scale that belongs to its tables: 100, as set in the options, for the
    // material start and the fitted scale afterwards.
    const double after = pattern::Loss(fit.tables, records, fit.scale);
    EXPECT_LT(after, before - 0.02);
    // Six epochs give seven reports, because the starting weights are reported as epoch 0.
    ASSERT_EQ(reports.size(), 7u);
    EXPECT_EQ(reports.front().epoch, 0); // the material weights it starts from
    EXPECT_GT(reports.front().heldOutCount, 0u);
    EXPECT_EQ(reports.front().heldOutCount + reports.front().trainingCount, records.size());
    EXPECT_LT(reports.back().trainingLoss, reports.front().trainingLoss);
    EXPECT_LT(reports.back().heldOutLoss, reports.front().heldOutLoss);
    // What the file holds is what was fitted.
    const auto reloaded = pattern::Weights::FromBytes(pattern::EncodeWeights(fit.tables));
    ASSERT_TRUE(reloaded);
    // The tables hold integers, so storing them loses nothing and the loss must come out the same.
    EXPECT_DOUBLE_EQ(pattern::Loss(reloaded->Tables(), records, fit.scale), after);
    // A man is worth 100 on average over the phases.
    const auto& g = fit.tables.global;
    // Own men count for and the opponent's against, in both phases, so the four terms add up to
    // four times a man's value: 4 * 100 in units of kWeightScale, with a slack of 8.
    EXPECT_NEAR(g[0][pattern::kOwnMen] + g[1][pattern::kOwnMen] - g[0][pattern::kOpponentMen]
                    - g[1][pattern::kOpponentMen],
                4 * 100 * pattern::kWeightScale, 8);
}

TEST(Trainer, MaterialScaleFollowsHowDecisiveAManIs)
{
    // A man ahead always wins: the fitted logit of a man is large, the scale small.
    std::vector<pattern::Record> decisive;
    // Both sets hold the same positions, but here every odd-numbered one becomes a draw. A man
    // ahead then predicts less, the logit per man shrinks and the scale must come out larger.
    std::vector<pattern::Record> mixed;
    std::uint32_t game = 0;
    for (const fast::AbsoluteBoard& b : pattern_test::RandomGamePositions(30, 60, 21)) {
        // Only men count, so a side ahead by a king alone is labelled a draw.
        const int lead = std::popcount(b.pieces.men[fast::kWhite]) - std::popcount(b.pieces.men[fast::kBlack]);
        const pattern::Result result = lead > 0   ? pattern::Result::WhiteWon
                                       : lead < 0 ? pattern::Result::BlackWon
                                                  : pattern::Result::Draw;
        decisive.push_back({b, result, 0, game});
        mixed.push_back({b, game % 2 == 0 ? result : pattern::Result::Draw, 0, game});
        ++game;
    }
    EXPECT_LT(pattern::MaterialScale(decisive), pattern::MaterialScale(mixed));
}

} // namespace
