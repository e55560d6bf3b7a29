#pragma once

#include <QString>

namespace vesk {

class CommandBars;

// Writes and reads the state of command bars, controls included, as XML of the kit's own:
// root "Settings", one section "CommandBars".
class CommandBarsState
{
public:
    // Drop-downs nested deeper than CommandBar::MaxNesting raise error 28.
    static QString write(const CommandBars& bars);
    // Replaces the bars by the state read; leaves them untouched and answers false when
    // the text is no state of this kit (one nested too deeply is logged as error 28).
    static bool read(CommandBars& bars, const QString& xml);
};

} // namespace vesk
