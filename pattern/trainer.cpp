/*
 * Turns game records into feature samples, fits float weights to them with Adam and returns
 * integer tables with the scale their predictions need. Fit splits the usable positions by game
 * number, then for each shuffled batch lets the threads sum gradients into buffers of their own
 * before a second parallel pass updates the parameters. The weights live in one flat vector, areas
 * first and whole-board counts after, and AreaParam and GlobalParam give the places. Evaluation
 * blends two phase sums, and Sigmoid of the blend over the scale is the predicted result.
 */
#include "trainer.h"

#include "self_play.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

namespace pattern {

namespace {

// One record's features, gathered once for all the epochs.
struct Sample {
    std::array<std::uint16_t, kAreaCount> area{};
    std::array<std::int16_t, kGlobalCount> global{};
    float full = 0; // the full-board phase's share, pieces / 40
    float target = 0;
};

// Features and target both take the side to move's point of view, so one set of weights serves
// both colours.
Sample SampleOf(const Record& r)
{
    const OwnView view = ViewOf(r.board);
    Sample s;
    for (int a = 0; a < kAreaCount; ++a)
        s.area[static_cast<std::size_t>(a)] = static_cast<std::uint16_t>(AreaIndex(view, a));
    const auto globals = GlobalsOf(view);
    for (int g = 0; g < kGlobalCount; ++g)
        s.global[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(globals[static_cast<std::size_t>(g)]);
    // With 30 of 40 pieces left this is 0.75: Evaluation then takes three quarters of phase 0 and
    // one quarter of phase 1.
    s.full = static_cast<float>(PiecesOf(view)) / kFullBoardPieces;
    s.target = static_cast<float>(ScoreForSideToMove(r));
    return s;
}

constexpr std::size_t kAreaParams = std::size_t{kAreaCount} * kAreaConfigs * kPhaseCount;
constexpr std::size_t kParams = kAreaParams + std::size_t{kPhaseCount} * kGlobalCount;

// Phases vary fastest, as in WeightTables: configuration 5 of area 0 has places 10 and 11.
constexpr std::size_t AreaParam(int area, int config, int phase)
{
    return (static_cast<std::size_t>(area) * kAreaConfigs + static_cast<std::size_t>(config)) * kPhaseCount
           + static_cast<std::size_t>(phase);
}
// The whole-board weights start at kAreaParams, which lets Fit tell an area weight by its index
// alone.
constexpr std::size_t GlobalParam(int phase, int g)
{
    return kAreaParams + static_cast<std::size_t>(phase) * kGlobalCount + static_cast<std::size_t>(g);
}

// The weights in hundredths of a man, as floats.
using Params = std::vector<float>;

Params ParamsOf(const WeightTables& t)
{
    Params p(kParams);
    for (int a = 0; a < kAreaCount; ++a)
        for (int c = 0; c < kAreaConfigs; ++c)
            for (int ph = 0; ph < kPhaseCount; ++ph)
                p[AreaParam(a, c, ph)] =
                    static_cast<float>(
                        t.area[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)][static_cast<std::size_t>(ph)])
                    / kWeightScale;
    for (int ph = 0; ph < kPhaseCount; ++ph)
        for (int g = 0; g < kGlobalCount; ++g)
            p[GlobalParam(ph, g)] =
                static_cast<float>(t.global[static_cast<std::size_t>(ph)][static_cast<std::size_t>(g)]) / kWeightScale;
    return p;
}

WeightTables TablesOf(const Params& p)
{
    WeightTables t;
    // Rounds to the nearest sixteenth: 0.3 becomes 4.8, then 5. The clamp comes before the cast
    // because converting a float outside the integer's range is undefined. The whole-board limit
    // is the one DecodeWeights enforces, so fitted tables can be read back.
    const auto quantised = [](float v, double limit) {
        return std::clamp(std::round(static_cast<double>(v) * kWeightScale), -limit, limit);
    };
    for (int a = 0; a < kAreaCount; ++a)
        for (int c = 0; c < kAreaConfigs; ++c)
            for (int ph = 0; ph < kPhaseCount; ++ph)
                t.area[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)][static_cast<std::size_t>(ph)] =
                    static_cast<std::int16_t>(quantised(p[AreaParam(a, c, ph)], 32767));
    for (int ph = 0; ph < kPhaseCount; ++ph)
        for (int g = 0; g < kGlobalCount; ++g)
            t.global[static_cast<std::size_t>(ph)][static_cast<std::size_t>(g)] =
                static_cast<std::int32_t>(quantised(p[GlobalParam(ph, g)], kMaxGlobalWeight));
    return t;
}

// Each area adds the single weight its configuration selects, while each whole-board count
// multiplies its weight. The result is linear in the weights, which is why the gradient in Fit
// needs only the phase shares and the counts.
double Evaluation(const Params& p, const Sample& s)
{
    double phase[kPhaseCount] = {0, 0};
    for (int ph = 0; ph < kPhaseCount; ++ph) {
        double sum = 0;
        for (int a = 0; a < kAreaCount; ++a)
            sum += p[AreaParam(a, s.area[static_cast<std::size_t>(a)], ph)];
        for (int g = 0; g < kGlobalCount; ++g)
            sum += static_cast<double>(p[GlobalParam(ph, g)]) * s.global[static_cast<std::size_t>(g)];
        phase[ph] = sum;
    }
    return phase[0] * s.full + phase[1] * (1.0 - s.full);
}

double Sigmoid(double x) { return 1.0 / (1.0 + std::exp(-x)); }

double CrossEntropy(double p, double y)
{
    // Keeps the logarithms finite: a prediction of exactly 1 for a lost game costs about 27.6
    // instead of infinity.
    constexpr double kEpsilon = 1e-12;
    p = std::clamp(p, kEpsilon, 1.0 - kEpsilon);
    return -(y * std::log(p) + (1.0 - y) * std::log(1.0 - p));
}

// Runs work(begin, end, thread) over [0, n) cut into `threads` slices.
template <class Work>
void ParallelFor(std::size_t n, int threads, Work&& work)
{
    // Ten items on four threads are cut at 0, 2, 5, 7 and 10, so each index falls in exactly one
    // slice; slices may be empty when n is small. The jthreads join when `workers` is destroyed,
    // so the function returns only after the work is done and the captured references stay valid
    // until then.
    const std::size_t count = static_cast<std::size_t>(std::max(1, threads));
    std::vector<std::jthread> workers;
    for (std::size_t t = 0; t < count; ++t)
        workers.emplace_back([&, t] { work(n * t / count, n * (t + 1) / count, t); });
}

double MeanLoss(const Params& p, std::span<const Sample> samples, double scale, int threads)
{
    if (samples.empty())
        return 0;
    // One sum per thread, so no lock is needed. The size must follow the same max(1, threads) as
    // ParallelFor, whose slice number is the index.
    std::vector<double> sums(static_cast<std::size_t>(std::max(1, threads)), 0.0);
    ParallelFor(samples.size(), threads, [&](std::size_t begin, std::size_t end, std::size_t t) {
        for (std::size_t i = begin; i < end; ++i)
            sums[t] += CrossEntropy(Sigmoid(Evaluation(p, samples[i]) / scale), samples[i].target);
    });
    return std::accumulate(sums.begin(), sums.end(), 0.0) / static_cast<double>(samples.size());
}

// Whole games are held out, not single positions: positions of one game share its result and
// resemble each other, so splitting a game would make the held-out loss look too good.
bool HeldOut(const Record& r) { return r.game % 20 == 0; }

// A lone king's ending, or kings alone, is decided by the rules' count of
// moves more than by the position: fitted, their draws teach that kings
// are worth little.
bool Fitted(const Record& r)
{
    const fast::State& s = r.board.pieces;
    return !LoneKingLimit(s) && (s.men[fast::kWhite] | s.men[fast::kBlack]) != 0;
}

} // namespace

double MaterialScale(std::span<const Record> records)
{
    // Newton's method on the one weight of a man's worth in logits.
    std::vector<std::pair<double, double>> points; // (material, target)
    points.reserve(records.size());
    for (const Record& r : records) {
        const auto g = GlobalsOf(ViewOf(r.board));
        const double material = (g[kOwnMen] - g[kOpponentMen]) + 3.0 * (g[kOwnKings] - g[kOpponentKings]);
        points.emplace_back(material, ScoreForSideToMove(r));
    }
    double logit = 1.0;
    for (int iteration = 0; iteration < 30; ++iteration) {
        double gradient = 0;
        // The small start keeps the division defined when there are no records or all material is
        // level. The logit then stays at 1 and the scale is 100.
        double curvature = 1e-9;
        for (const auto& [x, y] : points) {
            const double p = Sigmoid(logit * x);
            gradient += (p - y) * x;
            curvature += p * (1 - p) * x * x;
        }
        // The bounds hold the returned scale between 5 and 2000, and stop the logit from growing
        // without end when material alone separates wins from losses.
        logit = std::clamp(logit - gradient / curvature, 0.05, 20.0);
    }
    return 100.0 / logit;
}

// Takes all the records it is given, including the endings Fit leaves out, so its value need not
// match the losses Fit reports.
double Loss(const WeightTables& tables, std::span<const Record> records, double scale, int threads)
{
    std::vector<Sample> samples;
    samples.reserve(records.size());
    for (const Record& r : records)
        samples.push_back(SampleOf(r));
    return MeanLoss(ParamsOf(tables), samples, scale, threads);
}

FitResult Fit(std::span<const Record> records, const FitOptions& options, const WeightTables* start)
{
    std::vector<Sample> training;
    std::vector<Sample> heldOut;
    for (const Record& r : records)
        if (Fitted(r))
            (HeldOut(r) ? heldOut : training).push_back(SampleOf(r));
    // Fixed for all the epochs: weights and scale multiplied by the same factor predict the same,
    // so only one of them needs fitting.
    const double scale = options.scale > 0 ? options.scale : MaterialScale(records);
    Params params = ParamsOf(start != nullptr ? *start : MaterialTables());
    Params firstMoment(kParams, 0.0f);
    Params secondMoment(kParams, 0.0f);
    const int threads = std::max(1, options.threads);
    // A full gradient per thread: memory grows with threads times kParams, but the workers never
    // write to the same element.
    std::vector<Params> gradients(static_cast<std::size_t>(threads), Params(kParams, 0.0f));
    std::vector<double> batchLoss(static_cast<std::size_t>(threads), 0.0);

    std::vector<std::size_t> order(training.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::mt19937_64 random(options.seed);
    constexpr double kBeta1 = 0.9;
    constexpr double kBeta2 = 0.999;
    constexpr double kAdamEpsilon = 1e-8;
    const auto report = [&](int epoch, double trainingLoss) {
        if (!options.onEpoch)
            return;
        EpochReport r;
        r.epoch = epoch;
        r.trainingLoss = trainingLoss;
        r.heldOutLoss = MeanLoss(params, heldOut, scale, threads);
        r.trainingCount = training.size();
        r.heldOutCount = heldOut.size();
        options.onEpoch(r);
    };
    report(0, MeanLoss(params, training, scale, threads));
    long step = 0;
    double rate = options.learningRate;
    for (int epoch = 1; epoch <= options.epochs; ++epoch) {
        std::shuffle(order.begin(), order.end(), random);
        double epochLoss = 0;
        // The batch size must be above 0, or `first` would never advance.
        for (std::size_t first = 0; first < order.size(); first += options.batch) {
            const std::size_t last = std::min(order.size(), first + options.batch);
            // Divides by the batch's real size, as the last may be short: 40000 samples in batches
            // of 16384 leave 7232.
            const double inverse = 1.0 / static_cast<double>(last - first);
            ParallelFor(last - first, threads, [&](std::size_t begin, std::size_t end, std::size_t t) {
                Params& g = gradients[t];
                // Cleared by the worker before its slice, even an empty one, because the update
                // below adds up all the buffers and would otherwise count an old batch again.
                std::fill(g.begin(), g.end(), 0.0f);
                double loss = 0;
                for (std::size_t i = first + begin; i < first + end; ++i) {
                    const Sample& s = training[order[i]];
                    const double p = Sigmoid(Evaluation(params, s) / scale);
                    loss += CrossEntropy(p, s.target);
                    // The derivative of the cross-entropy by the evaluation. A prediction of 0.75
                    // for a draw at scale 100 gives 0.0025, before the batch mean.
                    const double slope = (p - s.target) / scale * inverse;
                    const double share[kPhaseCount] = {slope * s.full, slope * (1.0 - s.full)};
                    for (int ph = 0; ph < kPhaseCount; ++ph) {
                        for (int a = 0; a < kAreaCount; ++a)
                            g[AreaParam(a, s.area[static_cast<std::size_t>(a)], ph)] += static_cast<float>(share[ph]);
                        for (int k = 0; k < kGlobalCount; ++k)
                            g[GlobalParam(ph, k)] +=
                                static_cast<float>(share[ph] * s.global[static_cast<std::size_t>(k)]);
                    }
                }
                batchLoss[t] = loss;
            });
            // Each batch is measured with the weights before its own update, so the epoch's
            // training loss mixes many states of the weights and costs no extra pass.
            epochLoss += std::accumulate(batchLoss.begin(), batchLoss.end(), 0.0);
            ++step;
            // Both moments start at 0 and are too small at first. At step 1 the first moment is
            // 0.1 g and the correction 0.1, which gives back g; the first step is then about
            // `rate` in size whatever the gradient.
            const double correction1 = 1.0 - std::pow(kBeta1, static_cast<double>(step));
            const double correction2 = 1.0 - std::pow(kBeta2, static_cast<double>(step));
            // Starts once the gradient pass has joined, so the buffers are complete. Each
            // parameter belongs to one slice and can be updated in place.
            ParallelFor(kParams, threads, [&](std::size_t begin, std::size_t end, std::size_t) {
                for (std::size_t i = begin; i < end; ++i) {
                    double g = 0;
                    for (const Params& part : gradients)
                        g += part[i];
                    // Only area weights are pulled towards zero; the whole-board weights, men and
                    // kings among them, are left free.
                    if (i < kAreaParams)
                        g += options.l2 * params[i];
                    firstMoment[i] = static_cast<float>(kBeta1 * firstMoment[i] + (1 - kBeta1) * g);
                    secondMoment[i] = static_cast<float>(kBeta2 * secondMoment[i] + (1 - kBeta2) * g * g);
                    const double m = firstMoment[i] / correction1;
                    const double v = secondMoment[i] / correction2;
                    params[i] -= static_cast<float>(rate * m / (std::sqrt(v) + kAdamEpsilon));
                }
            });
        }
        // With the default options the first three epochs use 4, 3 and 2.25.
        rate *= options.learningDecay;
        report(epoch, training.empty() ? 0 : epochLoss / static_cast<double>(training.size()));
    }
    // The same predictions with a man worth 100 on the whole board (the
    // mean of both phases, own and opposing): the search's margins are
    // counted in men.
    const double man = (params[GlobalParam(0, kOwnMen)] + params[GlobalParam(1, kOwnMen)]
                        - params[GlobalParam(0, kOpponentMen)] - params[GlobalParam(1, kOpponentMen)])
                       / 4.0;
    // Opposing men normally weigh negative, hence the subtraction: the material weights give 400 /
    // 4 = 100. When a man is worth 0 or less, no positive factor leads to 100, so the weights and
    // scale are returned as fitted.
    if (!options.normalise || man <= 0)
        return {TablesOf(params), scale};
    const double factor = 100.0 / man;
    for (float& p : params)
        p = static_cast<float>(p * factor);
    // Scaling both keeps eval / scale, and so the predictions, the same up to rounding: a man of
    // 80 at scale 200 becomes 100 at 250.
    return {TablesOf(params), scale * factor};
}

} // namespace pattern
