#include "thought_text.h"

#include "message_panel.h"

#include <cstdlib>

std::string ScoreText(int score)
{
    if (std::abs(score) > strong::kWonGameBound) {
        const int plies = strong::kWin - std::abs(score);
        // The moves of the side to move until the game ends: a winner plays
        // the last ply, a loser the one before it.
        const int moves = score > 0 ? (plies + 1) / 2 : plies / 2;
        std::string text(score > 0 ? "gagne en " : "perd en ");
        return text.append(std::to_string(moves));
    }
    const int hundredths = std::abs(score);
    const int rest = hundredths % 100;
    std::string text(score < 0 ? "-" : "+");
    text.append(std::to_string(hundredths / 100)).append(",");
    if (rest < 10)
        text.append("0");
    return text.append(std::to_string(rest));
}

std::vector<std::string> HintLines(const strong::Thought& thought)
{
    std::vector<std::string> lines{std::string(">> Conseil: ").append(ScoreText(thought.score))};
    std::string line = "Suite:";
    for (const fast::Move& move : thought.pv)
        line.append(" ").append(fast::MoveText(move));
    for (std::string& part : PanelLines(line))
        lines.push_back(std::move(part));
    return lines;
}
