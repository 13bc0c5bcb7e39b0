/*
 * Drives the program through its menu commands, file dialogs and simulated mouse clicks, and
 * checks how games in PDN text are imported, continued, undone and exported. Each test first has
 * the fixture silence the game and pick the very easy level, then reads results back from the game
 * core, the move list window, the exported file or pixels of the view. Commands and clicks set off
 * turn steps that run later from the event loop, so the helpers wait for those steps to end before
 * a test looks at the state.
 */
#include "shell_fixture.h"
#include "tests/support/board_builder.h"
#include "tests/support/board_picture.h"

#include "game/layout.h"
#include "record/pdn.h"
#include "resources/utf8.h"
#include "shell/app/move_list_dlg.h"
#include "shell/core/commands.h"

#include <QScreen>
#include <QTest>

namespace {

// Three moves from the start: Black is to move and must take back.
constexpr char kOpening[] = "[Event \"ouverture\"]\n[GameType \"20\"]\n"
                            "1. 32-28 19-23 {echange} 2. 28x19 (2. 33-29) *\n";

// A game from another program, laid out as the export writes it: Black
// resigned there, so the position still has moves.
constexpr char kResigned[] = "[Event \"Open de Paris\"]\n[Site \"Paris\"]\n[Date \"2024.06.01\"]\n[Round \"3\"]\n"
                             "[White \"Dupont\"]\n[Black \"Martin\"]\n[Result \"2-0\"]\n[GameType \"20\"]\n\n"
                             "{Ronde 3} 1. 32-28 {classique} 19-23 2. 28x19 14x23 3. 33-28 23x32 4. 37x28\n"
                             "{les noirs abandonnent} 2-0\n";

class GameRecordCommandsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The computer answers at once, without sounds or rings.
        Choose(kSoundCommand);
        Choose(kHighlightLastMoveCommand);
        Choose(kVeryEasyCommand);
    }

    // Leaves the dialog's title in `title` and, when `message` is given, also answers the message
    // box and records it there. The ASSERT inside ends just this helper, so a calling test carries
    // on after a timeout.
    void Import(const QString& path, QString& title, SeenMessage* message = nullptr)
    {
        // The answer has to be in place before the command is chosen, because the dialog opens
        // while the command runs.
        AnswerFileDialog(path, title, [message] {
            if (message != nullptr)
                AnswerMessageBox(*message);
        });
        Choose(kImportPdnCommand);
        ASSERT_TRUE(WaitUntil([&] { return !View().IsTurnStepRunning(); }));
    }

    // The picture's rectangle from (left, top) to (right, bottom), on the screen.
    [[nodiscard]] QRect OnScreen(int left, int top, int right, int bottom) const
    {
        // Multiplies before dividing, since 60 / kLogicalWidth would already be 0 in integers. In
        // a view twice the logical width, x = 60 lands on pixel 120.
        const auto at = [this](int x, int y) {
            return View().mapToGlobal(QPoint(x * View().width() / kLogicalWidth, y * View().height() / kLogicalHeight));
        };
        return {at(left, top), at(right, bottom)};
    }

    // The board with its frame, and the fifteen lines of the message panel.
    void ExpectBoardAndMessagesInSight() const
    {
        // The frame geometry counts the title bar and borders too, and is in screen coordinates
        // like the rectangles from OnScreen.
        const QRect list = Frame().MoveList().frameGeometry();
        EXPECT_FALSE(list.intersects(OnScreen(60, 30, 500, 480))) << "over the board";
        // Lines are numbered 0 to 14, and 15 is added to the top of the last one to cover its
        // height.
        EXPECT_FALSE(list.intersects(OnScreen(560, MessageLineAt(0).m_y, kLogicalWidth, MessageLineAt(14).m_y + 15)))
            << "over the messages";
    }

    // Runs the turn steps queued and whatever they queue in turn.
    static void Settle()
    {
        // One pass may queue events for the next, hence several. The fixed count keeps a view that
        // goes on queuing work from hanging the test.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    // Line `line` of the message panel, in the window's picture.
    [[nodiscard]] QImage MessageLine(int line) const
    {
        const QImage& window = View().WindowSurface();
        const LogicalPoint at = MessageLineAt(line);
        const auto x = [&](int logical) { return logical * window.width() / kLogicalWidth; };
        const auto y = [&](int logical) { return logical * window.height() / kLogicalHeight; };
        // A QRect built from two points includes both corners, so 1 is taken off to stop just
        // before the next line's pixels. The copy owns its pixels, so it can still be compared
        // after the window is painted again.
        return window.copy(QRect(QPoint(x(at.m_x), y(at.m_y)), QPoint(x(kLogicalWidth) - 1, y(at.m_y + 15) - 1)));
    }

    // The player's two clicks, then the computer's answer.
    bool PlayerMoves(const CSquare& from, const CSquare& to)
    {
        const auto at = [this](const CSquare& s) { return SquareCentreInView(View().size(), s.m_row, s.m_col); };
        // Must be read before the clicks: success means two more moves than this, for example 3
        // becoming 5. If the player's move ended the game there would be no answer, and the wait
        // would run out and return false.
        const std::size_t before = View().Core().Record().Size();
        QTest::mouseMove(&View(), at(from));
        QTest::mouseClick(&View(), Qt::LeftButton, {}, at(from));
        QTest::mouseMove(&View(), at(to));
        QTest::mouseClick(&View(), Qt::LeftButton, {}, at(to));
        const GameCore& game = View().Core();
        return WaitUntil(
            [&] { return game.Record().Size() == before + 2 && !game.IsMovePending() && !View().IsTurnStepRunning(); },
            30000);
    }
};

TEST_F(GameRecordCommandsTest, ImportedGameGoesOnAndExportsWithTheMovesPlayedSince)
{
    QString title;
    Import(WriteFile("ouverture.pdn", kOpening), title);
    EXPECT_EQ(title, QStringLiteral("VELMOR: Importer une partie (PDN)"));
    const GameCore& game = View().Core();
    // The variation (2. 33-29) is not counted: the record holds 32-28, 19-23 and 28x19. After
    // three moves Black is to move, and the player is given that side.
    ASSERT_EQ(game.Record().Size(), 3u);
    EXPECT_EQ(game.CurrentPosition().HumanColour(), Colour::Black);
    EXPECT_EQ(game.CurrentPosition().SideToMove(), Colour::Black);
    // Lets the event loop run so that the imported position is painted before the picture is
    // taken.
    QTest::qWait(50);
    const QImage picture = View().grab().toImage();
    EXPECT_EQ(DescribeBoardMismatch(picture, picture.rect(), SeenSquares(game.CurrentPosition())), "");

    // Clicks go to squares as they appear on the screen, so the legal move is first turned to
    // Black's view.
    const CMove take = SeenMove(game.LegalMoves().front(), Colour::Black);
    ASSERT_TRUE(PlayerMoves(take.From(), take.To())) << "the move and its answer were not played";

    // Given without an extension; the export is expected to add .pdn, which is why the file is
    // read back under the longer name.
    const QString exported = m_dir.filePath(QStringLiteral("suite"));
    AnswerFileDialog(exported, title);
    Choose(kExportPdnCommand);
    EXPECT_EQ(title, QStringLiteral("VELMOR: Exporter la partie (PDN)"));
    const std::string text = ReadFile(exported + QStringLiteral(".pdn"));
    EXPECT_NE(text.find("[Event \"ouverture\"]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[GameType \"20\"]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[White \"Ordinateur\"]\n[Black \"Joueur\"]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n1. 32-28 19-23 {echange} 2. 28x19 "), std::string::npos) << text;
    // Three imported moves and two played ones make 5. The text is read from White's side, so the
    // final position is turned to Black's view before it is compared with the live board.
    const Parsed<GameRecord> back = ReadPdn(text, Colour::White);
    ASSERT_TRUE(back) << back.m_error;
    EXPECT_EQ(back.m_value->Size(), 5u);
    EXPECT_EQ(back.m_value->SeenBy(Colour::Black).FinalPosition().Squares(), game.CurrentPosition().Squares());
}

// Ended by the rules or by a resignation elsewhere, the game is over once
// imported: the message panel and the move list say how it ended, no click
// starts a move, and exported again it is the file it came from.
TEST_F(GameRecordCommandsTest, AGameThatEndedElsewhereShowsItsResultAndExportsAsItCame)
{
    // `messageLines` is how many panel lines must have changed from their blank pictures. It can't
    // exceed 2, because three pictures are kept and the line after the last written one is
    // compared too.
    struct Case {
        const char* name;
        std::string bytes;
        int messageLines;
        const char* listEnd;
    };
    // The second game starts from a set position with Black to move, so White's column shows
    // "...". Taking 28 removes White's last man, and the game ends with no legal move left.
    const Case cases[] = {
        {"abandon.pdn", kResigned, 2, "  4. 37x28\nRésultat: 2-0"},
        {"bloque.pdn",
         "[Event \"?\"]\n[Site \"?\"]\n[Date \"2024.06.02\"]\n[Round \"?\"]\n[White \"?\"]\n[Black \"?\"]\n"
         "[Result \"0-2\"]\n[GameType \"20\"]\n[FEN \"B:W28:B5,23\"]\n\n1... 23x32 0-2\n",
         2, "  1. ...         23x32\nRésultat: 0-2"},
    };
    Choose(kMoveListCommand);
    Settle();
    // Pictures of the first three lines before any import, used as the blank reference for both
    // games.
    std::vector<QImage> unwritten;
    for (int line = 0; line <= 2; ++line)
        unwritten.push_back(MessageLine(line));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString title;
        Import(WriteFile(c.name, c.bytes), title);
        Settle();
        const GameCore& game = View().Core();
        EXPECT_TRUE(game.IsOver());
        EXPECT_TRUE(Frame().MoveList().Text().endsWith(FromUtf8(c.listEnd))) << Frame().MoveList().Text().toStdString();

        // The lines stay through the paints that follow.
        for (const bool repainted : {false, true}) {
            if (repainted) {
                View().OnUpdate();
                Settle();
            }
            for (int line = 0; line <= c.messageLines; ++line)
                EXPECT_EQ(unwritten[line] != MessageLine(line), line < c.messageLines)
                    << "message line " << line << (repainted ? " repainted" : "");
        }

        // A click is taken or refused at once.
        if (!game.LegalMoves().empty()) {
            // Reached by the resigned game, where Black could still move. PlayerMoves would not do
            // here, as it waits up to 30 seconds for two moves that must not come.
            const CMove move = SeenMove(game.LegalMoves().front(), game.CurrentPosition().HumanColour());
            const auto at = [this](const CSquare& s) { return SquareCentreInView(View().size(), s.m_row, s.m_col); };
            QTest::mouseMove(&View(), at(move.From()));
            QTest::mouseClick(&View(), Qt::LeftButton, {}, at(move.From()));
            QTest::mouseMove(&View(), at(move.To()));
            QTest::mouseClick(&View(), Qt::LeftButton, {}, at(move.To()));
            EXPECT_FALSE(game.IsMovePending());
            EXPECT_FALSE(game.Input().IsSelected());
        }

        // This name already ends in .pdn, so the file is read back under exactly the name given.
        const QString exported = m_dir.filePath(QStringLiteral("export-") + QString::fromLatin1(c.name));
        AnswerFileDialog(exported, title);
        Choose(kExportPdnCommand);
        EXPECT_EQ(ReadFile(exported), c.bytes);
    }
}

TEST_F(GameRecordCommandsTest, ABadGameShowsWhatIsWrongAndKeepsTheGameInProgress)
{
    QString title;
    Import(WriteFile("ouverture.pdn", kOpening), title);
    // Taken once, ahead of the loop, so each bad file is measured against the same game in
    // progress.
    const SavedGame before = View().CurrentSavedGame();
    const std::vector<std::string> movesBefore = View().Core().Record().MoveTexts();

    struct Case {
        const char* name;
        const char* bytes;
        const char* message;
    };
    // The first text fails after two legal moves, so a half-read game must not replace the current
    // one. There 28-22 is refused because White has to take with 28x19. The others fail on a
    // square listed twice and on a text without any game.
    const Case cases[] = {
        {"illegal.pdn", "1. 32-28 19-23 2. 28-22 *",
         "PDN invalide, coup 2 des blancs (28-22): 28-22 n'est pas un coup permis dans cette position"},
        {"fen.pdn", "[FEN \"W:W31,31:B1\"] *", "PDN invalide, tag FEN: FEN invalide: la case 31 est donnée deux fois"},
        {"vide.pdn", "", "PDN invalide: aucune partie dans ce texte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeenMessage seen;
        Import(WriteFile(c.name, c.bytes), title, &seen);
        EXPECT_TRUE(seen.m_shown);
        EXPECT_EQ(seen.m_text, FromUtf8(c.message));
        EXPECT_EQ(View().CurrentSavedGame(), before);
        EXPECT_EQ(View().Core().Record().MoveTexts(), movesBefore);
    }
}

TEST_F(GameRecordCommandsTest, MoveListFollowsMovesAndUndoBesideTheBoard)
{
    EXPECT_FALSE(ShownAction(kMoveListCommand)->isChecked());
    EXPECT_FALSE(Frame().MoveList().isVisible());
    QString title;
    Import(WriteFile("ouverture.pdn", kOpening), title);

    Choose(kMoveListCommand);
    ASSERT_TRUE(Frame().MoveList().isVisible());
    EXPECT_TRUE(ShownAction(kMoveListCommand)->isChecked());
    EXPECT_EQ(Frame().MoveList().windowTitle(), QStringLiteral("Liste des coups"));
    EXPECT_FALSE(Frame().MoveList().isModal());
    ExpectBoardAndMessagesInSight();
    EXPECT_EQ(Frame().MoveList().Text(), QStringLiteral("  1. 32-28       19-23\n  2. 28x19"));

    const CMove take = SeenMove(View().Core().LegalMoves().front(), Colour::Black);
    ASSERT_TRUE(PlayerMoves(take.From(), take.To()));
    // Five moves fill three rows, which gives two line breaks: Black's reply completes row 2 and
    // the computer's move opens row 3.
    EXPECT_EQ(Frame().MoveList().Text().count(QLatin1Char('\n')), 2);
    EXPECT_TRUE(Frame().MoveList().Text().startsWith(QStringLiteral("  1. 32-28       19-23\n  2. 28x19       ")));

    // One undo takes back both the computer's answer and the player's move, bringing the list back
    // to the three imported moves.
    Choose(kUndoMoveCommand);
    ASSERT_TRUE(WaitUntil([&] { return !View().IsTurnStepRunning(); }));
    EXPECT_EQ(Frame().MoveList().Text(), QStringLiteral("  1. 32-28       19-23\n  2. 28x19"));

    Choose(kMoveListCommand);
    EXPECT_FALSE(Frame().MoveList().isVisible());
    EXPECT_FALSE(ShownAction(kMoveListCommand)->isChecked());
}

TEST_F(GameRecordCommandsTest, MoveListLeavesTheBoardAndTheMessagesInSight)
{
    const QRect screen = Frame().screen()->availableGeometry();
    // The window takes the top left, then the area from the centre on, then the whole available
    // screen. In the last case the list has to lie over the window itself, yet still clear of the
    // board and messages.
    const struct {
        const char* m_name;
        QRect m_frame;
    } placements[]{
        {"room on the right", QRect(screen.topLeft(), QSize(screen.width() / 2, screen.height() * 2 / 3))},
        {"room on the left", QRect(screen.center(), QSize(screen.width() / 2, screen.height() / 2))},
        {"no room outside", screen},
    };
    for (const auto& placement : placements) {
        SCOPED_TRACE(placement.m_name);
        Frame().showNormal();
        Frame().setGeometry(placement.m_frame);
        // The window system may apply the new geometry later, and the list must be opened against
        // the final one.
        ASSERT_TRUE(WaitUntil([&] { return Frame().geometry() == placement.m_frame; }));
        Choose(kMoveListCommand);
        ASSERT_TRUE(Frame().MoveList().isVisible());
        ExpectBoardAndMessagesInSight();
        EXPECT_TRUE(screen.contains(Frame().MoveList().frameGeometry()));
        // Keeps the list from passing the overlap checks by shrinking to almost nothing.
        EXPECT_GE(Frame().MoveList().height(), 100);
        // The command is a toggle: hiding the list here makes the next round's choice open it
        // again for the new placement.
        Choose(kMoveListCommand);
    }
}

} // namespace
