#pragma once

#include "chat_transcript.h"
#include "net/wire/move_message.h"
#include "send_queue.h"
#include "unique_fd.h"

#include "rules/types.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

inline constexpr std::string_view kWaitingForClientText = "*** En attente de connection du client...\n";
inline constexpr std::string_view kClientConnectedText = "*** Client Connecte ***\n\n";
inline constexpr std::string_view kGreetingText = " CONNECTION avec serveur OK ***\n";
inline constexpr std::string_view kServerLossText = "???? PROBLEME: autre joueur \n sans-doute déconnecté ?????";
inline constexpr std::string_view kClientLossText = ">> *** ?????Erreur: SERVEUR DECONNECTE ***";

// What the network thread reports. Called on that thread: an implementation
// hands the work over to the window thread.
class INetworkListener {
public:
    virtual ~INetworkListener() = default;
    // Server only: the one client has connected and been greeted.
    virtual void OnClientAccepted() = 0;
    // A move message waits in TakeReceivedMove.
    virtual void OnMoveArrived() = 0;
    // The transcript has changed; after a received text the window shows its
    // newest lines, otherwise it shows the start of the text.
    virtual void OnTranscriptChanged(bool scrollToNewest) = 0;
};

// When a peer that takes none of what is sent to it counts as gone, so that
// what waits for it cannot grow without end.
struct SendLimits {
    // Bytes have waited and the peer has taken none of them for this long.
    std::chrono::milliseconds m_stallBound = std::chrono::seconds(30);
    // More than this waits to be written.
    std::size_t m_maxQueuedBytes = std::size_t{1} << 20;
};

// The one connection of a network game and its network thread. The server
// ('s') listens on any local address at the port and accepts exactly one
// client on the network thread, so the window never waits for it; the client
// ('c') connects on the network thread too. That thread reads the peer's
// messages and writes what the window thread has queued, so no call of the
// window thread ever waits on the socket.
class CNetworkLink {
public:
    // Nothing when the server's port cannot be bound or listened on.
    static std::unique_ptr<CNetworkLink> Open(char mode, std::string serverAddress, int port,
                                              ChatTranscript& transcript, INetworkListener& listener,
                                              SendLimits limits = {});
    // Wakes the network thread wherever it waits and waits for it, so the
    // program ends promptly and the thread never outlives what it reports to.
    // What is queued then and fits in the socket at once still goes out.
    ~CNetworkLink();

    CNetworkLink(const CNetworkLink&) = delete;
    CNetworkLink& operator=(const CNetworkLink&) = delete;

    // False only on a server still waiting for its client. Once true it stays
    // true: after the peer has gone, sends go nowhere without a word.
    [[nodiscard]] bool HasSocket() const;
    // Both only queue the message. A move too long for the message is not sent.
    void SendMove(const CMove& move);
    void SendText(std::string_view utf8Text);
    // The oldest received move message not yet taken, in arrival order.
    std::optional<MoveMessageBytes> TakeReceivedMove();

private:
    CNetworkLink(char mode, std::string serverAddress, int port, ChatTranscript& transcript, INetworkListener& listener,
                 SendLimits limits);

    bool Listen();
    void ServerReceiveThread();
    void ClientReceiveThread();
    UniqueFd AcceptClient() const;
    UniqueFd ConnectToServer() const;
    void ReceiveLoop(int socket, std::string_view lossText);
    void Queue(std::span<const unsigned char> message);
    void Wake() const;

    std::thread m_hThread;
    const char m_mode;
    const int m_port; // its low 16 bits are used
    const std::string m_serverAddress;
    ChatTranscript& m_transcript;
    INetworkListener& m_listener;
    const std::chrono::milliseconds m_stallBound;

    UniqueFd m_listenSocket;
    UniqueFd m_connection;               // made by the network thread, closed after it has ended
    std::atomic<bool> m_accepted{false}; // the server has greeted its client
    // Written when the link goes and when the send queue stops being empty.
    UniqueFd m_wakeRead;
    UniqueFd m_wakeWrite;
    std::atomic<bool> m_stopping{false};
    SendQueue m_sendQueue;

    std::mutex m_movesMutex;
    std::deque<MoveMessageBytes> m_receivedMoves;
};
