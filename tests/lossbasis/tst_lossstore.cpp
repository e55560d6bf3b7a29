/*
 * Runs the loss-basis stores against a real database: saving, reading, summing and deleting a
 * report's lines, designing the formats behind them, and one schema upgrade step. The stores work
 * on the program-wide connection DbCon(), so init must connect a test folder before a test touches
 * them. Rows are changed or counted by direct SQL where a test must see what was stored and not
 * what the store says. Saving writes the new ids into the caller's lines, and later saves find
 * their rows by those ids. The upgrade test stands apart, with its own in-memory connection.
 */
#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "lossbasis/LossFormatStore.h"
#include "lossbasis/LossStore.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"

#include <QtTest>

using namespace vesk;

namespace {

// The report under test. Report + 1 serves as a neighbour whose rows must survive whatever is done
// to this one.
constexpr qint32 Report = 77;

LossLine line(int lossId, int srno, const QString& symbol, const QString& amount, const QString& grandTotal = {})
{
    LossLine l;
    l.lossId = lossId;
    l.groupId = lossId;
    l.groupnm = QStringLiteral("Basis %1").arg(lossId);
    l.srno = srno;
    l.leftHeading = QStringLiteral("Line %1").arg(srno);
    l.symbol = symbol;
    l.amount = amount;
    l.grandTotal = grandTotal;
    l.fieldnm = QStringLiteral("TotalAssess");
    return l;
}

int storedRows(qint32 report = Report)
{
    return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM LossAssess WHERE TransactionNo = ?"), {report}).toInt();
}

} // namespace

// The stored loss-basis lines of a report and the formats they come from.
class TestLossStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init and cleanup around each data row too, so every row starts from a new
        // folder and no test sees the rows of another.
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
    }
    void cleanup() { m_folder.reset(); }

    // The four bases ship with the database, each closing on a grand total.
    void sampleFormats()
    {
        const std::vector<LossFormatStore::Format> formats = LossFormatStore::formats();
        QStringList names;
        for (const auto& f : formats)
            names << f.name;
        QCOMPARE(names, (QStringList{"Repair Basis", "Total Loss Basis", "Net of Salvage Basis", "Cash Loss Basis"}));
        const std::vector<LossLine> lines = LossFormatStore::sheetLines();
        int lastLoss = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QVERIFY(lines[i].lossId >= lastLoss);
            lastLoss = lines[i].lossId;
            // The size check comes first, so lines[i + 1] is not read past the end. Comparing for
            // equality also rules out a grand total in the middle of a basis, not just a missing
            // one at its end.
            const bool lastOfBasis = i + 1 == lines.size() || lines[i + 1].lossId != lines[i].lossId;
            QCOMPARE(lines[i].isGrandTotal(), lastOfBasis);
            QVERIFY(lines[i].amount.isEmpty());
        }
    }

    // Lines come back in basis and line order with their ids; a rewrite keeps the ids, a
    // line whose row has gone is stored anew, and the grand total is read back.
    void linesRoundTrip()
    {
        // Saved in the order 2/1, 1/2, 1/1 (basis/line) and expected back as 1/1, 1/2, 2/1, so the
        // order must come from the reading and not from the ids.
        std::vector<LossLine> lines{line(2, 1, "+", "500"), line(1, 2, "GT", "1250.75", "1250.75"), line(1, 1, "+", "1250.75")};
        lines[0].percentage = QStringLiteral("18");
        lines[0].isper = true;
        LossStore::save(Report, lines);
        for (const LossLine& l : lines)
            QVERIFY(l.idNo > 0);
        std::vector<LossLine> back = LossStore::lines(Report);
        QCOMPARE(int(back.size()), 3);
        QCOMPARE(back[0].srno, 1);
        QCOMPARE(back[0].lossId, 1);
        QCOMPARE(back[1].amount, QStringLiteral("1250.75"));
        QCOMPARE(back[1].grandTotal, QStringLiteral("1250.75"));
        QCOMPARE(back[1].symbol, QStringLiteral("GT"));
        QCOMPARE(back[2].percentage, QStringLiteral("18"));
        QCOMPARE(back[2].isper, true);
        // A percentage left empty reads back as "0", while an empty grand total stays empty.
        QCOMPARE(back[0].percentage, QStringLiteral("0"));
        QCOMPARE(back[0].grandTotal, QString());

        const qint64 kept = back[0].idNo;
        // back[1] keeps its id although the row is gone. The next save must notice that and
        // insert, or the count below would be 2.
        DbCon().execute(QStringLiteral("DELETE FROM LossAssess WHERE IdNo = ?"), {back[1].idNo});
        // A text without a number is stored as 0, so what is read back can differ from what was
        // saved.
        back[0].amount = QStringLiteral("abc");
        LossStore::save(Report, back);
        QCOMPARE(back[0].idNo, kept);
        QCOMPARE(storedRows(), 3);
        QCOMPARE(LossStore::lines(Report)[0].amount, QStringLiteral("0"));
    }

    // Saved again, only the row changed behind the store is written, back to the line's values.
    void aRowChangedBehindIsWrittenBack_data()
    {
        QTest::addColumn<QString>("change"); // the SET of an UPDATE of the second line's row
        QTest::newRow("nothing") << QString();
        QTest::newRow("amount") << "rs = 12.3456789";
        QTest::newRow("amount as a text") << "rs = 'abc'";
        QTest::newRow("caption") << "LeftHeading = 'Line 9'";
        // Differs by letter case alone, so a comparison that ignores case would miss it.
        QTest::newRow("caption in other letter case") << "LeftHeading = 'LINE 2'";
        QTest::newRow("line number") << "Srno = 9";
        QTest::newRow("percentage line") << "isper = 1";
        // This line has no grand total, yet a write is expected: an empty one is stored as
        // something other than NULL, and the two must not be treated as equal.
        QTest::newRow("grand total gone") << "Grandtotal = NULL";
        QTest::newRow("symbol gone") << "Symbol = NULL";
        // The row no longer sits in its basis, so it has to be found by its id; searching by basis
        // and line number would add a fourth row.
        QTest::newRow("basis") << "LossId = 3";
    }
    void aRowChangedBehindIsWrittenBack()
    {
        QFETCH(QString, change);
        std::vector<LossLine> lines{line(1, 1, "+", "1250.75"), line(1, 2, "-", "500"), line(1, 3, "GT", "750.75", "750.75")};
        LossStore::save(Report, lines);
        // quote() keeps NULL, a number and a text apart and never yields NULL itself. Without it
        // one NULL column would turn the whole joined text into NULL and hide which values differ.
        const auto rowText = [&](qint64 id) {
            return DbCon()
                .scalar("SELECT quote(groupnm) || quote(Srno) || quote(LeftHeading) || quote(rs) || quote(Percentage) || "
                        "quote(GroupId) || quote(Symbol) || quote(fieldnm) || quote(Grandtotal) || quote(isper) || "
                        "quote(LossId) FROM LossAssess WHERE IdNo = ?",
                        {id})
                .toString();
        };
        const QString before = rowText(lines[1].idNo);
        if (!change.isEmpty()) // the SET comes from the rows above
            DbCon().execute(QStringLiteral("UPDATE LossAssess SET %1 WHERE IdNo = ?").arg(change), {lines[1].idNo});
        // Table and trigger are made after the change above, so that only the updates of the save
        // are logged. They last as long as the connection, which is why each row needs a new one.
        DbCon().execute("CREATE TEMP TABLE Written (IdNo INTEGER)");
        DbCon().execute("CREATE TEMP TRIGGER LossWritten AFTER UPDATE ON LossAssess BEGIN "
                        "INSERT INTO Written VALUES (NEW.IdNo); END");
        // The return value tells whether anything was written. The log then has to hold the id of
        // the second line once and no other, so rewriting all three rows would fail even with
        // correct values.
        QCOMPARE(LossStore::save(Report, lines), !change.isEmpty());
        QCOMPARE(rowText(lines[1].idNo), before);
        QCOMPARE(DbCon().scalar("SELECT COALESCE(group_concat(IdNo), '') FROM Written").toString(),
                 change.isEmpty() ? QString() : QString::number(lines[1].idNo));
        QCOMPARE(storedRows(), 3);
    }

    // A failing store writes nothing and hands out no ids.
    void failedSaveLeavesNoIds()
    {
        // The first line is valid and could be stored by itself; the second one makes the save
        // fail. Ids may therefore be handed out only once the whole save has succeeded, or a later
        // save would look for rows that do not exist.
        std::vector<LossLine> lines{line(1, 1, "+", "100"), line(1, 2, "+", "1e300")};
        QVERIFY_VESK_ERROR(LossStore::save(Report, lines), 6);
        QCOMPARE(lines[0].idNo, qint64(0));
        QCOMPARE(storedRows(), 0);
    }

    // The summary is matched by basis: a basis without stored lines is left out, grand
    // totals typed on other lines count, print choices are per basis.
    void summaryByBasis()
    {
        // Basis 3 adds up to 5 + 7 = 12, the 5 coming from a line without a symbol. Basis 2 has no
        // lines and must be absent from the map, not present with 0.
        std::vector<LossLine> lines{line(1, 1, "+", "10"), line(1, 2, "GT", "10", "10"), line(3, 1, "", "0", "5"),
                                    line(3, 2, "GT", "7", "7")};
        LossStore::save(Report, lines);
        std::vector<LossLine> other{line(1, 1, "GT", "999", "999")};
        LossStore::save(Report + 1, other);
        const std::map<int, double> totals = LossStore::grandTotals(Report);
        QCOMPARE(totals, (std::map<int, double>{{1, 10}, {3, 12}}));
        // Basis 4 has no stored lines to carry a choice, so its entry is dropped without an error.
        LossStore::savePrintChoices(Report, {{1, false}, {3, true}, {4, true}});
        QCOMPARE(LossStore::printChoices(Report), (std::map<int, bool>{{1, false}, {3, true}}));
        // The other report also has a basis 1, so this shows that choices are stored per report;
        // it reads false without ever being set.
        QCOMPARE(LossStore::printChoices(Report + 1), (std::map<int, bool>{{1, false}}));
    }

    void deletes()
    {
        std::vector<LossLine> lines{line(1, 1, "+", "10"), line(1, 2, "GT", "10")};
        LossStore::save(Report, lines);
        std::vector<LossLine> other{line(1, 1, "GT", "1")};
        LossStore::save(Report + 1, other);
        // The id exists but belongs to the other report. Deleting must check both, and it raises
        // an error instead of silently removing nothing.
        QVERIFY_VESK_ERROR(LossStore::deleteLine(Report, other[0].idNo), 3021);
        LossStore::deleteLine(Report, lines[0].idNo);
        QCOMPARE(storedRows(), 1);
        LossStore::deleteAll(Report);
        QCOMPARE(storedRows(), 0);
        QCOMPARE(storedRows(Report + 1), 1);
    }

    // New numbers are one above the highest; a format with lines stays; a line's
    // percentage decides isper; new ids come back.
    void formatDesign()
    {
        QCOMPARE(LossFormatStore::nextFormatNumber(), 5);
        // Number 2 exists and is changed, 9 is new and is added. Formats not in the list stay as
        // they are, so a partial list is allowed, and the gap from 5 to 8 is not filled: the next
        // number is 10.
        LossFormatStore::saveFormats({{9, QStringLiteral("Agreed Basis"), QStringLiteral("Net on Agreed Basis"), false},
                                      {2, QStringLiteral("Total Loss"), QStringLiteral("Net Total"), false}});
        QCOMPARE(LossFormatStore::nextFormatNumber(), 10);
        QCOMPARE(LossFormatStore::formats()[1].name, QStringLiteral("Total Loss"));
        QCOMPARE(LossFormatStore::formats()[1].show, false);
        QCOMPARE(LossFormatStore::formats()[0].show, true);

        std::vector<LossFormatStore::FormatLine> lines{{0, "1", "Agreed value", "+", "Hand Typed", ""},
                                                       {0, "2", "Tax in it", "-", "", "10"}};
        // The lines go in with id 0 and get their ids in list order. The second save below passes
        // them again with these ids, which is why format 9 still has two lines and not four.
        LossFormatStore::saveLines(9, QStringLiteral("Agreed Basis"), lines);
        QVERIFY(lines[0].id > 0 && lines[1].id > lines[0].id);
        QVERIFY(LossFormatStore::linkNames().contains(QStringLiteral("Hand Typed")));
        const auto isper = [&](qint64 id) {
            return DbCon().scalar(QStringLiteral("SELECT isper FROM LossAssessMaster WHERE id = ?"), {id}).toInt();
        };
        QCOMPARE(isper(lines[1].id), 1);
        // A percentage of "0" counts as none, just like an empty one, so isper has to fall back
        // from 1 to 0 on a rewrite.
        lines[1].percentage = QStringLiteral("0");
        LossFormatStore::saveLines(9, QStringLiteral("Agreed Basis"), lines);
        QCOMPARE(isper(lines[1].id), 0);
        QCOMPARE(int(LossFormatStore::lines(9).size()), 2);
        QCOMPARE(LossFormatStore::lines(9)[0].fieldnm, QStringLiteral("Hand Typed"));

        // The refusal is a return value and not an error. The lines have to be deleted one by one
        // before the format can go.
        QCOMPARE(LossFormatStore::deleteFormat(9), false);
        LossFormatStore::deleteLine(lines[0].id);
        LossFormatStore::deleteLine(lines[1].id);
        QCOMPARE(LossFormatStore::deleteFormat(9), true);
        // The number is worked out from the formats present, not from a counter, so 9 is forgotten
        // once it is deleted.
        QCOMPARE(LossFormatStore::nextFormatNumber(), 5);
    }

    // The upgrade gives the net-of-salvage basis's wreck a link of its own where the line is
    // as shipped; a line the office edited keeps its caption and link, and the repair and
    // cash-loss bases keep the salvage of replaced parts.
    void wreckLinkUpgrade_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("link");
        QTest::newRow("as shipped") << QString() << "Less Wreck Value (retained by the insured)" << "WreckValue";
        QTest::newRow("caption edited")
            << "UPDATE LossAssessMaster SET leftdesc = 'Less Salvage (kept by the owner)' WHERE LossId = 3 AND srno = 2"
            << "Less Salvage (kept by the owner)" << "LessSalvage";
        // The caption is still the shipped one here and only the link differs, so the upgrade must
        // check both before it changes either.
        QTest::newRow("link edited") << "UPDATE LossAssessMaster SET fieldnm = 'Salvage' WHERE LossId = 3 AND srno = 2"
                                     << "Less Salvage Value (retained by the insured)" << "Salvage";
    }
    void wreckLinkUpgrade()
    {
        QFETCH(QString, edit);
        QFETCH(QString, caption);
        QFETCH(QString, link);
        Connection c;
        c.openInMemory();
        // The schema stops at step 22 so that the edit lands on the data as the next step will
        // find it. An edit made after step 23 would not test anything.
        Schema::ladder().runSteps(c, 0, 22);
        if (!edit.isEmpty())
            c.execute(edit);
        Schema::ladder().runSteps(c, 22, 23);
        // Joins caption and link, so one comparison covers both. A NULL in either would make the
        // whole result empty and fail the check.
        const auto lineOf = [&](int lossId, int srno) {
            return c.scalar("SELECT leftdesc || '|' || fieldnm FROM LossAssessMaster WHERE LossId = ? AND srno = ?",
                            {lossId, srno})
                .toString();
        };
        QCOMPARE(lineOf(3, 2), caption + '|' + link);
        QCOMPARE(lineOf(1, 7), QStringLiteral("Less Salvage Value|LessSalvage"));
        QCOMPARE(lineOf(4, 5), QStringLiteral("Less Salvage Value|LessSalvage"));
        // Counts over all bases: the new link may appear once at most, and not at all where the
        // office had edited the line.
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM LossAssessMaster WHERE fieldnm = 'WreckValue'").toInt(),
                 link == QLatin1String("WreckValue") ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestLossStore)
#include "tst_lossstore.moc"
