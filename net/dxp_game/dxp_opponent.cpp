/*
 * Words the result of a finished game in two lines, the peer's name on the second.
 */
#include "dxp_opponent.h"

std::vector<std::string> DxpOpponent::ResultMessage(bool localPlayerWon) const
{
    const std::string peer(Name());
    if (localPlayerWon)
        return {">> Partie DXP gagnée contre", "   " + peer + "."};
    return {">> Partie DXP perdue contre", "   " + peer + "."};
}
