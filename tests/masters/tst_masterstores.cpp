/*
 * Checks the stores behind the master windows directly against a database, with no window
 * involved. Nearly all tests go the same way: rows are put in through the fixture or a store's
 * save call, then read back through the store or by plain SQL. In the save calls key 0 adds a row
 * and another key rewrites the row that has it, and the key used is returned. A refused save must
 * raise its error number and leave the tables as they were.
 */
#include "MasterFixture.h"
#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "masters/ComboListStore.h"
#include "masters/CompanyStore.h"
#include "masters/MakeModelStore.h"
#include "masters/MasterLookup.h"
#include "masters/PlaceStore.h"
#include "common/AppState.h"
#include "common/FieldSize.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QSqlQuery>
#include <QTest>

using namespace vesk;

// The rules of the master tables, without their windows.
class TestMasterStores : public QObject
{
    Q_OBJECT

    static QStringList columns(const QString& table)
    {
        QStringList names;
        // cid is a column's position in its table, so the names come back in table order and not
        // by alphabet.
        QSqlQuery q = DbCon().query(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table});
        while (q.next())
            names << q.value(0).toString();
        return names;
    }

private Q_SLOTS:
    // Runs before each test and each data row, so every one starts on a new folder and connection.
    // The tests that expect the first key to be 1 depend on this.
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
    }
    void cleanup() { m_folder.reset(); }

    void tablesKeepTheirStoredOrder_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("Companymaster") << "Companymaster" << QStringList{"CompanyName", "Companycode"};
        QTest::newRow("Companysub") << "Companysub"
                                    << QStringList{"BranchCode", "BRDIV",          "BranchAddress1", "BranchAddress2",
                                                   "CompanyCode", "Branchautocode", "City",           "state"};
        QTest::newRow("Make") << "Make" << QStringList{"Make", "Makeno"};
        QTest::newRow("Model") << "Model" << QStringList{"Makeno", "Modlno", "Model"};
        QTest::newRow("Placeofsurvey") << "Placeofsurvey" << QStringList{"Placeofsurvey", "Placeofsucode", "Shiftto"};
        QTest::newRow("ComboList") << "ComboList" << QStringList{"Srno", "FieldName", "Combolist"};
    }
    void tablesKeepTheirStoredOrder()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, fields);
        QCOMPARE(columns(table), fields);
    }

    // The key is text and counts as 0 whenever it gives no positive number: empty, letters or
    // negative. Blanks around a number are ignored. 2147483648 is one more than a 32-bit int
    // holds, so the result must stay a 64-bit value all the way.
    void lookupKeyCountsAsNumber_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("number");
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("company") << "7" << qint64(7);
        QTest::newRow("blanks") << " 12 " << qint64(12);
        QTest::newRow("past 32 bits") << "2147483648" << qint64(2147483648);
        QTest::newRow("not a number") << "abc" << qint64(0);
        QTest::newRow("negative") << "-3" << qint64(0);
    }
    void lookupKeyCountsAsNumber()
    {
        QFETCH(QString, key);
        QFETCH(qint64, number);
        LookupKey = key;
        QCOMPARE(lookupKeyNumber(), number);
    }

    // The take calls return the text and empty the shared variable behind it, so a lookup's result
    // cannot be picked up a second time by a later caller.
    void takingHandsBackOnce()
    {
        LookupText = QStringLiteral("Swift");
        LookupValue = QStringLiteral("4");
        QCOMPARE(takeLookupText(), QStringLiteral("Swift"));
        QCOMPARE(takeLookupValue(), QStringLiteral("4"));
        QVERIFY(LookupText.isEmpty());
        QVERIFY(LookupValue.isEmpty());
    }

    // With keys 1 and 2 in use, deleting office 2 leaves 1 as the highest, so the next office gets
    // 2 again. Places behave differently, see placesAreRewrittenByKey. The last save passes key 2
    // and so renames the second company instead of adding a third.
    void companyAndOfficeKeysAreHighestPlusOne()
    {
        QCOMPARE(CompanyStore::saveCompany(0, QStringLiteral("First")), 1);
        QCOMPARE(CompanyStore::saveCompany(0, QStringLiteral("Second")), 2);
        const OfficeFields office{QStringLiteral("B1"), QStringLiteral("Branch Office"), {}, {}, {}, {}};
        QCOMPARE(CompanyStore::saveOffice(0, 2, office), 1);
        QCOMPARE(CompanyStore::saveOffice(0, 1, office), 2); // counted over every company
        CompanyStore::deleteOffice(2);
        QCOMPARE(CompanyStore::saveOffice(0, 1, office), 2); // a deleted highest key comes again
        QCOMPARE(CompanyStore::saveCompany(2, QStringLiteral("Renamed")), 2);
        QCOMPARE(test::columnValues("Companymaster", "CompanyName", "Companycode"),
                 (QStringList{"First", "Renamed"}));
    }

    // A key other than 0 that no row has is an error and never turns into an insert. The office
    // gets an existing company, so the missing key 99 is the only thing wrong with it, and the
    // count of 0 shows that nothing was added in its place.
    void rewritingAMissingRowIsRefused()
    {
        test::addCompany(1, QStringLiteral("First"));
        const OfficeFields office{QStringLiteral("B1"), QStringLiteral("Branch Office"), {}, {}, {}, {}};
        QVERIFY_VESK_ERROR(CompanyStore::saveOffice(99, 1, office), ErrNo::NoCurrentRecord);
        QVERIFY_VESK_ERROR(MakeModelStore::saveMake(5, QStringLiteral("X")), ErrNo::NoCurrentRecord);
        QVERIFY_VESK_ERROR(PlaceStore::savePlace(5, QStringLiteral("X"), QStringLiteral("No")),
                           ErrNo::NoCurrentRecord);
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM Companysub").toInt(), 0);
    }

    // The line is code, two blanks, name, blank, first address line, blank, city. An empty city
    // drops no separator, so the line then ends in a blank. The second address line, here
    // "ignored", does not appear.
    void officeLineKeepsItsSeparators_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("line");
        QTest::newRow("full") << "Anand" << "121301  Branch Office Station Road Anand";
        QTest::newRow("no city") << "" << "121301  Branch Office Station Road ";
    }
    void officeLineKeepsItsSeparators()
    {
        QFETCH(QString, city);
        QFETCH(QString, line);
        const OfficeFields office{QStringLiteral("121301"), QStringLiteral("Branch Office"),
                                  QStringLiteral("Station Road"), QStringLiteral("ignored"), city, {}};
        QCOMPARE(CompanyStore::officeLine(office), line);
    }

    // The check looks only inside the company passed: 121300 is taken in company 1 but free in
    // company 7. It compares the whole code, so the shorter 12130 is not found, and quotes in the
    // text are compared as characters and not read as SQL.
    void officeCodeIsRepeatedOnlyInOtherCompanies()
    {
        test::addMasterRows();
        QVERIFY(CompanyStore::officeCodeExists(1, QStringLiteral("121300")));
        QVERIFY(!CompanyStore::officeCodeExists(7, QStringLiteral("121300")));
        QVERIFY(!CompanyStore::officeCodeExists(1, QStringLiteral("12130")));
        QVERIFY(!CompanyStore::officeCodeExists(1, QStringLiteral("' OR '1'='1")));
    }

    // The second argument is the office: two reports on office 3 give a count of 2, and office 4,
    // which no report names, gives 0.
    void officeUseCountsReportsOnly()
    {
        test::addMasterRows();
        test::addReportOnOffice(1, 3);
        test::addReportOnOffice(2, 3);
        QCOMPARE(CompanyStore::officeUseCount(3), 2);
        QCOMPARE(CompanyStore::officeUseCount(4), 0);
    }

    // The word may stand anywhere in the field, so "04" finds both 060400 and 060411. As a LIKE
    // wildcard "%" would match each city, so its empty result shows that it is searched for as a
    // plain character. A field the search does not know filters nothing and lists all of the
    // company's offices.
    void officeSearchMatchesWordsAsCharacters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("code") << "Branchcode" << "04" << QStringList{"060400", "060411"};
        QTest::newRow("address, any case") << "Address" << "mill" << QStringList{"060411"};
        QTest::newRow("city") << "City" << "Nadiad" << QStringList{"060411"};
        QTest::newRow("percent is a character") << "City" << "%" << QStringList{};
        QTest::newRow("underscore is a character") << "Branchcode" << "_" << QStringList{};
        QTest::newRow("other field: no filter") << "Phone" << "zzz" << QStringList{"060400", "060411"};
    }
    void officeSearchMatchesWordsAsCharacters()
    {
        QFETCH(QString, field);
        QFETCH(QString, word);
        QFETCH(QStringList, codes);
        test::addMasterRows();
        Recordset rs;
        CompanyStore::openOfficeSearch(rs, 7, field, word);
        QStringList found;
        // moveFirst() runs even when nothing was found; the count is then checked before a row is
        // read, which the two wildcard rows need, as they find no office.
        for (rs.moveFirst(); rs.recordCount() > 0 && !rs.eof(); rs.moveNext())
            found << rs.text("BranchCode");
        QCOMPARE(found, codes);
    }

    void duplicateMakeIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("same") << "Tata Motors";
        QTest::newRow("other case") << "TATA MOTORS";
    }
    // Key 0 tries to add the name and key 1 tries to rename a make to it. Both must be refused
    // whatever the letter case, and the three stored names must stay as they were.
    void duplicateMakeIsRefused()
    {
        QFETCH(QString, name);
        test::addMasterRows();
        QVERIFY_VESK_ERROR(MakeModelStore::saveMake(0, name), ErrNo::DuplicateKey);
        QVERIFY_VESK_ERROR(MakeModelStore::saveMake(1, name), ErrNo::DuplicateKey);
        QCOMPARE(test::columnValues("Make", "Make", "Makeno"),
                 (QStringList{"Maruti Suzuki", "Tata Motors", "Hyundai"}));
    }

    // The first model of make 2 gets key 2 because make 1 already used 1. Saving model 1 with make
    // 2 moves it there under its old key, so both rows end up under make 2.
    void modelKeysCountOverAllMakes()
    {
        QCOMPARE(MakeModelStore::saveMake(0, QStringLiteral("Make A")), 1);
        QCOMPARE(MakeModelStore::saveMake(0, QStringLiteral("Make B")), 2);
        QCOMPARE(MakeModelStore::saveModel(0, 1, QStringLiteral("A1")), 1);
        QCOMPARE(MakeModelStore::saveModel(0, 2, QStringLiteral("B1")), 2);
        QCOMPARE(MakeModelStore::saveModel(1, 2, QStringLiteral("A1 moved")), 1);
        QCOMPARE(test::columnValues("Model", "Makeno || ':' || Model", "Modlno"),
                 (QStringList{"2:A1 moved", "2:B1"}));
    }

    void textIsStoredExactly_data()
    {
        QTest::addColumn<QString>("text");
        // This sample is 18 characters long and goes into every office field. The second of those
        // fields refuses 19, as overlongValuesAreRefusedBeforeWriting shows, so a longer sample
        // would fail on its length.
        QTest::newRow("apostrophe") << "O'Brien's \"Garage\"";
        QTest::newRow("unicode") << QStringLiteral("Śrī मोटर्स ₹ Ḡ");
        QTest::newRow("blanks around") << "  Tata  ";
    }
    void textIsStoredExactly()
    {
        QFETCH(QString, text);
        // The cut keeps the name within its column, but the comparison below expects the whole
        // text, so each sample has to fit CompanyName anyway.
        const qint64 company = CompanyStore::saveCompany(0, text.left(fieldSize("Companymaster", "CompanyName")));
        const qint64 office = CompanyStore::saveOffice(0, company, OfficeFields{text, text, text, text, text, text});
        const qint64 make = MakeModelStore::saveMake(0, text);
        MakeModelStore::saveModel(0, make, text);
        PlaceStore::savePlace(0, text, QStringLiteral("Yes"));
        ComboListStore::saveEntry(0, text, text);
        QCOMPARE(test::columnValues("Companymaster", "CompanyName", "Companycode"), QStringList{text});
        QCOMPARE(CompanyStore::readOffice(office)->address1, text);
        // The only office carrying this code belongs to the company passed, so the check finds a
        // company's own offices.
        QVERIFY(CompanyStore::officeCodeExists(company, text));
        QCOMPARE(test::columnValues("Make", "Make", "Makeno"), QStringList{text});
        QCOMPARE(test::columnValues("Model", "Model", "Modlno"), QStringList{text});
        QCOMPARE(test::columnValues("Placeofsurvey", "Placeofsurvey", "Placeofsucode"), QStringList{text});
        Recordset rs;
        ComboListStore::openList(rs, text);
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.text("Combolist"), text);
    }

    // Each call has one value that is too long: 51 characters for a company name, 19 for an office
    // name, four for a place's Yes or No, 151 for a list entry. The refusal must come before the
    // insert.
    void overlongValuesAreRefusedBeforeWriting()
    {
        QVERIFY_VESK_ERROR(CompanyStore::saveCompany(0, QString(51, u'x')), ErrNo::FieldTooSmall);
        test::addCompany(1, QStringLiteral("First")); // the office's insurer
        const OfficeFields office{QStringLiteral("B1"), QString(19, u'x'), {}, {}, {}, {}};
        QVERIFY_VESK_ERROR(CompanyStore::saveOffice(0, 1, office), ErrNo::FieldTooSmall);
        QVERIFY_VESK_ERROR(PlaceStore::savePlace(0, QStringLiteral("P"), QStringLiteral("Yess")),
                           ErrNo::FieldTooSmall);
        QVERIFY_VESK_ERROR(ComboListStore::saveEntry(0, QStringLiteral("F"), QString(151, u'x')),
                           ErrNo::FieldTooSmall);
        // The sum over the four tables is 1 for the company added by the fixture above. A refused
        // value that had been written all the same would raise it.
        QCOMPARE(DbCon().scalar("SELECT (SELECT COUNT(*) FROM Companymaster) + (SELECT COUNT(*) FROM Companysub) "
                                "+ (SELECT COUNT(*) FROM Placeofsurvey) + (SELECT COUNT(*) FROM ComboList)")
                     .toInt(),
                 1);
    }

    // Two places may share a name, so a rewrite has to go by key: only row 4 changes, and the
    // other Patel Auto Garage keeps its name.
    void placesAreRewrittenByKey()
    {
        test::addMasterRows();
        test::addPlace(QStringLiteral("Patel Auto Garage"), QStringLiteral("Yes")); // a second of that name, key 4
        QCOMPARE(PlaceStore::savePlace(4, QStringLiteral("Patel Auto Garage (Nadiad)"), QStringLiteral("Yes")), 4);
        QCOMPARE(test::columnValues("Placeofsurvey", "Placeofsurvey", "Placeofsucode"),
                 (QStringList{"Shree Ganesh Motors", "Patel Auto Garage", "O'Neil Body Works",
                              "Patel Auto Garage (Nadiad)"}));
        PlaceStore::deletePlace(4);
        QCOMPARE(PlaceStore::savePlace(0, QStringLiteral("New"), QStringLiteral("No")), 5); // counter: 4 never again
    }

    // The list opens sorted by its text, while the table is read by Srno at the end. Entry 1 is
    // the old Saloon: a second Saloon is accepted, renamed to Sedan under its own key, and then
    // entry 1 is deleted. Red belongs to another list and so appears only in the table.
    void listEntriesBelongToTheirList()
    {
        test::addMasterRows();
        Recordset rs;
        ComboListStore::openList(rs, QStringLiteral("Typeofbody"));
        QStringList values;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            values << rs.text("Combolist");
        QCOMPARE(values, (QStringList{"Hatchback", "Pick-up van", "Saloon"}));
        const int key = ComboListStore::saveEntry(0, QStringLiteral("Typeofbody"), QStringLiteral("Saloon"));
        QCOMPARE(ComboListStore::saveEntry(key, QStringLiteral("Typeofbody"), QStringLiteral("Sedan")), key);
        ComboListStore::deleteEntry(1);
        QCOMPARE(test::columnValues("ComboList", "Combolist", "Srno"),
                 (QStringList{"Hatchback", "Pick-up van", "Red", "Sedan"}));
    }

private:
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

// Starts the tests with a core application only, so no widget can be created in this program.
QTEST_GUILESS_MAIN(TestMasterStores)
#include "tst_masterstores.moc"
