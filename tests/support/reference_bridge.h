/*
 * Lets the engine's search be compared with the literal reference's. Positions and settings are
 * converted one way, into the reference's types, and the reference plays its turn on them. The
 * outcomes of both sides are then written as text lines of the same layout, so two plain string
 * lists can be compared.
 */
#pragma once

// Conversions between the engine's types and the literal reference's.

#include "engine/search.h"
#include "reference/reference.h"
#include "rules/notation.h"

#include <string>
#include <vector>

inline reference::RPieces ToReference(const PieceList& list) { return {list.begin(), list.end()}; }

inline reference::RBoard ToReference(const Board& board)
{
    // Square i maps to square i: both boards must share one numbering.
    reference::RBoard b{};
    for (int i = 0; i < kSquareCount; ++i)
        b[i] = board[i];
    return b;
}

inline reference::RSettings ToReference(const SearchSettings& s)
{
    // Filled by position: level, the two style codes, then the human's colour as a letter.
    return {s.m_level, AggressiveCode(s.m_options), DefensiveCode(s.m_options), LetterOf(s.m_humanColour)};
}

inline std::string Format(const reference::RMove& m)
{
    // Rebuilt as an engine move so that both sides go through FormatMove and a difference in text
    // means a difference in the move. The score is left out here; Lines writes it.
    CMove move;
    for (const CSquare& s : m.m_path)
        move.m_path.push_back(s);
    for (const CSquare& s : m.m_captured)
        move.m_captured.push_back(s);
    return FormatMove(move);
}

inline std::vector<std::string> Lines(const reference::RMoves& moves, bool withScores)
{
    // Keeps the order of the moves, so a different order shows up as a difference. A score of 12
    // puts "12 " before the move.
    std::vector<std::string> lines;
    for (const auto& m : moves)
        lines.push_back((withScores ? std::to_string(m.m_score) + ' ' : std::string()) + Format(m));
    return lines;
}

inline std::vector<std::string> Lines(const MoveList& moves, bool withScores)
{
    std::vector<std::string> lines;
    for (const auto& m : moves)
        lines.push_back((withScores ? std::to_string(m.m_score) + ' ' : std::string()) + FormatMove(m));
    return lines;
}

// The outcome as `velmor-cli search` prints it.
inline std::vector<std::string> Transcript(const SearchOutcome& o)
{
    std::vector<std::string> lines = Lines(o.m_rootMoves, true);
    lines.push_back("result " + std::to_string(o.m_result));
    lines.push_back("nodes " + std::to_string(o.m_nodes));
    lines.push_back("chosen " + (o.m_chosen ? FormatMove(*o.m_chosen) : std::string("none")));
    return lines;
}

// A transcript without its node count: the engine visits fewer nodes than
// the literal search, and how many depends on its table and threads.
inline std::vector<std::string> WithoutNodes(std::vector<std::string> transcript)
{
    // The node count is second to last in both transcripts. Even without root moves there are
    // three lines, so the position exists.
    transcript.erase(transcript.end() - 2);
    return transcript;
}

// Must match the engine's overload line for line, or equal outcomes would compare as different.
inline std::vector<std::string> Transcript(const reference::ROutcome& o)
{
    std::vector<std::string> lines = Lines(o.m_rootMoves, true);
    lines.push_back("result " + std::to_string(o.m_result));
    lines.push_back("nodes " + std::to_string(o.m_nodes));
    lines.push_back("chosen " + (o.m_hasChosen ? Format(o.m_chosen) : std::string("none")));
    return lines;
}

inline reference::ROutcome ReferenceTurn(const Position& p, const SearchSettings& s)
{
    // White's pieces go before Black's. The position's side to move is not passed on.
    return reference::ComputerTurn(ToReference(p.Squares()), ToReference(p.WhitePieces()), ToReference(p.BlackPieces()),
                                   ToReference(s));
}
