#include "TestProgramFolder.h"
#include "common/FirstPageDefinitions.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/TableInfo.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

using namespace vesk;

namespace {

struct DefinitionRow
{
    qint64 idNo = 0;
    QString pgNo;
    int catogaryId = 0;
    int srno = 0;
    QString catogary;
    QString label;
    QString field;
    QString rowType;
    bool saveData = false;
    QString sqlQuery;
    QString tag;
    int maxlen = 0;
    QString listField;
    QString keyField;
    bool cancelEdit = false;
    bool hidden = false;
};

const QString Combolist = QStringLiteral("Combolist");

// The computed rows: totals the assessment puts into the final page, never typed.
const QStringList ComputedFields{"EstimatedLab", "EstimatedSpai", "EstimateNet", "AssessedLab",
                                 "AssessedLabfromsp", "AssessedSpai", "astot", "Xdeptot",
                                 "Dep50tot", "Dep30Tot", "netto"};
// Rows whose field no report table holds: the make (the model names it) and three totals.
const QSet<QString> UnstoredFields{"Makeno", "EstimateNet", "astot", "netto"};

QString tableOfTag(const QString& tag)
{
    if (tag == QLatin1String("Pol"))
        return QStringLiteral("PolicyMaster");
    if (tag == QLatin1String("SFR"))
        return QStringLiteral("SpotFinalRegister");
    if (tag == QLatin1String("FIR"))
        return QStringLiteral("FinalSheet2");
    if (tag == QLatin1String("SPR"))
        return QStringLiteral("SpotSheet2");
    return {};
}

QStringList pagesOf(const QString& mode)
{
    return mode == QLatin1String("final") ? FirstPageDefinitions::finalPages() : FirstPageDefinitions::spotPages();
}

// The rows as a report of the mode lays them out (pages, shown rows, sort order).
QList<DefinitionRow> readRows(const QStringList& pages = {}, bool shownOnly = false)
{
    QString sql = QStringLiteral("SELECT IDno, PgNo, CatogaryId, Srno, Catogary, LeftColum, FieldNameS, RowType, "
                                 "SaveData, SqlQuery, Recordsets, maxlen, ListFieldname, KeyFieldName, "
                                 "Iscanceledit, Ishide FROM SpotFinalMaster");
    QVariantList params;
    if (!pages.isEmpty()) {
        sql += QStringLiteral(" WHERE PgNo IN (?, ?)");
        params = {pages.at(0), pages.at(1)};
        if (shownOnly)
            sql += QStringLiteral(" AND Ishide = 0");
    }
    sql += QStringLiteral(" ORDER BY CatogaryId, Srno");
    QSqlQuery q = DbCon().query(sql, params);
    QList<DefinitionRow> rows;
    while (q.next()) {
        DefinitionRow r;
        r.idNo = q.value(0).toLongLong();
        r.pgNo = q.value(1).toString();
        r.catogaryId = q.value(2).toInt();
        r.srno = q.value(3).toInt();
        r.catogary = q.value(4).toString();
        r.label = q.value(5).toString();
        r.field = q.value(6).toString();
        r.rowType = q.value(7).toString();
        r.saveData = q.value(8).toBool();
        r.sqlQuery = q.value(9).toString();
        r.tag = q.value(10).toString();
        r.maxlen = q.value(11).toInt();
        r.listField = q.value(12).toString();
        r.keyField = q.value(13).toString();
        r.cancelEdit = q.value(14).toBool();
        r.hidden = q.value(15).toBool();
        rows.append(r);
    }
    return rows;
}

int indexOfField(const QList<DefinitionRow>& rows, const QString& field)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).field == field)
            return i;
    return -1;
}

// The list query run as the grid runs it: every "?" takes the parent's key.
QSqlQuery runList(const DefinitionRow& r, const QVariant& key)
{
    QSqlQuery q(DbCon().database());
    q.setForwardOnly(true);
    if (!q.prepare(r.sqlQuery))
        qWarning("%s: %s", qPrintable(r.field), qPrintable(q.lastError().text()));
    for (int i = 0; i < r.sqlQuery.count(QLatin1Char('?')); ++i)
        q.addBindValue(key);
    if (!q.exec())
        qWarning("%s: %s", qPrintable(r.field), qPrintable(q.lastError().text()));
    return q;
}

QStringList listTexts(const DefinitionRow& r, const QVariant& key = {})
{
    QSqlQuery q = runList(r, key);
    QStringList texts;
    while (q.next())
        texts << q.value(r.listField).toString();
    return texts;
}

} // namespace

// The definition rows of the motor report's first page as the schema ships them.
class TestFirstPageRows : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    QList<DefinitionRow> m_rows;

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        m_rows = readRows();
        QVERIFY(!m_rows.isEmpty());
    }
    void cleanup() { m_folder.reset(); }

    // Loading and saving read the field by name from the record of the tag: a row must name
    // a field of that table as the schema spells it, or be one that is never stored.
    void storedRowsNameAFieldOfTheirTable()
    {
        QSet<QString> unstored;
        for (const DefinitionRow& r : m_rows) {
            const QString table = tableOfTag(r.tag);
            QVERIFY2(!table.isEmpty(), qPrintable(r.field + " has the tag " + r.tag));
            const TableInfo& info = DbCon().tableInfo(table);
            const int column = info.indexOf(r.field);
            if (r.saveData) {
                QVERIFY2(column >= 0, qPrintable(r.field + " is no field of " + table));
                QCOMPARE(info.column(column).name, r.field);
            } else {
                QVERIFY2(column < 0, qPrintable(r.field + " is stored in " + table + " but not saved"));
                unstored << r.field;
            }
        }
        QCOMPARE(unstored, UnstoredFields);
    }

    // The final pages carry no spot-page record and the spot pages no final-page record: the
    // save of the other kind holds no such row.
    void eachPageUsesTheRecordsOfItsReports_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("both reports") << "SF1" << QStringList{"Pol", "SFR"};
        QTest::newRow("final only") << "FP2" << QStringList{"Pol", "SFR", "FIR"};
        QTest::newRow("spot only") << "SP2" << QStringList{"Pol", "SFR", "SPR"};
    }
    void eachPageUsesTheRecordsOfItsReports()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, tags);
        int count = 0;
        for (const DefinitionRow& r : m_rows) {
            QVERIFY2(QStringList({"SF1", "FP2", "SP2"}).contains(r.pgNo), qPrintable(r.field + " on " + r.pgNo));
            if (r.pgNo != page)
                continue;
            ++count;
            QVERIFY2(tags.contains(r.tag), qPrintable(r.field + " has the tag " + r.tag));
        }
        QVERIFY(count > 0);
    }

    // The editor and the stored value of a row type must suit the field: a date picker on a
    // date, digits on a number, the text editor limited to the field's size.
    void rowTypeAndLengthFollowTheField()
    {
        for (const DefinitionRow& r : m_rows) {
            const QString what = r.field + " (" + r.rowType + ")";
            QVERIFY2(QStringList({"Texts", "Int", "List", "Lists", "Combo", "Dtp", "Memo"}).contains(r.rowType),
                     qPrintable(what));
            if (!r.saveData) {
                QVERIFY2(r.rowType == QLatin1String(r.field == "Makeno" ? "Combo" : "Int"), qPrintable(what));
                QCOMPARE(r.maxlen, 0);
                continue;
            }
            const TableInfo& info = DbCon().tableInfo(tableOfTag(r.tag));
            const ColumnInfo& c = info.column(info.indexOf(r.field));
            switch (c.kind) {
            case ColumnKind::Text:
                QVERIFY2(QStringList({"Texts", "List", "Lists"}).contains(r.rowType), qPrintable(what));
                QVERIFY2(r.maxlen == c.maxLength, qPrintable(what + " maxlen " + QString::number(r.maxlen)));
                break;
            case ColumnKind::Memo:
                QVERIFY2(r.rowType == QLatin1String("Memo"), qPrintable(what));
                QCOMPARE(r.maxlen, 0);
                break;
            case ColumnKind::Date:
                QVERIFY2(r.rowType == QLatin1String("Dtp"), qPrintable(what));
                QCOMPARE(r.maxlen, 0);
                break;
            case ColumnKind::Integer:
            case ColumnKind::Single:
            case ColumnKind::Double:
                QVERIFY2(QStringList({"Int", "Combo"}).contains(r.rowType), qPrintable(what));
                QCOMPARE(r.maxlen, 0);
                break;
            default:
                QFAIL(qPrintable(what + " on a field no row type stores"));
            }
        }
    }

    // The totals are put in by the assessment, on the final page only, and cannot be typed
    // over; every other row can be edited.
    void computedRowsAreReadOnlyTotalsOfTheFinalPage()
    {
        QSet<QString> readOnly;
        for (const DefinitionRow& r : m_rows) {
            if (r.cancelEdit)
                readOnly << r.field;
            if (ComputedFields.contains(r.field)) {
                QCOMPARE(r.pgNo, QStringLiteral("FP2"));
                QCOMPARE(r.rowType, QStringLiteral("Int"));
                QVERIFY2(r.sqlQuery.isEmpty(), qPrintable(r.field));
            }
        }
        QCOMPARE(readOnly, QSet<QString>(ComputedFields.begin(), ComputedFields.end()));
    }

    // The grid takes the parent key from the row above the office and model rows, and the
    // period end is written into the row below its start.
    void neighboursFollowEachOtherInOneCategory_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("child");
        for (const char* mode : {"final", "spot"}) {
            QTest::addRow("%s, insurer and office", mode) << mode << "Companycode" << "Branchautocode";
            QTest::addRow("%s, make and model", mode) << mode << "Makeno" << "Modlno";
            QTest::addRow("%s, period of insurance", mode) << mode << "PeriodFromdate" << "Periodtodate";
        }
    }
    void neighboursFollowEachOtherInOneCategory()
    {
        QFETCH(QString, mode);
        QFETCH(QString, parent);
        QFETCH(QString, child);
        const QList<DefinitionRow> rows = readRows(pagesOf(mode), true);
        const int p = indexOfField(rows, parent);
        QVERIFY(p >= 0);
        QVERIFY(p + 1 < rows.size());
        QCOMPARE(rows.at(p + 1).field, child);
        QCOMPARE(rows.at(p + 1).catogary, rows.at(p).catogary);
        if (child != QLatin1String("Periodtodate"))
            QCOMPARE(rows.at(p + 1).keyField, child); // the dependent list's key marks the row
    }

    // Every field the lookups, the derived values, the editors, the heading placeholders and
    // the save's checks look for is in the mode's grid.
    void everyFieldTheReportReliesOnIsPresent_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("fields");
        const QStringList both{"PolicyNo", "Companycode", "Branchautocode", "Makeno", "Modlno",
                               "Placeofsurvy", "PeriodFromdate", "Periodtodate", "dateofregistration",
                               "MakeModalyear", "Dateandtimeofaccident", "dateofAlltmentofSurvey1",
                               "PolicyIssuAuth", "Causeandnarure", "RegistereNo", "Dateofissue2",
                               "Dateofbirth", "typeofbody", "classofVehicle", "typeofperm", "Fuel",
                               "typeoflice", "regladewgh", "unloadwegh"};
        QTest::newRow("final") << "final" << both + ComputedFields;
        QTest::newRow("spot") << "spot" << both + QStringList{"detollchal", "actiontak", "anyotherco"};
    }
    void everyFieldTheReportReliesOnIsPresent()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, fields);
        const QList<DefinitionRow> rows = readRows(pagesOf(mode), true);
        for (const QString& f : fields)
            QVERIFY2(indexOfField(rows, f) >= 0, qPrintable(f));
    }

    // Rows are found by field name, so no mode shows a field twice; its labels say what each
    // row is, once; and each category is one run under one caption.
    void eachModeReadsAsOnePage_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("final") << "final";
        QTest::newRow("spot") << "spot";
    }
    void eachModeReadsAsOnePage()
    {
        QFETCH(QString, mode);
        const QList<DefinitionRow> rows = readRows(pagesOf(mode));
        QSet<QString> fields, labels, places, captions;
        QMap<int, QString> captionOfId;
        QString previousCaption;
        for (const DefinitionRow& r : rows) {
            QVERIFY2(!r.hidden, qPrintable(r.field + " is hidden"));
            QVERIFY2(!r.catogary.trimmed().isEmpty(), qPrintable(r.field + " has no category"));
            QVERIFY2(!r.label.trimmed().isEmpty(), qPrintable(r.field + " has no label"));
            const QString field = r.field.toLower(); // the copied particulars match without case
            QVERIFY2(!fields.contains(field), qPrintable(r.field + " twice"));
            QVERIFY2(!labels.contains(r.label), qPrintable(r.label + " twice"));
            const QString place = QStringLiteral("%1/%2").arg(r.catogaryId).arg(r.srno);
            QVERIFY2(!places.contains(place), qPrintable(r.field + " shares its place " + place));
            fields << field;
            labels << r.label;
            places << place;
            if (captionOfId.contains(r.catogaryId))
                QCOMPARE(r.catogary, captionOfId.value(r.catogaryId));
            captionOfId.insert(r.catogaryId, r.catogary);
            if (r.catogary != previousCaption) {
                QVERIFY2(!captions.contains(r.catogary), qPrintable(r.catogary + " split in two"));
                captions << r.catogary;
                previousCaption = r.catogary;
            }
        }
        QVERIFY(captions.size() >= 10);
    }

    // The keys are fixed numbers by page, so the settings and exported reports keep finding
    // the same rows.
    void keysAreFixedNumbersByPage()
    {
        for (const DefinitionRow& r : m_rows) {
            const int base = r.pgNo == QLatin1String("SF1") ? 0 : r.pgNo == QLatin1String("FP2") ? 100 : 200;
            QVERIFY2(r.idNo > base && r.idNo < base + 100, qPrintable(r.field + " " + QString::number(r.idNo)));
        }
    }

    // Every list query is SQLite's, runs with the parent's key bound to its "?", and gives
    // the columns the row shows and keys by. Combo rows key their list by their own field.
    void listQueriesRunAndGiveTheirColumns()
    {
        int lists = 0;
        for (const DefinitionRow& r : m_rows) {
            if (r.rowType == QLatin1String("Combo")) {
                QVERIFY2(r.sqlQuery.size() > 10, qPrintable(r.field));
                QCOMPARE(r.keyField, r.field);
            }
            if (r.sqlQuery.size() <= 10) {
                QVERIFY2(r.listField.isEmpty() && r.keyField.isEmpty(), qPrintable(r.field));
                continue;
            }
            ++lists;
            QVERIFY2(QStringList({"Texts", "List", "Lists", "Combo"}).contains(r.rowType), qPrintable(r.field));
            QVERIFY2(!r.listField.isEmpty(), qPrintable(r.field));
            QSqlQuery q = runList(r, 1);
            QVERIFY2(q.isActive(), qPrintable(r.field + ": " + r.sqlQuery));
            const QSqlRecord columns = q.record();
            QVERIFY2(columns.indexOf(r.listField) >= 0, qPrintable(r.field + " shows " + r.listField));
            if (!r.keyField.isEmpty())
                QVERIFY2(columns.indexOf(r.keyField) >= 0, qPrintable(r.field + " keys by " + r.keyField));
            const bool dependent = r.field == QLatin1String("Branchautocode") || r.field == QLatin1String("Modlno");
            QCOMPARE(r.sqlQuery.contains(QLatin1Char('?')), dependent);
        }
        QVERIFY(lists > 10);
    }

    // The office list shows only the chosen insurer's offices as the office line; the model
    // list only the make's models; the other masters' lists show their names in order.
    void keyedListsOfferTheMastersRows_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("insurers") << "Companycode" << QVariant() << QStringList{"new india", "Oriental"};
        QTest::newRow("offices of one insurer")
            << "Branchautocode" << QVariant(2147483647LL)
            << QStringList{"B1  Branch Office MG Road Pune", "D2  Divisional Office  "};
        QTest::newRow("makes") << "Makeno" << QVariant() << QStringList{"Maruti", "tata"};
        QTest::newRow("models of one make") << "Modlno" << QVariant(7) << QStringList{"Alto", "swift"};
        QTest::newRow("places") << "Placeofsurvy" << QVariant() << QStringList{"A-One Motors", "b garage"};
        QTest::newRow("surveyors") << "SurveyedBy" << QVariant() << QStringList{"Joshi", "mehta"};
    }
    void keyedListsOfferTheMastersRows()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, key);
        QFETCH(QStringList, texts);
        for (const char* sql :
             {"INSERT INTO Companymaster (Companycode, CompanyName) VALUES (2147483647, 'Oriental'), (5, 'new india')",
              "INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, BranchAddress1, City) VALUES "
              "(1, 2147483647, 'D2', 'Divisional Office', NULL, NULL), "
              "(2, 2147483647, 'B1', 'Branch Office', 'MG Road', 'Pune'), (3, 5, 'A0', 'Branch Office', 'X', 'Y')",
              "INSERT INTO Make (Makeno, Make) VALUES (7, 'tata'), (8, 'Maruti')",
              "INSERT INTO Model (Modlno, Makeno, Model) VALUES (1, 7, 'swift'), (2, 7, 'Alto'), (3, 8, 'Nano')",
              "INSERT INTO Placeofsurvey (Placeofsurvey, Shiftto) VALUES ('b garage', 'No'), ('A-One Motors', 'Yes')",
              "INSERT INTO Surveyors (Surname) VALUES ('mehta'), ('Joshi')"})
            DbCon().execute(QString::fromLatin1(sql));
        const DefinitionRow& r = m_rows.at(indexOfField(m_rows, field));
        QCOMPARE(listTexts(r, key), texts);
    }

    // A user's list offers the ComboList entries filed under the row's own field name, the
    // name the List Master files new entries under.
    void userListsOfferTheirOwnEntries()
    {
        int lists = 0;
        for (const DefinitionRow& r : m_rows) {
            if (r.keyField != Combolist)
                continue;
            ++lists;
            QCOMPARE(r.listField, Combolist);
            QVERIFY2(r.rowType == QLatin1String("List") || r.rowType == QLatin1String("Lists"), qPrintable(r.field));
            DbCon().execute(QStringLiteral("DELETE FROM ComboList"));
            DbCon().execute(QStringLiteral("INSERT INTO ComboList (FieldName, Combolist) VALUES (?, 'zeta'), "
                                           "(?, 'Alpha'), ('Other', 'not this')"),
                            {r.field, r.field});
            QCOMPARE(listTexts(r), QStringList({"Alpha", "zeta"}));
        }
        QVERIFY(lists >= 10);
    }

    // A database of the step before gets the same rows when it is upgraded.
    void anUpgradedDatabaseGetsTheRows()
    {
        const int latest = Schema::latestVersion();
        QTemporaryDir dir;
        const QStringList steps = QDir(QStringLiteral(":/schema")).entryList();
        QCOMPARE(steps.size(), latest);
        const auto rowsStep = std::find_if(steps.begin(), steps.end(), [](const QString& s) {
            return s.endsWith(QLatin1String("-first-page-rows.sql"));
        });
        QVERIFY(rowsStep != steps.end());
        for (int i = 0; i < int(rowsStep - steps.begin()); ++i)
            QVERIFY(QFile::copy(":/schema/" + steps.at(i), dir.filePath(steps.at(i))));
        const QString path = dir.filePath(QStringLiteral("older.mdb"));
        SchemaLadder(dir.path()).createDatabase(path);

        const auto rowsOf = [](Connection& c) {
            return c.scalar(QStringLiteral("SELECT group_concat(IDno || '=' || FieldNameS, ',') "
                                           "FROM (SELECT IDno, FieldNameS FROM SpotFinalMaster ORDER BY IDno)"))
                .toString();
        };
        const QString fresh = rowsOf(DbCon());
        m_folder.reset();
        Connection c;
        Schema::openDatabase(c, path);
        QCOMPARE(Schema::storedVersion(c), latest);
        QCOMPARE(rowsOf(c), fresh);
        c.close();
    }
};

QTEST_MAIN(TestFirstPageRows)
#include "tst_firstpagerows.moc"
