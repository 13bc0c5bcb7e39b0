/*
 * Plays the remote side of a DamExchange connection over loopback, with one listening socket and
 * one accepted connection. The constructor opens the port, Accept must succeed before Read or Send
 * can work, and messages are cut at their closing NUL.
 */
#include "dxp_peer.h"

#include "modal_helpers.h"

#include "net/dxp/frame_reader.h"
#include "net/dxp/messages.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

// The name may be at most dxp::kNameWidth characters long.
std::string Padded(std::string name) { return name + std::string(dxp::kNameWidth - name.size(), ' '); }

ScriptedDxpPeer::ScriptedDxpPeer()
{
    m_listener.Reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const auto* any = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(::bind(m_listener.Get(), any, size), 0);
    EXPECT_EQ(::listen(m_listener.Get(), 1), 0);
    // The address was bound with port 0, which lets the kernel choose a free port; this call reads
    // back which one it took.
    EXPECT_EQ(::getsockname(m_listener.Get(), reinterpret_cast<sockaddr*>(&address), &size), 0);
    m_port = ntohs(address.sin_port);
}

bool ScriptedDxpPeer::Accept()
{
    return WaitUntil([this] {
        // The listener is non-blocking, so without a client this fails at once and the wait tries
        // again.
        if (!m_socket.IsValid())
            m_socket.Reset(::accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        return m_socket.IsValid();
    });
}

std::string ScriptedDxpPeer::Read()
{
    std::string::size_type end = std::string::npos;
    WaitUntil([&] {
        char buffer[256];
        const ssize_t count = ::recv(m_socket.Get(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (count > 0)
            m_received.append(buffer, static_cast<std::size_t>(count));
        // One recv may bring half a message or several. Whatever follows the first NUL stays in
        // m_received for the next Read.
        end = m_received.find('\0');
        return end != std::string::npos;
    });
    if (end == std::string::npos)
        return {};
    std::string message = m_received.substr(0, end);
    m_received.erase(0, end + 1);
    return message;
}

bool ScriptedDxpPeer::Send(const std::string& message)
{
    const std::string bytes = dxp::Framed(message);
    return ::send(m_socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}
