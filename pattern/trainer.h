#pragma once

// Fitting the evaluation to game results: logistic regression of the
// result (1, 0.5, 0 for the side to move) on the features, the probability
// of winning being sigmoid(eval / scale), by mini-batch Adam on the
// cross-entropy with an L2 pull of the area weights towards zero. One game
// in twenty is held out to tell fitting from learning the data by heart.
// Positions of a lone king's ending (self_play.h) are left out.

#include "training_data.h"
#include "weights_file.h"

#include <functional>
#include <optional>
#include <span>

namespace pattern {

// Epoch 0: the starting weights.
struct EpochReport {
    int epoch = 0;
    double trainingLoss = 0; // over the epoch's batches, as they were fitted
    double heldOutLoss = 0;  // after the epoch
    std::size_t trainingCount = 0;
    std::size_t heldOutCount = 0;
};

struct FitOptions {
    int epochs = 12;
    int threads = 1;
    std::size_t batch = 16384;
    double learningRate = 4.0;   // Adam's step, in hundredths of a man
    double learningDecay = 0.75; // the step's factor from one epoch to the next
    double l2 = 1e-8;            // per squared hundredth, on the area weights
    double scale = 0;            // 0: fitted to the material balance, a man ~ 100
    std::uint64_t seed = 1;      // the batches' order
    bool normalise = true;       // the fitted weights scaled to a man of 100, the scale with them
    std::function<void(const EpochReport&)> onEpoch;
};

struct FitResult {
    WeightTables tables;
    double scale = 0; // that of the tables' predictions
};

// The scale at which a material count (men 1, kings 3) predicts the results
// best, as eval = 100 per man: 100 / the fitted logit of a man.
double MaterialScale(std::span<const Record> records);

// The cross-entropy of `tables` on `records` at `scale`.
double Loss(const WeightTables& tables, std::span<const Record> records, double scale, int threads = 1);

// From `start` (the material weights when none).
FitResult Fit(std::span<const Record> records, const FitOptions& options, const WeightTables* start = nullptr);

} // namespace pattern
