#include "JourneyMasters.h"
#include "ReceiptFixture.h"
#include "ReportJourney.h"
#include "TypedNumbers.h"
#include "app/CommandIds.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentPage.h"
#include "motor/MotorReport.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsGrid.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "receipts/ReceiptForm.h"

#include <QLineEdit>
#include <QMdiArea>

using namespace vesk;
using namespace vesk::test;

namespace {

enum Place { Received, Estimate, Particular };

// A typed figure and what the field stores of it, or the words of its refusal.
struct Rule
{
    const char* typed;
    const char* stored; // empty: refused
    const char* why;
};
// An exponent, a blank that groups nothing, a minus where none belongs, and blanks that
// group as commas do.
const Rule Rules[] = {{"1e3", "", "a figure is typed in digits, without an exponent"},
                      {"4 00", "", "a blank may only group the digits"},
                      {"-500", "", "it holds no figure below 0"},
                      {"1 25 000", "125000", ""}};
// Paise: refused in a field of whole rupees, taken in an estimate.
const Rule Paise[] = {{"125000.50", "", "it holds whole rupees, no paise"},
                      {"1000.75", "1000.75", ""},
                      {"2500.50", "", "it holds whole rupees, no paise"}};

} // namespace

// The one rule of a typed figure, as a surveyor meets it in a receipt's received amount, an
// assessment line's estimate and a particulars amount: an exponent, a stray blank and a minus
// sign are refused in words and nothing is stored; blanks that group digits are taken.
class TestFigureRulesJourney : public QObject
{
    Q_OBJECT

    ReportJourney s{this, QStringLiteral("figurerules-")};

    // The report made a stored one: insurer and office picked, then Ctrl+S.
    MotorReport* newFinal()
    {
        s.clickRibbon(Cmd::NewFinal);
        auto* w = s.child<MotorReport>();
        if (!w)
            return nullptr;
        s.maximizeChild();
        storeWithJourneyInsurer(s, *w);
        return w->isNewReport() ? nullptr : w;
    }

    // Ctrl+S; the messages it said.
    QStringList saved()
    {
        s.f.m_script->clear();
        press(Qt::Key_S, Qt::ControlModifier);
        return messagesSaid(*s.f.m_script);
    }

    // The refusal said once, naming the field and the text and why, and the text back in its
    // editor.
    void expectRefused(const QString& field, const QString& typed)
    {
        QFETCH(QString, why);
        QTRY_VERIFY(!s.f.m_script->shown().isEmpty());
        const QStringList said = messagesSaid(*s.f.m_script);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(QStringLiteral("\"%1\" cannot hold ").arg(field)) &&
                     said.first().contains(typed) && said.first().contains(why),
                 qPrintable(said.first()));
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QCOMPARE(static_cast<QLineEdit*>(QApplication::focusWidget())->text(), typed);
    }

private Q_SLOTS:
    void initTestCase()
    {
        s.start([] {
            addJourneyMasters();
            ReceiptFolder::addOffice();
            ReceiptFolder::addReport(901, QStringLiteral("FIN/901"), QStringLiteral("Patel Motors"), 125000,
                                     0, {125000});
        });
    }
    void cleanupTestCase() { s.finish(); }
    void cleanup() { s.closeChildren(); }

    void figureTyped_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::addColumn<QString>("why");    // part of the refusal
        // The figure taken comes last: the receipt saved pays the bill.
        for (const auto& [place, name] : {std::pair{Received, "received"}, std::pair{Estimate, "estimate"},
                                          std::pair{Particular, "electrical accessories"}})
            for (const Rule& rule : {Rules[0], Rules[1], Rules[2], Paise[place], Rules[3]})
                QTest::addRow("%s %s", name, rule.typed)
                    << int(place) << rule.typed << rule.stored << rule.why;
    }
    void figureTyped()
    {
        QFETCH(int, place);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        const bool refused = stored.isEmpty();
        switch (Place(place)) {
        case Received: {
            s.clickRibbon(Cmd::ReceiptForm);
            auto* w = s.child<ReceiptForm>();
            QVERIFY(w);
            const int row = w->FgPolicy()->findRow(QStringLiteral("FIN/901"), 1, 1);
            QVERIFY(row > 0);
            doubleClickCell(*w->FgPolicy(), row, 1);
            clickCell(*w->fg4(), 1, ReceiptForm::ReceiptAmountCol);
            type(QStringLiteral("125000"));
            press(Qt::Key_Return);
            QTRY_VERIFY(!w->fg4()->isEditing());
            typeInto(w->DTReceiptDate(), QStringLiteral("15/03/2026"));
            press(Qt::Key_Tab);
            typeInto(w->CmbBank(), QStringLiteral("State Bank of India"));
            typeInto(w->TxtCheqNo(), QStringLiteral("004512"));
            s.f.m_script->clear();
            typeInto(w->TxtReceivedAmt(), typed);
            press(Qt::Key_Tab);
            const QString receipts = scalar(QStringLiteral("SELECT COUNT(*) FROM Receipt"));
            if (refused) {
                expectRefused(QStringLiteral("Received Amount"), typed);
                // Saving does not store it either: the refusal is said again, the bill stays unpaid.
                QCOMPARE(saved().size(), 1);
                QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM Receipt")), receipts);
                QCOMPARE(ReceiptFolder::receiptOf(901), 0);
                return;
            }
            QCOMPARE(messagesSaid(*s.f.m_script), QStringList());
            QCOMPARE(w->TxtReceivedAmt()->text(), stored);
            QCOMPARE(saved(), QStringList());
            QTRY_VERIFY(w->receiptNumber() > 0);
            QCOMPARE(scalar(QStringLiteral("SELECT RecivedAmount FROM Receipt WHERE Reciptno = ?"),
                            {w->receiptNumber()}),
                     stored);
            return;
        }
        case Estimate: {
            MotorReport* w = newFinal();
            QVERIFY(w);
            clickTab(w->C1Tab1(), MotorTabs::Assessment);
            VeskGrid& g = *w->assessment()->AssessmentGrid();
            const int row = g.rows() - 1;
            const QString lines = QStringLiteral("SELECT COUNT(*) FROM Assessment WHERE Transactionno = ?");
            clickCell(g, row, AssessmentCol::Estimate);
            s.f.m_script->clear();
            type(typed);
            press(Qt::Key_Return);
            if (refused) {
                expectRefused(QStringLiteral("Estimate"), typed);
                QCOMPARE(scalar(lines, {w->m_transactionno}), QStringLiteral("0"));
                return;
            }
            QTRY_COMPARE(scalar(lines, {w->m_transactionno}), QStringLiteral("1"));
            QCOMPARE(messagesSaid(*s.f.m_script), QStringList());
            QCOMPARE(scalar(QStringLiteral("SELECT Estimated FROM Assessment WHERE Transactionno = ?"),
                            {w->m_transactionno}),
                     stored);
            return;
        }
        case Particular: {
            MotorReport* w = newFinal();
            QVERIFY(w);
            ParticularsGrid& fg = *w->fg();
            const QString field = QStringLiteral("CostofEleIdv");
            s.goTo(fg, field);
            type(typed);
            press(Qt::Key_Return);
            const QString value =
                QStringLiteral("SELECT COALESCE(CostofEleIdv, 0) FROM SpotFinalRegister WHERE "
                               "Transactionno = ?");
            if (refused) {
                expectRefused(QStringLiteral("I.D.V. of Electrical Accessories"), typed);
                press(Qt::Key_Escape);
                QTRY_VERIFY(!fg.grid()->isEditing());
                QCOMPARE(saved(), QStringList());
                QCOMPARE(scalar(value, {w->m_transactionno}).toDouble(), 0.0);
                return;
            }
            QTRY_VERIFY(!fg.grid()->isEditing());
            QCOMPARE(messagesSaid(*s.f.m_script), QStringList());
            QCOMPARE(fg.valueOf(field), stored);
            QCOMPARE(saved(), QStringList());
            QCOMPARE(scalar(value, {w->m_transactionno}), stored);
            return;
        }
        }
    }
};

QTEST_MAIN(TestFigureRulesJourney)
#include "tst_figurerulesjourney.moc"
