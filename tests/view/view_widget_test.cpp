/*
 * Drives the real view with mouse events and judges it by window pixels, the cursor and the event
 * log shared by the fake clock, sound and search. With the fixture's flat art, the colour at the
 * centre of a square tells which piece is drawn there. Clicks and changes of state queue turn
 * steps that Settle runs, the computer's answer among them, so the pixels are read after it. Hover
 * and right-button marks are instead checked straight after the mouse event. The last test loads
 * the program's own images.
 */
#include "view_fixture.h"

#include <QSignalSpy>

namespace {

TEST_F(ViewTest, WholeTurnAgainstTheComputerThroughTheMouse)
{
    view.SetUpNewGame();
    Settle();
    EXPECT_EQ(Pixel(Centre({6, 3})), Art("white_man"));
    EXPECT_FALSE(view.CanUndo());

    Click({6, 3});
    // Squares are 37 pixels wide and (0, 0) starts at (95, 70), so (6, 3) starts at (95 + 3 * 37,
    // 70 + 6 * 37) = (206, 292). The pixel read below is one up and one left of that, just outside
    // the square.
    EXPECT_TRUE(view.Core().Input().IsSelected());
    // The green outline is in the picture, around the selected square.
    EXPECT_EQ(Pixel(205, 291), QColor(30, 140, 0));
    log.Clear();
    Click({5, 4});

    EXPECT_TRUE(view.CanUndo());
    EXPECT_EQ(log.Count("search level 3"), 1);
    // One sound for the player's man and one for the answer, which goes from (3, 0) to (4, 1).
    EXPECT_EQ(log.Count("play mvtPion1"), 2);
    EXPECT_EQ(Pixel(Centre({6, 3})), Art("empty"));
    EXPECT_EQ(Pixel(Centre({5, 4})), Art("white_man"));
    EXPECT_EQ(Pixel(Centre({3, 0})), Art("empty"));
    EXPECT_EQ(Pixel(Centre({4, 1})), Art("black_man"));
    EXPECT_EQ(view.Core().CurrentPosition().SideToMove(), Colour::White);
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(view.IsTurnStepRunning());
    // What the widget shows is the modelled window.
    EXPECT_EQ(view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), view.WindowSurface());
}

TEST_F(ViewTest, CursorsFollowTheComputersTurn)
{
    std::vector<Qt::CursorShape> seen;
    // Runs in the middle of the computer's turn; by the time Click returns the arrow is back. The
    // script must still return a playable move, so it offers Black's legal moves with the score of
    // the first.
    search.m_script = [&](const Position& p) {
        seen.push_back(view.cursor().shape());
        SearchOutcome o;
        o.m_rootMoves = LegalMovesFor(p.WhitePieces(), p.BlackPieces(), p.Squares(), Colour::Black, Colour::White);
        o.m_result = o.m_rootMoves.front().m_score;
        return o;
    };
    view.SetUpNewGame();
    Settle();
    Click({6, 1});
    Click({5, 2});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], Qt::WaitCursor);
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ViewTest, ComputerOpensWhenThePlayerHasBlack)
{
    view.SetHumanColour(Colour::Black);
    log.Clear();
    view.SetUpNewGame();
    Settle();
    EXPECT_EQ(log.Count("search level 3"), 1);
    // The player sits at the bottom with either colour. Row 4 is empty at the start, so the white
    // man on (4, 1) can only come from the computer's opening.
    EXPECT_EQ(Pixel(Centre({9, 0})), Art("black_man"));
    EXPECT_EQ(Pixel(Centre({4, 1})), Art("white_man"));
    EXPECT_EQ(view.Core().CurrentPosition().SideToMove(), Colour::Black);
}

TEST_F(ViewTest, WinningLinesAreDrawnBesideTheBoardUntilTheNextPaint)
{
    view.SetUpNewGame();
    view.SetPosition(MakePosition({{5, 2, 'B'}, {4, 3, 'N'}}));
    Settle();
    Click({5, 2});
    Click({3, 4});
    ASSERT_TRUE(view.Core().IsOver());
    EXPECT_EQ(log.Count("start VICTOIRE"), 1);
    const QImage& window = view.WindowSurface();
    const QColor wood = Art("background");
    // Three lines of text, 15 pixels each: rows 90 to 104, 105 to 119 and 120 to 134. Each band
    // needs some ink, however the font draws it; the areas below and to the left must have none.
    EXPECT_GT(InkIn(window, QRect(560, 90, 240, 15), wood), 0);
    EXPECT_GT(InkIn(window, QRect(560, 105, 240, 15), wood), 0);
    EXPECT_GT(InkIn(window, QRect(560, 120, 240, 15), wood), 0);
    EXPECT_EQ(InkIn(window, QRect(560, 136, 240, 30), wood), 0);
    EXPECT_EQ(InkIn(window, QRect(500, 60, 59, 80), wood), 0);

    // An ordinary repaint does not draw the lines again, so one more step wipes them while the
    // game stays over.
    view.OnUpdate();
    Settle();
    EXPECT_EQ(InkIn(view.WindowSurface(), QRect(560, 90, 240, 45), wood), 0);
    EXPECT_TRUE(view.Core().IsOver());
}

TEST_F(ViewTest, LosingLineIsOneLine)
{
    view.SetUpNewGame();
    view.SetPosition(MakePosition({{6, 1, 'B'}, {4, 3, 'N'}}));
    Settle();
    Click({6, 1});
    Click({5, 2});
    ASSERT_TRUE(view.Core().IsOver());
    EXPECT_EQ(log.Count("start DEFAITE"), 1);
    const QColor wood = Art("background");
    EXPECT_GT(InkIn(view.WindowSurface(), QRect(560, 90, 240, 15), wood), 0);
    // The second and third lines of a win would have put ink here.
    EXPECT_EQ(InkIn(view.WindowSurface(), QRect(560, 106, 240, 30), wood), 0);
}

TEST_F(ViewTest, HoverOutlineIsOnTheWindowOnly)
{
    view.SetUpNewGame();
    Settle();
    // Read before the pointer arrives, to check that leaving the square puts the same colour back.
    const QColor under = Pixel(131, 291);
    // MoveMouse does not call Settle: the outline has to appear while the mouse event is handled,
    // without waiting for a turn step.
    MoveMouse(Centre({6, 1}));
    EXPECT_EQ(Pixel(131, 291), QColor(240, 30, 0)); // outline 1, top-left
    EXPECT_EQ(Pixel(171, 300), QColor(250, 0, 50)); // outline 1, right edge
    EXPECT_EQ(Pixel(133, 300), QColor(210, 0, 50)); // outline 3, left edge
    MoveMouse(Centre({5, 4}));
    EXPECT_EQ(Pixel(131, 291), under);
}

TEST_F(ViewTest, RightButtonHelpLastsWhileTheButtonIsHeld)
{
    view.SetUpNewGame();
    // The man on (8, 3) can jump (7, 4) and land on (6, 5). Captures are compulsory in draughts,
    // so the man on (6, 1) may not move and the help has one move to show.
    view.SetPosition(MakePosition({{6, 1, 'B'}, {8, 3, 'B'}, {7, 4, 'N'}}));
    Settle();
    const QPoint start = Centre({8, 3});
    const QPoint end = Centre({6, 5});
    // Corners of the last square's mark, away from the line that reaches its centre.
    const QPoint markTop(end.x() + 3, end.y() - 4);
    const QPoint markRight(end.x() + 4, end.y() + 3);
    const QColor before = Pixel(markTop);
    // x = 700 is right of the board, which ends at 95 + 10 * 37 = 465, so the help does not depend
    // on a square under the pointer.
    QTest::mousePress(&view, Qt::RightButton, Qt::NoModifier, QPoint(700, 300));
    EXPECT_EQ(Pixel(markTop), QColor(120, 0, 0));
    EXPECT_EQ(Pixel(markRight), QColor(120, 0, 0));
    EXPECT_EQ(Pixel(start.x() + 3, start.y() + 3), QColor(250, 0, 10)); // the dot on the first square
    QTest::mouseRelease(&view, Qt::RightButton, Qt::NoModifier, QPoint(700, 300));
    EXPECT_EQ(Pixel(markTop), before);
}

TEST_F(ViewTest, TwiceTheSizeShowsTwiceThePicture)
{
    view.SetUpNewGame();
    // A man and a king of each colour in the trays, so that their images are compared at the
    // larger sizes too.
    view.SetPosition(WithTrays(view.Core().CurrentPosition(), "BD", "NM"));
    Click({6, 1}); // the green outline too
    // A deep copy, so that the resize cannot alter the picture compared against.
    const QImage small = view.WindowSurface().copy();

    view.resize(1600, 1040);
    Settle();
    const QImage big = view.WindowSurface();
    ASSERT_EQ(big.size(), QSize(1600, 1040));
    int different = 0;
    // Each pixel of the small picture must fill a 2 by 2 block, sampled at two opposite corners:
    // (95, 70) is compared with (190, 140) and (191, 141).
    for (int y = 0; y < 520; ++y)
        for (int x = 0; x < 800; ++x)
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 1)})
                different += big.pixelColor(2 * x + d.x(), 2 * y + d.y()) != small.pixelColor(x, y);
    EXPECT_EQ(different, 0);

    // Only the height doubles: the two axes scale independently. The loop reads the lower row of
    // each pair, so (95, 70) is compared with (95, 141).
    view.resize(800, 1040);
    Settle();
    const QImage tall = view.WindowSurface();
    different = 0;
    for (int y = 0; y < 520; ++y)
        for (int x = 0; x < 800; ++x)
            different += tall.pixelColor(x, 2 * y + 1) != small.pixelColor(x, y);
    EXPECT_EQ(different, 0);
    // Square (0, 0) now starts at window (95, 140) and the first row is 74 pixels high.
    EXPECT_EQ(tall.pixelColor(95, 140), Art("light"));
    EXPECT_EQ(tall.pixelColor(95, 213), Art("light"));
    EXPECT_EQ(tall.pixelColor(95, 214), Art("black_man"));
}

// A server's network game from "Connection" on: the new board at once, the
// hourglass and no move until the client is there.
TEST_F(ViewTest, ServerWaitingForItsClientShowsTheNewGameAndTakesNoMove)
{
    view.SetUpNewGame(); // a game in progress against the computer
    Settle();
    Click({6, 3});
    Click({5, 4});
    // Makes sure the old board differs from the initial one; otherwise the comparison below would
    // prove nothing.
    ASSERT_EQ(view.Core().CurrentPosition().Squares()[CSquare(5, 4).Index()], 'B');

    FakePeerLink peer;
    peer.m_connected = false;
    view.SeatOpponent(std::make_unique<PeerOpponent>(peer));
    view.SetHumanColour(Colour::White);
    view.SetUpNewGame();
    Settle();
    Position initial = Position::Initial(Colour::White);
    EXPECT_EQ(view.Core().CurrentPosition().Squares(), initial.Squares());
    EXPECT_EQ(Pixel(Centre({6, 3})), Art("white_man"));
    EXPECT_EQ(Pixel(Centre({5, 4})), Art("empty"));
    EXPECT_EQ(view.cursor().shape(), Qt::WaitCursor);

    // These clicks are dropped, not kept for later: the same two are made again after the
    // connection, and one move in all is sent.
    Click({6, 1});
    Click({5, 2});
    EXPECT_EQ(view.cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(view.Core().Input().IsSelected());
    EXPECT_EQ(Pixel(Centre({6, 1})), Art("white_man"));
    EXPECT_TRUE(peer.m_sent.empty());

    // Set before the event is delivered, so that the view finds the link connected when it reacts.
    peer.m_connected = true;
    view.OnPeerEvent(CVelmor1View::PeerEvent::Connected);
    Settle();
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
    Click({6, 1});
    Click({5, 2});
    EXPECT_EQ(peer.m_sent.size(), 1u);
    EXPECT_EQ(Pixel(Centre({5, 2})), Art("white_man"));
    EXPECT_EQ(view.cursor().shape(), Qt::WaitCursor); // now the client's move is awaited
    // The opponent was built on the local peer, but the view belongs to the fixture and outlives
    // it, so the seat is emptied first.
    view.SeatOpponent(nullptr);
}

TEST_F(ViewTest, DarkBoardSwapsDarkSquaresAndPiecesOnly)
{
    view.SetUpNewGame();
    Settle();
    // No OnUpdate follows: switching the board brings its own repaint.
    view.SetDarkBoard(true);
    Settle();
    EXPECT_EQ(Pixel(Centre({5, 0})), Art("dark_empty"));
    EXPECT_EQ(Pixel(Centre({6, 1})), Art("dark_white_man"));
    EXPECT_EQ(Pixel(Centre({0, 1})), Art("dark_black_man"));
    EXPECT_EQ(Pixel(Centre({0, 0})), Art("light"));
    view.SetPosition(WithSquares(view.Core().CurrentPosition(), {{5, 2, 'D'}, {4, 1, 'M'}}));
    view.OnUpdate();
    Settle();
    EXPECT_EQ(Pixel(Centre({5, 2})), Art("dark_white_king"));
    EXPECT_EQ(Pixel(Centre({4, 1})), Art("dark_black_king"));
    view.SetDarkBoard(false);
    Settle();
    EXPECT_EQ(Pixel(Centre({5, 0})), Art("empty"));
    EXPECT_EQ(Pixel(Centre({5, 2})), Art("white_king"));
}

TEST_F(ViewTest, UndoneCaptureLeavesTheTray)
{
    view.SetUpNewGame();
    view.SetPosition(MakePosition({{6, 1, 'B'}, {6, 7, 'B'}, {5, 2, 'N'}, {0, 9, 'N'}}));
    Settle();
    Click({6, 1});
    Click({4, 3});
    EXPECT_EQ(Pixel(16, 498), Art("tray_black_man"));
    view.OnUndoMove();
    Settle();
    // The tray spot must show bare background again, not the man drawn there before the undo.
    EXPECT_EQ(Pixel(16, 498), Art("background"));
    EXPECT_EQ(Pixel(Centre({5, 2})), Art("black_man"));
    EXPECT_EQ(log.Count("play RETOUR_ARRIERE"), 1);
}

TEST_F(ViewTest, LoadingAFileInstallsItAndABadOneChangesNothing)
{
    view.SetUpNewGame();
    Settle();
    Click({6, 1});
    Click({5, 2});
    const SavedGame played = view.CurrentSavedGame();

    const std::string bad = testing::TempDir() + "view_bad.vlm";
    ASSERT_TRUE(SaveGameFile(testing::TempDir() + "view_good.vlm", played));
    {
        std::FILE* f = std::fopen(bad.c_str(), "wb");
        std::fputs("X_________\r\n", f);
        // Closing flushes the buffered row to disk before the load reads it.
        std::fclose(f);
    }
    // A new game makes the current state differ from `played`, so a load that did nothing could
    // not pass the last checks.
    view.SetUpNewGame();
    Settle();
    const SavedGame fresh = view.CurrentSavedGame();
    EXPECT_FALSE(view.LoadGameFile(bad));
    EXPECT_EQ(view.CurrentSavedGame(), fresh);
    EXPECT_TRUE(view.LoadGameFile(testing::TempDir() + "view_good.vlm"));
    Settle();
    EXPECT_EQ(view.CurrentSavedGame(), played);
    EXPECT_EQ(Pixel(Centre({4, 1})), Art("black_man"));
    // Loading starts the count again, although a move and its answer had been played when the game
    // was saved.
    EXPECT_EQ(view.Core().MoveCount(), 0);
}

// Missing images draw plain colours instead.
class MissingArtTest : public ViewTest {
protected:
    MissingArtTest() : ViewTest([](const QString&) { return QImage(); }) {}
};

TEST_F(MissingArtTest, BoardIsStillDrawn)
{
    view.SetUpNewGame();
    // The captured man makes the tray draw without its image as well.
    view.SetPosition(WithTrays(view.Core().CurrentPosition(), "", "N"));
    Settle();
    Click({6, 1});
    Click({5, 2});
    const QImage& window = view.WindowSurface();
    // No exact colours are required, only that light and dark squares, and a man and another
    // square, can be told apart.
    EXPECT_NE(window.pixelColor(Centre({0, 0})), window.pixelColor(Centre({5, 0})));
    EXPECT_NE(window.pixelColor(Centre({6, 3})), window.pixelColor(Centre({3, 0})));
}

TEST(ArtworkResources, EveryImageIsThereAtItsLogicalSize)
{
    const Artwork art;
    EXPECT_FALSE(art.Background().m_image.isNull());
    EXPECT_FALSE(art.Frame().m_image.isNull());
    for (const char code : {'_', 'X', 'B', 'N', 'D', 'M'}) {
        const ArtImage* square = art.Square(code);
        ASSERT_NE(square, nullptr);
        ASSERT_FALSE(square->m_image.isNull()) << code;
        // Ratio is image pixels per logical pixel: 160 rows for a logical height of 40 give 4.
        // Below 1 the image would be enlarged even at the normal window size.
        EXPECT_GE(square->Ratio(), 1.0);
        EXPECT_DOUBLE_EQ(square->m_image.height() / square->m_logical.height(), square->Ratio());
        const ArtImage* tray = art.Tray(code);
        // Only men and kings can be captured, so the lookup gives null for '_' and 'X'.
        if (IsPieceCode(code)) {
            ASSERT_NE(tray, nullptr);
            EXPECT_FALSE(tray->m_image.isNull());
            // Without an alpha channel the piece would cover the background with a solid box.
            EXPECT_TRUE(tray->m_image.hasAlphaChannel());
        } else {
            EXPECT_EQ(tray, nullptr);
        }
    }
}

} // namespace
