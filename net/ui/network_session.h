#pragma once

#include "network_setup_dlg.h"

#include "net/link/chat_transcript.h"

#include <QObject>
#include <QSize>

#include <memory>

class CChatInputDlg;
class CChatLogDlg;
class CNetworkPeerLink;
class IPeerLink;
class QWidget;

// What setting up a network game needs from the game window. Called on the
// window thread only.
class INetworkGameHost {
public:
    virtual ~INetworkGameHost() = default;
    // Owns the set-up dialog, the message boxes and the two chat windows;
    // must outlive the session.
    [[nodiscard]] virtual QWidget* OwnerWindow() = 0;
    // The view's window size as stored at its last resize.
    [[nodiscard]] virtual QSize ViewSize() const = 0;
    virtual void SetHumanColour(char colour) = 0;
    // The link lives as long as the session.
    virtual void AttachPeerLink(IPeerLink* link) = 0;
    virtual void SetUpNewGame(int gameMode) = 0;
    // A repaint of the whole view without erasing it.
    virtual void RequestRepaint() = 0;
    // Server only: the game set up at "Connection" can be played now.
    virtual void ClientConnected() = 0;
};

inline constexpr char kPortUnavailableMessage[] = "Impossible d'ouvrir le port réseau: il est peut-être déjà utilisé.";

// The one network game of a run: the set-up, the chat windows and the
// connection. The game is set up as soon as the connection is opened; a
// server accepts its client on the receive thread, and the window stays live
// meanwhile.
class CNetworkSession : public QObject {
public:
    explicit CNetworkSession(INetworkGameHost& host);
    ~CNetworkSession() override;

    // "Démarrer une partie par Internet": the set-up dialog, then the game.
    void OnStartNetworkGame();
    // The game as the dialog's "Connection" left the fields. False, after a
    // message box, when the server's port cannot be opened; the program then
    // goes on as before.
    bool StartNetworkGame(const NetworkSetupFields& fields);

    // There is at most one connection per run: once set up, the command has
    // nothing left to do.
    [[nodiscard]] bool IsNetworkStarted() const { return m_networkStarted; }

    [[nodiscard]] CChatLogDlg* ChatLog() const { return m_chatLog.get(); }
    [[nodiscard]] CChatInputDlg* ChatInput() const { return m_chatInput.get(); }

private:
    void PlaceChatWindows();
    void BeginGame(char humanColour);

    INetworkGameHost& m_host;
    bool m_networkStarted = false;
    ChatTranscript m_transcript;
    std::unique_ptr<CChatLogDlg> m_chatLog;
    std::unique_ptr<CChatInputDlg> m_chatInput;
    // Last, so the receive thread ends before the windows it refreshes go.
    std::unique_ptr<CNetworkPeerLink> m_peerLink;
};
