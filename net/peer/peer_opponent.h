#pragma once

#include "game/player.h"
#include "peer_link.h"

// The other player of a network game, over its connection (not owned: the
// network session keeps it while this is seated).
class PeerOpponent : public IPlayer {
public:
    explicit PeerOpponent(IPeerLink& link) : m_link(link) {}

    [[nodiscard]] std::string_view Name() const override { return "Adversaire"; }
    [[nodiscard]] PlayerCapabilities Capabilities() const override
    {
        return {.m_takeBack = TakeBack::Never,
                .m_overConnection = true,
                .m_allowsHints = false,
                .m_show = MoveShow::Ringed};
    }
    [[nodiscard]] bool IsAwaitedToJoin() const override { return !m_link.IsConnected() && !m_link.HasEnded(); }
    [[nodiscard]] bool HasLeft() const override { return m_link.HasEnded(); }

    bool HearMove(const CMove& move, Colour mover) override;
    PlayerAnswer Answer(const Position&) override { return {PlayerAnswer::Kind::Later, {}}; }
    std::optional<CMove> TakeArrivedMove(const Position& position, bool awaited) override;
    void WakeTurnWith(std::function<void()> wake) override { m_link.WakeTurnWith(std::move(wake)); }
    // Written to the transcript as a move the wire check refuses.
    void MoveRefused(const CMove&) override;

    void HearResult(bool localPlayerWon) override;
    [[nodiscard]] std::vector<std::string> ResultMessage(bool) const override { return {}; }

private:
    IPeerLink& m_link;
};
