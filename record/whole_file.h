#pragma once

#include "parsed.h"

#include <string>
#include <string_view>

// What became of writing a file: nothing to say, or the reason it failed,
// in French.
struct FileOutcome {
    std::string m_error;
    [[nodiscard]] explicit operator bool() const { return m_error.empty(); }
};

// A file written or read in one go, at a local (encoded) path.
FileOutcome WriteWholeFile(const std::string& path, std::string_view bytes);
Parsed<std::string> ReadWholeFile(const std::string& path);
