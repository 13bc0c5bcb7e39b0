#include "peer_opponent.h"

#include "net/wire/received_move.h"

bool PeerOpponent::HearMove(const CMove& move, Colour mover)
{
    if (!m_link.IsConnected())
        return false;
    m_link.SendMove(SentMove(move, mover));
    return true;
}

std::optional<CMove> PeerOpponent::TakeArrivedMove(const Position& position, bool awaited)
{
    // Everything that came in before this step is looked at now: a refused
    // message must not leave the ones behind it waiting for another paint.
    while (const std::optional<MoveMessageBytes> message = m_link.TakeReceivedMove()) {
        if (const std::optional<CMove> legal =
                AcceptReceivedMove(*message, awaited, position.Squares(), position.WhitePieces(),
                                   position.BlackPieces(), position.HumanColour()))
            return legal;
        m_link.AppendTranscript(std::string(kRefusedMoveText));
    }
    return std::nullopt;
}

void PeerOpponent::MoveRefused(const CMove&) { m_link.AppendTranscript(std::string(kRefusedMoveText)); }

void PeerOpponent::HearResult(bool localPlayerWon)
{
    std::string text = "*** ";
    text += localPlayerWon ? " tu as gagné, Bravo! ***\n" : " tu as perdu, désolé! ***\n";
    text += "*** déconnection puis reconnection pour recommencer ***\n";
    m_link.AppendTranscript(text);
}
