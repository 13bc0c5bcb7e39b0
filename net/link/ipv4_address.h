#pragma once

#include <string_view>

// Four decimal numbers 0 to 255 separated by dots, each one to three digits
// without a leading zero: exactly what inet_pton reads.
bool IsDottedIPv4Address(std::string_view text);
