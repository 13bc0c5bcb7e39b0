#include "game/game_core.h"
#include "game/layout.h"
#include "record/cut_back.h"
#include "record/pdn.h"
#include "rules/half_turn.h"
#include "tests/support/core_fakes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A game core on fakes in a window of 800 x 520 pixels, so that window
// positions are logical ones; the computer plays its first legal move.
struct CoreGame : FakedGame {
    CoreGame()
    {
        core.OnSize(kLogicalWidth, kLogicalHeight);
        core.SetSoundOn(false);
    }

    // A square of the position, where the window shows it.
    void Click(const CSquare& s)
    {
        const LogicalPoint c = SquareCentre(WindowSquare(s, core.CurrentPosition().HumanColour()));
        core.OnMouseMove(c.m_x, c.m_y);
        core.OnLButtonDown(c.m_x, c.m_y);
    }
    // The player's first legal move, by its two clicks and the paints after
    // them; the computer answers in the second paint.
    void PlayerMoves()
    {
        ASSERT_FALSE(core.LegalMoves().empty());
        const CMove move = core.LegalMoves().front();
        Click(move.From());
        core.OnDraw();
        Click(move.To());
        core.OnDraw();
    }
};

enum class Opening { White, Black, MoveWithoutSnapshot, Imported };

std::unique_ptr<CoreGame> PlayedGame(Opening opening)
{
    auto game = std::make_unique<CoreGame>();
    GameCore& core = game->core;
    core.SetHumanColour(opening == Opening::Black ? Colour::Black : Colour::White);
    core.SetUpNewGame();
    core.OnDraw();
    if (opening == Opening::Imported) {
        const Parsed<GameRecord> read = ReadPdn("1. 32-28 19-23 2. 28x19 14x23 3. 37-32", Colour::White);
        EXPECT_TRUE(read) << read.m_error;
        core.InstallGameRecord(*read.m_value);
        core.OnDraw();
    }
    for (int i = 0; i < 7; ++i) {
        // As when memory ran short: the third move pushes no snapshot.
        const bool unsaved = opening == Opening::MoveWithoutSnapshot && i == 2;
        if (unsaved) {
            const CMove move = core.LegalMoves().front();
            game->Click(move.From());
            core.OnDraw();
            FakePeerLink peer;
            core.SeatOpponent(std::make_unique<PeerOpponent>(peer));
            game->Click(move.To());
            core.SeatOpponent(nullptr);
            core.OnDraw();
        } else {
            game->PlayerMoves();
        }
    }
    return game;
}

void ExpectSamePlace(const Position& a, const Position& b, const std::string& where)
{
    EXPECT_EQ(a.Squares(), b.Squares()) << where;
    EXPECT_EQ(a.TopTray(), b.TopTray()) << where;
    EXPECT_EQ(a.BottomTray(), b.BottomTray()) << where;
    EXPECT_EQ(a.WhitePieces(), b.WhitePieces()) << where;
    EXPECT_EQ(a.BlackPieces(), b.BlackPieces()) << where;
}

void ExpectSameStacks(const MoveHistory& a, const MoveHistory& b, const std::string& where)
{
    ASSERT_EQ(a.Size(), b.Size()) << where;
    for (std::size_t i = 0; i < a.Size(); ++i) {
        const MoveSnapshot& x = a.Snapshots()[i];
        const MoveSnapshot& y = b.Snapshots()[i];
        EXPECT_EQ(x.m_boardCopy, y.m_boardCopy) << where << " snapshot " << i;
        EXPECT_EQ(x.m_takenByWhite, y.m_takenByWhite) << where << " snapshot " << i;
        EXPECT_EQ(x.m_takenByBlack, y.m_takenByBlack) << where << " snapshot " << i;
        EXPECT_EQ(x.m_whitePieces, y.m_whitePieces) << where << " snapshot " << i;
        EXPECT_EQ(x.m_blackPieces, y.m_blackPieces) << where << " snapshot " << i;
        EXPECT_EQ(x.m_recordedPlies, y.m_recordedPlies) << where << " snapshot " << i;
    }
}

bool SameRecords(const GameRecord& a, const GameRecord& b) { return a.Size() == b.Size() && a.SameGame(b); }

// Resuming at a ply where the player was to move is exactly that many undos;
// anywhere else it is the undos that stop just after it, then the record
// replayed up to it. Either way the record and the undo stack end alike.
TEST(CutBack, ResumingAtAnyPlyEqualsTheUndosTheGameDoes)
{
    for (const Opening opening : {Opening::White, Opening::Black, Opening::MoveWithoutSnapshot, Opening::Imported}) {
        const std::size_t plies = PlayedGame(opening)->core.Record().Size();
        for (std::size_t ply = 0; ply <= plies; ++ply) {
            const std::string where =
                "game " + std::to_string(static_cast<int>(opening)) + " ply " + std::to_string(ply);
            const std::unique_ptr<CoreGame> game = PlayedGame(opening);
            GameCore& core = game->core;
            Position position = core.CurrentPosition();
            GameRecord record = core.Record();
            MoveHistory history = core.History();
            const std::optional<CutBack> plan = PlanCutBack(record, history, ply);
            ASSERT_TRUE(plan) << where;
            ApplyCutBack(*plan, position, record, history);
            for (std::size_t i = 0; i < plan->m_undos; ++i)
                core.OnUndoMove();

            ExpectSameStacks(history, core.History(), where);
            // No snapshot of a move taken back is left to undo.
            if (!history.IsEmpty()) {
                EXPECT_LT(history.Snapshots().back().m_recordedPlies, ply) << where;
            }
            ASSERT_EQ(record.Size(), ply) << where;
            ExpectSamePlace(position, record.FinalPosition(), where);
            EXPECT_EQ(position.SideToMove(), record.FinalPosition().SideToMove()) << where;
            if (plan->m_landsOnSnapshot) {
                EXPECT_TRUE(SameRecords(record, core.Record())) << where;
                ExpectSamePlace(position, core.CurrentPosition(), where);
                EXPECT_EQ(position.SideToMove(), core.CurrentPosition().HumanColour()) << where;
            } else {
                GameRecord undone = core.Record();
                ASSERT_GE(undone.Size(), ply) << where;
                undone.TakeBackTo(ply);
                EXPECT_TRUE(SameRecords(record, undone)) << where;
            }
        }
    }
}

TEST(CutBack, CountsTheUndosOfEachPly)
{
    struct Case {
        Opening opening;
        std::size_t ply;
        std::size_t undos;
        bool landsOnSnapshot;
    };
    // Snapshots before each of the player's moves: White's game at plies
    // 0, 2, ... 12; Black's at 1, 3, ... 13 after the computer's opening;
    // without the one at 4; the imported game's at 5, 7, ... 17.
    constexpr Case kCases[] = {
        {Opening::White, 14, 0, false},
        {Opening::White, 12, 1, true},
        {Opening::White, 13, 0, false}, // the computer to move after the player's last move
        {Opening::White, 11, 1, false},
        {Opening::White, 0, 7, true},
        {Opening::Black, 15, 0, false},
        {Opening::Black, 1, 7, true},
        {Opening::Black, 0, 7, false}, // before the computer's opening
        {Opening::MoveWithoutSnapshot, 6, 4, true},
        {Opening::MoveWithoutSnapshot, 4, 4, false},
        {Opening::MoveWithoutSnapshot, 3, 4, false},
        {Opening::MoveWithoutSnapshot, 2, 5, true},
        {Opening::Imported, 5, 7, true},
        {Opening::Imported, 4, 7, false},
        {Opening::Imported, 0, 7, false},
    };
    for (const Case& c : kCases) {
        const std::unique_ptr<CoreGame> game = PlayedGame(c.opening);
        const std::optional<CutBack> plan = PlanCutBack(game->core.Record(), game->core.History(), c.ply);
        ASSERT_TRUE(plan) << static_cast<int>(c.opening) << " ply " << c.ply;
        EXPECT_EQ(plan->m_plies, c.ply);
        EXPECT_EQ(plan->m_undos, c.undos) << static_cast<int>(c.opening) << " ply " << c.ply;
        EXPECT_EQ(plan->m_landsOnSnapshot, c.landsOnSnapshot) << static_cast<int>(c.opening) << " ply " << c.ply;
    }
}

TEST(CutBack, RefusesAPlyPastTheEndAndAStackOfAnotherGame)
{
    const std::unique_ptr<CoreGame> game = PlayedGame(Opening::White);
    const GameRecord& record = game->core.Record();
    EXPECT_FALSE(PlanCutBack(record, game->core.History(), record.Size() + 1));
    GameRecord shorter = record;
    shorter.TakeBackTo(3);
    EXPECT_FALSE(PlanCutBack(shorter, game->core.History(), 2));
}

// Between the player's move and the answer the computer is to move, and the
// player's move can still be taken back.
TEST(CutBack, AfterThePlayersMoveTheComputerIsToMove)
{
    const std::unique_ptr<CoreGame> game = PlayedGame(Opening::White);
    const GameCore& core = game->core;
    GameRecord record = core.Record();
    Position position = core.CurrentPosition();
    MoveHistory history = core.History();
    const std::optional<CutBack> plan = PlanCutBack(record, history, 5);
    ASSERT_TRUE(plan);
    ApplyCutBack(*plan, position, record, history);
    EXPECT_EQ(position.SideToMove(), position.OpponentColour());
    EXPECT_EQ(history.Size(), 3u);
    EXPECT_EQ(history.Snapshots().back().m_recordedPlies, 4u);
}

} // namespace
