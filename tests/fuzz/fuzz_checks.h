#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The properties each fuzz target checks on one input. Each gives the first
// violation it finds as one sentence, or nothing. The fuzz targets abort on a
// violation and the regression tests report it, so that an input found once
// is replayed by every later test run.
using FuzzInput = std::span<const std::uint8_t>;

// The bytes as a .vlm file: refused, or a game that installs, plays and
// writes back to a file that reads identically.
std::optional<std::string> CheckSavedGameBytes(FuzzInput bytes);

// The bytes as what arrives on a connection: every whole message is read,
// the rest dropped; each move message is decoded and checked for legality
// the way the receiver does it, each text message converted.
std::optional<std::string> CheckWireStream(FuzzInput bytes);

// The bytes both as UTF-8 to send and as Windows-1252 received.
std::optional<std::string> CheckCp1252Text(FuzzInput bytes);

// The bytes as a FEN and as a PDN game: refused with a reason, or read,
// written back and read again as the same position or game, whichever
// colour is at the bottom.
std::optional<std::string> CheckPdnBytes(FuzzInput bytes);
