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

// Whose turn it is and what one turn step does: a move that came by itself
// is taken; the side to move's move, chosen by clicks or asked of its
// player, is played and told to the other side, whose answer is asked for
// and played; the end is detected. What a seat's player is asked, how its
// moves are shown and whether they can be taken back follow its player's
// capabilities, never the side of the board it sits on. It holds one player
// per colour and the turn's state, and changes the game only through the
// game's own operations (`Table`).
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

    // A new game: White's player is asked for its move at the next step
    // when it answers when asked (a player over a connection sends its own
    // by itself, the mouse clicks).
    void Start();
    // Another position or record on the board: nothing played yet; `over`
    // when the game had already ended.
    void GoOn(bool over);
    // The player's last move was taken back: the player is to move.
    void TakenBack();
    // Going on from an earlier position: the side to move's answer is
    // pending when its player answers when asked, as when it opens a game.
    void ResumeAt();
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
    // A move is played at the next step: the one chosen by clicks, or the
    // answer of the side to move's player, which answers when asked.
    [[nodiscard]] bool IsMovePending() const { return m_chosenMove.has_value() || IsAnswerDue(); }
    [[nodiscard]] int MoveCount() const { return m_moveCount; }
    [[nodiscard]] const std::optional<CMove>& ChosenMove() const { return m_chosenMove; }
    [[nodiscard]] bool HighlightsLastMove() const { return m_highlightLastMove; }
    // A seat has not come yet, or has left for good: nothing is asked of anyone.
    [[nodiscard]] bool IsSeatAwaited() const;
    [[nodiscard]] bool HasSeatLeft() const;
    // A seat's moves come over a connection.
    [[nodiscard]] bool IsOverConnection() const;
    // A seat keeps a clock that counts the board's pauses.
    [[nodiscard]] bool HasClock() const;
    // The player whose way of taking moves back is the stricter: the one
    // asked when moves are taken back by request.
    [[nodiscard]] IPlayer& StricterOnTakeBack() { return PlayerOf(StricterOnTakeBackColour()); }
    [[nodiscard]] const IPlayer& StricterOnTakeBack() const { return PlayerOf(StricterOnTakeBackColour()); }
    // Neither player forbids the computer's hint.
    [[nodiscard]] bool AllowsHints() const;
    // What the players say of the result, line by line, White's first.
    [[nodiscard]] std::vector<std::string> ResultLines(bool localPlayerWon) const;

private:
    static constexpr std::size_t SeatOf(Colour colour) { return colour == Colour::White ? 0 : 1; }
    [[nodiscard]] Colour StricterOnTakeBackColour() const;
    // Nothing pending, nothing chosen; over or not.
    void Settle(bool over);
    void ShowMovesAsTheSeatsWant();
    // A snapshot is kept before a move of `mover`'s player.
    [[nodiscard]] bool KeepsSnapshotBefore(Colour mover) const;
    // The side to move's player answers when asked, and nothing keeps it
    // from being asked now.
    [[nodiscard]] bool IsAnswerDue() const;
    [[nodiscard]] Colour SideToMove() const { return m_game.CurrentPosition().SideToMove(); }
    bool PlayPendingMove();
    bool PlayChosenMove(const CMove& move);
    bool PlayAnswerOf(Colour mover);
    // Shows `move` of `mover` as its player's capabilities say, tells the
    // other side and plays it; the other side is to move then.
    void PlayMoveOf(Colour mover, const CMove& move, std::int64_t askedAtMs);
    bool PlayArrivedMoves();
    bool PlayArrivedMoveOf(Colour colour);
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
    // The board refused the answer of the side to move's player: it is not
    // asked again on this position, since it would answer the same.
    bool m_answerRefused = false;
    int m_moveCount = 0;
    bool m_highlightLastMove = true;
};
