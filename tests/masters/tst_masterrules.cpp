/*
 * Calls the master stores directly, without a window, and reads the tables back to see what was
 * written. In all tests but one a _data function supplies the cases, three of them as StoreWrite
 * closures that the test body runs later against a fresh database. A refusal arrives as a
 * VeskError, whose number and message are both compared. Throughout, key 0 asks a store for a new
 * row and another key rewrites the row that has it; the save functions whose results are checked
 * return the key.
 */
#include "MasterFixture.h"
#include "VeskAsserts.h"
#include "masters/AssessmentRemarkStore.h"
#include "masters/ComboListStore.h"
#include "masters/CompanyStore.h"
#include "masters/KindHeadingStore.h"
#include "masters/MakeModelStore.h"
#include "masters/PartLabourStore.h"
#include "masters/PlaceStore.h"
#include "masters/SpotHeadingStore.h"
#include "masters/ValuationGroupStore.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <functional>

using namespace vesk;

using StoreWrite = std::function<void()>;
// Lets the closures travel through QTest's data columns, which hold their values as QVariant. It
// has to stand at global scope and ahead of the first addColumn<StoreWrite>.
Q_DECLARE_METATYPE(StoreWrite)

// The rules every master store keeps before it writes: whole keys, names compared without
// letter case in every script, no blank required name, no reference to a missing row.
class TestMasterRules : public QObject
{
    Q_OBJECT

    static int rowsOf(const QString& table)
    {
        // The table name is joined into the text because SQL takes bound parameters for values
        // only, not for identifiers.
        return test::countOf(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    }

    // Every row of the table with all its values, in stored order.
    static QStringList tableRows(const QString& table)
    {
        QStringList rows;
        // SQLite promises no order without ORDER BY, and two snapshots of an unchanged table could
        // then differ.
        QSqlQuery q =
            DbCon().query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY rowid"));
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The row's save raises the error with its message and leaves its table as it was.
    static void refusedBeforeWriting(int number)
    {
        // QFETCH reads the current data row, so it works in a helper too, provided the calling
        // test has the columns table, save and message. The error number is a parameter because
        // all rows of one test share it.
        QFETCH(QString, table);
        QFETCH(StoreWrite, save);
        QFETCH(QString, message);
        // Taken before the save, so that a store which wrote first and raised its error afterwards
        // is caught by the last comparison.
        const QStringList before = tableRows(table);
        try {
            save();
            // QFAIL returns from the helper when the save went through. Only VeskError is caught
            // below; another kind of exception passes on and fails the test as well.
            QFAIL("the save was not refused");
        } catch (const VeskError& e) {
            QCOMPARE(e.number(), number);
            QCOMPARE(e.description(), message);
        }
        QCOMPARE(tableRows(table), before);
    }

    static QStringList officeCodesFound(const QString& field, const QString& word)
    {
        // Searches the offices of insurer 7 only. With no match the loop ends on recordCount()
        // before eof() is asked, and the list stays empty.
        Recordset rs;
        CompanyStore::openOfficeSearch(rs, 7, field, word);
        QStringList found;
        for (rs.moveFirst(); rs.recordCount() > 0 && !rs.eof(); rs.moveNext())
            found << rs.text("BranchCode");
        return found;
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::MasterFolder>();
        test::addMoreMasterRows();
    }
    void cleanup() { m_folder.reset(); }

    void keysPast32BitsComeBackWhole_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<StoreWrite>("add");
        QTest::addColumn<StoreWrite>("rewrite");
        // One past the 32-bit maximum: 2147483647 + 1 = 2147483648. The cast comes before the
        // addition, because the sum would overflow in int.
        const qint64 next = qint64(std::numeric_limits<qint32>::max()) + 1;
        // The closures run after this function has returned, so they capture next by value. A
        // failing QCOMPARE inside one leaves only the closure, and the test body goes on to its
        // row count.
        QTest::newRow("place") << "Placeofsurvey" << StoreWrite([=] {
            QCOMPARE(PlaceStore::savePlace(0, "Far Garage", "No"), next);
        }) << StoreWrite([=] { QCOMPARE(PlaceStore::savePlace(next, "Far Garage 2", "Yes"), next); });
        QTest::newRow("list entry") << "ComboList" << StoreWrite([=] {
            QCOMPARE(ComboListStore::saveEntry(0, "Colour", "Blue"), next);
        }) << StoreWrite([=] { QCOMPARE(ComboListStore::saveEntry(next, "Colour", "Navy"), next); });
        QTest::newRow("part item") << "AssSpairpartLabour" << StoreWrite([=] {
            QCOMPARE(PartLabourStore::saveItem(0, "Grille", "", "G"), next);
        }) << StoreWrite([=] { QCOMPARE(PartLabourStore::saveItem(next, "Grille Chrome", "", "G"), next); });
        QTest::newRow("spot heading")
            << "SpotMaster1" << StoreWrite([=] { QCOMPARE(SpotHeadingStore::saveHeading(0, "Roof"), next); })
            << StoreWrite([=] { QCOMPARE(SpotHeadingStore::saveHeading(next, "Roof Panel"), next); });
    }
    void keysPast32BitsComeBackWhole()
    {
        QFETCH(QString, table);
        QFETCH(StoreWrite, add);
        QFETCH(StoreWrite, rewrite);
        // SQLite keeps the highest AUTOINCREMENT key of a table here and gives the next row one
        // more, so the coming insert gets 2147483648 without billions of rows.
        DbCon().execute("UPDATE sqlite_sequence SET seq = 2147483647 WHERE name = ?", {table});
        // A table has an entry in sqlite_sequence only after its first insert, and the update
        // would silently match nothing without one. Reading the value back shows that it took
        // effect.
        QCOMPARE(DbCon().scalar("SELECT seq FROM sqlite_sequence WHERE name = ?", {table}).toLongLong(),
                 2147483647);
        const int before = rowsOf(table);
        // If a key were cut to 32 bits on the way, 2147483648 would turn into -2147483648: the
        // returned key would differ and the rewrite would look for the wrong row.
        add();
        rewrite();
        QCOMPARE(rowsOf(table), before + 1); // the rewrite found the added row by its key
    }

    void namesCompareWithoutLetterCaseInEveryScript_data()
    {
        // SQLite's built-in NOCASE and LIKE ignore case for ASCII letters only, so they would pass
        // the Latin row and miss the umlaut, Cyrillic and Greek ones.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("same");
        QTest::newRow("Latin") << "Ashok Leyland"
                               << "aSHOK lEYLAND" << true;
        QTest::newRow("umlaut") << "Ärzte Motors"
                                << "äRZTE MOTORS" << true;
        QTest::newRow("Cyrillic") << "Лада Авто"
                                  << "ЛАДА авто" << true;
        QTest::newRow("Greek") << "Άλφα"
                               << "ΆΛΦΑ" << true;
        // Ignoring case must not go as far as dropping accents: Ä and A remain different letters.
        QTest::newRow("no accent folding") << "Ärzte Motors"
                                           << "Arzte Motors" << false;
        QTest::newRow("another name") << "Лада Авто"
                                      << "Волга Авто" << false;
    }
    void namesCompareWithoutLetterCaseInEveryScript()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, same);

        // The make's duplicate check.
        const qint64 make = MakeModelStore::saveMake(0, stored);
        QCOMPARE(MakeModelStore::saveMake(make, typed), make); // a make is no duplicate of itself
        // Restores the first spelling. In the rows where same is false, the make would otherwise
        // still carry the typed name, and adding that name below would be refused as a duplicate.
        MakeModelStore::saveMake(make, stored);
        if (same) {
            QVERIFY_VESK_ERROR(MakeModelStore::saveMake(0, typed), ErrNo::DuplicateKey);
            // The comparison in this query is exact, so 0 means that the typed spelling was not
            // stored, although the other spelling is there.
            QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM Make WHERE Make = ?", {typed}).toInt(), 0);
        } else {
            QVERIFY(MakeModelStore::saveMake(0, typed) > make);
        }

        // The insurer's duplicate check of office codes.
        const OfficeFields office{
            stored, QStringLiteral("Branch Office"), QStringLiteral("Ring Road"), {}, stored, {}};
        // The name serves as branch code and as city, so that this one office supports both the
        // code check here and the city search at the end.
        CompanyStore::saveOffice(0, 7, office);
        // Codes need to be unique within one insurer only: 7 now has this code, while the same
        // question for insurer 1 must be answered with no.
        QCOMPARE(CompanyStore::officeCodeExists(7, typed), same);
        QVERIFY(!CompanyStore::officeCodeExists(1, typed));

        // The part item's duplicate check and the kind headings'.
        const qint64 item = PartLabourStore::saveItem(0, stored, {}, QStringLiteral("M"));
        // Returns the key of the clashing item, or 0 for none. The second argument names the item
        // to leave out, so an item may be saved again under its own name.
        QCOMPARE(PartLabourStore::otherItemNamed(typed, 0), same ? item : 0);
        QCOMPARE(PartLabourStore::otherItemNamed(typed, item), 0);
        KindHeadingStore::saveKindHeading(0, QStringLiteral("MIS"), stored);
        QCOMPARE(KindHeadingStore::headingExists(QStringLiteral("MIS"), typed), same);

        // A search for a part of the name.
        const QString word = typed.left(typed.size() - 2);
        // The last two characters are cut off, so "aSHOK lEYLA" has to find "Ashok Leyland": a
        // match on part of the text, again without regard to case. The result is recognised by the
        // office's code, which is the stored name.
        QCOMPARE(officeCodesFound(QStringLiteral("City"), word).contains(stored), same);
    }

    void blankRequiredTextsAreRefusedBeforeWriting_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<StoreWrite>("save");
        QTest::addColumn<QString>("message");
        // Besides space and tab this holds a no-break space and an ideographic space, which a
        // check for ASCII blanks alone would take for text.
        const QString blanks = QStringLiteral(" \t\u00a0\u3000 ");
        const OfficeFields noCode{blanks, QStringLiteral("Branch Office"), {}, {}, {}, {}};
        // The code is filled in here, so the refusal can only come from the blank kind; in noCode
        // it is the other way round.
        const OfficeFields noKind{QStringLiteral("B9"), blanks, {}, {}, {}, {}};
        QTest::newRow("make") << "Make" << StoreWrite([=] { MakeModelStore::saveMake(0, blanks); })
                              << MakeModelStore::NoMakeName;
        // Key 1 rewrites a stored row: the check applies to a rename just as to a new entry.
        QTest::newRow("make renamed") << "Make" << StoreWrite([=] { MakeModelStore::saveMake(1, blanks); })
                                      << MakeModelStore::NoMakeName;
        QTest::newRow("model") << "Model" << StoreWrite([=] { MakeModelStore::saveModel(0, 1, blanks); })
                               << MakeModelStore::NoModelName;
        QTest::newRow("company") << "Companymaster"
                                 << StoreWrite([=] { CompanyStore::saveCompany(0, blanks); })
                                 << CompanyStore::NoCompanyName;
        QTest::newRow("office code") << "Companysub"
                                     << StoreWrite([=] { CompanyStore::saveOffice(0, 7, noCode); })
                                     << CompanyStore::NoBranchCode;
        QTest::newRow("office kind") << "Companysub"
                                     << StoreWrite([=] { CompanyStore::saveOffice(3, 7, noKind); })
                                     << CompanyStore::NoBranchDivision;
        QTest::newRow("place") << "Placeofsurvey"
                               << StoreWrite([=] { PlaceStore::savePlace(0, blanks, "No"); })
                               << PlaceStore::NoPlaceName;
        // Key 0 matters here, since an entry that is already stored may be blanked, as
        // storedEntriesMayBeEmptied shows.
        QTest::newRow("new list entry")
            << "ComboList" << StoreWrite([=] { ComboListStore::saveEntry(0, "Colour", blanks); })
            << ComboListStore::NoValue;
        QTest::newRow("part item") << "AssSpairpartLabour"
                                   << StoreWrite([=] { PartLabourStore::saveItem(0, blanks, "x", "M"); })
                                   << PartLabourStore::NoItemName;
        QTest::newRow("part type") << "AssSpairpartLabour"
                                   << StoreWrite([=] { PartLabourStore::saveItem(1, "Bumper", "x", blanks); })
                                   << PartLabourStore::NoItemType;
        QTest::newRow("assessment remark")
            << "AssessmentRemark" << StoreWrite([=] { AssessmentRemarkStore::saveRemark(0, blanks, false); })
            << AssessmentRemarkStore::NoRemark;
        QTest::newRow("kind heading")
            << "HeadingMaster" << StoreWrite([=] { KindHeadingStore::saveKindHeading(0, "FIR", blanks); })
            << KindHeadingStore::NoHeading;
        QTest::newRow("valuation group")
            << "GroupMaster" << StoreWrite([=] { ValuationGroupStore::saveGroup(0, blanks); })
            << ValuationGroupStore::NoGroupName;
        QTest::newRow("spot heading")
            << "SpotMaster1" << StoreWrite([=] { SpotHeadingStore::saveHeading(2, blanks); })
            << SpotHeadingStore::NoHeadingText;
        QTest::newRow("new spot sentence")
            << "SpotMaster2" << StoreWrite([=] { SpotHeadingStore::saveSentence(0, 1, blanks); })
            << SpotHeadingStore::NoSentence;
    }
    void blankRequiredTextsAreRefusedBeforeWriting() { refusedBeforeWriting(ErrNo::ValueRequired); }

    void storedEntriesMayBeEmptied()
    {
        // An entry or sentence already in its list may be emptied, as its window allows.
        QCOMPARE(ComboListStore::saveEntry(1, "Typeofbody", QString()), 1);
        // Blanks alone count as emptying, and the sentence keeps its key, 2.
        QCOMPARE(SpotHeadingStore::saveSentence(2, 1, QStringLiteral("  ")), 2);
        // IFNULL lets the count accept the emptied entry whether it is stored as NULL or as an
        // empty text.
        QCOMPARE(
            test::countOf("SELECT COUNT(*) FROM ComboList WHERE Srno = 1 AND IFNULL(Combolist, '') = ''"), 1);
    }

    void referencesToMissingRowsAreRefusedBeforeWriting_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<StoreWrite>("save");
        QTest::addColumn<QString>("message");
        // Complete apart from its insurer, so that the missing insurer is the only reason left to
        // refuse it.
        const OfficeFields office{QStringLiteral("B9"), QStringLiteral("Branch Office"), {}, {}, {}, {}};
        QTest::newRow("model under a missing make")
            << "Model" << StoreWrite([=] { MakeModelStore::saveModel(0, 99, "Ghost"); })
            << MakeModelStore::NoMake;
        // A stored model is checked again when it is moved, so a rewrite cannot detach it from its
        // make.
        QTest::newRow("model moved to a missing make")
            << "Model" << StoreWrite([=] { MakeModelStore::saveModel(1, 99, "Swift VXi"); })
            << MakeModelStore::NoMake;
        // 0 means a new row only as the first argument. As a reference it names no make and is
        // refused like 99.
        QTest::newRow("model under no make")
            << "Model" << StoreWrite([=] { MakeModelStore::saveModel(0, 0, "Ghost"); })
            << MakeModelStore::NoMake;
        QTest::newRow("office under a missing insurer")
            << "Companysub" << StoreWrite([=] { CompanyStore::saveOffice(0, 99, office); })
            << CompanyStore::NoCompany;
        // One reference at a time is broken, here the item and in the next row the model, so the
        // message tells which of the two checks refused the rate.
        QTest::newRow("rate of a missing item")
            << "Assessmentschedule" << StoreWrite([=] { PartLabourStore::saveRate(0, 99, 1, 10, 9); })
            << PartLabourStore::NoItem;
        QTest::newRow("rate of a missing model")
            << "Assessmentschedule" << StoreWrite([=] { PartLabourStore::saveRate(1, 1, 99, 10, 9); })
            << PartLabourStore::NoModel;
        QTest::newRow("sentence under a missing heading")
            << "SpotMaster2" << StoreWrite([=] { SpotHeadingStore::saveSentence(0, 99, "Roof dented"); })
            << SpotHeadingStore::NoHeading;
        // The kind is a text such as "FIR" or "MIS", not a numeric key, yet an unknown one is
        // refused with the same error number as a missing row.
        QTest::newRow("heading of an unknown kind")
            << "HeadingMaster" << StoreWrite([=] { KindHeadingStore::saveKindHeading(0, "XYZ", "Cause"); })
            << KindHeadingStore::NoKind;
    }
    void referencesToMissingRowsAreRefusedBeforeWriting()
    {
        refusedBeforeWriting(ErrNo::RelatedRecordRequired);
    }

private:
    std::unique_ptr<test::MasterFolder> m_folder;
};

// Runs on a QCoreApplication, which is enough for stores and database; a test that creates a
// widget could not run under this main.
QTEST_GUILESS_MAIN(TestMasterRules)
#include "tst_masterrules.moc"
