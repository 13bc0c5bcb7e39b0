#pragma once

#include "game/peer_link.h"
#include "net/link/network_link.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>

class CChatLogDlg;

// The game window's side of the connection. What the receive thread reports
// is posted to the window thread: the chat log is refreshed there, and
// `requestRepaint` and `clientAccepted` are called there.
class CNetworkPeerLink : public QObject, public IPeerLink, private INetworkListener {
public:
    // `chatLog` must outlive this object.
    CNetworkPeerLink(CChatLogDlg& chatLog, std::function<void()> requestRepaint, std::function<void()> clientAccepted);
    ~CNetworkPeerLink() override;

    // False when a server cannot bind or listen on the port.
    bool Open(char mode, const std::string& serverAddress, int port);

    [[nodiscard]] bool IsConnected() const override;
    void SendMove(const CMove& move) override;
    std::optional<MoveMessageBytes> TakeReceivedMove() override;
    // Refreshes the chat log without scrolling it.
    void AppendTranscript(const std::string& text) override;

    void SendText(const std::string& utf8Text);

private:
    void OnClientAccepted() override;
    void OnMoveArrived() override;
    void OnTranscriptChanged(bool scrollToNewest) override;

    CChatLogDlg& m_chatLog;
    std::function<void()> m_requestRepaint;
    std::function<void()> m_clientAccepted;
    // Last, so the receive thread has ended before anything it reports to goes.
    std::unique_ptr<CNetworkLink> m_link;
};
