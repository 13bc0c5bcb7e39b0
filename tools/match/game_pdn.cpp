/*
 * Replays a finished game on the rules' Position to build its record, then writes that as PDN with
 * tags. RecordOf advances position and record together, because each compact move has to be
 * translated on the board it was played on.
 */
#include "game_pdn.h"

#include "exact_position.h"
#include "record/pdn.h"

#include <stdexcept>

namespace match {

GameRecord RecordOf(const PlayedGame& game)
{
    Position position = PositionOf(game.start);
    GameRecord record(position);
    for (const fast::Move& move : game.moves) {
        const auto played = fast::GameMoveOf(position, move);
        if (!played)
            throw std::logic_error("the game's move " + fast::MoveText(move) + " is not legal in its record");
        record.Append(*played);
        PlayRecordedMove(position, *played);
    }
    // Size() is read after the loop, so the comment goes after the last move.
    record.AddComment(record.Size(), std::string(EndingName(game.end.ending)));
    return record;
}

std::string ResultText(const GameEnd& end)
{
    if (!end.winner)
        return "1-1";
    return *end.winner == Colour::White ? "2-0" : "0-2";
}

std::string PdnOf(const PlayedGame& game, const GameNames& names)
{
    PdnTags tags;
    tags.m_event = names.event;
    tags.m_round = std::to_string(names.round);
    tags.m_white = names.white;
    tags.m_black = names.black;
    tags.m_result = ResultText(game.end);
    return WritePdn(RecordOf(game), tags);
}

} // namespace match
