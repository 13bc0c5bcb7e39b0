/*
 * Reads the same bytes as a FEN and as a PDN game and checks that whatever is accepted survives
 * being written and read again. A refusal passes as long as it carries a reason. Each format is
 * read with White and with Black at the bottom, since the side shown there must not change the
 * content.
 */
#include "tests/fuzz/fuzz_checks.h"

#include "record/fen.h"
#include "record/pdn.h"

#include <string_view>

namespace {

// Accepted as FEN: written back, it reads as the same position.
std::optional<std::string> CheckFen(std::string_view text)
{
    const Parsed<Position> position = ParseFen(text, Colour::White);
    if (!position)
        return position.m_error.empty() ? std::optional<std::string>("a FEN was refused without a reason")
                                        : std::nullopt;
    const std::string written = WriteFen(*position.m_value);
    // Read with the other colour at the bottom on purpose: equal texts then show that the FEN does
    // not depend on the view.
    const Parsed<Position> again = ParseFen(written, Colour::Black);
    if (!again)
        return "the FEN written back, " + written + ", is refused: " + again.m_error;
    if (WriteFen(*again.m_value) != written)
        return "the FEN " + written + " reads back as another position with Black at the bottom";
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckPdnBytes(FuzzInput bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (auto wrong = CheckFen(text))
        return wrong;
    const Parsed<GameRecord> game = ReadPdn(text, Colour::White);
    const Parsed<GameRecord> turned = ReadPdn(text, Colour::Black);
    // Both readings must agree on acceptance and on the error text, so testing game alone below
    // also covers turned.
    if (static_cast<bool>(game) != static_cast<bool>(turned) || game.m_error != turned.m_error)
        return "the game reads differently with Black at the bottom";
    if (!game)
        return game.m_error.empty() ? std::optional<std::string>("a game was refused without a reason") : std::nullopt;
    // The first reading is turned to Black's view before comparing, because the two records hold
    // the board from opposite sides.
    if (!turned.m_value->SameGame(game.m_value->SeenBy(Colour::Black)))
        return "the game read with Black at the bottom is not the same game turned";
    const std::string written = WritePdn(*game.m_value, TagsOf(*game.m_value, PdnTags{}));
    const Parsed<GameRecord> again = ReadPdn(written, Colour::White);
    if (!again)
        return "the game written back does not read: " + again.m_error;
    if (!again.m_value->SameGame(*game.m_value))
        return "the game written back reads as another game";
    // Catches differences in the text that SameGame does not report.
    if (WritePdn(*again.m_value, TagsOf(*again.m_value, PdnTags{})) != written)
        return "writing the game twice gives different texts";
    if (ResultOf(*again.m_value) != ResultOf(*game.m_value))
        return "the game written back reads with another result";
    return std::nullopt;
}
