#pragma once

// Logical sizes and positions shared by the artwork and the preview; the game
// draws in an 800 x 520 logical space and these images fill parts of it.

constexpr int kSceneWidth = 800;
constexpr int kSceneHeight = 520;

constexpr int kBackgroundWidth = 800;
constexpr int kBackgroundHeight = 582;

constexpr int kFrameX = 60;
constexpr int kFrameY = 30;
constexpr int kFrameWidth = 439;
constexpr int kFrameHeight = 452;

// The board's 370 x 370 squares sit in the frame's opening.
constexpr int kOpeningLeft = 35;
constexpr int kOpeningTop = 40;
constexpr int kOpeningSize = 370;

constexpr int kBoardX = kFrameX + kOpeningLeft;
constexpr int kBoardY = kFrameY + kOpeningTop;

// Only the top-left kCell x kCell pixels of a square image are ever shown.
constexpr int kCell = 37;
constexpr int kLargeSquare = 53;
constexpr int kSmallSquare = 40;

constexpr int kTrayPiece = 32;
constexpr int kBottomTrayY = 482;
