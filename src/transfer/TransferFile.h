#pragma once

#include <QString>

namespace vesk {

class Connection;

// A report's transfer file: an SQLite file of its own kind (its application id), made from the
// empty template Data/VESK_NEWEXPORT.mdb that ships beside the database. Its tables are those
// of the report's kind with the columns the database had at the schema version the file carries.
namespace TransferFile {

// PRAGMA application_id of a transfer file: "VXFR" in ASCII.
inline constexpr int ApplicationId = 0x56584652;

// The template under the program folder.
QString templatePath();

// Makes an empty template: the transfer file's id and the program's schema version, no table.
// Refuses an existing file.
void createTemplate(const QString& path);

// The schema name a transfer file is attached under while it is written or read.
inline constexpr const char* SchemaName = "xfer";

} // namespace TransferFile
} // namespace vesk
