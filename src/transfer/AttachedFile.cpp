/*
 * Attaches a database file to a connection when constructed and detaches it at the latest when
 * destroyed. The schema name is fixed, so a connection can hold only one such file at a time.
 */
#include "transfer/AttachedFile.h"

#include "platform/core/Log.h"
#include "platform/db/Connection.h"
#include "transfer/TransferFile.h"

#include <QFileInfo>
#include <QUrl>

namespace vesk {

AttachedFile::AttachedFile(Connection& connection, const QString& path, Mode mode) : m_connection(connection)
{
    // As a URI the file is never made when it is missing, and can be opened read-only.
    QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    uri += mode == Mode::ReadOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw");
    m_connection.execute(QStringLiteral("ATTACH DATABASE ? AS %1").arg(QLatin1String(TransferFile::SchemaName)), {uri});
    m_attached = true;
}

AttachedFile::~AttachedFile()
{
    if (!m_attached)
        return;
    // An exception must not leave a destructor, so a failed detach ends here in the log.
    try {
        detach();
    } catch (const VeskError& e) {
        logError(lcDb(), e, QStringLiteral("Detaching a transfer file"));
    }
}

void AttachedFile::detach()
{
    if (!m_attached)
        return;
    // Cleared before the statement runs, so the destructor does not try again after a failure.
    m_attached = false;
    m_connection.execute(QStringLiteral("DETACH DATABASE %1").arg(QLatin1String(TransferFile::SchemaName)));
}

} // namespace vesk
