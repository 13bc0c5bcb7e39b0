#include "egtb.h"

namespace egtb {

struct Tables::Impl {};

Tables::Tables() = default;
Tables::~Tables() = default;
Tables::Tables(Tables&&) noexcept = default;
Tables& Tables::operator=(Tables&&) noexcept = default;

Tables Tables::Open(const std::filesystem::path&) { return {}; }

int Tables::MaxPieces() const { return 0; }

std::optional<Value> Tables::Probe(const fast::AbsoluteBoard&) const { return std::nullopt; }

} // namespace egtb
