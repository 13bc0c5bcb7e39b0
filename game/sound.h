#pragma once

#include <string_view>

// The program's sounds.
enum class Sound {
    Step,     // a piece moves one step
    Capture,  // a captured piece goes to its tray
    Crowning, // a man becomes a king
    Prepare,  // the rings around a piece about to move
    TakeBack, // a move taken back
    Victory,  // the local player has won
    Defeat,   // the local player has lost
};

// The name of a sound's file, without its extension, matched whatever its case.
constexpr std::string_view SoundFileName(Sound sound)
{
    switch (sound) {
    case Sound::Step: return "mvtPion1";
    case Sound::Capture: return "prisePion1";
    case Sound::Crowning: return "dameOK";
    case Sound::Prepare: return "PREPARE";
    case Sound::TakeBack: return "RETOUR_ARRIERE";
    case Sound::Victory: return "VICTOIRE";
    case Sound::Defeat: return "DEFAITE";
    }
    return {};
}
