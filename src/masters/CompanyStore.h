#pragma once

#include <QString>
#include <optional>

namespace vesk {

class Recordset;

// The fields of one insurer's office (a Companysub row) as the office boxes hold them.
struct OfficeFields
{
    QString branchCode;
    QString brdiv;
    QString address1;
    QString address2;
    QString city;
    QString state;
};

// Insurers (Companymaster) and their offices (Companysub): the queries of their lists and
// the writes of the insurer master. Every value is bound; each write is one transaction.
namespace CompanyStore {

// What a refused save says; the window shows the same words.
inline const QString NoCompanyName = QStringLiteral("Please Enter Insurance Company Name ");
inline const QString NoBranchCode = QStringLiteral("Please Enter BranchCode ! ");
inline const QString NoBranchDivision = QStringLiteral("Please Select Branch Division ! ");
inline const QString NoCompany = QStringLiteral("Please Select Company Name ....");

// All companies by name, every column as stored (name, then key).
void openCompanies(Recordset& rs);
// The offices of one company in stored order, with the list's headings.
void openOffices(Recordset& rs, qint64 companycode);
// The offices of one company whose field (the search list's item: "Branchcode", "Address"
// or "City") contains the word, letter case ignored, by code; with any other item all its
// offices, unordered.
void openOfficeSearch(Recordset& rs, qint64 companycode, const QString& searchField, const QString& word);

// Adds a company (code 0: the highest code plus one) or renames one; returns its code. A
// name of blanks only is refused (3314).
qint64 saveCompany(qint64 companycode, const QString& name);

// The stored fields of an office (null fields as empty texts); nothing when the key has none.
std::optional<OfficeFields> readOffice(qint64 branchautocode);

// Whether an office of the company already has this code, letter case ignored in every
// script.
bool officeCodeExists(qint64 companycode, const QString& branchCode);

// Adds an office (key 0: the highest key over all offices plus one) or rewrites one, under
// the company; returns its key. A code or kind of blanks only (3314) and a company that
// does not exist (3201) are refused.
qint64 saveOffice(qint64 branchautocode, qint64 companycode, const OfficeFields& office);

// The reports (PolicyMaster rows) that name the office.
int officeUseCount(qint64 branchautocode);
void deleteOffice(qint64 branchautocode);

// The office as a pick hands it back: code, two blanks, kind, address and city.
QString officeLine(const OfficeFields& office);

} // namespace CompanyStore
} // namespace vesk
