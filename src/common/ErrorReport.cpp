/*
 * Turns a VeskError into a message box with a single OK button; the error's run-time type decides
 * whether its number goes in front of the description.
 */
#include "common/ErrorReport.h"

#include "platform/core/FileWriteError.h"
#include "platform/core/VeskError.h"
#include "platform/db/DatabaseError.h"

namespace vesk {

bool saidInWords(const VeskError& error)
{
    if (const auto* file = dynamic_cast<const FileWriteError*>(&error))
        return file->inWords();
    // Any other kind of error makes this cast null and is therefore shown with its number.
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    return database && database->inWords();
}

void showError(const VeskError& error, const QString& title, QWidget* parent, const QString& separator,
               MsgIcon icon)
{
    const QString text =
        saidInWords(error) ? error.description() : QString::number(error.number()) + separator + error.description();
    messageBox(text, title, icon, MsgButtons::OkOnly, parent);
}

} // namespace vesk
