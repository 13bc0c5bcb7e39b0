#pragma once

// How a player's moves are taken back, from the most lenient to the
// strictest: a game takes moves back as the stricter of its two players.
enum class TakeBack {
    AtWill,    // whenever the local player likes: the computer
    ByRequest, // once it agrees, over its connection: a program over DamExchange
    Never,     // a peer over the own protocol
};

// How a player's move is shown to the person watching the board.
enum class MoveShow {
    AsMade,         // at once: the person made it, or Velmor plays it against a clock
    Ringed,         // its first square ringed: a move that came over a connection
    RingedAndPaced, // ringed, and a quick answer held back to a second: the computer across
};

// What a player allows besides playing, which the game and the window ask
// instead of what kind of player it is: a new kind of player says what it
// allows, and no caller changes.
struct PlayerCapabilities {
    TakeBack m_takeBack = TakeBack::AtWill;
    // Its moves come over a connection by themselves, never as an answer,
    // and its game keeps the board while the connection lasts: no other game
    // replaces it until it is over or the connection has ended.
    bool m_overConnection = false;
    // The local player may ask for the computer's hint against it.
    bool m_allowsHints = true;
    MoveShow m_show = MoveShow::RingedAndPaced;
    // The window's undo goes back to its turn: a snapshot is kept before each
    // of its moves, unless the other side's moves are never taken back.
    bool m_undoesToItsTurn = false;
    // The game is played against a clock that it keeps: the other program
    // counts every pause of the board, even one to show a move, as the time
    // of the side to move.
    bool m_hasClock = false;
};

// The computer across the board from the local player.
inline constexpr PlayerCapabilities kComputerCapabilities{};
// Whoever plays the local side: the person at the mouse, or Velmor's
// computer in its place against another program.
inline constexpr PlayerCapabilities kLocalSideCapabilities{.m_show = MoveShow::AsMade, .m_undoesToItsTurn = true};
