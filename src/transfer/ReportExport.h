#pragma once

#include "transfer/TransferKind.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vesk {

class Connection;

// Writes one saved report into a transfer file, all or nothing: the file is made from the
// template as a work file beside the target and filled in one transaction (the report's rows of
// every table of its kind, and its photographs' pictures); then the work file replaces the
// target in one rename, and only then are the report's ExportId and IsExported set. A failure
// before the rename leaves no file, the flags as they were, and an earlier file of that name
// as it was.
namespace ReportExport {

// Called after each table and each photograph: steps done, of all.
using Progress = std::function<void(int done, int total)>;

struct ExportResult
{
    int photos = 0;            // photographs whose pictures the file carries
    QStringList photosLeftOut; // file names of the photo rows exported without their picture
};

ExportResult write(Connection& db, const TransferKind& kind, qint32 transactionno, const QString& path,
                   const Progress& progress = {});

// The proposed file name: the kind, the report number and its year ("FINAL_Report_12_2026").
QString proposedFileName(Connection& db, const TransferKind& kind, qint32 transactionno);

// The work file of an export to `path`.
QString workPath(const QString& path);

} // namespace ReportExport
} // namespace vesk
