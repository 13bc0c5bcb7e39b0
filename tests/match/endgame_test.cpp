#include "egtb/egtb.h"
#include "tools/match/game.h"
#include "tools/match/players.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using fast::AbsoluteBoard;

// Three pieces: small enough to build here, big enough for endings that
// take some play to win or to hold.
const egtb::Tables& ThreePieceTables()
{
    static const egtb::Tables tables = egtb::Tables::Build(3, 2);
    return tables;
}

int MoveCount(const AbsoluteBoard& board)
{
    fast::MoveStack moves;
    return static_cast<int>(
        fast::GenerateMoves(board.pieces, fast::SideIndex(board.sideToMove), fast::kAbsolute, moves));
}

// Every placement of a white king and man against a black man (or of a white
// king against a black king and man), White to move, no capture pending.
template <class Keep>
std::optional<AbsoluteBoard> FindEnding(bool whiteHasTheMan, Keep&& keep)
{
    std::optional<AbsoluteBoard> best;
    for (int king = 1; king <= 50; ++king)
        for (int man = 6; man <= 45; ++man)
            for (int other = 6; other <= 45; ++other) {
                if (king == man || king == other || man == other)
                    continue;
                AbsoluteBoard board;
                board.pieces.kings[fast::kWhite] = fast::BitAt(fast::BitOfSquareNumber(king));
                const fast::Bits manBit = fast::BitAt(fast::BitOfSquareNumber(man));
                const fast::Bits otherBit = fast::BitAt(fast::BitOfSquareNumber(other));
                if (whiteHasTheMan) {
                    board.pieces.men[fast::kWhite] = manBit;
                    board.pieces.men[fast::kBlack] = otherBit;
                } else {
                    board.pieces.kings[fast::kBlack] = manBit;
                    board.pieces.men[fast::kBlack] = otherBit;
                }
                if (fast::HasCapture(board.pieces, fast::kWhite) || fast::HasCapture(board.pieces, fast::kBlack))
                    continue;
                const std::optional<egtb::Value> value = ThreePieceTables().Probe(board);
                if (value && keep(board, *value, best))
                    best = board;
            }
    return best;
}

// The strong engine, with the tables, against the exact engine at a
// level that sees the whole board's tactics: a game of at most 120 plies.
match::GameEnd Play(const AbsoluteBoard& start, Colour strongSide)
{
    match::EngineChoice strongChoice;
    strongChoice.kind = match::EngineKind::Strong;
    strongChoice.depth = 12;
    match::PlayerConfig strongConfig;
    strongConfig.tables = &ThreePieceTables();
    const auto strong = match::MakePlayer(strongChoice, strongConfig);
    const auto exact = match::MakePlayer(*match::ParseEngine("level:6"), {});
    match::ArbiterRules rules;
    rules.maxPlies = 120;
    match::Player& white = strongSide == Colour::White ? *strong : *exact;
    match::Player& black = strongSide == Colour::White ? *exact : *strong;
    return match::PlayGame(start, white, black, rules, {}).end;
}

// The longest win the tables give a king and a man against a man.
TEST(StrongEndgame, WinsAWonEndingFromEitherSide)
{
    const std::optional<AbsoluteBoard> won =
        FindEnding(true, [](const AbsoluteBoard&, const egtb::Value& value, const std::optional<AbsoluteBoard>& best) {
            return value.wdl == egtb::Wdl::Win && (!best || value.plies > ThreePieceTables().Probe(*best)->plies);
        });
    ASSERT_TRUE(won);
    ASSERT_GE(ThreePieceTables().Probe(*won)->plies, 9) << "a win that takes some play";
    for (const Colour side : {Colour::White, Colour::Black}) {
        const AbsoluteBoard start = side == Colour::White ? *won : fast::ColoursSwapped(*won);
        ASSERT_EQ(ThreePieceTables().Probe(start)->wdl, egtb::Wdl::Win);
        const match::GameEnd end = Play(start, side);
        EXPECT_EQ(end.winner, std::optional<Colour>(side)) << match::EndingName(end.ending);
    }
}

// A king against a king and a man, drawn, where most of the defender's
// moves lose: the engine must find a holding one every time.
TEST(StrongEndgame, HoldsADrawnEndingFromEitherSide)
{
    const auto losingMoves = [](const AbsoluteBoard& board) {
        fast::MoveStack moves;
        const auto count = fast::GenerateMoves(board.pieces, fast::kWhite, fast::kAbsolute, moves);
        int losing = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::optional<egtb::Value> after = ThreePieceTables().Probe(fast::Play(board, moves[i]));
            losing += after && after->wdl == egtb::Wdl::Win;
        }
        return losing;
    };
    const std::optional<AbsoluteBoard> drawn = FindEnding(
        false, [&](const AbsoluteBoard& board, const egtb::Value& value, const std::optional<AbsoluteBoard>& best) {
            return value.wdl == egtb::Wdl::Draw && MoveCount(board) > 1
                   && (!best || losingMoves(board) > losingMoves(*best));
        });
    ASSERT_TRUE(drawn);
    ASSERT_GE(losingMoves(*drawn), 2) << "a draw that can be lost";
    for (const Colour side : {Colour::White, Colour::Black}) {
        const AbsoluteBoard start = side == Colour::White ? *drawn : fast::ColoursSwapped(*drawn);
        ASSERT_EQ(ThreePieceTables().Probe(start)->wdl, egtb::Wdl::Draw);
        const match::GameEnd end = Play(start, side);
        EXPECT_NE(end.winner, std::optional<Colour>(Opposite(side))) << match::EndingName(end.ending);
    }
}

} // namespace
