/*
 * Translates between Qt's key numbers and the numeric key codes the windows test, and gives a key
 * press its character code. Both key directions search one table first and then reckon function
 * keys, letters and digits by arithmetic. The character code is worked out apart, as it depends on
 * modifiers and typed text too.
 */
#include "platform/grid/KeyCodes.h"

#include <QKeyEvent>

namespace vesk {

namespace {

struct KeyPair
{
    int qtKey;
    int code;
};

// Order matters for codes listed twice, as the reverse search takes the first match: 9 gives
// Key_Tab, not Key_Backtab, and 13 gives Key_Return, not Key_Enter.
constexpr KeyPair keyPairs[] = {
    {Qt::Key_Backspace, KeyCode::Back},   {Qt::Key_Tab, KeyCode::Tab},         {Qt::Key_Backtab, KeyCode::Tab},
    {Qt::Key_Return, KeyCode::Return},    {Qt::Key_Enter, KeyCode::Return},    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},                {Qt::Key_Alt, 18},                   {Qt::Key_Escape, KeyCode::Escape},
    {Qt::Key_Space, KeyCode::Space},      {Qt::Key_PageUp, KeyCode::PageUp},   {Qt::Key_PageDown, KeyCode::PageDown},
    {Qt::Key_End, KeyCode::End},          {Qt::Key_Home, KeyCode::Home},       {Qt::Key_Left, KeyCode::Left},
    {Qt::Key_Up, KeyCode::Up},            {Qt::Key_Right, KeyCode::Right},     {Qt::Key_Down, KeyCode::Down},
    {Qt::Key_Insert, KeyCode::Insert},    {Qt::Key_Delete, KeyCode::Delete},
};

} // namespace

int keyCodeFromQt(int qtKey)
{
    for (const KeyPair& pair : keyPairs)
        if (pair.qtKey == qtKey)
            return pair.code;
    // Both ranges run without gaps, so the distance from F1 carries over: F5 is 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return KeyCode::F1 + (qtKey - Qt::Key_F1);
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey; // same numbers as their capital characters
    return 0;
}

Qt::Key qtKeyFromKeyCode(int keyCode)
{
    for (const KeyPair& pair : keyPairs)
        if (pair.code == keyCode)
            return Qt::Key(pair.qtKey);
    if (keyCode >= KeyCode::F1 && keyCode < KeyCode::F1 + 24)
        return Qt::Key(Qt::Key_F1 + (keyCode - KeyCode::F1));
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9'))
        return Qt::Key(keyCode);
    return Qt::Key_unknown;
}

int keyAsciiFromEvent(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return KeyCode::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return KeyCode::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCode::Return;
    case Qt::Key_Escape:
        return KeyCode::Escape;
    default:
        break;
    }
    // Reckoned from the key, not the event's text: Ctrl+V is 86 - 65 + 1 = 22.
    if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    // Other control characters count as typing nothing; of a longer text only the first UTF-16
    // unit is returned.
    if (text.isEmpty() || text.at(0).unicode() < 32)
        return 0;
    return text.at(0).unicode();
}

} // namespace vesk
