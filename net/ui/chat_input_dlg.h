#pragma once

#include <string>

#include <QDialog>
#include <QString>

class CChatLogDlg;
class QPlainTextEdit;
class QPushButton;

// Where the chat input's lines go: the connection of a network game.
class IChatSender {
public:
    virtual ~IChatSender() = default;
    // The connection is up: a line would reach the peer.
    [[nodiscard]] virtual bool CanSendChat() const = 0;
    virtual void SendChat(const std::string& utf8Text) = 0;
};

inline constexpr char kNoPeerForChatMessage[] =
    QT_TRANSLATE_NOOP("ChatWindow", "*** Problème: autre joueur déconnecté ***");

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
    void AttachPeerLink(IChatSender* sender) { m_pPeerLink = sender; }

    void OnSendMessage();
    // The connection has ended: nothing typed here could reach anyone.
    void ShowPeerGone();

    // Stays open for the rest of the run: neither Escape nor the player's
    // close hides it, but the program's own quit closes it.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    [[nodiscard]] QString TypedText() const;

    CChatLogDlg* m_pChatLog = nullptr;
    IChatSender* m_pPeerLink = nullptr;
    QString m_prefix;
    QString m_message;
    QPlainTextEdit* m_messageEdit = nullptr;
    QPushButton* m_sendButton = nullptr;
};
