#pragma once

#include "clock.h"
#include "mouse_player.h"
#include "move_selection.h"
#include "picture_presenter.h"
#include "player.h"
#include "surface_presenter.h"

#include "rules/position.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Whose turn it is and what one turn step does: the move the local player
// chose is played and told to the opponent, whose answer is asked for and
// played; a move that came by itself is taken; the end is detected. It holds
// one player per colour and the turn's state, and changes the game only
// through the game's own operations (`Table`).
class TurnController {
public:
    // What the turn reads of the game and the operations it changes it by.
    class Table {
    public:
        [[nodiscard]] virtual const Position& CurrentPosition() const = 0;
        [[nodiscard]] virtual const MoveList& LegalMoves() const = 0;
        [[nodiscard]] virtual const MoveSelection& Input() const = 0;
        virtual void ListLegalMoves() = 0;
        virtual void ForgetLegalMoves() = 0;
        // One of the legal moves of the side to move.
        [[nodiscard]] virtual bool IsLegal(const CMove& move) const = 0;
        // Shows and plays a legal move of the side to move; false, and
        // nothing changed, for any other.
        virtual bool PlayMove(const CMove& move) = 0;
        // The side to move becomes `colour`.
        virtual void PassTurnTo(Colour colour) = 0;
        virtual void PushSnapshot() = 0;
        // How a game that ended elsewhere ended, as the panel says it.
        [[nodiscard]] virtual std::vector<std::string> RecordedEndLines() const = 0;
        // Decided off the board (the other program ended it, a clock ran out).
        [[nodiscard]] virtual bool EndedOffTheBoard() const = 0;
        virtual void GameOver(bool localPlayerWon) = 0;

    protected:
        ~Table() = default;
    };

    TurnController(Table& game, ISurfacePresenter& surface, IClock& clock, PicturePresenter& picture,
                   std::unique_ptr<IPlayer> opponent);

    // One turn step, after the picture is composed.
    void Step();

    // A new game: the opponent's first move is pending when it opens and is
    // asked for its moves (one over a connection sends its own by itself).
    void Start(bool opponentOpens);
    // Another position or record on the board: nothing played yet; `over`
    // when the game had already ended.
    void GoOn(bool over);
    // The player's last move was taken back: the player is to move.
    void TakenBack();
    // Going on from an earlier position: the opponent's answer is pending
    // when it is to move there, as when it opens a game.
    void ResumeAt(bool opponentToMove);
    // The local player's move, played at the next step; refused, and told
    // to the local player, when it is not one of the side to move's.
    void Choose(const CMove& move);
    // The game was decided off the board: it is over, nothing is pending.
    void EndedElsewhere();

    // `player` plays `colour`; the mouse when none is given. It wakes the
    // turn through the surface's repaint request, a click's way to the next
    // turn step.
    void Seat(Colour colour, std::unique_ptr<IPlayer> player);
    // The side at the bottom of the board is now `colour`: its player and
    // the one across keep their places and change colour.
    void LocalSideIs(Colour colour);
    void SeatOpponent(std::unique_ptr<IPlayer> opponent) { Seat(Opposite(m_localColour), std::move(opponent)); }
    void SeatLocalPlayer(std::unique_ptr<IPlayer> player) { Seat(m_localColour, std::move(player)); }
    void SetHighlightLastMove(bool on) { m_highlightLastMove = on; }

    [[nodiscard]] IPlayer& PlayerOf(Colour colour) { return *m_seats[SeatOf(colour)]; }
    [[nodiscard]] const IPlayer& PlayerOf(Colour colour) const { return *m_seats[SeatOf(colour)]; }
    [[nodiscard]] IPlayer& Opponent() { return PlayerOf(Opposite(m_localColour)); }
    [[nodiscard]] const IPlayer& Opponent() const { return PlayerOf(Opposite(m_localColour)); }
    [[nodiscard]] IPlayer& LocalPlayer() { return PlayerOf(m_localColour); }
    [[nodiscard]] const IPlayer& LocalPlayer() const { return PlayerOf(m_localColour); }
    [[nodiscard]] bool IsOver() const { return m_gameOver; }
    [[nodiscard]] bool IsMovePending() const { return m_movePending; }
    [[nodiscard]] int MoveCount() const { return m_moveCount; }
    [[nodiscard]] const std::optional<CMove>& ChosenMove() const { return m_chosenMove; }
    [[nodiscard]] bool HighlightsLastMove() const { return m_highlightLastMove; }
    // Snapshots are taken of the local player's moves unless the opponent's
    // moves are never taken back.
    [[nodiscard]] bool KeepsSnapshots() const;

private:
    static constexpr std::size_t SeatOf(Colour colour) { return colour == Colour::White ? 0 : 1; }
    // Nothing pending, nothing chosen; over or not.
    void Settle(bool over);
    void ShowMovesAsTheSeatsWant();
    bool PlayAnswerOf(Colour mover);
    void AskLocalPlayer();
    void PlayArrivedMoves();
    void PlayArrivedMoveOf(Colour colour);
    void DetectEndOfGame();
    void EndGame(bool localPlayerWon);
    void ShowHighlightOf(const CSquare& square);

    Table& m_game;
    ISurfacePresenter& m_surface;
    IClock& m_clock;
    PicturePresenter& m_picture;
    // By colour, White's first.
    std::array<std::unique_ptr<IPlayer>, 2> m_seats{std::make_unique<MousePlayer>(), std::make_unique<MousePlayer>()};
    Colour m_localColour = Colour::White;
    std::optional<CMove> m_chosenMove;
    bool m_gameOver = false;
    bool m_movePending = false;
    int m_moveCount = 0;
    bool m_highlightLastMove = true;
};
