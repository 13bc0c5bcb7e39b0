/*
 * Prepares text for and from a peer. PlainText brings UTF-8 down to ASCII, ChatPieces then cuts
 * such text by bytes, which is possible because one character is one byte by then, and Printable
 * masks control characters in what is shown.
 */
#include "plain_text.h"

#include "net/wire/utf8.h"

#include <array>

namespace dxp {

namespace {

// The table below is indexed by code point less this value: é, U+00E9, is entry 0x29, "e".
constexpr char32_t kFirstMapped = 0xC0;

// The plain letters of U+00C0 to U+017F, in order; "" where the character
// is no letter (× and ÷).
constexpr std::array<std::string_view, 0x180 - kFirstMapped> kPlainLetters{
    // U+00C0
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I", //
    "D", "N", "O", "O", "O", "O", "O", "", "O", "U", "U", "U", "U", "Y", "TH", "ss", //
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i", //
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",  //
    // U+0100
    "A", "a", "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d",   //
    "D", "d", "E", "e", "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",   //
    "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i",   //
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L", "l", "L", "l", "L", "l", "L", //
    "l", "L", "l", "N", "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o",   //
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s", //
    "S", "s", "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",   //
    "U", "u", "U", "u", "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",   //
};

} // namespace

std::string PlainText(std::string_view utf8)
{
    std::string plain;
    // Enough for the whole result: a mapped letter takes two bytes in UTF-8 and gives at most two
    // here.
    plain.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, pos);
        if (c >= 1 && c <= 0x7F)
            plain.push_back(static_cast<char>(c));
        else if (c >= kFirstMapped && c < kFirstMapped + kPlainLetters.size()
                 && !kPlainLetters[c - kFirstMapped].empty())
            plain += kPlainLetters[c - kFirstMapped];
        else
            plain.push_back('?');
    }
    return plain;
}

// Needs a width of at least 1, since a cut of no bytes would never shorten the text.
std::vector<std::string> ChatPieces(std::string_view plain, std::size_t width)
{
    std::vector<std::string> pieces;
    while (plain.size() > width) {
        // The search includes index `width` itself, so a full piece may end right before a space:
        // "hello world" at width 5 gives "hello" and "world".
        const std::size_t space = plain.rfind(' ', width);
        // A space at index 0 does not count, as cutting there would make an empty piece.
        const bool atSpace = space != std::string_view::npos && space > 0;
        const std::size_t end = atSpace ? space : width;
        pieces.emplace_back(plain.substr(0, end));
        plain.remove_prefix(atSpace ? end + 1 : end);
    }
    if (!plain.empty() || pieces.empty())
        pieces.emplace_back(plain);
    return pieces;
}

std::string Printable(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that UTF-8 bytes above 127 do not compare as negative and turn into '?'.
        const auto byte = static_cast<unsigned char>(c);
        shown.push_back(byte < 32 || byte == 127 ? '?' : c);
    }
    return shown;
}

} // namespace dxp
