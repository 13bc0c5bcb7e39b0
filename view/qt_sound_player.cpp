/*
 * Loads the playable WAV files of a directory once, at construction, and plays them by lower-case
 * name, one at a time. PlayToEnd waits on the clock for the length read from the file, while Start
 * returns at once. Both pass silently over a sound that was not loaded.
 */
#include "qt_sound_player.h"

#include "game/wave_length.h"

#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// A resource path such as ":/sounds/a.wav" becomes "qrc:/sounds/a.wav", the form a URL needs;
// other paths are plain files.
QUrl SourceUrl(const QString& path)
{
    return path.startsWith(u':') ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
}

} // namespace

QtSoundPlayer::QtSoundPlayer(IClock& clock, const QString& directory) : m_clock(clock)
{
    const QDir dir(directory);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files)) {
        if (file.suffix().compare(QStringLiteral("wav"), Qt::CaseInsensitive) != 0)
            continue;
        QFile f(file.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = f.readAll();
        const auto length = WaveLengthMs(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                   static_cast<std::size_t>(bytes.size())));
        if (!length)
            continue; // cannot be played: skipped like a missing sound
        // Loaded now, so that the first play does not wait for the decoder.
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(SourceUrl(file.filePath()));
        // Names that differ only in the case of A to Z share one key, and the file read later
        // replaces the earlier.
        m_sounds[Lower(file.completeBaseName().toStdString())] = LoadedSound{*length, std::move(effect)};
    }
}

QtSoundPlayer::~QtSoundPlayer() = default;

QtSoundPlayer::LoadedSound* QtSoundPlayer::Find(Sound sound)
{
    const auto it = m_sounds.find(Lower(SoundFileName(sound)));
    return it == m_sounds.end() ? nullptr : &it->second;
}

void QtSoundPlayer::Play(LoadedSound& sound)
{
    // m_playing only borrows an effect owned by m_sounds, which is filled in the constructor
    // alone, so the pointer stays valid.
    if (m_playing != nullptr)
        m_playing->stop();
    m_playing = sound.m_effect.get();
    m_playing->play();
}

void QtSoundPlayer::PlayToEnd(Sound which)
{
    if (LoadedSound* sound = Find(which)) {
        Play(*sound);
        m_clock.WaitMs(sound->m_lengthMs);
    }
}

void QtSoundPlayer::Start(Sound which)
{
    if (LoadedSound* sound = Find(which))
        Play(*sound);
}

void QtSoundPlayer::StopAll()
{
    if (m_playing != nullptr)
        m_playing->stop();
    m_playing = nullptr;
}
