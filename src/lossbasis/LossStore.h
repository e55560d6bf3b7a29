#pragma once

#include "lossbasis/LossLine.h"

#include <map>
#include <vector>

namespace vesk {

class Recordset;

// The loss-basis lines a report keeps (LossAssess), its print choices and its two texts.
namespace LossStore {

// The report's lines in the order of the sheet: by LossId, then Srno.
std::vector<LossLine> lines(qint32 transactionno);

// Stores every line in one transaction: a line with an id rewrites what changed in its row,
// one without adds a row. The new ids reach the lines only when everything is stored.
// Answers whether anything was written.
bool save(qint32 transactionno, std::vector<LossLine>& lines);

// Deletes one stored line of the report; raises 3021 when the report holds no such line.
void deleteLine(qint32 transactionno, qint64 idNo);

// Deletes every line of the report.
void deleteAll(qint32 transactionno);

// The sum of the stored grand totals, per LossId.
std::map<int, double> grandTotals(qint32 transactionno);

// The stored print choice per LossId: ticked when any line of the basis is.
std::map<int, bool> printChoices(qint32 transactionno);

// Sets the print choice on every line of each basis, in one transaction.
void savePrintChoices(qint32 transactionno, const std::map<int, bool>& choices);

// The two texts and the automatic computation into the report's FinalSheet2 record.
void saveTexts(Recordset& finalPage2, const QString& header, const QString& footer, bool automatic);

} // namespace LossStore
} // namespace vesk
