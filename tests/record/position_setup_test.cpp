/*
 * Checks the way from a hand-arranged board to a playable position. A setup is built by hand or
 * read from a FEN, laid out for White or Black at the bottom, and turned back into a setup that
 * must equal the first. Setups use square numbers, which stay put when the board is turned, so the
 * same expectations serve both seatings. PositionToPlay decides whether play can begin and
 * otherwise words the fault in French.
 */
#include "record/fen.h"
#include "record/position_setup.h"
#include "rules/half_turn.h"
#include "tests/support/board_builder.h"

#include <gtest/gtest.h>

namespace {

// A failed read is recorded without stopping the test, and an empty setup is handed back so that
// m_value is not dereferenced when there is none.
PositionSetup FromFen(std::string_view fen)
{
    const Parsed<PositionSetup> read = ParseSetupFen(fen);
    EXPECT_TRUE(read) << fen << ": " << read.m_error;
    return read ? *read.m_value : PositionSetup{};
}

TEST(PositionSetup, AClickCyclesThroughTheFiveContentsAndTheRightButtonGoesBack)
{
    // X stands at both ends so the wrap is tested too: the last pair, i = 4, wants X after M going
    // forward and M before X going back.
    constexpr char kCycle[] = {'X', 'B', 'D', 'N', 'M', 'X'};
    for (std::size_t i = 0; i + 1 < std::size(kCycle); ++i) {
        EXPECT_EQ(NextSetupCode(kCycle[i]), kCycle[i + 1]);
        EXPECT_EQ(PreviousSetupCode(kCycle[i + 1]), kCycle[i]);
    }
}

TEST(PositionSetup, LaysOutTheSameSquaresWhicheverSideIsAtTheBottom)
{
    PositionSetup setup;
    setup.At(1) = 'D';
    setup.At(28) = 'B';
    setup.At(46) = 'M';
    setup.At(19) = 'N';
    setup.m_sideToMove = Colour::Black;
    for (const Colour human : {Colour::White, Colour::Black}) {
        const Position laidOut = LaidOut(setup, human);
        // Square 1 is row 0, column 1 in White's frame; with Black at the bottom WindowSquare
        // turns it to row 9, column 8.
        EXPECT_EQ(SeenSquares(laidOut)[WindowSquare(SquareOfNumber(1), human).Index()], 'D');
        EXPECT_EQ(SeenSquares(laidOut)[WindowSquare(SquareOfNumber(46), human).Index()], 'M');
        EXPECT_EQ(laidOut.SideToMove(), Colour::Black);
        EXPECT_EQ(laidOut.HumanColour(), human);
        EXPECT_EQ(laidOut.WhitePieces().size(), 2u);
        EXPECT_EQ(laidOut.BlackPieces().size(), 2u);
        EXPECT_EQ(SetupOf(laidOut), setup);
    }
    EXPECT_EQ(SetupFen(setup), "B:WK1,28:B19,K46");
    EXPECT_EQ(FromFen("B:WK1,28:B19,K46"), setup);
}

TEST(PositionSetup, TheInitialSetupIsTheGamesStart)
{
    Position start = Position::Initial(Colour::White);
    EXPECT_EQ(LaidOut(InitialSetup(), Colour::White).Squares(), start.Squares());
    EXPECT_EQ(InitialSetup().m_sideToMove, Colour::White);
    EXPECT_EQ(FromFen(WriteFen(start)), InitialSetup());
    EXPECT_TRUE(PositionToPlay(InitialSetup(), Colour::Black));
}

TEST(PositionSetup, PlaysWhatAGameCouldReachAndNamesTheFaultOtherwise)
{
    struct Case {
        std::string_view fen;
        const char* fault; // empty when the position can be played
        // A 21st man put on by hand: a FEN holds no more than 20 pieces a side.
        int extraSquare = 0;
        char extraMan = 'X';
    };
    // The black king on 47 is left out of the message naming 46 and 49, since only men are faulted
    // for their row. The range 31-50 is twenty men, so one more on 25 makes the 21 in the message.
    const Case kCases[] = {
        {"W:WK28,33,34,35:BK1,K5", ""},
        {"B:WK28,33,34,35:BK1,K5", ""},
        {"W:W31-50:B1-20", ""},
        // A man may stand on its own back row; a king on any row.
        {"W:W46,K3:B5,K48", ""},
        // White to move must take, and can.
        {"W:W32:B27", ""},
        {"W:W31-50:B1-20", "Trop de pièces blanches: 21 sur le damier, 20 au plus", 25, 'B'},
        {"B:W31-50:B1-20", "Trop de pièces noires: 21 sur le damier, 20 au plus", 25, 'N'},
        {"W:W3,30:B20", "Un pion blanc sur la case 3: arrivé sur cette rangée, il serait devenu dame"},
        {"W:W30:B20,46,K47,49",
         "Des pions noirs sur les cases 46 et 49: arrivés sur cette rangée, ils seraient devenus dames"},
        {"W:W1,2,5,30:B20", "Des pions blancs sur les cases 1, 2 et 5: arrivés sur cette rangée, ils seraient "
                            "devenus dames"},
        {"W:WK30:B", "Les noirs n'ont aucune pièce"},
        {"B:W:BK3", "Les blancs n'ont aucune pièce"},
        {"W:W:B", "Le damier est vide"},
        // White's man on 46 is blocked by black men on 41 and 37 behind it.
        {"W:W46:B41,37", "Les blancs ont le trait mais aucun coup permis"},
        // Black's man on 5 is blocked by white men on 10 and 14.
        {"B:W10,14,K50:B5", "Les noirs ont le trait mais aucun coup permis"},
    };
    for (const Case& c : kCases) {
        PositionSetup setup = FromFen(c.fen);
        if (c.extraSquare != 0)
            setup.At(c.extraSquare) = c.extraMan;
        // Seating must change neither the verdict nor the wording, so each setup is tried from
        // both sides.
        for (const Colour human : {Colour::White, Colour::Black}) {
            const Parsed<Position> played = PositionToPlay(setup, human);
            if (*c.fault == '\0') {
                ASSERT_TRUE(played) << c.fen << ": " << played.m_error;
                EXPECT_EQ(SetupOf(*played.m_value), setup);
                EXPECT_EQ(played.m_value->HumanColour(), human);
                EXPECT_FALSE(ComputeLegalMoves(*played.m_value).empty());
                // Trays start empty even when a side has fewer than twenty pieces: what a setup
                // lacks is not counted as taken.
                EXPECT_TRUE(played.m_value->TopTray().empty() && played.m_value->BottomTray().empty());
            } else {
                EXPECT_FALSE(played) << c.fen;
                EXPECT_EQ(played.m_error, c.fault) << c.fen;
            }
        }
    }
}

TEST(PositionSetup, AFenThatIsNoPositionIsRefusedWithTheReadersReason)
{
    // The squares are numbered 1 to 50, so 51 is out of range; ParseSetupFen must pass on
    // ParseFen's message unchanged.
    const Parsed<PositionSetup> read = ParseSetupFen("W:W51:B1");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.m_error, ParseFen("W:W51:B1", Colour::White).m_error);
}

} // namespace
