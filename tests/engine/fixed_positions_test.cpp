// Fixed positions with their expected root list, result, node count and
// chosen move at levels 1-5, as the literal reference computed them; the
// reference must keep giving exactly these, and the engine all but the node
// count above level 2.

#include "test_positions.h"
#include "tests/support/reference_bridge.h"

#include <gtest/gtest.h>

namespace {

// Expects ten rows of at least ten characters, which are not checked. The side to move is the one
// that is not the human's, as the computer is to search.
Position FromRows(Colour human, const std::vector<std::string>& rows)
{
    Board board{};
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            board[r * kBoardSize + c] = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    return Position::FromBoard(board, Opposite(human), human);
}

// The name selects the board and options in CasePosition. The transcript lists each root move with
// its score in generation order, then the result, the node count and the chosen move. Squares are
// row and column digits: "45-81 x 72" goes from (4, 5) to (8, 1) and takes the piece on (7, 2).
struct Case {
    const char* name;
    int level;
    std::vector<std::string> transcript;
};

// Scores are from the computer's side, and the chosen move is the first with the best one: at
// level 1 "middle" has four moves at 6024 and takes 38-49. The "kings" scores are plain material:
// Black's 11 against White's 10 becomes 11 - 9 = 2 after taking a man and 11 - 7 = 4 after taking
// the king. In "middle", 18 men against 16 give 2 * 3000, and the options add the rest.
const std::vector<Case> kCases = {
    {"start-N",
     1,
     {"0 30-41", "0 32-43", "0 32-41", "0 34-45", "0 34-43", "0 36-47", "0 36-45", "0 38-49", "0 38-47", "result 0",
      "nodes 10", "chosen 30-41"}},
    {"start-N",
     2,
     {"0 30-41", "0 32-43", "0 32-41", "0 34-45", "0 34-43", "0 36-47", "0 36-45", "0 38-49", "0 38-47", "result 0",
      "nodes 27", "chosen 30-41"}},
    {"start-N",
     3,
     {"0 30-41", "0 32-43", "0 32-41", "0 34-45", "0 34-43", "0 36-47", "0 36-45", "0 38-49", "0 38-47", "result 0",
      "nodes 127", "chosen 30-41"}},
    {"start-N",
     4,
     {"0 30-41", "0 32-43", "0 32-41", "0 34-45", "0 34-43", "0 36-47", "0 36-45", "0 38-49", "0 38-47", "result 0",
      "nodes 254", "chosen 30-41"}},
    {"start-N",
     5,
     {"0 30-41", "0 32-43", "0 32-41", "0 34-45", "0 34-43", "0 36-47", "0 36-45", "0 38-49", "0 38-47", "result 0",
      "nodes 1197", "chosen 30-41"}},
    {"middle",
     1,
     {"6023 23-34", "6023 25-34", "6023 30-41", "6023 32-41", "6023 36-47", "6023 36-45", "6024 38-49", "6024 38-47",
      "6024 43-54", "6024 43-52", "result 6024", "nodes 11", "chosen 38-49"}},
    {"middle",
     2,
     {"6020 23-34", "6020 25-34", "6020 30-41", "6020 32-41", "6020 36-47", "6020 36-45", "6021 38-49", "6021 38-47",
      "6021 43-54", "6021 43-52", "result 6021", "nodes 75", "chosen 38-49"}},
    {"middle",
     3,
     {"6024 23-34", "6024 25-34", "6024 30-41", "6024 32-41", "6024 36-47", "6024 36-45", "6024 38-49", "6024 38-47",
      "6024 43-54", "6024 43-52", "result 6024", "nodes 174", "chosen 23-34"}},
    {"middle",
     4,
     {"6017 23-34", "6017 25-34", "6018 30-41", "6018 32-41", "6018 36-47", "6018 36-45", "6018 38-49", "6018 38-47",
      "6020 43-54", "6021 43-52", "result 6021", "nodes 1039", "chosen 43-52"}},
    {"middle",
     5,
     {"6021 23-34", "6021 25-34", "6021 30-41", "6021 32-41", "6021 36-47", "6021 36-45", "6021 38-49", "6021 38-47",
      "6023 43-54", "6026 43-52", "result 6026", "nodes 3562", "chosen 43-52"}},
    {"kings", 1, {"2 45-78 x 67", "2 45-89 x 67", "4 45-81 x 72", "result 4", "nodes 4", "chosen 45-81 x 72"}},
    {"kings", 2, {"2 45-78 x 67", "2 45-89 x 67", "2 45-81 x 72", "result 2", "nodes 20", "chosen 45-78 x 67"}},
    {"kings", 3, {"2 45-78 x 67", "2 45-89 x 67", "2 45-81 x 72", "result 2", "nodes 71", "chosen 45-78 x 67"}},
    {"kings", 4, {"2 45-78 x 67", "2 45-89 x 67", "2 45-81 x 72", "result 2", "nodes 294", "chosen 45-78 x 67"}},
    {"kings", 5, {"2 45-78 x 67", "2 45-89 x 67", "2 45-81 x 72", "result 2", "nodes 923", "chosen 45-78 x 67"}},
};

// Returns the board of a case and also fills in the human's colour and the options; the level is
// left as the caller set it.
Position CasePosition(const std::string& name, SearchSettings& s)
{
    // Both options are set off first, so that only "middle" turns them on.
    s.m_options.m_aggressive = false;
    s.m_options.m_defensive = false;
    if (name == "start-N") {
        s.m_humanColour = Colour::Black;
        return StartingPosition(Colour::Black);
    }
    if (name == "middle") {
        s.m_humanColour = Colour::White;
        s.m_options.m_aggressive = true;
        s.m_options.m_defensive = true;
        return FromRows(Colour::White, {"_X_X_N_N_N", "N_N_N_N_N_", "_N_N_N_N_N", "N_N_X_N_N_", "_X_N_X_X_X",
                                        "B_X_X_X_X_", "_X_X_B_B_B", "X_B_B_X_B_", "_B_B_B_B_B", "B_B_B_X_B_"});
    }
    // Any name other than the two above gets the "kings" board.
    s.m_humanColour = Colour::White;
    return FromRows(Colour::White, {"_X_X_X_N_N", "X_X_X_N_N_", "_X_X_N_X_N", "X_N_N_X_X_", "_X_X_M_X_X", "B_X_X_X_X_",
                                    "_X_X_X_B_X", "X_D_X_B_X_", "_X_B_B_X_X", "B_B_X_X_X_"});
}

TEST(FixedPositions, EngineAndReferenceGiveTheRecordedTranscripts)
{
    for (const Case& c : kCases) {
        SearchSettings s;
        s.m_level = c.level;
        // This call completes s, so it must come before the two searches that read it.
        const Position p = CasePosition(c.name, s);
        const auto engine = Transcript(ComputerTurn(p, s));
        // EXPECT lets the remaining cases run after a mismatch, and the name and level tell which
        // one failed.
        EXPECT_EQ(c.level <= 2 ? engine : WithoutNodes(engine),
                  c.level <= 2 ? c.transcript : WithoutNodes(c.transcript))
            << c.name << " level " << c.level;
        // Compared with its node count at every level, unlike the engine, so a change in the
        // reference's own search order or cutoffs shows up here.
        EXPECT_EQ(Transcript(ReferenceTurn(p, s)), c.transcript) << c.name << " level " << c.level;
    }
}

} // namespace
