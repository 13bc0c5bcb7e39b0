#pragma once

#include "chat_transcript.h"
#include "move_message.h"
#include "unique_fd.h"

#include "rules/types.h"

#include <atomic>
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
inline constexpr std::string_view kServerLossText =
    "???? PROBLEME: autre joueur \n sans-doute déconnecté ?????";
inline constexpr std::string_view kClientLossText = ">> *** ?????Erreur: SERVEUR DECONNECTE ***";

// What the receive thread reports. Called on that thread: an implementation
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

// The one connection of a network game and its receive thread. The server
// ('s') listens on any local address at the port and accepts exactly one
// client on the receive thread, so the window never waits for it; the client
// ('c') connects on the receive thread too. Sends happen on the window thread.
class CNetworkLink {
public:
    // Nothing when the server's port cannot be bound or listened on.
    static std::unique_ptr<CNetworkLink> Open(char mode, std::string serverAddress, int port,
                                              ChatTranscript& transcript,
                                              INetworkListener& listener);
    // Wakes the receive thread wherever it blocks and waits for it, so the
    // program ends promptly and the thread never outlives what it reports to.
    virtual ~CNetworkLink();

    CNetworkLink(const CNetworkLink&) = delete;
    CNetworkLink& operator=(const CNetworkLink&) = delete;

    // False only on a server still waiting for its client. Once true it stays
    // true: after the peer has gone, sends go nowhere without a word.
    [[nodiscard]] bool HasSocket() const;
    // A move too long for the message is not sent.
    void SendMove(const CMove& move) const;
    void SendText(std::string_view utf8Text) const;
    // The oldest received move message not yet taken, in arrival order.
    std::optional<MoveMessageBytes> TakeReceivedMove();

private:
    CNetworkLink(char mode, std::string serverAddress, int port, ChatTranscript& transcript,
                 INetworkListener& listener);

    bool Listen();
    void ServerReceiveThread();
    void ClientReceiveThread();
    UniqueFd AcceptClient() const;
    UniqueFd ConnectToServer() const;
    void ReceiveLoop(int socket, std::string_view lossText);
    void SendBlock(std::span<const unsigned char> block) const;

    std::thread m_hThread;
    const char m_mode;
    const int m_port; // its low 16 bits are used
    const std::string m_serverAddress;
    ChatTranscript& m_transcript;
    INetworkListener& m_listener;

    UniqueFd m_listenSocket;
    UniqueFd m_connection;           // made by the receive thread, closed after it has ended
    std::atomic<int> m_socket{-1};   // m_connection once the window thread may send on it
    UniqueFd m_wakeRead;
    UniqueFd m_wakeWrite;
    std::atomic<bool> m_stopping{false};

    std::mutex m_movesMutex;
    std::deque<MoveMessageBytes> m_receivedMoves;
};
