/*
 * Checks the helpers that prepare report layouts and form controls: pointing tables at the
 * database, filling the format list, applying stored fonts and captions, and splitting the width
 * of two fields. The font and caption tests depend on the rows that init() writes, where font code
 * 1 exists and 99 does not. Layout tests build their own DemoReport, change it through a helper
 * and read the objects back, so the expected values mix what the design holds with what the
 * database supplies.
 */
#include "DemoFixture.h"
#include "TestProgramFolder.h"
#include "VeskAsserts.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/ReportFormatter.h"
#include "printing/FormatList.h"
#include "printing/ReportFonts.h"
#include "printing/ReportLocation.h"
#include "printing/SplitFieldWidth.h"
#include "DemoReport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace vesk;
using namespace vesk::report;

class TestReportObjectServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        test::addDemoReport(0);
        // Clears the table first, so that code 1 has just the row added next and code 99 surely
        // has none.
        DbCon().execute("DELETE FROM Fontsettings");
        DbCon().execute("INSERT INTO Fontsettings (PolicyCode, Fontnm, Fontsize) VALUES (1, 'Tahoma', 12)");
        // Covers three cases: a filled caption, an empty one and a name with a quote. The doubled
        // quote is SQL escaping, so the stored name is O'Brien. LblClaimno gets no row on purpose,
        // as the case of a label without a definition.
        DbCon().execute("INSERT INTO SpotFinalMaster (FieldNameS, LeftColum) VALUES ('LblInsurer', 'Insurance Company'),"
                        " ('LblPolicyNo', ''), ('O''Brien', 'Quoted')");
    }
    void cleanup() { m_folder.reset(); }

    void setReportLocationPointsEveryTableAtTheDatabase()
    {
        auto layout = makeLayout<DemoReport>();
        SetReportLocation(*layout);
        const QString file = programPath("Data/VireRava.mdb");
        for (const ReportTable& t : layout->document().tables())
            QCOMPARE(t.location, file);
        // The subreport has a table list of its own, which is checked apart from the main one.
        QCOMPARE(layout->subreport("Subreport4").tables().front().location, file);
        QCOMPARE(ReportFormatter(*layout).run().pageCount(), 1);
    }

    void fillFormatList_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("Bill") << "Bill" << QStringList{"Format 1", "Format 2", "Format 3", "Format 4", "Format 5"};
        QTest::newRow("Rin") << "Rin"
                             << QStringList{"Reinspection Format1", "Reinspection Format2", "Reinspection Format3",
                                            "Reinspection Format4"};
        // The family name is matched with its case, so "bill" gives an empty list just as an
        // unknown family does.
        QTest::newRow("lower case") << "bill" << QStringList{};
        QTest::newRow("other") << "Fee" << QStringList{};
    }

    void fillFormatList()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, entries);
        QComboBox list;
        // The old entry must be gone afterwards, also for a family that has no formats.
        list.addItems({"old"});
        FillFormatList(list, family);
        QStringList shown;
        for (int i = 0; i < list.count(); ++i)
            shown << list.itemText(i);
        QCOMPARE(shown, entries);
        // A filled list has its first entry chosen; an empty combo box reports -1.
        QCOMPARE(list.currentIndex(), entries.isEmpty() ? -1 : 0);
    }

    void applyReportFontsSetsFontsAndLabels()
    {
        auto layout = makeLayout<DemoReport>();
        // Set before the call to show that this font name survives while the size still changes to
        // 12.
        layout->object("NetLoss").font().name = "Rupee Foradian";
        ApplyReportFonts(*layout, 1);
        const ReportObject& field = layout->object("Reporttext");
        QCOMPARE(field.font().name, QString("Tahoma"));
        QCOMPARE(field.font().size, 12);
        // The design size is 10, as the next test shows, so text at 12 may need more height than
        // the field was drawn with.
        QVERIFY(field.canGrow());
        QCOMPARE(layout->object("NetLoss").font().name, QString("Rupee Foradian"));
        QCOMPARE(layout->object("NetLoss").font().size, 12);
        QCOMPARE(layout->object("LblInsurer").text(), QString("Insurance Company"));
        QCOMPARE(layout->object("LblPolicyNo").text(), QString("Policy No."));  // empty label keeps the design
        QCOMPARE(layout->object("LblClaimno").text(), QString("Claim No."));    // no definition row
        QCOMPARE(layout->object("Filename1").font().name, QString("Tahoma"));  // inside the subreport
        QCOMPARE(layout->object("Line1").font().name, QString("Arial"));       // lines are left alone
    }

    // LblInsurer has a stored caption, yet it keeps "Insurer" here: without a font row for the
    // code, the captions are not applied either.
    void applyReportFontsWithoutARowLeavesTheLayout()
    {
        auto layout = makeLayout<DemoReport>();
        ApplyReportFonts(*layout, 99);
        QCOMPARE(layout->object("Reporttext").font().name, QString("Arial"));
        QCOMPARE(layout->object("Reporttext").font().size, 10);
        QCOMPARE(layout->object("LblInsurer").text(), QString("Insurer"));
    }

    void getLeftColumCaption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("label") << "LblInsurer" << "Insurance Company";
        // A missing row reads as an empty caption, the same as a stored empty one, and in both
        // cases the label keeps its designed text.
        QTest::newRow("no row") << "Nothing" << "";
        // The name is passed as it stands, with a single quote, so the lookup itself has to keep
        // it from ending an SQL string early.
        QTest::newRow("quote in the name") << "O'Brien" << "Quoted";
    }

    void getLeftColumCaption()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(GetLeftColumCaption(name), caption);
    }

    void applyControlFont()
    {
        QLineEdit box;
        ApplyControlFont(box, 1);
        QCOMPARE(box.font().family(), QString("Tahoma"));
        QCOMPARE(box.font().pointSize(), 12);
        // Uses the same box again, so Tahoma 12 from the first call is what has to remain.
        ApplyControlFont(box, 99); // no font row: the font stays
        QCOMPARE(box.font().family(), QString("Tahoma"));
        QCOMPARE(box.font().pointSize(), 12);
    }

    void splitFieldWidth_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QRect>("a");
        QTest::addColumn<QRect>("b");
        QTest::addColumn<QRect>("newA");
        QTest::addColumn<QRect>("newB");
        // Side by side, the first field's width is halved: 6000 gives 3000. The second field
        // starts at 1000 + 3000 = 4000 and is 3000 wide, while the first stops 100 short at 2900
        // to leave a gap. The second field's own place and width play no part.
        QTest::newRow("side by side, 6000 at 1000")
            << false << QRect(1000, 0, 6000, 250) << QRect(8000, 0, 2500, 250) << QRect(1000, 0, 2900, 250)
            << QRect(4000, 0, 3000, 250);
        // On top of each other, both fields take the first one's position and the second one's
        // width, 2500.
        QTest::newRow("on top, second 2500 wide")
            << true << QRect(1000, 0, 6000, 250) << QRect(8000, 0, 2500, 250) << QRect(1000, 0, 2500, 250)
            << QRect(1000, 0, 2500, 250);
        QTest::newRow("side by side, 5000 at 0")
            << false << QRect(0, 0, 5000, 250) << QRect(0, 0, 5000, 250) << QRect(0, 0, 2400, 250)
            << QRect(2500, 0, 2500, 250);
    }

    // Three passes in a row give the same places: the split starts from the design each time.
    void splitFieldWidth()
    {
        QFETCH(bool, flag);
        QFETCH(QRect, a);
        QFETCH(QRect, b);
        QFETCH(QRect, newA);
        QFETCH(QRect, newB);
        ReportObject first(ObjectKind::Field, "a"), second(ObjectKind::Field, "b");
        first.setDesignedRect(a);
        second.setDesignedRect(b);
        // Splitting the current place instead of the designed one would shrink the fields on each
        // pass: a first field of 2900 would become 1350 on the second.
        for (int pass = 0; pass < 3; ++pass) {
            SplitFieldWidth(first, second, flag);
            QCOMPARE(first.rect(), newA);
            QCOMPARE(second.rect(), newB);
        }
    }

private:
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

// The combo box and line edit are widgets and need the application object that this macro creates
// before the tests run.
QTEST_MAIN(TestReportObjectServices)
#include "tst_reportobjectservices.moc"
