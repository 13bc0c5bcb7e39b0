/*
 * Checks the conversions between UTF-8 and Windows-1252 against a small UTF-8 decoder of its own.
 * ReadCodePage first converts each of the 256 bytes alone and records which character it gives.
 * CheckCp1252Text then uses that table to judge one input twice, as received bytes and as text to
 * send. The table comes from the converter under test, so its own consistency is checked before
 * anything relies on it.
 */
#include "tests/fuzz/fuzz_checks.h"

#include "net/wire/cp1252.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

namespace {

struct ByteRange {
    unsigned char low;
    unsigned char high;
};

// Well-formed UTF-8 byte sequences, after the Unicode standard's table:
// the lead byte and the range allowed for each following byte.
struct SequenceForm {
    ByteRange lead;
    std::vector<ByteRange> rest;
};

// The narrowed second-byte ranges do the work that a plain 0x80 to 0xBF test would miss. After
// 0xE0 a byte below 0xA0 would spell a value that fits in two bytes: E0 9F BF would be 0x7FF. The
// limits after 0xED and 0xF4 keep out surrogates and values above 0x10FFFF.
const std::vector<SequenceForm>& SequenceForms()
{
    static const std::vector<SequenceForm> forms = {
        {{0x00, 0x7F}, {}},
        {{0xC2, 0xDF}, {{0x80, 0xBF}}},
        {{0xE0, 0xE0}, {{0xA0, 0xBF}, {0x80, 0xBF}}},
        {{0xE1, 0xEC}, {{0x80, 0xBF}, {0x80, 0xBF}}},
        {{0xED, 0xED}, {{0x80, 0x9F}, {0x80, 0xBF}}},
        {{0xEE, 0xEF}, {{0x80, 0xBF}, {0x80, 0xBF}}},
        {{0xF0, 0xF0}, {{0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}},
        {{0xF1, 0xF3}, {{0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}},
        {{0xF4, 0xF4}, {{0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}},
    };
    return forms;
}

bool InRange(unsigned char byte, ByteRange range) { return byte >= range.low && byte <= range.high; }

// The code points of well-formed UTF-8, or nothing.
std::optional<std::vector<char32_t>> CodePoints(std::string_view text)
{
    std::vector<char32_t> points;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        const auto form = std::find_if(SequenceForms().begin(), SequenceForms().end(),
                                       [&](const SequenceForm& f) { return InRange(lead, f.lead); });
        // The length test must come before the loop below, which reads the following bytes without
        // checking the end of the text.
        if (form == SequenceForms().end() || pos + 1 + form->rest.size() > text.size())
            return std::nullopt;
        // Strips the length marker from the lead byte: one following byte leaves 0x1F, two leave
        // 0x0F, three leave 0x07. For E2 82 AC the lead gives 2, then 0x82, then 0x20AC.
        const unsigned char leadMask =
            form->rest.empty() ? 0x7F : static_cast<unsigned char>(0x3F >> form->rest.size());
        char32_t point = lead & leadMask;
        for (std::size_t i = 0; i < form->rest.size(); ++i) {
            const auto next = static_cast<unsigned char>(text[pos + 1 + i]);
            if (!InRange(next, form->rest[i]))
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(point);
        pos += 1 + form->rest.size();
    }
    return points;
}

// What each byte of the code page reads as, and back.
struct CodePage {
    std::vector<char32_t> pointOfByte;
    std::map<char32_t, char> byteOfPoint;
    std::optional<std::string> fault; // the page itself is wrong
};

// Stops at the first fault, so pointOfByte has its 256 entries only when fault is empty. Callers
// must check fault before indexing it.
CodePage ReadCodePage()
{
    CodePage page;
    for (int byte = 0; byte < 256; ++byte) {
        const auto points = CodePoints(Cp1252ToUtf8(std::string(1, static_cast<char>(byte))));
        if (!points || points->size() != 1) {
            page.fault = "byte " + std::to_string(byte) + " does not read as one character";
            return page;
        }
        const char32_t point = points->front();
        // Outside 0x80 to 0x9F the character must have the byte's own number. Inside that range
        // any character will do, as long as no other byte gives it.
        const bool latin1 = byte < 0x80 || byte >= 0xA0;
        if (latin1 && point != static_cast<char32_t>(byte))
            page.fault = "byte " + std::to_string(byte) + " does not read as the character of the same number";
        else if (!page.byteOfPoint.emplace(point, static_cast<char>(byte)).second)
            page.fault = "two bytes read as the same character";
        if (page.fault)
            return page;
        page.pointOfByte.push_back(point);
    }
    return page;
}

// Received text: every byte reads as its own character, and sending the
// result gives the bytes back.
std::optional<std::string> CheckReceived(std::string_view bytes, const CodePage& page)
{
    const std::string utf8 = Cp1252ToUtf8(bytes);
    const auto points = CodePoints(utf8);
    if (!points)
        return "received text converts to malformed UTF-8";
    if (points->size() != bytes.size())
        return "received text does not give one character per byte";
    // The cast matters where char is signed: byte 0xE9 would otherwise become a negative index.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if ((*points)[i] != page.pointOfByte[static_cast<unsigned char>(bytes[i])])
            return "byte " + std::to_string(i) + " of received text converts unlike the same byte alone";
    if (Utf8ToCp1252(utf8) != bytes)
        return "received text does not convert back to its own bytes";
    return std::nullopt;
}

// Text to send: one byte per character, the code page's own where it has
// one and '?' elsewhere; malformed UTF-8 never gives more bytes than it had.
std::optional<std::string> CheckSent(std::string_view utf8, const CodePage& page)
{
    const std::string sent = Utf8ToCp1252(utf8);
    if (sent.size() > utf8.size())
        return "text to send grew longer in the code page";
    const auto points = CodePoints(utf8);
    // Malformed text has no agreed character count, so the length limit above is all that is asked
    // of it.
    if (!points)
        return std::nullopt;
    if (points->size() != sent.size())
        return "text to send does not give one byte per character";
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const auto known = page.byteOfPoint.find((*points)[i]);
        const char expected = known != page.byteOfPoint.end() ? known->second : '?';
        if (sent[i] != expected)
            return "character " + std::to_string(i) + " of text to send became the wrong byte";
    }
    // A '?' in the result may stand for a character that was lost, so the round trip is demanded
    // only when neither text contains one. For example C3 A9 becomes the single byte E9 and must
    // return as C3 A9.
    if (std::find(sent.begin(), sent.end(), '?') == sent.end() && std::count(utf8.begin(), utf8.end(), '?') == 0
        && Cp1252ToUtf8(sent) != utf8)
        return "text the code page can hold does not come back unchanged";
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckCp1252Text(FuzzInput bytes)
{
    // Built on the first call and reused for later inputs; a faulty page is reported whatever the
    // input is.
    static const CodePage page = ReadCodePage();
    if (page.fault)
        return page.fault;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (auto wrong = CheckReceived(text, page))
        return wrong;
    return CheckSent(text, page);
}
