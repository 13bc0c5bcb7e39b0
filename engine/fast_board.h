#pragma once

// The engine's compact position and its move generator, header-only so that
// the search below the root and perft (engine/perft.cpp) inline every step.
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
constexpr int ColourIndex(Colour colour) { return colour == Colour::Black ? kBlack : kWhite; }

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
    std::array<std::array<Bits, 4>, 64> ray{};         // the squares beyond a bit in direction d, to the edge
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
    for (int b = 0; b < 64; ++b)
        for (int d = 0; d < 4; ++d)
            for (int q = t.step[static_cast<std::size_t>(b)][static_cast<std::size_t>(d)]; q >= 0;
                 q = t.step[static_cast<std::size_t>(q)][static_cast<std::size_t>(d)])
                t.ray[static_cast<std::size_t>(b)][static_cast<std::size_t>(d)] |= Bits{1} << q;
    return t;
}

inline constexpr Tables kTables = MakeTables();
constexpr Bits kOnBoard = kTables.onBoard;

// One step of every square of `b` in direction d, as one rotation: no bit
// above 57 is ever set, so nothing wraps round onto the board.
constexpr Bits Shift(Bits b, int d) { return std::rotl(b, kOffset[d]) & kOnBoard; }
constexpr Bits BitAt(int bit) { return Bits{1} << bit; }
constexpr int Step(int bit, int d) { return kTables.step[static_cast<std::size_t>(bit)][static_cast<std::size_t>(d)]; }
constexpr Bits Ray(int bit, int d) { return kTables.ray[static_cast<std::size_t>(bit)][static_cast<std::size_t>(d)]; }

// The square of `squares` (not empty) nearest along direction d: bits rise
// in directions 0 and 1 and fall in 2 and 3.
constexpr int Nearest(Bits squares, int d)
{
    return d < 2 ? std::countr_zero(squares) : 63 - std::countl_zero(squares);
}

// The squares of a ray from `bit` in direction d before its first occupied square.
constexpr Bits FreeRun(int bit, int d, Bits occupied)
{
    const Bits ahead = Ray(bit, d);
    const Bits blockers = ahead & occupied;
    return blockers == 0 ? ahead : ahead & ~(BitAt(Nearest(blockers, d)) | Ray(Nearest(blockers, d), d));
}

// `b` moved `steps` steps in direction d, off-board bits and all.
constexpr Bits Advance(Bits b, int d, int steps)
{
    const int k = kOffset[d] * steps;
    return k > 0 ? b << k : b >> -k;
}

// Every square that a king of `kings` slides over in direction d, with the
// first occupied square of each ray: all kings at once, by doubling fill
// (runs of 1, 2, 4 and 8 empty squares), without a loop. Only empty squares
// carry the fill, and a step between two squares of the board is always a
// diagonal step, so the longer moves never jump the side of the board.
constexpr Bits SlideReach(Bits kings, Bits empty, int d)
{
    Bits filled = kings;
    Bits run = empty;
    filled |= run & Advance(filled, d, 1);
    run &= Advance(run, d, 1);
    filled |= run & Advance(filled, d, 2);
    run &= Advance(run, d, 2);
    filled |= run & Advance(filled, d, 4);
    run &= Advance(run, d, 4);
    filled |= run & Advance(filled, d, 8);
    return Shift(filled, d);
}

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

    explicit constexpr Orientation(Colour humanColour) : manDir{}, promotion{}
    {
        for (int side = 0; side < 2; ++side) {
            const bool human = (side == kWhite) == (humanColour == Colour::White);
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
    static constexpr std::size_t kInitialSize = 4096;
    MoveStack() : m_moves(kInitialSize) {}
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
inline Bits CanJump(Bits men, Bits enemy, Bits empty, int d) { return men & Shift(Shift(empty, d ^ 3) & enemy, d ^ 3); }

// True when some king of `kings` has a first jump: the first piece on one of
// its rays is an enemy with an empty square beyond.
inline bool KingsCanCapture(Bits kings, Bits enemy, Bits empty)
{
    Bits landings = 0;
    for (int d = 0; d < 4; ++d)
        landings |= Shift(SlideReach(kings, empty, d) & enemy, d);
    return (landings & empty) != 0;
}

// True when `side` has a capture (then only the longest captures are legal).
inline bool HasCapture(const State& s, int side)
{
    const Bits enemy = s.Pieces(side ^ 1);
    const Bits empty = s.Empty();
    const Bits men = s.men[side];
    const Bits jumpers = CanJump(men, enemy, empty, 0) | CanJump(men, enemy, empty, 1) | CanJump(men, enemy, empty, 2)
                         | CanJump(men, enemy, empty, 3);
    return jumpers != 0 || (s.kings[side] != 0 && KingsCanCapture(s.kings[side], enemy, empty));
}

// Calls visit(fromBit, toBit, king) for each simple move of `side` in
// generation order (valid when it has no capture) until it returns true;
// true if it did.
template <class Visit>
inline bool WalkSimpleMoves(const State& s, int side, const Orientation& o, Visit&& visit)
{
    const Bits empty = s.Empty();
    const Bits occupied = ~empty;
    const Bits kings = s.kings[side];
    const int d0 = o.manDir[side][0];
    const int d1 = o.manDir[side][1];
    const Bits steps0 = CanStep(s.men[side], empty, d0);
    const Bits steps1 = CanStep(s.men[side], empty, d1);
    for (Bits p = steps0 | steps1 | kings; p != 0; p &= p - 1) {
        const int from = std::countr_zero(p);
        const Bits fromBit = BitAt(from);
        if ((kings & fromBit) == 0) {
            if ((steps0 & fromBit) != 0 && visit(fromBit, Shift(fromBit, d0), false))
                return true;
            if ((steps1 & fromBit) != 0 && visit(fromBit, Shift(fromBit, d1), false))
                return true;
            continue;
        }
        for (int d = 0; d < 4; ++d)
            for (Bits run = FreeRun(from, d, occupied); run != 0;) {
                const Bits toBit = BitAt(Nearest(run, d));
                run &= ~toBit;
                if (visit(fromBit, toBit, true))
                    return true;
            }
    }
    return false;
}

// Appends the simple moves of `side` in generation order (valid when it has no capture).
inline void GenerateSimpleMoves(const State& s, int side, const Orientation& o, MoveStack& out)
{
    WalkSimpleMoves(s, side, o, [&](Bits fromBit, Bits toBit, bool) {
        out.Push({0, static_cast<std::uint8_t>(std::countr_zero(fromBit)),
                  static_cast<std::uint8_t>(std::countr_zero(toBit)), 0});
        return false;
    });
}

// Calls visit(child, promotes) for each simple move of `side` in generation
// order (valid when it has no capture) until it returns true; true if it did.
template <class Visit>
inline bool ForEachSimpleMove(const State& s, int side, const Orientation& o, Visit&& visit)
{
    const Bits promotion = o.promotion[side];
    return WalkSimpleMoves(s, side, o, [&](Bits fromBit, Bits toBit, bool king) {
        State child = s;
        if (king) {
            child.kings[side] ^= fromBit | toBit;
            return visit(child, false);
        }
        child.men[side] &= ~fromBit;
        const bool promotes = (promotion & toBit) != 0;
        if (promotes)
            child.kings[side] |= toBit;
        else
            child.men[side] |= toBit;
        return visit(child, promotes);
    });
}

// Number of simple moves of `side` (valid when it has no capture). The free
// runs of two kings in one direction never overlap (the nearer king blocks
// the other's), so each direction's squares are counted for all kings at once.
inline int CountSimpleMoves(const State& s, int side, const Orientation& o)
{
    const Bits empty = s.Empty();
    const Bits men = s.men[side];
    int n = std::popcount(Shift(men, o.manDir[side][0]) & empty) + std::popcount(Shift(men, o.manDir[side][1]) & empty);
    if (const Bits kings = s.kings[side]; kings != 0)
        for (int d = 0; d < 4; ++d)
            n += std::popcount(SlideReach(kings, empty, d) & empty);
    return n;
}

// The capture trees of the pieces of one side, walked as rules/movegen.cpp
// walks them, with only the longest captures kept (from `base` on in the stack).
class CaptureGenerator {
public:
    CaptureGenerator(const State& s, int side, MoveStack& out, std::size_t base)
        : m_enemy(s.Pieces(side ^ 1)), m_empty(s.Empty()), m_out(out), m_base(base)
    {
    }

    // (+1,-1), (+1,+1), (-1,-1), (-1,+1); only complete sequences are listed.
    void Man(int from)
    {
        m_start = from;
        m_emptyOrStart = m_empty | BitAt(from);
        ManCaptures(BitAt(from), m_enemy, 0);
    }

    void King(int from)
    {
        m_start = from;
        m_emptyOrStart = m_empty | BitAt(from);
        for (int d = 0; d < 4; ++d) {
            const Bits blockers = Ray(from, d) & ~m_empty;
            if (blockers == 0)
                continue;
            const int q = Nearest(blockers, d);
            if (!IsEnemy(q))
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

    // A man's captures when no man has a second jump: its first jumps in the
    // order of ManCaptures, given the men with a jump in each direction.
    void SingleJumps(int from, const Bits (&jumpers)[4])
    {
        m_start = from;
        m_count = 1;
        for (const int d : {1, 0, 3, 2}) {
            if ((jumpers[d] & BitAt(from)) == 0)
                continue;
            const int jumped = Step(from, d);
            m_captured = BitAt(jumped);
            Emit(Step(jumped, d));
        }
        m_captured = 0;
        m_count = 0;
    }

private:
    [[nodiscard]] bool CountsAsEmpty(int q) const { return (m_emptyOrStart & BitAt(q)) != 0; }
    [[nodiscard]] bool IsEnemy(int q) const { return (m_enemy & BitAt(q)) != 0; }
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

    // The man stands on `at` with the enemies of `prey` still to take: each
    // direction's jump is two one-bit shifts, no table look-up.
    void ManCaptures(Bits at, Bits prey, int count)
    {
        bool leaf = true;
        for (const int d : {1, 0, 3, 2}) {
            const Bits jumped = Shift(at, d) & prey;
            const Bits landing = Shift(jumped, d) & m_emptyOrStart;
            if (landing == 0)
                continue;
            leaf = false;
            ManCaptures(landing, prey ^ jumped, count + 1);
        }
        if (leaf && count > 0) {
            m_captured = m_enemy ^ prey;
            m_count = count;
            Emit(std::countr_zero(at));
        }
    }

    // Further landing squares nearest first; then from each landing square,
    // farthest first, straight on and turning (d^1, then d^2).
    void KingContinuation(int last, int d)
    {
        int landing[kBoardSize];
        landing[0] = last;
        int n = 0;
        const Bits ahead = Ray(last, d);
        const Bits blockers = ahead & ~m_emptyOrStart;
        const int q = blockers != 0 ? Nearest(blockers, d) : -1;
        for (Bits run = q >= 0 ? ahead & ~(BitAt(q) | Ray(q, d)) : ahead; run != 0;) {
            landing[++n] = Nearest(run, d);
            run &= ~BitAt(landing[n]);
            Emit(landing[n]);
        }
        const int beyond = q >= 0 ? Step(q, d) : -1;
        const bool straight = q >= 0 && IsEnemy(q) && !Captured(q) && beyond >= 0 && CountsAsEmpty(beyond);
        // Going straight on is the same capture from every landing square:
        // it is walked once, and its moves are listed again for the others
        // unless a longer capture has replaced them since.
        std::size_t first = 0;
        std::size_t end = 0;
        int bestAfter = 0;
        for (int j = n; j >= 0; --j) {
            if (straight && j == n) {
                const std::size_t sizeBefore = m_out.Size();
                const int bestBefore = m_best;
                Jump(q, beyond, d);
                first = m_best > bestBefore ? m_base : sizeBefore;
                end = m_out.Size();
                bestAfter = m_best;
            } else if (straight && m_best == bestAfter) {
                for (std::size_t i = first; i < end; ++i) {
                    const Move m = m_out[i];
                    m_out.Push(m);
                }
            }
            TurnFrom(landing[j], d ^ 1);
            TurnFrom(landing[j], d ^ 2);
        }
    }

    void TurnFrom(int from, int d)
    {
        const Bits blockers = Ray(from, d) & ~m_emptyOrStart;
        if (blockers == 0)
            return;
        const int q = Nearest(blockers, d);
        if (!IsEnemy(q) || Captured(q))
            return;
        const int beyond = Step(q, d);
        if (beyond >= 0 && CountsAsEmpty(beyond))
            Jump(q, beyond, d);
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
    const Bits m_empty;
    MoveStack& m_out;
    const std::size_t m_base;
    Bits m_emptyOrStart = 0;
    Bits m_captured = 0;
    int m_start = 0;
    int m_count = 0;
    int m_best = 1;
};

// What whole-board masks tell of the captures of one side before any is
// walked: the capture test and the generator share them.
struct CaptureMasks {
    Bits jumpers[4] = {0, 0, 0, 0}; // the men with a first jump in direction d
    Bits doubleJumpers = 0;         // the men with a second jump after a first one
    Bits kings = 0;                 // the side's kings, when one of them has a first jump

    [[nodiscard]] Bits ManCapturers() const { return jumpers[0] | jumpers[1] | jumpers[2] | jumpers[3]; }
    [[nodiscard]] bool Any() const { return (ManCapturers() | kings) != 0; }
    // Then the captures are the men's first jumps, each one a whole move.
    [[nodiscard]] bool SingleJumpsOnly() const { return kings == 0 && doubleJumpers == 0; }
    [[nodiscard]] int SingleJumpCount() const
    {
        return std::popcount(jumpers[0]) + std::popcount(jumpers[1]) + std::popcount(jumpers[2])
               + std::popcount(jumpers[3]);
    }
};

inline CaptureMasks FindCaptures(const State& s, int side)
{
    CaptureMasks m;
    const Bits enemy = s.Pieces(side ^ 1);
    const Bits empty = s.Empty();
    const Bits men = s.men[side];
    // The squares with a jump in direction d: an enemy next, an empty square beyond.
    Bits jumpFrom[4];
    for (int d = 0; d < 4; ++d) {
        jumpFrom[d] = Shift(Shift(empty, d ^ 3) & enemy, d ^ 3);
        m.jumpers[d] = men & jumpFrom[d];
    }
    if (s.kings[side] != 0 && KingsCanCapture(s.kings[side], enemy, empty))
        m.kings = s.kings[side];
    // A second jump goes any way but back over the piece just taken (d, d^1
    // or d^2 after d), so it neither takes a piece twice nor lands on the
    // start square: the masks find it exactly, with no per-man state. A
    // jump's landing square is on the board, so two steps are one rotation.
    for (int d = 0; d < 4; ++d) {
        if (m.jumpers[d] == 0)
            continue;
        const Bits landings = std::rotl(m.jumpers[d], 2 * kOffset[d]);
        const Bits second = landings & (jumpFrom[d] | jumpFrom[d ^ 1] | jumpFrom[d ^ 2]);
        m.doubleJumpers |= std::rotl(second, -2 * kOffset[d]);
    }
    return m;
}

// Appends the longest captures of `side`, given its masks, and returns how
// many there are (0 when it has none).
inline std::size_t GenerateCaptures(const State& s, int side, const CaptureMasks& masks, MoveStack& out)
{
    const std::size_t base = out.Size();
    const Bits manCapturers = masks.ManCapturers();
    if (masks.SingleJumpsOnly()) {
        // Each man's first jumps, in the order (+1,-1), (+1,+1), (-1,-1), (-1,+1).
        for (Bits p = manCapturers; p != 0; p &= p - 1) {
            const int from = std::countr_zero(p);
            for (const int d : {1, 0, 3, 2}) {
                if ((masks.jumpers[d] & BitAt(from)) == 0)
                    continue;
                const int jumped = Step(from, d);
                out.Push(
                    {BitAt(jumped), static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(Step(jumped, d)), 1});
            }
        }
        return out.Size() - base;
    }
    // With a second jump somewhere, men without one take fewer pieces than
    // the longest capture and are not walked.
    CaptureGenerator gen(s, side, out, base);
    const Bits doubleJumpers = masks.doubleJumpers;
    for (Bits p = (doubleJumpers != 0 ? doubleJumpers : manCapturers) | masks.kings; p != 0; p &= p - 1) {
        const int from = std::countr_zero(p);
        if ((masks.kings & BitAt(from)) != 0)
            gen.King(from);
        else if (doubleJumpers != 0)
            gen.Man(from);
        else
            gen.SingleJumps(from, masks.jumpers);
    }
    return out.Size() - base;
}

// Appends the longest captures of `side` and returns how many there are: 0
// when it has none, so this is also the capture test.
inline std::size_t GenerateCaptures(const State& s, int side, MoveStack& out)
{
    return GenerateCaptures(s, side, FindCaptures(s, side), out);
}

// Appends the legal moves of `side` (the rules' legal list, as compact moves) and
// returns how many there are.
inline std::size_t GenerateMoves(const State& s, int side, const Orientation& o, MoveStack& out)
{
    if (const std::size_t n = GenerateCaptures(s, side, out); n != 0)
        return n;
    const std::size_t base = out.Size();
    GenerateSimpleMoves(s, side, o, out);
    return out.Size() - base;
}

} // namespace fast
