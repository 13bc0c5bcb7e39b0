#include "egtb.h"

#include "egtb/builder.h"
#include "egtb/index.h"
#include "egtb/layout.h"
#include "egtb/table_file.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace egtb {

struct Tables::Impl {
    builder::PieceTables built;                 // when built here
    std::vector<table_file::Mapping> files;     // when opened
    std::array<std::uint8_t, 1> noPieces = {0}; // with no piece the side to move has lost: no file needed
    builder::PieceViews bytes;                  // of 0 to maxPieces pieces, in one of the above
    int maxPieces = 0;
    std::array<const std::uint8_t*, index::kSignatureIds> bases{};

    // Points each signature of up to maxPieces pieces at its bytes.
    void FindBases()
    {
        bases.fill(nullptr);
        for (const layout::Signature& sig : layout::TheLayout().signatures)
            if (sig.pieces >= 0 && sig.pieces <= maxPieces)
                bases[static_cast<std::size_t>(index::SignatureId(sig.counts))] =
                    bytes[static_cast<std::size_t>(sig.pieces)].data() + sig.offset;
    }
};

Tables::Tables() : m_impl(std::make_unique<Impl>()) {}
Tables::~Tables() = default;
Tables::Tables(Tables&&) noexcept = default;
Tables& Tables::operator=(Tables&&) noexcept = default;

Tables Tables::Open(const std::filesystem::path& dir)
{
    Tables tables;
    Impl& impl = *tables.m_impl;
    impl.bytes[0] = impl.noPieces;
    for (int pieces = 1; pieces <= index::kMaxPieces; ++pieces) {
        std::optional<table_file::Mapping> file = table_file::Map(dir, pieces);
        if (!file)
            break;
        impl.bytes[static_cast<std::size_t>(pieces)] = file->Bytes();
        impl.files.push_back(std::move(*file));
        impl.maxPieces = pieces;
    }
    impl.FindBases();
    return tables;
}

int Tables::MaxPieces() const { return m_impl ? m_impl->maxPieces : 0; }

std::optional<Value> Tables::Probe(const fast::AbsoluteBoard& board) const
{
    if (MaxPieces() == 0)
        return std::nullopt;
    const fast::State s = board.sideToMove == Colour::White ? board.pieces : fast::ColoursSwapped(board.pieces);
    const index::Counts counts = index::CountsOf(s);
    if (index::PieceCount(counts) > m_impl->maxPieces)
        return std::nullopt;
    const std::int64_t slot = index::SlotOf(s, counts);
    if (slot < 0)
        return std::nullopt;
    const std::uint8_t b = m_impl->bases[static_cast<std::size_t>(index::SignatureId(counts))][slot];
    if (b == layout::kDraw)
        return Value{};
    if (layout::IsWin(b))
        return Value{Wdl::Win, b};
    if (layout::IsLoss(b))
        return Value{Wdl::Loss, b};
    return std::nullopt;
}

Tables Tables::Build(int maxPieces, int threads, const std::function<void(int)>& solved)
{
    Tables tables;
    Impl& impl = *tables.m_impl;
    impl.maxPieces = std::clamp(maxPieces, 0, index::kMaxPieces);
    impl.built = builder::Solve(impl.maxPieces, std::max(threads, 1), solved);
    for (int pieces = 0; pieces <= impl.maxPieces; ++pieces)
        impl.bytes[static_cast<std::size_t>(pieces)] = impl.built[static_cast<std::size_t>(pieces)];
    impl.FindBases();
    return tables;
}

bool Tables::Save(const std::filesystem::path& dir) const
{
    for (int pieces = 1; pieces <= MaxPieces(); ++pieces)
        if (!table_file::Write(dir, pieces, m_impl->bytes[static_cast<std::size_t>(pieces)]))
            return false;
    return true;
}

std::uint64_t Tables::Verify(int threads, std::optional<int> pieces) const
{
    const int from = pieces.value_or(0);
    const int to = pieces.value_or(MaxPieces());
    if (MaxPieces() == 0 || from < 0 || to > MaxPieces())
        return 0;
    return builder::CountDisagreements(m_impl->bytes, from, to, std::max(threads, 1));
}

Tables::Census Tables::CensusOf(int pieces) const
{
    Census census;
    if (MaxPieces() == 0 || pieces < 0 || pieces > MaxPieces())
        return census;
    for (const std::uint8_t b : m_impl->bytes[static_cast<std::size_t>(pieces)]) {
        if (b == layout::kDraw)
            ++census.draws;
        else if (layout::IsWin(b))
            ++census.wins;
        else if (layout::IsLoss(b))
            ++census.losses;
        if (layout::IsDistance(b))
            census.longest = std::max(census.longest, static_cast<int>(b));
    }
    // Each stored position, White to move, is also its colour-swapped twin with Black to move.
    census.wins *= 2;
    census.draws *= 2;
    census.losses *= 2;
    return census;
}

std::filesystem::path Tables::FileOf(const std::filesystem::path& dir, int pieces)
{
    return table_file::PathOf(dir, pieces);
}

std::filesystem::path Tables::DefaultDirectory()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0')
        return std::filesystem::path(data) / "velmor" / "egtb";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "velmor" / "egtb";
}

} // namespace egtb
