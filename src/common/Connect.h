#pragma once

#include <QString>

namespace vesk {

// Opens the shared connection on the program's own database (Data/VireRava.mdb under the
// program folder), upgraded to the current schema, and reads the letterhead: the firm's
// name for the command bars and CurCompid. Throws a VeskError on any failure. A current file's
// integrity check is left to the background, to be started by the caller
// (Connection::pendingCheck) or by the first write.
void ConnectDatabase();

// Moves the shared connection to another database file. The new file is opened and its
// letterhead read first; only then does it replace the shared connection, so a failure
// leaves the earlier connection as it was. An empty path does nothing.
void ReconnectDatabase(const QString& path);

// Moves the shared connection to a copy of another database file of the program, for looking
// at: the file itself is never written to. A file of an earlier version is read through an
// upgraded copy that is given no identity of its own. The copy goes when the connection moves
// on (ReconnectDatabase, ConnectDatabase, LetGoOfDatabase). The file's own log is read into
// the copy; what the user is to be told of a log left out is returned. A failure leaves the
// earlier connection as it was and no copy.
QString LookAtDatabase(const QString& path);

// Closes the shared connection and removes a copy being looked at.
void LetGoOfDatabase();

// Reads the options row into IsAutoSave.
void LoadSettings();

// The path of the program's own database file.
QString defaultDatabasePath();

} // namespace vesk
