/*
 * Decodes one UTF-8 sequence per call; a caller walks a text by repeating it while pos is below
 * the size, which the first read requires.
 */
#include "utf8.h"

char32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t cp = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1, cp = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, cp = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, cp = lead & 0x07, smallest = 0x10000;
    } else {
        return kInvalidCodePoint;
    }
    // pos is already past the lead byte, so each failing return skips just that byte.
    if (pos + length > text.size())
        return kInvalidCodePoint;
    for (int i = 0; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return kInvalidCodePoint;
        cp = (cp << 6) | (next & 0x3F);
    }
    // C0 80 gives 0, below 0x80, hence overlong.
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kInvalidCodePoint;
    pos += length;
    return cp;
}
