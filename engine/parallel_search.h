#pragma once

// The parallel search of the root's children (the root loop spread
// over threads), with the same root entries as the sequential search.

#include "fast_search.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace fast {

struct RootScores {
    // scores[i]: root move i's score as the sequential loop would see it once
    // folded into the running alpha (max(alpha_i, scores[i]) is its entry), for
    // every move up to the first that reaches +1000000; later ones are unset.
    std::vector<int> scores;
    std::uint64_t nodes = 0; // every node any thread visited (not the fingerprint)
    bool stopped = false;    // the stop flag was seen: nothing else is meaningful
};

// `children` are the root's children in root-list order, `side` the colour
// index to move at the root. Levels >= 2.
RootScores SearchRootInParallel(const SearchSettings& settings, int leafSign, const std::atomic<bool>* stop,
                                const std::vector<State>& children, int side, int threads);

} // namespace fast
