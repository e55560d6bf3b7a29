/*
 * Checks the helpers that insert, rewrite, search, measure and validate table rows. Every test
 * starts with an empty Sample table in a new database; rows go in through addSample, which uses
 * writeRow, and the results are mostly read back with plain SQL, so that a helper isn't judged by
 * its own account. Refused writes are checked twice: by the error's number and by what the table
 * holds afterwards.
 */
#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "common/FieldSize.h"
#include "common/RowChecks.h"
#include "common/RowRewrite.h"
#include "common/RowWrite.h"
#include "common/TextMatch.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

using namespace vesk;

// The row helpers every subsystem's stores share, on a small table of their own.
class TestRowHelpers : public QObject
{
    Q_OBJECT

    static QStringList namesContaining(const QString& word)
    {
        // The clause carries the placeholder that the pattern fills, so the two have to be used
        // together. Sorting by Id returns the names in the order they were added, which the
        // expected lists rely on.
        QStringList names;
        QSqlQuery q = DbCon().query(QStringLiteral("SELECT Name FROM Sample WHERE ") +
                                        TextMatch::containsClause("Name") + QStringLiteral(" ORDER BY Id"),
                                    {TextMatch::containsPattern(word)});
        while (q.next())
            names << q.value(0).toString();
        return names;
    }

    // Key 0 makes writeRow insert a row and hand back its new key. Any other key must name a row
    // that exists.
    static qint64 addSample(const QString& name)
    {
        return writeRow("Sample", "Id", 0, {}, [&](Recordset& rs) { rs.setValue("Name", name); });
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        // AUTOINCREMENT makes SQLite keep the last key in sqlite_sequence, which the 32-bit test
        // moves forward. SQLite doesn't enforce the 12 of VARCHAR(12), so keeping that limit is up
        // to the helpers. Note has no limit.
        DbCon().execute(
            "CREATE TABLE Sample (Id INTEGER PRIMARY KEY AUTOINCREMENT, Name VARCHAR(12), Note TEXT)");
    }
    void cleanup() { m_folder.reset(); }

    void aCounterPast32BitsHandsBackTheWholeKey()
    {
        // Needed for more than its name: SQLite adds Sample's row to sqlite_sequence at the first
        // insert, and without that row the UPDATE below would change nothing.
        addSample("first");
        DbCon().execute("UPDATE sqlite_sequence SET seq = 2147483647 WHERE name = 'Sample'");
        // The new key is one above the stored counter, 2147483647 + 1 = 2147483648. Cut to 32 bits
        // it would turn negative.
        const qint64 key = addSample("second");
        QCOMPARE(key, qint64(2147483648));
        // The same key goes back in, to show that finding a row by its key is not cut to 32 bits
        // either.
        QCOMPARE(writeRow("Sample", "Id", key, {}, [](Recordset& rs) { rs.setValue("Name", "renamed"); }),
                 key);
        QCOMPARE(DbCon().scalar("SELECT Name FROM Sample WHERE Id = ?", {key}).toString(),
                 QStringLiteral("renamed"));
    }

    void aFailedWriteLeavesNothing()
    {
        // Thirteen characters for a field of twelve, the shortest text that is too long.
        QVERIFY_VESK_ERROR(addSample(QString(13, u'x')), ErrNo::FieldTooSmall);
        // The table is empty, so there is no row 7. A key other than 0 must not fall back to an
        // insert.
        QVERIFY_VESK_ERROR(writeRow("Sample", "Id", 7, {}, [](Recordset& rs) { rs.setValue("Name", "x"); }),
                           ErrNo::NoCurrentRecord);
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM Sample").toInt(), 0);
    }

    void aRewriteWritesOnlyWhatChanges()
    {
        const qint64 key = addSample("first");
        DbCon().execute("UPDATE Sample SET Note = 'kept' WHERE Id = ?", {key});
        // The trigger notes every UPDATE of a Sample row, even one that sets the same values. An
        // empty Written table thus shows that no UPDATE was sent at all, which the row's contents
        // could not show.
        DbCon().execute("CREATE TEMP TABLE Written (Name TEXT, Note TEXT)");
        DbCon().execute("CREATE TEMP TRIGGER SampleWritten AFTER UPDATE ON Sample BEGIN "
                        "INSERT INTO Written VALUES (NEW.Name, NEW.Note); END");
        QVERIFY(!rewriteChanged("Sample", "Id", key, {{"Name", "first"}, {"Note", "kept"}}));
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM Written").toInt(), 0);
        QVERIFY(rewriteChanged("Sample", "Id", key, {{"Name", "second"}, {"Note", "kept"}}));
        QCOMPARE(DbCon().scalar("SELECT Name || '/' || Note FROM Sample WHERE Id = ?", {key}).toString(),
                 QStringLiteral("second/kept"));
    }

    // A value the row already holds, of each kind of column, is not written again, unless
    // storing it would change it or be refused, as for any other value.
    void aHeldValueIsNotWrittenAgain_data()
    {
        QTest::addColumn<QString>("held"); // the SQL literal the row holds, stored past the checks
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("written"); // 0 no, 1 yes, else the error's number
        QTest::addColumn<double>("after"); // what a written field holds
        // 0.1 has no exact binary form. Taken through a float and back it becomes about
        // 0.100000001, which is what a single field holds after the write.
        const double single01 = double(float(0.1));
        QTest::newRow("text") << "'first'" << "Name" << QVariant(QString("first")) << 0 << 0.0;
        // The row already holds this text, but at 13 characters it would be refused as a new
        // value, so it is refused here too.
        QTest::newRow("text longer than its field") << "'thirteen char'" << "Name" << QVariant(QString("thirteen char"))
                                                   << ErrNo::FieldTooSmall << 0.0;
        QTest::newRow("single") << "0.5" << "Single" << QVariant(0.5) << 0 << 0.0;
        // The row was filled with the double 0.1 directly. Storing 0.1 as a single would change it
        // to single01, so this equal value still counts as a change; 0.5 above is exact in both
        // and doesn't.
        QTest::newRow("single past its precision") << "0.1" << "Single" << QVariant(0.1) << 1 << single01;
        QTest::newRow("double") << "0.1" << "Amount" << QVariant(0.1) << 0 << 0.0;
        QTest::newRow("whole") << "5" << "Whole" << QVariant(qlonglong(5)) << 0 << 0.0;
        // 4294967296 is 2 to the power of 32 and doesn't fit a 32-bit whole number, so it
        // overflows although the row holds the same value.
        QTest::newRow("whole past 32 bits") << "4294967296" << "Whole" << QVariant(qlonglong(4294967296LL))
                                           << ErrNo::Overflow << 0.0;
        QTest::newRow("whole given as int") << "5" << "Whole" << QVariant(5) << 0 << 0.0;
        QTest::newRow("another whole given as int") << "5" << "Whole" << QVariant(6) << 1 << 6.0;
        QTest::newRow("whole given as Yes") << "1" << "Whole" << QVariant(true) << 0 << 0.0;
        QTest::newRow("whole given as No") << "1" << "Whole" << QVariant(false) << 1 << 0.0;
        QTest::newRow("Yes/No") << "1" << "Flag" << QVariant(true) << 0 << 0.0;
        QTest::newRow("Yes/No turned off") << "1" << "Flag" << QVariant(false) << 1 << 0.0;
        // Yes is stored as 1, so a row holding -1 is brought to 1 even though Yes was given.
        QTest::newRow("Yes/No held as -1") << "-1" << "Flag" << QVariant(true) << 1 << 1.0;
        QTest::newRow("Yes/No given as int") << "1" << "Flag" << QVariant(1) << 0 << 0.0;
        // Any number other than 0 would be stored as Yes, so 2 comes to the 1 already held and
        // nothing is written.
        QTest::newRow("Yes/No given as 2") << "1" << "Flag" << QVariant(2) << 0 << 0.0;
        QTest::newRow("text beyond ASCII") << "'Ärzte ЛАД'" << "Name" << QVariant(QString("Ärzte ЛАД")) << 0 << 0.0;
        QTest::newRow("text one letter longer") << "'Ärzte ЛА'" << "Name" << QVariant(QString("Ärzte ЛАД")) << 1 << 0.0;
    }
    void aHeldValueIsNotWrittenAgain()
    {
        QFETCH(QString, held);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(int, written);
        QFETCH(double, after);
        // One column for each kind of value. The insert fills only the field under test and leaves
        // the others Null.
        DbCon().execute("CREATE TABLE Kinds (Id INTEGER PRIMARY KEY, Name VARCHAR(12), Single FLOAT, Amount DOUBLE, "
                        "Whole INTEGER, Flag BIT)");
        // The literal and field come from the rows above.
        DbCon().execute(QString("INSERT INTO Kinds (Id, %1) VALUES (1, %2)").arg(field, held));
        // Read with the table's other rows, the row counts as unchanged only where no rewrite
        // writes it: every such value but a number given for a Yes/No, which only the rewrite tells.
        const FieldValues values{{field, value}};
        // The map pairs key 1 with a pointer to values, so values has to outlive the call. The
        // result keeps two things apart: which keys were found, and which of those rows already
        // hold the values.
        const RowRewrite::HeldKeys keys = RowRewrite("Kinds", "Id", values).heldKeys("Id", 1, {{1, &values}});
        QVERIFY(keys.present.contains(1));
        // With 1 held and the int 1 given for Flag, heldKeys doesn't list the row as unchanged,
        // yet rewriteChanged below finds nothing to write.
        const bool onlyTheRewriteTells = field == "Flag" && value.typeId() == QMetaType::Int;
        QCOMPARE(keys.unchanged.contains(1), written == 0 && !onlyTheRewriteTells);
        // Anything above 1 is the number of the expected error. The value was refused, so there is
        // no written field to compare.
        if (written > 1) {
            QVERIFY_VESK_ERROR(rewriteChanged("Kinds", "Id", 1, {{field, value}}), written);
            return;
        }
        QCOMPARE(rewriteChanged("Kinds", "Id", 1, {{field, value}}), written == 1);
        if (written)
            QCOMPARE(DbCon().scalar(QString("SELECT %1 FROM Kinds").arg(field)).toDouble(), after);
    }

    void aRefusedRewriteWritesNothing()
    {
        const qint64 key = addSample("first");
        // Note alone would be accepted, but it must stay Null because Name is refused in the same
        // call: either all the fields are written or none.
        QVERIFY_VESK_ERROR(rewriteChanged("Sample", "Id", key, {{"Note", "changed"}, {"Name", QString(13, u'x')}}),
                           ErrNo::FieldTooSmall);
        QVERIFY_VESK_ERROR(rewriteChanged("Sample", "Id", key + 1, {{"Name", "x"}}), ErrNo::NoCurrentRecord);
        // In SQLite joining Null to a text gives Null, so COALESCE is what makes an untouched Note
        // visible as "none".
        QCOMPARE(DbCon().scalar("SELECT COALESCE(Note, 'none') || '/' || Name FROM Sample").toString(),
                 QStringLiteral("none/first"));
    }

    void fieldSizesComeFromTheSchema_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("boxLimit");
        QTest::newRow("sized") << "Name" << 12 << 12;
        QTest::newRow("other letter case") << "name" << 12 << 12;
        // A size of 0 means no limit. The box's expected limit is read from a new QLineEdit, so
        // the test doesn't depend on Qt's default figure.
        QTest::newRow("memo: no limit") << "Note" << 0 << QLineEdit().maxLength();
    }
    void fieldSizesComeFromTheSchema()
    {
        QFETCH(QString, field);
        QFETCH(int, size);
        QFETCH(int, boxLimit);
        QCOMPARE(fieldSize("Sample", field), size);
        QLineEdit box;
        // Size 0 must not be handed on as a maximum length, for then the box would take no text at
        // all.
        limitToField(box, "Sample", field);
        QCOMPARE(box.maxLength(), boxLimit);
    }

    void unknownFieldsAndTablesAreErrors()
    {
        QVERIFY_VESK_ERROR(fieldSize("Sample", "Nothing"), ErrNo::FieldNotFound);
        QVERIFY_VESK_ERROR(fieldSize("NoSuchTable", "Name"), ErrNo::TableNotFound);
    }

    void searchesIgnoreLetterCaseInEveryScript_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Latin") << "GANESH" << QStringList{"Ganesh 50%", "Ganesh 5x"};
        // SQLite's own LIKE ignores case only for ASCII letters, so this row and the Cyrillic one
        // need more than a plain LIKE.
        QTest::newRow("umlaut") << "äRZ" << QStringList{"ÄRZTE_1"};
        QTest::newRow("Cyrillic") << "ЛАД" << QStringList{"лада"};
        // "Ganesh 50%" contains "0%" but not "5%", so nothing is found. Read as a wildcard, the
        // percent sign would let both Ganesh rows through.
        QTest::newRow("percent is a character") << "5%" << QStringList{};
        // As a wildcard the underscore would stand for any character, and "e_" would also find the
        // "en" in "Ganesh".
        QTest::newRow("underscore is a character") << "e_" << QStringList{"ÄRZTE_1"};
        QTest::newRow("backslash is a character") << "\\" << QStringList{"a\\b"};
    }
    void searchesIgnoreLetterCaseInEveryScript()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, names);
        for (const char* name : {"Ganesh 50%", "ÄRZTE_1", "лада", "a\\b", "Ganesh 5x"})
            addSample(name);
        QCOMPARE(namesContaining(word), names);
    }

    void requiredTextsAndRows()
    {
        // U+3000 is the wide blank of East Asian text, so blank means more here than the ASCII
        // blank and tab.
        QVERIFY(RowChecks::isBlank(QStringLiteral(" \t\u3000")));
        QVERIFY(!RowChecks::isBlank(QStringLiteral(" x ")));
        QVERIFY_VESK_ERROR(RowChecks::requireText("  ", "missing"), ErrNo::ValueRequired);
        const qint64 key = addSample("here");
        // Nothing to compare: a row that exists passes by not throwing.
        RowChecks::requireRow("Sample", "Id", key, "gone");
        QVERIFY_VESK_ERROR(RowChecks::requireRow("Sample", "Id", key + 1, "gone"),
                           ErrNo::RelatedRecordRequired);
        // For writeRow key 0 means a new row, but here it is refused like any other key without a
        // row.
        QVERIFY_VESK_ERROR(RowChecks::requireRow("Sample", "Id", 0, "gone"), ErrNo::RelatedRecordRequired);
    }

private:
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

// The field size tests create QLineEdit boxes, which need the full application object that this
// sets up.
QTEST_MAIN(TestRowHelpers)
#include "tst_rowhelpers.moc"
