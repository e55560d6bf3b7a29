/*
 * Types a text into seven fields on six tabs of one motor report window, saves, and reads the
 * columns back with SQL, so a value lost between tabs that share a row is noticed. One fixed list
 * drives each step: the same entries are typed, looked up in the database and compared with the
 * screen. The test function runs three times from its data rows: a plain second save, a save that
 * fails first, and a return to the first texts.
 */
#include "MotorFixture.h"
#include "MotorSaveSteps.h"
#include "billcheck/BillCheckPage.h"
#include "feebill/FeeBillPage.h"
#include "lossbasis/LossBasisPage.h"
#include "motor/EndRemarkPage.h"
#include "motor/HeadingTextBox.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsGrid.h"
#include "platform/core/VeskError.h"
#include "platform/richtext/RichTextBox.h"

#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace vesk;

// Values typed on several tabs that a save stores into the same report rows (PolicyMaster,
// SpotFinalRegister, FinalSheet2), each row written once at the end of the save.
class TestMotorSaveRows : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    test::ConfirmAnswer m_confirm;

    // Each typed value, the tab it is typed on, and the row and field it is stored in.
    struct Typed
    {
        // Index given to the tab widget; it also decides whether the value goes into the grid or
        // into a text box.
        int tab;
        QString table;
        QString field;
    };
    static QList<Typed> typedValues()
    {
        return {{MotorTabs::Particulars, "SpotFinalRegister", "PlaceofAccident"},
                {MotorTabs::Particulars, "PolicyMaster", "INSURED"},
                {MotorTabs::Assessment, "SpotFinalRegister", "FinalSpotHed"},
                {MotorTabs::EndRemark, "PolicyMaster", "Remark"},
                {MotorTabs::SurveyBill, "PolicyMaster", "Billto"},
                {MotorTabs::LossBasis, "FinalSheet2", "TotallossHeader"},
                {MotorTabs::BillCheck, "FinalSheet2", "FbCRemark"}};
    }

    // A null column comes back as an empty string, so a value that was never written fails the
    // contains checks below.
    static QString stored(const Typed& t, qint32 tn)
    {
        // Table and field names from the fixed list above.
        return DbCon()
            .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Transactionno = ?").arg(t.field, t.table), {tn})
            .toString();
    }

    // Grid values never get here, as type() and shown() handle them first. The last return takes
    // any field not named above it, so a new box in typedValues() needs its own branch, or its
    // text would land in fbcremark.
    static RichTextBox* boxOf(MotorReport* w, const QString& field)
    {
        if (field == "FinalSpotHed")
            return w->finalSpotHed()->box();
        if (field == "Remark")
            return w->endRemark()->Remark();
        if (field == "Billto")
            return w->feeBill()->txtbillto();
        if (field == "TotallossHeader")
            return w->lossBasis()->TotallossHeader();
        return w->billCheck()->fbcremark();
    }

    // Types the text into the tab's box as a person does: the tab shown, the box emptied.
    static void type(MotorReport* w, const Typed& t, const QString& text)
    {
        w->C1Tab1()->setCurrentIndex(t.tab);
        // Lets the events queued by the tab change run before the box is given focus and keys.
        QCoreApplication::processEvents();
        if (t.tab == MotorTabs::Particulars) {
            w->fg()->setValue(t.field, text);
            return;
        }
        RichTextBox* box = boxOf(w, t.field);
        box->setFocus();
        // Without emptying the box, the second text would be added to the first, and the exact
        // comparison after typing back would fail.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    static QString shown(MotorReport* w, const Typed& t)
    {
        if (t.tab == MotorTabs::Particulars)
            return w->fg()->valueOf(t.field);
        return boxOf(w, t.field)->toPlainText();
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before each data row too, so no row sees what an earlier one stored.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void everyTypedValueIsStored_data()
    {
        QTest::addColumn<bool>("failFirst");
        QTest::addColumn<bool>("typeBack");
        QTest::newRow("stored") << false << false;
        QTest::newRow("failed at its last step, then stored") << true << false;
        QTest::newRow("typed back to what the rows hold") << false << true;
    }
    void everyTypedValueIsStored()
    {
        QFETCH(bool, failFirst);
        QFETCH(bool, typeBack);
        MotorReport* w = f.open(QStringLiteral("MOT"));
        w->fg()->setKey(QStringLiteral("Companycode"), QStringLiteral("3"));
        w->fg()->setKey(QStringLiteral("Branchautocode"), QStringLiteral("7"));
        w->show();
        const QList<Typed> values = typedValues();
        for (const Typed& t : values)
            type(w, t, QStringLiteral("first %1").arg(t.field));
        w->Save_data();
        // Read only after the first save; the lookups below all use this number.
        const qint32 tn = w->m_transactionno;
        QStringList before;
        for (const Typed& t : values) {
            // The whole column is kept for exact comparison later, while the check itself only
            // asks that it contains the typed text, which leaves room for markup around it.
            before << stored(t, tn);
            QVERIFY2(before.last().contains(QStringLiteral("first %1").arg(t.field)), qPrintable(t.field));
        }

        for (const Typed& t : values)
            type(w, t, QStringLiteral("second %1").arg(t.field));
        if (failFirst) {
            test::breakPhotoFolder(*f.m_folder, w, true);
            try {
                w->Save_data();
                // Reached only if the save did not throw; any exception other than VeskError also
                // fails the test.
                QFAIL("the save went through");
            } catch (const VeskError&) {
            }
            // After the failure both sides must hold: each column is exactly as the first save
            // left it, and each tab still shows the second text.
            for (int i = 0; i < values.size(); ++i) {
                QCOMPARE(stored(values.at(i), tn), before.at(i));
                QCOMPARE(shown(w, values.at(i)), QStringLiteral("second %1").arg(values.at(i).field));
            }
            test::breakPhotoFolder(*f.m_folder, w, false);
        }
        // Nothing is retyped after a failed save, so this also proves that the failure did not
        // mark the pending texts as already stored.
        w->Save_data();
        for (const Typed& t : values)
            QVERIFY2(stored(t, tn).contains(QStringLiteral("second %1").arg(t.field)), qPrintable(t.field));

        // Remark goes from "first Remark" to "second Remark", then to "behind" by SQL, and must
        // end as "first Remark". A save that skipped texts equal to those of the first save would
        // leave "behind" in the row.
        if (typeBack) {
            // Typed back to the first texts, the rows take them again, also where another
            // window changed the row meanwhile.
            DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET Remark = 'behind' WHERE Transactionno = ?"), {tn});
            for (const Typed& t : values)
                type(w, t, QStringLiteral("first %1").arg(t.field));
            w->Save_data();
            for (int i = 0; i < values.size(); ++i)
                QCOMPARE(stored(values.at(i), tn), before.at(i));
        }
    }
};

QTEST_MAIN(TestMotorSaveRows)
#include "tst_motorsaverows.moc"
