#pragma once

// How a player's moves are taken back.
enum class TakeBack {
    AtWill,    // whenever the local player likes: the computer
    ByRequest, // once it agrees, over its connection: a program over DamExchange
    Never,     // a peer over the own protocol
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
};

inline constexpr PlayerCapabilities kComputerCapabilities{};
