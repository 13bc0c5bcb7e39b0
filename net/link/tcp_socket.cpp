/*
 * Sets TCP socket options and builds IPv4 addresses; the options are best effort, as setsockopt
 * failures are not reported.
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

void UseKeepAlive(int fd, std::chrono::seconds idle, std::chrono::seconds interval, int probes)
{
    const int on = 1;
    // The kernel takes int counts of whole seconds.
    const auto idleSeconds = static_cast<int>(idle.count());
    const auto intervalSeconds = static_cast<int>(interval.count());
    ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idleSeconds, sizeof idleSeconds);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &intervalSeconds, sizeof intervalSeconds);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
}

sockaddr_in AddressOf(in_addr_t host, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The cast keeps only the low 16 bits, so port 65537 becomes 1; htons then puts them in
    // network order.
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = host;
    return address;
}
