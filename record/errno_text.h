#pragma once

#include <string>

// A system error number as the player reads it, in French. The common
// reasons a file cannot be read or written, or a connection made, have
// their own words; any other falls back on the system's own text.
std::string FrenchSystemError(int errorNumber);
