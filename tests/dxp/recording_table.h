#pragma once

#include "net/dxp_game/dxp_session.h"

#include <string>
#include <vector>

// What the session asked of the window.
struct RecordingTable : dxp::ITable {
    void Send(const std::string& bytes) override { m_sent += bytes; }
    void Say(const std::string& line) override { m_said.push_back(line); }
    void NoteInRecord(const std::string& line) override { m_noted.push_back(line); }
    void StartGame(Colour localColour) override { m_started.push_back(localColour); }
    void TakeBack() override { ++m_takeBacks; }
    void GameOver(const std::string& text) override { m_over.push_back(text); }
    void Drop() override { ++m_drops; }

    std::string m_sent;
    std::vector<std::string> m_said;
    std::vector<std::string> m_noted;
    std::vector<Colour> m_started;
    int m_takeBacks = 0;
    std::vector<std::string> m_over;
    int m_drops = 0;
};
