// The embedded sounds: 8-bit mono 22 050 Hz PCM of the lengths the game waits
// for, audible, unclipped and silent at both ends.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// One embedded sound: its resource name without folder or extension, and the seconds it must last.
struct SoundCase {
    const char* name;
    double seconds;
};

constexpr SoundCase kSounds[] = {
    {"mvtPion1", 0.28}, {"prisePion1", 0.28}, {"dameOK", 0.81},         {"PREPARE", 1.02},
    {"VICTOIRE", 4.80}, {"DEFAITE", 5.93},    {"RETOUR_ARRIERE", 0.58},
};

// Unsigned 8-bit samples run from 0 to 255, so the resting level is the midpoint and not zero.
constexpr std::uint8_t kSilence = 128;

// Filled by ParseWave. The zero defaults stay when parsing stops before the fmt chunk, so the
// format checks then fail as well.
struct WaveFile {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::vector<std::uint8_t> samples;
};

// Builds the number from the highest byte down, whatever the machine's own byte order: the hex
// bytes 22 56 00 00 give 0x5622, which is 22050. The caller must keep at + size within bytes.
std::uint32_t LittleEndian(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Walks the RIFF chunks as a player would, rather than assuming a 44-byte header.
::testing::AssertionResult ParseWave(const QByteArray& bytes, WaveFile& wave)
{
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE")
        return ::testing::AssertionFailure() << "not a RIFF WAVE file";
    // The size field leaves out the RIFF tag and itself, eight bytes together, so a 1000-byte file
    // must hold 992.
    if (LittleEndian(bytes, 4, 4) + 8 != static_cast<std::uint32_t>(bytes.size()))
        return ::testing::AssertionFailure() << "RIFF size does not match the file";
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const std::uint32_t size = LittleEndian(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        if (body + size > bytes.size())
            return ::testing::AssertionFailure() << "chunk " << id.constData() << " runs past the end";
        if (id == "fmt ") {
            wave.format = static_cast<std::uint16_t>(LittleEndian(bytes, body, 2));
            wave.channels = static_cast<std::uint16_t>(LittleEndian(bytes, body + 2, 2));
            wave.sampleRate = LittleEndian(bytes, body + 4, 4);
            wave.byteRate = LittleEndian(bytes, body + 8, 4);
            wave.blockAlign = static_cast<std::uint16_t>(LittleEndian(bytes, body + 12, 2));
            wave.bitsPerSample = static_cast<std::uint16_t>(LittleEndian(bytes, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return ::testing::AssertionFailure() << "data before fmt";
            wave.samples.assign(bytes.begin() + body, bytes.begin() + body + size);
            return ::testing::AssertionSuccess();
        }
        // Chunks start on even offsets, so an odd body is followed by a padding byte: a size of 5
        // moves on by 6.
        at = body + size + (size % 2);
    }
    return ::testing::AssertionFailure() << "no data chunk";
}

// Uses EXPECT because gtest's fatal ASSERT macros need a function returning void. After a failure
// the caller still gets a WaveFile, possibly without samples.
WaveFile LoadSound(const char* name)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name << " is not embedded";
    WaveFile wave;
    EXPECT_TRUE(ParseWave(file.readAll(), wave));
    return wave;
}

TEST(SoundResources, AreMonoEightBitPcmAt22050Hz)
{
    for (const SoundCase& c : kSounds) {
        SCOPED_TRACE(c.name);
        const WaveFile wave = LoadSound(c.name);
        EXPECT_EQ(wave.format, 1);
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.sampleRate, 22050u);
        EXPECT_EQ(wave.byteRate, 22050u);
        EXPECT_EQ(wave.blockAlign, 1);
        EXPECT_EQ(wave.bitsPerSample, 8);
    }
}

// The game paces moves by these lengths, so they must hold to the sample.
TEST(SoundResources, LastAsLongAsTheGameWaitsForThem)
{
    for (const SoundCase& c : kSounds) {
        SCOPED_TRACE(c.name);
        const WaveFile wave = LoadSound(c.name);
        // 0.81 s comes to 17860.5 samples, so the tolerance of one accepts 17860 or 17861.
        EXPECT_LE(std::abs(static_cast<double>(wave.samples.size()) - c.seconds * 22050.0), 1.0);
    }
}

TEST(SoundResources, AreAudibleUnclippedAndSilentAtBothEnds)
{
    for (const SoundCase& c : kSounds) {
        SCOPED_TRACE(c.name);
        const WaveFile wave = LoadSound(c.name);
        // Ends the test when loading gave no samples, because the iterators, front and back read
        // below need at least one.
        ASSERT_FALSE(wave.samples.empty());
        const auto [low, high] = std::minmax_element(wave.samples.begin(), wave.samples.end());
        EXPECT_GT(*low, 0);
        EXPECT_LT(*high, 255);
        // The larger swing counts: a low of 67 or a high of 189 lies 61 from silence and passes.
        // The bytes are promoted to int, so neither difference can wrap.
        EXPECT_GT(std::max(kSilence - *low, *high - kSilence), 60);
        // A sound that starts or stops away from the resting level is heard as a click.
        EXPECT_EQ(wave.samples.front(), kSilence);
        EXPECT_EQ(wave.samples.back(), kSilence);
    }
}

} // namespace
