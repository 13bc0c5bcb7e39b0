/*
 * Checks draughts notation in both directions: square numbers, move texts, FEN positions and PDN
 * games. Many cases follow one path: a FEN or the initial position gives a Position,
 * ResolveStandardMove picks a move out of its legal moves, Replayed gathers the moves into a
 * GameRecord, and WritePdn and ReadPdn carry that record to text and back. Several cases run with
 * White and then Black as the local player, because the written form must not depend on who sits
 * at the bottom. Expected messages are in French and often compared by their beginning.
 */
#include "record/fen.h"
#include "record/game_record.h"
#include "record/pdn.h"
#include "record/standard_notation.h"
#include "rules/half_turn.h"
#include "tests/support/board_builder.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

// Reads a FEN that the caller expects to be good. A refusal is recorded with its message as a
// non-fatal failure and a default Position is returned, so the calling test runs on and may report
// further failures that stem from the first.
Position FromFen(std::string_view fen, Colour humanColour)
{
    const Parsed<Position> parsed = ParseFen(fen, humanColour);
    EXPECT_TRUE(parsed) << parsed.m_error;
    return parsed ? *parsed.m_value : Position{};
}

// Square 1 is the first dark square of the row farthest from White, counted
// from White's left; the board is shown turned when the local player is Black.
TEST(StandardNotation, NumbersSquaresFromWhitesSide)
{
    struct Case {
        int number;
        CSquare whiteBottom;
        CSquare blackBottom;
    };
    // The row is (n - 1) / 5, and the column is twice (n - 1) % 5, plus one on even rows. For 28
    // that gives row 5 and column 4; for 32, row 6 and 2 * 1 + 1 = 3. With Black at the bottom
    // each coordinate becomes 9 minus itself, so {5, 4} turns into {4, 5}.
    constexpr Case kCases[] = {
        {1, {0, 1}, {9, 8}},  {5, {0, 9}, {9, 0}},  {6, {1, 0}, {8, 9}},  {10, {1, 8}, {8, 1}},
        {28, {5, 4}, {4, 5}}, {32, {6, 3}, {3, 6}}, {46, {9, 0}, {0, 9}}, {50, {9, 8}, {0, 1}},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(SquareOfNumber(c.number), c.whiteBottom) << c.number;
        EXPECT_EQ(WindowSquare(SquareOfNumber(c.number), Colour::Black), c.blackBottom) << c.number;
        EXPECT_EQ(StandardNumber(c.whiteBottom), c.number);
        EXPECT_EQ(StandardNumber(WindowSquare(c.blackBottom, Colour::Black)), c.number);
    }
    // Row plus column is odd on the numbered squares. The corner {0, 0} has an even sum, so it has
    // no number and yields 0, which lies outside 1 to 50.
    EXPECT_EQ(StandardNumber(CSquare(0, 0)), 0);
    // Turning a square twice must bring it back, whichever colour is local. A half turn applied in
    // one direction only would show up here as 51 - n instead of n.
    for (int n = kFirstSquareNumber; n <= kLastSquareNumber; ++n)
        for (const Colour human : {Colour::White, Colour::Black})
            ASSERT_EQ(StandardNumber(WindowSquare(WindowSquare(SquareOfNumber(n), human), human)), n);
}

TEST(StandardNotation, WritesTheOpeningMovesAsWhiteSeesThem)
{
    // The nine texts are the same for both views: the men on 31 to 34 have two steps each, and 35,
    // on the edge, has one. Sorting before comparing keeps the check free of the order in which
    // legal moves are generated, which may differ between the views.
    for (const Colour human : {Colour::White, Colour::Black}) {
        Position start = Position::Initial(human);
        const MoveList legal = ComputeLegalMoves(start);
        std::vector<std::string> texts;
        for (const CMove& m : legal)
            texts.push_back(StandardMoveText(m, legal));
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts, (std::vector<std::string>{"31-26", "31-27", "32-27", "32-28", "33-28", "33-29", "34-29",
                                                   "34-30", "35-30"}))
            << LetterOf(human);
    }
}

// White's man on 33 can take the four black men round the diamond either
// way: both routes go from 33 back to 33, and each passes 22, 13 and 24.
constexpr std::string_view kDiamondFen = "W:W33:B5,18,19,28,29";

TEST(StandardNotation, NamesACaptureRouteByTheLandingSquaresItNeeds)
{
    // The men stand on 28, 18, 19 and 29, so one route lands on 22, 13, 24 and the other on 24,
    // 13, 22. Naming 22 alone, or 13 alone, would fit both; 22 then 13 fits the first and 24 then
    // 13 the second. The man on 5 is out of reach and leaves Black a piece after the capture.
    for (const Colour human : {Colour::White, Colour::Black}) {
        const Position diamond = FromFen(kDiamondFen, human);
        const MoveList legal = ComputeLegalMoves(diamond);
        ASSERT_EQ(legal.size(), 2u);
        std::vector<std::string> texts;
        for (const CMove& m : legal)
            texts.push_back(StandardMoveText(m, legal));
        std::sort(texts.begin(), texts.end());
        // One landing square is in both routes; the first two in order tell them apart.
        EXPECT_EQ(texts, (std::vector<std::string>{"33x22x13x33", "33x24x13x33"}));

        struct Case {
            std::string_view text;
            int firstLanding; // of the route it names; 0 when refused, -1 either route
            std::string_view errorStart;
        };
        // Landing squares given in a text must occur in the route in that order, but some may be
        // left out. 33x13x24x33 fits 22, 13, 24 and not 24, 13, 22, whereas 33x24x22x13x33 fits
        // neither and is refused. The refusals come in two kinds: a well-formed move that is not
        // legal is named bare, while text that cannot be read as a move, such as one with square
        // 51, is quoted.
        constexpr Case kCases[] = {
            {"33x22x13x33", 22, ""},
            {"33x22x13x24x33", 22, ""},
            {"33x13x24x33", 22, ""},
            {"33x24x22x33", 24, ""},
            {"33x13x22x33", 24, ""},
            // Both routes take the same four men: the ends alone name the move.
            {"33x33", -1, ""},
            {"33x22x33", -1, ""},
            {"33x24x22x13x33", 0, "33x24x22x13x33 n'est pas un coup permis"},
            {"33-28", 0, "33-28 n'est pas un coup permis"},
            {"33-22-13", 0, "\"33-22-13\" n'est pas un coup"},
            {"33x51", 0, "\"33x51\" n'est pas un coup"},
            {"33-x22", 0, "\"33-x22\" n'est pas un coup"},
            {"", 0, "\"\" n'est pas un coup"},
        };
        for (const Case& c : kCases) {
            const Parsed<CMove> move = ResolveStandardMove(c.text, legal);
            // Zero marks a refusal, so the value may be read only in this branch. Both routes take
            // four men, which is checked even for -1, where the choice of route is left open.
            if (c.firstLanding != 0) {
                ASSERT_TRUE(move) << c.text << ": " << move.m_error;
                EXPECT_EQ(move.m_value->m_captured.size(), 4u);
                if (c.firstLanding > 0) {
                    // Index 1 of m_path is the first landing square, the one that tells the routes
                    // apart: 22 for the route 22, 13, 24 and 24 for its mirror.
                    EXPECT_EQ(StandardNumber(move.m_value->m_path[1]), c.firstLanding) << c.text;
                }
            } else {
                EXPECT_FALSE(move) << c.text;
                // Comparing the beginning leaves the rest of the message free to change. A message
                // shorter than the expected start still fails, since substr then returns the
                // shorter text.
                EXPECT_EQ(move.m_error.substr(0, c.errorStart.size()), c.errorStart) << move.m_error;
            }
        }
    }
}

TEST(StandardNotation, AsksForLandingSquaresOnlyWhenTheRoutesTakeOtherPieces)
{
    struct Case {
        std::string_view fen;
        std::string_view text;
        std::string_view errorStart; // empty: read as a move
    };
    // Ends that fit several routes are enough as long as the same pieces are taken. The two routes
    // for 36x49 both jump 31 first and 44 last, but one takes 34 by way of 18 and 40 and the other
    // takes 30 by way of 13 and 35. The resulting positions differ, so the text must be refused as
    // ambiguous instead of picking one.
    constexpr Case kCases[] = {
        // The king takes 11 and 28 by way of 17 or 22: the same men either way.
        {"W:WK6,48:B11,28,3", "6x33", ""},
        {"W:WK6,48:B11,28,3", "6x17x33", ""},
        // From 36 to 49 the king takes 44 and 33 with 30, or 44 and 33 with 31.
        {"W:WK36:B44,30,33,31,34", "36x49", "36x49 peut désigner plusieurs prises ("},
    };
    for (const Colour human : {Colour::White, Colour::Black})
        for (const Case& c : kCases) {
            // Legal moves are computed afresh for each view, so a rule that worked with White at
            // the bottom alone would fail on the second pass.
            const Position position = FromFen(c.fen, human);
            const Parsed<CMove> move = ResolveStandardMove(c.text, ComputeLegalMoves(position));
            if (c.errorStart.empty()) {
                ASSERT_TRUE(move) << c.fen << " " << c.text << ": " << move.m_error;
                EXPECT_EQ(StandardNumber(move.m_value->To()), 33);
            } else {
                EXPECT_FALSE(move) << c.text;
                EXPECT_EQ(move.m_error.substr(0, c.errorStart.size()), c.errorStart) << move.m_error;
            }
        }
}

TEST(Fen, HandCheckedPositions)
{
    Position start = Position::Initial(Colour::White);
    EXPECT_EQ(WriteFen(start), "W:W31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50"
                               ":B1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
    // The same string is expected with Black at the bottom: the FEN numbers squares from White's
    // side and takes nothing from the view.
    start = Position::Initial(Colour::Black);
    EXPECT_EQ(WriteFen(start), "W:W31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50"
                               ":B1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");

    // Kings on 10 (white) and 41 (black), black to move.
    const Position kings =
        MakePosition({{1, 8, 'D'}, {5, 2, 'B'}, {6, 5, 'B'}, {8, 1, 'M'}, {2, 3, 'N'}}, Colour::White, Colour::Black);
    // Pieces are written in ascending square order, with K in front of a king's number rather than
    // kings grouped together. {1, 8} is 10 and {8, 1} is 41, so 'D' gives K10 and 'M' gives K41.
    EXPECT_EQ(WriteFen(kings), "B:WK10,27,33:B12,K41");
    // The reader accepts the squares in another order than the writer produces: 27,33,K10 and
    // K41,12 must give the same position as the sorted lists.
    const Position read = FromFen("B:W27,33,K10:BK41,12", Colour::White);
    EXPECT_EQ(read.Squares(), kings.Squares());
    EXPECT_EQ(read.SideToMove(), Colour::Black);
    EXPECT_EQ(read.WhitePieces(), kings.WhitePieces());
    // Turned: White's king on 10 is near Black's edge at the bottom.
    const Position turned = FromFen("B:WK10,27,33:B12,K41", Colour::Black);
    // Squares() agrees between the two views, while SeenSquares follows the screen. The white king
    // at row 1, column 8 is therefore seen at row 8, column 1, and the black king the other way
    // round.
    EXPECT_EQ(turned.Squares(), kings.Squares());
    EXPECT_EQ(SeenSquares(turned)[8 * kBoardSize + 1], 'D');
    EXPECT_EQ(SeenSquares(turned)[1 * kBoardSize + 8], 'M');
    EXPECT_EQ(WriteFen(turned), "B:WK10,27,33:B12,K41");
}

TEST(Fen, ReadsRangesAndMoveCountsOtherProgramsWrite)
{
    Position start = Position::Initial(Colour::White);
    // A leading space, a final full stop and ranges are accepted. 31-50 and 1-20 each stand for
    // twenty men, which gives the starting position.
    EXPECT_EQ(FromFen(" W:W31-50:B1-20.", Colour::White).Squares(), start.Squares());
    // Black's list may come before White's, and the H and F sections after them do not affect the
    // squares.
    EXPECT_EQ(FromFen("W:B1-20:W31-50:H0:F1", Colour::White).Squares(), start.Squares());
    // Both lists are present but empty, which is a valid position without pieces. That differs
    // from W:W31, refused further down because Black's list is absent.
    const Position empty = FromFen("B:W:B", Colour::Black);
    EXPECT_TRUE(empty.WhitePieces().empty());
    EXPECT_EQ(empty.SideToMove(), Colour::Black);
}

TEST(Fen, RefusesWhatIsNotAPosition)
{
    struct Case {
        std::string_view fen;
        std::string_view error;
    };
    // Each text breaks one rule: the first letter, the square range, a missing number after K, a
    // square or a colour given twice, a missing list, too many pieces, or a range that runs
    // backwards. W1-21 covers 21 squares, one more than the limit of 20.
    constexpr Case kCases[] = {
        {"", "FEN invalide: elle commence par W ou B"},
        {"X:W31:B1", "FEN invalide: elle commence par W ou B"},
        {"W:W31,51:B1", "FEN invalide: \"51\" n'est pas une case de 1 à 50"},
        {"W:W31,K:B1", "FEN invalide: \"\" n'est pas une case"},
        {"W:W31:B31", "FEN invalide: la case 31 est donnée deux fois"},
        {"W:W31:W32:B1", "FEN invalide: les pièces d'une couleur y sont données deux fois"},
        {"W:W31", "FEN invalide: il faut la liste des blancs (W) et celle des noirs (B)"},
        {"W:W1-21:B50", "FEN invalide: plus de 20 pièces blanches"},
        {"W:W30-20:B1", "FEN invalide: \"30-20\""},
        {"W:W31:X1", "FEN invalide: \"X1\" ne commence pas par W ou B"},
    };
    for (const Case& c : kCases) {
        const Parsed<Position> parsed = ParseFen(c.fen, Colour::White);
        EXPECT_FALSE(parsed) << c.fen;
        EXPECT_EQ(parsed.m_error.substr(0, c.error.size()), c.error) << c.fen << ": " << parsed.m_error;
    }
}

// Plays the texts one after another from the start position. Each text is resolved against the
// legal moves of the position reached so far, so the move must be played on the local copy before
// the next text is read. A refused text records a failure and ends the loop, leaving a shorter
// record.
GameRecord Replayed(const Position& start, std::initializer_list<std::string_view> moves)
{
    GameRecord record(start);
    Position position = start;
    for (const std::string_view text : moves) {
        const Parsed<CMove> move = ResolveStandardMove(text, ComputeLegalMoves(position));
        EXPECT_TRUE(move) << move.m_error;
        if (!move)
            break;
        record.Append(*move.m_value);
        PlayRecordedMove(position, *move.m_value);
    }
    return record;
}

// Quotes in the event make the writer escape them. Site and round are left unset and come out as
// \"?\" in the written game. The same set also serves as the fallback for games whose file lacks
// some tags.
PdnTags SomeTags()
{
    PdnTags tags;
    tags.m_event = "Partie \"amicale\"";
    tags.m_date = "2026.12.18";
    tags.m_white = "Joueur";
    tags.m_black = "Ordinateur";
    return tags;
}

TEST(Pdn, HandCheckedGameWithAMultipleCapture)
{
    // White's man on 32 takes 27 and 17 and lands on 12.
    const GameRecord game = Replayed(FromFen("W:W32,45:B5,17,27", Colour::White), {"32x12", "5-10", "12-8", "10-14"});
    // The two black men taken by 32x12 must be in the bottom player's tray. The landing on 21
    // between them needs no mention, as the ends already name the capture.
    EXPECT_EQ(game.FinalPosition().BottomTray(), "NN");
    // The start is not the initial position, so a FEN tag is written after GameType. Both sides
    // can still play, hence the result * in the tag and again at the end of the moves.
    EXPECT_EQ(WritePdn(game, SomeTags()), "[Event \"Partie \\\"amicale\\\"\"]\n"
                                          "[Site \"?\"]\n"
                                          "[Date \"2026.12.18\"]\n"
                                          "[Round \"?\"]\n"
                                          "[White \"Joueur\"]\n"
                                          "[Black \"Ordinateur\"]\n"
                                          "[Result \"*\"]\n"
                                          "[GameType \"20\"]\n"
                                          "[FEN \"W:W32,45:B5,17,27\"]\n"
                                          "\n"
                                          "1. 32x12 5-10 2. 12-8 10-14 *\n");
}

TEST(Pdn, HandCheckedFinishedGameFromTheStartAndBlackToMoveFirst)
{
    Position start = Position::Initial(Colour::Black);
    const GameRecord opening = Replayed(start, {"32-28", "19-23", "28x19", "14x23"});
    const std::string pdn = WritePdn(opening, PdnTags{});
    // The blank line separates tags from moves, so cutting there checks the move text without
    // depending on the tags.
    EXPECT_EQ(pdn.substr(pdn.find("\n\n")), "\n\n1. 32-28 19-23 2. 28x19 14x23 *\n");
    // A game from the initial position carries no FEN tag, even when the board was set up with
    // Black at the bottom.
    EXPECT_EQ(pdn.find("[FEN"), std::string::npos);

    // Black moves first, and White has nothing left after it: Black won.
    const GameRecord won = Replayed(FromFen("B:W28:B23,5", Colour::White), {"23x32"});
    // 23x32 takes White's last man on 28, so the result follows from the position: two points for
    // Black and none for White. The move number carries three dots because White has no move in
    // that turn.
    EXPECT_EQ(ResultOf(won), "0-2");
    const std::string text = WritePdn(won, PdnTags{});
    EXPECT_NE(text.find("[Result \"0-2\"]\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.find("\n\n")), "\n\n1... 23x32 0-2\n");
}

TEST(Pdn, HandCheckedAmbiguousCaptureRoundTrips)
{
    const GameRecord game = Replayed(FromFen(kDiamondFen, Colour::White), {"33x24x13x33", "5-10"});
    const std::string pdn = WritePdn(game, PdnTags{});
    EXPECT_EQ(pdn.substr(pdn.find("\n\n")), "\n\n1. 33x24x13x33 5-10 *\n");
    const Parsed<GameRecord> back = ReadPdn(pdn, Colour::White);
    ASSERT_TRUE(back) << back.m_error;
    EXPECT_TRUE(back.m_value->SameGame(game));
    // Both routes end on 33 and take the same men, so comparing the final position could not show
    // that the reader picked the wrong one. The first landing must still be 24, as in the game
    // that was written.
    EXPECT_EQ(StandardNumber(back.m_value->Moves()[0].m_path[1]), 24);
}

TEST(Pdn, RoundTripsWithEitherColourAtTheBottom)
{
    Position start = Position::Initial(Colour::White);
    const GameRecord game = Replayed(start, {"32-28", "19-23", "28x19", "14x23", "33-28", "23x32", "37x28"});
    const std::string pdn = WritePdn(game, SomeTags());
    for (const Colour human : {Colour::White, Colour::Black}) {
        const Parsed<GameRecord> back = ReadPdn(pdn, human);
        ASSERT_TRUE(back) << back.m_error;
        // The record is turned before comparing, because the game read back has its own local
        // player. The text written from it must nevertheless be identical for both colours.
        EXPECT_TRUE(back.m_value->SameGame(game.SeenBy(human))) << LetterOf(human);
        EXPECT_EQ(WritePdn(*back.m_value, SomeTags()), pdn);
    }
    // Turning the record to Black's view and back must restore the final position.
    EXPECT_EQ(game.SeenBy(Colour::Black).SeenBy(Colour::White).FinalPosition().Squares(),
              game.FinalPosition().Squares());
}

TEST(Pdn, ReadsTheFirstGamePassingOverWhatIsNotAMove)
{
    // The opening parenthesis inside the braces must not start a variation, nor may the nested
    // variations add moves. Five moves remain from the main line. A move may touch its number, as
    // in 1.32-28, and the GameType value may hold more after the 20.
    const std::string_view text = "% exported by hand\n"
                                  "[Event \"one\"]\n[GameType \"20,W,10,10,N2,0\"]\n"
                                  "1.32-28 {a comment (with a parenthesis} 19-23! ; to the line's end\n"
                                  "2. 28x19 (2. 33-29 {inner} (2... 23x34) 19-23) 14x23 $1 3. 33-28?!\n"
                                  "*\n\n"
                                  "[Event \"two\"]\n1. 31-26 *\n";
    const Parsed<GameRecord> game = ReadPdn(text, Colour::White);
    ASSERT_TRUE(game) << game.m_error;
    ASSERT_EQ(game.m_value->Size(), 5u);
    // MoveTexts gives the bare moves, so the ! after 19-23 and the ?! after 33-28 do not appear.
    EXPECT_EQ(game.m_value->MoveTexts(), (std::vector<std::string>{"32-28", "19-23", "28x19", "14x23", "33-28"}));

    // Without a result the game ends at the next game's tags.
    const Parsed<GameRecord> open = ReadPdn("1. 32-28 19-23 [Event \"next\"] 1. 31-26", Colour::White);
    ASSERT_TRUE(open) << open.m_error;
    EXPECT_EQ(open.m_value->Size(), 2u);
}

TEST(Pdn, ReadsPastAByteOrderMark)
{
    // The three bytes EF BB BF in front of the first tag must be skipped, not taken for a move or
    // for binary data.
    const Parsed<GameRecord> game = ReadPdn("\xEF\xBB\xBF[Event \"x\"]\n1. 32-28 19-23 *\n", Colour::White);
    ASSERT_TRUE(game) << game.m_error;
    EXPECT_EQ(game.m_value->Size(), 2u);
}

TEST(Pdn, RefusesABadGameSayingWhere)
{
    using namespace std::string_view_literals;
    struct Case {
        std::string_view text;
        std::string_view error;
    };
    // The move number and colour in a message come from the position in the game: after 32-28
    // 19-23 the next fault is move 2 of White. 28-22 is refused there since 28x19 is available and
    // captures are compulsory. The sv suffix keeps the bytes after an embedded NUL, which a plain
    // literal would lose. Byte 0x1A sits at 24, counted from 0: 18 bytes of moves, then six more.
    // In the last row, two bytes of é and one of 0xFF give three question marks.
    constexpr Case kCases[] = {
        {"", "PDN invalide: aucune partie dans ce texte"},
        {"1. 32-28 19-23 2. 28-22 *",
         "PDN invalide, coup 2 des blancs (28-22): 28-22 n'est pas un coup permis dans cette position"},
        {"1. 32-28 19-23 2. 28x19 14-20 *", "PDN invalide, coup 2 des noirs (14-20): 14-20 n'est pas un coup"},
        {"[FEN \"B:W28:B23\"] 1... 23-29 *", "PDN invalide, coup 1 des noirs (23-29): 23-29 n'est pas un coup"},
        {"[FEN \"W:WK36:B44,30,33,31,34\"] 1. 36x49 *", "PDN invalide, coup 1 des blancs (36x49): 36x49 peut désigner"},
        {"1. 32-28 e4 *", "PDN invalide, coup 1 des noirs (e4): \"e4\" n'est pas un coup"},
        {"[FEN \"W:W31:B31\"] *", "PDN invalide, tag FEN: FEN invalide: la case 31 est donnée deux fois"},
        {"[GameType \"21\"] 1. 32-28 *",
         "PDN invalide: GameType \"21\": ce n'est pas une partie de dames internationales"},
        {"1. 32-28 {never closed", "PDN invalide: un commentaire { n'est pas fermé"},
        {"1. 32-28 (2. 31-26", "PDN invalide: une variante ( n'est pas fermée"},
        {"[Event \"x] 1. 32-28", "PDN invalide: la valeur du tag [Event] n'est pas fermée"},
        {"[Event x] 1. 32-28", "PDN invalide: le tag [Event] n'a pas de valeur"},
        // A binary file: no raw byte comes back in the message.
        {"\x7f"
         "ELF\x02\x01\x01\0\0\0 1. 32-28"sv,
         "PDN invalide: ce n'est pas un fichier texte (octet 0x7F à la position 0)"},
        {"1. 32-28 19-23 2. \x89PNG\r\n\x1a\n"sv,
         "PDN invalide: ce n'est pas un fichier texte (octet 0x1A à la position 24)"},
        {"1. 32-28 \xc3\xa9\xff *",
         "PDN invalide, coup 1 des noirs (???" /* no trigraph */ "): \"???\" n'est pas un coup"},
    };
    for (const Case& c : kCases) {
        const Parsed<GameRecord> game = ReadPdn(c.text, Colour::White);
        EXPECT_FALSE(game) << c.text;
        EXPECT_EQ(game.m_error.substr(0, c.error.size()), c.error) << c.text << "\n -> " << game.m_error;
    }
}

using Comments = std::vector<std::pair<std::size_t, std::string>>;

// Every comment of the record, by the number of moves before it.
Comments AllComments(const GameRecord& record)
{
    Comments all;
    // The loop runs up to and including Size(): index 0 holds comments written before the first
    // move, and the last index those after the final move.
    for (std::size_t plies = 0; plies <= record.Size(); ++plies)
        for (std::string& comment : record.CommentsAfter(plies))
            all.emplace_back(plies, std::move(comment));
    return all;
}

// The arguments fill PdnTags in declaration order by aggregate initialisation, so reordering its
// fields would silently swap values here. The seventh member stays empty.
PdnTags Named(std::string event, std::string site, std::string date, std::string round, std::string white,
              std::string black)
{
    return {
        std::move(event), std::move(site), std::move(date), std::move(round), std::move(white), std::move(black), {}};
}

// Games as other programs write them: what the file says besides the moves
// is kept, and written back the game reads the same again.
TEST(Pdn, KeepsTheTagsResultAndCommentsOfGamesFromOtherPrograms)
{
    struct Case {
        const char* program;
        std::string text;
        std::size_t plies;
        PdnTags tags;       // those not given as a game played here has them
        std::string result; // as the game would be exported
        Comments comments;
    };
    // Tags absent from a text are expected from SomeTags, so a game with an Event alone still gets
    // its date and both players. A comment's key is the number of moves before it: hors livre
    // follows 37-32, the third ply, and has key 3. Line breaks with their indentation become one
    // space, and the empty comment {} is dropped. The result 0-1 is kept as the file gives it, not
    // turned into 0-2.
    const Case cases[] = {
        {"a web site, Black resigned",
         "[Event \"Rated Blitz game\"]\n[Site \"https://lidraughts.org/Xy12Ab34\"]\n[Date \"2023.05.14\"]\n"
         "[Round \"-\"]\n[White \"marie\"]\n[Black \"paul\"]\n[Result \"2-0\"]\n[WhiteElo \"1720\"]\n"
         "[GameType \"20\"]\n[Opening \"?\"]\n\n1. 32-28 19-23 2. 28x19 14x23 3. 33-28 23x32 4. 37x28 2-0\n",
         7,
         Named("Rated Blitz game", "https://lidraughts.org/Xy12Ab34", "2023.05.14", "-", "marie", "paul"),
         "2-0",
         {}},
        {"a Windows program, CR LF, draw agreed",
         "[Event \"Championnat de club\"]\r\n[Site \"Lyon\"]\r\n[Date \"2024.02.03\"]\r\n[Round \"5\"]\r\n"
         "[White \"Dupont, J.\"]\r\n[Black \"Martin, A.\"]\r\n[Result \"1-1\"]\r\n[GameType \"20\"]\r\n\r\n"
         "{Partie jouée\r\nà la pendule} 1. 32-28 {le coup le plus joué} 19-23 2. 28x19 14x23 {} {reprise forcée}\r\n"
         "{les blancs\r\n   proposent nulle} 1-1\r\n",
         4,
         Named("Championnat de club", "Lyon", "2024.02.03", "5", "Dupont, J.", "Martin, A."),
         "1-1",
         {{0, "Partie jouée à la pendule"},
          {1, "le coup le plus joué"},
          {4, "reprise forcée"},
          {4, "les blancs proposent nulle"}}},
        {"an engine match, chess results and no Result tag",
         "[Event \"Match \\\"amical\\\"\"]\n[White \"Kingsrow\"]\n[Black \"Scan\"]\n"
         "1.32-28 18-23 2.37-32 {hors livre} 12-18 0-1\n",
         4,
         Named("Match \"amical\"", "?", "2026.12.18", "?", "Kingsrow", "Scan"),
         "0-1",
         {{3, "hors livre"}}},
        {"pasted moves, the game goes on",
         "1. 32-28 {ouverture classique} 19-23 *",
         2,
         SomeTags(),
         "*",
         {{1, "ouverture classique"}}},
        {"a comment in a variation belongs to the variation",
         "[Event \"x\"] 1. 32-28 (1. 33-28 {autre}) 19-23 *",
         2,
         Named("x", "?", "2026.12.18", "?", "Joueur", "Ordinateur"),
         "*",
         {}},
        // The rules see that White has no move: a Result tag saying otherwise is wrong.
        {"the rules over a wrong tag",
         "[Result \"2-0\"]\n[FEN \"B:W28:B23,5\"]\n1... 23x32 {fin} 2-0\n",
         1,
         SomeTags(),
         "0-2",
         {{1, "fin"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const Parsed<GameRecord> read = ReadPdn(c.text, Colour::White);
        ASSERT_TRUE(read) << read.m_error;
        const GameRecord& game = *read.m_value;
        EXPECT_EQ(game.Size(), c.plies);
        EXPECT_EQ(TagsOf(game, SomeTags()), c.tags);
        EXPECT_EQ(ResultOf(game), c.result);
        EXPECT_EQ(AllComments(game), c.comments);
        EXPECT_EQ(AllComments(game.SeenBy(Colour::Black)), c.comments);

        // The tags are merged with the fallback before writing, so the file read back is complete.
        // That is why empty PdnTags suffice as fallback in the second half.
        const std::string written = WritePdn(game, TagsOf(game, SomeTags()));
        EXPECT_NE(written.find("[Result \"" + c.result + "\"]\n"), std::string::npos) << written;
        EXPECT_TRUE(written.ends_with(" " + c.result + "\n")) << written;
        const Parsed<GameRecord> back = ReadPdn(written, Colour::Black);
        ASSERT_TRUE(back) << back.m_error << "\n" << written;
        // The second reading uses Black's view, so the first game is turned before the two are
        // compared.
        EXPECT_TRUE(back.m_value->SameGame(game.SeenBy(Colour::Black)));
        EXPECT_EQ(TagsOf(*back.m_value, PdnTags{}), c.tags);
        EXPECT_EQ(ResultOf(*back.m_value), c.result);
        EXPECT_EQ(AllComments(*back.m_value), c.comments);
        // Writing the reread game must reproduce the text byte for byte. Anything lost or added by
        // one round would show up here.
        EXPECT_EQ(WritePdn(*back.m_value, TagsOf(*back.m_value, PdnTags{})), written);
    }
}

TEST(Pdn, HandCheckedCommentsWhereTheyWereAndInTheLineWidth)
{
    const Parsed<GameRecord> read =
        ReadPdn("{Partie jouée à la pendule, les blancs au trait, notée par l'arbitre de la rencontre} "
                "1. 32-28 {le coup le plus joué} 19-23 {réponse symétrique} 2. 28x19 14x23 1-1",
                Colour::White);
    ASSERT_TRUE(read) << read.m_error;
    const std::string pdn = WritePdn(*read.m_value, PdnTags{});
    // 79 bytes a line: the second would be 78 characters with "2. 28x19", but 81 bytes.
    EXPECT_EQ(pdn.substr(pdn.find("\n\n")),
              "\n\n{Partie jouée à la pendule, les blancs au trait, notée par l'arbitre de la\n"
              "rencontre} 1. 32-28 {le coup le plus joué} 19-23 {réponse symétrique}\n"
              "2. 28x19 14x23 1-1\n");
}

TEST(Pdn, NumbersTheMoveListByMoveWithBlackFirstLeftOpen)
{
    Position start = Position::Initial(Colour::White);
    // White's move is padded to twelve columns so that Black's moves line up: 32-28 takes five and
    // seven spaces follow. A game still open has no result line.
    EXPECT_EQ(NumberedMoveLines(Replayed(start, {"32-28", "19-23", "28x19"})),
              (std::vector<std::string>{"  1. 32-28       19-23", "  2. 28x19"}));
    // Three dots fill White's place when Black moves first, and nine spaces bring them to the same
    // twelve columns. The finished game gets a result line after its moves.
    EXPECT_EQ(NumberedMoveLines(Replayed(FromFen("B:W28:B23,5", Colour::Black), {"23x32"})),
              (std::vector<std::string>{"  1. ...         23x32", "Résultat: 0-2"}));
    EXPECT_TRUE(NumberedMoveLines(GameRecord(start)).empty());
}

TEST(GameRecord, TakesBackToAnEarlierLengthAndReplays)
{
    Position start = Position::Initial(Colour::White);
    GameRecord game = Replayed(start, {"32-28", "19-23", "28x19", "14x23"});
    const Position afterTwo = game.PositionAfter(2);
    game.TakeBackTo(2);
    EXPECT_EQ(game.Size(), 2u);
    EXPECT_EQ(game.FinalPosition().Squares(), afterTwo.Squares());
    EXPECT_EQ(game.FinalPosition().SideToMove(), Colour::White);
    // Asking for five moves when two remain changes nothing; it neither fails nor brings back the
    // moves taken away.
    game.TakeBackTo(5);
    EXPECT_EQ(game.Size(), 2u);
}

// The result a file gave is that of its moves only; a comment goes with
// the move it follows.
TEST(GameRecord, WhatTheFileSaidLastsWhileItsMovesDo)
{
    const char* kResigned = "[White \"marie\"] 1. 32-28 {a} 19-23 {b} 2. 28x19 {c} 14x23 2-0";
    const Parsed<GameRecord> read = ReadPdn(kResigned, Colour::White);
    ASSERT_TRUE(read) << read.m_error;
    EXPECT_EQ(ResultOf(*read.m_value), "2-0");
    EXPECT_EQ(NumberedMoveLines(*read.m_value).back(), "Résultat: 2-0");

    GameRecord longer = *read.m_value;
    // The fifth ply is White's third move, hence the number 3. The expected 31-27 relies on that
    // move coming first in the list of legal moves, so a change in generation order would break
    // this case.
    longer.Append(ComputeLegalMoves(longer.FinalPosition()).front());
    EXPECT_EQ(ResultOf(longer), "*");
    EXPECT_EQ(NumberedMoveLines(longer).back(), "  3. 31-27");
    EXPECT_EQ(longer.Tags(), read.m_value->Tags());

    GameRecord shorter = *read.m_value;
    shorter.TakeBackTo(2);
    // The resignation applied to four moves, so with two left the result is open again. Comment c
    // followed the third ply and goes with it.
    EXPECT_EQ(ResultOf(shorter), "*");
    EXPECT_EQ(AllComments(shorter), (Comments{{1, "a"}, {2, "b"}}));
    // Going to a greater length must not revive the dropped comment.
    shorter.TakeBackTo(4);
    EXPECT_EQ(AllComments(shorter), (Comments{{1, "a"}, {2, "b"}}));

    GameRecord unchanged = *read.m_value;
    // Four is the present length, so no move is removed and the file's result must survive, as it
    // must when the view is turned.
    unchanged.TakeBackTo(4);
    EXPECT_EQ(ResultOf(unchanged), "2-0");
    EXPECT_EQ(ResultOf(unchanged.SeenBy(Colour::Black)), "2-0");
}

} // namespace
