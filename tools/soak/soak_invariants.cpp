/*
 * Checks a ply, or a whole game record, by working out the same facts a second way and comparing.
 * CheckPly is the entry for a ply: it runs the single checks in a fixed order and stops at the
 * first complaint. CheckRecordRoundTrip stands apart and takes a finished record with the position
 * it should end in. The functions keep no state between calls, and an empty optional means the
 * check passed.
 */
#include "soak_invariants.h"

#include "record/fen.h"
#include "record/pdn.h"
#include "record/saved_game.h"
#include "record/standard_notation.h"
#include "rules/notation.h"

#include <algorithm>

namespace {

// Board indexes run row by row: the quotient by kBoardSize is the row, the remainder the column.
std::string SquareName(int index) { return FormatSquare(CSquare(index / kBoardSize, index % kBoardSize)); }

int CountOf(const Board& board, Colour colour)
{
    return static_cast<int>(
        std::count_if(board.begin(), board.end(), [&](char code) { return ColourOfCode(code) == colour; }));
}

// The lists as a reader of the board alone would make them.
void ScanBoard(const Board& board, PieceList& white, PieceList& black)
{
    white.clear();
    black.clear();
    // Rising index puts the pieces in board order, the order CheckPieceLists holds the position's
    // own lists to.
    for (int index = 0; index < kSquareCount; ++index) {
        const char code = board[index];
        if (!IsPieceCode(code))
            continue;
        const CPiece piece(IsKingCode(code) ? PieceKind::King : PieceKind::Man, index / kBoardSize, index % kBoardSize);
        (ColourOfCode(code) == Colour::White ? white : black).push_back(piece);
    }
}

// A tray may only grow at its end: from "xy" with "z" taken, nothing but "xyz" passes. An empty
// `taken` therefore demands an unchanged tray.
std::optional<std::string> CheckTray(const Tray& before, const Tray& after, const std::string& taken, const char* which)
{
    if (after != before + taken)
        return std::string(which) + " tray is '" + after + "', expected '" + before + taken + "'";
    return std::nullopt;
}

} // namespace

bool SameMove(const CMove& a, const CMove& b) { return a.m_path == b.m_path && a.m_captured == b.m_captured; }

std::optional<std::string> CheckPieceLists(const Position& position)
{
    PieceList white;
    PieceList black;
    ScanBoard(position.Squares(), white, black);
    if (!(white == position.WhitePieces()))
        return "the white piece list differs from a scan of the board";
    if (!(black == position.BlackPieces()))
        return "the black piece list differs from a scan of the board";
    return std::nullopt;
}

std::optional<std::string> CheckSquarePattern(const Position& position)
{
    for (int index = 0; index < kSquareCount; ++index) {
        const char code = position.Squares()[index];
        const bool dark = IsDarkSquare(index / kBoardSize, index % kBoardSize);
        if (!dark && code != '_')
            return "light square " + SquareName(index) + " holds '" + code + "'";
        // A dark square without a piece holds 'X', so that code passes beside the piece codes.
        if (dark && code != 'X' && !IsPieceCode(code))
            return "dark square " + SquareName(index) + " holds '" + code + "'";
    }
    return std::nullopt;
}

std::optional<std::string> CheckMoveWasLegal(const CMove& played, const MoveList& legal)
{
    if (std::none_of(legal.begin(), legal.end(), [&](const CMove& m) { return SameMove(m, played); }))
        return "the move " + FormatMove(played) + " is not in the legal list";
    return std::nullopt;
}

std::optional<std::string> CheckPlyEffect(const Position& before, const Position& after, const CMove& played)
{
    const Colour mover = before.SideToMove();
    const Colour other = Opposite(mover);
    std::string taken;
    // The codes come from `before`, because the captured pieces are no longer on the board of
    // `after`. Their order in m_captured is the order the tray must show.
    for (const CSquare& s : played.m_captured)
        taken += before.Squares()[s.Index()];
    if (auto wrong = CheckTray(before.TakenBy(mover), after.TakenBy(mover), taken, "the mover's"))
        return wrong;
    if (auto wrong = CheckTray(before.TakenBy(other), after.TakenBy(other), "", "the other side's"))
        return wrong;

    // Makes the move a second time, on a copy of the old board and with the search's own routine.
    // If that routine and the one that produced `after` ever disagree, the first differing square
    // is named.
    Board searched = before.Squares();
    ApplyMoveToBoard(searched, played, mover, Colour::White);
    for (int index = 0; index < kSquareCount; ++index)
        if (searched[index] != after.Squares()[index])
            return "square " + SquareName(index) + " holds '" + after.Squares()[index]
                   + "' but the search's board has '" + searched[index] + "'";

    // Only colours are counted, so a man turning into a king leaves the mover's number alone. The
    // other side must fall by one for each capture: 12 pieces and two captures leave 10.
    if (CountOf(after.Squares(), mover) != CountOf(before.Squares(), mover))
        return "the mover's piece count changed";
    if (CountOf(after.Squares(), other) != CountOf(before.Squares(), other) - static_cast<int>(taken.size()))
        return "the other side did not lose exactly the captured pieces";
    return std::nullopt;
}

std::optional<std::string> CheckSaveAndReload(const Position& position, const SearchSettings& settings)
{
    const SavedGame saved =
        SavedGameOf(position, settings.m_level, AggressiveCode(settings.m_options), DefensiveCode(settings.m_options));
    // The written text goes straight back into the parser, so this covers writer and reader
    // together. The comparison below takes in the level and both option codes as well as the
    // position.
    const std::optional<SavedGame> loaded = ParseGameFile(WriteGameFile(saved));
    if (!loaded)
        return "the saved game does not load";
    if (!(*loaded == saved))
        return "the loaded game differs from the saved one";

    // Building a Position from the loaded data is a step of its own, which equal saved data does
    // not cover; hence the second comparison, of the piece lists.
    const Position reloaded = PositionOf(*loaded);
    if (!(reloaded.WhitePieces() == position.WhitePieces()) || !(reloaded.BlackPieces() == position.BlackPieces()))
        return "the reloaded piece lists differ";
    return std::nullopt;
}

// Legality comes first, because CheckPlyEffect replays `played` on the board and a move outside
// the list would only give a confusing complaint there. CheckNotation gets `before`, the position
// `legal` belongs to; the pattern, list and saving checks look at `after`.
std::optional<std::string> CheckPly(const Position& before, const Position& after, const CMove& played,
                                    const MoveList& legal, const SearchSettings& settings)
{
    if (auto wrong = CheckMoveWasLegal(played, legal))
        return wrong;
    if (auto wrong = CheckPlyEffect(before, after, played))
        return wrong;
    if (auto wrong = CheckSquarePattern(after))
        return wrong;
    if (auto wrong = CheckPieceLists(after))
        return wrong;
    if (auto wrong = CheckNotation(before, played, legal))
        return wrong;
    return CheckSaveAndReload(after, settings);
}

std::optional<std::string> CheckNotation(const Position& before, const CMove& played, const MoveList& legal)
{
    const std::string fen = WriteFen(before);
    // The human's colour is passed in from `before`, and only the squares and the side to move are
    // compared afterwards.
    const Parsed<Position> read = ParseFen(fen, before.HumanColour());
    if (!read)
        return "the FEN " + fen + " does not read back: " + read.m_error;
    if (read.m_value->Squares() != before.Squares() || read.m_value->SideToMove() != before.SideToMove())
        return "the FEN " + fen + " reads back as another position";
    // Writing and reading use the same legal list, since the text only has to single out a move
    // among those. Comparing captures as well as the path catches a text that resolves to another
    // capture between the same squares.
    const std::string text = StandardMoveText(played, legal);
    const Parsed<CMove> named = ResolveStandardMove(text, legal);
    if (!named)
        return "the move written " + text + " does not read back: " + named.m_error;
    if (!SameMove(*named.m_value, played))
        return "the move written " + text + " reads back as " + FormatMove(*named.m_value);
    return std::nullopt;
}

std::optional<std::string> CheckRecordRoundTrip(const GameRecord& record, const Position& final)
{
    // The replay is tested before the PDN, so a record that is already wrong is reported as such
    // and not as a fault of the written text. Only the squares are compared here.
    if (record.FinalPosition().Squares() != final.Squares())
        return "the game record replays to another board";
    const std::string pdn = WritePdn(record, PdnTags{});
    const Parsed<GameRecord> read = ReadPdn(pdn, record.StartPosition().HumanColour());
    if (!read)
        return "the game's PDN does not read back: " + read.m_error;
    if (!read.m_value->SameGame(record))
        return "the game's PDN reads back as another game";
    return std::nullopt;
}
