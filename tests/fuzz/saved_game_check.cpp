/*
 * Takes bytes as a saved game and returns the first broken rule as text, or nothing. A refusal by
 * the parser counts as a pass, while an accepted game goes through field ranges, the light and
 * dark pattern and a write-and-read round trip. It is then played one ply deep for both colours,
 * and its moves, two-ply counts and searches are compared with slower, plainer calculations. Each
 * helper stops at its first violation, and the text travels up to the caller, in one case with the
 * move added.
 */
#include "tests/fuzz/fuzz_checks.h"

#include "engine/perft.h"
#include "engine/search.h"
#include "engine/side_to_move.h"
#include "record/saved_game.h"
#include "rules/movegen.h"
#include "rules/notation.h"
#include "tests/support/board_builder.h"
#include "tests/support/reference_bridge.h"
#include "tools/soak/soak_invariants.h"

#include <algorithm>
#include <string_view>

namespace {

bool StartsLikeAGameFile(std::string_view bytes)
{
    // These six characters are the white space of the C locale. Empty or all-blank input gives
    // npos, which is tested before the index is used.
    const std::size_t first = bytes.find_first_not_of(" \t\r\n\v\f");
    return first != std::string_view::npos && bytes[first] == '_';
}

std::optional<std::string> CheckFields(const SavedGame& game)
{
    if (game.m_level < 1 || game.m_level > 99)
        return "level " + std::to_string(game.m_level) + " accepted";
    if ((game.m_aggressive != 'a' && game.m_aggressive != 'n') || (game.m_defensive != 'd' && game.m_defensive != 'n'))
        return "option letters accepted that are neither on nor off";
    // The top tray holds the local player's pieces, the bottom one the opponent's.
    for (const Colour colour : {Colour::White, Colour::Black}) {
        const Tray& tray = colour == game.m_humanColour ? game.m_topTray : game.m_bottomTray;
        const auto ofColour = [colour](char code) { return ColourOfCode(code) == colour; };
        if (!std::ranges::all_of(tray, ofColour))
            return "the tray of " + std::string(1, LetterOf(colour)) + " holds another colour's piece";
        // Board and tray count together against one limit of 20, so 18 pieces on the board and 3
        // in the tray make 21 and are reported.
        const auto pieces = std::ranges::count_if(game.m_board, ofColour) + std::ssize(tray);
        if (pieces > 20)
            return std::to_string(pieces) + " pieces of " + LetterOf(colour) + " accepted";
    }
    return std::nullopt;
}

// The loaded game as the view installs it, `toMove` to move.
Position Installed(const SavedGame& game, Colour toMove)
{
    Position position = PositionOf(game);
    position.SetSideToMove(toMove);
    return position;
}

// Two plies counted the plain way: every legal move, then every reply.
std::uint64_t CountTwoPlies(const Position& position)
{
    std::uint64_t count = 0;
    const Colour toMove = position.SideToMove();
    for (const CMove& move : ComputeLegalMoves(position)) {
        // Each move is applied to its own copy of the board, and both piece lists are rebuilt from
        // that copy, so that the reply generator gets lists and squares that agree.
        Board board = position.Squares();
        ApplyMoveToBoard(board, move, toMove, Colour::White);
        PieceList white;
        PieceList black;
        RebuildPieceLists(board, white, black);
        count += LegalMovesFor(white, black, board, Opposite(toMove), Colour::White).size();
    }
    return count;
}

// The fast engine, the compact perft and the literal reference agree on any
// position a file can hold, however unlike a game it is.
// The reference and the exact search play the board as the window shows it.
std::optional<std::string> CheckAgainstReference(const Position& game, const MoveList& legal,
                                                 const SearchSettings& settings)
{
    // `legal` was computed on the stored board, so its moves pass through SeenMoves before they
    // are compared with the reference's, which are computed on this seen board.
    const Position position = Position::FromBoard(SeenSquares(game), game.SideToMove(), game.HumanColour());
    const reference::RMoves literal = reference::LegalMovesFor(
        ToReference(position.WhitePieces()), ToReference(position.BlackPieces()), ToReference(position.Squares()),
        LetterOf(position.SideToMove()), LetterOf(position.HumanColour()));
    if (Lines(SeenMoves(legal, game.HumanColour()), false) != Lines(literal, false))
        return std::string("the legal moves of ") + LetterOf(position.SideToMove()) + " differ from the reference's";
    // Perft counts on the seen board and CountTwoPlies on the stored one, so a difference may come
    // from the turning of the board as well as from a move generator.
    if (Perft(position.Squares(), position.SideToMove(), position.HumanColour(), 2, false) != CountTwoPlies(game))
        return std::string("perft 2 for ") + LetterOf(position.SideToMove()) + " differs from a plain count";
    // The searches are compared only with the computer's colour to move; for the human's colour
    // the check ends here.
    if (position.SideToMove() != position.OpponentColour())
        return std::nullopt;
    for (const int level : {1, 2}) {
        SearchSettings search = settings;
        search.m_level = level;
        if (Transcript(ComputerTurn(position, search)) != Transcript(ReferenceTurn(position, search)))
            return "the level " + std::to_string(level) + " search differs from the reference's";
    }
    return std::nullopt;
}

// A file may hold any position at all: every legal move of either side must
// play cleanly, and the computer must answer with one of its legal moves.
std::optional<std::string> CheckPlayable(const SavedGame& game)
{
    // The level is fixed at 1 instead of taken from the file, where it may be as high as 99; the
    // option letters do come from the file.
    const SearchSettings settings{1, OptionsOfCodes(game.m_aggressive, game.m_defensive), game.m_humanColour};
    for (const Colour toMove : {Colour::White, Colour::Black}) {
        const Position position = Installed(game, toMove);
        if (auto wrong = CheckPieceLists(position))
            return wrong;
        const MoveList legal = ComputeLegalMoves(position);
        for (const CMove& move : legal) {
            // CheckPly needs the position both before and after the move, so each move is played
            // on a copy.
            Position after = position;
            after.DoMove(move);
            after.SetSideToMove(Opposite(toMove));
            if (auto wrong = CheckPly(position, after, move, legal, settings))
                return *wrong + " after " + FormatMove(move);
        }
        if (auto wrong = CheckAgainstReference(position, legal, settings))
            return wrong;
        if (toMove == position.OpponentColour()) {
            const SearchOutcome outcome = SideToMoveTurn(position, settings);
            // A move must be chosen exactly when the legal list is not empty, so a blocked side
            // has to yield none.
            if (outcome.m_chosen.has_value() != !legal.empty())
                return "the computer's search disagrees with the legal list about having a move";
            if (outcome.m_chosen && CheckMoveWasLegal(*outcome.m_chosen, legal))
                return "the computer chose a move outside the legal list";
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckSavedGameBytes(FuzzInput bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::optional<SavedGame> game = ParseGameFile(text);
    if (!game)
        return std::nullopt;
    if (!StartsLikeAGameFile(text))
        return "a file whose first word does not begin with '_' was accepted";
    if (auto wrong = CheckFields(*game))
        return wrong;
    // Two booleans are compared, and equality is the violation: index 23 is row 2, column 3, a
    // dark square, so '_' there is reported, as is anything but '_' on a light square.
    for (int index = 0; index < kSquareCount; ++index)
        if ((game->m_board[index] == '_') == IsDarkSquare(index / kBoardSize, index % kBoardSize))
            return "square " + std::to_string(index) + " breaks the light and dark pattern";

    const std::string written = WriteGameFile(*game);
    const std::optional<SavedGame> again = ParseGameFile(written);
    if (!again || !(*again == *game))
        return "the game written back does not read identically";
    // Equal games could still be written differently, so the bytes of both files are compared too.
    if (WriteGameFile(*again) != written)
        return "writing the game twice gives different files";
    return CheckPlayable(*game);
}
