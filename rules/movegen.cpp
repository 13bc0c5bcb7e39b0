/*
 * Generates draughts moves by walking each piece's diagonals through the kNext table. A
 * PieceGenerator builds one working move in place and hands copies to a sink, which decides what
 * to keep: everything, or only the longest captures. Captured pieces stay on the board until the
 * whole move is over, so the walk tracks them in the move itself and the board is never changed.
 * The same sink serves all the pieces of a side, so the longest capture is found across the side
 * and not for each piece.
 */
#include "movegen.h"

#include "diagonals.h"

namespace {

// Keeps every move it is given.
struct AllMoves {
    MoveList& out;
    void Add(const CMove& m) { out.push_back(m); }
};

// Keeps only the moves with the greatest capture count seen so far, in order.
struct LongestCaptures {
    MoveList& out;
    std::size_t best = 0;
    void Add(const CMove& m)
    {
        const std::size_t n = m.m_captured.size();
        if (n < best)
            return;
        if (n > best) {
            out.clear();
            best = n;
        }
        out.push_back(m);
    }
};

// Walks the capture tree of one piece on a working move that it extends and
// shrinks in place; a copy is handed to the sink wherever a move is listed.
template <class Sink>
class PieceGenerator {
public:
    PieceGenerator(const Board& board, Colour colour, int startSquare, Sink& sink)
        : m_board(board), m_man(ManCode(colour)), m_king(KingCode(colour)), m_enemyMan(ManCode(Opposite(colour))),
          m_enemyKing(KingCode(Opposite(colour))), m_start(startSquare), m_sink(sink)
    {
    }

    void Men(int forwardRowStep)
    {
        const int firstDir = forwardRowStep > 0 ? 0 : 2; // (f,+1) then (f,-1)
        for (int d = firstDir; d < firstDir + 2; ++d) {
            const int to = kNext[m_start][d];
            if (to >= 0 && m_board[to] == 'X')
                EmitSimple(to);
        }
        // EmitSimple may have left a two-square path behind, while ManCaptures goes on from the
        // last square of the path.
        StartCapture();
        ManCaptures();
    }

    void King()
    {
        for (int d = 0; d < 4; ++d) {
            for (int s = kNext[m_start][d]; s >= 0; s = kNext[s][d]) {
                if (m_board[s] == 'X') {
                    EmitSimple(s);
                    continue;
                }
                const int beyond = kNext[s][d];
                if (IsEnemy(s) && beyond >= 0 && m_board[beyond] == 'X') {
                    // No UndoJump follows, because EmitSimple and StartCapture both reset the
                    // working move before its next use.
                    StartCapture();
                    Jump(s, beyond);
                    m_sink.Add(m_move);
                    KingContinuation(d);
                }
                // The first occupied square ends the ray, whether or not it could be jumped.
                break;
            }
        }
    }

    // Entry points for callers that hand in a partial move.
    void ManCapturesFrom(const CMove& partial)
    {
        m_move = partial;
        ManCaptures();
    }
    void KingContinuationFrom(const CMove& capture, int d)
    {
        m_move = capture;
        KingContinuation(d);
    }

private:
    [[nodiscard]] bool IsEnemy(int sq) const { return m_board[sq] == m_enemyMan || m_board[sq] == m_enemyKing; }
    [[nodiscard]] bool IsOwn(int sq) const { return m_board[sq] == m_man || m_board[sq] == m_king; }
    // The moving piece has left its start square, so it counts as empty.
    [[nodiscard]] bool CountsAsEmpty(int sq) const { return m_board[sq] == 'X' || sq == m_start; }
    // A piece already jumped still stands on the board, but may not be jumped a second time.
    [[nodiscard]] bool NotCaptured(int sq) const
    {
        for (const CSquare& s : m_move.m_captured)
            if (s.Index() == sq)
                return false;
        return true;
    }

    void EmitSimple(int to)
    {
        m_move.m_score = 0;
        m_move.m_captured.clear();
        m_move.m_path.clear();
        m_move.m_path.push_back(SquareOf(m_start));
        m_move.m_path.push_back(SquareOf(to));
        m_sink.Add(m_move);
    }

    void StartCapture()
    {
        m_move.m_score = 0;
        m_move.m_captured.clear();
        m_move.m_path.clear();
        m_move.m_path.push_back(SquareOf(m_start));
    }

    // Keeps path, captured squares and score in step; UndoJump takes back exactly one such step.
    void Jump(int jumped, int landing)
    {
        m_move.m_path.push_back(SquareOf(landing));
        m_move.m_captured.push_back(SquareOf(jumped));
        ++m_move.m_score;
    }
    void UndoJump()
    {
        m_move.m_path.pop_back();
        m_move.m_captured.pop_back();
        --m_move.m_score;
    }

    // Men capture backwards too, in the fixed order (+1,-1), (+1,+1), (-1,-1), (-1,+1);
    // only complete sequences are listed.
    void ManCaptures()
    {
        static constexpr int kOrder[4] = {1, 0, 3, 2};
        const int from = m_move.m_path.back().Index();
        // Stays true when no further jump exists, which marks the sequence as complete. The
        // recursion ends because each jump needs an enemy not yet captured.
        bool leaf = true;
        for (const int d : kOrder) {
            const int jumped = kNext[from][d];
            if (jumped < 0)
                continue;
            const int landing = kNext[jumped][d];
            if (landing < 0 || !CountsAsEmpty(landing) || !IsEnemy(jumped) || !NotCaptured(jumped))
                continue;
            leaf = false;
            Jump(jumped, landing);
            ManCaptures();
            UndoJump();
        }
        // A path of one square means the man never jumped, so there is nothing to list.
        if (leaf && m_move.m_path.size() > 1)
            m_sink.Add(m_move);
    }

    // A flying king's capture goes on from every square it may come down on,
    // farthest first, straight on or turning, but never back over its last prize.
    void KingContinuation(int d)
    {
        // Slot 0 is the square just behind the captured piece, and the caller has already listed
        // that landing. The loop lists the farther ones; a diagonal has no more than kBoardSize
        // squares, so they fit.
        std::array<int, kBoardSize> landing{};
        landing[0] = m_move.m_path.back().Index();
        int n = 0;
        int s = kNext[landing[0]][d];
        for (; s >= 0 && CountsAsEmpty(s); s = kNext[s][d]) {
            landing[++n] = s;
            m_move.m_path.back() = SquareOf(s);
            m_sink.Add(m_move);
        }
        const int beyondStraight = s >= 0 ? kNext[s][d] : -1;
        // Worked out once for all landings, since from each of them the next piece straight ahead
        // is the same one.
        const bool canGoStraight =
            s >= 0 && IsEnemy(s) && NotCaptured(s) && beyondStraight >= 0 && CountsAsEmpty(beyondStraight);

        // The last path entry is rewritten for each landing, so one capture may appear several
        // times, differing only in where the king came down between jumps.
        for (int j = n; j >= 0; --j) {
            m_move.m_path.back() = SquareOf(landing[j]);
            if (canGoStraight) {
                Jump(s, beyondStraight);
                m_sink.Add(m_move);
                KingContinuation(d);
                UndoJump();
            }
            // The two turns flip one step each: from direction 0 (+1,+1) they are 1 (+1,-1) and 2
            // (-1,+1). The way back, 3, is left out.
            for (const int turn : {d ^ 1, d ^ 2})
                TurnFrom(landing[j], turn);
        }
        m_move.m_path.back() = SquareOf(landing[0]);
    }

    // Slides to the first piece in the new direction and jumps it if the square behind is free.
    // The squares crossed on the way are not listed, as the king may stop only after a capture.
    void TurnFrom(int from, int d)
    {
        for (int q = kNext[from][d]; q >= 0; q = kNext[q][d]) {
            if (CountsAsEmpty(q))
                continue;
            // What remains after this test is an enemy piece not yet captured. One already
            // captured blocks the king like a piece of its own.
            if (IsOwn(q) || !NotCaptured(q))
                return;
            const int beyond = kNext[q][d];
            if (beyond >= 0 && CountsAsEmpty(beyond)) {
                Jump(q, beyond);
                m_sink.Add(m_move);
                KingContinuation(d);
                UndoJump();
            }
            return;
        }
    }

    const Board& m_board;
    const SquareCode m_man;
    const SquareCode m_king;
    const SquareCode m_enemyMan;
    const SquareCode m_enemyKing;
    const int m_start;
    Sink& m_sink;
    // Shared by the whole recursion, so every Jump inside it must be matched by an UndoJump.
    CMove m_move;
};

template <class Sink>
void GenerateFor(const CPiece& piece, const Board& board, Colour colour, Colour humanColour, Sink& sink)
{
    PieceGenerator<Sink> gen(board, colour, piece.m_row * kBoardSize + piece.m_col, sink);
    if (piece.m_kind == PieceKind::King)
        gen.King();
    else
        gen.Men(colour == humanColour ? -1 : +1);
}

} // namespace

void GenerateLegalMoves(const PieceList& white, const PieceList& black, const Board& board, Colour colour,
                        Colour humanColour, MoveList& out)
{
    // The list must start empty to match the sink's best count of 0. It stays empty when the side
    // cannot move.
    out.clear();
    LongestCaptures sink{out};
    for (const CPiece& piece : colour == Colour::Black ? black : white)
        GenerateFor(piece, board, colour, humanColour, sink);
}

MoveList LegalMovesFor(const PieceList& white, const PieceList& black, const Board& board, Colour colour,
                       Colour humanColour)
{
    MoveList moves;
    GenerateLegalMoves(white, black, board, colour, humanColour, moves);
    return moves;
}

// A king's list also holds the shorter captures that lead to longer ones, because it is extended
// after each jump. A man's captures appear only when finished.
MoveList GeneratePieceMoves(const CPiece& piece, const Board& board, Colour colour, Colour humanColour)
{
    MoveList moves;
    AllMoves sink{moves};
    GenerateFor(piece, board, colour, humanColour, sink);
    return moves;
}

// The board must be as it was before the move, with the man on the first path square and the
// jumped pieces in place. A partial capture that cannot go on is appended as it stands.
void CollectManCaptures(MoveList& result, const CMove& partial, const Board& board, Colour colour)
{
    AllMoves sink{result};
    PieceGenerator<AllMoves> gen(board, colour, partial.m_path.front().Index(), sink);
    gen.ManCapturesFrom(partial);
}

// The path must end on the square directly behind the last piece jumped, as the slide to farther
// landings starts there. The capture passed in is not appended itself. Only the signs of the steps
// matter.
void ContinueKingCapture(MoveList& result, const CMove& capture, int rowStep, int colStep, const Board& board,
                         Colour colour)
{
    AllMoves sink{result};
    PieceGenerator<AllMoves> gen(board, colour, capture.m_path.front().Index(), sink);
    gen.KingContinuationFrom(capture, DirectionOf(rowStep, colStep));
}

bool IsNotCaptured(const CapturedSquares& captured, int row, int col)
{
    for (const CSquare& s : captured)
        if (s.m_row == row && s.m_col == col)
            return false;
    return true;
}
