/*
 * Works out the legal moves on a 10 x 10 character board, scores positions as White minus Black,
 * and searches to a fixed depth for the computer's move. ComputerTurn starts RSearch::AlphaBeta at
 * depth 0; there LegalMovesFor gathers the candidates of GeneratePieceMoves, and the moves are
 * played one at a time on a copied board before recursing with the window negated. Captures are
 * followed by two recursive collectors, one for men and one for kings. The order of pieces and
 * directions matters, since the first of several equally good moves is chosen.
 */
#include "reference.h"

namespace reference {

namespace {

bool OnBoard(int r, int c) { return r >= 0 && r < 10 && c >= 0 && c < 10; }
char At(const RBoard& board, int r, int c) { return board[r * 10 + c]; }

// Board letters: 'B' and 'D' are White's man and king, 'N' and 'M' Black's, 'X' an empty dark
// square. A side is named by its man's letter.
char EnemyMan(char colour) { return colour == 'B' ? 'N' : 'B'; }
char EnemyKing(char colour) { return colour == 'B' ? 'M' : 'D'; }
char OwnKing(char colour) { return colour == 'B' ? 'D' : 'M'; }

bool IsEnemy(const RBoard& board, int r, int c, char colour)
{
    const char s = At(board, r, c);
    return s == EnemyMan(colour) || s == EnemyKing(colour);
}

bool IsOwn(const RBoard& board, int r, int c, char colour)
{
    const char s = At(board, r, c);
    return s == colour || s == OwnKing(colour);
}

// The moving piece stays on the board while its capture is being worked out, so its starting
// square has to be treated as vacated. Captured pieces also stay, and they still block.
bool CountsAsEmpty(const RBoard& board, int r, int c, const RMove& m)
{
    return At(board, r, c) == 'X' || (m.m_path[0].m_row == r && m.m_path[0].m_col == c);
}

RMove WithLast(const RMove& m, int r, int c)
{
    RMove copy = m;
    copy.m_path.back() = CSquare(r, c);
    return copy;
}

// One more jump on a copy, leaving the caller's route untouched for its other branches. While
// moves are generated, the score is the number of captures.
RMove Extended(const RMove& m, int landR, int landC, int jumpR, int jumpC)
{
    RMove copy = m;
    copy.m_score = m.m_score + 1;
    copy.m_path.push_back(CSquare(landR, landC));
    copy.m_captured.push_back(CSquare(jumpR, jumpC));
    return copy;
}

} // namespace

// Jumped pieces are not lifted until the whole move is played, so this list is what stops a route
// from taking the same piece twice.
bool IsNotCaptured(const std::vector<CSquare>& captured, int row, int col)
{
    for (std::size_t i = 0; i < captured.size(); ++i)
        if (captured[i].m_row == row && captured[i].m_col == col)
            return false;
    return true;
}

// Depth-first over the four diagonals, backwards included, from the last square of the route. A
// jump needs an enemy not yet taken with a free square right behind it: from (6, 3) in direction
// (-1, +1), the enemy is on (5, 4) and the landing on (4, 5).
void CollectManCaptures(RMoves& result, const RMove& m, const RBoard& board, char colour)
{
    const int r = m.m_path.back().m_row;
    const int c = m.m_path.back().m_col;
    // Stays true when no further jump exists; just the ends of routes are recorded.
    bool leaf = true;
    const int dirs[4][2] = {{+1, -1}, {+1, +1}, {-1, -1}, {-1, +1}};
    for (const auto& d : dirs) {
        const int jr = r + d[0];
        const int jc = c + d[1];
        const int tr = r + 2 * d[0];
        const int tc = c + 2 * d[1];
        if (OnBoard(tr, tc) && IsNotCaptured(m.m_captured, jr, jc) && CountsAsEmpty(board, tr, tc, m)
            && IsEnemy(board, jr, jc, colour)) {
            leaf = false;
            CollectManCaptures(result, Extended(m, tr, tc, jr, jc), board, colour);
        }
    }
    // A path of one square is the man's starting point, with nothing captured.
    if (leaf && m.m_path.size() > 1)
        result.push_back(m);
}

// The route `m` has just landed behind a captured piece, moving in direction (dr, dc), and the
// caller has already recorded it. This adds the landings further along the same diagonal, then
// looks for another capture from each of them. Shorter routes are recorded as well as longer ones;
// LegalMovesFor discards those that take too few pieces.
void ContinueKingCapture(RMoves& result, const RMove& m, int dr, int dc, const RBoard& board, char colour)
{
    const CSquare l0 = m.m_path.back();
    std::vector<CSquare> landings;
    landings.push_back(l0);
    int r = l0.m_row + dr;
    int c = l0.m_col + dc;
    while (OnBoard(r, c) && CountsAsEmpty(board, r, c, m)) {
        landings.push_back(CSquare(r, c));
        result.push_back(WithLast(m, r, c));
        r += dr;
        c += dc;
    }
    // The first square that stopped the slide: off the board, or holding a piece that may be the
    // next one to jump.
    const int sr = r;
    const int sc = c;
    // Farthest landing first. A jump straight on is repeated for each landing, so with three
    // landings the same capture gives three routes that differ in an intermediate square.
    for (int j = static_cast<int>(landings.size()) - 1; j >= 0; --j) {
        const RMove mj = WithLast(m, landings[j].m_row, landings[j].m_col);
        // straight on
        if (OnBoard(sr, sc) && IsEnemy(board, sr, sc, colour) && IsNotCaptured(m.m_captured, sr, sc)
            && OnBoard(sr + dr, sc + dc) && CountsAsEmpty(board, sr + dr, sc + dc, m)) {
            const RMove next = Extended(mj, sr + dr, sc + dc, sr, sc);
            result.push_back(next);
            ContinueKingCapture(result, next, dr, dc, board, colour);
        }
        // turning: (dr, -dc) first, then (-dr, dc)
        const int turns[2][2] = {{dr, -dc}, {-dr, dc}};
        for (const auto& t : turns) {
            for (int k = 1; k <= 9; ++k) {
                const int qr = landings[j].m_row + k * t[0];
                const int qc = landings[j].m_col + k * t[1];
                if (!OnBoard(qr, qc))
                    break;
                if (CountsAsEmpty(board, qr, qc, m))
                    continue;
                if (IsOwn(board, qr, qc, colour))
                    break;
                if (IsEnemy(board, qr, qc, colour)) {
                    // A piece already taken can be neither jumped again nor passed over.
                    if (!IsNotCaptured(m.m_captured, qr, qc))
                        break;
                    const int br = qr + t[0];
                    const int bc = qc + t[1];
                    if (OnBoard(br, bc) && CountsAsEmpty(board, br, bc, m)) {
                        const RMove next = Extended(mj, br, bc, qr, qc);
                        result.push_back(next);
                        ContinueKingCapture(result, next, t[0], t[1], board, colour);
                    }
                    break;
                }
                break; // a light square never lies on a diagonal
            }
        }
    }
}

RMoves GeneratePieceMoves(const CPiece& piece, const RBoard& board, char colour, char humanColour)
{
    RMoves result;
    // The local player's men move up the displayed board, towards row 0; the other side's move
    // down.
    const int f = colour == humanColour ? -1 : +1;
    const int r = piece.m_row;
    const int c = piece.m_col;
    if (piece.m_kind == PieceKind::Man) {
        if (OnBoard(r + f, c + 1) && At(board, r + f, c + 1) == 'X') {
            RMove m;
            m.m_path = {CSquare(r, c), CSquare(r + f, c + 1)};
            result.push_back(m);
        }
        if (OnBoard(r + f, c - 1) && At(board, r + f, c - 1) == 'X') {
            RMove m;
            m.m_path = {CSquare(r, c), CSquare(r + f, c - 1)};
            result.push_back(m);
        }
        RMove partial;
        partial.m_path = {CSquare(r, c)};
        CollectManCaptures(result, partial, board, colour);
    } else {
        const int dirs[4][2] = {{+1, +1}, {+1, -1}, {-1, +1}, {-1, -1}};
        for (const auto& d : dirs) {
            for (int k = 1; k <= 9; ++k) {
                const int sr = r + k * d[0];
                const int sc = c + k * d[1];
                if (!OnBoard(sr, sc))
                    break;
                if (At(board, sr, sc) == 'X') {
                    RMove m;
                    m.m_path = {CSquare(r, c), CSquare(sr, sc)};
                    result.push_back(m);
                    continue;
                }
                const int br = sr + d[0];
                const int bc = sc + d[1];
                // The first piece met ends this diagonal, whether or not it can be taken. The king
                // may land directly behind it here; ContinueKingCapture adds the landings beyond.
                if (IsEnemy(board, sr, sc, colour) && OnBoard(br, bc) && At(board, br, bc) == 'X') {
                    RMove m;
                    m.m_score = 1;
                    m.m_path = {CSquare(r, c), CSquare(br, bc)};
                    m.m_captured = {CSquare(sr, sc)};
                    result.push_back(m);
                    ContinueKingCapture(result, m, d[0], d[1], board, colour);
                }
                break;
            }
        }
    }
    return result;
}

// Keeps the moves with the highest number of captures over the side's whole list of pieces. With
// counts 0, 0, 2, 1, 2 the two quiet moves are dropped at the first 2, the 1 is ignored, and both
// 2s remain in the order found. When nothing can be taken, best stays 0 and the quiet moves stand.
RMoves LegalMovesFor(const RPieces& white, const RPieces& black, const RBoard& board, char colour, char humanColour)
{
    const RPieces& pieces = colour == 'N' ? black : white;
    std::size_t best = 0;
    RMoves result;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const RMoves cand = GeneratePieceMoves(pieces[i], board, colour, humanColour);
        for (std::size_t k = 0; k < cand.size(); ++k) {
            const std::size_t n = cand[k].m_captured.size();
            if (n == best) {
                result.push_back(cand[k]);
            } else if (n > best) {
                result.clear();
                result.push_back(cand[k]);
                best = n;
            }
        }
    }
    return result;
}

void RebuildPieceLists(const RBoard& board, RPieces& white, RPieces& black)
{
    white.clear();
    black.clear();
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            const char s = board[r * 10 + c];
            if (s == 'B')
                white.push_back(CPiece(PieceKind::Man, r, c));
            else if (s == 'D')
                white.push_back(CPiece(PieceKind::King, r, c));
            else if (s == 'N')
                black.push_back(CPiece(PieceKind::Man, r, c));
            else if (s == 'M')
                black.push_back(CPiece(PieceKind::King, r, c));
        }
}

// A king counts as three men. The side without pieces starts from a million against it, so two
// black men against an empty white list give -1000002.
int EvaluateMaterial(const RPieces& white, const RPieces& black)
{
    int score = 0;
    if (white.empty())
        score = -1000000;
    if (black.empty())
        score = +1000000;
    for (const CPiece& p : white)
        score += p.m_kind == PieceKind::Man ? 1 : 3;
    for (const CPiece& p : black)
        score -= p.m_kind == PieceKind::Man ? 1 : 3;
    return score;
}

// Material is scaled to 3000 and 9000 so that the bonuses merely separate positions of equal
// material: twenty men earn at most 20 x (30 + 2) = 640, less than one man.
int EvaluatePosition(const RPieces& white, const RPieces& black, const RBoard& board, const RSettings& s)
{
    int score = 0;
    if (white.empty())
        score = -1000000;
    if (black.empty())
        score = +1000000;
    // The first ten entries serve the side at the bottom, the last ten the side at the top, both
    // indexed by row and growing towards promotion. A man on row 6 at the bottom gets weights[6] =
    // 8, and its mirror image on row 3 at the top gets weights[13] = 8.
    const int weights[20] = {30, 25, 20, 15, 12, 10, 8, 6, 4, 2, 2, 4, 6, 8, 10, 12, 15, 20, 25, 30};
    const bool whiteBottom = s.m_humanColour == 'B';
    for (const CPiece& p : white) {
        if (p.m_kind == PieceKind::Man) {
            score += 3000;
            if (s.m_aggressive == 'a')
                score += whiteBottom ? weights[p.m_row] : weights[10 + p.m_row];
        } else {
            score += 9000;
        }
        if (s.m_defensive == 'd') {
            const int behind = whiteBottom ? p.m_row + 1 : p.m_row - 1;
            const int back = whiteBottom ? 9 : 0;
            // A piece on a side edge or its own back row counts as fully covered. Testing this
            // first also keeps `behind` and the two neighbouring columns on the board.
            if (p.m_col == 0 || p.m_col == 9 || p.m_row == back) {
                score += 2;
            } else {
                const char a = At(board, behind, p.m_col - 1);
                const char b = At(board, behind, p.m_col + 1);
                if (a == 'B' || a == 'D')
                    score += 1;
                if (b == 'B' || b == 'D')
                    score += 1;
            }
        }
    }
    for (const CPiece& p : black) {
        if (p.m_kind == PieceKind::Man) {
            score -= 3000;
            if (s.m_aggressive == 'a')
                score -= whiteBottom ? weights[10 + p.m_row] : weights[p.m_row];
        } else {
            score -= 9000;
        }
        if (s.m_defensive == 'd') {
            const int behind = whiteBottom ? p.m_row - 1 : p.m_row + 1;
            const int back = whiteBottom ? 0 : 9;
            if (p.m_col == 0 || p.m_col == 9 || p.m_row == back) {
                score -= 2;
            } else {
                const char a = At(board, behind, p.m_col - 1);
                const char b = At(board, behind, p.m_col + 1);
                if (a == 'N' || a == 'M')
                    score -= 1;
                if (b == 'N' || b == 'M')
                    score -= 1;
            }
        }
    }
    return score;
}

RSearch::RSearch(const RSettings& settings) : m_settings(settings) {}

// Negamax: the value returned is from the point of view of the side to move, the opposite of
// `justMoved`. Board and lists are passed by value, so a call can alter them without disturbing
// its parent. With no legal move the loop does not run and alpha comes back as given.
int RSearch::AlphaBeta(int depth, int alpha, int beta, RBoard board, RPieces white, RPieces black, char justMoved)
{
    ++m_nodes;
    if (depth == m_settings.m_level) {
        int v = 0;
        if (m_settings.m_aggressive == 'a' || m_settings.m_defensive == 'd')
            v = EvaluatePosition(white, black, board, m_settings);
        else
            v = EvaluateMaterial(white, black);
        // The evaluators score for White; the sign turns that into the view of the side to move at
        // the leaves.
        return v * m_leafSign;
    }
    const char toMove = justMoved == 'N' ? 'B' : 'N';
    RMoves moves = LegalMovesFor(white, black, board, toMove, m_settings.m_humanColour);
    RBoard buffer;
    for (std::size_t i = 0; i < moves.size() && alpha < beta; ++i) {
        buffer = board;
        RMove& m = moves[i];
        const CSquare from = m.m_path.front();
        const CSquare to = m.m_path.back();
        const char piece = board[from.m_row * 10 + from.m_col];
        // Emptied before the destination is written, because a capture can end on the square it
        // started from; the other order would erase the piece.
        buffer[from.m_row * 10 + from.m_col] = 'X';
        int promotionRow = 0;
        if (toMove == 'B')
            promotionRow = m_settings.m_humanColour == 'B' ? 0 : 9;
        else
            promotionRow = m_settings.m_humanColour == 'B' ? 9 : 0;
        // Promotion looks at the final square alone: a man that touches the far row in the middle
        // of a capture and leaves it again stays a man.
        buffer[to.m_row * 10 + to.m_col] = to.m_row == promotionRow ? OwnKing(toMove) : piece;
        for (const CSquare& s : m.m_captured)
            buffer[s.m_row * 10 + s.m_col] = 'X';
        // The lists can be overwritten because `moves` was generated before the loop. They must
        // match `buffer` before the recursive call, which generates and evaluates from them.
        white.clear();
        black.clear();
        // Visits the dark squares, starting at column 1 on even rows and column 0 on odd ones.
        for (int r = 0; r < 10; ++r)
            for (int c = (r + 1) % 2; c < 10; c += 2) {
                const char s = buffer[r * 10 + c];
                if (s == 'B')
                    white.push_back(CPiece(PieceKind::Man, r, c));
                else if (s == 'D')
                    white.push_back(CPiece(PieceKind::King, r, c));
                else if (s == 'N')
                    black.push_back(CPiece(PieceKind::Man, r, c));
                else if (s == 'M')
                    black.push_back(CPiece(PieceKind::King, r, c));
            }
        const int score = -AlphaBeta(depth + 1, -beta, -alpha, buffer, white, black, toMove);
        if (score > alpha)
            alpha = score;
        if (depth == 0) {
            // Replaces the capture count with the best score so far, not necessarily this move's
            // own: scores of 2, 5, 3 are stored as 2, 5, 5.
            m.m_score = alpha;
            m_legalMoves.push_back(m);
        }
    }
    return alpha;
}

ROutcome ComputerTurn(const RBoard& board, const RPieces& white, const RPieces& black, const RSettings& settings)
{
    RSearch search(settings);
    search.m_legalMoves.clear();
    const int level = settings.m_level;
    const char human = settings.m_humanColour;
    // White's view must be negated when Black is to move at the leaves. The computer moves at
    // depth 0, so if it plays Black, Black is to move again at even depths: level 2 gives -1,
    // level 3 gives +1. If it plays White, the parity is reversed.
    search.m_leafSign = ((human == 'B' && level % 2 == 0) || (human == 'N' && level % 2 != 0)) ? -1 : +1;
    ROutcome outcome;
    outcome.m_result = search.AlphaBeta(0, -1000000, +1000000, board, white, black, human);
    outcome.m_rootMoves = search.m_legalMoves;
    outcome.m_nodes = search.m_nodes;
    // The first move holding the final score is the one that raised alpha to it; later moves with
    // the same stored score merely failed to beat it. Without root moves, m_hasChosen stays false.
    for (const RMove& m : outcome.m_rootMoves)
        if (m.m_score == outcome.m_result) {
            outcome.m_hasChosen = true;
            outcome.m_chosen = m;
            break;
        }
    return outcome;
}

} // namespace reference
