/*
 * Sets up positions, plays moves on them and keeps their piece lists in step with the board. The
 * board is the source: the lists are rebuilt from it after each change to a Position, and move
 * generation then reads both. ApplyMoveToBoard works on a bare board, without trays or lists.
 */
#include "position.h"

#include "movegen.h"

Board EmptyPatternBoard()
{
    Board board{};
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            board[r * kBoardSize + c] = IsDarkSquare(r, c) ? 'X' : '_';
    return board;
}

// Scans from row 0 down and left to right, which fixes the order of the pieces and so the order of
// the generated moves.
void RebuildPieceLists(const Board& board, PieceList& white, PieceList& black)
{
    white.clear();
    black.clear();
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            switch (board[r * kBoardSize + c]) {
            case 'B': white.push_back(CPiece(PieceKind::Man, r, c)); break;
            case 'D': white.push_back(CPiece(PieceKind::King, r, c)); break;
            case 'N': black.push_back(CPiece(PieceKind::Man, r, c)); break;
            case 'M': black.push_back(CPiece(PieceKind::King, r, c)); break;
            default: break;
            }
        }
}

void RebuildPieceLists(Position& position)
{
    RebuildPieceLists(position.m_board, position.m_whitePieces, position.m_blackPieces);
}

void SetUpInitialPosition(Position& position, Colour humanColour)
{
    position.m_humanColour = humanColour;
    position.m_opponentColour = Opposite(humanColour);
    position.m_sideToMove = Colour::White;
    position.m_topTray.clear();
    position.m_bottomTray.clear();
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            // The opponent's men fill the dark squares of rows 0 to 3 and the local player's those
            // from row 6 on; rows 4 and 5 stay empty. White moves first on either side.
            SquareCode code = '_';
            if (IsDarkSquare(r, c))
                code = r >= 6 ? ManCode(humanColour) : r <= 3 ? ManCode(position.m_opponentColour) : 'X';
            position.m_board[r * kBoardSize + c] = code;
        }
    RebuildPieceLists(position);
}

int PromotionRow(Colour colour, Colour humanColour) { return colour == humanColour ? 0 : kBoardSize - 1; }

// Looks only at the last square, so a man that passes over the promotion row during a capture
// stays a man.
bool PromotesOn(SquareCode movingPiece, const CSquare& last, Colour humanColour)
{
    const std::optional<Colour> colour = ColourOfCode(movingPiece);
    // Kings are never affected.
    if (!colour || IsKingCode(movingPiece))
        return false;
    return last.m_row == PromotionRow(*colour, humanColour);
}

// Returns the piece's code after any crowning. The side to move must still be the mover, since it
// selects the tray, and it is left unchanged.
SquareCode ApplyMove(Position& position, const CMove& move, SquareCode movingPiece)
{
    Board& board = position.m_board;
    for (std::size_t i = 1; i < move.m_path.size(); ++i) {
        board[move.m_path[i - 1].Index()] = 'X';
        board[move.m_path[i].Index()] = movingPiece;
    }
    if (PromotesOn(movingPiece, move.To(), position.m_humanColour)) {
        movingPiece = CrownedCode(movingPiece);
        board[move.To().Index()] = movingPiece;
    }
    Tray& tray = position.m_sideToMove == position.m_humanColour ? position.m_bottomTray : position.m_topTray;
    for (const CSquare& s : move.m_captured) {
        // The code must be read before the square is emptied, or the tray would get an 'X'.
        tray.push_back(board[s.Index()]);
        board[s.Index()] = 'X';
    }
    RebuildPieceLists(position);
    return movingPiece;
}

MoveList ComputeLegalMoves(const Position& position)
{
    return LegalMovesFor(position.m_whitePieces, position.m_blackPieces, position.m_board, position.m_sideToMove,
                         position.m_humanColour);
}

void ApplyMoveToBoard(Board& board, const CMove& move, Colour toMove, Colour humanColour)
{
    const int from = move.From().Index();
    const int to = move.To().Index();
    const SquareCode piece = board[from];
    // Emptying the start first matters when a capture ends where it began; the other order would
    // erase the piece.
    board[from] = 'X';
    // A king ending on this row gets the code it already has.
    board[to] = move.To().m_row == PromotionRow(toMove, humanColour) ? KingCode(toMove) : piece;
    for (const CSquare& s : move.m_captured)
        board[s.Index()] = 'X';
}
