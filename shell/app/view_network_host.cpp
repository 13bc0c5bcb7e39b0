#include "view_network_host.h"

#include "game/peer_opponent.h"
#include "view/velmor1_view.h"

void CViewNetworkHost::SetHumanColour(char colour) { m_view.SetHumanColour(colour); }

// The network's player is seated here, from the moment its link exists.
void CViewNetworkHost::AttachPeerLink(IPeerLink* link)
{
    m_view.SeatOpponent(link != nullptr ? std::make_unique<PeerOpponent>(*link) : nullptr);
}

void CViewNetworkHost::SetUpNewGame() { m_view.SetUpNewGame(); }

void CViewNetworkHost::RequestRepaint() { m_view.OnUpdate(); }

void CViewNetworkHost::ClientConnected() { m_view.Core().OnPeerConnected(); }

void CViewNetworkHost::PeerGone() { m_view.Core().OnPeerGone(); }
