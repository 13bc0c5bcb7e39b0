/*
 * Looks for a bindable loopback TCP port by trying candidates in turn from a start derived from
 * the process id, wrapping at the end of the range, and closes each trial socket, so the returned
 * port is not reserved.
 */
#include "free_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace {

constexpr int kFirstPort = 1024;
constexpr int kLastPort = 9999;
constexpr int kPortCount = kLastPort - kFirstPort + 1;

bool CanBind(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

} // namespace

int FreeLoopbackPort()
{
    // Neighbouring process ids start 131 ports apart: id 100 gives 13100 % 8976 = 4124, so port
    // 5148.
    const int start = static_cast<int>(::getpid()) * 131;
    for (int i = 0; i < kPortCount; ++i) {
        const int port = kFirstPort + (start + i) % kPortCount;
        if (CanBind(port))
            return port;
    }
    return 0;
}
