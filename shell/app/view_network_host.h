#pragma once

#include "net/ui/dxp_game.h"
#include "net/ui/network_session.h"

class CVelmor1View;

// What a network game's set-up asks of the game window, answered by the view
// and the window that owns the set-up dialog and the chat windows.
class CViewNetworkHost : public INetworkGameHost, public IDxpGameHost {
public:
    CViewNetworkHost(CVelmor1View& view, QWidget& owner) : m_view(view), m_owner(owner) {}

    QWidget* OwnerWindow() override { return &m_owner; }
    [[nodiscard]] QRect MessagesOnScreen() const override;
    [[nodiscard]] QRect FreeCornerOnScreen() const override;
    void StartPeerGame(IPeerLink& link, Colour localColour) override;
    void RequestRepaint() override;
    void ClientConnected() override;
    void PeerGone() override;

    void StartDxpGame(const std::shared_ptr<dxp::Session>& session, const DxpSetupFields& fields,
                      Colour localColour) override;
    [[nodiscard]] const Position& BoardPosition() const override;
    [[nodiscard]] const GameRecord& BoardRecord() const override;
    void TakeBackAgreed() override;
    void NoteInRecord(const std::string& line) override;
    void DxpGameOver(const std::string& text) override;

private:
    CVelmor1View& m_view;
    QWidget& m_owner;
};
