// Any bytes: the reader either refuses them or gives a game that writes back
// to a file it reads identically, with pieces only on dark squares.
#include "record/saved_game.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto game = ParseGameFile(bytes);
    if (!game)
        return 0;
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            if ((game->m_board[r * kBoardSize + c] == '_') == IsDarkSquare(r, c))
                std::abort();
    if (game->m_level < 1 || game->m_level > 99)
        std::abort();
    const auto again = ParseGameFile(WriteGameFile(*game));
    if (!again || !(*again == *game))
        std::abort();
    return 0;
}
