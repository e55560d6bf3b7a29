/*
 * Finds the empty transfer file and makes one: an SQLite database with two header numbers and no
 * table.
 */
#include "transfer/TransferFile.h"

#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"

namespace vesk::TransferFile {

QString templatePath()
{
    return programPath(QStringLiteral("Data/VESK_NEWEXPORT.mdb"));
}

void createTemplate(const QString& path)
{
    Connection file;
    file.open(path, Connection::OpenMode::CreateNew);
    // Both values are the program's own numbers, not input.
    file.execute(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
    // An export overwrites this number in its copy with the version stored in the database it
    // reads.
    file.execute(QStringLiteral("PRAGMA user_version = %1").arg(Schema::latestVersion()));
    file.close();
}

} // namespace vesk::TransferFile
