/*
 * Converts a hand-built board to and from a Position and FEN text, steps a square through the
 * codes a click gives it, and decides whether a game can start from the result. LaidOut and
 * SetupOf map square numbers to board indices, and the FEN functions go through them.
 * PositionToPlay lays the setup out before looking for a fault, because the last check needs the
 * legal moves of the laid-out position. An empty string stands for no fault.
 */
#include "position_setup.h"

#include "fen.h"
#include "rules/half_turn.h"

#include <vector>

namespace {

constexpr int kMaxPiecesPerSide = 20;
constexpr char kClickCycle[] = {'X', 'B', 'D', 'N', 'M'};
// The byte size is the number of codes only because each element is a char.
constexpr int kCycleLength = static_cast<int>(sizeof kClickCycle);
// The squares of the row where a man of that colour is crowned.
constexpr int kWhiteCrowningRow[] = {1, 2, 3, 4, 5};
constexpr int kBlackCrowningRow[] = {46, 47, 48, 49, 50};

int CyclePlace(SquareCode code)
{
    for (int i = 0; i < kCycleLength; ++i)
        if (kClickCycle[i] == code)
            return i;
    // A code outside the cycle counts as empty, so the next code is 'B' and the previous one 'M'.
    return 0;
}

std::string ColourName(Colour colour) { return colour == Colour::White ? "blancs" : "noirs"; }

int PieceCount(const PositionSetup& setup, Colour colour)
{
    int count = 0;
    for (const SquareCode code : setup.m_squares)
        count += ColourOfCode(code) == colour;
    return count;
}

// "3", "3 et 5", "3, 4 et 5".
std::string NumberList(const std::vector<int>& numbers)
{
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += i + 1 == numbers.size() ? " et " : ", ";
        text += std::to_string(numbers[i]);
    }
    return text;
}

std::string CrownedMenFault(const PositionSetup& setup, Colour colour)
{
    std::vector<int> squares;
    // Both rows must keep the same length: the conditional yields an array to loop over only while
    // the two types match. Kings may stand here, since only the man code is compared.
    for (const int n : colour == Colour::White ? kWhiteCrowningRow : kBlackCrowningRow)
        if (setup.At(n) == ManCode(colour))
            squares.push_back(n);
    const std::string adjective = colour == Colour::White ? "blanc" : "noir";
    if (squares.empty())
        return {};
    if (squares.size() == 1)
        return "Un pion " + adjective + " sur la case " + NumberList(squares)
               + ": arrivé sur cette rangée, il serait devenu dame";
    return "Des pions " + adjective + "s sur les cases " + NumberList(squares)
           + ": arrivés sur cette rangée, ils seraient devenus dames";
}

// Returns the first fault found. Move generation comes last, so it runs only on a board that has
// passed the other checks.
std::string SetupFault(const PositionSetup& setup, const Position& laidOut)
{
    const int white = PieceCount(setup, Colour::White);
    const int black = PieceCount(setup, Colour::Black);
    for (const Colour colour : {Colour::White, Colour::Black}) {
        const int count = colour == Colour::White ? white : black;
        if (count > kMaxPiecesPerSide)
            return std::string("Trop de pièces ") + (colour == Colour::White ? "blanches" : "noires") + ": "
                   + std::to_string(count) + " sur le damier, 20 au plus";
    }
    for (const Colour colour : {Colour::White, Colour::Black})
        if (std::string fault = CrownedMenFault(setup, colour); !fault.empty())
            return fault;
    // Tested before the next check, which on an empty board would blame White alone.
    if (white == 0 && black == 0)
        return "Le damier est vide";
    if (white == 0 || black == 0)
        return "Les " + ColourName(white == 0 ? Colour::White : Colour::Black) + " n'ont aucune pièce";
    if (ComputeLegalMoves(laidOut).empty())
        return "Les " + ColourName(setup.m_sideToMove) + " ont le trait mais aucun coup permis";
    return {};
}

} // namespace

PositionSetup InitialSetup()
{
    PositionSetup setup;
    for (int n = kFirstSquareNumber; n <= kLastSquareNumber; ++n)
        setup.At(n) = n <= 20 ? 'N' : n > 30 ? 'B' : 'X';
    return setup;
}

SquareCode NextSetupCode(SquareCode code) { return kClickCycle[(CyclePlace(code) + 1) % kCycleLength]; }

SquareCode PreviousSetupCode(SquareCode code)
{
    // Adding the length first keeps the remainder from going negative: from 'X' at place 0, (0 + 5
    // - 1) % 5 is 4, which is 'M'.
    return kClickCycle[(CyclePlace(code) + kCycleLength - 1) % kCycleLength];
}

PositionSetup SetupOf(const Position& position)
{
    PositionSetup setup;
    for (int n = kFirstSquareNumber; n <= kLastSquareNumber; ++n)
        setup.At(n) = position.Squares()[SquareOfNumber(n).Index()];
    setup.m_sideToMove = position.SideToMove();
    return setup;
}

Position LaidOut(const PositionSetup& setup, Colour humanColour)
{
    // Only the fifty numbered squares are overwritten below; the light ones keep what the empty
    // pattern holds.
    Board board = EmptyPatternBoard();
    for (int n = kFirstSquareNumber; n <= kLastSquareNumber; ++n)
        board[SquareOfNumber(n).Index()] = setup.At(n);
    return Position::FromBoard(board, setup.m_sideToMove, humanColour);
}

std::string SetupFen(const PositionSetup& setup) { return WriteFen(LaidOut(setup, Colour::White)); }

Parsed<PositionSetup> ParseSetupFen(std::string_view text)
{
    const Parsed<Position> read = ParseFen(text, Colour::White);
    if (!read)
        return Parsed<PositionSetup>::Failure(read.m_error);
    // The colour passed to ParseFen is not kept: SetupOf copies only the squares and the side to
    // move. Whether the position can be played is not tested here.
    return Parsed<PositionSetup>{SetupOf(*read.m_value), {}};
}

Parsed<Position> PositionToPlay(const PositionSetup& setup, Colour humanColour)
{
    Position position = LaidOut(setup, humanColour);
    // The check still reads the position, so it must come before the move into the result.
    if (std::string fault = SetupFault(setup, position); !fault.empty())
        return Parsed<Position>::Failure(std::move(fault));
    return Parsed<Position>{std::move(position), {}};
}
