/*
 * Checks that weights and training records come back from their files unchanged, and that files
 * which are cut short, altered or absent are refused. Weights go through EncodeWeights to bytes
 * and back through FromBytes or, from disk, Load; records go through WriteRecords and ReadRecords.
 * Tests that use the disk take a path from TempFile and remove the file themselves.
 */
#include "pattern/evaluate.h"
#include "pattern/training_data.h"
#include "pattern/weights_file.h"
#include "positions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

pattern::WeightTables SomeTables()
{
    pattern::WeightTables t = pattern::MaterialTables();
    // The values run from -2000 to 2000 and repeat only after 4001 entries: -2000, 1918, 1835 and
    // so on. Neighbours differ, so a shifted or swapped entry shows up after reloading.
    int v = 0;
    for (auto& area : t.area)
        for (auto& config : area)
            for (auto& w : config)
                w = static_cast<std::int16_t>((v++ * 7919) % 4001 - 2000);
    // The largest magnitude allowed, here negative, must still load; DamagedFilesAreRefused goes
    // one step beyond the positive limit.
    t.global[1][pattern::kOwnTempo] = -pattern::kMaxGlobalWeight;
    return t;
}

// The test's name keeps tests apart that use the same prefix. This works only inside a running
// test, since GoogleTest has no current test info elsewhere.
std::filesystem::path TempFile(const std::string& name)
{
    return std::filesystem::temp_directory_path()
           / (name + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

void WriteBytes(const std::filesystem::path& file, std::span<const std::byte> bytes)
{
    // Binary mode keeps bytes that look like newlines as they are. The stream closes when the
    // function returns, so the file is complete before it is read.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(WeightsFile, SavedAndLoadedWeightsEvaluateAlike)
{
    const pattern::WeightTables tables = SomeTables();
    const std::filesystem::path file = TempFile("velmor-weights");
    WriteBytes(file, pattern::EncodeWeights(tables));
    const auto loaded = pattern::Weights::Load(file);
    // Removed before the assertion, which on failure would leave the test at once and the file
    // behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Tables().area, tables.area);
    EXPECT_EQ(loaded->Tables().global, tables.global);
    const pattern::Weights original(tables);
    for (const fast::AbsoluteBoard& b : pattern_test::RandomGamePositions(5, 100, 2))
        ASSERT_EQ(loaded->Evaluate(b), original.Evaluate(b));
}

TEST(WeightsFile, DamagedFilesAreRefused)
{
    const std::vector<std::byte> good = pattern::EncodeWeights(SomeTables());
    // The undamaged bytes must load first, or the refusals below would prove nothing.
    ASSERT_TRUE(pattern::Weights::FromBytes(good));
    // Each case alters a fresh copy of good. Flipping one bit in the middle keeps the size and the
    // header intact, so only the content can give it away.
    const struct {
        const char* what;
        std::function<void(std::vector<std::byte>&)> damage;
    } cases[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"header only", [](auto& b) { b.resize(32); }},
        {"truncated", [](auto& b) { b.pop_back(); }},
        {"too long", [](auto& b) { b.push_back(std::byte{0}); }},
        {"wrong magic", [](auto& b) { b[0] = std::byte{'X'}; }},
        {"other version", [](auto& b) { b[8] = std::byte{2}; }},
        {"other layout", [](auto& b) { b[12] = std::byte{15}; }},
        {"one weight changed", [](auto& b) { b[b.size() / 2] ^= std::byte{1}; }},
        {"hash changed", [](auto& b) { b.back() ^= std::byte{0x80}; }},
    };
    for (const auto& c : cases) {
        std::vector<std::byte> bytes = good;
        c.damage(bytes);
        EXPECT_FALSE(pattern::Weights::FromBytes(bytes)) << c.what;
    }
    // Encoded the same way as the accepted file, with one weight past the limit as the only
    // difference, so the range alone can be the reason for refusal.
    pattern::WeightTables huge = SomeTables();
    huge.global[0][pattern::kToMove] = pattern::kMaxGlobalWeight + 1;
    EXPECT_FALSE(pattern::Weights::FromBytes(pattern::EncodeWeights(huge))) << "a weight out of range";
    const std::filesystem::path file = TempFile("velmor-truncated");
    WriteBytes(file, std::span(good).first(good.size() - 100));
    EXPECT_FALSE(pattern::Weights::Load(file));
    std::filesystem::remove(file);
    EXPECT_FALSE(pattern::Weights::Load(file));
}

TEST(TrainingData, RecordsRoundTripAndBadFilesAreRefused)
{
    std::vector<pattern::Record> records;
    std::uint32_t game = 0;
    for (const fast::AbsoluteBoard& b : pattern_test::RandomGamePositions(3, 60, 4))
        records.push_back({b, static_cast<pattern::Result>(game % 3), static_cast<std::uint16_t>(game * 7), game++});
    const std::filesystem::path file = TempFile("velmor-data");
    ASSERT_TRUE(pattern::WriteRecords(file, records));
    std::vector<pattern::Record> read;
    ASSERT_TRUE(pattern::ReadRecords(file, read));
    EXPECT_EQ(read, records);

    // One byte less damages only the last record, yet the whole file is refused and the output
    // stays empty instead of holding the intact records.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
    std::vector<pattern::Record> truncated;
    EXPECT_FALSE(pattern::ReadRecords(file, truncated));
    EXPECT_TRUE(truncated.empty());
    std::filesystem::remove(file);
    EXPECT_FALSE(pattern::ReadRecords(file, truncated));
}

} // namespace
