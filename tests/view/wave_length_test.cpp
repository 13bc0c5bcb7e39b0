/*
 * Checks WaveLengthMs on files that MakeWave builds in memory: milliseconds for playable data,
 * nullopt for what must be refused.
 */
#include "game/wave_length.h"
#include "wave_bytes.h"

#include <gtest/gtest.h>

namespace {

TEST(WaveLength, ComesFromTheDataSizeAndTheByteRate)
{
    EXPECT_EQ(WaveLengthMs(MakeWave(6174)), 280);   // 0.28 s at 22 050 Hz
    EXPECT_EQ(WaveLengthMs(MakeWave(22491)), 1020); // 1.02 s
    EXPECT_EQ(WaveLengthMs(MakeWave(11025, 22050, 1, true)), 500);
}

TEST(WaveLength, RefusesWhatCannotBePlayed)
{
    std::vector<std::uint8_t> notRiff = MakeWave(100);
    notRiff[0] = 'X';
    EXPECT_EQ(WaveLengthMs(notRiff), std::nullopt);
    EXPECT_EQ(WaveLengthMs(MakeWave(100, 22050, 3)), std::nullopt); // floating point samples
    std::vector<std::uint8_t> noData = MakeWave(0);
    // 36 bytes keep the RIFF header (12) and the fmt chunk (8 + 16), ending just before the data
    // chunk.
    noData.resize(36);
    EXPECT_EQ(WaveLengthMs(noData), std::nullopt);
    EXPECT_EQ(WaveLengthMs(std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}), std::nullopt);
    // A zero byte rate gives no length to compute.
    EXPECT_EQ(WaveLengthMs(MakeWave(100, 0)), std::nullopt);
}

TEST(WaveLength, TruncatedDataCountsOnlyWhatIsThere)
{
    std::vector<std::uint8_t> cut = MakeWave(22050);
    // The header still declares 22050 bytes, but 11025 remain.
    cut.resize(cut.size() - 11025);
    EXPECT_EQ(WaveLengthMs(cut), 500);
}

} // namespace
