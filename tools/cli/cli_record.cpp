/*
 * Turns FEN strings and PDN records into .vlm game text, and .vlm files back into FEN. A replayed
 * PDN goes from raw bytes through ReadPdn to a GameRecord, whose last position is seen from the
 * chosen local player's side and written to stdout. PositionFromFenOrThrow and RunPdnReplay share
 * RequireLocalPlayerToMove, the rule a position must meet before it is written as .vlm. Bad input
 * is reported by throwing UsageError.
 */
#include "cli.h"

#include "record/fen.h"
#include "record/pdn.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::string ReadTextOrThrow(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw UsageError("cannot read '" + path + "'");
    std::ostringstream text;
    // Inserting an empty file's buffer sets failbit on text, but str() still returns an empty
    // string, so an empty file reaches the parser as empty text.
    text << file.rdbuf();
    return text.str();
}

// A .vlm file's position always has its local player to move.
void RequireLocalPlayerToMove(const Position& position, Colour human)
{
    if (position.SideToMove() != human)
        throw UsageError(std::string("the side to move is ") + LetterOf(position.SideToMove())
                         + ", and a .vlm file's local player is always the side to move: use --human "
                         + LetterOf(position.SideToMove()));
}

} // namespace

Position PositionFromFenOrThrow(const std::string& fen, Colour human)
{
    const Parsed<Position> position = ParseFen(fen, human);
    if (!position)
        throw UsageError(position.m_error);
    RequireLocalPlayerToMove(*position.m_value, human);
    return *position.m_value;
}

int RunFen(std::span<char* const> args)
{
    const Arguments arguments(args, {"--file"}, {});
    const auto file = arguments.Value("--file");
    if (!file)
        throw UsageError("fen needs --file F.vlm");
    std::cout << WriteFen(PositionOf(LoadGameOrThrow(*file))) << '\n';
    return 0;
}

namespace {

// pdn replay FILE.pdn [--human B|N]: every move checked as it is replayed,
// then the final position as a .vlm file, its local player the side to move.
int RunPdnReplay(const std::string& path, const Arguments& arguments)
{
    // Read from White's side for now: the default local player depends on the final position,
    // which is known only once the record is parsed.
    const Parsed<GameRecord> game = ReadPdn(ReadTextOrThrow(path), Colour::White);
    if (!game)
        throw UsageError(game.m_error);
    const Colour toMove = game.m_value->FinalPosition().SideToMove();
    // Without --human the side to move is taken, which meets the rule checked below. If Black is
    // to move at the end and --human names White, that check throws.
    const Colour human = arguments.ColourValue("--human").value_or(toMove);
    const GameRecord seen = game.m_value->SeenBy(human);
    const Position final = seen.FinalPosition();
    RequireLocalPlayerToMove(final, human);
    // Level 3 and 'n' for the aggressive and defensive codes, the same values RunNewGame writes.
    std::cout << WriteGameFile(SavedGameOf(final, 3, 'n', 'n'));
    std::cerr << seen.Size() << " moves checked, result " << ResultOf(seen) << '\n';
    return 0;
}

} // namespace

int RunPdn(std::span<char* const> args)
{
    const Arguments arguments(args, {"--human", "--filter", "--games", "--seed", "--out"}, {});
    const auto& positional = arguments.Positional();
    if (positional.size() == 2 && positional[0] == "replay")
        return RunPdnReplay(positional[1], arguments);
    if (positional.size() == 2 && positional[0] == "list")
        return RunPdnList(positional[1], arguments);
    if (positional.size() == 2 && positional[0] == "index")
        return RunPdnIndex(positional[1]);
    if (positional.size() == 1 && positional[0] == "generate")
        return RunPdnGenerate(arguments);
    throw UsageError("usage: pdn replay FILE.pdn [--human B|N] | pdn list FILE.pdn [--filter TEXT] | pdn index FILE.pdn"
                     " | pdn generate --games N --out FILE [--seed S]");
}
