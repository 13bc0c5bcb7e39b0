/*
 * Checks what the core draws and restores, mostly through the event log. Each test clears the log
 * just before the action it examines, so the events compared come from that action alone. The last
 * test also reads the core's state back after a load.
 */
#include "core_fixture.h"

namespace {

TEST_F(CoreTest, PictureIsFrameThenSquaresThenTraysThenSelection)
{
    core.SetUpNewGame();
    Place(WithTrays(core.CurrentPosition(), std::string(20, 'B'), "NMND"));
    Click({6, 1});
    log.Clear();
    core.OnDraw();

    const std::vector<std::string>& e = log.m_events;
    // After create and frame, the squares fill entries 2 to 101, the 20 + 4 tray pieces 102 to
    // 125, and the selection 126 to 129.
    ASSERT_EQ(e.size(), 2u + 100u + 24u + 4u + 1u);
    EXPECT_EQ(e[0], "create");
    EXPECT_EQ(e[1], "frame 60,30");
    EXPECT_EQ(e[2], "square _ 95,70");
    EXPECT_EQ(e[3], "square N 132,70");
    // Squares are 37 apart: 95 + 9 * 37 = 428 and 70 + 9 * 37 = 403.
    EXPECT_EQ(e[101], "square _ 428,403"); // (9, 9)
    EXPECT_EQ(e[102], "tray B 0,0");
    EXPECT_EQ(e[121], "tray B 608,0"); // the twentieth entry ends at x 640
    EXPECT_EQ(e[122], "tray N 0,482");
    EXPECT_EQ(e[125], "tray D 96,482");
    EXPECT_EQ(e[126], "picture-outline 131,291 41 (30,140,0)(0,150,50)");
    EXPECT_EQ(e.back(), "copy");

    // The picture is kept from one paint to the next.
    log.Clear();
    core.OnDraw();
    EXPECT_EQ(log.m_events.front(), "frame 60,30");
}

TEST_F(CoreTest, DarkBoardSwapsTheImagesAndRepaints)
{
    log.Clear();
    core.SetDarkBoard(true);
    EXPECT_TRUE(core.DarkBoard());
    core.SetDarkBoard(false);
    EXPECT_EQ(log.m_events, (std::vector<std::string>{"images dark", "repaint", "images normal", "repaint"}));
}

TEST_F(CoreTest, SavedGameRoundTripsAndResetsThePlay)
{
    core.SetUpNewGame();
    core.SetLevel(7, {true, false});
    PlayerMoves({6, 1}, {5, 2});
    const SavedGame saved = core.CurrentSavedGame();
    EXPECT_EQ(saved.m_level, 7);
    EXPECT_EQ(saved.m_aggressive, 'a');

    // Colour, level and selection all change here, so the checks after the load cannot pass on
    // leftover state.
    core.SetHumanColour(Colour::Black);
    core.SetUpNewGame();
    core.SetLevel(3, {});
    Click({6, 1});
    log.Clear();
    core.InstallSavedGame(saved);
    EXPECT_EQ(log.m_events, std::vector<std::string>{"discard"});
    EXPECT_EQ(core.CurrentSavedGame(), saved);
    EXPECT_EQ(core.CurrentPosition().HumanColour(), Colour::White);
    EXPECT_EQ(core.CurrentPosition().OpponentColour(), Colour::Black);
    EXPECT_EQ(core.CurrentPosition().SideToMove(), Colour::White);
    EXPECT_EQ(core.MoveCount(), 0);
    EXPECT_FALSE(core.IsMovePending());
    EXPECT_FALSE(core.Input().IsSelected());
    EXPECT_EQ(core.Level(), 7);
    EXPECT_TRUE(SameMoves(core.LegalMoves(), ComputeLegalMoves(core.CurrentPosition())));
}

} // namespace
