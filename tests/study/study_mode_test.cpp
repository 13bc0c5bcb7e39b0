#include "engine/search.h"
#include "engine/side_to_move.h"
#include "game/game_core.h"
#include "game/hint_controller.h"
#include "game/hint_search.h"
#include "game/layout.h"
#include "game/position_editor.h"
#include "game/study_mode.h"
#include "record/cut_back.h"
#include "record/saved_game.h"
#include "rules/half_turn.h"
#include "rules/notation.h"
#include "tests/support/board_builder.h"
#include "tests/support/core_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

namespace {

// The hint's search as the window runs it, ComputerTurn, but reported only
// when the test says the search is over.
class HeldHintSearch : public IHintSearch {
public:
    void Start(const Position& position, const SearchSettings& settings, Found found) override
    {
        m_position = position;
        m_settings = settings;
        m_found = std::move(found);
    }
    void Cancel() override { m_found = nullptr; }
    void Finish()
    {
        ASSERT_TRUE(m_found);
        const Found found = std::exchange(m_found, nullptr);
        found(SideToMoveTurn(m_position, m_settings));
    }
    [[nodiscard]] bool IsRunning() const { return static_cast<bool>(m_found); }
    [[nodiscard]] const Position& Handed() const { return m_position; }

private:
    Position m_position;
    SearchSettings m_settings;
    Found m_found;
};

// A game core on fakes, in a window of 800 x 520 pixels so that window
// positions are logical ones; the computer plays its first legal move.
struct StudiedGame : FakedGame {
    // The colour is set before the new game is laid out. The closing paint lets the computer open
    // when the player has Black, so such a game starts with one ply on record.
    explicit StudiedGame(Colour humanColour = Colour::White)
    {
        core.OnSize(kLogicalWidth, kLogicalHeight);
        core.SetSoundOn(false);
        core.SetHumanColour(humanColour);
        core.SetUpNewGame();
        core.OnDraw();
    }

    void Click(const CSquare& s)
    {
        const LogicalPoint c = SquareCentre(s);
        core.OnMouseMove(c.m_x, c.m_y);
        core.OnLButtonDown(c.m_x, c.m_y);
    }
    void PlayerMoves(int moves)
    {
        for (int i = 0; i < moves; ++i) {
            ASSERT_FALSE(core.LegalMoves().empty());
            const CMove move = SeenMove(core.LegalMoves().front(), core.CurrentPosition().HumanColour());
            Click(move.From());
            core.OnDraw();
            Click(move.To());
            core.OnDraw();
        }
    }

    StudyMode study{core, surface};
    HeldHintSearch hintSearch;
    HintController hints{core, hintSearch};
};

void ExpectSamePlace(const Position& a, const Position& b, const std::string& where)
{
    EXPECT_EQ(a.Squares(), b.Squares()) << where;
    EXPECT_EQ(a.TopTray(), b.TopTray()) << where;
    EXPECT_EQ(a.BottomTray(), b.BottomTray()) << where;
    EXPECT_EQ(a.WhitePieces(), b.WhitePieces()) << where;
    EXPECT_EQ(a.BlackPieces(), b.BlackPieces()) << where;
    EXPECT_EQ(a.SideToMove(), b.SideToMove()) << where;
}

bool SameRecords(const GameRecord& a, const GameRecord& b) { return a.Size() == b.Size() && a.SameGame(b); }

TEST(StudyMode, BrowsingNeverChangesTheGameOrItsRecord)
{
    StudiedGame game;
    game.PlayerMoves(6);
    // This and the next two are copies, not references, so they keep the state from before
    // browsing whatever the steps below do to the core.
    const Position position = game.core.CurrentPosition();
    const GameRecord record = game.core.Record();
    const std::size_t undos = game.core.History().Size();
    const std::string where = "after ";
    const auto expectUnchanged = [&](const std::string& step) {
        ExpectSamePlace(game.core.CurrentPosition(), position, where + step);
        EXPECT_TRUE(SameRecords(game.core.Record(), record)) << where + step;
        EXPECT_EQ(game.core.History().Size(), undos) << where + step;
        EXPECT_FALSE(game.core.IsMovePending()) << where + step;
        // What the board shows is the record's position at the shown ply.
        ExpectSamePlace(game.study.ShownPosition(), record.PositionAfter(game.study.ShownPly()), where + step);
        // Painting comes last, so that a change it made to the game would show up in the checks
        // after the next step.
        game.study.Draw();
    };

    // From the current position, ply 12, one step back shows ply 11.
    game.study.StepBack();
    EXPECT_TRUE(game.study.IsBrowsing());
    EXPECT_EQ(game.study.ShownPly(), record.Size() - 1);
    expectUnchanged("Left");
    game.study.ShowStart();
    EXPECT_EQ(game.study.ShownPly(), 0u);
    expectUnchanged("Home");
    // The ply is unsigned, so a step below 0 that was not stopped would wrap to a huge number.
    game.study.StepBack();
    EXPECT_EQ(game.study.ShownPly(), 0u);
    expectUnchanged("Left at the start");
    // The upper bound is included on purpose: ply 12 of 12 is the current position, which does not
    // count as browsing.
    for (std::size_t ply = 0; ply <= record.Size(); ++ply) {
        game.study.ShowPly(ply);
        EXPECT_EQ(game.study.IsBrowsing(), ply < record.Size());
        expectUnchanged("ply " + std::to_string(ply));
    }
    // Rows count from 0, so row 1 is the second move; its black half is ply 2 * 1 + 2 = 4.
    game.study.ShowListedMove(1, Colour::Black);
    EXPECT_EQ(game.study.ShownPly(), 4u);
    expectUnchanged("a click on 2... in the list");
    game.study.StepForward();
    EXPECT_EQ(game.study.ShownPly(), 5u);
    game.study.ShowCurrent();
    EXPECT_FALSE(game.study.IsBrowsing());
    expectUnchanged("End");
}

// "Reprendre ici" where the player was to move is exactly the undos back
// to there: board, trays, side to move, record and undo stack.
TEST(StudyMode, ResumingAtAShownPlyEqualsThatManyUndos)
{
    for (const Colour colour : {Colour::White, Colour::Black}) {
        // White's snapshots stand at even plies; Black's, after the computer's opening, at odd ones.
        const std::array<std::size_t, 4> plies =
            colour == Colour::White ? std::array<std::size_t, 4>{0, 2, 6, 10} : std::array<std::size_t, 4>{1, 3, 7, 11};
        for (const std::size_t ply : plies) {
            const std::string where = std::string("colour ") + LetterOf(colour) + " ply " + std::to_string(ply);
            // Player and computer both take the first legal move, so the two games are identical
            // until one is resumed and the other undone.
            StudiedGame resumed(colour);
            StudiedGame undone(colour);
            resumed.PlayerMoves(6);
            undone.PlayerMoves(6);
            // The plan is used just for its number of undos. With White and 12 plies, the
            // snapshots stand at 0, 2, ... 10, so going back to ply 6 undoes those at 10, 8 and 6:
            // three undos.
            const std::optional<CutBack> plan = PlanCutBack(undone.core.Record(), undone.core.History(), ply);
            ASSERT_TRUE(plan && plan->m_landsOnSnapshot) << where;
            for (std::size_t i = 0; i < plan->m_undos; ++i)
                undone.core.OnUndoMove();

            resumed.study.ShowPly(ply);
            ASSERT_TRUE(resumed.study.CanResume()) << where;
            ASSERT_TRUE(resumed.study.Resume()) << where;
            EXPECT_FALSE(resumed.study.IsBrowsing()) << where;
            ExpectSamePlace(resumed.core.CurrentPosition(), undone.core.CurrentPosition(), where);
            EXPECT_TRUE(SameRecords(resumed.core.Record(), undone.core.Record())) << where;
            EXPECT_EQ(resumed.core.Record().Size(), ply) << where;
            ASSERT_EQ(resumed.core.History().Size(), undone.core.History().Size()) << where;
            for (std::size_t i = 0; i < resumed.core.History().Size(); ++i)
                EXPECT_EQ(resumed.core.History().Snapshots()[i].m_recordedPlies,
                          undone.core.History().Snapshots()[i].m_recordedPlies)
                    << where;
            EXPECT_EQ(resumed.core.LegalMoves().size(), undone.core.LegalMoves().size()) << where;
            // The player is to move at these plies, so the computer must not have a turn waiting.
            EXPECT_FALSE(resumed.core.IsMovePending()) << where;
            // And the game goes on from there as from the undos.
            resumed.PlayerMoves(1);
            // One more round shows that the resumed game accepts clicks and is answered just as
            // the undone one is.
            undone.PlayerMoves(1);
            EXPECT_TRUE(SameRecords(resumed.core.Record(), undone.core.Record())) << where;
        }
    }
}

// After the player's move the computer is to move: going on from there
// lets it answer at the next paint, and the game is no longer over.
TEST(StudyMode, ResumingWhereTheComputerIsToMoveLetsItPlay)
{
    StudiedGame game;
    game.PlayerMoves(4);
    game.study.ShowPly(5);
    ASSERT_TRUE(game.study.Resume());
    EXPECT_FALSE(game.core.IsOver());
    EXPECT_EQ(game.core.Record().Size(), 5u);
    EXPECT_TRUE(game.core.IsMovePending());
    game.core.OnDraw();
    EXPECT_EQ(game.core.Record().Size(), 6u);
    EXPECT_EQ(game.core.CurrentPosition().SideToMove(), game.core.CurrentPosition().HumanColour());
    EXPECT_FALSE(game.core.IsMovePending());
    ExpectSamePlace(game.core.CurrentPosition(), game.core.Record().FinalPosition(), "after the computer's answer");
}

TEST(StudyMode, ANetworkGameShowsPastPositionsOnly)
{
    StudiedGame game;
    game.PlayerMoves(3);
    FakePeerLink peer;
    game.core.SeatOpponent(std::make_unique<PeerOpponent>(peer));
    const GameRecord record = game.core.Record();
    // White was to move at ply 2, where a game against the computer can be resumed, so the refusal
    // comes from the network opponent.
    game.study.ShowPly(2);
    EXPECT_TRUE(game.study.IsBrowsing());
    EXPECT_FALSE(game.study.CanResume());
    EXPECT_FALSE(game.study.Resume());
    // The core is asked directly too: it has to refuse by itself and not rely on the study view
    // checking first.
    EXPECT_FALSE(game.core.ResumeFrom(2));
    EXPECT_TRUE(SameRecords(game.core.Record(), record));
    EXPECT_TRUE(game.study.IsBrowsing());
}

TEST(StudyMode, CaptionSaysWhichMoveIsShown)
{
    const std::vector<std::string> lines = BrowseCaptionLines("Position après 14... 19-23 (prise)", true);
    // More lines may follow the two checked here; with fewer, the test stops before indexing past
    // the end.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Position");
    EXPECT_EQ(lines[1], "après 14... 19-23 (prise)");
}

// Standard numbers with White at the bottom: square 1 is the top row's
// second square, 46 the bottom row's first.
CSquare SquareOf(int number) { return SquareOfNumber(number); }

TEST(PositionEditor, ClicksCycleAndTheRightButtonGoesBack)
{
    EventLog log;
    RecordingSurface drawn{log};
    PositionEditor editor(drawn, PositionSetup{}, Colour::White);
    std::string seen;
    // Five left clicks go once round the cycle: white man, white king, black man, black king,
    // empty. The right button below goes round the other way, and both rounds end on an empty
    // square.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(editor.Click(SquareOf(28), false));
        seen += editor.Setup().At(28);
    }
    EXPECT_EQ(seen, "BDNMX");
    seen.clear();
    for (int i = 0; i < 5; ++i) {
        editor.Click(SquareOf(28), true);
        seen += editor.Setup().At(28);
    }
    EXPECT_EQ(seen, "MNDBX");
    // A light square and the frame hold nothing.
    EXPECT_FALSE(editor.Click(CSquare(0, 0), false));
    // Rows and columns run from 0 to 9, so (10, 10) lies outside the squares.
    EXPECT_FALSE(editor.Click(CSquare(10, 10), false));
    EXPECT_EQ(editor.Setup(), PositionSetup{});
    // With Black at the bottom the same square of the board is another number.
    PositionEditor turned(drawn, PositionSetup{}, Colour::Black);
    turned.Click(SquareOf(28), false);
    // The setup keeps the numbers of a board with White at the bottom. A half turn takes square n
    // to 51 - n, so the click on 28 lands on 23.
    EXPECT_EQ(turned.Setup().At(51 - 28), 'B');
}

TEST(PositionEditor, ARefusalNamesTheFaultAndKeepsTheSetup)
{
    EventLog log;
    RecordingSurface drawn{log};
    PositionEditor editor(drawn, PositionSetup{}, Colour::White);
    EXPECT_EQ(editor.ToPlay().m_error, "Le damier est vide");
    // A white king and three white men against two black kings, by clicks.
    editor.Click(SquareOf(33), false);
    editor.Click(SquareOf(33), false);
    for (const int man : {38, 42, 47})
        editor.Click(SquareOf(man), false);
    for (const int king : {3, 9})
        editor.Click(SquareOf(king), true);
    const Parsed<Position> played = editor.ToPlay();
    ASSERT_TRUE(played) << played.m_error;
    EXPECT_EQ(played.m_value->HumanColour(), Colour::White);

    editor.Click(SquareOf(2), false); // a white man on the row it would be crowned on
    const PositionSetup before = editor.Setup();
    const Parsed<Position> refused = editor.ToPlay();
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.m_error.find("case 2"), std::string::npos) << refused.m_error;
    EXPECT_EQ(editor.Setup(), before);
    editor.Click(SquareOf(2), true);
    editor.SetSideToMove(Colour::Black);
    const Parsed<Position> black = editor.ToPlay();
    ASSERT_TRUE(black) << black.m_error;
    // Black to move plays from the bottom.
    EXPECT_EQ(black.m_value->HumanColour(), Colour::Black);
    EXPECT_EQ(black.m_value->SideToMove(), Colour::Black);
}

// The move `velmor-cli search` chooses on a saved game whose computer has
// the player's side.
std::string CliChoice(const Position& position, int level, char aggressive, char defensive)
{
    const std::string path = ::testing::TempDir() + "velmor_hint_position.vlm";
    std::ofstream(path, std::ios::binary)
        << WriteGameFile(SavedGameOf(SeenByOpponent(position), level, aggressive, defensive));
    const std::string command = std::string(VELMOR_CLI) + " search --file " + path + " 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
            output.append(buffer.data(), n);
        pclose(pipe);
    }
    const std::size_t chosen = output.find("chosen ");
    if (chosen == std::string::npos)
        return "no answer: " + output;
    return output.substr(chosen + 7, output.find('\n', chosen) - chosen - 7);
}

TEST(Hint, IsTheMoveVelmorCliSearchChoosesForThePlayer)
{
    struct Case {
        Colour colour;
        int moves;
        int level;
        char aggressive;
        char defensive;
    };
    constexpr Case kCases[] = {
        {Colour::White, 0, 1, 'a', 'd'}, {Colour::White, 5, 3, 'n', 'n'}, {Colour::Black, 4, 5, 'n', 'n'},
        {Colour::White, 8, 7, 'n', 'd'}, {Colour::Black, 9, 2, 'a', 'n'},
    };
    for (const Case& c : kCases) {
        const std::string where = std::string("colour ") + LetterOf(c.colour) + " level " + std::to_string(c.level);
        StudiedGame game(c.colour);
        game.PlayerMoves(c.moves);
        game.core.SetLevel(c.level, OptionsOfCodes(c.aggressive, c.defensive));
        ASSERT_TRUE(game.hints.CanAsk()) << where;
        game.hints.Ask();
        ASSERT_TRUE(game.hints.IsSearching()) << where;
        // The search is handed the board as the game holds it.
        EXPECT_EQ(game.hintSearch.Handed().Squares(), game.core.CurrentPosition().Squares()) << where;
        game.hintSearch.Finish();
        ASSERT_TRUE(game.hints.Shown()) << where;
        // The file's computer has the player's side: its board is the other player's window.
        EXPECT_EQ(FormatMove(SeenMove(*game.hints.Shown(), game.core.CurrentPosition().OpponentColour())),
                  CliChoice(game.core.CurrentPosition(), c.level, c.aggressive, c.defensive))
            << where;
        // The hint is a move of the player's, on the board as it is shown.
        const MoveList legal = game.core.LegalMoves();
        EXPECT_TRUE(std::any_of(legal.begin(), legal.end(), [&](const CMove& m) {
            return m.m_path == game.hints.Shown()->m_path;
        })) << where;
    }
}

TEST(Hint, OnlyForThePlayerAgainstTheComputerAndGoneWhenCancelled)
{
    StudiedGame game;
    game.PlayerMoves(2);
    game.hints.Ask();
    game.hints.Cancel();
    EXPECT_FALSE(game.hintSearch.IsRunning());
    EXPECT_FALSE(game.hints.Shown());

    // The panel says the computer thinks from the moment it starts, until
    // the hint comes or is cancelled.
    int changes = 0;
    game.hints.SetChangeListener([&] { ++changes; });
    game.hints.Ask();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(game.hints.PanelLines().front(), ">> Conseil: l'ordinateur réfléchit...");
    game.hintSearch.Finish();
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(game.hints.PanelLines().empty()) << "a level's hint is its outline alone";
    game.hints.Cancel();
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(game.hints.Shown());
    game.hints.Ask();
    game.hints.Cancel();
    EXPECT_EQ(changes, 5);
    EXPECT_FALSE(game.hintSearch.IsRunning());
    EXPECT_TRUE(game.hints.PanelLines().empty());

    FakePeerLink peer;
    game.core.SeatOpponent(std::make_unique<PeerOpponent>(peer));
    EXPECT_FALSE(game.hints.CanAsk());
    game.hints.Ask();
    EXPECT_FALSE(game.hintSearch.IsRunning());

    // Against the computer again, once the player has taken its last man.
    game.core.SeatOpponent(nullptr);
    game.core.SetPosition(MakePosition({{5, 2, 'B'}, {4, 3, 'N'}}));
    game.Click({5, 2});
    game.core.OnDraw();
    game.Click({3, 4});
    game.core.OnDraw();
    ASSERT_TRUE(game.core.IsOver());
    EXPECT_FALSE(game.hints.CanAsk());

    game.core.SetUpNewGame();
    Position computersTurn = game.core.CurrentPosition();
    computersTurn.SetSideToMove(computersTurn.OpponentColour());
    game.core.SetPosition(computersTurn);
    EXPECT_FALSE(game.hints.CanAsk());
}

} // namespace
