#include "tests/fuzz/fuzz_checks.h"
#include "tests/fuzz/wire_positions.h"

#include "net/wire/received_move.h"
#include "rules/half_turn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Check = std::optional<std::string> (*)(FuzzInput);

struct Target {
    const char* name; // the corpus and regression folders are named after it
    Check check;
};

constexpr Target kTargets[] = {
    {"saved_game", CheckSavedGameBytes},
    {"wire_message", CheckWireStream},
    {"cp1252", CheckCp1252Text},
    {"pdn", CheckPdnBytes},
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class FuzzInputs : public testing::TestWithParam<Target> {};

// The seeds and every input a fuzzer ever found pass the fuzzer's own checks.
TEST_P(FuzzInputs, PassTheirChecks)
{
    const Target& target = GetParam();
    int files = 0;
    for (const char* folder : {"corpus", "regressions"}) {
        const std::filesystem::path dir = std::filesystem::path(VELMOR_FUZZ_DIR) / folder / target.name;
        // A target whose fuzzer never found anything has no regression folder.
        if (!std::filesystem::is_directory(dir))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::vector<std::uint8_t> bytes = ReadBytes(entry.path());
            EXPECT_EQ(target.check(bytes), std::nullopt) << entry.path();
            ++files;
        }
    }
    EXPECT_GT(files, 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& info) { return info.param.name; });

// The fuzzer can only tell a refusal from an acceptance where acceptance is
// possible: every legal move of the peer, sent as the peer sends it, is played.
TEST(WirePositions, AcceptEveryLegalMoveOfThePeer)
{
    for (const Position& position : WirePositions()) {
        const MoveList peerMoves = ComputeLegalMoves(position);
        ASSERT_FALSE(peerMoves.empty());
        for (const CMove& move : peerMoves) {
            const std::optional<MoveMessageBytes> message =
                EncodeMoveMessage(SentMove(move, position.OpponentColour()));
            ASSERT_TRUE(message);
            const auto accepted = AcceptReceivedMove(*message, true, position.Squares(), position.WhitePieces(),
                                                     position.BlackPieces(), position.HumanColour());
            ASSERT_TRUE(accepted);
            EXPECT_EQ(accepted->m_path, move.m_path);
            EXPECT_EQ(accepted->m_captured, move.m_captured);
        }
    }
}

TEST(WirePositions, HoldAKingCaptureOfSeventeenPieces)
{
    std::size_t longest = 0;
    for (const Position& position : WirePositions())
        for (const CMove& move : ComputeLegalMoves(position))
            longest = std::max(longest, move.m_captured.size());
    EXPECT_EQ(longest, 17U);
}

} // namespace
