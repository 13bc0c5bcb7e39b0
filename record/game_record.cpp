/*
 * Keeps a game as a start position and a list of moves, and derives everything else by replaying:
 * positions, move texts and comparisons hold no cached board. Comments and marks are keyed by the
 * number of moves played before them, so cutting the move list also cuts them by key. Changing the
 * moves drops the stated result, which is why a reader sets that result after its last Append.
 */
#include "game_record.h"

#include "standard_notation.h"

#include "rules/half_turn.h"

#include <algorithm>

namespace {

bool SameMoveSquares(const CMove& a, const CMove& b) { return a.m_path == b.m_path && a.m_captured == b.m_captured; }

} // namespace

void PlayRecordedMove(Position& position, const CMove& move)
{
    // The side is read after DoMove, so this relies on DoMove leaving the turn as it was.
    position.DoMove(move);
    position.SetSideToMove(Opposite(position.SideToMove()));
}

GameRecord::GameRecord() { m_start = Position::FromBoard(EmptyPatternBoard(), Colour::White, Colour::White); }

GameRecord::GameRecord(const Position& start) : m_start(start) {}

void GameRecord::Append(const CMove& move)
{
    m_moves.push_back(move);
    m_statedResult.clear();
}

void GameRecord::TakeBackTo(std::size_t plies)
{
    // Cutting at or past the end changes nothing, and the stated result survives.
    if (plies >= m_moves.size())
        return;
    m_moves.resize(plies);
    m_statedResult.clear();
    // upper_bound keeps the entries at `plies` itself: TakeBackTo(3) keeps what follows move 3 and
    // drops keys from 4 on.
    m_comments.erase(m_comments.upper_bound(plies), m_comments.end());
    m_marks.erase(m_marks.upper_bound(plies), m_marks.end());
}

void GameRecord::SetMoveMark(std::size_t plies, std::string mark)
{
    if (mark.empty())
        m_marks.erase(plies);
    else
        m_marks[plies] = std::move(mark);
}

std::string_view GameRecord::MoveMark(std::size_t plies) const
{
    // The view points into the stored string, so it must not outlive a change to that mark or the
    // record.
    const auto mark = m_marks.find(plies);
    return mark == m_marks.end() ? std::string_view() : std::string_view(mark->second);
}

void GameRecord::TakeAnnotationsOf(const GameRecord& other)
{
    m_comments = other.m_comments;
    m_marks = other.m_marks;
}

std::vector<std::string> GameRecord::CommentsAfter(std::size_t plies) const
{
    std::vector<std::string> comments;
    const auto [first, last] = m_comments.equal_range(plies);
    for (auto comment = first; comment != last; ++comment)
        comments.push_back(comment->second);
    return comments;
}

Position GameRecord::PositionAfter(std::size_t plies) const
{
    Position position = m_start;
    for (std::size_t i = 0; i < std::min(plies, m_moves.size()); ++i)
        PlayRecordedMove(position, m_moves[i]);
    return position;
}

std::vector<std::string> GameRecord::MoveTexts() const
{
    std::vector<std::string> texts;
    Position position = m_start;
    for (const CMove& move : m_moves) {
        // The legal moves must be computed before the move is played, from the position it was
        // chosen in.
        texts.push_back(StandardMoveText(move, ComputeLegalMoves(position)));
        PlayRecordedMove(position, move);
    }
    return texts;
}

GameRecord GameRecord::SeenBy(Colour humanColour) const
{
    if (humanColour == m_start.HumanColour())
        return *this;
    GameRecord seen = *this;
    seen.m_start = SeenByOpponent(m_start);
    return seen;
}

bool GameRecord::SameGame(const GameRecord& other) const
{
    const Position& a = m_start;
    const Position& b = other.m_start;
    // Games of different lengths compare unequal; tags, comments, marks, results and trays play no
    // part.
    return a.Squares() == b.Squares() && a.SideToMove() == b.SideToMove() && a.HumanColour() == b.HumanColour()
           && std::equal(m_moves.begin(), m_moves.end(), other.m_moves.begin(), other.m_moves.end(), SameMoveSquares);
}
