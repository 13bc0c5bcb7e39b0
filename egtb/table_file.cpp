#include "egtb/table_file.h"

#include "egtb/layout.h"

#include <array>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace egtb::table_file {
namespace {

constexpr std::array<char, 8> kMagic = {'V', 'E', 'L', 'M', 'E', 'G', 'T', 'B'};

// FNV-1a over 64-bit words: quick over tens of megabytes, and any changed,
// lost or moved byte changes it.
std::uint64_t Checksum(std::span<const std::uint8_t> bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        for (std::size_t k = 0; k < 8; ++k)
            word |= std::uint64_t{bytes[i + k]} << (8 * k);
        hash = (hash ^ word) * 0x100000001b3ULL;
    }
    for (; i < bytes.size(); ++i)
        hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
    return hash;
}

void PutLittleEndian(std::uint8_t* out, std::uint64_t value, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        out[k] = static_cast<std::uint8_t>(value >> (8 * k));
}

std::uint64_t GetLittleEndian(const std::uint8_t* in, int bytes)
{
    std::uint64_t value = 0;
    for (int k = 0; k < bytes; ++k)
        value |= std::uint64_t{in[k]} << (8 * k);
    return value;
}

std::array<std::uint8_t, kHeaderBytes> HeaderOf(int pieces, std::span<const std::uint8_t> bytes)
{
    std::array<std::uint8_t, kHeaderBytes> header{};
    std::memcpy(header.data(), kMagic.data(), kMagic.size());
    PutLittleEndian(header.data() + 8, kVersion, 4);
    PutLittleEndian(header.data() + 12, static_cast<std::uint64_t>(pieces), 4);
    PutLittleEndian(header.data() + 16, bytes.size(), 8);
    PutLittleEndian(header.data() + 24, Checksum(bytes), 8);
    return header;
}

std::uint64_t ExpectedBytes(int pieces) { return layout::TheLayout().bytes[static_cast<std::size_t>(pieces)]; }

} // namespace

std::filesystem::path PathOf(const std::filesystem::path& dir, int pieces)
{
    return dir / ("velmor-egtb-" + std::to_string(pieces) + ".bin");
}

bool Write(const std::filesystem::path& dir, int pieces, std::span<const std::uint8_t> bytes)
{
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::filesystem::path path = PathOf(dir, pieces);
    std::filesystem::path partial = path;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const auto header = HeaderOf(pieces, bytes);
        out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out)
            return false;
    }
    std::filesystem::rename(partial, path, error);
    return !error;
}

Mapping::Mapping(Mapping&& other) noexcept
    : m_address(std::exchange(other.m_address, nullptr)), m_length(std::exchange(other.m_length, 0))
{
}

Mapping& Mapping::operator=(Mapping&& other) noexcept
{
    if (this != &other) {
        Mapping gone(std::move(*this));
        m_address = std::exchange(other.m_address, nullptr);
        m_length = std::exchange(other.m_length, 0);
    }
    return *this;
}

Mapping::~Mapping()
{
    if (m_address != nullptr)
        ::munmap(m_address, m_length);
}

std::span<const std::uint8_t> Mapping::Bytes() const
{
    return {static_cast<const std::uint8_t*>(m_address) + kHeaderBytes, m_length - kHeaderBytes};
}

std::optional<Mapping> Map(const std::filesystem::path& dir, int pieces)
{
    if (pieces < 0 || pieces > index::kMaxPieces)
        return std::nullopt;
    const std::filesystem::path path = PathOf(dir, pieces);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const std::uint64_t expected = ExpectedBytes(pieces);
    if (error || size != kHeaderBytes + expected)
        return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (address == MAP_FAILED)
        return std::nullopt;
    Mapping mapping(address, size);
    const auto* header = static_cast<const std::uint8_t*>(address);
    if (std::memcmp(header, kMagic.data(), kMagic.size()) != 0 || GetLittleEndian(header + 8, 4) != kVersion
        || GetLittleEndian(header + 12, 4) != static_cast<std::uint64_t>(pieces)
        || GetLittleEndian(header + 16, 8) != expected || GetLittleEndian(header + 24, 8) != Checksum(mapping.Bytes()))
        return std::nullopt;
    return mapping;
}

} // namespace egtb::table_file
