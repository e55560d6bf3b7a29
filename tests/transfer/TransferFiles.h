#pragma once

#include "TestProgramFolder.h"
#include "TransferRows.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "transfer/ReportExport.h"
#include "transfer/TransferFile.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>

namespace transferfiles {

// An exporting installation's program folder, and a transfer file of a report it wrote.
struct Exported
{
    std::unique_ptr<vesk::test::TestProgramFolder> folder;
    QString file;
};

inline Exported exportReport(const vesk::TransferKind& kind, int policyCode, const QString& file, int lines = 3)
{
    Exported e;
    e.folder = std::make_unique<vesk::test::TestProgramFolder>();
    e.folder->connect();
    vesk::TransferFile::createTemplate(vesk::TransferFile::templatePath());
    transferrows::add(kind, 6, policyCode, 1, 2); // another report, which stays out of the file
    transferrows::add(kind, 7, policyCode, lines, 1);
    vesk::ReportExport::write(vesk::DbCon(), kind, 7, file);
    return e;
}

// The number of rows of every table of a database, as one text.
inline QString rowCounts(vesk::Connection& db)
{
    QSqlQuery q = db.query("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    q.finish();
    QStringList counts;
    for (const QString& name : names)
        counts << name + '=' + db.scalar(QStringLiteral("SELECT count(*) FROM main.\"%1\"").arg(name)).toString();
    return counts.join(' ');
}

} // namespace transferfiles
