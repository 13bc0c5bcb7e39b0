#pragma once

#include "tests/fuzz/fuzz_checks.h"

#include <cstdio>
#include <cstdlib>

// A violation is a finding: libFuzzer keeps the input when the process aborts.
inline int AbortOnViolation(const std::optional<std::string>& violation)
{
    if (violation) {
        std::fprintf(stderr, "violation: %s\n", violation->c_str());
        std::abort();
    }
    return 0;
}
