#pragma once

#include <QString>

namespace vesk {

class Connection;

// A database file attached to a connection under the transfer schema name while this lives;
// the path is a bound value. Read-only attaches the file so that nothing can be written to it.
class AttachedFile
{
public:
    enum class Mode { ReadWrite, ReadOnly };

    AttachedFile(Connection& connection, const QString& path, Mode mode);
    ~AttachedFile();
    AttachedFile(const AttachedFile&) = delete;
    AttachedFile& operator=(const AttachedFile&) = delete;

    // Detaches now; a failure rises (the destructor only logs it).
    void detach();

private:
    Connection& m_connection;
    bool m_attached = false;
};

} // namespace vesk
