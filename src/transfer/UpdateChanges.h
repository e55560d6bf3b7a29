#pragma once

#include "transfer/ReportImport.h"

#include <QStringList>

namespace vesk {

class Connection;

// What an update against a local report changes that the transfer file does not hold as the
// local report does: another insured or vehicle, another office, a fee bill removed or
// changed (and the receipt recorded against it), another assessed total. Each in words, for
// the question asked before the update; none when the file holds the report as it is here.
namespace UpdateChanges {

QStringList of(Connection& db, const TransferContents& file, const ImportChoice& choice, qint32 target);

// The update's question: the plain one when nothing of the above changes.
QString question(const QStringList& changes);

} // namespace UpdateChanges
} // namespace vesk
