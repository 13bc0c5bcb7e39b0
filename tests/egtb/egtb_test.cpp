#include "egtb/egtb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using egtb::Tables;
using egtb::Value;
using egtb::Wdl;

struct Setup {
    Colour toMove = Colour::White;
    std::vector<int> whiteMen, whiteKings, blackMen, blackKings; // square numbers
};

fast::Bits SquaresOf(const std::vector<int>& numbers)
{
    fast::Bits bits = 0;
    for (const int n : numbers)
        bits |= fast::BitAt(fast::BitOfSquareNumber(n));
    return bits;
}

fast::AbsoluteBoard BoardOf(const Setup& setup)
{
    fast::AbsoluteBoard board;
    board.pieces.men[fast::kWhite] = SquaresOf(setup.whiteMen);
    board.pieces.kings[fast::kWhite] = SquaresOf(setup.whiteKings);
    board.pieces.men[fast::kBlack] = SquaresOf(setup.blackMen);
    board.pieces.kings[fast::kBlack] = SquaresOf(setup.blackKings);
    board.sideToMove = setup.toMove;
    return board;
}

constexpr Colour W = Colour::White;
constexpr Colour B = Colour::Black;

struct Fact {
    const char* why;
    Setup setup;
    Value value;
};

// Facts that follow from the rules alone.
const Fact kFacts[] = {
    {"a side with no piece has lost", {B, {28}, {}, {}, {}}, {Wdl::Loss, 0}},
    {"with no piece left to the opponent, any move wins", {W, {28}, {}, {}, {}}, {Wdl::Win, 1}},
    {"no pieces at all: the side to move has lost", {W, {}, {}, {}, {}}, {Wdl::Loss, 0}},
    {"a king takes a lone king at once", {W, {}, {28}, {}, {23}}, {Wdl::Win, 1}},
    {"a flying king takes from afar", {W, {}, {46}, {}, {14}}, {Wdl::Win, 1}},
    {"a man takes backwards too", {W, {28}, {}, {33}, {}}, {Wdl::Win, 1}},
    {"a black man takes a white man ahead of it", {B, {28}, {}, {23}, {}}, {Wdl::Win, 1}},
    // A corner square lies on one diagonal only, the long one, and the king
    // in the other corner takes whatever stops on it.
    {"king against king: the corner trap, White to move", {W, {}, {5}, {}, {46}}, {Wdl::Loss, 2}},
    {"king against king: the corner trap, Black to move", {B, {}, {5}, {}, {46}}, {Wdl::Loss, 2}},
    {"king against king, far apart", {W, {}, {1}, {}, {50}}, {}},
    {"king against king, far apart, Black to move", {B, {}, {3}, {}, {48}}, {}},
    {"two kings do not catch a lone king", {W, {}, {1, 2}, {}, {46}}, {}},
    {"a king takes two kings in one move", {W, {}, {46}, {}, {37, 19}}, {Wdl::Win, 1}},
    {"a man with no step and no capture: blocked, lost", {W, {6}, {}, {}, {1}}, {Wdl::Loss, 0}},
};

TEST(EndgameTables, AnswersOnlyForPositionsItHolds)
{
    const Tables tables = Tables::Build(2, 1);
    EXPECT_FALSE(tables.Probe(BoardOf({W, {}, {1, 2}, {}, {46}})).has_value()) << "three pieces";
    EXPECT_FALSE(tables.Probe(BoardOf({W, {3}, {}, {}, {46}})).has_value()) << "a white man on its crowning row";
    EXPECT_FALSE(tables.Probe(BoardOf({B, {}, {1}, {48}, {}})).has_value()) << "a black man on its crowning row";
}

// The census counts positions, not slots: pieces on distinct squares, men
// off their crowning rows, either side to move.
TEST(EndgameTables, CountsEachPositionOnce)
{
    const Tables tables = Tables::Build(2, 1);
    const Tables::Census census = tables.CensusOf(1);
    EXPECT_EQ(census.Positions(), 2U * (45 + 50 + 45 + 50));
    EXPECT_EQ(census.wins, census.losses) << "a lone piece wins to move and has lost when it is the other's turn";
    // Two of a kind, then two kinds: a man and a king (four ways) share 45
    // squares of the man's; the two men share squares 6-45; the two kings any.
    const std::uint64_t sameKind = 2 * (45 * 44 / 2) + 2 * (50 * 49 / 2);
    const std::uint64_t twoKinds = 4 * 45 * 49 + (45 * 45 - 40) + 50 * 49;
    EXPECT_EQ(tables.CensusOf(2).Positions(), 2 * (sameKind + twoKinds));
}

// Every board of one or two pieces, either side to move.
void ForEachSmallBoard(const std::function<void(const fast::AbsoluteBoard&)>& visit)
{
    for (int kind1 = 0; kind1 < 4; ++kind1)
        for (int kind2 = -1; kind2 < 4; ++kind2)
            for (int a = 1; a <= 50; ++a)
                for (int b = 1; b <= (kind2 < 0 ? 1 : 50); ++b) {
                    if (kind2 >= 0 && a == b)
                        continue;
                    fast::AbsoluteBoard board;
                    fast::Bits* sets[4] = {&board.pieces.men[fast::kWhite], &board.pieces.kings[fast::kWhite],
                                           &board.pieces.men[fast::kBlack], &board.pieces.kings[fast::kBlack]};
                    *sets[kind1] |= fast::BitAt(fast::BitOfSquareNumber(a));
                    if (kind2 >= 0)
                        *sets[kind2] |= fast::BitAt(fast::BitOfSquareNumber(b));
                    for (const Colour side : {W, B}) {
                        board.sideToMove = side;
                        visit(board);
                    }
                }
}

// What a position's moves lead to, by the rules: no move loses at once,
// else the quickest win or the slowest loss; `valueOf` gives each position's
// value, none when it is not known.
template <class ValueOf>
std::optional<Value> BestOfMoves(const fast::AbsoluteBoard& board, fast::MoveStack& stack, ValueOf&& valueOf)
{
    const std::size_t base = stack.Size();
    const std::size_t count =
        fast::GenerateMoves(board.pieces, fast::SideIndex(board.sideToMove), fast::kAbsolute, stack);
    std::vector<fast::Move> moves;
    for (std::size_t i = base; i < base + count; ++i)
        moves.push_back(stack[i]);
    stack.Resize(base);
    if (moves.empty())
        return Value{Wdl::Loss, 0};
    std::optional<int> quickestLoss;
    int slowestWin = -1;
    bool open = false;
    for (const fast::Move& m : moves) {
        const std::optional<Value> v = valueOf(fast::Play(board, m));
        if (v && v->wdl == Wdl::Loss)
            quickestLoss = std::min(quickestLoss.value_or(v->plies), v->plies);
        else if (v && v->wdl == Wdl::Win)
            slowestWin = std::max(slowestWin, v->plies);
        else
            open = true;
    }
    if (quickestLoss)
        return Value{Wdl::Win, *quickestLoss + 1};
    if (!open)
        return Value{Wdl::Loss, slowestWin + 1};
    return std::nullopt;
}

// The value by a plain search of `depth` plies from the rules alone, none
// when the game does not end within them with best play.
std::optional<Value> Search(const fast::AbsoluteBoard& board, int depth, fast::MoveStack& stack)
{
    if (depth == 0)
        return fast::GenerateMoves(board.pieces, fast::SideIndex(board.sideToMove), fast::kAbsolute, stack) == 0
                   ? std::optional<Value>{Value{Wdl::Loss, 0}}
                   : std::nullopt;
    return BestOfMoves(board, stack, [&](const fast::AbsoluteBoard& child) { return Search(child, depth - 1, stack); });
}

// Random boards of `pieces` pieces, men off their crowning rows, either side to move.
std::vector<fast::AbsoluteBoard> RandomBoards(int pieces, int count, std::uint64_t seed)
{
    std::vector<fast::AbsoluteBoard> boards;
    const auto next = [&seed](int below) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((seed >> 33) % static_cast<std::uint64_t>(below));
    };
    while (static_cast<int>(boards.size()) < count) {
        fast::AbsoluteBoard board;
        board.sideToMove = next(2) == 0 ? W : B;
        for (int placed = 0; placed < pieces;) {
            const fast::Bits square = fast::BitAt(fast::BitOfSquareNumber(1 + next(50)));
            const int kind = next(4);
            const int number = fast::SquareNumberOfBit(std::countr_zero(square));
            if ((board.pieces.Occupied() & square) != 0 || (kind == 0 && number <= 5) || (kind == 2 && number >= 46))
                continue;
            fast::Bits* sets[4] = {&board.pieces.men[fast::kWhite], &board.pieces.kings[fast::kWhite],
                                   &board.pieces.men[fast::kBlack], &board.pieces.kings[fast::kBlack]};
            *sets[kind] |= square;
            ++placed;
        }
        boards.push_back(board);
    }
    return boards;
}

// One build of three pieces for every check of it (the costliest here).
// The tables keep only White-to-move positions: besides their own check,
// these play the moves of either colour on the board as it stands and
// probe what they lead to, and search a few plies from the rules alone.
TEST(EndgameTables, ThreePiecesAgreeWithTheRulesAndTheirMoves)
{
    const Tables tables = Tables::Build(3, 2);
    ASSERT_EQ(tables.MaxPieces(), 3);
    EXPECT_EQ(tables.Verify(2), 0U);
    for (const Fact& fact : kFacts) {
        SCOPED_TRACE(fact.why);
        EXPECT_EQ(tables.Probe(BoardOf(fact.setup)), std::optional<Value>{fact.value});
    }
    fast::MoveStack stack;
    const auto probe = [&](const fast::AbsoluteBoard& b) { return tables.Probe(b); };
    const auto agrees = [&](const fast::AbsoluteBoard& board) {
        const std::optional<Value> value = tables.Probe(board);
        ASSERT_TRUE(value.has_value());
        const std::optional<Value> best = BestOfMoves(board, stack, probe);
        ASSERT_EQ(best.value_or(Value{}), *value);
    };
    ForEachSmallBoard([&](const fast::AbsoluteBoard& board) {
        if (tables.Probe(board))
            agrees(board);
    });
    for (const fast::AbsoluteBoard& board : RandomBoards(3, 1000, 7))
        agrees(board);
    // A search of 3 plies finds exactly the games that end within 3 plies.
    constexpr int kDepth = 3;
    int ending = 0;
    for (const fast::AbsoluteBoard& board : RandomBoards(3, 150, 11)) {
        const Value value = *tables.Probe(board);
        const bool ends = value.wdl != Wdl::Draw && value.plies <= kDepth;
        ending += ends ? 1 : 0;
        const std::optional<Value> searched = Search(board, kDepth, stack);
        ASSERT_EQ(searched.has_value(), ends);
        if (ends) {
            ASSERT_EQ(*searched, value);
        }
    }
    EXPECT_GT(ending, 10);
}

class TableFiles : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path()
                / ("velmor-egtb-test-" + std::to_string(::getpid()) + "-"
                   + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        ASSERT_TRUE(m_built.Save(m_dir));
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
    const Tables m_built = Tables::Build(2, 1);
};

TEST_F(TableFiles, OpenGivesBackWhatWasSaved)
{
    const Tables opened = Tables::Open(m_dir);
    ASSERT_EQ(opened.MaxPieces(), 2);
    EXPECT_EQ(opened.Verify(1), 0U);
    int probed = 0;
    ForEachSmallBoard([&](const fast::AbsoluteBoard& board) {
        const auto built = m_built.Probe(board);
        ASSERT_EQ(opened.Probe(board), built);
        probed += built.has_value() ? 1 : 0;
    });
    EXPECT_GT(probed, 0);
}

TEST_F(TableFiles, NoTablesIsNotAnError)
{
    const Tables none = Tables::Open(m_dir / "nothing here");
    EXPECT_EQ(none.MaxPieces(), 0);
    EXPECT_FALSE(none.Probe(BoardOf({W, {28}, {}, {}, {}})).has_value());
}

void Rewrite(const std::filesystem::path& file, const std::function<void(std::string&)>& change)
{
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    change(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

struct Damage {
    const char* what;
    std::function<void(std::string&)> change;
};

// A damaged file of two pieces is refused; the tables of one piece still answer.
TEST_F(TableFiles, DamagedFilesAreRefused)
{
    const Damage damages[] = {
        {"truncated", [](std::string& b) { b.pop_back(); }},
        {"header only", [](std::string& b) { b.resize(32); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"a byte more", [](std::string& b) { b.push_back('\0'); }},
        {"one value changed", [](std::string& b) { b[b.size() / 2] = static_cast<char>(b[b.size() / 2] ^ 2); }},
        {"another format", [](std::string& b) { b[0] = 'X'; }},
        {"another version", [](std::string& b) { b[8] = 9; }},
    };
    const fast::AbsoluteBoard twoPieces = BoardOf({W, {}, {28}, {}, {23}});
    const fast::AbsoluteBoard onePiece = BoardOf({W, {28}, {}, {}, {}});
    const std::filesystem::path file = Tables::FileOf(m_dir, 2);
    const std::filesystem::path saved = m_dir / "saved";
    std::filesystem::copy_file(file, saved);
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::filesystem::copy_file(saved, file, std::filesystem::copy_options::overwrite_existing);
        Rewrite(file, damage.change);
        const Tables opened = Tables::Open(m_dir);
        EXPECT_EQ(opened.MaxPieces(), 1);
        EXPECT_FALSE(opened.Probe(twoPieces).has_value());
        EXPECT_EQ(opened.Probe(onePiece), (Value{Wdl::Win, 1}));
    }
}

TEST_F(TableFiles, AFileOfAnotherPieceCountIsRefused)
{
    std::filesystem::copy_file(Tables::FileOf(m_dir, 1), Tables::FileOf(m_dir, 2),
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Tables::Open(m_dir).MaxPieces(), 1);
    std::filesystem::remove(Tables::FileOf(m_dir, 1));
    EXPECT_EQ(Tables::Open(m_dir).MaxPieces(), 0) << "two pieces without one answer nothing";
}

} // namespace
