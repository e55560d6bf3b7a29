#pragma once

#include <QtGlobal>

namespace vesk {

class Connection;

// What a connection's database looked like when something was read from it: the rows this
// connection has written and the file's version as other connections' commits move it.
// A list read once may be used again while the stamp stays the same.
struct DataStamp
{
    qint64 changes = -1;
    unsigned version = 0;

    // A stamp that could not be read is the same as none.
    bool operator==(const DataStamp& other) const
    {
        return changes >= 0 && changes == other.changes && version == other.version;
    }
};

DataStamp dataStamp(Connection& connection);

} // namespace vesk
