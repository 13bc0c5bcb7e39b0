/*
 * Saves training records to a binary file and loads them back. WriteRecords and ReadRecords handle
 * the magic and the count, while Encode and Decode convert one record through a fixed buffer. The
 * offsets in those two must stay in step, and a new layout needs a new magic, or existing files
 * would be misread. Loading is all or nothing: one bad record refuses the file.
 */
#include "training_data.h"

#include <array>
#include <fstream>

namespace pattern {

namespace {

constexpr std::array<char, 8> kMagic = {'V', 'L', 'M', 'D', 'A', 'T', 'A', '1'};
constexpr std::size_t kRecordSize = 40;

// Shifts put the low byte first whatever the machine's own order: 0x0102 in two bytes is 02, then
// 01. Get reverses this.
void Put(unsigned char* at, std::uint64_t v, int size)
{
    for (int i = 0; i < size; ++i)
        at[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

std::uint64_t Get(const unsigned char* at, int size)
{
    std::uint64_t v = 0;
    for (int i = 0; i < size; ++i)
        v |= static_cast<std::uint64_t>(at[i]) << (8 * i);
    return v;
}

void Encode(const Record& r, unsigned char* out)
{
    Put(out, r.board.pieces.men[fast::kWhite], 8);
    Put(out + 8, r.board.pieces.men[fast::kBlack], 8);
    Put(out + 16, r.board.pieces.kings[fast::kWhite], 8);
    Put(out + 24, r.board.pieces.kings[fast::kBlack], 8);
    // The fields fill the record exactly: 32 bytes of bitsets, 1 for the side, 1 for the result, 2
    // for the ply and 4 for the game make kRecordSize.
    out[32] = r.board.sideToMove == Colour::White ? 0 : 1;
    out[33] = static_cast<unsigned char>(r.result);
    Put(out + 34, r.ply, 2);
    Put(out + 36, r.game, 4);
}

std::optional<Record> Decode(const unsigned char* in)
{
    Record r;
    r.board.pieces.men[fast::kWhite] = Get(in, 8);
    r.board.pieces.men[fast::kBlack] = Get(in + 8, 8);
    r.board.pieces.kings[fast::kWhite] = Get(in + 16, 8);
    r.board.pieces.kings[fast::kBlack] = Get(in + 24, 8);
    // Checked before the cast, so that a Result never holds a value outside its three names.
    if (in[32] > 1 || in[33] > 2)
        return std::nullopt;
    r.board.sideToMove = in[32] == 0 ? Colour::White : Colour::Black;
    r.result = static_cast<Result>(in[33]);
    r.ply = static_cast<std::uint16_t>(Get(in + 34, 2));
    r.game = static_cast<std::uint32_t>(Get(in + 36, 4));
    const fast::State& s = r.board.pieces;
    const fast::Bits all[4] = {s.men[0], s.men[1], s.kings[0], s.kings[1]};
    fast::Bits seen = 0;
    // Each square may be taken once: a bit off the board, or one set in two bitsets, refuses the
    // record.
    for (const fast::Bits b : all) {
        if ((b & ~fast::kOnBoard) != 0 || (b & seen) != 0)
            return std::nullopt;
        seen |= b;
    }
    return r;
}

} // namespace

bool WriteRecords(const std::filesystem::path& file, std::span<const Record> records)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(kMagic.data(), kMagic.size());
    std::array<unsigned char, 8> count{};
    Put(count.data(), records.size(), 8);
    out.write(reinterpret_cast<const char*>(count.data()), count.size());
    std::array<unsigned char, kRecordSize> buffer{};
    for (const Record& r : records) {
        Encode(r, buffer.data());
        out.write(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    }
    return static_cast<bool>(out);
}

bool ReadRecords(const std::filesystem::path& file, std::vector<Record>& out)
{
    std::ifstream in(file, std::ios::binary);
    std::array<char, 8> magic{};
    std::array<unsigned char, 8> count{};
    // A file that could not be opened fails at this first read, so it needs no test of its own.
    if (!in.read(magic.data(), magic.size()) || magic != kMagic
        || !in.read(reinterpret_cast<char*>(count.data()), count.size()))
        return false;
    const std::uint64_t n = Get(count.data(), 8);
    std::array<unsigned char, kRecordSize> buffer{};
    // Grows as records arrive instead of reserving the file's count, so a false huge count ends at
    // the first missing record. `out` stays untouched until all are read.
    std::vector<Record> read;
    for (std::uint64_t i = 0; i < n; ++i) {
        if (!in.read(reinterpret_cast<char*>(buffer.data()), buffer.size()))
            return false;
        const auto r = Decode(buffer.data());
        if (!r)
            return false;
        read.push_back(*r);
    }
    out.insert(out.end(), read.begin(), read.end());
    return true;
}

} // namespace pattern
