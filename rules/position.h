#pragma once

#include "types.h"

// One game position, White's men going towards row 0 whichever colour the
// window's player has (the window turns the board for Black): the board is
// the master copy and the piece lists are always derived from it in board
// order. Every way to set a position up or change it rebuilds the lists, so
// that they can never drift from the board.
class Position {
public:
    Position() = default;

    // White's 20 men on rows 6-9, Black's on rows 0-3 (White's men go towards row 0),
    // empty trays, white to move.
    static Position Initial(Colour humanColour);
    // `board` as it stands, with the trays of a game that got there.
    static Position FromBoard(const Board& board, Colour sideToMove, Colour humanColour, Tray takenByWhite = {},
                              Tray takenByBlack = {});

    [[nodiscard]] const Board& Squares() const { return m_board; }
    [[nodiscard]] SquareCode At(const CSquare& square) const { return m_board[square.Index()]; }
    [[nodiscard]] const PieceList& WhitePieces() const { return m_whitePieces; }
    [[nodiscard]] const PieceList& BlackPieces() const { return m_blackPieces; }
    // The codes of the other colour's pieces that `capturer` has taken, in capture order.
    [[nodiscard]] const Tray& TakenBy(Colour capturer) const
    {
        return capturer == Colour::White ? m_takenByWhite : m_takenByBlack;
    }
    // The trays where the window draws them and the .vlm file writes them:
    // the local player's pieces taken at the top, the opponent's at the bottom.
    [[nodiscard]] const Tray& TopTray() const { return TakenBy(OpponentColour()); }
    [[nodiscard]] const Tray& BottomTray() const { return TakenBy(HumanColour()); }
    [[nodiscard]] Colour SideToMove() const { return m_sideToMove; }
    [[nodiscard]] Colour HumanColour() const { return m_humanColour; }
    [[nodiscard]] Colour OpponentColour() const { return Opposite(m_humanColour); }

    // Plays a legal move: the piece on its first square walks its path, is crowned only if the path
    // ends on its promotion row, then the jumped pieces go to the mover's tray in
    // capture order. Returns the code the piece ends with. The side to move
    // stays: whoever plays the move passes the turn.
    SquareCode DoMove(const CMove& move);
    // Back to an earlier board with its trays (an undo or a cut back); the
    // colours and the side to move stay.
    void Restore(const Board& board, Tray takenByWhite, Tray takenByBlack);
    // The same with the lists exactly as they were stored with that board:
    // an undo gives back what it saved.
    void Restore(const Board& board, Tray takenByWhite, Tray takenByBlack, const PieceList& white,
                 const PieceList& black);
    void SetSideToMove(Colour colour) { m_sideToMove = colour; }
    // The board stays as it is, the trays stay with their colours: a new
    // game or a loaded one lays the board out after.
    void SetHumanColour(Colour colour) { m_humanColour = colour; }

private:
    void RebuildPieceLists();

    Board m_board{};
    PieceList m_whitePieces;
    PieceList m_blackPieces;
    Tray m_takenByWhite;
    Tray m_takenByBlack;
    Colour m_sideToMove = Colour::White;
    Colour m_humanColour = Colour::White;
};

// Light squares '_', dark squares 'X', no pieces.
Board EmptyPatternBoard();

// Scans rows 0..9 and columns 0..9: 'B'/'D' go to the white list, 'N'/'M' to the black one.
void RebuildPieceLists(const Board& board, PieceList& white, PieceList& black);

// `humanColour`'s men promote on row 0, the other colour's on row 9: a
// position's board passes White, the exact search's board its own colour.
int PromotionRow(Colour colour, Colour humanColour);
bool PromotesOn(SquareCode movingPiece, const CSquare& last, Colour humanColour);

// In the order the window player's board lists them, Black's board turned,
// which is every tie-break between equal moves.
MoveList ComputeLegalMoves(const Position& position);

// The search's board effect: no trays, no piece lists.
void ApplyMoveToBoard(Board& board, const CMove& move, Colour toMove, Colour humanColour);
