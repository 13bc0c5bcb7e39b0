/*
 * Runs ComputerTurn on small hand-made boards and on starting positions, and compares root list,
 * result, chosen move and in places the node count with fixed values or with a one-thread run. The
 * computer plays the colour opposite to the human's, from the top towards row 9, and scores are
 * seen from its side. Level builds the settings and RootList turns the root moves into text, so
 * one comparison covers scores, moves and their order. The stop tests raise a flag while a worker
 * thread is searching.
 */
#include "differential_positions.h"
#include "engine/search.h"
#include "rules/notation.h"
#include "test_positions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Only 'a' and 'd' switch the two options on; other characters leave them off. Level(1,
// Colour::White, 'n', 'd') is therefore a defensive search without the aggressive option.
SearchSettings Level(int level, Colour human = Colour::White, char aggressive = 'n', char defensive = 'n')
{
    SearchSettings s;
    s.m_level = level;
    s.m_humanColour = human;
    s.m_options.m_aggressive = aggressive == 'a';
    s.m_options.m_defensive = defensive == 'd';
    return s;
}

// Keeps the search's own order, so a root list with the same moves in another order compares as
// different. A line reads like "1000000 43-65 x 54": score, path, captured squares.
std::vector<std::string> RootList(const SearchOutcome& outcome)
{
    std::vector<std::string> lines;
    for (const CMove& m : outcome.m_rootMoves)
        lines.push_back(std::to_string(m.m_score) + ' ' + FormatMove(m));
    return lines;
}

// The computer makes the first move and the sides alternate for as many half-moves as the level.
// With a White human, level 1 is one black move, so White is to move at the leaf (+1); level 2
// adds White's reply and leaves Black to move (-1).
TEST(LeafSign, PlusOneExactlyWhenWhiteMovesAtTheLeaves)
{
    EXPECT_EQ(LeafSign(Colour::White, 1), +1);
    EXPECT_EQ(LeafSign(Colour::White, 2), -1);
    EXPECT_EQ(LeafSign(Colour::Black, 1), -1);
    EXPECT_EQ(LeafSign(Colour::Black, 2), +1);
    EXPECT_EQ(LeafSign(Colour::Black, 11), -1);
}

TEST(Search, NoLegalMoveLeavesTheListEmpty)
{
    // Black (the computer) has a man blocked on White's back row... and no other piece.
    const Position blocked = MakePosition(Colour::White, {{{8, 1}, 'N'}, {{9, 0}, 'B'}, {{9, 2}, 'B'}});
    for (const int level : {1, 2, 5}) {
        const SearchOutcome o = ComputerTurn(blocked, Level(level));
        EXPECT_TRUE(o.m_rootMoves.empty());
        EXPECT_EQ(o.m_result, -1000000);
        EXPECT_FALSE(o.m_chosen.has_value());
        // The root alone is counted, at whatever level, since there is no child to visit.
        EXPECT_EQ(o.m_nodes, 1u);
    }
    const Position none = MakePosition(Colour::White, {{{9, 0}, 'B'}});
    EXPECT_FALSE(ComputerTurn(none, Level(3)).m_chosen.has_value());
}

TEST(Search, OneLegalMoveIsSearchedAndPlayed)
{
    // A black man in the corner of its back row has a single step.
    const Position p = MakePosition(Colour::White, {{{0, 9}, 'N'}, {{9, 0}, 'B'}});
    for (const int level : {1, 3}) {
        const SearchOutcome o = ComputerTurn(p, Level(level));
        EXPECT_EQ(RootList(o), (std::vector<std::string>{"0 09-18"}));
        ASSERT_TRUE(o.m_chosen.has_value());
        EXPECT_EQ(FormatMove(*o.m_chosen), "09-18");
    }
}

TEST(Search, EqualScoresKeepTheFirstMoveAndRepeat)
{
    const Position start = StartingPosition(Colour::White);
    const SearchOutcome a = ComputerTurn(start, Level(1));
    // Moves come in board order of their start square. All nine score 0, so a later equal score
    // must not displace 30-41, and the ten nodes are the root and its nine children.
    EXPECT_EQ(RootList(a), (std::vector<std::string>{"0 30-41", "0 32-43", "0 32-41", "0 34-45", "0 34-43", "0 36-47",
                                                     "0 36-45", "0 38-49", "0 38-47"}));
    EXPECT_EQ(a.m_result, 0);
    EXPECT_EQ(a.m_nodes, 10u);
    ASSERT_TRUE(a.m_chosen);
    EXPECT_EQ(FormatMove(*a.m_chosen), "30-41");
    for (int i = 0; i < 3; ++i) {
        const SearchOutcome b = ComputerTurn(start, Level(4));
        const SearchOutcome c = ComputerTurn(start, Level(4));
        EXPECT_EQ(RootList(b), RootList(c));
        EXPECT_EQ(b.m_nodes, c.m_nodes);
        EXPECT_EQ(FormatMove(*b.m_chosen), FormatMove(*c.m_chosen));
    }
}

TEST(Search, WinAtLevelTwoScoresExactlyAMillionAndStopsTheRootLoop)
{
    // Both black men can take White's last piece; the first one wins and the loop stops.
    const Position p = MakePosition(Colour::White, {{{4, 3}, 'N'}, {{4, 5}, 'N'}, {{5, 4}, 'B'}});
    // The other capture, 45-63 x 54, would win as well but must be missing from the list. Two
    // nodes show the early end: the root and the position after 43-65, where White has no piece
    // left to move. From level 2 that lack of a reply gives the bare million, with no material
    // added.
    for (const int level : {2, 3, 6}) {
        const SearchOutcome o = ComputerTurn(p, Level(level));
        EXPECT_EQ(RootList(o), (std::vector<std::string>{"1000000 43-65 x 54"})) << level;
        EXPECT_EQ(o.m_result, 1000000);
        EXPECT_EQ(o.m_nodes, 2u);
        EXPECT_EQ(FormatMove(*o.m_chosen), "43-65 x 54");
    }
}

TEST(Search, BlockingTheOpponentWinsAtLevelTwoButNotAtLevelOne)
{
    // White's only man (9,0) is blocked once a black man stands on (8,1) with (7,2) still held.
    const Position p = MakePosition(Colour::White, {{{7, 0}, 'N'}, {{7, 2}, 'N'}, {{9, 0}, 'B'}, {{0, 9}, 'N'}});
    const SearchOutcome two = ComputerTurn(p, Level(2));
    // After 70-81 the white man can neither step to (8,1) nor jump it, because (7,2) is occupied.
    // The loop ends there, so 72-83 and 72-81 are absent; 09-18 scores material only, three men
    // less one.
    EXPECT_EQ(RootList(two), (std::vector<std::string>{"2 09-18", "1000000 70-81"}));
    EXPECT_EQ(two.m_result, 1000000);
    EXPECT_EQ(FormatMove(*two.m_chosen), "70-81");
    const SearchOutcome one = ComputerTurn(p, Level(1));
    // no reply is generated at level 1: plain material, three black men against one white man
    EXPECT_EQ(RootList(one), (std::vector<std::string>{"2 09-18", "2 70-81", "2 72-83", "2 72-81"}));
    EXPECT_EQ(FormatMove(*one.m_chosen), "09-18");
}

TEST(Search, LevelOneCaptureOfTheLastPieceScoresMillionPlusMaterial)
{
    const Position p = MakePosition(Colour::White, {{{4, 3}, 'N'}, {{4, 5}, 'N'}, {{5, 4}, 'B'}});
    const SearchOutcome o = ComputerTurn(p, Level(1));
    // At level 1 the position after the capture is already a leaf, so the material of two black
    // men is added to the million.
    EXPECT_EQ(RootList(o), (std::vector<std::string>{"1000002 43-65 x 54"}));
    EXPECT_EQ(o.m_result, 1000002);
    // The defensive option changes the leaf value from a plain count of men to a positional one,
    // here 3000 for each of the two men.
    const SearchOutcome pos = ComputerTurn(p, Level(1, Colour::White, 'n', 'd'));
    // EvaluatePosition: two black men at 3000, (6,5) covered by nothing behind on row 5? (4,5)'s behind row is 3.
    ASSERT_EQ(pos.m_rootMoves.size(), 1u);
    EXPECT_EQ(pos.m_result, 1000000 + 6000);
}

TEST(Search, ClosedCaptureLoopLeavesTheManOnItsStartSquare)
{
    // The black man on (2,3) takes the four white men around it and comes back.
    const Position p = MakePosition(
        Colour::White, {{{2, 3}, 'N'}, {{3, 2}, 'B'}, {{3, 4}, 'B'}, {{5, 2}, 'B'}, {{5, 4}, 'B'}, {{9, 0}, 'B'}});
    const SearchOutcome o = ComputerTurn(p, Level(1));
    // Both directions round the loop are separate root moves. The start square has to be cleared
    // before the man is put down on the end square, which is the same one; otherwise he would
    // vanish and the score would be -1 instead of 0.
    EXPECT_EQ(RootList(o),
              (std::vector<std::string>{"0 23-41-63-45-23 x 32 52 54 34", "0 23-45-63-41-23 x 34 54 52 32"}));
    EXPECT_EQ(o.m_result, 0); // one man each: the black man is still there
}

TEST(Search, PromotionOnlyAtTheEndOfThePath)
{
    // Through row 9 and back up to (7,6): still a man.
    const Position through = MakePosition(Colour::White, {{{7, 2}, 'N'}, {{8, 3}, 'B'}, {{8, 5}, 'B'}, {{5, 0}, 'B'}});
    const SearchOutcome a = ComputerTurn(through, Level(1));
    // One man each gives 0. A promotion in passing on (9,4) would raise the score, as the next
    // case shows.
    EXPECT_EQ(RootList(a), (std::vector<std::string>{"0 72-94-76 x 83 85"}));
    // Ending on row 9: a king.
    const Position ending = MakePosition(Colour::White, {{{7, 2}, 'N'}, {{8, 3}, 'B'}, {{5, 0}, 'B'}});
    const SearchOutcome b = ComputerTurn(ending, Level(1));
    // The new king counts 3 against the one white man left on (5,0), hence 2.
    EXPECT_EQ(RootList(b), (std::vector<std::string>{"2 72-94 x 83"}));
    // White at the top promotes on row 9, not on row 0.
    const Position top = MakePosition(Colour::Black, {{{7, 2}, 'B'}, {{8, 3}, 'N'}, {{5, 0}, 'N'}});
    EXPECT_EQ(RootList(ComputerTurn(top, Level(1, Colour::Black))), (std::vector<std::string>{"2 72-94 x 83"}));
    // The white man captures backwards on to row 0, the edge he started from, and stays a man: one
    // against one, so 0.
    const Position back = MakePosition(Colour::Black, {{{2, 7}, 'B'}, {{1, 6}, 'N'}, {{4, 9}, 'N'}});
    EXPECT_EQ(RootList(ComputerTurn(back, Level(1, Colour::Black))), (std::vector<std::string>{"0 27-05 x 16"}));
}

TEST(Search, StopFlagEndsALongSearchQuickly)
{
    const Position start = StartingPosition(Colour::White);
    std::atomic<bool> stop{false};
    // Written by the worker through a reference and read only after join, which makes the finished
    // result visible here. It must outlive the thread.
    SearchOutcome outcome;
    const auto begin = std::chrono::steady_clock::now();
    std::thread worker([&] { outcome = ComputerTurn(start, Level(20), 1, &stop); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto flagged = std::chrono::steady_clock::now();
    stop = true;
    worker.join();
    const auto end = std::chrono::steady_clock::now();
    EXPECT_TRUE(outcome.m_stopped);
    // Timed from the raising of the flag, so the 20 ms head start does not count against the
    // limit.
    EXPECT_LT(std::chrono::duration<double>(end - flagged).count(), 0.25);
    EXPECT_LT(std::chrono::duration<double>(end - begin).count(), 5.0);

    std::atomic<bool> already{true};
    // A flag raised before the call must also be noticed and reported.
    EXPECT_TRUE(ComputerTurn(start, Level(20), 1, &already).m_stopped);
}

} // namespace

namespace {

// Node counts are left out of the comparison; only the answer has to be independent of the number
// of threads.
TEST(ParallelSearch, SameRootListResultAndMoveForAnyThreadCount)
{
    const Position start = StartingPosition(Colour::Black);
    const SearchOutcome single = ComputerTurn(start, Level(8, Colour::Black));
    for (const int threads : {2, 3, 5, 9, 16}) {
        const SearchOutcome parallel = ComputerTurn(start, Level(8, Colour::Black), threads);
        EXPECT_EQ(RootList(parallel), RootList(single)) << threads;
        EXPECT_EQ(parallel.m_result, single.m_result);
        EXPECT_EQ(FormatMove(*parallel.m_chosen), FormatMove(*single.m_chosen));
    }
}

TEST(ParallelSearch, MovesAfterTheFirstWinAreDiscarded)
{
    // Black's third move blocks White's last man; the moves after it are not listed.
    const Position p =
        MakePosition(Colour::White, {{{0, 9}, 'N'}, {{1, 0}, 'N'}, {{7, 0}, 'N'}, {{7, 2}, 'N'}, {{9, 0}, 'B'}});
    const SearchOutcome single = ComputerTurn(p, Level(2));
    EXPECT_EQ(RootList(single), (std::vector<std::string>{"3 09-18", "3 10-21", "1000000 70-81"}));
    ASSERT_TRUE(single.m_chosen);
    EXPECT_EQ(FormatMove(*single.m_chosen), "70-81");
    // Other threads may already have searched 72-83 or 72-81 when 70-81 turns out to win. Their
    // results must be dropped for the list to end at the win, as it does on one thread.
    for (const int threads : {2, 4, 8}) {
        const SearchOutcome parallel = ComputerTurn(p, Level(2), threads);
        EXPECT_EQ(RootList(parallel), RootList(single)) << threads;
        EXPECT_EQ(parallel.m_result, 1000000);
    }
}

TEST(ParallelSearch, StopFlagEndsEveryThreadQuickly)
{
    const Position start = StartingPosition(Colour::White);
    std::atomic<bool> stop{false};
    SearchOutcome outcome;
    std::thread worker([&] { outcome = ComputerTurn(start, Level(20), 8, &stop); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto flagged = std::chrono::steady_clock::now();
    stop = true;
    worker.join();
    EXPECT_TRUE(outcome.m_stopped);
    // A stopped parallel search hands back no partial root list.
    EXPECT_TRUE(outcome.m_rootMoves.empty());
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - flagged).count(), 0.25);
}

} // namespace

namespace {

TEST(ParallelSearch, DeeperSplitsGiveTheSingleThreadedAnswerAtHigherLevels)
{
    std::vector<Position> positions = PlayedPositions(10, 77);
    const auto kings = HandMadeKingPositions();
    // Needs at least six hand-made king positions.
    positions.insert(positions.end(), kings.begin(), kings.begin() + 6);
    int index = 0;
    for (const Position& p : positions) {
        for (const char options : {'n', 'a'}) {
            // Levels 9 and 8 alternate by position, so both sides get to be the one moving at the
            // leaves; 'a' turns on both options together.
            const SearchSettings s =
                Level(index % 2 == 0 ? 9 : 8, p.HumanColour(), options, options == 'a' ? 'd' : 'n');
            const SearchOutcome single = ComputerTurn(p, s);
            for (const int threads : {3, 16}) {
                const SearchOutcome parallel = ComputerTurn(p, s, threads);
                ASSERT_EQ(RootList(parallel), RootList(single)) << index << ' ' << threads;
                ASSERT_EQ(parallel.m_result, single.m_result);
                // Checked before the moves are read, since a position without a legal move has no
                // chosen move to dereference.
                ASSERT_EQ(parallel.m_chosen.has_value(), single.m_chosen.has_value());
                if (single.m_chosen) {
                    ASSERT_EQ(FormatMove(*parallel.m_chosen), FormatMove(*single.m_chosen));
                }
            }
        }
        ++index;
    }
}

} // namespace
