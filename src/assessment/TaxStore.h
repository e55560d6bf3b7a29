#pragma once

#include "assessment/TaxRow.h"

#include <QList>
#include <optional>

namespace vesk {

class Recordset;

// The SQL of the taxes of a report: the shipped tax kinds (TaxMaster), the assessment set
// (AssTaxTran), the bill-check set (FBCTaxTrn), the copies of rates in the stored lines and
// the tax fields of the report's FinalSheet2 row. Every value travels as a parameter.
namespace TaxStore {

// Every TaxMaster row in ascending TaxType.
QList<TaxRow> taxKinds();

// The report's assessment set in stored order; empty when it has none.
QList<TaxRow> assessmentSet(qint32 transactionno);
// The report's assessment set without the unlisted type, in ascending TaxType.
QList<TaxRow> assessmentListed(qint32 transactionno);
// Writes every row under its type: a stored kind of that type is rewritten, a missing one added.
void saveAssessmentSet(qint32 transactionno, const QList<TaxRow>& rows);
// The report's assessment kind of a type.
std::optional<TaxRow> assessmentTax(qint32 transactionno, qint32 taxType);

// The report's bill-check set in stored order, with its ids.
QList<TaxRow> billcheckSet(qint32 transactionno);
// The report's bill-check set without the unlisted type, in stored order.
QList<TaxRow> billcheckListed(qint32 transactionno);
// Writes every row: the report's row of its id is rewritten, a row without one (or whose id
// is not the report's) is added. Returns each row's id, in the order given.
QList<qint64> saveBillcheckSet(qint32 transactionno, const QList<TaxRow>& rows);
// The report's bill-check kind of a type; none when the set has no row of it.
std::optional<TaxRow> billcheckTax(qint32 transactionno, qint32 taxType);

// The report's stored lines without a tax type take their group's type (a spare part
// `partType`, any other line `otherType`).
void typeUntypedAssessmentLines(qint32 transactionno, qint32 partType, qint32 otherType);

// The rates and description of a kind into the report's stored lines of its type.
void updateAssessmentLines(qint32 transactionno, const TaxRow& tax);
void updateBillcheckLines(qint32 transactionno, const TaxRow& tax);

// The tax fields of the report's open FinalSheet2 record from the set's rows at the
// positions of TaxPosition (rows[0] is position 1); a missing position writes nothing.
void writeAssessmentFields(Recordset& finalPage2, const QList<TaxRow>& rows);
void writeBillcheckFields(Recordset& finalPage2, const QList<TaxRow>& rows);

} // namespace TaxStore
} // namespace vesk
