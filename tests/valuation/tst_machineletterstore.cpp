/*
 * Checks that machine letters survive a round through the store: saved with their lines, loaded
 * back, totalled, and refused when they must be. Each test starts on a fresh database, made in
 * init() and dropped in cleanup(), so ids and report numbers begin at 1 again. letter() and
 * tenMachines() supply valid input, which a test alters where it needs a bad or empty value. A
 * function ending in _data feeds its rows to the test of the same name.
 */
#include "ValuationFixture.h"

#include "platform/core/VeskError.h"
#include "valuation/MachineLetterStore.h"
#include "valuation/ValuationNumbers.h"

#include <QTest>

using namespace vesk;
namespace Store = MachineLetterStore;
using test::ValuationFolder;

namespace {

Store::Letter letter()
{
    // The blank at the end of fors and of valutaerName matters: a save or load that trimmed its
    // texts would fail the comparisons below.
    Store::Letter l;
    l.reportLeft = QStringLiteral("VAL/M/1/2026");
    l.reportNo = QStringLiteral("1");
    l.fors = QStringLiteral("The Divisional Manager ");
    l.reportDate = QDate(2026, 12, 17);
    l.valutaerName = QStringLiteral("New India Assurance Co. Ltd., DO 3 ");
    l.valutaerAdd1 = QStringLiteral("Ashram Road, Ahmedabad");
    l.instruction = QStringLiteral("As instructed, we inspected the machinery.");
    l.remark = QStringLiteral("Values are as on the date of inspection.");
    l.froms = QStringLiteral("Patel Engineering Works");
    l.fromsAddress = QStringLiteral("GIDC Vatva, Ahmedabad");
    return l;
}

// Ten machines; the amounts add up to 1,855,500.
QList<Store::Line> tenMachines()
{
    const QList<std::pair<const char*, int>> machines{
        {"CNC lathe LT-20", 650000},       {"Radial drill RD-40", 180000}, {"Surface grinder SG-6", 240000},
        {"Air compressor 10 HP", 95000},   {"Diesel generator 62.5 kVA", 410000},
        {"Overhead crane 5 t", 120000},    {"Welding set 400 A", 38000},   {"Pallet truck", 22500},
        {"Computer with printer", 65000},  {"Office furniture", 35000}};
    QList<Store::Line> lines;
    for (int i = 0; i < machines.size(); ++i)
        lines.append({0, QString::number(i + 1), QString::fromLatin1(machines[i].first),
                      QString::fromLatin1(machines[i].first), QStringLiteral("1 No."),
                      QString::number(machines[i].second)});
    return lines;
}

} // namespace

class TestMachineLetterStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_folder = std::make_unique<ValuationFolder>(); }
    // Assigning in init() would build the new folder before dropping the old one; the reset here
    // keeps two from existing at a time.
    void cleanup() { m_folder.reset(); }

    void numberTexts_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("machinery") << ValuationNumbers::MachinePrefix << "12" << QDate(2014, 3, 1) << "VAL/M/12/2014";
        QTest::newRow("motor") << ValuationNumbers::MotorPrefix << "7" << QDate(2026, 12, 31) << "VAL/MOT/7/2026";
        // An empty number still keeps both slashes, so the text shows a gap instead of losing a
        // part.
        QTest::newRow("no number yet") << ValuationNumbers::MachinePrefix << "" << QDate(2026, 1, 1) << "VAL/M//2026";
    }
    void numberTexts()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, number);
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(ValuationNumbers::numberText(prefix, number, date), text);
    }

    void aLetterOfTenMachinesComesBackWithEveryValue()
    {
        QCOMPARE(Store::nextValuationId(), 1);
        QList<Store::Line> lines = tenMachines();
        // An eleventh line with an amount but no description. The store leaves it out, but still
        // gives it a place in trids, which therefore has 11 entries and ends in 0; the total stays
        // 1,855,500 and not 1,856,000.
        lines.append({0, QStringLiteral("11"), QString(), QString(), QString(), QStringLiteral("500")});
        const Store::Saved saved = Store::save(letter(), lines);
        QCOMPARE(saved.id, 1);
        QCOMPARE(saved.trids.size(), 11);
        QCOMPARE(saved.trids.last(), 0); // no particular, not stored

        const std::optional<Store::Letter> back = Store::load(saved.id);
        QVERIFY(back);
        const Store::Letter sent = letter();
        QCOMPARE(back->reportLeft, sent.reportLeft);
        QCOMPARE(back->reportNo, sent.reportNo);
        QCOMPARE(back->fors, sent.fors); // kept as typed, trailing blank too
        QCOMPARE(back->reportDate, sent.reportDate);
        QCOMPARE(back->valutaerName, sent.valutaerName);
        QCOMPARE(back->valutaerAdd1, sent.valutaerAdd1);
        QCOMPARE(back->instruction, sent.instruction);
        QCOMPARE(back->remark, sent.remark);
        QCOMPARE(back->froms, sent.froms);
        QCOMPARE(back->fromsAddress, sent.fromsAddress);
        const QList<Store::Line> stored = Store::lines(saved.id);
        QCOMPARE(stored.size(), 10);
        // One index serves the stored lines, the ids and the lines sent. That works because the
        // line left out was the last; anywhere earlier it would shift the rest.
        for (int i = 0; i < stored.size(); ++i) {
            QCOMPARE(stored[i].trid, saved.trids[i]);
            QCOMPARE(stored[i].description, lines[i].description);
            QCOMPARE(stored[i].qty, lines[i].qty);
            QCOMPARE(stored[i].amount, lines[i].amount);
        }
        QCOMPARE(Store::total(saved.id), 1855500);
        QCOMPARE(Store::totalText(Store::total(saved.id)), QStringLiteral("1855500.00"));
        // Both move on from the letter just stored: the id 1 and the report number "1" each give
        // 2.
        QCOMPARE(Store::nextValuationId(), 2);
        QCOMPARE(Store::nextReportNo(), 2);
    }

    // Saving a letter again as it was loaded changes none of its texts.
    void savingAgainKeepsEveryTextAsItWas()
    {
        const Store::Saved first = Store::save(letter(), tenMachines());
        for (int round = 0; round < 3; ++round) {
            QList<Store::Line> lines = Store::lines(first.id);
            // Loaded letter and lines carry their ids, so each round must write over what is
            // stored. Were they taken as new, the counts below would exceed 10 lines and 1 letter.
            Store::save(*Store::load(first.id), lines);
        }
        const Store::Letter back = *Store::load(first.id);
        QCOMPARE(back.fors, letter().fors);
        QCOMPARE(back.valutaerName, letter().valutaerName);
        QCOMPARE(Store::lines(first.id).size(), 10);
        QCOMPARE(Store::lines(first.id).first().qty, QStringLiteral("1 No."));
        QCOMPARE(ValuationFolder::count(QStringLiteral("ValuationMain")), 1);
    }

    void aFailedSaveStoresNothing_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("amount");
        // One field is broken at a time: 21 characters of quantity with a good amount, then a good
        // quantity with 99999999999, above the 2147483647 that 32 signed bits hold.
        QTest::newRow("quantity longer than its field") << QString(21, u'9') << "100";
        QTest::newRow("amount beyond 32 bits") << "1" << "99999999999";
    }
    void aFailedSaveStoresNothing()
    {
        QFETCH(QString, qty);
        QFETCH(QString, amount);
        QList<Store::Line> lines = tenMachines();
        // The bad line is the last of ten, behind nine good ones, so the zero counts show that
        // neither the letter nor an earlier line stays behind.
        lines.last().qty = qty;
        lines.last().amount = amount;
        QVERIFY_THROWS_EXCEPTION(VeskError, Store::save(letter(), lines));
        QCOMPARE(ValuationFolder::count(QStringLiteral("ValuationMain")), 0);
        QCOMPARE(ValuationFolder::count(QStringLiteral("ValuationMachinTran")), 0);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("forName");
        QTest::addColumn<int>("refusal");
        // With both names empty the addressee is reported, which fixes the order of the two
        // checks.
        QTest::newRow("both empty") << "" << "" << int(Store::Refusal::NoToName);
        QTest::newRow("for empty") << "The Divisional " << "" << int(Store::Refusal::NoForName);
        QTest::newRow("both given") << "The Divisional " << "Patel" << int(Store::Refusal::None);
    }
    void refusals()
    {
        QFETCH(QString, to);
        QFETCH(QString, forName);
        QFETCH(int, refusal);
        Store::Letter l = letter();
        l.fors = to;
        l.froms = forName;
        QCOMPARE(int(Store::saveRefusal(l)), refusal);
    }

private:
    std::unique_ptr<ValuationFolder> m_folder;
};

QTEST_MAIN(TestMachineLetterStore)
#include "tst_machineletterstore.moc"
