#pragma once

#include "dxp_session.h"

#include "game/player.h"

#include <memory>
#include <utility>

// The other program of a DamExchange game, over its session, which it
// shares with the window's DXP game: a new connection makes a new session
// while this one may still be seated over the old game's board.
class DxpOpponent : public IPlayer {
public:
    explicit DxpOpponent(std::shared_ptr<dxp::Session> session) : m_session(std::move(session)) {}
    // The session may outlive it: its arrivals wake no game it has left.
    ~DxpOpponent() override { m_session->WakeTurnWith(nullptr); }
    DxpOpponent(const DxpOpponent&) = delete;
    DxpOpponent& operator=(const DxpOpponent&) = delete;

    [[nodiscard]] std::string_view Name() const override { return m_session->PeerName(); }
    [[nodiscard]] PlayerCapabilities Capabilities() const override
    {
        return {.m_takeBack = TakeBack::ByRequest,
                .m_overConnection = true,
                .m_allowsHints = false,
                .m_show = MoveShow::Ringed,
                .m_hasClock = true};
    }
    [[nodiscard]] bool IsAwaitedToJoin() const override { return false; }
    [[nodiscard]] bool HasLeft() const override { return !m_session->IsInGame(); }

    bool HearMove(const CMove& move, Colour) override { return m_session->PlayLocalMove(move); }
    // Asked once the board has played the local move: the peer's answer may be waiting.
    PlayerAnswer Answer(const Position&) override
    {
        m_session->CatchUp();
        return {PlayerAnswer::Kind::Later, {}};
    }
    std::optional<CMove> TakeArrivedMove(const Position&, bool) override { return m_session->TakeArrivedMove(); }
    void WakeTurnWith(std::function<void()> wake) override { m_session->WakeTurnWith(std::move(wake)); }
    void ArrivedMoveShown() override { m_session->LocalTurnShown(); }
    void MoveRefused(const CMove& move) override { m_session->MoveRefusedByBoard(move); }

    bool RequestTakeBack(std::size_t plies) override { return m_session->RequestBack(plies); }

    void HearResult(bool) override { m_session->RulesEnded(); }
    [[nodiscard]] std::vector<std::string> ResultMessage(bool localPlayerWon) const override;

private:
    std::shared_ptr<dxp::Session> m_session;
};
