/*
 * Turns a disk error of an import into one message put together from three parts: the stage that
 * stopped, why it stopped, and what the user can do about it. The error's dynamic type and its
 * cause pick the wording, with a full disk told apart from a folder or database that refuses
 * writes.
 */
#include "transfer/ImportStop.h"

#include "platform/core/FileWriteError.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/DatabaseError.h"

#include <QDir>

namespace vesk::ImportStop {

QString text(const VeskError& error, Stage stage)
{
    const auto* file = dynamic_cast<const FileWriteError*>(&error);
    // A database error counts in the Importing stage alone; at Opening it yields the empty text.
    const auto* database = stage == Stage::Importing ? dynamic_cast<const DatabaseError*>(&error) : nullptr;
    if (!(file && file->inWords()) && !(database && database->inWords()))
        return {};
    const bool full = file ? file->cause() == FileWriteError::Cause::DiskFull : database->cause() == DatabaseError::Cause::DiskFull;
    QString why;
    if (full) {
        why = QStringLiteral("the disk holding the program folder '%1' is full").arg(QDir::toNativeSeparators(programFolder()));
        // Without a positive amount the shortfall is not known, and the bracket is left out.
        if (file && file->needed() > 0)
            why += QStringLiteral(" (%1 more is needed)").arg(FileWriteError::amountText(file->needed()));
    } else {
        why = file ? QStringLiteral("the folder '%1' cannot be written to").arg(file->folder())
                   : QStringLiteral("the database is read-only");
    }
    const QString mend = full ? QStringLiteral("Make room on the disk")
        : file                ? QStringLiteral("Let the program write to the folder")
                              : QStringLiteral("Let the program write to the database file and to its folder");
    // Both values are filled in by one call, so a percent sign in a folder name is not taken for a
    // placeholder.
    if (stage == Stage::Opening)
        return QStringLiteral("The transfer file cannot be opened: %1. Nothing was made in the Data folder and nothing "
                              "was imported. %2, then import the file again.")
            .arg(why, mend);
    return QStringLiteral("The report was not imported: %1. Nothing of it was kept: the database and the photo folders "
                          "are as they were. %2, then import the report again.")
        .arg(why, mend);
}

} // namespace vesk::ImportStop
