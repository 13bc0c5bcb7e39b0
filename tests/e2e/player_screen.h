#pragma once

#include "rules/types.h"
#include "tests/support/x_session.h"

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <string>

// One player of a network game: a `velmor` program alone on its own X server,
// as on a computer of its own, driven only through X input (keys, clicks,
// typing) and read through screenshots and the clipboard.
class PlayerScreen {
public:
    // `name` says which player a failure is about.
    explicit PlayerScreen(QString name) : m_name(std::move(name)) {}
    PlayerScreen(const PlayerScreen&) = delete;
    PlayerScreen& operator=(const PlayerScreen&) = delete;
    ~PlayerScreen();

    // Each returns false with `m_error` saying why.
    bool Start();
    // "2 Joueurs", "Démarrer une partie par Internet", then the set-up dialog.
    bool SetUpAsServer(int port);
    bool SetUpAsClient(int port, const QString& serverAddress);
    // The chat line typed after the input's own leading space, then "Envoyer Message".
    bool SendChatLine(const QString& words);
    // Two clicks, on the piece then on the last square, as this window shows them.
    bool ClickMove(const CSquare& from, const CSquare& to);
    // "&Démarrer/Sauvegarder     ", "&Quitter ", then the end of the program.
    bool QuitFromTheMenu();

    // Polls until the transcript window holds exactly `expected`.
    bool WaitForTranscript(const QString& expected, int timeoutMs);
    // Polls until the chat input holds exactly `expected`.
    bool WaitForChatInput(const QString& expected, int timeoutMs);
    // Polls until the board shows `board`.
    bool WaitForBoard(const Board& board, int timeoutMs);

    // The program is running and shows no window beside its own three.
    [[nodiscard]] bool IsRunningWithoutMessage() const;
    // The whole main window as the player sees it, chat windows included,
    // once the chat texts are no longer selected.
    [[nodiscard]] QImage Screenshot() const;

    [[nodiscard]] const std::string& Error() const { return m_error; }

private:
    struct ChatWindows {
        QString m_log;
        QString m_input;
    };

    bool Fail(const QString& what);
    bool StartXServer();
    [[nodiscard]] std::string DisplayName() const;
    bool OpenSetUpDialog(QString& dialog);
    bool WaitForChatWindows();
    [[nodiscard]] QStringList VisibleWindows() const;
    [[nodiscard]] std::optional<QSize> WindowSize(const QString& window) const;
    [[nodiscard]] std::optional<QString> CopiedText(const QString& window, QPoint inside) const;
    bool Key(const QString& keys) const;
    bool Type(const QString& text) const;
    bool ClickAt(const QString& window, QPoint at) const;
    // Within the main window.
    bool MovePointer(QPoint at) const;
    [[nodiscard]] QPoint SquareCentre(const CSquare& square) const;

    QString m_name;
    std::unique_ptr<XSession> m_x;
    QProcess m_velmor;
    QString m_mainWindow;
    QRect m_view;
    ChatWindows m_chat;
    std::string m_error;
};
