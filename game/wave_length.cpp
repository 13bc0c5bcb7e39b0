/*
 * Walks the chunks of a RIFF/WAVE file for the byte rate and the size of the sound data, and
 * divides one by the other to get the playing time.
 */
#include "wave_length.h"

#include <cstring>

namespace {

std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at)
{
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16
           | std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t Le16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// The caller makes sure that four bytes are there from `at`.
bool TagIs(std::span<const std::uint8_t> b, std::size_t at, const char* tag)
{
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

} // namespace

std::optional<int> WaveLengthMs(std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t kChunkHeader = 8;
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE"))
        return std::nullopt;

    std::uint32_t byteRate = 0;
    std::optional<std::uint32_t> dataBytes;
    std::size_t at = 12;
    while (at + kChunkHeader <= bytes.size()) {
        const std::uint32_t size = Le32(bytes, at + 4);
        const std::size_t body = at + kChunkHeader;
        if (TagIs(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size() || Le16(bytes, body) != 1)
                return std::nullopt; // only plain PCM is played
            byteRate = Le32(bytes, body + 8);
        } else if (TagIs(bytes, at, "data")) {
            // A chunk that claims more than the file holds counts only for the bytes present.
            dataBytes = std::min<std::size_t>(size, bytes.size() - body);
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1u);
    }
    if (byteRate == 0 || !dataBytes)
        return std::nullopt;
    // Multiplied in 64 bits, as 5,000,000 bytes times 1000 no longer fits 32; 176400 bytes at
    // 88200 a second give 2000 ms.
    return static_cast<int>(std::uint64_t(*dataBytes) * 1000 / byteRate);
}
