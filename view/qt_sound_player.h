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

    void PlayToEnd(std::string_view name) override;
    void Start(std::string_view name) override;
    void StopAll();

private:
    struct Sound {
        int m_lengthMs = 0;
        std::unique_ptr<QSoundEffect> m_effect;
    };

    Sound* Find(std::string_view name);
    void Play(Sound& sound);

    IClock& m_clock;
    std::map<std::string, Sound> m_sounds; // by lower-case name
    QSoundEffect* m_playing = nullptr;
};
