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

// Field sizes, for the entry boxes.
inline constexpr int CompanyNameSize = 50;
inline constexpr int BranchCodeSize = 50;
inline constexpr int BrdivSize = 18;
inline constexpr int Address1Size = 140;
inline constexpr int Address2Size = 70;
inline constexpr int CitySize = 25;
inline constexpr int StateSize = 20;

// All companies by name, every column as stored (name, then key).
void openCompanies(Recordset& rs);
// The offices of one company in stored order, with the list's headings.
void openOffices(Recordset& rs, int companycode);
// The offices of one company whose field (the search list's item: "Branchcode", "Address"
// or "City") contains the word, by code; with any other item all its offices, unordered.
void openOfficeSearch(Recordset& rs, int companycode, const QString& searchField, const QString& word);

// Adds a company (code 0: the highest code plus one) or renames one; returns its code.
int saveCompany(int companycode, const QString& name);

// The stored fields of an office (null fields as empty texts); nothing when the key has none.
std::optional<OfficeFields> readOffice(int branchautocode);

// Whether an office of the company already has exactly this code (letter case ignored).
bool officeCodeExists(int companycode, const QString& branchCode);

// Adds an office (key 0: the highest key over all offices plus one) or rewrites one, under
// the company; returns its key.
int saveOffice(int branchautocode, int companycode, const OfficeFields& office);

// The reports (PolicyMaster rows) that name the office.
int officeUseCount(int branchautocode);
void deleteOffice(int branchautocode);

// The office as a pick hands it back: code, two blanks, kind, address and city.
QString officeLine(const OfficeFields& office);

} // namespace CompanyStore
} // namespace vesk
