/*
 * Turns a tally of wins, draws and losses into an Elo difference with a 95% interval, and that
 * into text. EstimateElo works on the score between 0 and 1 and converts to Elo last, while
 * EloText picks its wording by which of the three values are infinite.
 */
#include "elo.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace match {

namespace {

constexpr double kZ95 = 1.959964;    // two-sided 95% of the normal law
constexpr double kOneSided95 = 0.05; // the chance left outside a one-sided bound
constexpr double kInf = std::numeric_limits<double>::infinity();

// Scores at or beyond 0 and 1 mean an infinite difference.
double EloOrInfinite(double score)
{
    if (score <= 0)
        return -kInf;
    if (score >= 1)
        return kInf;
    return EloOfScore(score);
}

std::string Signed(double value)
{
    if (std::isinf(value))
        return value > 0 ? "+inf" : "-inf";
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", value);
    return text;
}

} // namespace

double Tally::Score() const
{
    const int games = Games();
    return games == 0 ? 0.5 : (wins + 0.5 * draws) / games;
}

double EloOfScore(double score) { return 400.0 * std::log10(score / (1.0 - score)); }

EloEstimate EstimateElo(const Tally& tally)
{
    const int games = tally.Games();
    // Must come before the test for a match won throughout, which 0 == 0 would pass, and before
    // the divisions by games.
    if (games == 0)
        return {0, -kInf, kInf};
    const double score = tally.Score();
    // Ten wins out of ten give 0.05^(1/10) = 0.741, so the lower bound is about +182.7.
    if (tally.wins == games)
        return {kInf, EloOfScore(std::pow(kOneSided95, 1.0 / games)), kInf};
    if (tally.losses == games)
        return {-kInf, -kInf, -EloOfScore(std::pow(kOneSided95, 1.0 / games))};
    // With 6 wins, 2 draws and 2 losses the score is 0.7, the variance 1.6 / 10 = 0.16 and the
    // error sqrt(0.016) = 0.126, so the ends are the scores 0.452 and 0.948.
    const auto squared = [score](double x) { return (x - score) * (x - score); };
    const double variance =
        (tally.wins * squared(1.0) + tally.draws * squared(0.5) + tally.losses * squared(0.0)) / games;
    const double error = std::sqrt(variance / games);
    // The score lies strictly between 0 and 1 here, but an end may pass either, hence
    // EloOrInfinite for the ends.
    return {EloOfScore(score), EloOrInfinite(score - kZ95 * error), EloOrInfinite(score + kZ95 * error)};
}

std::string EloText(const EloEstimate& estimate)
{
    if (std::isinf(estimate.elo))
        return "elo " + Signed(estimate.elo) + " (95%: " + (estimate.elo > 0 ? "above " : "below ")
               + Signed(estimate.elo > 0 ? estimate.low : estimate.high) + ")";
    if (std::isinf(estimate.low) || std::isinf(estimate.high))
        return "elo " + Signed(estimate.elo) + " (95%: " + Signed(estimate.low) + " to " + Signed(estimate.high) + ")";
    char margin[32];
    std::snprintf(margin, sizeof margin, "%.1f", (estimate.high - estimate.low) / 2);
    return "elo " + Signed(estimate.elo) + " +-" + margin + " (95%)";
}

} // namespace match
