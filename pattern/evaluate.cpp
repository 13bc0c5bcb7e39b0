/*
 * Holds the evaluation's weight tables and scores a position with them. Load reads a file into
 * bytes, FromBytes decodes them, and either gives nothing on failure. Evaluate sums the area
 * patterns and whole-board counts twice, with full-board and bare-board weights, then blends the
 * two sums by the number of pieces left.
 */
#include "evaluate.h"

#include "shipped_weights.h"
#include "weights_file.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace pattern {

struct Weights::Impl {
    WeightTables tables;
};

Weights::Weights() : m_impl(std::make_unique<Impl>(Impl{MaterialTables()})) {}
Weights::Weights(const WeightTables& tables) : m_impl(std::make_unique<Impl>(Impl{tables})) {}
Weights::~Weights() = default;
// Copies the tables themselves, so no two objects share them. A moved-from object has no tables
// and may only be destroyed or assigned to.
Weights::Weights(const Weights& other) : m_impl(std::make_unique<Impl>(*other.m_impl)) {}
Weights& Weights::operator=(const Weights& other)
{
    if (this != &other)
        m_impl = std::make_unique<Impl>(*other.m_impl);
    return *this;
}
Weights::Weights(Weights&&) noexcept = default;
Weights& Weights::operator=(Weights&&) noexcept = default;

const Weights& Weights::Shipped()
{
    // Decoded once, on the first call; if the built-in bytes do not decode, the material-only
    // weights take their place.
    static const Weights shipped = FromBytes(ShippedWeightsFile()).value_or(Weights());
    return shipped;
}

std::optional<Weights> Weights::FromBytes(std::span<const std::byte> bytes)
{
    const auto tables = DecodeWeights(bytes);
    if (!tables)
        return std::nullopt;
    return Weights(*tables);
}

std::optional<Weights> Weights::Load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<char> text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(std::as_bytes(std::span(text)));
}

const WeightTables& Weights::Tables() const { return m_impl->tables; }

int Weights::Evaluate(const fast::AbsoluteBoard& board) const
{
    const WeightTables& t = m_impl->tables;
    const OwnView view = ViewOf(board);
    int full = 0;
    int bare = 0;
    for (int area = 0; area < kAreaCount; ++area) {
        // The area's pattern picks one entry, which holds the full-board weight and then the
        // bare-board one.
        const auto& w = t.area[static_cast<std::size_t>(area)][static_cast<std::size_t>(AreaIndex(view, area))];
        full += w[0];
        bare += w[1];
    }
    const auto globals = GlobalsOf(view);
    for (int g = 0; g < kGlobalCount; ++g) {
        full += t.global[0][static_cast<std::size_t>(g)] * globals[static_cast<std::size_t>(g)];
        bare += t.global[1][static_cast<std::size_t>(g)] * globals[static_cast<std::size_t>(g)];
    }
    // Each sum fits an int (the file's weights are bounded); their blend may not.
    const std::int64_t pieces = PiecesOf(view);
    // With 30 pieces the full sum counts for 30/40 and the bare one for 10/40: scores of 8 and 4
    // give 7. Dividing once, at the end, rounds only once, towards zero.
    return static_cast<int>((full * pieces + bare * (kFullBoardPieces - pieces)) / (kFullBoardPieces * kWeightScale));
}

} // namespace pattern
