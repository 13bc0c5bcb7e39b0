/*
 * Sorts pasted text into FEN or PDN by its first characters and passes it to the matching reader.
 * The helpers only narrow a view, so the caller's text must outlive what TrimmedPaste returns.
 */
#include "pasted_text.h"

#include "pdn.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view WithoutSpaces(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Unquoted(std::string_view text)
{
    // The size check keeps a lone quote from counting as both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return WithoutSpaces(text.substr(1, text.size() - 2));
    return text;
}

bool LooksLikeFen(std::string_view text)
{
    if (text.empty() || (text.front() != 'W' && text.front() != 'B' && text.front() != 'w' && text.front() != 'b'))
        return false;
    // Spaces before the colon are allowed: "W :W31" passes, "White" does not.
    return WithoutSpaces(text.substr(1)).starts_with(':');
}

} // namespace

std::string_view TrimmedPaste(std::string_view text)
{
    text = WithoutSpaces(text);
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    // Trims again, as white space may follow the byte order mark.
    return WithoutSpaces(text);
}

PastedText ReadPastedText(std::string_view text, Colour humanColour)
{
    const std::string_view trimmed = TrimmedPaste(text);
    if (const std::string_view fen = Unquoted(trimmed); LooksLikeFen(fen))
        return ParseSetupFen(fen);
    return ReadPdn(trimmed, humanColour);
}
