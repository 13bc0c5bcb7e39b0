#pragma once

#include "net/link/unique_fd.h"

#include <string>

// "Peer" padded to the width of a DamExchange name.
std::string Padded(std::string name);

// The other program, on a port of 127.0.0.1, scripted by the test: it reads
// whole messages and writes what it is told, while the window's events go on.
class ScriptedDxpPeer {
public:
    ScriptedDxpPeer();

    [[nodiscard]] int Port() const { return m_port; }

    bool Accept();
    // The next message Velmor sent, without its NUL; empty when none came.
    std::string Read();
    bool Send(const std::string& message);
    // The connection goes, as a program that quits.
    void Close() { m_socket.Reset(-1); }

private:
    UniqueFd m_listener;
    UniqueFd m_socket;
    int m_port = 0;
    std::string m_received;
};
