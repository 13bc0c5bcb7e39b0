/*
 * Sets positions up, plays moves on them and keeps the piece lists in step with the board. Initial
 * goes through FromBoard, and FromBoard through Restore, which derives both lists from the
 * squares; DoMove edits the squares first and rebuilds the lists last. The Restore that is handed
 * lists stores them as given, so they must match the board passed with them. ApplyMoveToBoard has
 * the same effect on the squares alone.
 */
#include "position.h"

#include "half_turn.h"

#include <utility>

Board EmptyPatternBoard()
{
    Board board{};
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            board[r * kBoardSize + c] = IsDarkSquare(r, c) ? 'X' : '_';
    return board;
}

void RebuildPieceLists(const Board& board, PieceList& white, PieceList& black)
{
    white.clear();
    black.clear();
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            // Empty and light squares fall to the default, so the lists hold pieces only, in row
            // then column order.
            switch (board[r * kBoardSize + c]) {
            case 'B': white.push_back(CPiece(PieceKind::Man, r, c)); break;
            case 'D': white.push_back(CPiece(PieceKind::King, r, c)); break;
            case 'N': black.push_back(CPiece(PieceKind::Man, r, c)); break;
            case 'M': black.push_back(CPiece(PieceKind::King, r, c)); break;
            default: break;
            }
        }
}

void Position::RebuildPieceLists() { ::RebuildPieceLists(m_board, m_whitePieces, m_blackPieces); }

Position Position::Initial(Colour humanColour)
{
    Board board{};
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            SquareCode code = '_';
            // Four rows of five dark squares give each side 20 men; rows 4 and 5 stay empty.
            if (IsDarkSquare(r, c))
                code = r >= 6 ? ManCode(Colour::White) : r <= 3 ? ManCode(Colour::Black) : 'X';
            board[r * kBoardSize + c] = code;
        }
    return FromBoard(board, Colour::White, humanColour);
}

Position Position::FromBoard(const Board& board, Colour sideToMove, Colour humanColour, Tray takenByWhite,
                             Tray takenByBlack)
{
    Position position;
    position.m_sideToMove = sideToMove;
    position.m_humanColour = humanColour;
    position.Restore(board, std::move(takenByWhite), std::move(takenByBlack));
    return position;
}

void Position::Restore(const Board& board, Tray takenByWhite, Tray takenByBlack)
{
    m_board = board;
    m_takenByWhite = std::move(takenByWhite);
    m_takenByBlack = std::move(takenByBlack);
    RebuildPieceLists();
}

void Position::Restore(const Board& board, Tray takenByWhite, Tray takenByBlack, const PieceList& white,
                       const PieceList& black)
{
    m_board = board;
    m_takenByWhite = std::move(takenByWhite);
    m_takenByBlack = std::move(takenByBlack);
    m_whitePieces = white;
    m_blackPieces = black;
}

int PromotionRow(Colour colour, Colour humanColour) { return colour == humanColour ? 0 : kBoardSize - 1; }

bool PromotesOn(SquareCode movingPiece, const CSquare& last, Colour humanColour)
{
    // An empty square's code has no colour and so never promotes.
    const std::optional<Colour> colour = ColourOfCode(movingPiece);
    // Kings are never affected.
    if (!colour || IsKingCode(movingPiece))
        return false;
    return last.m_row == PromotionRow(*colour, humanColour);
}

SquareCode Position::DoMove(const CMove& move)
{
    // Read before the walk, which empties this square.
    SquareCode movingPiece = At(move.From());
    for (std::size_t i = 1; i < move.m_path.size(); ++i) {
        // Emptying the square left before filling the next one lets a capture end where it began:
        // with path a-b-a the last write puts the piece back on a.
        m_board[move.m_path[i - 1].Index()] = 'X';
        m_board[move.m_path[i].Index()] = movingPiece;
    }
    if (PromotesOn(movingPiece, move.To(), Colour::White)) {
        movingPiece = CrownedCode(movingPiece);
        m_board[move.To().Index()] = movingPiece;
    }
    Tray& tray = m_sideToMove == Colour::White ? m_takenByWhite : m_takenByBlack;
    // The codes must be read before the squares are cleared, or the tray would record 'X' instead
    // of the pieces taken.
    for (const CSquare& s : move.m_captured) {
        tray.push_back(m_board[s.Index()]);
        m_board[s.Index()] = 'X';
    }
    RebuildPieceLists();
    return movingPiece;
}

MoveList ComputeLegalMoves(const Position& position)
{
    return LegalMovesInTheOrderOf(position, position.HumanColour());
}

void ApplyMoveToBoard(Board& board, const CMove& move, Colour toMove, Colour humanColour)
{
    const int from = move.From().Index();
    const int to = move.To().Index();
    const SquareCode piece = board[from];
    // Cleared before the landing square is written, since a circular capture has from equal to to
    // and would otherwise lose its piece.
    board[from] = 'X';
    // A king landing on this row gets the king code it already has, so no test for men is needed.
    board[to] = move.To().m_row == PromotionRow(toMove, humanColour) ? KingCode(toMove) : piece;
    for (const CSquare& s : move.m_captured)
        board[s.Index()] = 'X';
}
