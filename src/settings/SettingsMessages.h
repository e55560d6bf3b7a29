#pragma once

#include <QString>

class QWidget;

namespace vesk {

class VeskError;

// Shows a failure as its number, the separator and its description under the title, with
// the critical icon.
void showSettingsError(const VeskError& error, const QString& title,
                       const QString& separator = QStringLiteral(" "));

// Runs one step; a VeskError it raises is shown under the title and the caller goes on.
// Answers whether the step ran through.
template <class F> bool guardedStep(const QString& title, const QString& separator, F&& step);

// Places a window over the main window (its parent): left at half the parent's inner
// width less half its own, top at the parent's inner height divided by `divisor` less
// half its own height.
void placeOverMainWindow(QWidget& window, double divisor);

} // namespace vesk

#include "platform/core/VeskError.h"

template <class F> bool vesk::guardedStep(const QString& title, const QString& separator, F&& step)
{
    try {
        step();
        return true;
    } catch (const VeskError& e) {
        showSettingsError(e, title, separator);
        return false;
    }
}
