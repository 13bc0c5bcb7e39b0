#include "core_fixture.h"
#include "game/hit_test.h"

namespace {

struct HitCase {
    int m_x;
    int m_y;
    int m_width;
    int m_height;
    CSquare m_expected;
};

class HitTestTable : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTestTable, MapsWindowPixelsToSquares)
{
    const HitCase c = GetParam();
    EXPECT_EQ(HitTest(c.m_x, c.m_y, c.m_width, c.m_height), c.m_expected);
}

constexpr CSquare kOff{10, 10};

INSTANTIATE_TEST_SUITE_P(
    Boundaries, HitTestTable,
    ::testing::Values(HitCase{94, 70, 800, 520, {0, 0}},                                    // lx 94 is column 0
                      HitCase{93, 70, 800, 520, kOff},                                      // just left of the band
                      HitCase{95, 68, 800, 520, {0, 0}},                                    // ly 68 and 69 are row 0
                      HitCase{95, 67, 800, 520, kOff}, HitCase{464, 439, 800, 520, {9, 9}}, // the board's last pixel
                      HitCase{465, 100, 800, 520, {0, 10}}, HitCase{100, 440, 800, 520, {10, 0}},
                      HitCase{100, 441, 800, 520, {10, 0}}, HitCase{100, 442, 800, 520, kOff},
                      HitCase{466, 100, 800, 520, kOff}, HitCase{131, 106, 800, 520, {0, 0}}, // a square's last pixel
                      HitCase{132, 107, 800, 520, {1, 1}},
                      // Twice the size: every logical pixel is two window pixels.
                      HitCase{188, 140, 1600, 1040, {0, 0}}, HitCase{187, 140, 1600, 1040, kOff},
                      HitCase{929, 879, 1600, 1040, {9, 9}}, HitCase{930, 879, 1600, 1040, {9, 10}},
                      // Stretched vertically only.
                      HitCase{94, 140, 800, 1040, {0, 0}}, HitCase{94, 135, 800, 1040, kOff},
                      HitCase{-5, -5, 800, 520, kOff}, HitCase{100, 100, 0, 0, kOff}));

TEST_F(CoreTest, HoverOutlinesOnlyPiecesThatCanMove)
{
    core.SetUpNewGame();
    core.OnDraw();
    log.Clear();
    Hover({6, 1});
    EXPECT_EQ(log.Only({"window-outline"}),
              (std::vector<std::string>{
                  "window-outline 131,291 41 (240,30,0)(250,0,50)", "window-outline 132,292 39 (180,0,0)(230,0,50)",
                  "window-outline 133,293 37 (210,0,50)(210,0,0)", "window-outline 134,294 35 (230,0,0)(180,0,50)"}));
    EXPECT_EQ(core.Input().CandidateMoves().size(), 2u);

    // A man of the second row cannot move: the previous outline is cleared, none drawn.
    log.Clear();
    Hover({7, 0});
    EXPECT_EQ(log.Only({"copy", "window-outline"}), std::vector<std::string>{"copy"});
    EXPECT_TRUE(core.Input().CandidateMoves().empty());
    Click({7, 0});
    EXPECT_FALSE(core.Input().IsSelected());
}

TEST_F(CoreTest, PointerBeyondTheRefreshLimitsKeepsOldOutlines)
{
    // Twice the size: the board's right part lies beyond window x 550.
    core.OnSize(1600, 1040);
    core.SetUpNewGame();
    Place(MakePosition({{3, 2, 'B'}, {3, 8, 'B'}}));
    core.OnDraw();
    log.Clear();
    core.OnMouseMove(376, 400); // over (3, 2)
    EXPECT_EQ(log.Count("copy"), 1);
    EXPECT_EQ(core.Input().HoveredSquare(), CSquare(3, 2));
    log.Clear();
    core.OnMouseMove(820, 400); // over (3, 8)
    EXPECT_EQ(log.Count("copy"), 0);
    EXPECT_EQ(log.Only({"window-outline"}).size(), 4u);
    EXPECT_EQ(core.Input().HoveredSquare(), CSquare(3, 2));
    core.OnMouseMove(300, 300); // back within the limits, over another square
    EXPECT_EQ(log.Count("copy"), 1);
}

TEST_F(CoreTest, TwoClicksMakeAMoveWithOneSnapshot)
{
    core.SetUpNewGame();
    core.OnDraw();
    Click({6, 3});
    EXPECT_TRUE(core.Input().IsSelected());
    EXPECT_EQ(core.Input().Selection(), CSquare(6, 3));
    EXPECT_TRUE(core.History().IsEmpty());
    log.Clear();
    core.OnDraw();
    // The green outline is part of the picture, after the squares.
    const std::vector<std::string> picture = log.Only({"square", "picture-outline", "copy"});
    ASSERT_EQ(picture.size(), 105u);
    EXPECT_EQ(picture[100], "picture-outline 205,291 41 (30,140,0)(0,150,50)");
    EXPECT_EQ(picture[103], "picture-outline 208,294 35 (0,130,0)(0,80,50)");
    EXPECT_EQ(picture[104], "copy");

    log.Clear();
    Hover({5, 4});
    EXPECT_EQ(log.Only({"window-outline"}).size(), 4u); // a destination is outlined
    core.OnLButtonDown(SquareCentre({5, 4}).m_x, SquareCentre({5, 4}).m_y);
    EXPECT_EQ(core.History().Size(), 1u);
    EXPECT_TRUE(core.IsMovePending());
    EXPECT_EQ(core.MoveCount(), 1);
    EXPECT_FALSE(core.Input().IsSelected());
    ASSERT_TRUE(core.ChosenMove());
    EXPECT_EQ(core.ChosenMove()->To(), CSquare(5, 4));
    EXPECT_EQ(core.CurrentPosition().Squares()[core.ChosenMove()->From().Index()], 'B');
    EXPECT_EQ(log.Count("repaint"), 1);
    // The snapshot holds the position before the move.
    Position restored = core.CurrentPosition();
    MoveHistory history = core.History();
    history.PopInto(restored);
    EXPECT_EQ(restored.Squares()[6 * 10 + 3], 'B');
}

TEST_F(CoreTest, InvalidSecondClickOnlyCancels)
{
    core.SetUpNewGame();
    Click({6, 3});
    for (const CSquare target : {CSquare{4, 5}, CSquare{6, 5}, CSquare{10, 10}}) {
        log.Clear();
        if (target == CSquare{10, 10})
            core.OnLButtonDown(700, 300);
        else
            Click(target);
        EXPECT_FALSE(core.Input().IsSelected());
        EXPECT_FALSE(core.IsMovePending());
        EXPECT_EQ(log.Count("repaint"), 1);
        Click({6, 3});
    }
    EXPECT_TRUE(core.History().IsEmpty());
    EXPECT_EQ(core.MoveCount(), 0);
}

TEST_F(CoreTest, FirstClickIgnoredOnEmptySquaresAndTheOpponent)
{
    core.SetUpNewGame();
    Click({5, 0});
    EXPECT_FALSE(core.Input().IsSelected());
    Click({3, 0});
    EXPECT_FALSE(core.Input().IsSelected());
    // After hovering a piece that can move, a click elsewhere does not select with its moves.
    Hover({6, 1});
    core.OnLButtonDown(SquareCentre({7, 0}).m_x, SquareCentre({7, 0}).m_y);
    EXPECT_FALSE(core.Input().IsSelected());
}

TEST_F(CoreTest, CompulsoryCaptureLimitsSelectionAndDestinations)
{
    core.SetUpNewGame();
    Place(MakePosition({{6, 1, 'B'}, {6, 5, 'B'}, {5, 6, 'N'}, {3, 6, 'N'}}));
    Click({6, 1});
    EXPECT_FALSE(core.Input().IsSelected()); // it has only simple moves
    Click({6, 5});
    ASSERT_TRUE(core.Input().IsSelected());
    Click({4, 7}); // the end of a single capture, when a double one exists
    EXPECT_FALSE(core.IsMovePending());
    Click({6, 5});
    Click({2, 5});
    EXPECT_TRUE(core.IsMovePending());
}

TEST_F(CoreTest, CaptureLoopEndsOnItsOwnStartingSquare)
{
    // A king that jumps four men round a square comes back where it started.
    core.SetUpNewGame();
    Place(MakePosition({{5, 2, 'D'}, {4, 3, 'N'}, {2, 3, 'N'}, {2, 1, 'N'}, {4, 1, 'N'}}));
    const MoveList moves = core.LegalMoves();
    ASSERT_FALSE(moves.empty());
    ASSERT_EQ(moves.front().m_captured.size(), 4u);
    const auto loop = std::find_if(moves.begin(), moves.end(), [](const CMove& m) { return m.To() == CSquare(5, 2); });
    ASSERT_NE(loop, moves.end());
    Click({5, 2});
    ASSERT_TRUE(core.Input().IsSelected());
    // Round the loop either way: the choice is shown first, then the same
    // square again takes the first way.
    Click({5, 2});
    EXPECT_EQ(core.Input().RouteChoiceEnd(), CSquare(5, 2));
    Click({5, 2});
    EXPECT_TRUE(core.IsMovePending());
    ASSERT_TRUE(core.ChosenMove());
    EXPECT_EQ(core.ChosenMove()->To(), CSquare(5, 2));
}

TEST_F(CoreTest, TwoRoutesToOneSquarePlayTheFirstListed)
{
    core.SetUpNewGame();
    // The king may land on (4,3) or (3,4) after the first jump; both end on (1,6).
    Place(MakePosition({{7, 0, 'D'}, {5, 2, 'N'}, {2, 5, 'N'}}));
    const auto endsOn16 = [](const CMove& m) { return m.To() == CSquare(1, 6); };
    ASSERT_GE(std::count_if(core.LegalMoves().begin(), core.LegalMoves().end(), endsOn16), 2);
    Click({7, 0});
    Click({1, 6});
    Click({1, 6});
    ASSERT_TRUE(core.IsMovePending());
    const auto first = std::find_if(core.LegalMoves().begin(), core.LegalMoves().end(), endsOn16);
    ASSERT_TRUE(core.ChosenMove());
    EXPECT_TRUE(SameMove(*core.ChosenMove(), *first));
}

// The king on (2,3) takes three men either way round and ends on (0,5) both
// times: over (3,4), (4,7), (1,6) landing on (5,6) and (3,8), or over (3,4),
// (3,6), (1,6) landing on (4,5) and (2,7).
class RouteChoice : public CoreTest {
protected:
    RouteChoice()
    {
        core.SetUpNewGame();
        Place(MakePosition({{2, 3, 'D'}, {1, 6, 'N'}, {3, 4, 'N'}, {3, 6, 'N'}, {4, 7, 'N'}}));
        // The computer does not answer, so the board stays as the route left it.
        search.m_script = [](const Position&) { return SearchOutcome{}; };
    }
    void SetUp() override
    {
        ASSERT_EQ(core.LegalMoves().size(), 2u);
        ASSERT_EQ(core.LegalMoves()[0].m_path, MakeMove({{2, 3}, {5, 6}, {3, 8}, {0, 5}}).m_path);
        ASSERT_EQ(core.LegalMoves()[1].m_path, MakeMove({{2, 3}, {4, 5}, {2, 7}, {0, 5}}).m_path);
    }
    [[nodiscard]] int OutlinesDrawn(std::string_view kind) const
    {
        return static_cast<int>(log.Only({std::string(kind)}).size());
    }
    // Whichever route was played, the man it left standing.
    [[nodiscard]] CSquare ManLeft() const { return At(4, 7) == 'N' ? CSquare(4, 7) : CSquare(3, 6); }
};

TEST_F(RouteChoice, AClickOnTheSharedEndShowsTheChoiceThenASecondPlaysTheFirstListed)
{
    Click({2, 3});
    core.OnDraw();
    log.Clear();
    Click({0, 5});
    EXPECT_TRUE(core.Input().IsSelected());
    EXPECT_FALSE(core.IsMovePending());
    EXPECT_TRUE(core.History().IsEmpty());
    EXPECT_EQ(log.Count("repaint"), 1);

    // The paint shows the choice beside the board and outlines, in the
    // picture, the four landings that tell the routes apart.
    log.Clear();
    core.OnDraw();
    const std::vector<std::string> texts = log.Only({"text"});
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "text 560,90 Deux prises possibles:");
    EXPECT_EQ(texts[1], "text 560,105 cliquez une case de passage,");
    EXPECT_EQ(texts[3], "text 560,135 (ses cases de passage en violet).");
    EXPECT_EQ(core.Input().PassagesOfTheChoice(), (std::vector<CSquare>{{5, 6}, {3, 8}, {4, 5}, {2, 7}}));
    const std::vector<std::string> outlines = log.Only({"picture-outline"});
    ASSERT_EQ(outlines.size(), 4u + 4u * 4u); // the selected piece, then each passage
    // The first route's passages in violet, the other's in gold.
    const auto outerRing = [](const CSquare& square, const char* colours) {
        const LogicalPoint at = SquareOrigin(square);
        return "picture-outline " + std::to_string(at.m_x - 1) + "," + std::to_string(at.m_y - 1) + " 41 " + colours;
    };
    EXPECT_EQ(outlines[4], outerRing({5, 6}, "(190,80,255)(150,40,220)"));
    EXPECT_EQ(outlines[8], outerRing({3, 8}, "(190,80,255)(150,40,220)"));
    EXPECT_EQ(outlines[12], outerRing({4, 5}, "(255,200,0)(230,160,0)"));
    EXPECT_EQ(outlines[16], outerRing({2, 7}, "(255,200,0)(230,160,0)"));

    // The pointer's copies of the picture do not take the line away.
    log.Clear();
    Hover({7, 0});
    EXPECT_EQ(log.Only({"text"}).size(), 4u);

    Click({0, 5});
    ASSERT_TRUE(core.IsMovePending());
    EXPECT_EQ(core.History().Size(), 1u);
    core.OnDraw();
    EXPECT_EQ(At(0, 5), 'D');
    EXPECT_EQ(ManLeft(), CSquare(3, 6));
    log.Clear();
    core.OnDraw();
    EXPECT_TRUE(log.Only({"text"}).empty());
}

struct LandingChoice {
    CSquare m_landing;
    CSquare m_manLeft;
    friend void PrintTo(const LandingChoice& c, std::ostream* out)
    {
        *out << "via (" << int{c.m_landing.m_row} << "," << int{c.m_landing.m_col} << ")";
    }
};

class ChosenLanding : public RouteChoice, public ::testing::WithParamInterface<LandingChoice> {
protected:
    void ExpectTheRouteThrough(const LandingChoice& choice)
    {
        ASSERT_TRUE(core.IsMovePending());
        EXPECT_FALSE(core.Input().IsSelected());
        EXPECT_EQ(core.History().Size(), 1u);
        core.OnDraw();
        EXPECT_EQ(At(0, 5), 'D');
        EXPECT_EQ(ManLeft(), choice.m_manLeft);
        EXPECT_EQ(core.CurrentPosition().BottomTray(), "NNN");
    }
};

TEST_P(ChosenLanding, AfterTheChoiceIsShownAPassageSquarePlaysItsRoute)
{
    const LandingChoice choice = GetParam();
    Click({2, 3});
    Click({0, 5});
    core.OnDraw();
    log.Clear();
    Hover(choice.m_landing);
    EXPECT_EQ(OutlinesDrawn("window-outline"), 4); // open: outlined in red
    Click(choice.m_landing);
    ExpectTheRouteThrough(choice);
}

TEST_P(ChosenLanding, APassageSquareClickedAtOncePlaysItsRoute)
{
    const LandingChoice choice = GetParam();
    Click({2, 3});
    Click(choice.m_landing);
    ExpectTheRouteThrough(choice);
}

INSTANTIATE_TEST_SUITE_P(EitherRoute, ChosenLanding,
                         ::testing::Values(LandingChoice{{4, 5}, {4, 7}}, LandingChoice{{2, 7}, {4, 7}},
                                           LandingChoice{{5, 6}, {3, 6}}, LandingChoice{{3, 8}, {3, 6}}));

TEST_F(RouteChoice, AClickElsewhereDropsTheChoice)
{
    Click({2, 3});
    Click({0, 5});
    Click({9, 0});
    EXPECT_FALSE(core.Input().IsSelected());
    EXPECT_FALSE(core.IsMovePending());
    EXPECT_TRUE(core.Input().PassagesOfTheChoice().empty());

    // A new selection offers both routes again, with no choice shown yet.
    Click({2, 3});
    EXPECT_EQ(core.Input().CandidateMoves().size(), 2u);
    log.Clear();
    core.OnDraw();
    EXPECT_EQ(OutlinesDrawn("picture-outline"), 4);
    EXPECT_TRUE(log.Only({"text"}).empty());
}

TEST_F(CoreTest, WithoutAChoiceALandingOnTheWayOnlyCancels)
{
    core.SetUpNewGame();
    Place(MakePosition({{6, 5, 'B'}, {5, 6, 'N'}, {3, 6, 'N'}}));
    Click({6, 5});
    ASSERT_TRUE(core.Input().IsSelected());
    Hover({4, 7});
    Click({4, 7});
    EXPECT_FALSE(core.Input().IsSelected());
    EXPECT_FALSE(core.IsMovePending());
}

TEST_F(CoreTest, InputIgnoredAfterTheEndAndWhileAMoveIsPending)
{
    // The player takes the computer's last man: the game is over.
    core.SetUpNewGame();
    Place(MakePosition({{5, 2, 'B'}, {4, 3, 'N'}, {9, 0, 'B'}}));
    PlayerMoves({5, 2}, {3, 4});
    ASSERT_TRUE(core.IsOver());
    log.Clear();
    Click({9, 0});
    EXPECT_FALSE(core.Input().IsSelected());
    EXPECT_EQ(log.Count("repaint"), 0);
    EXPECT_TRUE(log.Only({"window-outline"}).empty());

    core.SetUpNewGame();
    Click({6, 1});
    Click({5, 2});
    ASSERT_TRUE(core.IsMovePending());
    const MoveList pending = core.Input().CandidateMoves();
    Hover({6, 3});
    Click({6, 3});
    EXPECT_TRUE(SameMoves(core.Input().CandidateMoves(), pending));
    EXPECT_FALSE(core.Input().IsSelected());
}

TEST_F(CoreTest, NetworkInputWaitsForThePeer)
{
    FakePeerLink peer;
    core.SeatOpponent(std::make_unique<PeerOpponent>(peer));
    core.SetUpNewGame();
    Position peersTurn = core.CurrentPosition();
    peersTurn.SetSideToMove(Colour::Black);
    Place(peersTurn);
    log.Clear();
    Click({6, 1});
    core.OnRButtonDown();
    EXPECT_TRUE(log.m_events.empty()); // no cursor change, no drawing, no repaint
    EXPECT_FALSE(core.Input().IsSelected());
}

TEST_F(CoreTest, RightButtonDrawsThePathsOfTheMoves)
{
    core.SetUpNewGame();
    Place(MakePosition({{6, 1, 'B'}, {8, 3, 'B'}, {7, 4, 'N'}}));
    // (8,3) must take (7,4): one move, two squares.
    ASSERT_EQ(core.LegalMoves().size(), 1u);
    log.Clear();
    core.OnRButtonDown();
    EXPECT_EQ(log.m_events, (std::vector<std::string>{"ellipse 221,381-229,389 pen(250,0,10)w4 filled (250,0,10)",
                                                      "rectangle 296,308-302,314 pen(120,0,0)w4 filled (250,0,10)",
                                                      "polyline pen(250,0,10)w4 225,385 299,311",
                                                      "polyline pen(180,50,10)w2 225,385 299,311"}));
    log.Clear();
    core.OnRButtonUp();
    EXPECT_EQ(log.m_events, std::vector<std::string>{"copy"});
}

TEST_F(CoreTest, RightButtonShowsOnlyTheSelectedPieceOnceSelected)
{
    core.SetUpNewGame();
    Click({6, 9});
    ASSERT_TRUE(core.Input().IsSelected());
    log.Clear();
    core.OnRButtonDown();
    // (6,9) has one move: a dot, a square, two lines.
    EXPECT_EQ(log.m_events.size(), 4u);
    core.SetUpNewGame();
    log.Clear();
    core.OnRButtonDown();
    EXPECT_EQ(log.Only({"polyline"}).size(), 18u); // nine moves, two lines each
}

TEST_F(CoreTest, RightButtonDrawsNothingWhenOffOrOnTheOpponentsTurn)
{
    core.SetUpNewGame();
    core.SetRightButtonHelp(false);
    log.Clear();
    core.OnRButtonDown();
    core.OnRButtonUp();
    EXPECT_TRUE(log.m_events.empty());

    core.SetRightButtonHelp(true);
    Position computersTurn = core.CurrentPosition();
    computersTurn.SetSideToMove(Colour::Black);
    Place(computersTurn);
    core.OnRButtonDown();
    EXPECT_TRUE(log.m_events.empty());
}

} // namespace
