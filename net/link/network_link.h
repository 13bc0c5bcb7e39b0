#pragma once

#include "chat_transcript.h"
#include "net/wire/move_message.h"
#include "network_role.h"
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
#include <variant>

inline constexpr std::string_view kWaitingForClientText = "*** En attente de connection du client...\n";
inline constexpr std::string_view kClientConnectedText = "*** Client Connecte ***\n\n";
inline constexpr std::string_view kGreetingText = " CONNECTION avec serveur OK ***\n";
// Each ends its line, so that whatever is written after it starts a line of its own.
inline constexpr std::string_view kServerLossText = "???? PROBLEME: autre joueur \n sans-doute déconnecté ?????\n";
inline constexpr std::string_view kClientLossText = ">> *** ?????Erreur: SERVEUR DECONNECTE ***\n";
inline constexpr std::string_view kStrayConnectionText =
    "*** Une connexion s'est refermée aussitôt: en attente d'un vrai client...\n";

// The line a client shows while its connection is being made.
std::string ConnectingText(std::string_view serverAddress, int port);

// What the network thread reports. Called on that thread (and for texts held
// behind a move, on the thread that takes moves): an implementation hands the
// work over to the window thread.
class INetworkListener {
public:
    virtual ~INetworkListener() = default;
    // Server only: a client has connected and been greeted, or a stray one
    // has gone and the server waits again (HasSocket tells which).
    virtual void OnClientAccepted() = 0;
    // A move message waits in TakeReceivedMove.
    virtual void OnMoveArrived() = 0;
    // The transcript has grown or been replaced.
    virtual void OnTranscriptChanged() = 0;
    // The connection has ended (refused, timed out, lost, given up); its loss
    // text is in the transcript, or follows the moves still waiting.
    virtual void OnConnectionEnded() = 0;
};

// The bounds of a connection's waits, so that no peer, gone or hostile, can
// keep the game waiting without end. Tests shorten them.
struct LinkLimits {
    // Bytes have waited and the peer has taken none of them for this long.
    std::chrono::milliseconds m_stallBound = std::chrono::seconds(30);
    // More than this waits for the peer, in the program and in the kernel.
    std::size_t m_maxQueuedBytes = std::size_t{1} << 20;
    // A client gives up a server that does not answer after this long.
    std::chrono::milliseconds m_connectTimeout = std::chrono::seconds(15);
    // A server's connection that closes before any message, either way, was
    // no client (0: every connection is one); for this long after it came,
    // further connections wait in the backlog, then they are refused.
    std::chrono::milliseconds m_strayBound = std::chrono::seconds(3);
    // An idle connection is probed after this long, then at each interval;
    // after that many unanswered probes the peer is gone.
    std::chrono::seconds m_keepAliveIdle = std::chrono::seconds(15);
    std::chrono::seconds m_keepAliveInterval = std::chrono::seconds(5);
    int m_keepAliveProbes = 4;
};

// The one connection of a network game and its network thread. The server
// listens on any local address at the port and accepts one client on
// the network thread, so the window never waits for it; a connection that
// closes at once is a stray and the server waits on, and while a client
// plays any other is refused. The client connects on the network
// thread too. That thread reads the peer's messages and writes what the
// window thread has queued, so no call of the window thread ever waits on
// the socket.
//
// The transcript shows what arrived in the order it arrived: a text that
// comes behind a move waits until the move has been taken and judged (a
// refusal line is written then), which the next TakeReceivedMove or
// DeliverArrivedTexts says.
class CNetworkLink {
public:
    // Nothing when the server's port cannot be bound or listened on.
    static std::unique_ptr<CNetworkLink> Open(NetworkRole role, std::string serverAddress, int port,
                                              ChatTranscript& transcript, INetworkListener& listener,
                                              LinkLimits limits = {});
    // Wakes the network thread wherever it waits and waits for it, so the
    // program ends promptly and the thread never outlives what it reports to.
    // What is queued then and fits in the socket at once still goes out.
    ~CNetworkLink();

    CNetworkLink(const CNetworkLink&) = delete;
    CNetworkLink& operator=(const CNetworkLink&) = delete;

    // False while a server waits for its client and while a client
    // connects. Once true it stays true: after the peer has gone, sends go
    // nowhere without a word.
    [[nodiscard]] bool HasSocket() const;
    // The connection has ended, or was never made.
    [[nodiscard]] bool HasEnded() const { return m_ended.load(); }
    // Both only queue the message. A move too long for the message is not sent.
    void SendMove(const CMove& move);
    void SendText(std::string_view utf8Text);
    // The oldest received move message not yet taken, in arrival order; the
    // texts that came before it are written to the transcript first.
    std::optional<MoveMessageBytes> TakeReceivedMove();
    // The move taken last has been judged: the texts behind it, up to the
    // next move, go to the transcript. True when a move waits.
    bool DeliverArrivedTexts();

private:
    CNetworkLink(NetworkRole role, std::string serverAddress, int port, ChatTranscript& transcript,
                 INetworkListener& listener, LinkLimits limits);

    enum class Ending { Stopped, Stray, Lost };

    bool Listen();
    void ServerReceiveThread();
    void ClientReceiveThread();
    UniqueFd AcceptClient() const;
    UniqueFd ConnectToServer() const;
    void UseKeepAlive(int socket) const;
    Ending ReceiveLoop(int socket);
    void EndConnection(std::string_view lossText);
    void ReceiveText(std::string text);
    // Under m_inboundMutex: writes the texts at the front of what arrived.
    void DeliverFrontTexts();
    void Queue(std::span<const unsigned char> message);
    void Wake() const;

    std::thread m_hThread;
    const NetworkRole m_role;
    const int m_port; // its low 16 bits are used
    const std::string m_serverAddress;
    ChatTranscript& m_transcript;
    INetworkListener& m_listener;
    const LinkLimits m_limits;

    UniqueFd m_listenSocket;
    UniqueFd m_connection;               // made by the network thread, closed after it has ended
    std::atomic<bool> m_accepted{false}; // the server has greeted its client, or the client has connected
    std::atomic<bool> m_ended{false};
    std::atomic<bool> m_moveMade{false}; // a move has gone either way: the client is a real one
    // Written when the link goes and when the send queue stops being empty.
    UniqueFd m_wakeRead;
    UniqueFd m_wakeWrite;
    std::atomic<bool> m_stopping{false};
    SendQueue m_sendQueue;

    // What arrived and is not yet shown or taken, in arrival order; texts
    // are ready transcript lines.
    std::mutex m_inboundMutex;
    std::deque<std::variant<MoveMessageBytes, std::string>> m_inbound;
    bool m_judging = false; // a taken move has not been judged yet
};
