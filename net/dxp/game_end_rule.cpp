/*
 * Decides how a finished DXP game is scored, and which reason to give when the move limit is
 * reached. JudgeEnd weighs the final position, the reason given in the first GAMEEND, the endgame
 * tables, the move limit and the clock in a fixed order, and the first that settles the matter
 * gives the verdict's basis. The tables are optional: without them, or outside their range, the
 * verdict rests on the other evidence.
 */
#include "game_end_rule.h"

#include "egtb/egtb.h"
#include "engine/absolute_board.h"

#include <bit>

namespace dxp {

namespace {

int Material(const fast::State& pieces, int side)
{
    // A king counts as three men: two men and a king make 5.
    return std::popcount(pieces.men[side]) + 3 * std::popcount(pieces.kings[side]);
}

// What the tables say of the position: nothing when it is not in them.
enum class TablesSay { Nothing, Draw, WhiteWins, BlackWins };

TablesSay AskTables(const Position& position, const egtb::Tables* tables)
{
    if (tables == nullptr)
        return TablesSay::Nothing;
    const fast::AbsoluteBoard board = fast::BoardOf(position);
    const std::optional<egtb::Value> value = tables->Probe(board);
    if (!value)
        return TablesSay::Nothing;
    if (value->wdl == egtb::Wdl::Draw)
        return TablesSay::Draw;
    // The table value is seen from the side to move, so a loss with Black to move means White
    // wins.
    const Colour winner = value->wdl == egtb::Wdl::Win ? board.sideToMove : Opposite(board.sideToMove);
    return winner == Colour::White ? TablesSay::WhiteWins : TablesSay::BlackWins;
}

std::optional<Colour> WinnerOf(TablesSay said)
{
    if (said == TablesSay::WhiteWins)
        return Colour::White;
    if (said == TablesSay::BlackWins)
        return Colour::Black;
    // Reached for a draw and for an unknown position alike; a caller that must tell them apart has
    // to look at the TablesSay value itself.
    return std::nullopt;
}

bool AtMoveLimit(const Dialogue& dialogue)
{
    const std::optional<int> left = dialogue.MovesLeft(dialogue.CurrentPosition().SideToMove());
    // A game without a limit gives no count and so is never at its limit.
    return left && *left == 0;
}

EndVerdict Decided(EndVerdict verdict, EndBasis basis, std::optional<Colour> winner)
{
    verdict.basis = basis;
    verdict.winner = winner;
    verdict.scoredAsDraw = !winner;
    return verdict;
}

} // namespace

std::string EndVerdict::Result() const
{
    if (winner)
        return *winner == Colour::White ? "2-0" : "0-2";
    const bool drawn = basis == EndBasis::DrawClaimed || basis == EndBasis::TablesAtLimit || basis == EndBasis::Tables;
    return drawn ? "1-1" : "*";
}

EndVerdict JudgeEnd(const Dialogue& dialogue, const GameEnded& end, const egtb::Tables* tables, Millis now)
{
    const Position& final = dialogue.CurrentPosition();
    const fast::AbsoluteBoard board = fast::BoardOf(final);
    EndVerdict verdict;
    verdict.sender = end.m_byPeer ? Opposite(dialogue.LocalColour()) : dialogue.LocalColour();
    verdict.whiteMaterial = Material(board.pieces, fast::kWhite);
    verdict.blackMaterial = Material(board.pieces, fast::kBlack);
    const Colour receiver = Opposite(verdict.sender);
    // Comes before the reason given: a side that cannot move has lost, whatever the GAMEEND
    // claims.
    if (ComputeLegalMoves(final).empty())
        return Decided(verdict, EndBasis::NoMove, Opposite(final.SideToMove()));
    if (end.m_first.m_reason == EndReason::GiveUp)
        return Decided(verdict, EndBasis::GaveUp, receiver);
    const TablesSay said = AskTables(final, tables);
    // Comes before the claims, so at the limit a claimed win or draw counts for nothing and the
    // tables alone can name a winner.
    if (AtMoveLimit(dialogue)) {
        if (said != TablesSay::Nothing)
            return Decided(verdict, EndBasis::TablesAtLimit, WinnerOf(said));
        verdict.basis = EndBasis::UndecidedLimit;
        verdict.scoredAsDraw = true;
        return verdict;
    }
    switch (end.m_first.m_reason) {
    case EndReason::Win:
        // A claimed win stands if the other side's time has run out, or else if the tables agree.
        if (dialogue.TimeLeft(receiver, now) <= Millis(0))
            return Decided(verdict, EndBasis::TimeOut, verdict.sender);
        if (WinnerOf(said) == verdict.sender)
            return Decided(verdict, EndBasis::Tables, verdict.sender);
        verdict.basis = EndBasis::ClaimRefuted;
        return verdict;
    case EndReason::Draw:
        // A win in the tables, for either side, overrides the claimed draw.
        if (WinnerOf(said))
            return Decided(verdict, EndBasis::Tables, WinnerOf(said));
        return Decided(verdict, EndBasis::DrawClaimed, std::nullopt);
    case EndReason::GiveUp:
    case EndReason::None: break;
    }
    return verdict;
}

EndReason ReasonAtMoveLimit(const Dialogue& dialogue, const egtb::Tables* tables)
{
    const TablesSay said = AskTables(dialogue.CurrentPosition(), tables);
    if (said == TablesSay::Nothing)
        return EndReason::None;
    if (said == TablesSay::Draw)
        return EndReason::Draw;
    // Seen from the side to move, so it suits the side whose turn it is to end the game.
    return WinnerOf(said) == dialogue.CurrentPosition().SideToMove() ? EndReason::Win : EndReason::GiveUp;
}

} // namespace dxp
