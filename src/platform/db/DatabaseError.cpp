/*
 * Words the database errors a user can mend: the cause picks the sentence, the text about what was
 * kept is set into it, and the number is ErrNo::ProviderError either way.
 */
#include "platform/db/DatabaseError.h"

#include "platform/core/ErrorNumbers.h"

namespace vesk {

namespace {

QString inWordsText(DatabaseError::Cause cause, const QString& kept)
{
    const QString what = kept.isEmpty() ? QStringLiteral("nothing was written to the database; it is unchanged") : kept;
    if (cause == DatabaseError::Cause::DiskFull)
        return QStringLiteral("The disk is full: %1. Make room on the disk, then try again.").arg(what);
    return QStringLiteral("The database is read-only: %1. Let the program write to the database file and to its "
                          "folder, then try again.")
        .arg(what);
}

} // namespace

DatabaseError::DatabaseError(int number, QString description) : VeskError(number, std::move(description)) {}

DatabaseError::DatabaseError(Cause cause, const QString& kept)
    : VeskError(ErrNo::ProviderError, inWordsText(cause, kept)), m_cause(cause)
{
}

DatabaseError DatabaseError::forFailedSave(const QString& what) const
{
    // An error that is not in words goes back with its own number and description, since
    // inWordsText has no sentence for Cause::Other.
    if (!inWords())
        return *this;
    return DatabaseError(m_cause, QStringLiteral("the %1 was not saved; the saved %1 is unchanged").arg(what));
}

} // namespace vesk
