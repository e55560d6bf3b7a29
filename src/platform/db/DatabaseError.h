#pragma once

#include "platform/core/VeskError.h"

namespace vesk {

// An error of the database. One whose cause the user can mend (the database cannot be written
// to, or the disk is full) says in words what is wrong, what was kept and what to do; its number
// stays the provider's, which callers rely on, and is not shown. SQLite's own message and the
// SQL went to the log when it was made.
class DatabaseError : public VeskError
{
public:
    enum class Cause { Other, ReadOnly, DiskFull };

    // An error as SQLite said it.
    DatabaseError(int number, QString description);
    // A cause the user can mend, with what was kept: by default, nothing was written.
    explicit DatabaseError(Cause cause, const QString& kept = QString());

    Cause cause() const noexcept { return m_cause; }
    bool inWords() const noexcept { return m_cause != Cause::Other; }

    // The same cause for a save of `what` (e.g. "report") that failed and was undone.
    DatabaseError forFailedSave(const QString& what) const;

private:
    Cause m_cause = Cause::Other;
};

} // namespace vesk
