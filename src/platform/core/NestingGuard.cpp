/*
 * Supplies the guard's ready-made error: the constructor delegates to the template one with a
 * lambda that throws, which happens before the depth is raised.
 */
#include "platform/core/NestingGuard.h"

#include "platform/core/VeskError.h"

namespace vesk {

NestingGuard::NestingGuard(int& depth, int limit, const char* what)
    : NestingGuard(depth, limit, [&] { throwTooDeep(QLatin1String(what), limit); })
{
}

void NestingGuard::throwTooDeep(const QString& what, int limit)
{
    throw VeskError(ErrNo::OutOfStackSpace,
                    QStringLiteral("Out of stack space: %1 nested more than %2 levels deep").arg(what).arg(limit));
}

} // namespace vesk
