/*
 * Checks the receipt rules by calling them directly, with no database and no window: the rounded
 * total, the amount received against the bill, the order of the checks on saving and the number of
 * a report kind. The slots come in pairs: Qt Test calls the one ending in _data to fill a table,
 * then runs its partner once for each row. The partner fetches columns by name, so names and types
 * must agree between the two.
 */
#include "receipts/ReceiptRules.h"

#include <QTest>

#include <initializer_list>
#include <utility>

using namespace vesk;
using ReceiptRules::Refusal;

// Lets a Refusal travel through the test table as a QVariant. The macro specialises a template, so
// it has to stand at global scope.
Q_DECLARE_METATYPE(ReceiptRules::Refusal)

class TestReceiptRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void totals_data()
    {
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QString>("shown");
        // An empty list gives a bare 0, without the two decimals that the other totals carry.
        QTest::newRow("no report") << QList<double>{} << "0";
        // The sum is rounded, not its parts: 1000 + 234.5 = 1234.5 lies midway and goes to the
        // even 1234, while 1235.5 goes up to the even 1236.
        QTest::newRow("half to even, down") << QList<double>{1000, 234.5} << "1234.00";
        QTest::newRow("half to even, up") << QList<double>{1235.5} << "1236.00";
        // The rupees take at least two digits, so 5 is shown with a leading zero.
        QTest::newRow("small") << QList<double>{5} << "05.00";
    }
    void totals()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(QString, shown);
        QCOMPARE(ReceiptRules::totalText(amounts), shown);
    }

    // Mended: an insurer pays the service tax with the fee; what it keeps as TDS counts as paid.
    void receivedAgainstBill_data()
    {
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("tds");
        QTest::addColumn<QString>("bill");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<bool>("above");
        QTest::newRow("equal") << "1234" << "" << "1234.00" << "0" << false;
        QTest::newRow("a paisa above") << "1234.01" << "" << "1234.00" << "0" << true;
        QTest::newRow("grouping commas read whole") << "1,234" << "" << "1234.00" << "0" << false;
        QTest::newRow("grouping commas above") << "1,50,000" << "" << "1234.00" << "0" << true;
        // Empty texts count as zero, and 0 is not above 0.
        QTest::newRow("empty against nothing") << "" << "" << "0" << "0" << false;
        QTest::newRow("fees and tax") << "1239" << "" << "1050.00" << "189.00" << false;
        // TDS is added to what was received: 1134 + 105 = 1239 equals 1050 + 189. One rupee more
        // makes 1240 and is above the bill.
        QTest::newRow("fees and tax less TDS") << "1134" << "105" << "1050.00" << "189.00" << false;
        QTest::newRow("a rupee more") << "1135" << "105" << "1050.00" << "189.00" << true;
        QTest::newRow("TDS above the rest") << "1239" << "1" << "1050.00" << "189.00" << true;
    }
    void receivedAgainstBill()
    {
        QFETCH(QString, received);
        QFETCH(QString, tds);
        QFETCH(QString, bill);
        QFETCH(QString, tax);
        QFETCH(bool, above);
        QCOMPARE(ReceiptRules::receivedAboveBill(received, tds, bill, tax), above);
    }

    void saveChecksInOrder_data()
    {
        QTest::addColumn<QString>("received");
        QTest::addColumn<int>("reports");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("cheque");
        QTest::addColumn<Refusal>("refusal");
        QTest::newRow("all there") << "100" << 1 << "SBI" << "12" << Refusal::None;
        // Each refused row also fails the checks that come later, so the refusal returned shows
        // which check ran first. This one lacks reports, bank and cheque as well, yet the amount
        // is named.
        QTest::newRow("amount first") << "100" << 0 << "" << "" << Refusal::ReceivedAboveBill;
        QTest::newRow("then the reports") << "" << 0 << "" << "" << Refusal::NoReports;
        // A bank of one space counts as missing.
        QTest::newRow("then the bank") << "0" << 1 << " " << "" << Refusal::NoBank;
        QTest::newRow("then the cheque") << "0" << 1 << "SBI" << "" << Refusal::NoCheque;
    }
    void saveChecksInOrder()
    {
        QFETCH(QString, received);
        QFETCH(int, reports);
        QFETCH(QString, bank);
        QFETCH(QString, cheque);
        QFETCH(Refusal, refusal);
        // Without reports the bill is 0, so 100 received is above it, while an empty amount passes
        // and lets the check on the reports speak.
        const QString bill = reports > 0 ? QStringLiteral("100.00") : QStringLiteral("0");
        QCOMPARE(ReceiptRules::saveRefusal({received, QString(), bill, QStringLiteral("0"), reports, bank, cheque}), refusal);
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("typeNo");
        // The -1 stands for a kind without a number, as with MAR and the empty text; it is what
        // value_or() puts in place of a missing value.
        const std::initializer_list<std::pair<const char*, int>> kinds{
            {"MOT", 0}, {"SPO", 1}, {"RIN", 2}, {"OPI", 3}, {"INV", 4}, {"MIS", 7}, {"ENG", 8}, {"FIR", 9}, {"MAR", -1}, {"", -1}};
        for (const auto& [kind, no] : kinds)
            QTest::newRow(*kind ? kind : "none") << QString::fromLatin1(kind) << no;
    }
    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(int, typeNo);
        QCOMPARE(ReceiptRules::reportTypeNo(kind).value_or(-1), typeNo);
    }
};

QTEST_MAIN(TestReceiptRules)
#include "tst_receiptrules.moc"
