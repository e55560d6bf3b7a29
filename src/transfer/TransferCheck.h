#pragma once

#include "transfer/TransferKind.h"
#include "transfer/TransferSql.h"

#include <QString>
#include <memory>

namespace vesk {

class Connection;

// What an attached transfer file holds, once it has passed the check.
struct TransferContents
{
    TransferKind kind;
    QString shiftto;  // the report's kind code as the file has it
    int version = 0;  // the schema version the file's columns are those of
    TransferSql::FileColumns columns; // the columns of each of the file's tables
    QHash<QString, qint64> rows;      // the rows of each table of the kind, by its name in the kind

    bool holdsRows(const TransferTable& t) const { return rows.value(t.name) > 0; }
};

// The check of a transfer file attached to the connection (AttachedFile), before anything is
// read from it for use: a file from another installation is untrusted. It refuses (3343),
// naming what is wrong, a damaged file, one of another program or kind, of a newer version,
// one that holds anything but plain tables, lacks a table or column its kind needs, holds
// more rows than a report has, or a value the local column would not take.
namespace TransferCheck {

// Texts and memos longer than this are refused whatever their column.
inline constexpr int LongestText = 16 * 1024 * 1024;

TransferContents check(Connection& db);

} // namespace TransferCheck

class AttachedFile;

// A transfer file attached read-only to the connection and checked, while this lives; a file
// that cannot even be attached (no database, unreadable) is refused in the same way.
class CheckedTransferFile
{
public:
    CheckedTransferFile(Connection& db, const QString& path);
    ~CheckedTransferFile();

    const TransferContents& contents() const { return m_contents; }
    void detach();

private:
    std::unique_ptr<AttachedFile> m_file;
    TransferContents m_contents;
};
} // namespace vesk
