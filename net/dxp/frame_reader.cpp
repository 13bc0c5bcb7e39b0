/*
 * Cuts a byte stream into messages that each end in a zero byte, keeping an unfinished one for the
 * next call, and puts that byte after messages to send.
 */
#include "frame_reader.h"

#include <utility>

namespace dxp {

std::string Framed(std::string_view message)
{
    std::string framed(message);
    framed.push_back('\0');
    return framed;
}

void FrameReader::Feed(std::span<const unsigned char> bytes, std::vector<std::string>& messages)
{
    for (const unsigned char byte : bytes) {
        // Nothing is read after a fault, in this call or a later one.
        if (m_fault != Fault::None)
            return;
        if (byte == 0) {
            if (m_partial.empty())
                m_fault = Fault::Empty;
            else
                messages.push_back(std::exchange(m_partial, {}));
        } else if (byte > 127) {
            m_fault = Fault::BadByte;
            m_badByte = byte;
        } else if (m_partial.size() == kMaxMessageLength) {
            // Tested before the byte is added, so a message of exactly kMaxMessageLength
            // characters still passes if its zero byte comes next.
            m_fault = Fault::TooLong;
        } else {
            m_partial.push_back(static_cast<char>(byte));
        }
    }
}

std::string FrameReader::FaultText() const
{
    switch (m_fault) {
    case Fault::None: return {};
    case Fault::Empty: return "DXP: message vide reçu (un octet nul seul), connexion coupée";
    case Fault::TooLong: return "DXP: message de plus de 127 caractères reçu (pas d'octet nul), connexion coupée";
    case Fault::BadByte:
        return "DXP: octet " + std::to_string(m_badByte) + " reçu, hors des caractères 1 à 127, connexion coupée";
    }
    return {};
}

} // namespace dxp
