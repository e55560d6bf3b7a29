#include "app/UpgradeNotice.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QSqlQuery>
#include <QStringList>

namespace vesk::UpgradeNotice {

void tellOnce(Connection& db, QWidget* parent)
{
    // Said after a message of the start still open (the log beside the database), not over it.
    if (QWidget* open = QApplication::activeModalWidget()) {
        QObject::connect(open, &QObject::destroyed, parent, [parent] { tellOnce(DbCon(), parent); }, Qt::QueuedConnection);
        return;
    }
    if (!db.tableExists(QStringLiteral("UpgradeNote")))
        return;
    QStringList notes;
    QSqlQuery q = db.query(QStringLiteral("SELECT Note FROM UpgradeNote ORDER BY Version, NoteId"));
    while (q.next())
        notes << q.value(0).toString();
    q.finish();
    if (notes.isEmpty())
        return;
    // Said once: the notes go before the message shows, so a start that ends under it does not
    // say them again.
    Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM UpgradeNote"));
    tx.commit();
    messageBox(QStringLiteral("This version of the program upgraded the database and changed stored rows:\n\n")
                   + notes.join(QStringLiteral("\n\n")),
               QStringLiteral("Database Upgraded"), MsgIcon::Information, MsgButtons::OkOnly, parent);
}

} // namespace vesk::UpgradeNotice
