/*
 * Drives the game core one paint at a time and checks what each paint does to the board, the
 * history and the shared event log. Two clicks leave a player's move pending; the next OnDraw
 * plays it, runs the scripted search and plays the computer's answer. Sounds, waits, cursor
 * changes and searches all land in the same log, so their relative order can be compared. The log
 * is therefore cleared just before the paint under test, or earlier events would be counted too.
 */
#include "core_fixture.h"

namespace {

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Leaves out events such as repaints and text, so that an expected list holds just the sounds,
// waits, searches, cursor changes and picture copies.
std::vector<std::string> Timeline(const EventLog& log)
{
    return log.Only({"copy", "play", "start", "wait", "search", "cursor"});
}

TEST_F(CoreTest, PlayerMoveThenComputerAnswerInOnePaint)
{
    core.SetUpNewGame();
    core.OnDraw();
    const Position before = core.CurrentPosition();

    Click({6, 3});
    core.OnDraw();
    Click({5, 4});
    // The second click already enters the move in the history, but its animation and the
    // computer's answer wait for the next paint.
    ASSERT_TRUE(core.IsMovePending());
    ASSERT_EQ(core.History().Size(), 1u);
    log.Clear();
    core.OnDraw();

    // The player's step, then the search, the rings, the pause up to one
    // second after the search began, and the computer's step.
    const std::vector<std::string> expected =
        Concat(Concat({"play mvtPion1", "copy", "cursor wait", "search level 3", "cursor move"}, HighlightTimeline()),
               {"wait 500", "play mvtPion1", "copy", "cursor arrow"});
    EXPECT_EQ(Timeline(log), expected);

    EXPECT_EQ(At(6, 3), 'X');
    EXPECT_EQ(At(5, 4), 'B');
    // The first listed move of black's first man that can move.
    EXPECT_EQ(At(3, 0), 'X');
    EXPECT_EQ(At(4, 1), 'N');
    EXPECT_EQ(core.CurrentPosition().SideToMove(), Colour::White);
    EXPECT_EQ(core.MoveCount(), 2);
    EXPECT_FALSE(core.IsMovePending());
    EXPECT_TRUE(SameMoves(core.LegalMoves(), ComputeLegalMoves(core.CurrentPosition())));

    // The search saw the position after the player's move, black to move.
    EXPECT_EQ(search.m_lastPosition.SideToMove(), Colour::Black);
    // Squares are indexed row * 10 + column, so the player's man on (5, 4) is found at 54.
    EXPECT_EQ(search.m_lastPosition.Squares()[5 * 10 + 4], 'B');
    EXPECT_EQ(search.m_lastSettings.m_humanColour, Colour::White);

    // The undo works on copies, leaving the core's game alone. A single pop takes back both the
    // player's move and the computer's answer, since it restores the squares from before the
    // click.
    Position undone = core.CurrentPosition();
    MoveHistory history = core.History();
    ASSERT_TRUE(history.PopInto(undone));
    EXPECT_EQ(undone.Squares(), before.Squares());
}

struct PacingCase {
    int m_searchMs;
    bool m_highlight;
    int m_expectedWait; // 0: none
};

class PacingTest : public CoreTest, public ::testing::WithParamInterface<PacingCase> {};

// The time that counts is the search plus the rings. Below 700 ms the pause fills it up to 1000
// ms, so 699 waits 301; from 700 ms on there is no pause.
TEST_P(PacingTest, AnswerComesOneSecondAfterTheSearchBeganUnlessItTook700Ms)
{
    const PacingCase c = GetParam();
    core.SetHighlightLastMove(c.m_highlight);
    search.m_durationMs = c.m_searchMs;
    ChooseOpeningStep();
    log.Clear();
    core.OnDraw();

    // The pause, if any, comes right before the computer's step; the rings'
    // frames are the 50 ms waits.
    const std::vector<std::string> events = log.Only({"wait", "play"});
    ASSERT_GE(events.size(), 2u);
    ASSERT_EQ(events.back(), "play mvtPion1");
    const std::string& before = events[events.size() - 2];
    // A wait of 50 is a frame of the rings. It can't be mistaken for the pause, which is always
    // longer than 300 ms because it is made only when less than 700 ms have gone by.
    const bool paused = before.starts_with("wait") && before != "wait 50";
    if (c.m_expectedWait == 0)
        EXPECT_FALSE(paused) << before;
    else
        EXPECT_EQ(before, "wait " + std::to_string(c.m_expectedWait));
}

// The rings take 500 ms themselves: a 100 ms search with rings makes 600 and leaves 400 to wait,
// while 250 ms makes 750, past the limit, so nothing is added.
INSTANTIATE_TEST_SUITE_P(Durations, PacingTest,
                         ::testing::Values(PacingCase{200, false, 800}, PacingCase{800, false, 0},
                                           PacingCase{699, false, 301}, PacingCase{700, false, 0},
                                           PacingCase{0, false, 1000}, PacingCase{100, true, 400},
                                           PacingCase{250, true, 0}));

// A thinking time replaces the level's search by the timed one, and taking
// it away brings the level back unchanged.
TEST_F(CoreTest, TheComputerSearchesToItsLevelOrForItsThinkingTime)
{
    core.SetHumanColour(Colour::Black);
    core.SetLevel(5, {});
    // The timed round comes first, so that the second one shows level 5 surviving both the
    // thinking time and its removal.
    for (const std::optional<std::chrono::milliseconds> time :
         {std::optional(std::chrono::milliseconds(7000)), std::optional<std::chrono::milliseconds>()}) {
        core.SetThinkingTime(time);
        core.SetUpNewGame();
        log.Clear();
        core.OnDraw();
        EXPECT_EQ(log.Count("search for 7000 ms"), time ? 1 : 0);
        EXPECT_EQ(log.Count("search level 5"), time ? 0 : 1);
        EXPECT_EQ(core.MoveCount(), 1);
    }
}

TEST_F(CoreTest, ComputerOpensWhenThePlayerHasBlack)
{
    core.SetHumanColour(Colour::Black);
    core.SetUpNewGame();
    // No click is needed here: setting up the game leaves a move pending because the computer has
    // the first turn.
    EXPECT_TRUE(core.IsMovePending());
    // Black's men at the bottom, white's at the top, white to move.
    EXPECT_EQ(At(9, 0), 'N');
    EXPECT_EQ(At(0, 1), 'B');

    log.Clear();
    core.OnDraw();
    const std::vector<std::string> events = Timeline(log);
    // The starting position is shown first, then the computer answers in the
    // same paint; the move comes a second after the search began.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "copy");
    EXPECT_EQ(events[1], "cursor wait");
    EXPECT_EQ(events[2], "search level 3");
    // Adds up the waits before the move's sound, whether they belong to the rings or to the pause.
    // The scripted search takes no time here, so they must make the whole second.
    int waited = 0;
    for (const std::string& e : events) {
        if (e == "play mvtPion1")
            break;
        if (e.starts_with("wait "))
            waited += std::stoi(e.substr(5));
    }
    EXPECT_EQ(waited, 1000);
    EXPECT_EQ(log.Count("play mvtPion1"), 1);
    EXPECT_EQ(At(3, 0), 'X');
    EXPECT_EQ(At(4, 1), 'B');
    EXPECT_EQ(core.CurrentPosition().SideToMove(), Colour::Black);
    EXPECT_EQ(core.MoveCount(), 1);
    // The computer's opening counts as a move but leaves the player nothing to undo.
    EXPECT_TRUE(core.History().IsEmpty());
    EXPECT_TRUE(SameMoves(core.LegalMoves(), ComputeLegalMoves(core.CurrentPosition())));
    ASSERT_FALSE(core.LegalMoves().empty());
    EXPECT_EQ(SeenMove(core.LegalMoves().front(), Colour::Black).From(), CSquare(6, 1));
}

TEST_F(CoreTest, PlayerWinsWhenTheComputerCannotMove)
{
    core.SetUpNewGame();
    // White's man on (5, 2) takes the one on (4, 3) and lands on (3, 4), which leaves black
    // without a piece to answer with.
    Place(MakePosition({{5, 2, 'B'}, {4, 3, 'N'}}));
    Click({5, 2});
    core.OnDraw();
    Click({3, 4});
    log.Clear();
    core.OnDraw();

    EXPECT_EQ(log.Only({"start", "text", "cursor"}),
              (std::vector<std::string>{"cursor wait", "cursor arrow", "start VICTOIRE",
                                        "text 560,90 >> Tu as gagné, Bravo!!!",
                                        "text 560,105    Et si on rejouait avec un niveau",
                                        "text 560,120    de difficulté plus important."}));
    // The picture is not copied again after the lines.
    EXPECT_NE(log.m_events.back(), "copy");
    EXPECT_TRUE(core.IsOver());
    EXPECT_FALSE(core.IsMovePending());
    EXPECT_EQ(core.CurrentPosition().BottomTray(), "N");

    log.Clear();
    // Once the game is over a click must not even ask for a repaint.
    Click({3, 4});
    EXPECT_EQ(log.Count("repaint"), 0);
}

TEST_F(CoreTest, ComputerWinsWhenThePlayerCannotMove)
{
    core.SetUpNewGame();
    // White steps from (6, 1) to (5, 2), next to black's man on (4, 3), which jumps over it to (6,
    // 1) and leaves white with nothing.
    Place(MakePosition({{6, 1, 'B'}, {4, 3, 'N'}}));
    Click({6, 1});
    core.OnDraw();
    Click({5, 2});
    log.Clear();
    core.OnDraw();

    EXPECT_EQ(At(6, 1), 'N'); // black took the last white man
    EXPECT_EQ(core.CurrentPosition().TopTray(), "B");
    const std::vector<std::string> end = log.Only({"start DEFAITE", "text", "cursor arrow"});
    EXPECT_EQ(end, (std::vector<std::string>{"cursor arrow", "cursor arrow", "start DEFAITE",
                                             "text 560,90 >> J'ai gagné, AH! AH!"}));
    EXPECT_TRUE(core.IsOver());
    EXPECT_EQ(log.m_events.back(), "text 560,90 >> J'ai gagné, AH! AH!");

    // A later paint shows the picture again, without the lines, and the game stays over.
    log.Clear();
    core.OnDraw();
    EXPECT_EQ(log.Count("copy"), 1);
    EXPECT_TRUE(log.Only({"text", "start"}).empty());
    EXPECT_TRUE(core.IsOver());
}

// A side without a legal move loses only once a move has been played, so a position that starts
// out blocked ends nothing, whether it was installed from a saved game or placed on the board.
TEST_F(CoreTest, NoResultBeforeTheFirstMove)
{
    SavedGame game;
    game.m_board = EmptyPatternBoard();
    game.m_board[0 * 10 + 1] = 'N';
    core.InstallSavedGame(game); // white to move without a single piece
    core.OnDraw();
    EXPECT_TRUE(core.LegalMoves().empty());
    EXPECT_FALSE(core.IsOver());
    EXPECT_TRUE(log.Only({"text", "start"}).empty());

    core.SetUpNewGame();
    Place(MakePosition({{0, 1, 'N'}}));
    core.OnDraw();
    EXPECT_FALSE(core.IsOver());
}

TEST_F(CoreTest, EqualBestScoresPlayTheFirstListed)
{
    core.SetUpNewGame();
    search.m_script = [](const Position& p) {
        SearchOutcome o;
        o.m_rootMoves = LegalMovesFor(p.WhitePieces(), p.BlackPieces(), p.Squares(), Colour::Black, Colour::White);
        // The first move gets 5 and all the others 9, equal to the result, so the choice must skip
        // index 0 and stop at index 1, the first of the equals.
        for (std::size_t i = 0; i < o.m_rootMoves.size(); ++i)
            o.m_rootMoves[i].m_score = i == 0 ? 5 : 9;
        o.m_result = 9;
        return o;
    };
    // Taken before the player moves, this list still matches the one the search will score: a
    // white man going to (5, 2) neither blocks black's front row nor can be taken from it.
    const MoveList black = LegalMovesFor(core.CurrentPosition().WhitePieces(), core.CurrentPosition().BlackPieces(),
                                         core.CurrentPosition().Squares(), Colour::Black, Colour::White);
    PlayerMoves({6, 1}, {5, 2});
    const CMove& second = black[1];
    EXPECT_EQ(core.CurrentPosition().Squares()[second.From().Index()], 'X');
    EXPECT_EQ(core.CurrentPosition().Squares()[second.To().Index()], 'N');
}

TEST_F(CoreTest, NewGameResetsTheGameAndDiscardsThePicture)
{
    core.SetUpNewGame();
    PlayerMoves({6, 1}, {5, 2});
    Click({5, 2}); // it must take the man that came to (4, 1)
    // Makes sure there is a selection to lose, otherwise the check after the new game would prove
    // nothing.
    ASSERT_TRUE(core.Input().IsSelected());
    log.Clear();
    core.SetUpNewGame();
    EXPECT_EQ(log.m_events.front(), "discard");
    EXPECT_FALSE(core.Input().IsSelected());
    EXPECT_EQ(core.Input().HoveredSquare(), CSquare(9, 0));
    EXPECT_EQ(core.MoveCount(), 0);
    EXPECT_TRUE(core.History().IsEmpty());
    // The five men of white's front row have two steps each, except the one on column 9 at the
    // edge, which has one: 4 * 2 + 1.
    EXPECT_EQ(core.LegalMoves().size(), 9u);
    ASSERT_EQ(core.CurrentPosition().WhitePieces().size(), 20u);
    // The order of the piece lists matters as well as their content, since the order in which
    // moves are listed decides between equal scores.
    EXPECT_EQ(core.CurrentPosition().WhitePieces().front(), CPiece(PieceKind::Man, 6, 1));
    EXPECT_EQ(core.CurrentPosition().BlackPieces().back(), CPiece(PieceKind::Man, 3, 8));
}

} // namespace
