#pragma once

#include <QDialog>
#include <QString>

class CChatLogDlg;
class CNetworkPeerLink;
class QPlainTextEdit;
class QPushButton;

inline constexpr char kNoPeerForChatMessage[] = "*** Problème: autre joueur déconnecté ***";

// The chat input window. Enter inserts a line break; "Envoyer Message" adds
// the line to the transcript, then sends it. Once the peer has gone the
// window says so and takes no line.
class CChatInputDlg : public QDialog {
    Q_OBJECT

public:
    explicit CChatInputDlg(QWidget* owner);

    // `prefix` is the player's name followed by ">> ".
    void SetUp(CChatLogDlg& chatLog, const QString& prefix, const QString& message);
    // None until the connection has been set up.
    void AttachPeerLink(CNetworkPeerLink* peerLink) { m_pPeerLink = peerLink; }

    void OnSendMessage();
    // The connection has ended: nothing typed here could reach anyone.
    void ShowPeerGone();

    // Stays open for the rest of the run: Escape does not hide it.
    void reject() override {}

private:
    [[nodiscard]] QString TypedText() const;

    CChatLogDlg* m_pChatLog = nullptr;
    CNetworkPeerLink* m_pPeerLink = nullptr;
    QString m_prefix;
    QString m_message;
    QPlainTextEdit* m_messageEdit = nullptr;
    QPushButton* m_sendButton = nullptr;
};
