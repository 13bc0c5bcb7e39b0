/*
 * Passes each libFuzzer input to CheckWireStream and aborts on a violation.
 */
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return AbortOnViolation(CheckWireStream(FuzzInput(data, size)));
}
