#pragma once

#include <Qt>

class QKeyEvent;

// Key codes and character codes as the windows test them: virtual key codes (Enter 13,
// Up 38, Down 40, Delete 46, F2 113) and character codes (Backspace 8, Enter 13, Ctrl+V 22).
namespace vesk {

namespace KeyCode {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
inline constexpr int F2 = 113;
inline constexpr int F3 = 114;
inline constexpr int F5 = 116;
inline constexpr int F10 = 121;
} // namespace KeyCode

// The key code of a Qt key (letters and digits as their capital character code); 0 when
// the key has none.
int keyCodeFromQt(int qtKey);

// The Qt key of a key code (the inverse of keyCodeFromQt); Qt::Key_unknown when none.
Qt::Key qtKeyFromKeyCode(int keyCode);

// The character code a key press types: its character, or the control code of
// Backspace, Tab, Enter, Escape and Ctrl+letter; 0 when it types nothing.
int keyAsciiFromEvent(const QKeyEvent& event);

} // namespace vesk
