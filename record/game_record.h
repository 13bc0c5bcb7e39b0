#pragma once

#include "rules/position.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The game as played: the position it started from and every move since, the
// local player's, the computer's and the peer's alike, in the order they were
// played. Moves are held in the start position's board coordinates, so the
// record replays on its own. A record read from a file also keeps what the
// file said besides the moves, so that it can be written back as it came.
class GameRecord {
public:
    // No game yet: the empty board, white to move.
    GameRecord();
    explicit GameRecord(const Position& start);

    // A move added or taken back makes the stated result another game's.
    void Append(const CMove& move);
    // Keeps the first `plies` moves and the comments that follow them.
    void TakeBackTo(std::size_t plies);

    [[nodiscard]] const Position& StartPosition() const { return m_start; }
    [[nodiscard]] const std::vector<CMove>& Moves() const { return m_moves; }
    [[nodiscard]] std::size_t Size() const { return m_moves.size(); }

    // The position after the first `plies` moves, with the next side to move.
    [[nodiscard]] Position PositionAfter(std::size_t plies) const;
    [[nodiscard]] Position FinalPosition() const { return PositionAfter(m_moves.size()); }

    // Each move in standard notation, told apart from the other legal moves
    // of the position it was played in.
    [[nodiscard]] std::vector<std::string> MoveTexts() const;

    // The same game shown with `humanColour` at the bottom.
    [[nodiscard]] GameRecord SeenBy(Colour humanColour) const;

    // Same start (board, side to move, colours) and the same moves.
    [[nodiscard]] bool SameGame(const GameRecord& other) const;

    // The tags the file named the game with ("Event", "White", ...), by
    // name; none for a game played here.
    void SetTag(const std::string& name, std::string value) { m_tags[name] = std::move(value); }
    [[nodiscard]] const std::map<std::string, std::string>& Tags() const { return m_tags; }
    // The result the file gave ("2-0", "1-1", ...), kept while the moves are
    // the ones it was given for; empty otherwise.
    void SetStatedResult(std::string result) { m_statedResult = std::move(result); }
    [[nodiscard]] const std::string& StatedResult() const { return m_statedResult; }
    // A comment after the first `plies` moves, 0 for one before the first
    // move; several after one move stay in their order.
    void AddComment(std::size_t plies, std::string text) { m_comments.emplace(plies, std::move(text)); }
    [[nodiscard]] std::vector<std::string> CommentsAfter(std::size_t plies) const;
    // The mark PDN writes after a move ("!", "?", "!?", "??"), by the ply
    // the move ends (1 for the first move); empty for a move without one.
    void SetMoveMark(std::size_t plies, std::string mark);
    [[nodiscard]] std::string_view MoveMark(std::size_t plies) const;
    // The comments and marks of `other`, the same game annotated elsewhere.
    void TakeAnnotationsOf(const GameRecord& other);

private:
    Position m_start;
    std::vector<CMove> m_moves;
    std::map<std::string, std::string> m_tags;
    std::string m_statedResult;
    std::multimap<std::size_t, std::string> m_comments;
    std::map<std::size_t, std::string> m_marks;
};

// Plays a move of the side to move onto a position and passes the turn.
void PlayRecordedMove(Position& position, const CMove& move);
