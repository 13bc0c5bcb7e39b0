#pragma once

#include "chat_input_dlg.h"

#include "net/link/network_link.h"
#include "net/peer/peer_link.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class CChatLogDlg;

// What the window is told of the connection, on the window thread.
struct PeerLinkCallbacks {
    // Server only: a client has come, or a stray one has gone.
    std::function<void()> m_clientAccepted;
    std::function<void()> m_connectionEnded;
};

// The game window's side of the connection. What the receive thread reports
// is posted to the window thread, at most one post of each kind waiting at a
// time, so that a flood of messages costs the window one refresh and one
// wake of the game's turn per turn of its event loop.
class CNetworkPeerLink : public QObject, public IPeerLink, public IChatSender, private INetworkListener {
public:
    // `chatLog` must outlive this object.
    CNetworkPeerLink(CChatLogDlg& chatLog, PeerLinkCallbacks callbacks);
    ~CNetworkPeerLink() override;

    // False when a server cannot bind or listen on the port.
    bool Open(NetworkRole role, const std::string& serverAddress, int port, LinkLimits limits = {});

    [[nodiscard]] bool IsConnected() const override;
    [[nodiscard]] bool HasEnded() const override;
    void SendMove(const CMove& move) override;
    // Texts that arrived behind the move taken are shown once the turn step
    // that judges it has had its look.
    std::optional<MoveMessageBytes> TakeReceivedMove() override;
    void AppendTranscript(const std::string& text) override;
    void WakeTurnWith(std::function<void()> wake) override { m_wakeTurn = std::move(wake); }

    void SendText(const std::string& utf8Text);
    [[nodiscard]] bool CanSendChat() const override { return IsConnected() && !HasEnded(); }
    void SendChat(const std::string& utf8Text) override { SendText(utf8Text); }
    // Ends the connection now; the link then counts as ended.
    void Close() { m_link.reset(); }

private:
    void OnClientAccepted() override;
    void OnMoveArrived() override;
    void OnTranscriptChanged() override;
    void OnConnectionEnded() override;

    // Posts `work` unless a post of the same kind still waits.
    void PostOnce(std::atomic<bool>& posted, std::function<void()> work);
    void DeliverArrivedTexts();
    // Wakes the game's turn, when one is seated over the link.
    void WakeTurn();

    CChatLogDlg& m_chatLog;
    PeerLinkCallbacks m_callbacks;
    std::function<void()> m_wakeTurn;
    std::atomic<bool> m_wakePosted{false};
    std::atomic<bool> m_refreshPosted{false};
    std::atomic<bool> m_deliveryPosted{false};
    // Last, so the receive thread has ended before anything it reports to goes.
    std::unique_ptr<CNetworkLink> m_link;
};
