#include "shell/app/dxp_strength.h"

#include "engine/absolute_board.h"
#include "engine/timed_search.h"
#include "net/dxp/frame_reader.h"
#include "net/dxp/messages.h"
#include "net/dxp/own_game.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

std::string Padded(std::string name) { return name + std::string(dxp::kNameWidth - name.size(), ' '); }

// Velmor follows with black in a game of 1 minute for 50 moves; the peer
// opened with 32-28 after 4 s, and Velmor has thought 10 s so far.
class DxpStrengthTest : public ::testing::Test {
protected:
    DxpStrengthTest()
    {
        Receive(dxp::Framed("R01" + Padded("Peer") + "Z001050A"), 0ms);
        EXPECT_TRUE(m_dialogue.AnswerGameRequest(dxp::AcceptCode::Accepted, 0ms));
        Receive(dxp::Framed("M0004322800"), 4000ms);
        m_record = m_dialogue.Record();
    }

    void Receive(const std::string& bytes, dxp::Millis now)
    {
        m_dialogue.Receive(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), now);
    }

    static constexpr dxp::Millis kNow = 14000ms;
    dxp::OwnGame m_game;
    dxp::Dialogue m_dialogue{dxp::Part::Follower, "Velmor", m_game};
    GameRecord m_record;
};

// With the strong engine, its time is the window's thinking time, and it is
// told what the clock has left for Velmor's side and how many moves that
// must last, with the game's earlier positions.
TEST_F(DxpStrengthTest, TheStrongEngineHearsTheClockWithinItsThinkingTime)
{
    DxpSetupFields fields;
    fields.m_computerPlays = true;
    fields.m_level = 7;
    fields.m_secondsPerMove = 2;
    const ComputerStrength strength = DxpStrength(fields, m_dialogue, kNow, milliseconds(5000), m_record);
    ASSERT_TRUE(strength.m_strong);
    const strong::Limits& limits = strength.m_strong->m_limits;
    EXPECT_EQ(limits.moveTime, std::optional(milliseconds(5000)));
    EXPECT_EQ(limits.clockLeft, std::optional(m_dialogue.TimeLeft(Colour::Black, kNow)));
    EXPECT_EQ(limits.clockLeft, std::optional(milliseconds(50000)));
    EXPECT_EQ(limits.movesLeft, std::optional(50));
    ASSERT_EQ(strength.m_strong->m_earlier.size(), 1u);
    EXPECT_EQ(strength.m_strong->m_earlier.front(), fast::StartBoard());
}

// Without it, the set-up's level or its thinking time holds as before.
TEST_F(DxpStrengthTest, WithoutTheStrongEngineTheSetUpsStrengthHolds)
{
    DxpSetupFields fields;
    fields.m_computerPlays = true;
    fields.m_level = 7;
    const ComputerStrength byLevel = DxpStrength(fields, m_dialogue, kNow, std::nullopt, m_record);
    EXPECT_FALSE(byLevel.m_strong);
    EXPECT_EQ(byLevel.m_settings.m_level, 7);
    EXPECT_EQ(byLevel.m_thinkingTime, std::nullopt);

    fields.m_secondsPerMove = 2;
    const ComputerStrength byTime = DxpStrength(fields, m_dialogue, kNow, std::nullopt, m_record);
    EXPECT_FALSE(byTime.m_strong);
    // A fiftieth of the 50 s left, less the reserve, is shorter than the 2 s.
    EXPECT_EQ(byTime.m_thinkingTime, std::optional(MoveAllotment(50000ms, 50)));
    EXPECT_LT(*byTime.m_thinkingTime, milliseconds(2000));
}

} // namespace
