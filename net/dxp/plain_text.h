#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dxp {

// UTF-8 text as DamExchange carries it, every byte 1 to 127: a Latin letter
// with an accent or a ligature becomes its plain letters (é e, ç c, œ oe),
// any other character outside plain ASCII, and any byte that is not UTF-8,
// one '?'; a NUL would end the message, so it becomes '?' too.
std::string PlainText(std::string_view utf8);

// Text from a peer as it may be shown: every control character (a line
// break, an escape that would drive a terminal, DEL) becomes '?', so a peer
// cannot start a line that looks like the program's own.
std::string Printable(std::string_view text);

// Plain text cut into chat messages of at most `width` bytes each, so that
// no text is lost: a piece ends before the last space that fits, or at
// `width` when a word is longer; that space is not sent. An empty text is
// one empty piece.
std::vector<std::string> ChatPieces(std::string_view plain, std::size_t width);

} // namespace dxp
