#pragma once

#include "game/clock.h"
#include "game/sound_player.h"

#include <QString>

#include <map>
#include <memory>
#include <string>

class QSoundEffect;

// The program's WAVE files, found by name whatever the case. A sound heard
// "to the end" takes its length on the clock even where no audio device
// plays it, so the game keeps the same pace on every machine.
class QtSoundPlayer : public ISoundPlayer {
public:
    explicit QtSoundPlayer(IClock& clock, const QString& directory = QStringLiteral(":/sounds"));
    ~QtSoundPlayer() override;

    void PlayToEnd(Sound sound) override;
    void Start(Sound sound) override;
    void StopAll();

private:
    struct LoadedSound {
        int m_lengthMs = 0;
        std::unique_ptr<QSoundEffect> m_effect;
    };

    LoadedSound* Find(Sound sound);
    void Play(LoadedSound& sound);

    IClock& m_clock;
    std::map<std::string, LoadedSound> m_sounds; // by lower-case file name
    QSoundEffect* m_playing = nullptr;
};
