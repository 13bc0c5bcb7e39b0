/*
 * Converts the evaluation's weights to and from the bytes of a weights file, and builds the tables
 * that count material only. EncodeWeights appends the parts in file order through Writer;
 * DecodeWeights checks size, magic, layout and hash before it reads any weight through Reader.
 * Both walk the tables in the same nested order, so their loops must change together.
 */
#include "weights_file.h"

#include <algorithm>

namespace pattern {

namespace {

constexpr std::array<char, 8> kMagic = {'V', 'L', 'M', 'P', 'A', 'T', 'W', '\0'};
constexpr std::size_t kHeaderWords = 6;
// 8 bytes of magic and six words of 4 make 32, where the area weights begin.
constexpr std::size_t kHeaderSize = kMagic.size() + 4 * kHeaderWords;
constexpr std::size_t kAreaBytes = 2 * std::size_t{kAreaCount} * kAreaConfigs * kPhaseCount;
constexpr std::size_t kGlobalBytes = 4 * std::size_t{kPhaseCount} * kGlobalCount;
constexpr std::size_t kFileSize = kHeaderSize + kAreaBytes + kGlobalBytes + 4;

// Compared word for word on reading, so changing one of these constants refuses older files
// instead of loading weights into the wrong places.
constexpr std::array<std::uint32_t, kHeaderWords> kLayout = {
    kWeightsVersion, kAreaCount, kAreaConfigs, kPhaseCount, kGlobalCount, kWeightScale,
};

std::uint32_t Fnv1a(std::span<const std::byte> bytes)
{
    std::uint32_t hash = 2166136261u;
    // XOR comes before the multiplication; the other order gives a different hash. The product
    // wraps modulo 2^32, as unsigned arithmetic does.
    for (const std::byte b : bytes)
        hash = (hash ^ static_cast<std::uint32_t>(b)) * 16777619u;
    return hash;
}

class Writer {
public:
    void Bytes(std::span<const std::byte> b) { m_out.insert(m_out.end(), b.begin(), b.end()); }
    void Unsigned(std::uint32_t v, int size)
    {
        for (int i = 0; i < size; ++i)
            m_out.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xFF));
    }
    // Moves the buffer out, so it has to be the last call on a Writer.
    [[nodiscard]] std::vector<std::byte> Take() { return std::move(m_out); }
    [[nodiscard]] std::span<const std::byte> View() const { return m_out; }

private:
    std::vector<std::byte> m_out;
};

// Reads forward through bytes whose size was checked beforehand.
class Reader {
public:
    explicit Reader(std::span<const std::byte> bytes) : m_bytes(bytes) {}
    // Has no bounds check of its own: callers must not ask for more than the checked size holds.
    std::uint32_t Unsigned(int size)
    {
        std::uint32_t v = 0;
        for (int i = 0; i < size; ++i)
            v |= static_cast<std::uint32_t>(m_bytes[m_at++]) << (8 * i);
        return v;
    }

private:
    std::span<const std::byte> m_bytes;
    std::size_t m_at = 0;
};

} // namespace

WeightTables MaterialTables()
{
    WeightTables t;
    // Both phases get the same values, so the blend gives a man 100 at any piece count. The area
    // weights stay 0.
    for (auto& phase : t.global) {
        phase[kOwnMen] = 100 * kWeightScale;
        phase[kOpponentMen] = -100 * kWeightScale;
        phase[kOwnKings] = 300 * kWeightScale;
        phase[kOpponentKings] = -300 * kWeightScale;
    }
    return t;
}

std::vector<std::byte> EncodeWeights(const WeightTables& tables)
{
    Writer w;
    w.Bytes(std::as_bytes(std::span(kMagic)));
    for (const std::uint32_t word : kLayout)
        w.Unsigned(word, 4);
    // Negative weights go through the unsigned type of the same width: -1 is written as FF FF, and
    // the casts in DecodeWeights restore it.
    for (const auto& area : tables.area)
        for (const auto& config : area)
            for (const std::int16_t v : config)
                w.Unsigned(static_cast<std::uint16_t>(v), 2);
    for (const auto& phase : tables.global)
        for (const std::int32_t v : phase)
            w.Unsigned(static_cast<std::uint32_t>(v), 4);
    // The hash is computed before its own bytes are appended, so it covers everything ahead of it.
    w.Unsigned(Fnv1a(w.View()), 4);
    return w.Take();
}

std::optional<WeightTables> DecodeWeights(std::span<const std::byte> bytes)
{
    // The size comes first because the magic comparison and the later reads all rely on it.
    if (bytes.size() != kFileSize || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin(), [](char c, std::byte b) {
            return static_cast<std::byte>(c) == b;
        }))
        return std::nullopt;
    Reader r(bytes.subspan(kMagic.size()));
    for (const std::uint32_t word : kLayout)
        if (r.Unsigned(4) != word)
            return std::nullopt;
    const std::span<const std::byte> hashed = bytes.first(kFileSize - 4);
    if (Reader(bytes.last(4)).Unsigned(4) != Fnv1a(hashed))
        return std::nullopt;
    WeightTables t;
    Reader body(bytes.subspan(kHeaderSize));
    for (auto& area : t.area)
        for (auto& config : area)
            for (std::int16_t& v : config)
                v = static_cast<std::int16_t>(static_cast<std::uint16_t>(body.Unsigned(2)));
    for (auto& phase : t.global)
        for (std::int32_t& v : phase) {
            v = static_cast<std::int32_t>(body.Unsigned(4));
            // A matching hash does not bound the values: 65536 passes, 65537 is refused. Area
            // weights need no such test, as int16 already limits them.
            if (v > kMaxGlobalWeight || v < -kMaxGlobalWeight)
                return std::nullopt;
        }
    return t;
}

} // namespace pattern
