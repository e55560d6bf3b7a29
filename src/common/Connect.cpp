#include "common/Connect.h"

#include "common/AppState.h"
#include "platform/commandbars/CommandBarsGlobalSettings.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"
#include "platform/core/WorkingCopy.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/LogBeside.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "platform/db/WalHeaders.h"

#include <QDir>

#include <memory>

namespace vesk {

namespace {

struct ConnectedLetterhead
{
    QString companyName;
    int compId;
};

ConnectedLetterhead readLetterhead(Connection& connection)
{
    Recordset rs;
    rs.open(QStringLiteral("SELECT TitelMaster.* FROM TitelMaster"), {}, Recordset::Lock::Optimistic, &connection);
    ConnectedLetterhead head;
    head.companyName = rs.text(QStringLiteral("CompanyName"));
    const QVariant id = rs.value(QStringLiteral("CompId"));
    if (id.isNull())
        throw VeskError(ErrNo::InvalidUseOfNull, QStringLiteral("Invalid use of Null: the letterhead row has no CompId."));
    head.compId = id.toInt();
    return head;
}

// The database the build lays out carries no identity, so that program folders copied from one
// build are installations of their own: the program makes it at its first open of the file.
void claimInstallation(Connection& connection)
{
    if (connection.scalar(QStringLiteral("SELECT count(*) FROM Installation")).toInt() == 0)
        connection.execute(QStringLiteral("INSERT INTO Installation (InstallationId) VALUES (lower(hex(randomblob(16))))"));
}

// The schema version that gave each database an identity of its own.
constexpr quint32 IdentityVersion = 24;

// The copy in Data of a file the program only looks at, while the shared connection is on it.
std::unique_ptr<WorkingCopy>& lookedAtCopy()
{
    static std::unique_ptr<WorkingCopy> copy;
    return copy;
}

void takeLetterhead(const ConnectedLetterhead& head)
{
    CurCompid = 1;
    CommandBarsGlobalSettings::instance().setCompanyName(head.companyName);
    CurCompid = head.compId;
}

} // namespace

QString defaultDatabasePath()
{
    return programPath(QStringLiteral("Data/VireRava.mdb"));
}

void ConnectDatabase()
{
    ConfirmOk = true;
    DatabasePath = defaultDatabasePath();
    Connection& connection = DbCon();
    connection.close();
    // A large file is checked once the program has started (the caller starts the check);
    // its writes wait for the check. A file as the program last closed it is not checked again.
    Schema::openDatabase(connection, DatabasePath, SchemaLadder::Check::LaterUnlessUnchanged);
    claimInstallation(connection);
    takeLetterhead(readLetterhead(connection));
    lookedAtCopy().reset();
}

void ReconnectDatabase(const QString& path)
{
    if (path.isEmpty())
        return;
    ConfirmOk = true;
    auto connection = std::make_unique<Connection>();
    Schema::openDatabase(*connection, path);
    const ConnectedLetterhead head = readLetterhead(*connection);
    claimInstallation(*connection);
    replaceDbCon(std::move(connection));
    DatabasePath = path;
    takeLetterhead(head);
    lookedAtCopy().reset();
}

QString LookAtDatabase(const QString& path)
{
    if (path.isEmpty())
        return {};
    ConfirmOk = true;
    auto copy = std::make_unique<WorkingCopy>(path, QStringLiteral("Conversion"));
    const QString notice = LogBeside::carryInto(path, copy->path());
    const quint32 version = WalHeaders::databaseHeaderOf(copy->path()).userVersion;
    auto connection = std::make_unique<Connection>();
    try {
        Schema::openDatabase(*connection, copy->path());
    } catch (const VeskError& e) {
        // Said of the file the user chose, not of its copy.
        QString said = e.description();
        said.replace(copy->path(), path).replace(QDir::toNativeSeparators(copy->path()), QDir::toNativeSeparators(path));
        throw VeskError(e.number(), said);
    }
    if (version < IdentityVersion) {
        // The upgrade made the copy an identity the file has not: its reports stay of unknown
        // origin, as the earlier version exported them, and nothing of the upgrade is told.
        Transaction tx(*connection);
        connection->execute(QStringLiteral("DELETE FROM Installation"));
        connection->execute(QStringLiteral("UPDATE PolicyMaster SET ExportOrigin = NULL WHERE ExportOrigin IS NOT NULL"));
        connection->execute(QStringLiteral("DELETE FROM UpgradeNote"));
        tx.commit();
    }
    const ConnectedLetterhead head = readLetterhead(*connection);
    std::unique_ptr<Connection> earlier = replaceDbCon(std::move(connection));
    earlier.reset();
    lookedAtCopy() = std::move(copy);
    DatabasePath = path;
    takeLetterhead(head);
    return notice;
}

void LetGoOfDatabase()
{
    DbCon().close();
    lookedAtCopy().reset();
}

void LoadSettings()
{
    Recordset rs;
    Rssetopen(rs, QStringLiteral("SELECT Settings.* FROM Settings"));
    IsAutoSave = boolFromStored(rs.value(QStringLiteral("isautosave")));
}

} // namespace vesk
