#pragma once

#include "chat_input_dlg.h"
#include "dxp_setup_dlg.h"

#include "game/clock.h"
#include "net/dxp_game/dxp_session.h"
#include "net/dxp_socket/link_thread.h"
#include "net/link/chat_transcript.h"

#include <QObject>
#include <QRect>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>

class CChatLogDlg;
class QWidget;

// What a DamExchange game needs from the game window, on the window thread.
class IDxpGameHost {
public:
    virtual ~IDxpGameHost() = default;
    // Owns the dialog, the message boxes and the chat windows.
    [[nodiscard]] virtual QWidget* OwnerWindow() = 0;
    // Where the board writes its messages, on the screen: the chat windows
    // keep clear of it, so that the end of a game can be read there.
    [[nodiscard]] virtual QRect MessagesOnScreen() const = 0;
    // The room inside the game window that no game text reaches, on the
    // screen: the chat windows' place when there is none beside the window.
    [[nodiscard]] virtual QRect FreeCornerOnScreen() const = 0;
    // Seats the other program over `session` and Velmor's side as `fields`
    // say, then sets up a new game with the local side `localColour`. What
    // it seats may keep the session past the connection.
    virtual void StartDxpGame(const std::shared_ptr<dxp::Session>& session, const DxpSetupFields& fields,
                              Colour localColour) = 0;
    // The game on the board, which the DXP game plays on.
    [[nodiscard]] virtual const Position& BoardPosition() const = 0;
    [[nodiscard]] virtual const GameRecord& BoardRecord() const = 0;
    virtual void TakeBackAgreed() = 0;
    virtual void NoteInRecord(const std::string& line) = 0;
    // The game is over or the connection gone, as `text` says in French:
    // the board takes no move and its message panel says why.
    virtual void DxpGameOver(const std::string& text) = 0;
};

// "Partie DXP...": the set-up, the connection on its own thread, the
// session, the chat windows, and the clocks shown above the chat log's
// transcript, refreshed each second. Everything the network thread reports
// is posted to the window thread, one post waiting at most, and read there.
// The game's clocks run on `clock`, the game window's.
class CDxpGame : public QObject, public dxp::ITable, public IChatSender {
public:
    CDxpGame(IDxpGameHost& host, const IClock& clock, dxp::LinkLimits limits = {});
    ~CDxpGame() override;

    // The command: as initiator between games on an open connection, the
    // next game's dialog (the last choices, colours swapped); otherwise the
    // whole dialog, then a new connection.
    void OnDxpGameCommand();
    void Start(const DxpSetupFields& fields);
    // The board has taken a game of another kind: the connection ends.
    void OnGameReplaced();

    // Between games as the initiator, on a connection still open.
    [[nodiscard]] bool CanRequestNextGame() const;
    // In a game, on Velmor's turn: the protocol lets only the side to move
    // end a game. A draw so ended is not a proposal: the peer must agree.
    [[nodiscard]] bool CanEndGameOnLocalTurn() const;
    void EndGameOnLocalTurn(dxp::EndReason reason);
    [[nodiscard]] bool IsPlaying() const { return m_session && m_session->IsInGame(); }
    [[nodiscard]] const dxp::Session* Session() const { return m_session.get(); }
    [[nodiscard]] CChatLogDlg* ChatLog() const { return m_chatLog.get(); }
    [[nodiscard]] CChatInputDlg* ChatInput() const { return m_chatInput.get(); }
    // What arrived, read now rather than at the posted call (tests).
    void ReadLink();
    // Each second: a clock that ran out ends the game; the clocks shown.
    void OnClockTick();

    // dxp::ITable
    void Send(const std::string& bytes) override;
    void Say(const std::string& line) override;
    void NoteInRecord(const std::string& line) override { m_host.NoteInRecord(line); }
    [[nodiscard]] const Position& BoardPosition() const override { return m_host.BoardPosition(); }
    [[nodiscard]] const GameRecord& BoardRecord() const override { return m_host.BoardRecord(); }
    void StartGame(Colour localColour) override;
    // The board takes back the local player's last move, which is where the session asked to go back to.
    void TakeBackTo(std::size_t) override { m_host.TakeBackAgreed(); }
    void GameOver(const std::string& text) override;
    void Drop() override;

    // IChatSender
    [[nodiscard]] bool CanSendChat() const override;
    void SendChat(const std::string& utf8Text) override;

private:
    void RequestNextGame();
    void ShowClocks();
    void EndConnection();

    IDxpGameHost& m_host;
    const IClock& m_clock;
    const dxp::LinkLimits m_limits;
    DxpSetupFields m_fields;
    ChatTranscript m_transcript;
    std::unique_ptr<CChatLogDlg> m_chatLog;
    std::unique_ptr<CChatInputDlg> m_chatInput;
    QTimer m_clockTimer;
    std::shared_ptr<dxp::Session> m_session;
    std::atomic<bool> m_readPosted{false};
    // When the network thread found the bytes the posted read will take (steady clock ticks).
    std::atomic<std::chrono::steady_clock::rep> m_unreadSince{0};
    // Last, so the network thread ends before what it posts to goes.
    std::unique_ptr<dxp::LinkThread> m_link;
};
