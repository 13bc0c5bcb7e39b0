/*
 * Plays sounds through a QtSoundPlayer on a fake clock, whose log shows the length of each wait,
 * so no test has to sit through a sound. The first test uses files written to a temporary folder,
 * the second the sounds the player finds when given no folder.
 */
#include "tests/support/core_fakes.h"
#include "view/qt_sound_player.h"
#include "wave_bytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void Write(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    QFile f(path);
    // A failure here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

TEST(QtSoundPlayer, PlaysFromItsFileWhateverTheCaseAndWaitsItsLength)
{
    QTemporaryDir dir;
    // The waits follow from the sizes: 6174 / 22.05 = 280 and 17861 / 22.05 = 810.
    Write(dir.filePath("MVTPION1.wav"), MakeWave(6174));
    Write(dir.filePath("dameok.WAV"), MakeWave(17861));
    Write(dir.filePath("PREPARE.wav"), {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
    EventLog log;
    FakeClock clock(log);
    QtSoundPlayer player(clock, dir.path());

    player.PlayToEnd(Sound::Step);
    player.PlayToEnd(Sound::Crowning);
    player.Start(Sound::Step);
    player.PlayToEnd(Sound::Prepare);  // cannot be decoded: skipped
    player.PlayToEnd(Sound::TakeBack); // missing: skipped
    // Five calls leave two waits, since Start does not wait either.
    EXPECT_EQ(log.m_events, (std::vector<std::string>{"wait 280", "wait 810"}));
}

TEST(QtSoundPlayer, TheProgramsSoundsHaveTheirLengths)
{
    EventLog log;
    FakeClock clock(log);
    QtSoundPlayer player(clock);
    const std::pair<Sound, int> sounds[] = {{Sound::Step, 280},     {Sound::Capture, 280},  {Sound::Crowning, 810},
                                            {Sound::Prepare, 1020}, {Sound::Victory, 4800}, {Sound::Defeat, 5930},
                                            {Sound::TakeBack, 580}};
    for (const auto& [sound, length] : sounds) {
        const std::string_view name = SoundFileName(sound);
        log.Clear();
        player.PlayToEnd(sound);
        ASSERT_EQ(log.m_events.size(), 1u) << name;
        // Skips the five characters of "wait " to read the number, which may be off by up to 20.
        EXPECT_NEAR(std::stoi(log.m_events[0].substr(5)), length, 20) << name;
    }
}

} // namespace
