/*
 * Drives the report window for the three kinds MIS, ENG and FIR through its widgets and compares
 * what it shows with what the database holds. Rows that numbering or headings depend on are
 * inserted before a window is opened; the test then types or picks values through the fixture,
 * saves, and either queries the tables or opens the report again. Message boxes are read back from
 * the fixture's script, so a refused save or a failed load is checked by its title and text. The
 * tests share one fixture object, set up and torn down around each run, and global state such as
 * ReportTypeNo.
 */
#include "MiscFixture.h"
#include "WindowGrab.h"
#include "claimreport/ReportHeadingLine.h"
#include "feebill/FeeBillPage.h"
#include "claimreport/HeadingChooser.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/Rtf.h"

#include <QLineEdit>
#include <QTabWidget>

using namespace vesk;

// The miscellaneous, engineering and fire report window: its kinds, numbering, particulars
// page with the insurer, office and period rows, and a report saved and opened again.
class TestMiscReport : public QObject
{
    Q_OBJECT

    test::MiscFixture f;

    // Gives the first column of the first row, or an invalid QVariant when the query finds
    // nothing. An invalid value converts to 0 or an empty string, so the checks that expect 0 use
    // COUNT(*), which does return a row.
    static QVariant stored(const QString& sql, const QVariantList& params = {})
    {
        Recordset rs;
        RssetopenReadOnly(rs, sql, params);
        return rs.eof() ? QVariant() : rs.value(0);
    }

    // Stays outside the private slots, because Qt Test would take a slot there for part of the
    // run. A test that needs one run per kind calls it from its own _data function.
    static void addKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("miscellaneous") << "MIS";
        QTest::newRow("engineering") << "ENG";
        QTest::newRow("fire") << "FIR";
    }

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row, not just once per test function, so
    // the rows of one test do not see each other's reports.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void newReportShowsItsKindAndNumber_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstTab");
        QTest::newRow("miscellaneous") << "MIS" << "Miscellaneous Report" << "&Miscellaneous";
        QTest::newRow("engineering") << "ENG" << "Engineering Report" << "&Engineering";
        QTest::newRow("fire") << "FIR" << "Fire Report" << "&Fire";
    }
    // The next report number is counted within the kind, the transaction number over all kinds.
    // With 11 stored for this kind and 40 for MOT, the report becomes 12, while the transactions 5
    // and 6 lead to 7. The prefix comes from the kind's PolicyHeading row, here changed to FR-,
    // and the year follows the slash.
    void newReportShowsItsKindAndNumber()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QString, firstTab);
        DbCon().execute("UPDATE PolicyHeading SET RepNoText = 'FR-' WHERE Shiftto = ?", {kind});
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno, Reportno, Shiftto) VALUES (5, 11, ?)", {kind});
        // The row of another kind has the highest number in both columns: counting it for the
        // report number would give 41, and leaving it out for the transaction number would give 6.
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno, Reportno, Shiftto) VALUES (6, 40, 'MOT')");
        Macelepolicy* w = f.open(kind);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        // tabText() returns the mnemonic's ampersand as well, so the expected text has to carry
        // it.
        QCOMPARE(w->C1Tab1()->tabText(0), firstTab);
        QCOMPARE(w->headingLine()->reporttext()->text(), "FR-12/" + f.thisYear());
        QCOMPARE(w->headingLine()->reportno()->text(), "12");
        QCOMPARE(w->transactionno(), 7);
    }

    void activationSetsTypeHelpAndTooltip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("typeNo");
        QTest::addColumn<int>("help");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("miscellaneous") << "MIS" << 7 << 95 << "Save Miscellaneous Report MI-1/";
        QTest::newRow("engineering") << "ENG" << 8 << 122 << "Save Engineering Report EN-1/";
        QTest::newRow("fire") << "FIR" << 9 << 30 << "Save Fire Report FI-1/";
    }
    // With no report stored, the number in the tooltip is 1, and the current year is added when
    // comparing because the data rows cannot hold it.
    void activationSetsTypeHelpAndTooltip()
    {
        QFETCH(QString, kind);
        QFETCH(int, typeNo);
        QFETCH(int, help);
        QFETCH(QString, tooltip);
        Macelepolicy* w = f.open(kind);
        // The global is cleared and the window deactivated first. Activating a subwindow that is
        // already active changes nothing, so without these steps the check could pass on what
        // opening had left behind.
        ReportTypeNo = 0;
        f.m_area->setActiveSubWindow(nullptr);
        f.m_area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        QCOMPARE(ReportTypeNo, typeNo);
        QCOMPARE(w->property("HelpContextID").toInt(), help);
        QVERIFY(!f.m_tooltips.isEmpty());
        // The last tooltip is compared, as opening the window may already have recorded one.
        QCOMPARE(f.m_tooltips.last(), tooltip + f.thisYear());
    }

    void kindReadsItsPages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("machineryRows");
        QTest::newRow("miscellaneous") << "MIS" << true;
        QTest::newRow("engineering") << "ENG" << true;
        QTest::newRow("fire") << "FIR" << false;
    }
    // The field name is passed to QVERIFY2 as the message, so a failure tells which row is absent.
    void kindReadsItsPages()
    {
        QFETCH(QString, kind);
        QFETCH(bool, machineryRows);
        Macelepolicy* w = f.open(kind);
        // Every kind has its date of loss, for the policy period's check.
        for (const char* field :
             {"PolicyNo", "Companycode", "SumInsureForDamage", "ReinstementValue", "AssHed", "Dateandtimeofaccident"})
            QVERIFY2(w->fg()->rowOf(QString::fromLatin1(field)) > 0, field);
        // Compared with the expected flag instead of merely verified, so that the fire report
        // fails if it gains these rows, just as the other kinds fail if they lose them.
        QCOMPARE(w->fg()->rowOf("SrnoofDamage") > 0, machineryRows);
        QCOMPARE(w->fg()->rowOf("PersonPresentDurngSurv") > 0, machineryRows);
        // The pairs the grid relies on are neighbours.
        QCOMPARE(w->fg()->rowOf("Branchautocode"), w->fg()->rowOf("Companycode") + 1);
        // The end of the period has to be the very next row after its start, and the office the
        // next after the insurer; a row put between them breaks this test.
        QCOMPARE(w->fg()->rowOf("Periodtodate"), w->fg()->rowOf("PeriodFromdate") + 1);
    }

    void policyNumberFillsInsurerAndOffice_data()
    {
        QTest::addColumn<QString>("policyNo");
        QTest::addColumn<QString>("insurer");
        QTest::addColumn<QString>("office");
        QTest::addColumn<QString>("officeKey");
        QTest::newRow("office code at the start") << "1234567/2014" << test::MiscFixture::insurer
                                                  << test::MiscFixture::officeLine << "40";
        QTest::newRow("five characters: no search") << "12345" << "" << "" << "";
    }
    // The row's text and its key are checked apart: the grid shows the office line, while the key
    // 40 identifies the office. A number of five characters must leave both rows and the key
    // empty.
    void policyNumberFillsInsurerAndOffice()
    {
        QFETCH(QString, policyNo);
        QFETCH(QString, insurer);
        QFETCH(QString, office);
        QFETCH(QString, officeKey);
        Macelepolicy* w = f.open("FIR");
        f.type(w, "PolicyNo", policyNo);
        QCOMPARE(w->fg()->valueOf("Companycode"), insurer);
        QCOMPARE(w->fg()->valueOf("Branchautocode"), office);
        QCOMPARE(w->fg()->keyOf("Branchautocode"), officeKey);
    }

    void anotherInsurerClearsTheOffice()
    {
        Macelepolicy* w = f.open("FIR");
        f.fillInsurer(w);
        // Confirms that an office was filled in, since otherwise the empty key checked further
        // down would prove nothing.
        QCOMPARE(w->fg()->keyOf("Branchautocode"), "40");
        f.pick(w, "Companycode", "New India Assurance Co. Ltd.");
        QCOMPARE(w->fg()->keyOf("Companycode"), "3");
        QCOMPARE(w->fg()->keyOf("Branchautocode"), QString());
        w->Save_data();
        // Message texts are compared exactly, including the space at the end.
        QCOMPARE(f.m_script->shown().last().text, "Please Select Insurance Company Address ");
        QCOMPARE(stored("SELECT COUNT(*) FROM PolicyMaster").toInt(), 0);
    }

    void periodStartGivesTheEnd_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("mid-March") << "15/03/2014" << "14/03/2015";
        QTest::newRow("new year's day") << "01/01/2014" << "31/12/2014";
        // The end is one year later less one day: 01/03/2027 gives 01/03/2028, and the day before
        // is 29/02/2028. Adding a fixed 364 days would stop at 28/02/2028 and fail here.
        QTest::newRow("into a leap year") << "01/03/2027" << "29/02/2028";
    }
    void periodStartGivesTheEnd()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        Macelepolicy* w = f.open("ENG");
        f.typeDate(w, "PeriodFromdate", start);
        QCOMPARE(w->fg()->valueOf("PeriodFromdate"), start);
        QCOMPARE(w->fg()->valueOf("Periodtodate"), end);
    }

    void saveRefusedWithoutInsurerOrOffice_data()
    {
        QTest::addColumn<bool>("insurer");
        QTest::addColumn<QString>("message");
        QTest::newRow("no insurer") << false << "Please Select Company Name ";
        QTest::newRow("no office") << true << "Please Select Insurance Company Address ";
    }
    // The insurer is checked before the office: in the first row both are missing, yet a single
    // message appears and it names the company. A refused save must leave both tables empty and
    // the report still new.
    void saveRefusedWithoutInsurerOrOffice()
    {
        QFETCH(bool, insurer);
        QFETCH(QString, message);
        Macelepolicy* w = f.open("MIS");
        // Picking the insurer from its list, with no policy number typed, leaves the office empty,
        // which leads to the second message.
        if (insurer)
            f.pick(w, "Companycode", "New India Assurance Co. Ltd.");
        w->Save_data();
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().last().text, message);
        QCOMPARE(f.m_script->shown().last().title, "Save Cancel");
        QCOMPARE(stored("SELECT COUNT(*) FROM PolicyMaster").toInt(), 0);
        QCOMPARE(stored("SELECT COUNT(*) FROM MachEleMast").toInt(), 0);
        QVERIFY(w->isNewReport());
    }

    void savedReportReopensWithEveryValue_data() { addKinds_data(); }
    void savedReportReopensWithEveryValue()
    {
        QFETCH(QString, kind);
        Macelepolicy* w = f.open(kind);
        f.fillInsurer(w);
        f.typeDate(w, "PeriodFromdate", "15/03/2014");
        f.type(w, "INSURED", "Shree Textiles");
        f.type(w, "TypeOfRisk", "Godown");
        f.type(w, "SumInsureForDamage", "60000");
        w->C1Tab1()->setCurrentIndex(3);
        QTest::keyClicks(w->Remark(), "Loss admitted");
        w->C1Tab1()->setCurrentIndex(4);
        QTest::keyClicks(w->Subject(), "Fire at the godown");
        // Read from the first window before it is saved and reopened, so the number shown later is
        // compared with the one the user saw while entering the report.
        const QString reportText = w->headingLine()->reporttext()->text();

        Macelepolicy* again = f.saveAndReopen(w);
        QVERIFY(again);
        QVERIFY(again->windowTitle().endsWith(" Report in Edit Mode"));
        QCOMPARE(again->shiftto(), kind);
        QVERIFY(!again->isNewReport());
        QCOMPARE(again->headingLine()->reporttext()->text(), reportText);
        QCOMPARE(again->fg()->valueOf("PolicyNo"), "1234567/2014");
        QCOMPARE(again->fg()->valueOf("Companycode"), test::MiscFixture::insurer);
        QCOMPARE(again->fg()->valueOf("Branchautocode"), test::MiscFixture::officeLine);
        QCOMPARE(again->fg()->keyOf("Branchautocode"), "40");
        QCOMPARE(again->fg()->valueOf("PeriodFromdate"), "15/03/2014");
        QCOMPARE(again->fg()->valueOf("Periodtodate"), "14/03/2015");
        QCOMPARE(again->fg()->valueOf("INSURED"), "Shree Textiles");
        QCOMPARE(again->fg()->valueOf("TypeOfRisk"), "Godown");
        QCOMPARE(again->fg()->valueOf("SumInsureForDamage"), "60000");
        QCOMPARE(again->Remark()->toPlainText(), "Loss admitted");
        QCOMPARE(again->Subject()->text(), "Fire at the godown");
        // The grid shows the date as 14/03/2015, but the column holds it in ISO order.
        QCOMPARE(stored("SELECT Periodtodate FROM PolicyMaster").toString(), "2015-03-14");
        QCOMPARE(stored("SELECT CompID FROM PolicyMaster").toInt(), 1);
        QCOMPARE(stored("SELECT Shiftto FROM PolicyMaster").toString(), kind);
        // The kind's own values live in MachEleMast, tied to PolicyMaster by Transactionno; there
        // must be exactly one such row.
        QCOMPARE(stored("SELECT COUNT(*) FROM MachEleMast WHERE Transactionno = ?", {again->transactionno()}).toInt(), 1);
        // Returns to the particulars tab so that the picture shows it; the kind in the name keeps
        // the three pictures apart.
        again->C1Tab1()->setCurrentIndex(0);
        test::grabWindow(*f.m_area, QStringLiteral("Macelepolicy-") + kind);
    }

    // A narrative that cannot be read is shown under its title and the report still opens.
    void unreadableNarrativeIsShownAndTheReportOpens()
    {
        Macelepolicy* w = f.open("MIS");
        f.fillInsurer(w);
        f.type(w, "INSURED", "Shree Textiles");
        // The number is kept before the windows are closed, because the report is opened again by
        // it and the window may be gone by then.
        const qint32 tn = w->transactionno();
        w->Save_data();
        f.m_area->closeAllSubWindows();
        // With the table renamed, the read of the narrative fails while the insured's name can
        // still be loaded from elsewhere.
        DbCon().execute("ALTER TABLE MachEleTran RENAME TO MachEleTranGone");
        // Forgets the messages so far, so the count of one below covers the reopening alone.
        f.m_script->clear();
        Macelepolicy* again = f.open("MIS", tn);
        QVERIFY(again);
        QCOMPARE(again->fg()->valueOf("INSURED"), "Shree Textiles");
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().title, QString("Show Data Error"));
        QVERIFY(f.m_script->shown().first().text.contains(":-"));
        QCOMPARE(f.m_script->shown().first().icon, MsgIcon::Critical);
        DbCon().execute("ALTER TABLE MachEleTranGone RENAME TO MachEleTran");
    }

    // Masters that cannot be read are shown under their title and the report still opens.
    void unreadableMasterIsShownAndTheReportOpens()
    {
        Macelepolicy* w = f.open("FIR");
        f.fillInsurer(w);
        f.type(w, "INSURED", "Shree Textiles");
        const qint32 tn = w->transactionno();
        w->Save_data();
        f.m_area->closeAllSubWindows();
        DbCon().execute("ALTER TABLE Companysub RENAME TO CompanysubGone");
        f.m_script->clear();
        Macelepolicy* again = f.open("FIR", tn);
        // Renamed back ahead of the checks, since a failing QVERIFY or QCOMPARE leaves the
        // function at once.
        DbCon().execute("ALTER TABLE CompanysubGone RENAME TO Companysub");
        QVERIFY(again);
        QCOMPARE(again->fg()->valueOf("INSURED"), "Shree Textiles");
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().title, QString("Error open master file"));
    }

    // A figure reopens as it was typed, never in exponent form.
    void figuresReopenAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("six lakh") << "600000";
        QTest::newRow("thirty lakh") << "3000000";
        QTest::newRow("four and a half lakh") << "450000";
        QTest::newRow("with paise") << "1234.5";
    }
    // A double written in Qt's default general format turns 3000000 into 3e+06, which the
    // comparison with the typed text catches. The value 1234.5 also shows that no digit is added
    // after the point.
    void figuresReopenAsTyped()
    {
        QFETCH(QString, typed);
        Macelepolicy* w = f.open("MIS");
        f.fillInsurer(w);
        f.type(w, "SumInsureForDamage", typed);
        f.type(w, "ReinstementValue", typed);
        Macelepolicy* again = f.saveAndReopen(w);
        QVERIFY(again);
        QCOMPARE(again->fg()->valueOf("SumInsureForDamage"), typed);
        QCOMPARE(again->fg()->valueOf("ReinstementValue"), typed);
    }

    // A stored bill that fails to load says so under "error open"; the report opens with what
    // was loaded, and the bill's totals are worked out all the same.
    void billThatFailsToLoadShowsErrorOpen()
    {
        Macelepolicy* w = f.open("MIS");
        f.fillInsurer(w);
        w->Save_data();
        const qint32 id = w->transactionno();
        f.m_area->closeAllSubWindows();
        // Renaming one column makes the bill's load fail on a field it cannot find, while the rest
        // of the PolicyMaster row stays readable.
        DbCon().execute(QStringLiteral("ALTER TABLE PolicyMaster RENAME COLUMN PhotoRate TO PhotoRateGone"));
        f.m_script->clear();
        Macelepolicy* again = f.open("MIS", id);
        QVERIFY(again);
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().title, "error open");
        QCOMPARE(f.m_script->shown().first().icon, MsgIcon::Critical);
        // The text opens with the error number and a space, so the test does not depend on the
        // wording after it.
        QVERIFY(f.m_script->shown().first().text.startsWith(QString::number(ErrNo::FieldNotFound) + ' '));
        // A zero, not an empty cell, shows that the totals were calculated after the failed load.
        QCOMPARE(again->feeBill()->Fgtot()->textMatrix(0, 1), "0");
    }

    // After the first save the window has to update its own rows: the counts stay at 1 and the
    // changed risk replaces the earlier one.
    void secondSaveAddsNoRows()
    {
        Macelepolicy* w = f.open("FIR");
        f.fillInsurer(w);
        w->Save_data();
        f.type(w, "TypeOfRisk", "Shop");
        w->Save_data();
        QCOMPARE(stored("SELECT COUNT(*) FROM PolicyMaster").toInt(), 1);
        QCOMPARE(stored("SELECT COUNT(*) FROM MachEleMast").toInt(), 1);
        QCOMPARE(stored("SELECT TypeOfRisk FROM MachEleMast").toString(), "Shop");
        // The caption stays until the report is opened again.
        QCOMPARE(w->windowTitle(), "Fire Report");
    }

    // A bill saved before its tab was shown is addressed to the report's insurer office; an
    // addressee the user typed is stored as typed.
    void theBillIsStoredWithItsAddressee_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("composed") << "" << "Oriental Insurance Co. Ltd.\nStation Road\nDO-2 123456\nAnand";
        QTest::newRow("typed") << "The Claims Hub, Anand" << "The Claims Hub, Anand";
    }
    void theBillIsStoredWithItsAddressee()
    {
        QFETCH(QString, typed);
        // This local hides the helper of the same name, which is why the query below goes through
        // this->stored.
        QFETCH(QString, stored);
        Macelepolicy* w = f.open("MIS");
        f.fillInsurer(w);
        w->Save_data();
        // The first save has already stored the composed address, so the typed row also proves
        // that a later save keeps the user's text instead of composing it again.
        if (!typed.isEmpty()) {
            w->feeBill()->txtbillto()->setPlainText(typed);
            w->Save_data();
        }
        // Billto holds rich text. It is turned into plain text, trimmed of the outer blank space
        // and brought to single line feeds before it is compared.
        QString billTo = rtfToPlainText(this->stored("SELECT Billto FROM PolicyMaster").toString()).trimmed();
        QCOMPARE(billTo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")), stored);
    }

    // A new window shows the next free number without reserving it, so two windows opened before
    // any save show the same one. The second save has to take a fresh transaction number and
    // report number instead of overwriting the first report.
    void twoNewWindowsStoreTwoNumbers()
    {
        Macelepolicy* first = f.open("FIR");
        Macelepolicy* second = f.open("FIR");
        QCOMPARE(first->transactionno(), second->transactionno());
        for (Macelepolicy* w : {first, second}) {
            f.fillInsurer(w);
            w->Save_data();
        }
        QCOMPARE(stored("SELECT COUNT(DISTINCT Transactionno) FROM PolicyMaster").toInt(), 2);
        QCOMPARE(stored("SELECT COUNT(DISTINCT Reportno) FROM PolicyMaster").toInt(), 2);
        // The window must also know the number it was really stored under, not just the database.
        QVERIFY(first->transactionno() != second->transactionno());
    }

    void chosenHeadingIsStored()
    {
        // A second heading for the fire kind, inserted before the window opens so that its list
        // can offer it.
        DbCon().execute("INSERT INTO PolicyHeading (PolicyCode, PolicyType, Shiftto, SaveRs, RepNoText) "
                        "VALUES (20, 'Fire Loss Assessment Report', 'FIR', 'Fire', 'FA-')");
        Macelepolicy* w = f.open("FIR");
        QCOMPARE(w->fgheadinglist()->currentText(), "Fire Survey Report");
        w->fgheadinglist()->setFocus();
        // The Down key on the closed list moves to the next heading, as a user would do it from
        // the keyboard.
        QTest::keyClick(w->fgheadinglist(), Qt::Key_Down);
        QCOMPARE(w->fgheadinglist()->currentText(), "Fire Loss Assessment Report");
        f.fillInsurer(w);
        Macelepolicy* again = f.saveAndReopen(w);
        // The heading is stored by its code, 20, and the list finds the text again from that. The
        // new heading's own prefix FA- does not reach the report number.
        QCOMPARE(stored("SELECT PolicyCode FROM PolicyMaster").toInt(), 20);
        QCOMPARE(again->fgheadinglist()->currentText(), "Fire Loss Assessment Report");
        // The number's prefix stays the heading the window was opened with.
        QVERIFY(again->headingLine()->reporttext()->text().startsWith("FI-"));
    }
};

// Supplies main() with the application object that widgets need. As the class is declared in a
// .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestMiscReport)
#include "tst_miscreport.moc"
