#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A mono 8-bit WAVE file of `samples` samples; `format` 1 is PCM. An odd-sized
// chunk before the data checks that chunks are walked with their padding.
inline std::vector<std::uint8_t> MakeWave(std::uint32_t samples, std::uint32_t rate = 22050, std::uint16_t format = 1,
                                          bool oddChunk = false)
{
    std::vector<std::uint8_t> b;
    const auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    tag("RIFF");
    u32(0); // patched below
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(format);
    u16(1);
    u32(rate);
    u32(rate); // one byte per sample
    u16(1);
    u16(8);
    if (oddChunk) {
        tag("LIST");
        u32(3);
        b.insert(b.end(), {'a', 'b', 'c', 0});
    }
    tag("data");
    u32(samples);
    b.insert(b.end(), samples, 128);
    const std::uint32_t riff = static_cast<std::uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i)
        b[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
    return b;
}
