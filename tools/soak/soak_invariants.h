#pragma once

#include "engine/search.h"
#include "record/game_record.h"
#include "rules/position.h"

#include <optional>
#include <string>

// What must hold after every ply of a game. Each check gives the first
// violation it finds as one sentence, or nothing when all is well.

// The same move: path and captured squares alike (the score aside).
bool SameMove(const CMove& a, const CMove& b);

// The piece lists are exactly a scan of the board in board order.
std::optional<std::string> CheckPieceLists(const Position& position);

// Light squares hold '_' and nothing else; dark squares never do.
std::optional<std::string> CheckSquarePattern(const Position& position);

// `played` is one of `legal`, path and captured squares alike.
std::optional<std::string> CheckMoveWasLegal(const CMove& played, const MoveList& legal);

// `after` is `before` with `played` made by `before`'s side to move: the
// mover's tray grew by the captured codes in capture order, the other tray
// did not change, the board is the one the search would reach, and no piece
// appeared or vanished.
std::optional<std::string> CheckPlyEffect(const Position& before, const Position& after, const CMove& played);

// Saving the game and loading the file gives back the same position and settings.
std::optional<std::string> CheckSaveAndReload(const Position& position, const SearchSettings& settings);

// The position written as FEN reads back the same, and the move written in
// standard notation names that move again among the legal ones.
std::optional<std::string> CheckNotation(const Position& before, const CMove& played, const MoveList& legal);

// The game written as PDN reads back as the same game, and replays to `final`.
std::optional<std::string> CheckRecordRoundTrip(const GameRecord& record, const Position& final);

// Every check above but the record's, for one ply.
std::optional<std::string> CheckPly(const Position& before, const Position& after, const CMove& played,
                                    const MoveList& legal, const SearchSettings& settings);
