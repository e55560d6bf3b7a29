#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace vesk {

// The search of earlier motor spot reports whose damage lines a report may take over: spot
// reports with their vehicle row and a known insurer, narrowed to those whose field of the
// chosen criterion contains the typed word (letter case ignored).
namespace SpotReportSearch {

enum class Criterion { ReportNumber, VehicleNumber, InsuredName, PolicyNumber, ReportDate };

// The criteria's texts, in the order of the criterion list.
const QStringList& criterionTexts();

// The result's field names, which the list shows as its headings: Transactionno,
// Report_No, PolicyNo, RegistereNo, ReportDate, INSURED, INSUREDADDRESS, CompanyName.
const QStringList& fields();

struct Query
{
    QString sql;
    QVariantList params;
};

// An empty word narrows nothing. The report date is matched in its "dd/mm/yyyy" form.
Query query(Criterion criterion, const QString& word);

// The rows of the query, each cell as the list shows it (a date as "dd/mm/yyyy").
QList<QStringList> rows(Criterion criterion, const QString& word);

} // namespace SpotReportSearch

} // namespace vesk
