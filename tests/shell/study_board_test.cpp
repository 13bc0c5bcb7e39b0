/*
 * Drives the main window by keys, mouse and menu commands, and checks browsing, the move list, the
 * position editor, the clipboard and hints. Results are read twice: from the game's state, and
 * from the pixels the view has drawn. The helpers that act end in Settle, which lets queued events
 * and the computer's turn finish, so a test can look straight after acting. Many tests start from
 * kSixPlies and keep a copy of its record to prove that looking back changed nothing. HintTest
 * adds a search long enough to be interrupted.
 */
#include "shell_fixture.h"
#include "tests/support/board_picture.h"

#include "game/layout.h"
#include "record/fen.h"
#include "record/pdn.h"
#include "record/position_setup.h"
#include "rules/half_turn.h"
#include "shell/app/move_list_dlg.h"
#include "shell/app/position_editor_dlg.h"
#include "shell/core/commands.h"
#include "view/threaded_hint_search.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Six plies from the start; White, the player, is to take back.
constexpr char kSixPlies[] = "[GameType \"20\"]\n1. 32-28 19-23 2. 28x19 14x23 3. 33-28 23x32 *\n";

// Compares what is on the board, whose turn it is and the player's colour, without the moves that
// led there. A position pasted or resumed can thus match one reached by play.
bool SamePlace(const Position& a, const Position& b)
{
    return a.Squares() == b.Squares() && a.SideToMove() == b.SideToMove() && a.HumanColour() == b.HumanColour();
}

class StudyBoardTest : public ShellTest {
protected:
    void SetUp() override
    {
        // The window has to exist before Choose can reach its menus, so the base runs first.
        ShellTest::SetUp();
        // The computer answers at once, without sounds or rings.
        Choose(kSoundCommand);
        // A ring around the last move would be part of the picture in which the tests compare
        // boards and count outline pixels.
        Choose(kHighlightLastMoveCommand);
        Choose(kVeryEasyCommand);
    }

    // Runs the turn steps queued and whatever they queue in turn.
    void Settle() const
    {
        // One event may queue the next, so a single pass is not enough. These passes also let a
        // turn begin before the wait below, whose condition could otherwise hold before anything
        // has started.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        // A fatal failure here leaves only Settle; the calling test runs on unless it checks for
        // it.
        ASSERT_TRUE(WaitUntil([&] { return !View().IsTurnStepRunning() && !View().Core().IsMovePending(); }, 30000));
        // Runs what the last step queued, such as a repaint, before the test reads the picture.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    void Install(const char* pdn) const
    {
        // White is the player. After an even number of plies from the usual start, as in
        // kSixPlies, it is the player's turn and the computer adds no move to the record.
        const Parsed<GameRecord> game = ReadPdn(pdn, Colour::White);
        ASSERT_TRUE(game) << game.m_error;
        View().InstallGameRecord(*game.m_value);
        Settle();
    }

    // A key typed into the main window, as the player types it.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        // Activated for each key, because a click in the move list or the editor may have made
        // that window the active one.
        Frame().activateWindow();
        // A menu opened and hidden offscreen may keep the keyboard until then.
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &Frame(); }));
        QTest::keyClick(&Frame(), key, modifiers);
        Settle();
    }

    void ClickSquare(int number, Qt::MouseButton button = Qt::LeftButton) const
    {
        // The number is a standard square number. It becomes a row and column, is turned to the
        // side the player sees the board from, and is then scaled to the view's present size.
        const CSquare square = WindowSquare(SquareOfNumber(number), View().Core().CurrentPosition().HumanColour());
        const QPoint at = SquareCentreInView(View().size(), square.m_row, square.m_col);
        QTest::mouseMove(&View(), at);
        QTest::mouseClick(&View(), button, {}, at);
        Settle();
    }

    // Empty when the view's picture shows `board`.
    [[nodiscard]] std::string BoardMismatch(const Board& board) const
    {
        // The whole surface is compared, so the board is expected to be laid out across the
        // window's full rectangle.
        const QImage& window = View().WindowSurface();
        return DescribeBoardMismatch(window, window.rect(), board);
    }

    // The pixels around a square in the colours of `outline`, in `image` of the whole view.
    [[nodiscard]] static int OutlineInk(const QImage& image, const CSquare& square, const SquareOutline& outline)
    {
        // Squares are laid out in logical units, and x and y scale them to the image: in an image
        // twice kLogicalWidth wide, logical 10 is pixel 20.
        const LogicalPoint origin = SquareOrigin(square);
        const auto x = [&](int logical) { return logical * image.width() / kLogicalWidth; };
        const auto y = [&](int logical) { return logical * image.height() / kLogicalHeight; };
        int ink = 0;
        // The scan takes two logical units beyond the square on every side. Its last unit is
        // origin + kSquareSize - 1, hence the + 1 at the far end.
        for (int py = y(origin.m_y - 2); py <= y(origin.m_y + kSquareSize + 1); ++py)
            for (int px = x(origin.m_x - 2); px <= x(origin.m_x + kSquareSize + 1); ++px) {
                // Counted once for every outline colour it equals, so a colour used twice in the
                // outline counts twice. The sum is a measure to hold against a threshold, not an
                // exact number of pixels.
                const QColor seen = image.pixelColor(px, py);
                for (const OutlineRing& ring : outline)
                    for (const Rgb& colour : {ring.m_topLeft, ring.m_bottomRight})
                        ink += seen == QColor(colour.m_red, colour.m_green, colour.m_blue);
            }
        return ink;
    }

    // Finds a button by its exact French label. When there is none it records a failure and
    // returns null without stopping the test, so callers check the pointer.
    [[nodiscard]] QPushButton* Button(const QWidget& window, const char* text) const
    {
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == QString::fromUtf8(text))
                return button;
        ADD_FAILURE() << "no button " << text;
        return nullptr;
    }

    // Sends mouse events instead of calling click(), so the button is reached the way the player
    // reaches it. Settle runs even when no button was found.
    void ClickButton(const QWidget& window, const char* text) const
    {
        if (QPushButton* button = Button(window, text))
            QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }

    // A click on a move of the list, where the player sees it.
    void ClickListedMove(std::size_t line, Colour colour) const
    {
        CMoveListDlg& list = Frame().MoveList();
        const QPoint at = list.MovePoint(line, colour);
        // QTest delivers the click to the widget it is given without looking for a child beneath
        // the point. The child is therefore found here and the point mapped into its coordinates.
        QWidget* target = list.childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&list, at));
        Settle();
    }

    void NewGame() const
    {
        // Armed before the command, as the dialog holds it until closed; accept() takes the values
        // the dialog opened with.
        WhenModalAppears([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
        Choose(kNewGameCommand);
        Settle();
    }

    // The game as it stands, for comparing after a look back.
    [[nodiscard]] bool GameIs(const SavedGame& saved, const GameRecord& record) const
    {
        // Both the saved form and the live record are compared, so a browsed position that leaked
        // into either one would show.
        return View().CurrentSavedGame() == saved && View().Core().Record().Size() == record.Size()
               && View().Core().Record().SameGame(record);
    }
};

TEST_F(StudyBoardTest, KeysShowEachPositionWithItsMoveOutlinedAndNeverChangeTheGame)
{
    Install(kSixPlies);
    // A copy, not a reference: it has to keep the game as it was while the live record is used.
    const GameRecord record = View().Core().Record();
    ASSERT_EQ(record.Size(), 6u);
    const SavedGame before = View().CurrentSavedGame();
    // Each key starts from the ply the one before it left, the first from ply 6. Left at 0 and
    // Right at 6 stay where they are, so the ends do not wrap round.
    const struct {
        Qt::Key m_key;
        std::size_t m_ply;
    } steps[]{
        {Qt::Key_Left, 5},  {Qt::Key_Left, 4}, {Qt::Key_Right, 5}, {Qt::Key_Home, 0}, {Qt::Key_Left, 0},
        {Qt::Key_Right, 1}, {Qt::Key_End, 6},  {Qt::Key_Right, 6}, {Qt::Key_Left, 5}, {Qt::Key_Right, 6},
    };
    for (const auto& step : steps) {
        Press(step.m_key);
        SCOPED_TRACE(testing::Message() << "key " << step.m_key << " to ply " << step.m_ply);
        EXPECT_EQ(View().Study().ShownPly(), step.m_ply);
        // Reaching the last ply is the same as returning to the game, whether by End or by Right.
        EXPECT_EQ(View().Study().IsBrowsing(), step.m_ply < record.Size());
        EXPECT_EQ(BoardMismatch(record.PositionAfter(step.m_ply).Squares()), "");
        EXPECT_TRUE(GameIs(before, record));
        // No move led to ply 0, and at the last ply the game itself is shown, so neither has a
        // browsed move to look for.
        if (step.m_ply == 0 || step.m_ply == record.Size())
            continue;
        // The position after ply n was made by move n - 1, counting from 0: ply 5 shows
        // Moves()[4], which is 33-28.
        const CMove& shown = record.Moves()[step.m_ply - 1];
        const QImage& window = View().WindowSurface();
        EXPECT_GT(OutlineInk(window, shown.From(), kPassageOutline), 1000);
        EXPECT_GT(OutlineInk(window, shown.To(), kPassageOutline), 1000);
        // Only the shown move: not the one before it, where the pieces' own
        // edges may share a colour with the outline here and there.
        const CMove& earlier = record.Moves()[step.m_ply == 1 ? 1 : step.m_ply - 2];
        for (const CSquare& square : {earlier.From(), earlier.To()})
            if (!(square == shown.From()) && !(square == shown.To())) {
                // Set well below the 1000 asked of a real outline, leaving room for pixels that
                // only happen to share a colour.
                EXPECT_LT(OutlineInk(window, square, kPassageOutline), 200);
            }
    }
    // Back on the game, it goes on: the player's move is taken.
    EXPECT_EQ(BoardMismatch(record.FinalPosition().Squares()), "");
    // Copied because the list of legal moves changes as soon as the move is played.
    const CMove take = View().Core().LegalMoves().front();
    ClickSquare(StandardNumber(take.From()));
    ClickSquare(StandardNumber(take.To()));
    // Two plies more: the player's move and the computer's reply, which ClickSquare has waited
    // for.
    EXPECT_EQ(View().Core().Record().Size(), record.Size() + 2);
}

// Whatever the list shows as picked: its marked move, and any text selection.
QString MarkedInList(const CMoveListDlg& list)
{
    const auto* text = list.findChild<QPlainTextEdit*>();
    // The text selection comes bare and the marks follow in brackets, so a caller can tell them
    // apart: a marked move alone reads "[33-28]".
    QString marked = text->textCursor().selectedText();
    for (const QTextEdit::ExtraSelection& mark : text->extraSelections())
        marked += QStringLiteral("[") + mark.cursor.selectedText() + QStringLiteral("]");
    return marked;
}

TEST_F(StudyBoardTest, TheListMarksNoMoveOnceTheGameOrItsStartIsShown)
{
    Install(kSixPlies);
    Choose(kMoveListCommand);
    const CMoveListDlg& list = Frame().MoveList();
    // End comes first because it leaves the game at its last ply, from which the next Left reaches
    // ply 5 again. After Home, Left would stay at 0 and mark no move.
    for (const Qt::Key back : {Qt::Key_End, Qt::Key_Home}) {
        Press(Qt::Key_Left);
        ASSERT_TRUE(MarkedInList(list).endsWith(QStringLiteral("[33-28]"))) << MarkedInList(list).toStdString();
        Press(back);
        EXPECT_EQ(MarkedInList(list), QString()) << back;
    }
    // The loop ended at the start of the game; these two keys bring back ply 5 and its mark for
    // the button to clear.
    Press(Qt::Key_End);
    Press(Qt::Key_Left);
    ClickButton(list, "Retour à la partie");
    EXPECT_EQ(MarkedInList(list), QString());
}

TEST_F(StudyBoardTest, TheKeysBrowseFromTheListAndOnlyAClickOnTheBoardReturns)
{
    Install(kSixPlies);
    Choose(kMoveListCommand);
    CMoveListDlg& list = Frame().MoveList();
    ClickListedMove(1, Colour::White);
    ASSERT_EQ(View().Study().ShownPly(), 3u);
    const struct {
        Qt::Key m_key;
        std::size_t m_ply;
    } steps[]{{Qt::Key_Left, 2}, {Qt::Key_Right, 3}, {Qt::Key_Home, 0}, {Qt::Key_End, 6}, {Qt::Key_Left, 5}};
    // The keys go to the list window itself, not through Press, so the list has to browse the game
    // on its own account.
    for (const auto& step : steps) {
        QTest::keyClick(&list, step.m_key);
        Settle();
        EXPECT_EQ(View().Study().ShownPly(), step.m_ply) << step.m_key;
    }
    // This point is in the view's corner, outside the board, so browsing has to survive the click.
    QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(3, 3));
    Settle();
    EXPECT_TRUE(View().Study().IsBrowsing());
    ClickSquare(28);
    EXPECT_FALSE(View().Study().IsBrowsing());
}

TEST_F(StudyBoardTest, AClickedMoveOfTheListIsShownAndTheGameResumesFromIt)
{
    Install(kSixPlies);
    const GameRecord record = View().Core().Record();
    const SavedGame before = View().CurrentSavedGame();
    Choose(kMoveListCommand);
    ASSERT_TRUE(Frame().MoveList().isVisible());
    QPushButton* resume = Button(Frame().MoveList(), "Reprendre ici");
    QPushButton* back = Button(Frame().MoveList(), "Retour à la partie");
    ASSERT_TRUE(resume && back);
    // With the game itself shown there is nothing to resume from or return to, so both buttons
    // wait for a browsed move.
    EXPECT_FALSE(resume->isEnabled());
    EXPECT_FALSE(back->isEnabled());

    // "2. 28x19": the third ply.
    ClickListedMove(1, Colour::White);
    EXPECT_EQ(View().Study().ShownPly(), 3u);
    EXPECT_EQ(BoardMismatch(record.PositionAfter(3).Squares()), "");
    EXPECT_TRUE(resume->isEnabled());
    EXPECT_TRUE(back->isEnabled());
    EXPECT_TRUE(GameIs(before, record));

    ClickButton(Frame().MoveList(), "Retour à la partie");
    EXPECT_FALSE(View().Study().IsBrowsing());
    EXPECT_EQ(BoardMismatch(record.FinalPosition().Squares()), "");
    EXPECT_TRUE(GameIs(before, record));

    // "1. ... 19-23", then a click on the board brings the game back.
    ClickListedMove(0, Colour::Black);
    EXPECT_EQ(View().Study().ShownPly(), 2u);
    EXPECT_EQ(BoardMismatch(record.PositionAfter(2).Squares()), "");
    // The square only has to be on the board: the click ends browsing and is not taken as a move.
    ClickSquare(50);
    EXPECT_FALSE(View().Study().IsBrowsing());
    EXPECT_TRUE(GameIs(before, record));

    ClickListedMove(0, Colour::Black);
    ClickButton(Frame().MoveList(), "Reprendre ici");
    EXPECT_FALSE(View().Study().IsBrowsing());
    // Resuming cuts the record back to the shown ply, dropping the last four moves. White is to
    // move again, so the computer does not answer and the size stays at 2.
    ASSERT_EQ(View().Core().Record().Size(), 2u);
    EXPECT_TRUE(SamePlace(View().Core().CurrentPosition(), record.PositionAfter(2)));
    EXPECT_EQ(BoardMismatch(record.PositionAfter(2).Squares()), "");
    EXPECT_EQ(Frame().MoveList().Text(), QStringLiteral("  1. 32-28       19-23"));
    // The game now ends at the position shown, so it is no longer being browsed and the button
    // goes out again.
    EXPECT_FALSE(resume->isEnabled());
}

// White: a king on 28 and men on 31, 36 and 42; Black: kings on 3 and 14.
constexpr struct {
    int m_square;
    Qt::MouseButton m_button;
    // How far to step round the piece cycle from an empty square: two left clicks pass the white
    // man and stop at the white king, while one right click goes backwards straight to the black
    // king.
    int m_clicks;
} kKingAndThreeMenAgainstTwoKings[]{
    {28, Qt::LeftButton, 2}, {31, Qt::LeftButton, 1}, {36, Qt::LeftButton, 1},
    {42, Qt::LeftButton, 1}, {3, Qt::RightButton, 1}, {14, Qt::RightButton, 1},
};

TEST_F(StudyBoardTest, ClicksOnTheBoardSetUpAPositionThatPlayStarts)
{
    Choose(kEditPositionCommand);
    CPositionEditorDlg& editor = Frame().PositionEditor();
    ASSERT_TRUE(editor.isVisible());
    ASSERT_TRUE(View().IsEditingPosition());
    // The game's own board to begin with: empty before any game.
    EXPECT_EQ(View().Editor()->Setup(), SetupOf(View().Core().CurrentPosition()));
    ClickButton(editor, "Position initiale");
    EXPECT_EQ(View().Editor()->Setup(), InitialSetup());
    EXPECT_EQ(BoardMismatch(LaidOut(InitialSetup(), Colour::White).Squares()), "");
    ClickButton(editor, "Vider");
    EXPECT_EQ(View().Editor()->Setup(), PositionSetup());

    // Both buttons around the whole cycle and back.
    const std::string cycle = "XBDNMX";
    // Index 0 is the empty square already there, so the first click has to show cycle[1], 'B', and
    // the fifth comes back to 'X'.
    for (std::size_t i = 1; i < cycle.size(); ++i) {
        ClickSquare(23);
        EXPECT_EQ(View().Editor()->Setup().At(23), cycle[i]);
    }
    // The index drops before the body runs: the first right click expects cycle[4], 'M', and the
    // last cycle[0]. Testing before the decrement keeps the unsigned index from wrapping inside
    // the loop.
    for (std::size_t i = cycle.size() - 1; i-- > 0;) {
        ClickSquare(23, Qt::RightButton);
        EXPECT_EQ(View().Editor()->Setup().At(23), cycle[i]);
    }
    // A light square holds nothing.
    const PositionSetup emptied = View().Editor()->Setup();
    // Row 0, column 0 is a light square, which has no number and so cannot be reached through
    // ClickSquare.
    QTest::mouseClick(&View(), Qt::LeftButton, {}, SquareCentreInView(View().size(), 0, 0));
    Settle();
    EXPECT_EQ(View().Editor()->Setup(), emptied);

    for (const auto& piece : kKingAndThreeMenAgainstTwoKings)
        for (int i = 0; i < piece.m_clicks; ++i)
            ClickSquare(piece.m_square, piece.m_button);
    // A fresh setup is an empty board, as the check after "Vider" showed, so only the six occupied
    // squares are filled in.
    PositionSetup wanted;
    for (const auto& [square, code] : {std::pair{28, 'D'}, {31, 'B'}, {36, 'B'}, {42, 'B'}, {3, 'M'}, {14, 'M'}})
        wanted.At(square) = code;
    EXPECT_EQ(View().Editor()->Setup(), wanted);
    EXPECT_EQ(BoardMismatch(LaidOut(wanted, Colour::White).Squares()), "");
    const GameRecord before = View().Core().Record();
    EXPECT_TRUE(before.SameGame(View().Core().Record()));

    // The editor says which side "Jouer" gives the player: the side to move.
    const auto saysWhoPlays = [&](const char* side) {
        // Looks for part of a label's text, so the sentence may stand among other words.
        for (const QLabel* label : editor.findChildren<QLabel*>())
            if (label->text().contains(QString::fromUtf8(side)))
                return true;
        return false;
    };
    QRadioButton* blackToMove = nullptr;
    for (QRadioButton* button : editor.findChildren<QRadioButton*>())
        if (button->text() == QStringLiteral("Aux noirs"))
            blackToMove = button;
    ASSERT_NE(blackToMove, nullptr);
    EXPECT_TRUE(saysWhoPlays("vous aurez les blancs"));
    blackToMove->click();
    EXPECT_TRUE(saysWhoPlays("vous aurez les noirs"));
    editor.ShowSideToMove();
    for (QRadioButton* button : editor.findChildren<QRadioButton*>())
        if (button->text() == QStringLiteral("Aux blancs"))
            button->click();
    EXPECT_TRUE(saysWhoPlays("vous aurez les blancs"));

    ClickButton(editor, "Jouer");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FALSE(View().IsEditingPosition());
    const GameCore& game = View().Core();
    EXPECT_FALSE(game.Opponent().Capabilities().m_overConnection);
    // The position set up becomes the start of a new game; it is not recorded as a move of the old
    // one.
    EXPECT_EQ(game.Record().Size(), 0u);
    EXPECT_EQ(game.CurrentPosition().HumanColour(), Colour::White);
    EXPECT_EQ(game.CurrentPosition().SideToMove(), Colour::White);
    EXPECT_EQ(SetupOf(game.Record().StartPosition()), wanted);
    EXPECT_EQ(BoardMismatch(game.CurrentPosition().Squares()), "");
    EXPECT_FALSE(game.LegalMoves().empty());
}

TEST_F(StudyBoardTest, ARefusedPositionKeepsTheEditorOpenWithItsMessage)
{
    Choose(kEditPositionCommand);
    CPositionEditorDlg& editor = Frame().PositionEditor();
    ClickButton(editor, "Vider");
    // A white man on square 3, where it would have been crowned, and a black king.
    ClickSquare(3);
    // One right click from an empty square gives 'M', the black king.
    ClickSquare(40, Qt::RightButton);
    const PositionSetup refused = View().Editor()->Setup();
    SeenMessage message;
    // Armed before "Jouer" is clicked, since the message box has to be answered before that click
    // can finish.
    AnswerMessageBox(message);
    ClickButton(editor, "Jouer");
    ASSERT_TRUE(WaitUntil([&] { return message.m_shown; }));
    EXPECT_EQ(message.m_text,
              QStringLiteral("Un pion blanc sur la case 3: arrivé sur cette rangée, il serait devenu dame"));
    EXPECT_TRUE(editor.isVisible());
    ASSERT_TRUE(View().IsEditingPosition());
    // The refusal must not cost the player the pieces already placed.
    EXPECT_EQ(View().Editor()->Setup(), refused);
    EXPECT_EQ(BoardMismatch(LaidOut(refused, Colour::White).Squares()), "");

    // Mended on the same board, it plays.
    ClickSquare(3, Qt::RightButton);
    // The right click on 3 before this steps the white man back to an empty square, and this left
    // click puts one on 33 instead.
    ClickSquare(33);
    ClickButton(editor, "Jouer");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FALSE(View().IsEditingPosition());
    PositionSetup mended;
    mended.At(33) = 'B';
    mended.At(40) = 'M';
    EXPECT_EQ(SetupOf(View().Core().Record().StartPosition()), mended);
}

TEST_F(StudyBoardTest, EditorLeavesTheBoardAndTheMessagesInSight)
{
    const QRect screen = Frame().screen()->availableGeometry();
    // The window takes the upper left of the screen, then starts at its centre, then fills it. The
    // editor must fit on the right, on the left, and finally within the window's own area.
    const struct {
        const char* m_name;
        QRect m_frame;
    } placements[]{
        {"room on the right", QRect(screen.topLeft(), QSize(screen.width() / 2, screen.height() * 2 / 3))},
        {"room on the left", QRect(screen.center(), QSize(screen.width() / 2, screen.height() / 2))},
        {"no room outside", screen},
    };
    // Turns a rectangle in logical board units into screen coordinates, because the editor is a
    // separate window and its frame is measured on the screen.
    const auto onScreen = [this](int left, int top, int right, int bottom) {
        const auto at = [this](int x, int y) {
            return View().mapToGlobal(QPoint(x * View().width() / kLogicalWidth, y * View().height() / kLogicalHeight));
        };
        return QRect(at(left, top), at(right, bottom));
    };
    CPositionEditorDlg& editor = Frame().PositionEditor();
    for (const auto& placement : placements) {
        SCOPED_TRACE(placement.m_name);
        Frame().showNormal();
        Frame().setGeometry(placement.m_frame);
        // A window system may apply a new geometry later, and the editor has to be placed against
        // the final one.
        ASSERT_TRUE(WaitUntil([&] { return Frame().geometry() == placement.m_frame; }));
        Choose(kEditPositionCommand);
        ASSERT_TRUE(editor.isVisible());
        // frameGeometry takes in the title bar and borders, which could cover the board just as
        // the contents could.
        const QRect placed = editor.frameGeometry();
        EXPECT_FALSE(placed.intersects(onScreen(60, 30, 500, 480))) << "over the board";
        EXPECT_FALSE(placed.intersects(onScreen(560, MessageLineAt(0).m_y, kLogicalWidth, MessageLineAt(14).m_y + 15)))
            << "over the messages";
        // Keeping clear of the board must not push the editor off the screen, even when the window
        // leaves no room beside it.
        EXPECT_TRUE(screen.contains(placed));
        // Every button still shows its whole text.
        for (QPushButton* button : editor.findChildren<QPushButton*>())
            EXPECT_GE(button->height(), button->minimumSizeHint().height()) << button->text().toStdString();
        // Closed so that the next pass opens the editor again and has it placed for the new
        // geometry.
        ClickButton(editor, "Fermer");
    }
}

TEST_F(StudyBoardTest, CopiedPositionAndGamePasteBackAsTheyWere)
{
    Install(kSixPlies);
    const GameRecord record = View().Core().Record();
    const Position position = View().Core().CurrentPosition();

    Choose(kCopyPositionCommand);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), WriteFen(position));
    Choose(kCopyGameCommand);
    const QString pdn = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(pdn.contains(QStringLiteral("1. 32-28 19-23")));

    // A new game without moves has nothing to lose, so the paste that follows goes through without
    // a question.
    NewGame();
    ASSERT_EQ(View().Core().Record().Size(), 0u);
    Choose(kPasteCommand);
    Settle();
    EXPECT_EQ(View().Core().Record().Size(), record.Size());
    EXPECT_TRUE(View().Core().Record().SameGame(record));
    EXPECT_TRUE(SamePlace(View().Core().CurrentPosition(), position));
    EXPECT_EQ(BoardMismatch(position.Squares()), "");

    // Replaces the copied game with the position alone, so the second paste takes the other form
    // of text.
    QGuiApplication::clipboard()->setText(QString::fromStdString(WriteFen(position)));
    NewGame();
    Choose(kPasteCommand);
    Settle();
    // A position carries no moves: the record is empty, and the position is both the start and the
    // present state of the game.
    EXPECT_EQ(View().Core().Record().Size(), 0u);
    EXPECT_TRUE(SamePlace(View().Core().CurrentPosition(), position));
    EXPECT_TRUE(SamePlace(View().Core().Record().StartPosition(), position));
    EXPECT_EQ(BoardMismatch(position.Squares()), "");
    // Exported, the game says where it started.
    Choose(kCopyGameCommand);
    // The moves alone would not be enough to rebuild a game that began from a pasted position.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("[FEN \"")));
}

TEST_F(StudyBoardTest, APasteAsksBeforeItReplacesAGameInProgress)
{
    Install(kSixPlies);
    const GameRecord record = View().Core().Record();
    Choose(kCopyGameCommand);
    // The position after two plies differs from the game in progress, so a replacement shows in
    // the record.
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(WriteFen(ReadPdn(kSixPlies, Colour::White).m_value->PositionAfter(2))));
    // Cancelling comes first because it has to leave the game whole for the second question; once
    // replaced, there would be no moves left to ask about.
    for (const char* answer : {"Annuler", "Remplacer"}) {
        QString asked;
        WhenModalAppears([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            asked = box->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QString::fromUtf8(answer))
                    button->click();
        });
        Choose(kPasteCommand);
        Settle();
        EXPECT_EQ(asked, QString::fromUtf8("Remplacer la partie en cours par la position collée ?"));
        // Compares two truths: after "Annuler" the game must be the same, after "Remplacer" it
        // must not be.
        EXPECT_EQ(View().Core().Record().SameGame(record), std::string_view(answer) == "Annuler") << answer;
    }
}

class HintTest : public StudyBoardTest {
protected:
    [[nodiscard]] QTimer* HintTimer() const { return View().findChild<QTimer*>(QStringLiteral("hintTimer")); }

    // The deepest exact hint takes seconds, so it is still searching once
    // the key's events have settled; Expert's takes milliseconds here and
    // could already have been found.
    void AskAtLength()
    {
        // The hint follows the level in force when the key is pressed, so the level is raised
        // before H.
        View().SetLevel(ThreadedHintSearch::kLongestExactHintLevel, {});
        Press(Qt::Key_H);
        ASSERT_TRUE(View().Hints().IsSearching());
        // The search goes on at the depth it began with, while the computer's own replies are
        // quick again for tests that play a move.
        Choose(kVeryEasyCommand);
    }
};

TEST_F(HintTest, ShownOnTheBoardForAFewSecondsThenGone)
{
    Install(kSixPlies);
    const GameRecord record = View().Core().Record();
    Press(Qt::Key_H);
    ASSERT_TRUE(WaitUntil([&] { return View().Hints().Shown().has_value(); }, 30000));
    const CMove hint = *View().Hints().Shown();
    // The whole path is compared, since two captures can share their first and last squares and
    // differ in between.
    EXPECT_TRUE(std::any_of(View().Core().LegalMoves().begin(), View().Core().LegalMoves().end(),
                            [&](const CMove& m) { return m.m_path == hint.m_path; }));
    Settle();
    // Taken from the painted widget rather than from WindowSurface, which the browsing tests read.
    const QImage shown = View().grab().toImage();
    EXPECT_GT(OutlineInk(shown, hint.From(), kHintOutline), 20);
    EXPECT_GT(OutlineInk(shown, hint.To(), kHintOutline), 20);
    EXPECT_EQ(View().Core().Record().Size(), record.Size()) << "a hint plays nothing";

    QTimer* timer = HintTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), CVelmor1View::kHintShownMs);
    // The interval is in milliseconds, so the hint stays for at least two seconds.
    EXPECT_GE(CVelmor1View::kHintShownMs, 2000);
    // Fires the timer's signal by hand instead of waiting out the interval; the checks above have
    // shown that it is running and for how long.
    QMetaObject::invokeMethod(timer, "timeout");
    Settle();
    EXPECT_FALSE(View().Hints().Shown());
    const QImage gone = View().grab().toImage();
    EXPECT_EQ(OutlineInk(gone, hint.From(), kHintOutline), 0);
    EXPECT_EQ(OutlineInk(gone, hint.To(), kHintOutline), 0);
}

// A long search says so, and the key again or Escape stops it.
TEST_F(HintTest, TheKeyAgainOrEscapeStopsALongSearch)
{
    Install(kSixPlies);
    // The second pass also shows that the first really ended the search: were it still running,
    // the H inside AskAtLength would stop it instead of starting one.
    for (const Qt::Key stop : {Qt::Key_H, Qt::Key_Escape}) {
        // AskAtLength asserts in its own body, which ends only that function; this wrapper makes
        // such a failure end the test.
        ASSERT_NO_FATAL_FAILURE(AskAtLength());
        EXPECT_EQ(View().Hints().PanelLines().front(), ">> Conseil: l'ordinateur réfléchit...");
        Press(stop);
        EXPECT_FALSE(View().Hints().IsSearching()) << stop;
        EXPECT_FALSE(View().Hints().Shown());
        EXPECT_TRUE(View().Hints().PanelLines().empty());
    }
}

TEST_F(HintTest, CancelledByAMoveAnUndoAndAnotherGame)
{
    Install(kSixPlies);
    const auto move = [this] {
        const CMove first = View().Core().LegalMoves().front();
        ClickSquare(StandardNumber(first.From()));
        ClickSquare(StandardNumber(first.To()));
    };
    const auto shown = [this] {
        Press(Qt::Key_H);
        ASSERT_TRUE(WaitUntil([&] { return View().Hints().Shown().has_value(); }, 30000));
        ASSERT_TRUE(HintTimer()->isActive());
    };
    const auto undo = [this] {
        Choose(kUndoMoveCommand);
        Settle();
    };
    const auto expectGone = [this] {
        EXPECT_FALSE(View().Hints().IsSearching());
        EXPECT_FALSE(View().Hints().Shown());
        // A timer left running could time out later and take down a newer hint too early.
        EXPECT_FALSE(HintTimer()->isActive());
    };
    const struct {
        const char* m_name;
        // Whether the hint is already on the board when the action comes, or still being searched
        // for.
        bool m_found;
        std::function<void()> m_cancel;
        // The cases run on from one another, so their order matters. A move adds the player's ply
        // and the reply, and an undo takes both back: 6 plies become 8, 10, 8, 6, and a new game
        // has 0.
        std::size_t m_plies;
    } cases[]{
        {"a move while searching", false, move, 8},
        {"a move once found", true, move, 10},
        {"an undo while searching", false, undo, 8},
        {"an undo once found", true, undo, 6},
        {"another game while searching", false, [this] { NewGame(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_name);
        if (c.m_found)
            shown();
        else
            AskAtLength();
        c.m_cancel();
        expectGone();
        EXPECT_EQ(View().Core().Record().Size(), c.m_plies);
    }
}

TEST_F(HintTest, ClosingTheWindowStopsTheSearch)
{
    Install(kSixPlies);
    AskAtLength();
    Frame().close();
    // Read without a Settle in between, so the search has to be over by the time close() returns.
    // The window is hidden, not destroyed, since it is still asked for its state.
    EXPECT_FALSE(View().Hints().IsSearching());
    EXPECT_FALSE(Frame().isVisible());
}

} // namespace
