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
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

TEST(QtSoundPlayer, PlaysByNameWhateverTheCaseAndWaitsItsLength)
{
    QTemporaryDir dir;
    Write(dir.filePath("mvtPion1.wav"), MakeWave(6174));
    Write(dir.filePath("dameOK.WAV"), MakeWave(17861));
    Write(dir.filePath("PREPARE.wav"), {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
    EventLog log;
    FakeClock clock(log);
    QtSoundPlayer player(clock, dir.path());

    player.PlayToEnd("MVTPION1");
    player.PlayToEnd("dameok");
    player.Start("mvtPion1");
    player.PlayToEnd("PREPARE");        // cannot be decoded: skipped
    player.PlayToEnd("RETOUR_ARRIERE"); // missing: skipped
    EXPECT_EQ(log.m_events, (std::vector<std::string>{"wait 280", "wait 810"}));
}

TEST(QtSoundPlayer, TheProgramsSoundsHaveTheirLengths)
{
    EventLog log;
    FakeClock clock(log);
    QtSoundPlayer player(clock);
    const std::pair<const char*, int> sounds[] = {{"mvtPion1", 280},      {"prisePion1", 280}, {"dameOK", 810},
                                                  {"PREPARE", 1020},      {"VICTOIRE", 4800},  {"DEFAITE", 5930},
                                                  {"RETOUR_ARRIERE", 580}};
    for (const auto& [name, length] : sounds) {
        log.Clear();
        player.PlayToEnd(name);
        ASSERT_EQ(log.m_events.size(), 1u) << name;
        EXPECT_NEAR(std::stoi(log.m_events[0].substr(5)), length, 20) << name;
    }
}

} // namespace
