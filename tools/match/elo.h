#pragma once

// What a match's games say of the strength of one side against the other:
// its score and the Elo difference that score means, with a 95% interval.

#include <string>

namespace match {

// Games from one side's view.
struct Tally {
    int wins = 0;
    int draws = 0;
    int losses = 0;

    [[nodiscard]] int Games() const { return wins + draws + losses; }
    // A win counts 1, a draw 1/2; 0.5 without games.
    [[nodiscard]] double Score() const;
};

// Infinite values stand for a score of 0 or 1, where no finite difference fits.
struct EloEstimate {
    double elo = 0;
    double low = 0;  // the 95% interval's ends
    double high = 0; // (for a score of 1, low is a one-sided 95% bound; for 0, high)
};

// The Elo difference of a score strictly between 0 and 1.
double EloOfScore(double score);

// From the mean of the per-game scores and its standard error (normal
// approximation, both ends of score +- 1.96 errors turned into Elo); a match
// won or lost in every game bounds the difference by the score whose chance
// of so many wins in a row is 5%.
EloEstimate EstimateElo(const Tally& tally);

// "elo +123.4 +-45.6 (95%)", the margin being half the interval; the ends
// themselves when one is infinite: "elo +inf (95%: above +310.2)".
std::string EloText(const EloEstimate& estimate);

} // namespace match
