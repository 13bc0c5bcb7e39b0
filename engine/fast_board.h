#pragma once

// The engine's compact position and its move generator, header-only so that
// rules/perft.cpp can share it without a link dependency on the engine.
//
// A position is four 64-bit sets (men and kings of each colour) over the 50
// dark squares. Square (row, col) is bit s + s / 10 with s = row * 5 + col / 2:
// one unused "ghost" bit after every two rows (10, 21, 32, 43) makes every
// diagonal step the same shift, +6 (+1,+1), +5 (+1,-1), -5 (-1,+1), -6 (-1,-1),
// whatever the row, and a step off the side of the board lands on a ghost or
// outside bits 0..53. Bit order is board order, so walking a set from its
// lowest bit is the dark-square scan and the piece-list order.
//
// The generator produces exactly the moves of rules/movegen.cpp, in exactly
// its order, but each as (from, to, captured set): all that the search and
// perft need of a move (the board effect), and no heap use.

#include "rules/types.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace fast {

using Bits = std::uint64_t;

constexpr int kWhite = 0;
constexpr int kBlack = 1;
constexpr int ColourIndex(char colour) { return colour == 'N' ? kBlack : kWhite; }

constexpr int BitOfSquare(int row, int col)
{
    const int s = row * 5 + col / 2;
    return s + s / 10;
}

constexpr int kOffset[4] = {+6, +5, -5, -6}; // directions numbered as in rules/diagonals.h

struct Tables {
    std::array<std::int8_t, kSquareCount> bitOf{}; // -1 on light squares
    std::array<std::int8_t, 64> rowOf{};
    std::array<std::int8_t, 64> colOf{};
    std::array<std::array<std::int8_t, 4>, 64> step{}; // next bit in direction d, -1 off the board
    std::array<Bits, kBoardSize> rowMask{};
    Bits onBoard = 0;
    Bits edgeColumns = 0;
};

constexpr Tables MakeTables()
{
    Tables t{};
    for (auto& b : t.bitOf)
        b = -1;
    for (auto& r : t.rowOf)
        r = -1;
    for (auto& c : t.colOf)
        c = -1;
    for (auto& s : t.step)
        s = {-1, -1, -1, -1};
    constexpr int dr[4] = {+1, +1, -1, -1};
    constexpr int dc[4] = {+1, -1, +1, -1};
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            if (!IsDarkSquare(r, c))
                continue;
            const int b = BitOfSquare(r, c);
            t.bitOf[static_cast<std::size_t>(r * kBoardSize + c)] = static_cast<std::int8_t>(b);
            t.rowOf[static_cast<std::size_t>(b)] = static_cast<std::int8_t>(r);
            t.colOf[static_cast<std::size_t>(b)] = static_cast<std::int8_t>(c);
            t.onBoard |= Bits{1} << b;
            t.rowMask[static_cast<std::size_t>(r)] |= Bits{1} << b;
            if (c == 0 || c == kBoardSize - 1)
                t.edgeColumns |= Bits{1} << b;
        }
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            if (!IsDarkSquare(r, c))
                continue;
            for (int d = 0; d < 4; ++d) {
                const int nr = r + dr[d];
                const int nc = c + dc[d];
                if (nr >= 0 && nr < kBoardSize && nc >= 0 && nc < kBoardSize)
                    t.step[static_cast<std::size_t>(BitOfSquare(r, c))][static_cast<std::size_t>(d)] =
                        static_cast<std::int8_t>(BitOfSquare(nr, nc));
            }
        }
    return t;
}

inline constexpr Tables kTables = MakeTables();
constexpr Bits kOnBoard = kTables.onBoard;

constexpr Bits Shift(Bits b, int d)
{
    return (kOffset[d] > 0 ? b << kOffset[d] : b >> -kOffset[d]) & kOnBoard;
}
constexpr Bits BitAt(int bit) { return Bits{1} << bit; }
constexpr int Step(int bit, int d) { return kTables.step[static_cast<std::size_t>(bit)][static_cast<std::size_t>(d)]; }

struct State {
    Bits men[2] = {0, 0};
    Bits kings[2] = {0, 0};

    [[nodiscard]] Bits Pieces(int side) const { return men[side] | kings[side]; }
    [[nodiscard]] Bits Occupied() const { return men[0] | men[1] | kings[0] | kings[1]; }
    [[nodiscard]] Bits Empty() const { return kOnBoard & ~Occupied(); }
    friend bool operator==(const State&, const State&) = default;
};

// The dark squares of a board ('B', 'D', 'N', 'M'); light squares are never read.
inline State StateOf(const Board& board)
{
    State s;
    for (int sq = 0; sq < kSquareCount; ++sq) {
        const int b = kTables.bitOf[static_cast<std::size_t>(sq)];
        if (b < 0)
            continue;
        switch (board[static_cast<std::size_t>(sq)]) {
        case 'B': s.men[kWhite] |= BitAt(b); break;
        case 'D': s.kings[kWhite] |= BitAt(b); break;
        case 'N': s.men[kBlack] |= BitAt(b); break;
        case 'M': s.kings[kBlack] |= BitAt(b); break;
        default: break;
        }
    }
    return s;
}

// Which way each colour's men go and where they promote: the local player's men go up.
struct Orientation {
    int manDir[2][2];  // the two forward directions of each colour, in generation order
    Bits promotion[2]; // the promotion row of each colour

    explicit constexpr Orientation(char humanColour) : manDir{}, promotion{}
    {
        for (int side = 0; side < 2; ++side) {
            const bool human = (side == kWhite) == (humanColour == 'B');
            // forward (f, +1) first, then (f, -1)
            manDir[side][0] = human ? 2 : 0;
            manDir[side][1] = human ? 3 : 1;
            promotion[side] = kTables.rowMask[human ? 0 : kBoardSize - 1];
        }
    }
};

struct Move {
    Bits captured = 0;
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    std::uint8_t count = 0; // pieces captured
    friend bool operator==(const Move&, const Move&) = default;
};

// The search's board effect: the start square emptied, the
// last square given the piece or, on the mover's promotion row, the mover's
// king, every captured square emptied.
inline State Apply(const State& s, const Move& m, int side, const Orientation& o)
{
    State c = s;
    const Bits from = BitAt(m.from);
    const Bits to = BitAt(m.to);
    const bool king = (c.kings[side] & from) != 0 || (to & o.promotion[side]) != 0;
    c.men[side] &= ~from;
    c.kings[side] &= ~from;
    if (king)
        c.kings[side] |= to;
    else
        c.men[side] |= to;
    c.men[side ^ 1] &= ~m.captured;
    c.kings[side ^ 1] &= ~m.captured;
    return c;
}

// A growing array of moves used as a stack: each node's moves follow its
// parent's. It grows (rarely, and never in normal play) instead of overflowing.
class MoveStack {
public:
    MoveStack() : m_moves(4096) {}
    void Push(const Move& m)
    {
        if (m_size == m_moves.size())
            m_moves.resize(m_moves.size() * 2);
        m_moves[m_size++] = m;
    }
    [[nodiscard]] std::size_t Size() const { return m_size; }
    void Resize(std::size_t size) { m_size = size; }
    [[nodiscard]] const Move& operator[](std::size_t i) const { return m_moves[i]; }

private:
    std::vector<Move> m_moves;
    std::size_t m_size = 0;
};

// The men of `side` that can step in direction d (towards an empty square).
inline Bits CanStep(Bits men, Bits empty, int d) { return men & Shift(empty, d ^ 3); }

// The pieces among `men` with a first jump in direction d over an enemy.
inline Bits CanJump(Bits men, Bits enemy, Bits empty, int d)
{
    return men & Shift(Shift(empty, d ^ 3) & enemy, d ^ 3);
}

// True when `side` has a capture (then only the longest captures are legal).
inline bool HasCapture(const State& s, int side)
{
    const Bits enemy = s.Pieces(side ^ 1);
    const Bits empty = s.Empty();
    const Bits men = s.men[side];
    for (int d = 0; d < 4; ++d)
        if (CanJump(men, enemy, empty, d) != 0)
            return true;
    for (Bits k = s.kings[side]; k != 0; k &= k - 1) {
        const int from = std::countr_zero(k);
        for (int d = 0; d < 4; ++d) {
            int q = Step(from, d);
            while (q >= 0 && (empty & BitAt(q)) != 0)
                q = Step(q, d);
            if (q < 0 || (enemy & BitAt(q)) == 0)
                continue;
            const int beyond = Step(q, d);
            if (beyond >= 0 && (empty & BitAt(beyond)) != 0)
                return true;
        }
    }
    return false;
}

// Appends the simple moves of `side` in generation order (valid when it has no capture).
inline void GenerateSimpleMoves(const State& s, int side, const Orientation& o, MoveStack& out)
{
    const Bits empty = s.Empty();
    const Bits kings = s.kings[side];
    const int d0 = o.manDir[side][0];
    const int d1 = o.manDir[side][1];
    const Bits movers = CanStep(s.men[side], empty, d0) | CanStep(s.men[side], empty, d1) | kings;
    for (Bits p = movers; p != 0; p &= p - 1) {
        const int from = std::countr_zero(p);
        if ((kings & BitAt(from)) == 0) {
            const int a = Step(from, d0);
            if (a >= 0 && (empty & BitAt(a)) != 0)
                out.Push({0, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(a), 0});
            const int b = Step(from, d1);
            if (b >= 0 && (empty & BitAt(b)) != 0)
                out.Push({0, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(b), 0});
        } else {
            for (int d = 0; d < 4; ++d)
                for (int q = Step(from, d); q >= 0 && (empty & BitAt(q)) != 0; q = Step(q, d))
                    out.Push({0, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(q), 0});
        }
    }
}

// Calls visit(child, promotes) for each simple move of `side` in generation
// order (valid when it has no capture) until it returns true; true if it did.
template <class Visit>
inline bool ForEachSimpleMove(const State& s, int side, const Orientation& o, Visit&& visit)
{
    const Bits empty = s.Empty();
    const Bits kings = s.kings[side];
    const Bits promotion = o.promotion[side];
    const int d0 = o.manDir[side][0];
    const int d1 = o.manDir[side][1];
    const Bits movers = CanStep(s.men[side], empty, d0) | CanStep(s.men[side], empty, d1) | kings;
    for (Bits p = movers; p != 0; p &= p - 1) {
        const int from = std::countr_zero(p);
        const Bits fromBit = BitAt(from);
        if ((kings & fromBit) == 0) {
            for (const int d : {d0, d1}) {
                const int to = Step(from, d);
                if (to < 0 || (empty & BitAt(to)) == 0)
                    continue;
                State child = s;
                child.men[side] &= ~fromBit;
                const bool promotes = (promotion & BitAt(to)) != 0;
                if (promotes)
                    child.kings[side] |= BitAt(to);
                else
                    child.men[side] |= BitAt(to);
                if (visit(child, promotes))
                    return true;
            }
        } else {
            for (int d = 0; d < 4; ++d)
                for (int q = Step(from, d); q >= 0 && (empty & BitAt(q)) != 0; q = Step(q, d)) {
                    State child = s;
                    child.kings[side] ^= fromBit | BitAt(q);
                    if (visit(child, false))
                        return true;
                }
        }
    }
    return false;
}

// Number of simple moves of `side` (valid when it has no capture).
inline int CountSimpleMoves(const State& s, int side, const Orientation& o)
{
    const Bits empty = s.Empty();
    const Bits men = s.men[side];
    int n = std::popcount(Shift(men, o.manDir[side][0]) & empty) + std::popcount(Shift(men, o.manDir[side][1]) & empty);
    for (Bits k = s.kings[side]; k != 0; k &= k - 1) {
        const int from = std::countr_zero(k);
        for (int d = 0; d < 4; ++d)
            for (int q = Step(from, d); q >= 0 && (empty & BitAt(q)) != 0; q = Step(q, d))
                ++n;
    }
    return n;
}

// The capture tree of one piece, walked as rules/movegen.cpp walks it, with
// only the longest captures kept (from `base` on in the stack).
class CaptureGenerator {
public:
    CaptureGenerator(const State& s, int side, MoveStack& out, std::size_t base)
        : m_enemy(s.Pieces(side ^ 1)), m_own(s.Pieces(side)), m_empty(s.Empty()), m_out(out), m_base(base)
    {
    }

    void Piece(int from, bool king)
    {
        m_start = from;
        m_emptyOrStart = m_empty | BitAt(from);
        m_captured = 0;
        m_count = 0;
        if (king)
            King();
        else
            ManCaptures(from);
    }

    [[nodiscard]] int Best() const { return m_best; }

private:
    [[nodiscard]] bool CountsAsEmpty(int q) const { return (m_emptyOrStart & BitAt(q)) != 0; }
    [[nodiscard]] bool IsEnemy(int q) const { return (m_enemy & BitAt(q)) != 0; }
    [[nodiscard]] bool IsOwn(int q) const { return (m_own & BitAt(q)) != 0; }
    [[nodiscard]] bool Captured(int q) const { return (m_captured & BitAt(q)) != 0; }

    void Emit(int to)
    {
        if (m_count < m_best)
            return;
        if (m_count > m_best) {
            m_out.Resize(m_base);
            m_best = m_count;
        }
        m_out.Push({m_captured, static_cast<std::uint8_t>(m_start), static_cast<std::uint8_t>(to),
                    static_cast<std::uint8_t>(m_count)});
    }

    // (+1,-1), (+1,+1), (-1,-1), (-1,+1); only complete sequences are listed.
    void ManCaptures(int from)
    {
        static constexpr int kOrder[4] = {1, 0, 3, 2};
        bool leaf = true;
        for (const int d : kOrder) {
            const int jumped = Step(from, d);
            if (jumped < 0)
                continue;
            const int landing = Step(jumped, d);
            if (landing < 0 || !CountsAsEmpty(landing) || !IsEnemy(jumped) || Captured(jumped))
                continue;
            leaf = false;
            m_captured |= BitAt(jumped);
            ++m_count;
            ManCaptures(landing);
            --m_count;
            m_captured &= ~BitAt(jumped);
        }
        if (leaf && m_count > 0)
            Emit(from);
    }

    void King()
    {
        for (int d = 0; d < 4; ++d) {
            int q = Step(m_start, d);
            while (q >= 0 && (m_empty & BitAt(q)) != 0)
                q = Step(q, d);
            if (q < 0 || !IsEnemy(q))
                continue;
            const int beyond = Step(q, d);
            if (beyond < 0 || (m_empty & BitAt(beyond)) == 0)
                continue;
            m_captured = BitAt(q);
            m_count = 1;
            Emit(beyond);
            KingContinuation(beyond, d);
            m_captured = 0;
            m_count = 0;
        }
    }

    // Further landing squares nearest first; then from each landing square,
    // farthest first, straight on and turning (d^1, then d^2).
    void KingContinuation(int last, int d)
    {
        int landing[kBoardSize];
        landing[0] = last;
        int n = 0;
        int q = Step(last, d);
        for (; q >= 0 && CountsAsEmpty(q); q = Step(q, d)) {
            landing[++n] = q;
            Emit(q);
        }
        const int beyond = q >= 0 ? Step(q, d) : -1;
        const bool straight = q >= 0 && IsEnemy(q) && !Captured(q) && beyond >= 0 && CountsAsEmpty(beyond);
        for (int j = n; j >= 0; --j) {
            if (straight)
                Jump(q, beyond, d);
            TurnFrom(landing[j], d ^ 1);
            TurnFrom(landing[j], d ^ 2);
        }
    }

    void TurnFrom(int from, int d)
    {
        for (int q = Step(from, d); q >= 0; q = Step(q, d)) {
            if (CountsAsEmpty(q))
                continue;
            if (IsOwn(q) || Captured(q))
                return;
            const int beyond = Step(q, d);
            if (beyond >= 0 && CountsAsEmpty(beyond))
                Jump(q, beyond, d);
            return;
        }
    }

    void Jump(int jumped, int landing, int d)
    {
        m_captured |= BitAt(jumped);
        ++m_count;
        Emit(landing);
        KingContinuation(landing, d);
        --m_count;
        m_captured &= ~BitAt(jumped);
    }

    const Bits m_enemy;
    const Bits m_own;
    const Bits m_empty;
    MoveStack& m_out;
    const std::size_t m_base;
    Bits m_emptyOrStart = 0;
    Bits m_captured = 0;
    int m_start = 0;
    int m_count = 0;
    int m_best = 1;
};

// Appends the longest captures of `side` (valid when it has a capture) and
// returns how many there are.
inline std::size_t GenerateCaptures(const State& s, int side, MoveStack& out)
{
    const std::size_t base = out.Size();
    const Bits kings = s.kings[side];
    const Bits enemy = s.Pieces(side ^ 1);
    const Bits empty = s.Empty();
    const Bits men = s.men[side];
    // Only a man with a first jump can capture; kings are all walked.
    const Bits jumpers[4] = {CanJump(men, enemy, empty, 0), CanJump(men, enemy, empty, 1),
                             CanJump(men, enemy, empty, 2), CanJump(men, enemy, empty, 3)};
    const Bits manCapturers = jumpers[0] | jumpers[1] | jumpers[2] | jumpers[3];
    if (kings == 0) {
        // Single jumps only, when no landing square offers a second jump:
        // then each man's captures are its first jumps, in the order
        // (+1,-1), (+1,+1), (-1,-1), (-1,+1). After a first jump in direction
        // d, a second one goes any way but back (over the piece just taken),
        // so it cannot land on the start square: its landing must be empty.
        Bits second = 0;
        for (int d = 0; d < 4; ++d) {
            const Bits landings = Shift(Shift(jumpers[d], d) & enemy, d);
            for (int e = 0; e < 4; ++e)
                if (e != (d ^ 3))
                    second |= CanJump(landings, enemy, empty, e);
        }
        if (second == 0) {
            static constexpr int kOrder[4] = {1, 0, 3, 2};
            for (Bits p = manCapturers; p != 0; p &= p - 1) {
                const int from = std::countr_zero(p);
                for (const int d : kOrder) {
                    if ((jumpers[d] & BitAt(from)) == 0)
                        continue;
                    const int jumped = Step(from, d);
                    out.Push({BitAt(jumped), static_cast<std::uint8_t>(from),
                              static_cast<std::uint8_t>(Step(jumped, d)), 1});
                }
            }
            return out.Size() - base;
        }
    }
    CaptureGenerator gen(s, side, out, base);
    const Bits capturers = manCapturers | kings;
    for (Bits p = capturers; p != 0; p &= p - 1) {
        const int from = std::countr_zero(p);
        gen.Piece(from, (kings & BitAt(from)) != 0);
    }
    return out.Size() - base;
}

// Appends the legal moves of `side` (the rules' legal list, as compact moves) and
// returns how many there are.
inline std::size_t GenerateMoves(const State& s, int side, const Orientation& o, MoveStack& out)
{
    if (HasCapture(s, side))
        return GenerateCaptures(s, side, out);
    const std::size_t base = out.Size();
    GenerateSimpleMoves(s, side, o, out);
    return out.Size() - base;
}

} // namespace fast
