#pragma once

#include <cstddef>
#include <string_view>

// What NextCodePoint gives for a malformed, overlong or surrogate sequence.
inline constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;

// Decodes the UTF-8 sequence at `pos` and advances past it; a sequence that
// is not UTF-8 yields kInvalidCodePoint and skips one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);
