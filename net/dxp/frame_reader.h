#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dxp {

// A message is 1 to 127 characters of value 1 to 127; a NUL byte ends it.
constexpr std::size_t kMaxMessageLength = 127;

// The message as it goes on the wire: its characters, then the NUL.
std::string Framed(std::string_view message);

// Cuts a byte stream into messages, however the reads split or merge them.
// It holds at most one unfinished message, so a peer that never sends the
// NUL costs 127 bytes and is refused at the 128th. After the first fault
// nothing more is read: the stream has no place to start again from.
class FrameReader {
public:
    enum class Fault { None, Empty, TooLong, BadByte };

    // Appends each message that the bytes complete, up to the first fault.
    void Feed(std::span<const unsigned char> bytes, std::vector<std::string>& messages);

    [[nodiscard]] Fault GetFault() const { return m_fault; }
    // What went wrong, as a line for the chat window; empty without a fault.
    [[nodiscard]] std::string FaultText() const;

private:
    std::string m_partial;
    Fault m_fault = Fault::None;
    unsigned m_badByte = 0;
};

} // namespace dxp
