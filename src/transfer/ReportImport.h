#pragma once

#include "transfer/TransferCheck.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace vesk {

class Connection;

// The local masters a transfer file's report is to name, chosen in the import window.
struct ImportChoice
{
    qint32 company = 0;
    qint32 office = 0;
    qint32 make = 0;  // 0 for a kind without a vehicle
    qint32 model = 0;
};

struct ImportResult
{
    qint32 transactionno = 0;
    // On update of a motor report: the registration the local report had and the file's.
    QVariant replacedRegistration;
    QVariant importedRegistration;
    // Photographs whose pictures were placed in the report's photo folder, and the file names
    // of those that came without one.
    int photos = 0;
    QStringList photosLeftOut;
    bool vehicleDiffers() const
    {
        return !replacedRegistration.isNull() && !importedRegistration.isNull()
            && replacedRegistration.toString() != importedRegistration.toString();
    }
};

// Copies the report of a checked transfer file (TransferCheck) attached to the connection
// into the local database in one transaction: every row by column name, the report under the
// target number, the insurer, office, make and model as chosen, row numbers given anew and the
// links that point at them mapped (an assessment line's bill-check lines, a narrative's
// headings, matched to local headings by text and kind or added), the photo folder names the
// target's own, the photographs' pictures placed in it (PhotoTransfer). A failure rolls
// everything back, the pictures placed included, and rises with the first error.
namespace ReportImport {

// Called after each table and each photograph: steps done, of all.
using Progress = std::function<void(int done, int total)>;

// The step an import is at, so that a failure can be told under the step's own title.
enum class Step { Prepare, ReplaceRows, UpdateReport, MergeHeadings, CopyRows };

// Adds the report under the next free number, with no receipt.
ImportResult add(Connection& db, const TransferContents& file, const ImportChoice& choice, const Progress& progress = {},
                 Step* step = nullptr);
// Replaces the rows of a local report of the same kind, which keeps its number, its receipt
// and whether it is closed.
ImportResult update(Connection& db, const TransferContents& file, const ImportChoice& choice, qint32 target,
                    const Progress& progress = {}, Step* step = nullptr);

} // namespace ReportImport
} // namespace vesk
