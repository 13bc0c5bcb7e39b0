#pragma once

#include "game/game_core.h"
#include "net/dxp/own_game.h"
#include "net/dxp_game/dxp_session.h"

#include <string>
#include <vector>

// What the session asked of the window, and the board it plays on: the
// window's game when one is given, otherwise a game of the test's, which
// the test plays as the window's turn would.
struct RecordingTable : dxp::ITable {
    void Send(const std::string& bytes) override { m_sent += bytes; }
    void Say(const std::string& line) override { m_said.push_back(line); }
    void NoteInRecord(const std::string& line) override { m_noted.push_back(line); }
    [[nodiscard]] const Position& BoardPosition() const override
    {
        return m_core != nullptr ? m_core->CurrentPosition() : m_board.CurrentPosition();
    }
    [[nodiscard]] const GameRecord& BoardRecord() const override
    {
        return m_core != nullptr ? m_core->Record() : m_board.Record();
    }
    void StartGame(Colour localColour) override
    {
        m_started.push_back(localColour);
        m_board.Begin(Position::Initial(localColour));
    }
    void TakeBackTo(std::size_t plies) override
    {
        ++m_takeBacks;
        m_board.TakeBackTo(plies);
    }
    void GameOver(const std::string& text) override { m_over.push_back(text); }
    void Drop() override { ++m_drops; }

    std::string m_sent;
    std::vector<std::string> m_said;
    std::vector<std::string> m_noted;
    std::vector<Colour> m_started;
    int m_takeBacks = 0;
    std::vector<std::string> m_over;
    int m_drops = 0;
    const GameCore* m_core = nullptr;
    dxp::OwnGame m_board;
};
