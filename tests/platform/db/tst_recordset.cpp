#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QTest>

using namespace vesk;

class TestRecordset : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
    }
    void cleanup() { m_folder.reset(); }

    void reopenClosesEarlierQuery()
    {
        Recordset rs;
        QVERIFY(!rs.isOpen());
        Rssetopen(rs, "SELECT PolicyHeading.* FROM PolicyHeading ORDER BY PolicyCode");
        QCOMPARE(rs.recordCount(), 8);
        QCOMPARE(rs.text("shiftto"), QString("MOT")); // field names without regard to letter case
        Rssetopen(rs, "SELECT Fontsettings.* FROM Fontsettings WHERE PolicyCode = ?", {2});
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.fieldIndex("Shiftto"), -1);
        QCOMPARE(rs.text("Fontnm"), QString("Arial"));
        QVERIFY_VESK_ERROR(rs.value("Shiftto"), ErrNo::FieldNotFound);
    }

    void movesAndNoCurrentRecord()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT PolicyCode FROM PolicyHeading WHERE PolicyCode <= 3 ORDER BY PolicyCode");
        QVERIFY(!rs.bof() && !rs.eof());
        rs.moveLast();
        QCOMPARE(rs.value(0).toInt(), 3);
        rs.moveNext();
        QVERIFY(rs.eof());
        QVERIFY_VESK_ERROR(rs.value(0), ErrNo::NoCurrentRecord);
        QVERIFY_VESK_ERROR(rs.moveNext(), ErrNo::NoCurrentRecord);
        rs.moveFirst();
        rs.movePrevious();
        QVERIFY(rs.bof());
        QVERIFY_VESK_ERROR(rs.value(0), ErrNo::NoCurrentRecord);

        Rssetopen(rs, "SELECT * FROM PolicyMaster");
        QVERIFY(rs.bof() && rs.eof());
        QCOMPARE(rs.recordCount(), 0);
    }

    void findComparesNumbersAndTextsLoosely()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT PolicyHeading.* FROM PolicyHeading ORDER BY PolicyCode");
        QVERIFY(rs.find("PolicyCode", "5")); // a key written as text finds the number
        QCOMPARE(rs.text("Shiftto"), QString("INV"));
        rs.moveFirst();
        QVERIFY(rs.find("shiftto", "fir"));
        QCOMPARE(rs.value("PolicyCode").toInt(), 8);
        rs.moveFirst();
        QVERIFY(!rs.find("Shiftto", "MAR"));
        QVERIFY(rs.eof());
    }

    void addNewTakesGeneratedKeyAndStaysCurrent()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT PolicyHeading.* FROM PolicyHeading");
        rs.addNew();
        rs.setValue("PolicyType", "Marine Survey");
        rs.setValue("Shiftto", "MAR");
        rs.update();
        QCOMPARE(rs.value("PolicyCode").toInt(), 9);
        QCOMPARE(rs.recordCount(), 9);
        rs.setValue("RepNoText", "MR-");
        rs.update();
        QCOMPARE(DbCon().scalar("SELECT RepNoText FROM PolicyHeading WHERE PolicyCode = 9").toString(), QString("MR-"));
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM PolicyHeading").toInt(), 9);
    }

    void editAndDeleteByKey()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT Fontsettings.* FROM Fontsettings ORDER BY PolicyCode");
        QVERIFY(rs.find("PolicyCode", 3));
        rs.setValue("Fontsize", 12);
        rs.setValue("ChBold", true);
        rs.update();
        QCOMPARE(DbCon().scalar("SELECT Fontsize FROM Fontsettings WHERE PolicyCode = 3").toInt(), 12);
        QCOMPARE(DbCon().scalar("SELECT ChBold FROM Fontsettings WHERE PolicyCode = 3").toInt(), 1);
        QCOMPARE(DbCon().scalar("SELECT Fontsize FROM Fontsettings WHERE PolicyCode = 4").toInt(), 10);

        rs.deleteCurrent();
        QCOMPARE(rs.recordCount(), 7);
        QVERIFY_VESK_ERROR(rs.value("Fontsize"), ErrNo::RecordDeleted);
        rs.moveNext();
        QCOMPARE(rs.value("PolicyCode").toInt(), 4);
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM Fontsettings").toInt(), 7);
    }

    void tableWithoutKeyIsUpdatedByItsValues()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT Settings.* FROM Settings");
        rs.setValue("isautosave", true);
        rs.update();
        QCOMPARE(DbCon().scalar("SELECT isautosave FROM Settings").toInt(), 1);
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM Settings").toInt(), 1);
    }

    void valuesAreCheckedBeforeWriting_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("error");
        QTest::newRow("21 characters in Text(20)") << "Reporttext" << QVariant(QString(21, 'x')) << ErrNo::FieldTooSmall;
        QTest::newRow("text in a Long") << "Reportno" << QVariant("twelve") << ErrNo::TypeMismatch;
        QTest::newRow("Long past 32 bits") << "Reportno" << QVariant(qlonglong(1) << 31) << ErrNo::Overflow;
        QTest::newRow("not a date") << "ReportDate" << QVariant("31/02/2026") << ErrNo::TypeMismatch;
        QTest::newRow("text in a Yes/No") << "Issubmit" << QVariant("maybe") << ErrNo::TypeMismatch;
    }

    void valuesAreCheckedBeforeWriting()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(int, error);
        Recordset rs;
        Rssetopen(rs, "SELECT PolicyMaster.* FROM PolicyMaster WHERE Transactionno = ?", {1});
        rs.addNew();
        rs.setValue("Transactionno", 1);
        QVERIFY_VESK_ERROR(rs.setValue(field, value), error);
        rs.cancelUpdate();
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM PolicyMaster").toInt(), 0);
    }

    void storedFormsOfValues()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT PolicyMaster.* FROM PolicyMaster");
        rs.addNew();
        rs.setValue("Transactionno", 5);
        rs.setValue("Reporttext", QString(20, 'x'));    // exactly the width is fine
        rs.setValue("ReportDate", QDate(2026, 3, 1));   // ISO text
        rs.setValue("PeriodFromdate", "01/03/2026");    // typed day/month/year
        rs.setValue("ST", 100.0 / 3.0);                 // single precision
        rs.setValue("Professionalfee", 1234.5);         // whole number, half to even
        rs.setValue("Issubmit", true);
        rs.update();
        QCOMPARE(rs.text("ReportDate"), QString("2026-03-01"));
        QCOMPARE(rs.text("PeriodFromdate"), QString("2026-03-01"));
        QCOMPARE(rs.value("ST").toDouble(), double(float(100.0 / 3.0)));
        QCOMPARE(rs.value("Professionalfee").toInt(), 1234);
        QCOMPARE(rs.value("Issubmit").toInt(), 1);
        QCOMPARE(rs.value("Reciptno").toInt(), 0); // column default read back
    }

    void onlySingleTableQueriesAreUpdatable()
    {
        Recordset rs;
        Rssetopen(rs,
                  "SELECT PolicyHeading.PolicyType, Fontsettings.Fontnm FROM PolicyHeading INNER JOIN Fontsettings ON "
                  "PolicyHeading.PolicyCode = Fontsettings.PolicyCode");
        QVERIFY_VESK_ERROR(rs.setValue("Fontnm", "Tahoma"), ErrNo::NotUpdatable);
        RssetopenReadOnly(rs, "SELECT Fontsettings.* FROM Fontsettings");
        QVERIFY_VESK_ERROR(rs.setValue("Fontnm", "Tahoma"), ErrNo::NotUpdatable);
    }

    void statementThatChangesLeavesRecordsetClosed()
    {
        Recordset rs;
        Rssetopen(rs, "SELECT * FROM Settings");
        Rssetopen(rs, "CREATE TABLE Scratch (a INTEGER)");
        QVERIFY(!rs.isOpen());
        QVERIFY(DbCon().tableExists("scratch"));
    }

    void errorsCarryNumberAndSql()
    {
        Recordset rs;
        try {
            Rssetopen(rs, "SELECT * FROM NoSuchTable");
            QFAIL("no error");
        } catch (const VeskError& e) {
            QCOMPARE(e.number(), ErrNo::TableNotFound);
            QVERIFY(e.description().contains("SELECT * FROM NoSuchTable"));
        }
    }

private:
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

QTEST_GUILESS_MAIN(TestRecordset)
#include "tst_recordset.moc"
