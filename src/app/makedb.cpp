// Makes the program's database from the schema it carries, when the file is missing.
// An existing file is never touched. The file carries no installation identity: each program
// folder laid out from it makes its own at its first start.

#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: vesk-makedb <path of the database file>\n");
        return 2;
    }
    const QString path = args.at(1);
    if (QFileInfo::exists(path))
        return 0;
    try {
        vesk::Schema::createDatabase(path);
        vesk::Connection made;
        made.open(path);
        made.execute(QStringLiteral("DELETE FROM Installation"));
        made.close();
    } catch (const vesk::VeskError& e) {
        std::fprintf(stderr, "vesk-makedb: %d %s\n", e.number(), qPrintable(e.description()));
        return 1;
    }
    std::printf("Made %s (schema version %d)\n", qPrintable(path), vesk::Schema::latestVersion());
    return 0;
}
