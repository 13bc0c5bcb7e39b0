#pragma once

#include <netinet/in.h>

// Both programs' messages are whole moves or chat lines the peer waits for:
// holding one back to coalesce it with the next would only delay a move.
void SendEachMessageAtOnce(int fd);

// An IPv4 socket address; `host` in network byte order.
sockaddr_in AddressOf(in_addr_t host, int port);
