#include "view_network_host.h"

#include "beside_board.h"
#include "dxp_strength.h"
#include "game/layout.h"
#include "net/dxp_game/dxp_opponent.h"
#include "net/peer/peer_opponent.h"
#include "view/velmor1_view.h"

namespace {

constexpr int kWrittenMessageLines = 5;

} // namespace

// The panel's first lines: the game never writes more at once.
QRect CViewNetworkHost::MessagesOnScreen() const
{
    // Scales logical coordinates to the view's current size, then to the screen: half of
    // kLogicalWidth lands in the middle of the view.
    const auto onScreen = [this](LogicalPoint at) {
        return m_view.mapToGlobal(
            QPoint(at.m_x * m_view.width() / kLogicalWidth, at.m_y * m_view.height() / kLogicalHeight));
    };
    const LogicalPoint last = MessageLineAt(kWrittenMessageLines);
    // A QRect made from two points includes both corners, so one pixel comes off: in a view 800
    // pixels wide the last column is 799.
    return {onScreen(MessageLineAt(0)), onScreen({kLogicalWidth, last.m_y}) - QPoint(1, 1)};
}

QRect CViewNetworkHost::FreeCornerOnScreen() const { return ::FreeCornerOnScreen(m_view); }

// The network's player is seated here, over its link, and the mouse plays the local side.
void CViewNetworkHost::StartPeerGame(IPeerLink& link, Colour localColour)
{
    m_view.Start({localColour, std::make_unique<PeerOpponent>(link), nullptr});
}

void CViewNetworkHost::RequestRepaint() { m_view.OnUpdate(); }

void CViewNetworkHost::ClientConnected() { m_view.OnPeerEvent(CVelmor1View::PeerEvent::Connected); }

void CViewNetworkHost::PeerGone() { m_view.OnPeerEvent(CVelmor1View::PeerEvent::Gone); }

// The other program is seated here, and Velmor's side: the mouse, or the
// computer at a level or with a thinking time shared out from its clock, or
// the strong engine when the window plays with it, sharing out its clock
// itself within its thinking time.
void CViewNetworkHost::StartDxpGame(const std::shared_ptr<dxp::Session>& session, const DxpSetupFields& fields,
                                    Colour localColour)
{
    std::unique_ptr<IPlayer> local;
    if (fields.m_computerPlays)
        local = m_view.MakeLocalComputer([&view = m_view, session, fields] {
            return DxpStrength(fields, session->GetDialogue(), session->Now(), view.Core().StrongMoveTime(),
                               view.Core().Record());
        });
    // The game starts where the request set it up.
    m_view.Start({localColour, std::make_unique<DxpOpponent>(session), std::move(local),
                  dxp::StartOf(session->GetDialogue().Terms(), localColour)});
}

const Position& CViewNetworkHost::BoardPosition() const { return m_view.Core().CurrentPosition(); }

const GameRecord& CViewNetworkHost::BoardRecord() const { return m_view.Core().Record(); }

void CViewNetworkHost::TakeBackAgreed() { m_view.OnPeerEvent(CVelmor1View::PeerEvent::TakeBackAgreed); }

void CViewNetworkHost::NoteInRecord(const std::string& line) { m_view.NoteInRecord(line); }

void CViewNetworkHost::DxpGameOver(const std::string& text) { m_view.GameEndedElsewhere(text); }
