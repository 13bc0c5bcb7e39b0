#pragma once

#include <QRect>

#include "network_setup_dlg.h"

#include "net/link/chat_transcript.h"
#include "net/link/network_link.h"

#include <QObject>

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
    // must outlive the session. The chat windows open beside its window.
    [[nodiscard]] virtual QWidget* OwnerWindow() = 0;
    // The room inside the game window that no game text reaches, on the
    // screen: the chat windows' place when there is none beside the window.
    [[nodiscard]] virtual QRect FreeCornerOnScreen() const = 0;
    // A new game against the peer over `link`, the local side `localColour`.
    // The link lives as long as the session or until the next network game.
    virtual void StartPeerGame(IPeerLink& link, Colour localColour) = 0;
    // A repaint of the whole view without erasing it.
    virtual void RequestRepaint() = 0;
    // Server only: the game set up at "Connection" can be played now, or, a
    // stray connection gone, waits for its client again.
    virtual void ClientConnected() = 0;
    // The connection has ended: the game takes no move any more.
    virtual void PeerGone() = 0;
};

inline constexpr char kPortUnavailableMessage[] =
    QT_TRANSLATE_NOOP("NetworkSession", "Impossible d'ouvrir le port réseau: il est peut-être déjà utilisé.");
inline constexpr char kConnectionGivenUpText[] = "*** Connexion abandonnée ***\n";

// The network games of a run: the set-up, the chat windows and the
// connection. The game is set up as soon as the connection is opened; a
// server accepts its client on the receive thread, and the window stays live
// meanwhile. A connection still being made can be given up by the command,
// and once a network game has ended another can follow; the chat windows
// stay, and the transcript goes on.
class CNetworkSession : public QObject {
public:
    explicit CNetworkSession(INetworkGameHost& host, LinkLimits limits = {});
    ~CNetworkSession() override;

    // "Démarrer une partie par Internet": gives up a connection still being
    // made, then the set-up dialog, then the game.
    void OnStartNetworkGame();
    // The game as the dialog's "Connection" left the fields; an earlier
    // connection ends first. False, after a message box, when the server's
    // port cannot be opened; the program then goes on without a connection.
    bool StartNetworkGame(const NetworkSetupFields& fields);
    // The board has taken a game of another kind: the connection ends.
    void OnGameReplaced();

    // A network game has been set up in this run.
    [[nodiscard]] bool IsNetworkStarted() const { return m_peerLink != nullptr; }

    [[nodiscard]] CChatLogDlg* ChatLog() const { return m_chatLog.get(); }
    [[nodiscard]] CChatInputDlg* ChatInput() const { return m_chatInput.get(); }

private:
    void CreateChatWindows();
    void PlaceChatWindows();
    // Ends the connection on this side; the peer sees it lost.
    void CloseConnection();
    void OnConnectionEnded();

    INetworkGameHost& m_host;
    const LinkLimits m_limits;
    ChatTranscript m_transcript;
    std::unique_ptr<CChatLogDlg> m_chatLog;
    std::unique_ptr<CChatInputDlg> m_chatInput;
    // Last, so the receive thread ends before the windows it refreshes go.
    std::unique_ptr<CNetworkPeerLink> m_peerLink;
};
