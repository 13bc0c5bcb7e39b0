#pragma once

// One file per piece count: a 32-byte header (the magic "VELMEGTB", the
// format version, the piece count, the number of bytes that follow and
// their checksum, all little-endian), then the bytes of every signature of
// that piece count as layout.h lays them out.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace egtb::table_file {

constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderBytes = 32;

std::filesystem::path PathOf(const std::filesystem::path& dir, int pieces);

// Writes the file whole or not at all (through a temporary name); false on failure.
bool Write(const std::filesystem::path& dir, int pieces, const std::vector<std::uint8_t>& bytes);

// The bytes of the piece count, none when the file is missing, truncated,
// of another format or size, or fails its checksum.
std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& dir, int pieces);

} // namespace egtb::table_file
