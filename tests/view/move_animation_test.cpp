/*
 * Checks how a move is shown on the board: which squares and tray slots are drawn, which sounds
 * and pauses come between, and in what order. Each move goes through the core, whose drawing,
 * sounds and waits end up as text events in one shared log, so the tests compare filtered lists of
 * strings. A position has to be placed first, then the log cleared, then the move played. Two
 * tests drive the ring highlight directly on a presenter of their own. The last test replays the
 * logged drawing onto the starting board and compares it with what the rules make of the same
 * move.
 */
#include "core_fixture.h"

namespace {

// Plays one move of the side to move through the animation alone.
class AnimationTest : public CoreTest {
protected:
    // The position must already be placed. The result of PlayMove is dropped here, so a refused
    // move shows up only through the expectations that follow.
    void Animate(const CMove& move)
    {
        // Without this, events logged before the move, such as those of an earlier Animate in the
        // same test, would be counted with it.
        log.Clear();
        core.PlayMove(move);
    }
    [[nodiscard]] std::vector<std::string> Timeline() const
    {
        // Other kinds of event are filtered out, so a test that needs "start" or "ellipse" must
        // query the log itself.
        return log.Only({"play", "wait", "copy", "tray", "square"});
    }
};

TEST_F(AnimationTest, SimpleMoveIsOneStep)
{
    Place(MakePosition({{6, 1, 'B'}}));
    Animate(MakeMove({{6, 1}, {5, 2}}));
    // Squares are 37 pixels apart from (95, 70): (6,1) is at 95 + 37 = 132 and 70 + 6 * 37 = 292.
    // The square left is emptied before the landing is drawn, and both come before the sound and
    // the copy.
    EXPECT_EQ(Timeline(), (std::vector<std::string>{"square X 132,292", "square B 169,255", "play mvtPion1", "copy"}));
}

TEST_F(AnimationTest, ManEndingOnItsPromotionRowIsCrownedBeforeItIsDrawn)
{
    Place(MakePosition({{1, 2, 'B'}}));
    Animate(MakeMove({{1, 2}, {0, 3}}));
    EXPECT_EQ(Timeline(), (std::vector<std::string>{"play dameOK", "square X 169,107", "square D 206,70",
                                                    "play mvtPion1", "copy"}));
    EXPECT_EQ(At(0, 3), 'D');
    // The position holds piece lists beside its squares, so the crowning has to reach both.
    EXPECT_EQ(core.CurrentPosition().WhitePieces().front(), CPiece(PieceKind::King, 0, 3));
}

TEST_F(AnimationTest, OpponentManIsCrownedOnRowNine)
{
    Position p = MakePosition({{8, 3, 'N'}}, Colour::White, Colour::Black);
    Place(p);
    Animate(MakeMove({{8, 3}, {9, 4}}));
    EXPECT_EQ(At(9, 4), 'M');
    // The fanfare is the same for either colour; only the row differs, 0 for White and 9 for
    // Black.
    EXPECT_EQ(log.Count("play dameOK"), 1);
}

TEST_F(AnimationTest, PassingThePromotionRowMidCaptureDoesNotCrown)
{
    // (2,1) jumps (1,2) to row 0, then (1,4) back down to (2,5).
    Place(MakePosition({{2, 1, 'B'}, {1, 2, 'N'}, {1, 4, 'N'}}));
    // The first list is the path with its starting square, the second the captured squares in the
    // order they are jumped.
    Animate(MakeMove({{2, 1}, {0, 3}, {2, 5}}, {{1, 2}, {1, 4}}));
    EXPECT_EQ(At(2, 5), 'B');
    EXPECT_EQ(log.Count("play dameOK"), 0);
}

TEST_F(AnimationTest, KingNeverFanfares)
{
    Place(MakePosition({{3, 4, 'D'}}));
    Animate(MakeMove({{3, 4}, {0, 1}}));
    EXPECT_EQ(At(0, 1), 'D');
    EXPECT_EQ(log.Count("play dameOK"), 0);
}

TEST_F(AnimationTest, SingleCaptureHasNoPathPause)
{
    Place(MakePosition({{6, 1, 'B'}, {5, 2, 'N'}}));
    Animate(MakeMove({{6, 1}, {4, 3}}, {{5, 2}}));
    // The captured man leaves the board only after the landing was copied, and its removal has a
    // 300 ms wait and a sound of its own. A path of one jump has no "wait 400".
    EXPECT_EQ(Timeline(),
              (std::vector<std::string>{"square X 132,292", "square B 206,218", "play mvtPion1", "copy",
                                        "square X 169,255", "tray N 0,482", "wait 300", "play prisePion1", "copy"}));
    EXPECT_EQ(core.CurrentPosition().BottomTray(), "N");
    EXPECT_EQ(At(5, 2), 'X');
}

TEST_F(AnimationTest, TripleCapturePausesOnEveryLandingThenRemovesInCaptureOrder)
{
    // A king among the captured: the tray keeps it as a king.
    Place(MakePosition({{8, 1, 'B'}, {7, 2, 'N'}, {5, 4, 'M'}, {5, 6, 'N'}}));
    Animate(MakeMove({{8, 1}, {6, 3}, {4, 5}, {6, 7}}, {{7, 2}, {5, 4}, {5, 6}}));

    std::vector<std::string> expected;
    // Three landings of three events come first, then three removals of four, 21 events in all.
    // Squares are left out of this comparison; the next test covers their order.
    for (int step = 0; step < 3; ++step)
        for (const char* e : {"play mvtPion1", "copy", "wait 400"})
            expected.push_back(e);
    // Tray slots are 32 pixels apart, so the third piece taken stands at x = 64.
    for (const char* tray : {"tray N 0,482", "tray M 32,482", "tray N 64,482"})
        for (const std::string& e :
             {std::string(tray), std::string("wait 300"), std::string("play prisePion1"), std::string("copy")})
            expected.push_back(e);
    EXPECT_EQ(log.Only({"play", "wait", "copy", "tray"}), expected);
    EXPECT_EQ(core.CurrentPosition().BottomTray(), "NMN");
    for (const CSquare s : {CSquare{7, 2}, CSquare{5, 4}, CSquare{5, 6}})
        EXPECT_EQ(At(s.m_row, s.m_col), 'X');
    EXPECT_EQ(At(6, 7), 'B');
    EXPECT_TRUE(core.CurrentPosition().BlackPieces().empty());
}

TEST_F(AnimationTest, CapturedPiecesStayUntilThePathIsDone)
{
    Place(MakePosition({{8, 1, 'B'}, {7, 2, 'N'}, {5, 4, 'N'}}));
    Animate(MakeMove({{8, 1}, {6, 3}, {4, 5}}, {{7, 2}, {5, 4}}));
    // The first removal is drawn only after the last landing was shown.
    const std::vector<std::string> t = Timeline();
    // (4,5) is at 95 + 5 * 37 = 280 and 70 + 4 * 37 = 218; the first man taken, on (7,2), is at
    // 169,329.
    const auto lastLanding = std::find(t.begin(), t.end(), "square B 280,218");
    const auto firstRemoval = std::find(t.begin(), t.end(), "square X 169,329");
    ASSERT_NE(lastLanding, t.end());
    // Needed before the comparison: a removal that was never drawn would give end(), which comes
    // after any landing found, and the check would pass.
    ASSERT_NE(firstRemoval, t.end());
    EXPECT_LT(lastLanding, firstRemoval);
}

TEST_F(AnimationTest, OpponentCapturesFillTheTopTray)
{
    Place(MakePosition({{3, 2, 'N'}, {4, 3, 'B'}}, Colour::White, Colour::Black));
    Animate(MakeMove({{3, 2}, {5, 4}}, {{4, 3}}));
    EXPECT_EQ(core.CurrentPosition().TopTray(), "B");
    // The top tray starts at the window's corner, while the bottom one starts at y = 482.
    EXPECT_EQ(log.Count("tray B 0,0"), 1);
}

TEST_F(AnimationTest, WithoutSoundTheSoundsBecomeWaits)
{
    core.SetSoundOn(false);
    // A single capture: 280 + 300 + 270 ms of waiting, and no sound at all.
    Place(MakePosition({{6, 1, 'B'}, {5, 2, 'N'}}));
    Animate(MakeMove({{6, 1}, {4, 3}}, {{5, 2}}));
    // Compared with the same capture with sound, 280 stands in for mvtPion1 and 270 for
    // prisePion1; the 300 between them is the usual pause before a removal.
    EXPECT_EQ(log.Only({"play", "wait", "start"}), (std::vector<std::string>{"wait 280", "wait 300", "wait 270"}));

    // A promotion without sound takes no extra time.
    Place(MakePosition({{1, 2, 'B'}}));
    Animate(MakeMove({{1, 2}, {0, 1}}));
    EXPECT_EQ(log.Only({"play", "wait"}), (std::vector<std::string>{"wait 280"}));
    EXPECT_EQ(At(0, 1), 'D');
}

TEST_F(AnimationTest, RingsGrowShrinkAndGrowAgainInNineFrames)
{
    PicturePresenter picture(surface, clock, sound);
    picture.SetSoundOn(false);
    picture.RingAround({0, 9});
    // The muted chime is simply dropped, not replaced by a wait as the sounds of a move are, hence
    // one event fewer than the timeline has entries.
    EXPECT_EQ(log.Only({"copy", "wait", "start"}).size(), HighlightTimeline().size() - 1); // no chime

    std::vector<std::string> rings = log.Only({"ellipse"});
    // Three passes of eleven rings, each ring 2 pixels further out or in than the one before: 0,
    // 2, up to 20. The assertion stops the test before the indexing below could run past a shorter
    // list.
    ASSERT_EQ(rings.size(), 33u);
    // Square (0, 9) is at (428, 70): pass 0 starts on the square, pass 1 starts 20 beyond it.
    EXPECT_EQ(rings[0], "ellipse 428,70-465,107 pen(250,0,0)w3");
    EXPECT_EQ(rings[10], "ellipse 408,50-485,127 pen(250,240,0)w3");
    // The second pass shrinks, yet its colour starts again from red: the green part follows the
    // step within the pass, not the size of the ring.
    EXPECT_EQ(rings[11], "ellipse 408,50-485,127 pen(250,0,0)w3");
    EXPECT_EQ(rings[21], "ellipse 428,70-465,107 pen(250,240,0)w3");
    EXPECT_EQ(rings[22], rings[0]);
    // A copy clears the rings before k = 0, 8 and 16 of every pass, and at the end.
    const std::vector<std::string> copiesAndRings = log.Only({"copy", "ellipse"});
    EXPECT_EQ(copiesAndRings.front(), "copy");
    EXPECT_EQ(copiesAndRings.back(), "copy");
    EXPECT_EQ(std::count(copiesAndRings.begin(), copiesAndRings.end(), "copy"), 11);
}

TEST_F(AnimationTest, RingFramesLastFiftyMillisecondsIncludingWorkDone)
{
    // When drawing itself took 30 ms, only the rest of the 50 ms is waited.
    struct SlowSurface : RecordingSurface {
        SlowSurface(EventLog& log, FakeClock& clock) : RecordingSurface(log), m_clock(clock) {}
        void DrawWindowEllipse(const LogicalRect& r, const Pen& p, std::optional<Rgb> f) override
        {
            RecordingSurface::DrawWindowEllipse(r, p, f);
            // The presenter reads this same clock, so each ring costs it 10 ms of its frame.
            m_clock.Advance(10);
        }
        FakeClock& m_clock;
    } slow(log, clock);
    PicturePresenter slowPicture(slow, clock, sound);
    slowPicture.RingAround({4, 4});
    // Frames of 4, 4 and 3 rings: 40, 40 and 30 ms of drawing.
    const std::vector<std::string> waits = log.Only({"wait"});
    // In the repeated part, 50 - 40 leaves 10 for a frame of four rings and 50 - 30 leaves 20 for
    // one of three.
    EXPECT_EQ(waits, (std::vector<std::string>{"wait 50", "wait 10", "wait 10", "wait 20", "wait 10", "wait 10",
                                               "wait 20", "wait 10", "wait 10", "wait 50"}));
}

// What the animation drew, laid over the board it started from: each square
// drawn takes the code drawn on it, each tray slot drawn the piece drawn there.
struct DrawnPosition {
    Board m_board;
    Tray m_topTray;
    Tray m_bottomTray;
};

// Positions are recognised by their pixel text: "tray M 32,482" gives code M and place 32,482,
// which is then compared with the origin of each square or slot. A square that was not drawn keeps
// its old code, so a forgotten removal shows up as a difference.
DrawnPosition Replay(const Position& before, const std::vector<std::string>& drawn)
{
    DrawnPosition shown{before.Squares(), before.TopTray(), before.BottomTray()};
    for (const std::string& event : drawn) {
        const char code = event[event.find(' ') + 1];
        const std::string at = event.substr(event.rfind(' ') + 1);
        if (event.starts_with("square ")) {
            for (int i = 0; i < kBoardSize * kBoardSize; ++i)
                if (RecordingSurface::Point(SquareOrigin(i / kBoardSize, i % kBoardSize)) == at)
                    shown.m_board[i] = code;
            continue;
        }
        for (Tray* tray : {&shown.m_topTray, &shown.m_bottomTray}) {
            const bool top = tray == &shown.m_topTray;
            for (int slot = 0; slot < 20; ++slot)
                if (RecordingSurface::Point(top ? TopTraySlot(slot) : BottomTraySlot(slot)) == at) {
                    // The slot drawn must be the next free one, so with two pieces in the tray
                    // only slot 2 is accepted. EXPECT is used because a fatal assertion cannot
                    // stand in a function that returns a value.
                    EXPECT_EQ(slot, static_cast<int>(tray->size())) << "a tray fills slot after slot";
                    tray->push_back(code);
                }
        }
    }
    return shown;
}

struct ShownMoveCase {
    const char* m_name;
    Position m_position;
    CMove m_move;
};

const ShownMoveCase kShownMoves[] = {
    {"a man's triple capture, a king among the captured",
     MakePosition({{8, 1, 'B'}, {7, 2, 'N'}, {5, 4, 'M'}, {5, 6, 'N'}}),
     MakeMove({{8, 1}, {6, 3}, {4, 5}, {6, 7}}, {{7, 2}, {5, 4}, {5, 6}})},
    {"a capture that ends on the promotion row", MakePosition({{2, 1, 'B'}, {1, 2, 'N'}, {9, 8, 'N'}}),
     MakeMove({{2, 1}, {0, 3}}, {{1, 2}})},
    {"a capture that only passes the promotion row", MakePosition({{2, 1, 'B'}, {1, 2, 'N'}, {1, 4, 'N'}}),
     MakeMove({{2, 1}, {0, 3}, {2, 5}}, {{1, 2}, {1, 4}})},
    {"the opponent's capture ending on its promotion row",
     MakePosition({{7, 2, 'N'}, {8, 3, 'B'}, {0, 1, 'B'}}, Colour::White, Colour::Black),
     MakeMove({{7, 2}, {9, 4}}, {{8, 3}})},
    {"a king's flight", MakePosition({{3, 4, 'D'}, {0, 9, 'N'}}), MakeMove({{3, 4}, {0, 1}})},
    {"a king's capture far beyond the piece", MakePosition({{9, 0, 'D'}, {5, 4, 'N'}}),
     MakeMove({{9, 0}, {2, 7}}, {{5, 4}})},
};

// The picture shows the move from a copy: once it is over, what it drew is
// the position the rules' ApplyMove makes, and that is the game's position.
TEST_F(AnimationTest, WhatTheAnimationLeavesIsTheRulesPosition)
{
    for (const ShownMoveCase& c : kShownMoves) {
        SCOPED_TRACE(c.m_name);
        Place(c.m_position);
        // A copy, so that the rules' move does not alter the table entry, which Replay still needs
        // as the starting position.
        Position expected = c.m_position;
        expected.DoMove(c.m_move);
        log.Clear();
        // A refused move ends the whole test, and the trace above names the case it happened in.
        ASSERT_TRUE(core.PlayMove(c.m_move));

        const DrawnPosition drawn = Replay(c.m_position, log.Only({"square", "tray"}));
        EXPECT_EQ(drawn.m_board, expected.Squares());
        EXPECT_EQ(drawn.m_topTray, expected.TopTray());
        EXPECT_EQ(drawn.m_bottomTray, expected.BottomTray());
        const Position& played = core.CurrentPosition();
        EXPECT_EQ(played.Squares(), expected.Squares());
        // The piece lists are compared as well, since equal squares alone would not show a list
        // that had fallen out of step.
        EXPECT_EQ(played.WhitePieces(), expected.WhitePieces());
        EXPECT_EQ(played.BlackPieces(), expected.BlackPieces());
        EXPECT_EQ(played.TopTray(), expected.TopTray());
        EXPECT_EQ(played.BottomTray(), expected.BottomTray());
    }
}

} // namespace
