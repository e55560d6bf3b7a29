#include "MasterFixture.h"

#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"

#include <QSqlQuery>

namespace vesk::test {

void addCompany(int code, const QString& name)
{
    DbCon().execute(QStringLiteral("INSERT INTO Companymaster (CompanyName, Companycode) VALUES (?, ?)"),
                    {name, code});
}

void addOffice(int key, int company, const QString& code, const QString& brdiv, const QString& address1,
               const QString& city, const QString& state)
{
    DbCon().execute(QStringLiteral("INSERT INTO Companysub (BranchCode, BRDIV, BranchAddress1, BranchAddress2, "
                                   "CompanyCode, Branchautocode, City, state) VALUES (?, ?, ?, '', ?, ?, ?, ?)"),
                    {code, brdiv, address1, company, key, city, state});
}

void addReportOnOffice(int transactionno, int office)
{
    DbCon().execute(QStringLiteral("INSERT INTO PolicyMaster (Transactionno, Branchautocode) VALUES (?, ?)"),
                    {transactionno, office});
}

void addMake(int makeno, const QString& name)
{
    DbCon().execute(QStringLiteral("INSERT INTO Make (Make, Makeno) VALUES (?, ?)"), {name, makeno});
}

void addModel(int modlno, int makeno, const QString& name)
{
    DbCon().execute(QStringLiteral("INSERT INTO Model (Makeno, Modlno, Model) VALUES (?, ?, ?)"),
                    {makeno, modlno, name});
}

void addPlace(const QString& name, const QString& shiftto)
{
    DbCon().execute(QStringLiteral("INSERT INTO Placeofsurvey (Placeofsurvey, Shiftto) VALUES (?, ?)"),
                    {name, shiftto});
}

void addListEntry(const QString& fieldName, const QString& value)
{
    DbCon().execute(QStringLiteral("INSERT INTO ComboList (FieldName, Combolist) VALUES (?, ?)"), {fieldName, value});
}

void addMasterRows()
{
    addCompany(1, QStringLiteral("The New India Assurance Co. Ltd."));
    addCompany(2, QStringLiteral("National Insurance Co. Ltd."));
    addCompany(7, QStringLiteral("United India Insurance Co. Ltd."));
    addOffice(1, 1, QStringLiteral("121300"), QStringLiteral("Divisional Office"),
              QStringLiteral("Jeevan Bharti Bldg, Ashram Road"), QStringLiteral("Ahmedabad"), QStringLiteral("Gujarat"));
    addOffice(2, 1, QStringLiteral("121301"), QStringLiteral("Branch Office"), QStringLiteral("Station Road"),
              QStringLiteral("Anand"), QStringLiteral("Gujarat"));
    addOffice(3, 7, QStringLiteral("060400"), QStringLiteral("Regional Office"), QStringLiteral("Lal Darwaja"),
              QStringLiteral("Ahmedabad"), QStringLiteral("Gujarat"));
    addOffice(4, 7, QStringLiteral("060411"), QStringLiteral("Branch Office"), QStringLiteral("Mill Compound"),
              QStringLiteral("Nadiad"), QStringLiteral("Gujarat"));
    addMake(1, QStringLiteral("Maruti Suzuki"));
    addMake(2, QStringLiteral("Tata Motors"));
    addMake(12, QStringLiteral("Hyundai"));
    addModel(1, 1, QStringLiteral("Swift VXi"));
    addModel(2, 1, QStringLiteral("Alto 800"));
    addModel(3, 2, QStringLiteral("Nexon XZ+"));
    addModel(4, 12, QStringLiteral("Creta SX"));
    addModel(5, 12, QStringLiteral("i20 Asta"));
    addPlace(QStringLiteral("Shree Ganesh Motors"), QStringLiteral("Yes"));
    addPlace(QStringLiteral("Patel Auto Garage"), QStringLiteral("No"));
    addPlace(QStringLiteral("O'Neil Body Works"), QStringLiteral("No"));
    addListEntry(QStringLiteral("Typeofbody"), QStringLiteral("Saloon"));
    addListEntry(QStringLiteral("Typeofbody"), QStringLiteral("Hatchback"));
    addListEntry(QStringLiteral("Typeofbody"), QStringLiteral("Pick-up van"));
    addListEntry(QStringLiteral("Colour"), QStringLiteral("Red"));
}

QStringList columnValues(const QString& table, const QString& column, const QString& orderBy)
{
    QStringList values;
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table
                                + QStringLiteral(" ORDER BY ") + orderBy);
    while (q.next())
        values << q.value(0).toString();
    return values;
}

int countOf(const QString& sql)
{
    return DbCon().scalar(sql).toInt();
}

QStringList gridColumn(const VeskGrid& grid, int col)
{
    QStringList texts;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        texts << grid.textMatrix(row, col);
    return texts;
}

MasterFolder::MasterFolder()
{
    m_folder.connect();
    addMasterRows();
}

} // namespace vesk::test
