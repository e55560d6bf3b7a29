// Makes the empty transfer file the exports start from, when it is missing.

#include "platform/core/VeskError.h"
#include "transfer/TransferFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

// Exits with 0 when the template exists or was made, 1 when making it throws a VeskError, and 2
// for a wrong number of arguments.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: vesk-maketransfer <path of the transfer template>\n");
        return 2;
    }
    // An existing file is left as it is, so running this again succeeds without replacing it.
    if (QFileInfo::exists(args.at(1)))
        return 0;
    try {
        vesk::TransferFile::createTemplate(args.at(1));
    } catch (const vesk::VeskError& e) {
        std::fprintf(stderr, "vesk-maketransfer: %d %s\n", e.number(), qPrintable(e.description()));
        return 1;
    }
    return 0;
}
