#pragma once

#include <QString>

class QWidget;

namespace vesk {

class VeskError;

// Runs one step; a VeskError it raises is shown under the title and the caller goes on.
// Answers whether the step ran through.
template <class F> bool guardedStep(const QString& title, const QString& separator, F&& step);

} // namespace vesk

#include "common/ErrorReport.h"
#include "platform/core/VeskError.h"

template <class F> bool vesk::guardedStep(const QString& title, const QString& separator, F&& step)
{
    try {
        step();
        return true;
    } catch (const VeskError& e) {
        showError(e, title, nullptr, separator);
        return false;
    }
}
