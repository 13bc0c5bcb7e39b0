#pragma once

#include "rules/position.h"

#include <optional>
#include <vector>

// The local player's choice of a move by clicks: the piece selected, the
// squares it can reach, and, while two routes end on one square, the
// landings clicked to tell them apart. Toolkit-free and draws nothing: the
// game asks it what a click or a pointer move means, and the picture reads it.
class MoveSelection {
public:
    // Another game or position: nothing selected, the pointer off the board.
    void Reset();
    // The selection goes; the pointer stays where it was.
    void Clear();

    // The pointer is over `square`: true when that square is worth an
    // outline (a piece of the side to move that can move, or, once a piece is
    // selected, a square it can reach or land on along the way).
    bool PointAt(const Position& position, const MoveList& legal, const CSquare& square);
    // A click on `square` (off the board too): the move it completes, if any.
    std::optional<CMove> Click(const Position& position, const MoveList& legal, const CSquare& square);
    // The pointer's square, remembered so that the outlines are cleared
    // only when it changes; false when it did not change.
    bool MovePointerTo(const CSquare& square);

    [[nodiscard]] bool IsSelected() const { return m_selected; }
    [[nodiscard]] const CSquare& Selection() const { return m_selection; }
    [[nodiscard]] const CSquare& HoveredSquare() const { return m_hover; }
    [[nodiscard]] const MoveList& CandidateMoves() const { return m_candidateMoves; }
    [[nodiscard]] const SquarePath& ChosenLandings() const { return m_chosenLandings; }
    [[nodiscard]] const std::optional<CSquare>& RouteChoiceEnd() const { return m_routeChoiceEnd; }
    // How many of the selected piece's routes end on `square`.
    [[nodiscard]] int RoutesEndingOn(const CSquare& square) const;
    // While a route choice is shown: the landing squares that some of its
    // routes pass and others do not.
    [[nodiscard]] std::vector<CSquare> PassagesOfTheChoice() const;
    // Those of them on the route a click on the shared end plays.
    [[nodiscard]] bool IsOnTheFirstRoute(const CSquare& passage) const;

private:
    [[nodiscard]] bool HasRouteChoice() const;
    [[nodiscard]] bool EndsACandidate(const CSquare& square) const;
    [[nodiscard]] bool IsTarget(const CSquare& square) const;
    [[nodiscard]] std::optional<std::size_t> OnlyRouteLeft() const;
    bool TakeMovesOf(const Position& position, const MoveList& legal, const CSquare& square);
    void FillTargets();
    void NarrowRoutesTo(const CSquare& landing);
    std::optional<CMove> ChooseTarget(const CSquare& square);
    CMove Commit(std::size_t index);

    bool m_selected = false;
    CSquare m_selection{0, 0};
    CSquare m_hover{9, 0};
    MoveList m_candidateMoves;
    std::vector<CSquare> m_targets;
    // Landing squares clicked to choose among routes that end on one square;
    // every route left lands on all of them, so a route's length bounds them.
    SquarePath m_chosenLandings;
    // The final square clicked while more than one route ends there: the
    // choice is shown, and a second click there takes the first route.
    std::optional<CSquare> m_routeChoiceEnd;
};
