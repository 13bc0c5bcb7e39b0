#include "view_network_host.h"

#include "view/velmor1_view.h"

void CViewNetworkHost::SetHumanColour(char colour) { m_view.SetHumanColour(colour); }

void CViewNetworkHost::AttachPeerLink(IPeerLink* link) { m_view.AttachPeerLink(link); }

void CViewNetworkHost::SetUpNewGame(int gameMode) { m_view.SetUpNewGame(gameMode); }

void CViewNetworkHost::RequestRepaint() { m_view.OnUpdate(); }

void CViewNetworkHost::ClientConnected() { m_view.Core().OnPeerConnected(); }

void CViewNetworkHost::PeerGone() { m_view.Core().OnPeerGone(); }
