/*
 * Turns a signal into the bytes of a WAVE file held in memory. The samples are quantised first,
 * with dither that follows the signal's level, because the sizes in the header depend on how many
 * there are. The header and samples are then appended in file order.
 */
#include "wave_file.h"

#include "noise.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

constexpr int kBitsPerSample = 8;
constexpr int kChannels = 1;
constexpr std::uint8_t kSilence = 128;

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag)
{
    for (char c : tag)
        out.push_back(static_cast<std::uint8_t>(c));
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    // The lowest byte goes first: 22050 is 0x5622 and becomes 22 56 00 00 in four bytes. More than
    // four bytes would shift a 32-bit value too far.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> Quantise(const Signal& signal, std::uint32_t ditherSeed)
{
    constexpr double kScale = 127.0;
    // Follows the signal's level in steps of one quantum: fast up, slow down,
    // so the dither fades out some 50 ms after the sound does.
    const double release = std::exp(-1.0 / (0.05 * kSampleRate));
    SeededRandom random(ditherSeed);
    std::vector<std::uint8_t> samples;
    samples.reserve(signal.size());
    // The first and last few milliseconds are left undithered, so a file
    // always starts and ends on exact silence.
    const std::size_t quietEdge = SampleCount(0.005);
    double level = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double scaled = signal[i] * kScale;
        level = std::max(std::abs(scaled), level * release);
        const bool atEdge = i < quietEdge || signal.size() - i <= quietEdge;
        // Both numbers are drawn at the edges too, so the draws a sample gets do not depend on the
        // edge length.
        const double triangular = random.Next() - random.Next();
        // Dither has full strength from a level of two quanta upwards and shrinks below that: at
        // level 0.5 it is scaled by 0.25.
        const double dither = atEdge ? 0.0 : triangular * std::min(1.0, level / 2.0);
        const long quantised = std::lround(kSilence + scaled + dither);
        // Full scale maps to 128 - 127 = 1 and 128 + 127 = 255, symmetric around silence. Louder
        // samples are clipped here, as the cast to a byte would wrap them round.
        samples.push_back(static_cast<std::uint8_t>(std::clamp(quantised, 1L, 255L)));
    }
    return samples;
}

} // namespace

std::vector<std::uint8_t> EncodeWave(const Signal& signal, std::uint32_t ditherSeed)
{
    const std::vector<std::uint8_t> samples = Quantise(signal, ditherSeed);
    const auto dataSize = static_cast<std::uint32_t>(samples.size());
    const bool padded = dataSize % 2 != 0; // RIFF chunks are word-aligned
    constexpr std::uint32_t kFormatChunkSize = 16;
    constexpr std::uint32_t kByteRate = kSampleRate * kChannels * kBitsPerSample / 8;
    constexpr std::uint32_t kBlockAlign = kChannels * kBitsPerSample / 8;

    std::vector<std::uint8_t> out;
    out.reserve(44 + samples.size() + 1);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after its own eight bytes, including the padding. Three
    // samples give 4 + 24 + 12 = 40, in a file of 48 bytes.
    PutLittleEndian(out, 4 + (8 + kFormatChunkSize) + (8 + dataSize + (padded ? 1 : 0)), 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLittleEndian(out, kFormatChunkSize, 4);
    PutLittleEndian(out, 1, 2); // PCM
    PutLittleEndian(out, kChannels, 2);
    PutLittleEndian(out, kSampleRate, 4);
    PutLittleEndian(out, kByteRate, 4);
    PutLittleEndian(out, kBlockAlign, 2);
    PutLittleEndian(out, kBitsPerSample, 2);
    PutTag(out, "data");
    // The data size leaves out the padding byte, so a reader does not take it for a sample.
    PutLittleEndian(out, dataSize, 4);
    out.insert(out.end(), samples.begin(), samples.end());
    if (padded)
        out.push_back(0);
    return out;
}
