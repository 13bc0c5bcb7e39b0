/*
 * Turns off Nagle's algorithm on a socket and fills in IPv4 addresses.
 */
#include "tcp_socket.h"

#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdint>

void SendEachMessageAtOnce(int fd)
{
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

sockaddr_in AddressOf(in_addr_t host, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The cast keeps the low 16 bits: port 65537 becomes 1.
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = host;
    return address;
}
