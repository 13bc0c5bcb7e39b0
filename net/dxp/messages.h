#pragma once

#include "record/parsed.h"
#include "rules/fixed_list.h"
#include "rules/types.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The seven DamExchange messages, field by field. Colours are 'W' / 'Z' on
// the wire; squares are the standard numbers 1 to 50 seen from White's side.
namespace dxp {

constexpr std::size_t kNameWidth = 32;
constexpr std::size_t kMaxChatLength = 126;
constexpr int kMaxCapturedSquares = 20;
constexpr int kSquareCount = 50;

// A starting position other than the initial one: the square codes of
// Velmor ('X' empty, 'B'/'N' men, 'D'/'M' kings) for squares 1 to 50.
struct SetUp {
    Colour m_sideToMove = Colour::White;
    std::array<char, kSquareCount> m_squares{};
    friend bool operator==(const SetUp&, const SetUp&) = default;
};

struct GameRequest {
    int m_version = 1;
    std::string m_initiatorName; // without the padding
    Colour m_followerColour = Colour::Black;
    int m_minutes = 0;            // for each player, the whole game
    int m_moves = 0;              // moves of the whole game, 0: no limit
    std::optional<SetUp> m_setUp; // none: the initial position, White to move
    friend bool operator==(const GameRequest&, const GameRequest&) = default;
};

enum class AcceptCode { Accepted = 0, VersionNotSupported = 1, NotThisGame = 2, NoGameAtAll = 3 };

struct GameAccept {
    std::string m_followerName;
    AcceptCode m_code = AcceptCode::Accepted;
    friend bool operator==(const GameAccept&, const GameAccept&) = default;
};

struct Move {
    int m_seconds = 0;
    int m_from = 0;
    int m_to = 0;
    FixedList<int, kMaxCapturedSquares> m_captured; // in any order
    friend bool operator==(const Move&, const Move&) = default;
};

enum class EndReason { None = 0, GiveUp = 1, Draw = 2, Win = 3 };

struct GameEnd {
    EndReason m_reason = EndReason::None;
    bool m_stopAll = false; // no further game on this connection
    friend bool operator==(const GameEnd&, const GameEnd&) = default;
};

struct Chat {
    std::string m_text;
    friend bool operator==(const Chat&, const Chat&) = default;
};

struct BackRequest {
    int m_moveNumber = 1;            // the first move of a game is 1
    Colour m_colour = Colour::White; // to move there
    friend bool operator==(const BackRequest&, const BackRequest&) = default;
};

enum class BackCode { Done = 0, NotSupported = 1, Refused = 2 };

struct BackAccept {
    BackCode m_code = BackCode::Done;
    friend bool operator==(const BackAccept&, const BackAccept&) = default;
};

using Message = std::variant<GameRequest, GameAccept, Move, GameEnd, Chat, BackRequest, BackAccept>;

// The message's characters, without the NUL. A name is cut to 32
// characters and a chat text to 126, both made plain first (PlainText),
// and a name's leading blanks go, so what is written is always well formed.
std::string Encode(const Message& message);

// Every field checked: its width, its digits, its range, its letters, and
// the length of the whole message. A GAMEREQ of another version than 01 is
// read as far as its version only, for the answer to say so.
Parsed<Message> Decode(std::string_view text);

} // namespace dxp
