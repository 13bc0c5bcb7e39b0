#pragma once

#include <netinet/in.h>

#include <chrono>

// Both programs' messages are whole moves or chat lines the peer waits for:
// holding one back to coalesce it with the next would only delay a move.
void SendEachMessageAtOnce(int fd);

// The protocols have no keep-alive of their own: without the kernel's, a
// peer whose host vanished while this side waits for its move is never
// noticed. The probes are answered by the peer's kernel; its program never
// sees them.
void UseKeepAlive(int fd, std::chrono::seconds idle, std::chrono::seconds interval, int probes);

// An IPv4 socket address; `host` in network byte order.
sockaddr_in AddressOf(in_addr_t host, int port);
