#pragma once

#include "net/link/chat_transcript.h"
#include "net/link/network_link.h"
#include "net/link/unique_fd.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <span>

// Helpers for tests that talk over 127.0.0.1 only.

// Counts what a link reports so that a test can wait for it.
class RecordingListener : public INetworkListener {
public:
    void OnClientAccepted() override;
    void OnMoveArrived() override;
    void OnTranscriptChanged() override;
    void OnConnectionEnded() override;

    // Waits (ten seconds at most) until `condition` holds; it is checked
    // again after every report.
    bool WaitUntil(const std::function<bool()>& condition);

    int Accepted();
    int MovesArrived();
    int TranscriptChanges();
    int Ends();

private:
    void Report(int& counter);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_accepted = 0;
    int m_movesArrived = 0;
    int m_transcriptChanges = 0;
    int m_ends = 0;
    int m_reports = 0; // every report, so that a waiter misses none
};

// The program's limits, except that no connection counts as a stray: the
// peers of most tests may leave as soon as they have come.
LinkLimits WithoutStrays(LinkLimits limits = {});

// A server link on a free port between 1024 and 9999; `port` tells which.
std::unique_ptr<CNetworkLink> OpenServerOnFreePort(ChatTranscript& transcript, INetworkListener& listener, int& port,
                                                   LinkLimits limits = WithoutStrays());

// A port between 1024 and 9999 held bound but not listening, so that a
// connection to it is refused at once.
UniqueFd ReserveClosedPort(int& port);

// `receiveBuffer` bytes, when given, bound what the kernel holds for the
// peer before it reads.
UniqueFd RawConnect(int port, int receiveBuffer = 0);
// This process's own end of the connection to `peer`, found among its
// sockets; -1 when there is none.
int OwnSocketFacing(int peer);

// The keep-alive a socket was given: on, idle seconds, seconds between probes, probes.
struct KeepAlive {
    bool m_on = false;
    int m_idle = 0;
    int m_interval = 0;
    int m_probes = 0;
    friend bool operator==(const KeepAlive&, const KeepAlive&) = default;
};
KeepAlive KeepAliveOf(int socket);

bool RawSend(int socket, std::span<const unsigned char> bytes);
bool RawReceive(int socket, std::span<unsigned char> bytes);
