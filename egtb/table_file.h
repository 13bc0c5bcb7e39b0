#pragma once

// One file per piece count: a 32-byte header (the magic "VELMEGTB", the
// format version, the piece count, the number of bytes that follow and
// their checksum, all little-endian), then the bytes of every signature of
// that piece count as layout.h lays them out.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace egtb::table_file {

constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderBytes = 32;

std::filesystem::path PathOf(const std::filesystem::path& dir, int pieces);

// Writes the file whole or not at all (through a temporary name); false on failure.
bool Write(const std::filesystem::path& dir, int pieces, std::span<const std::uint8_t> bytes);

// A table file mapped read-only: processes that open the same tables share
// their pages.
class Mapping {
public:
    Mapping(Mapping&& other) noexcept;
    Mapping& operator=(Mapping&& other) noexcept;
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    ~Mapping();

    // The bytes after the header.
    [[nodiscard]] std::span<const std::uint8_t> Bytes() const;

private:
    friend std::optional<Mapping> Map(const std::filesystem::path& dir, int pieces);
    Mapping(void* address, std::size_t length) : m_address(address), m_length(length) {}
    void* m_address = nullptr;
    std::size_t m_length = 0;
};

// The bytes of the piece count, none when the file is missing, truncated,
// of another format or size, or fails its checksum.
std::optional<Mapping> Map(const std::filesystem::path& dir, int pieces);

} // namespace egtb::table_file
