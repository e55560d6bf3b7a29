/*
 * Fills a test database with known master rows and reads tables, grids and the focus back for the
 * checks. The single-row functions bind their values and write through the shared connection of
 * DbCon, so MasterFolder connects first and then adds the base rows. addMoreMasterRows goes on top
 * for tests that need it, and its rates refer to models from the base rows. Keys and insertion
 * order are relied on by the tests, so a new row belongs at the end of its group.
 */
#include "MasterFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/grid/VeskGrid.h"

#include <QSqlQuery>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace vesk::test {

void addCompany(int code, const QString& name)
{
    DbCon().execute(QStringLiteral("INSERT INTO Companymaster (CompanyName, Companycode) VALUES (?, ?)"),
                    {name, code});
}

void addOffice(int key, int company, const QString& code, const QString& brdiv, const QString& address1,
               const QString& city, const QString& state)
{
    // BranchAddress2 is stored as empty text, not NULL. The caller gives the key, so a test can
    // refer to an office by number.
    DbCon().execute(QStringLiteral("INSERT INTO Companysub (BranchCode, BRDIV, BranchAddress1, BranchAddress2, "
                                   "CompanyCode, Branchautocode, City, state) VALUES (?, ?, ?, '', ?, ?, ?, ?)"),
                    {code, brdiv, address1, company, key, city, state});
}

void addReportOnOffice(int transactionno, int office)
{
    // One row with the office's key is enough to make the office count as used by a report.
    DbCon().execute(QStringLiteral("INSERT INTO PolicyMaster (Transactionno, Branchautocode) VALUES (?, ?)"),
                    {transactionno, office});
}

void addMake(int makeno, const QString& name)
{
    DbCon().execute(QStringLiteral("INSERT INTO Make (Make, Makeno) VALUES (?, ?)"), {name, makeno});
}

void addModel(int modlno, int makeno, const QString& name)
{
    // The values follow the column list, make before model, while the parameters come model first.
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

void addPartLabour(const QString& name, const QString& type, const QString& description)
{
    // Description is bound before Type, the other way round from the parameters. No key is given:
    // the database numbers the rows, and addRate refers to those numbers.
    DbCon().execute(QStringLiteral("INSERT INTO AssSpairpartLabour (PartLabour, Description, Type) VALUES (?, ?, ?)"),
                    {name, description, type});
}

void addRate(int partLabourId, int modlno, double estimate, double assessed)
{
    DbCon().execute(QStringLiteral("INSERT INTO Assessmentschedule (partlabourid, modlno, estimaters, assessedrs) "
                                   "VALUES (?, ?, ?, ?)"),
                    {partLabourId, modlno, estimate, assessed});
}

void addSubGroup(const QString& name, int groupcode, const QString& sparlab, const QString& kind)
{
    // The code is left to the table, which hands out 14 after the thirteen delivered rows.
    DbCon().execute(QStringLiteral("INSERT INTO AssesmentGroup2 (SubgroupName, Groupcode, Sparlab, SubGroup) "
                                   "VALUES (?, ?, ?, ?)"),
                    {name, groupcode, sparlab, kind});
}

void addAssessmentRemark(const QString& text, bool delitm)
{
    DbCon().execute(QStringLiteral("INSERT INTO AssessmentRemark (AsmtRemark, DELITM) VALUES (?, ?)"), {text, delitm});
}

void addStockRemark(const QString& text)
{
    DbCon().execute(QStringLiteral("INSERT INTO RemarkMaster (Remark) VALUES (?)"), {text});
}

void addSpotHeading(const QString& heading)
{
    DbCon().execute(QStringLiteral("INSERT INTO SpotMaster1 (Heading) VALUES (?)"), {heading});
}

void addSpotSentence(int headingNumber, const QString& text)
{
    DbCon().execute(QStringLiteral("INSERT INTO SpotMaster2 (particuler, HeadingNumber) VALUES (?, ?)"),
                    {text, headingNumber});
}

void addKindHeading(const QString& kind, int defaSrno, const QString& heading)
{
    // The kind goes into Shiftto. DefaSrno counts within a kind: FIR has 1 and 2, and ENG starts
    // at 1 again.
    DbCon().execute(QStringLiteral("INSERT INTO HeadingMaster (Heading, Shiftto, DefaSrno) VALUES (?, ?, ?)"),
                    {heading, kind, defaSrno});
}

void addSurveyor(const QString& name, const QString& city, const QString& mobile)
{
    DbCon().execute(QStringLiteral("INSERT INTO Surveyors (Surname, address, city, phone, phone2, mobile, emaill) "
                                   "VALUES (?, 'Ring Road', ?, '0261-2345678', '', ?, '')"),
                    {name, city, mobile});
}

void addValuationGroup(int groupId, const QString& name)
{
    DbCon().execute(QStringLiteral("INSERT INTO GroupMaster (GroupID, Groupnm) VALUES (?, ?)"), {groupId, name});
}

void addValuationTables()
{
    // IF NOT EXISTS lets this be called when the tables are already there. The integer primary
    // keys number themselves, so addValuationUse needs to give only the group.
    DbCon().execute(QStringLiteral("CREATE TABLE IF NOT EXISTS ValuationFormat (Srno INTEGER PRIMARY KEY, GrouPiD INTEGER)"));
    DbCon().execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS ValuationTransaction (Id INTEGER PRIMARY KEY, GrouPiD INTEGER)"));
}

void addValuationUse(const QString& table, int groupId)
{
    // A table name cannot be a bound parameter, so it is joined into the text; the table must have
    // a GrouPiD column.
    DbCon().execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (GrouPiD) VALUES (?)"), {groupId});
}

void showActive(QWidget& window)
{
    window.show();
    // QApplication::focusWidget answers for the active window, so without this step focusName
    // could come back empty.
    QApplication::setActiveWindow(&window);
}

QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    // A focused widget without an object name also gives an empty string.
    return focus ? focus->objectName() : QString();
}

void addMoreMasterRows()
{
    // The whole batch shares one transaction, ended by the commit at the bottom; a row added below
    // that commit would fall outside it.
    Transaction fixture;
    // The order sets the keys: Front Bumper becomes 1 and Bonnet 3, the numbers the rates below
    // use.
    addPartLabour(QStringLiteral("Front Bumper"), QStringLiteral("F"), QStringLiteral("Plastic, painted"));
    addPartLabour(QStringLiteral("Head Lamp Assy. RH"), QStringLiteral("G"));
    addPartLabour(QStringLiteral("Bonnet"), QStringLiteral("M"));
    addPartLabour(QStringLiteral("Denting Bonnet"), QStringLiteral("L"));
    addRate(1, 1, 3250, 2900); // Front Bumper on Swift VXi
    addRate(1, 2, 2100, 1850); // on Alto 800
    addRate(1, 4, 6400, 6100); // on Creta SX (another make)
    // Bonnet on Swift VXi. Parts 2 and 4 get no rate at all.
    addRate(3, 1, 7800, 7200);
    addSubGroup(QStringLiteral("Wheel Alignment"), 2, QStringLiteral("(LABOUR)"), QStringLiteral("Fiting")); // 14
    addAssessmentRemark(QStringLiteral("Broken"), false);
    addAssessmentRemark(QStringLiteral("Not Related To Accident"), true);
    addAssessmentRemark(QStringLiteral("Dent & Scratches"), false);
    addStockRemark(QStringLiteral("The vehicle was inspected in the presence of the insured."));
    addStockRemark(QStringLiteral("Salvage to be retained by the insured at the assessed value."));
    addSpotHeading(QStringLiteral("Front Side"));
    addSpotHeading(QStringLiteral("Left Side"));
    addSpotHeading(QStringLiteral("Cabin"));
    // Headings count in insertion order: 1 is Front Side, 2 is Left Side. Cabin, 3, stays without
    // a sentence.
    addSpotSentence(1, QStringLiteral("Front bumper broken"));
    addSpotSentence(1, QStringLiteral("Bonnet dented at front edge"));
    addSpotSentence(2, QStringLiteral("LH front door pressed"));
    addKindHeading(QStringLiteral("FIR"), 1, QStringLiteral("Cause of Fire"));
    addKindHeading(QStringLiteral("FIR"), 2, QStringLiteral("Extent of Loss"));
    addKindHeading(QStringLiteral("ENG"), 1, QStringLiteral("Description of Machine"));
    addSurveyor(QStringLiteral("R. K. Desai"), QStringLiteral("Surat"), QStringLiteral("9825012345"));
    addSurveyor(QStringLiteral("M. J. Shah"), QStringLiteral("Vadodara"), QStringLiteral("9879054321"));
    addValuationGroup(1, QStringLiteral("Body"));
    addValuationGroup(2, QStringLiteral("Engine"));
    addValuationGroup(3, QStringLiteral("Accessories"));
    fixture.commit();
}

void addMasterRows()
{
    Transaction fixture;
    // The codes jump from 2 to 7, so a code cannot be mistaken for a row position, and the next
    // new company gets 8, not 4.
    addCompany(1, QStringLiteral("The New India Assurance Co. Ltd."));
    addCompany(2, QStringLiteral("National Insurance Co. Ltd."));
    addCompany(7, QStringLiteral("United India Insurance Co. Ltd."));
    // Offices 1 and 2 belong to company 1, offices 3 and 4 to company 7. Company 2 has none, which
    // gives the tests an empty office list.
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
    // The apostrophe shows up any statement that joins a name in without escaping it.
    addPlace(QStringLiteral("O'Neil Body Works"), QStringLiteral("No"));
    addListEntry(QStringLiteral("Typeofbody"), QStringLiteral("Saloon"));
    addListEntry(QStringLiteral("Typeofbody"), QStringLiteral("Hatchback"));
    addListEntry(QStringLiteral("Typeofbody"), QStringLiteral("Pick-up van"));
    // A second field name in the same table: reading one list has to filter by FieldName.
    addListEntry(QStringLiteral("Colour"), QStringLiteral("Red"));
    fixture.commit();
}

QStringList columnValues(const QString& table, const QString& column, const QString& orderBy)
{
    QStringList values;
    // The names are joined in as text, so they must be valid SQL. Duplicates are kept, and a NULL
    // reads as an empty string.
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table
                                + QStringLiteral(" ORDER BY ") + orderBy);
    // The query stands before its first row, so next comes before the first read; no rows gives an
    // empty list.
    while (q.next())
        values << q.value(0).toString();
    return values;
}

int countOf(const QString& sql)
{
    // A result that is not a number reads as 0, the same as a true count of zero.
    return DbCon().scalar(sql).toInt();
}

QStringList gridColumn(const VeskGrid& grid, int col)
{
    QStringList texts;
    // List index 0 is the first row below the heading: with one fixed row, index 12 is grid row
    // 13.
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        texts << grid.textMatrix(row, col);
    return texts;
}

MasterFolder::MasterFolder()
{
    // The inserts go through DbCon, so the connection has to be open before them.
    m_folder.connect();
    addMasterRows();
}

void clickCell(VeskGrid& grid, int row, int col)
{
    grid.showCell(row, col);
    // cellRect is in the grid's coordinates, but the click goes to the viewport of its inner view,
    // so the point is mapped across. It is read after showCell, since scrolling moves the cell.
    const QPoint centre = grid.cellRect(row, col).center();
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, grid.view()->viewport()->mapFrom(&grid, centre));
}

} // namespace vesk::test
