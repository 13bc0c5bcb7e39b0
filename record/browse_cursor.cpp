/*
 * Tracks which position of a game record is shown, and words its French caption and move numbers.
 * An empty m_shownPly means the end of the record, so the cursor follows new moves, while a number
 * keeps it in place. ShownPly resolves both cases to a ply within the record, and the other
 * methods build on it instead of reading the member.
 */
#include "browse_cursor.h"

#include <algorithm>

namespace {

// Counting half-moves from White's first move of the numbering, so that a
// game Black opens starts at move 1 in Black's column.
std::size_t HalfMove(const GameRecord& record, std::size_t moveIndex)
{
    // When Black opens, index 0 is half-move 1, Black's move 1, and index 1 is half-move 2,
    // White's move 2.
    return moveIndex + (record.StartPosition().SideToMove() == Colour::Black ? 1 : 0);
}

std::string MoveName(const GameRecord& record, std::size_t moveIndex)
{
    const std::size_t half = HalfMove(record, moveIndex);
    return "coup " + std::to_string(half / 2 + 1) + (half % 2 == 0 ? " des blancs" : " des noirs");
}

} // namespace

void BrowseCursor::StepBack(const GameRecord& record)
{
    const std::size_t shown = ShownPly(record);
    // Stores a number even when stepping back from the end, so moves added later no longer shift
    // the view.
    if (shown > 0)
        m_shownPly = shown - 1;
}

void BrowseCursor::StepForward(const GameRecord& record) { ShowPly(record, ShownPly(record) + 1); }

void BrowseCursor::ShowPly(const GameRecord& record, std::size_t plies)
{
    // Any ply at or past the end goes back to following the game, so StepForward at the end
    // changes nothing.
    if (plies >= record.Size())
        m_shownPly.reset();
    else
        m_shownPly = plies;
}

std::size_t BrowseCursor::ShownPly(const GameRecord& record) const
{
    // A record cut short under the cursor (a new game) leaves it at its end.
    return std::min(m_shownPly.value_or(record.Size()), record.Size());
}

bool BrowseCursor::IsAtCurrentPosition(const GameRecord& record) const { return ShownPly(record) == record.Size(); }

Position BrowseCursor::ShownPosition(const GameRecord& record) const { return record.PositionAfter(ShownPly(record)); }

std::optional<CMove> BrowseCursor::OutlinedMove(const GameRecord& record) const
{
    const std::size_t shown = ShownPly(record);
    if (shown == 0)
        return std::nullopt;
    // Ply n is the position after n moves, so the move that led to it has index n - 1.
    return record.Moves()[shown - 1];
}

std::string BrowseCursor::Caption(const GameRecord& record) const
{
    const std::size_t shown = ShownPly(record);
    const bool current = IsAtCurrentPosition(record);
    if (shown == 0)
        return current ? "Position de départ, aucun coup joué" : "Position de départ";
    const std::string after = "après " + NumberedMoveText(record, shown - 1) + " (" + MoveName(record, shown - 1) + ")";
    return current ? "Position actuelle, " + after : "Position " + after;
}

std::optional<std::size_t> PlyAfterListedMove(const GameRecord& record, std::size_t line, Colour colour)
{
    const std::size_t half = 2 * line + (colour == Colour::Black ? 1 : 0);
    const std::size_t skipped = HalfMove(record, 0);
    if (half < skipped || half - skipped >= record.Size())
        return std::nullopt;
    return half - skipped + 1;
}

std::string NumberedMoveText(const GameRecord& record, std::size_t moveIndex)
{
    const std::size_t half = HalfMove(record, moveIndex);
    // White's third move is numbered "3. " and Black's "3... ". moveIndex must be that of a move
    // in the record.
    const std::string number = std::to_string(half / 2 + 1) + (half % 2 == 0 ? ". " : "... ");
    return number + record.MoveTexts()[moveIndex];
}
