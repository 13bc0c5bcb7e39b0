#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// One line of chat on the wire, 1024 bytes: a kind byte ('m' in everything
// this program sends; any byte other than 'j' is read as text), the text in
// Windows-1252 and a zero after it.
constexpr std::size_t kTextMessageSize = 1024;
constexpr unsigned char kTextMessageKind = 'm';
constexpr std::size_t kMaxTextBytes = kTextMessageSize - 2; // the kind and the zero

using TextMessageBytes = std::array<unsigned char, kTextMessageSize>;

// 'm', the first 1022 bytes of `wireText`, a zero.
TextMessageBytes BuildTextMessage(std::string_view wireText);

// From the second byte up to the first zero, or to the end of the block.
std::string TextOfMessage(const TextMessageBytes& message);

// The UTF-8 text the peer reads for a chat line sent as `utf8Text`: what
// Windows-1252 cannot hold is '?', and only what fits in one message arrives.
// The sender shows this too, so that both transcripts say the same.
std::string ChatTextAsReceived(std::string_view utf8Text);
