/*
 * Checks how a report's selection formula turns into an SQL condition with bound parameters, and
 * how rows fetched by such a condition read back. The conversion tests call selectionToSql with a
 * simple quoting function and touch no database. The tests of fetched rows connect a
 * TestProgramFolder, insert into PolicyMaster through DbCon(), read a small layout from text and
 * fetch through RecordSource, in that order. One test fills a RecordStore by hand, to hold its way
 * of keeping repeated texts to the values put in.
 */
#include "TestProgramFolder.h"
#include "VeskAsserts.h"

#include "platform/db/Connection.h"
#include "platform/reportengine/Formula.h"
#include "platform/reportengine/LayoutReader.h"
#include "platform/reportengine/RecordSource.h"
#include "platform/reportengine/ReportErrors.h"
#include "platform/reportengine/SelectionSql.h"

#include <QDate>
#include <QTest>
#include <functional>

using namespace vesk;
using namespace vesk::report;

// Qt Test runs each private slot as a test, once for every row that the slot of the same name
// ending in _data has filled in. quoteField stands outside the slots, so it is not taken for a
// test.
class TestSelectionFormula : public QObject
{
    Q_OBJECT

    static QString quoteField(const QString& field)
    {
        // The field must hold a dot, as parts[1] is read unchecked: A.b comes back as [A.b]. A
        // name like {PolicyMaster} therefore has to be refused by selectionToSql before it gets
        // here.
        const QStringList parts = field.split(u'.');
        return u'[' + parts[0] + u'.' + parts[1] + u']';
    }

private Q_SLOTS:
    // The expected SQL has brackets around each comparison and each joined pair, so it shows the
    // grouping too: a and b and c must come out as ((a AND b) AND c).
    void formsBecomeBoundSql_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::newRow("report") << "{PolicyMaster.Transactionno} = 125" << "([PolicyMaster.Transactionno] = ?)"
                                << QVariantList{125};
        QTest::newRow("no blank after =") << " {PolicyMaster.Transactionno} =125" << "([PolicyMaster.Transactionno] = ?)"
                                          << QVariantList{125};
        QTest::newRow("two blanks") << "{letter.SrNo} =  7" << "([letter.SrNo] = ?)" << QVariantList{7};
        QTest::newRow("and, greater") << "{PolicyMaster.Reciptno} = 0 and {PolicyMaster.Totalfees} > 0"
                                      << "(([PolicyMaster.Reciptno] = ?) AND ([PolicyMaster.Totalfees] > ?))"
                                      << QVariantList{0, 0};
        // The column goes through date() so that a value with a time counts by its day. Compared
        // as plain text, '2014-07-31 18:30:00' would sort after '2014-07-31' and the last day's
        // rows would drop out.
        QTest::newRow("date range")
            << "{PolicyMaster.Reciptno} = 0  and {PolicyMaster.ReportDate} >= Date(2014,07,01) and "
               "{PolicyMaster.ReportDate} <= Date(2014,07,31) "
            << "((([PolicyMaster.Reciptno] = ?) AND (date([PolicyMaster.ReportDate]) >= ?)) AND "
               "(date([PolicyMaster.ReportDate]) <= ?))"
            << QVariantList{0, "2014-07-01", "2014-07-31"};
        // Two quotes inside a formula's text stand for one. The parameter holds O'Brien with a
        // single quote, since a bound value needs no SQL quoting.
        QTest::newRow("text with quote") << "{PolicyMaster.INSURED} = 'O''Brien'" << "([PolicyMaster.INSURED] = ?)"
                                         << QVariantList{"O'Brien"};
        QTest::newRow("not, or, <>, <") << "not ({A.b} <> 1 or {A.c} < 2.5)" << "NOT ((([A.b] <> ?) OR ([A.c] < ?)))"
                                         << QVariantList{1, 2.5};
        // A formula of blanks is no condition at all, not an error: empty SQL and nothing to bind.
        QTest::newRow("blank") << "  " << "" << QVariantList{};
    }

    void formsBecomeBoundSql()
    {
        QFETCH(QString, formula);
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        const SqlCondition condition = selectionToSql(formula, &quoteField);
        QCOMPARE(condition.sql, sql);
        // A failed QCOMPARE leaves the function, so the loop below never indexes past the shorter
        // list.
        QCOMPARE(condition.params.size(), params.size());
        // Parameters are compared as text, which leaves their number type open: 125 matches
        // whether it was bound as an int or a wider type.
        for (int i = 0; i < params.size(); ++i)
            QCOMPARE(condition.params[i].toString(), params[i].toString());
    }

    void unknownFormulasAreErrors_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("saying"); // what the description must hold
        QTest::newRow("nothing after =") << "{PolicyMaster.Transactionno} =" << QString();
        QTest::newRow("doubled =") << "{PolicyMaster.Transactionno} == 1" << QString();
        QTest::newRow("formula field") << "{@Total} > 0" << QString();
        QTest::newRow("function") << "Sum({A.b}) > 0" << QString();
        QTest::newRow("no field name") << "{PolicyMaster} = 1" << QString();
        QTest::newRow("bad date") << "{A.b} = Date(2014,13,01)" << QString();
        QTest::newRow("date of a field") << "{A.b} = Date({A.c},1,1)" << QString();
        // What follows a complete condition must be refused, not dropped.
        QTest::newRow("statement after it") << "{A.b} = 1; DROP TABLE PolicyMaster" << QString();
        QTest::newRow("unknown word") << "{A.b} = 1 xor {A.c} = 2" << QString();
        QTest::newRow("open text") << "{A.b} = 'abc" << QString();
        QTest::newRow("concatenation") << "{A.b} & 'x' = 'y'" << QString();
        // Deep formulas overflowed the stack; a year beyond int was cut to one that exists.
        const QString tooDeep = QString("nested more than %1 levels deep").arg(MaxFormulaDepth);
        QTest::newRow("6000 minus signs") << "{A.b} = " + QString(6000, u'-') + "1" << tooDeep;
        QTest::newRow("6000 brackets") << QString(6000, u'(') + "{A.b} = 1" + QString(6000, u')') << tooDeep;
        QTest::newRow("6000 nots") << QString("not ").repeated(6000) + "{A.b} = 1" << tooDeep;
        // A chain without brackets counts as deep as well: conditions are joined in pairs, so each
        // further "or" adds a level around those before it.
        QTest::newRow("long or chain") << "{A.b} = 1" + QString(" or {A.b} = 1").repeated(6000) << tooDeep;
        // 4294969310 is 2^32 + 2014, so cut to 32 bits it would pass as the year 2014.
        QTest::newRow("year past int") << "{A.b} = Date(4294969310,07,01)" << "the year 4294969310 is outside";
        QTest::newRow("day 0") << "{A.b} = Date(2014,07,00)" << "the day 0 is outside";
    }

    void unknownFormulasAreErrors()
    {
        QFETCH(QString, formula);
        QFETCH(QString, saying);
        QVERIFY_VESK_ERROR_SAYING(selectionToSql(formula, &quoteField), ReportErrNo::InvalidArgument, saying);
    }

    void selectsRowsOfTheDatabase_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("numbers");
        QTest::newRow("one report") << "{PolicyMaster.Transactionno} = 2" << "2";
        // Row 2 is dated 18:30 on the last day and still counts. Row 3 falls in July but has a
        // Reciptno of 4, and row 4 is dated 1 August.
        QTest::newRow("bills issued in July")
            << "{PolicyMaster.Reciptno} = 0  and {PolicyMaster.ReportDate} >= Date(2014,07,01) and "
               "{PolicyMaster.ReportDate} <= Date(2014,07,31) "
            << "1,2";
        // Names in a formula match the layout's in any case.
        QTest::newRow("paid") << "{policymaster.reciptno} > 0" << "3";
        QTest::newRow("none") << "{PolicyMaster.Transactionno} = 0" << "";
    }

    void selectsRowsOfTheDatabase()
    {
        QFETCH(QString, formula);
        QFETCH(QString, numbers);
        test::TestProgramFolder folder;
        folder.connect();
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno, ReportDate, Reciptno) VALUES"
                        " (1, '2014-07-01', 0), (2, '2014-07-31 18:30:00', 0), (3, '2014-07-15', 4), (4, '2014-08-01', 0)");
        // The sort line fixes the order of the fetched rows, which the joined list of numbers
        // depends on.
        auto doc = readLayout("report R\ntable PolicyMaster\nsort PolicyMaster.Transactionno\n"
                              "section details S height=100\n field F source=PolicyMaster.Transactionno\n");
        doc->setRecordSelectionFormula(formula);
        QStringList found;
        const RecordStore rows = RecordSource(*doc, DbCon()).fetch();
        for (size_t i = 0; i < rows.size(); ++i)
            found << rows[i].value("policymaster.transactionno").toString();
        QCOMPARE(found.join(u','), numbers);
    }

    // Each field reads as the column's kind gives it: dates and yes/no by their column, Null as Null.
    void fetchedValuesReadAsTheirColumns_data()
    {
        QTest::addColumn<QString>("field");
        // An SQL literal, quotes included, because it is put into the INSERT as it stands; that
        // lets a row store NULL or a bare number.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("read");
        QTest::newRow("date") << "ReportDate" << "'2014-07-31'" << QVariant(QDate(2014, 7, 31));
        QTest::newRow("date and time") << "ReportDate" << "'2014-07-01 18:30:00'" << QVariant(QDate(2014, 7, 1));
        // An empty text in a date column gives an invalid QDate, while a stored NULL, below, gives
        // a null variant of type QString. Callers can tell the two apart.
        QTest::newRow("no date") << "ReportDate" << "''" << QVariant(QDate());
        QTest::newRow("impossible date") << "ReportDate" << "'2014-02-30'" << QVariant(QDate());
        QTest::newRow("null date") << "ReportDate" << "NULL" << QVariant(QMetaType::fromType<QString>());
        QTest::newRow("yes") << "CloseReport" << "1" << QVariant(true);
        QTest::newRow("no") << "CloseReport" << "0" << QVariant(false);
        QTest::newRow("real") << "Totalfees" << "1250.5" << QVariant(1250.5);
        QTest::newRow("whole") << "Reciptno" << "17" << QVariant(qlonglong(17));
        QTest::newRow("text") << "INSURED" << "'Śrī Gaṇeś Traders'" << QVariant(QStringLiteral("Śrī Gaṇeś Traders"));
        QTest::newRow("null text") << "INSURED" << "NULL" << QVariant(QMetaType::fromType<QString>());
    }

    void fetchedValuesReadAsTheirColumns()
    {
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QVariant, read);
        test::TestProgramFolder folder;
        folder.connect();
        // The two-argument arg() fills both places in one pass, so a % within the stored text
        // would not be taken for a place to fill.
        DbCon().execute(QStringLiteral("INSERT INTO PolicyMaster (Transactionno, %1) VALUES (1, %2)").arg(field, stored));
        auto doc = readLayout(QStringLiteral("report R\ntable PolicyMaster\nsection details S height=100\n"
                                             " field F source=PolicyMaster.%1\n").arg(field));
        const RecordStore rows = RecordSource(*doc, DbCon()).fetch();
        QCOMPARE(rows.size(), size_t(1));
        const QVariant value = rows[0].value(QStringLiteral("POLICYMASTER.") + field);
        // Type and nullness are checked on their own because QVariant's == is looser: an int 17
        // equals a qlonglong 17, and a null string equals an empty one.
        QCOMPARE(value.typeId(), read.typeId());
        QCOMPARE(value.isNull(), read.isNull());
        QCOMPARE(value, read);
    }

    // A text the row above holds in its column is kept once: each row still reads its own
    // value, of its own kind, in every column.
    void textsRepeatingTheRowAboveReadAsTheirOwn()
    {
        RecordStore rows({QStringLiteral("T.Insurer"), QStringLiteral("T.Office")});
        // The first column comes as a function because its cell may be a text, a blob or a null.
        // Cells are added in column order, and endRow() closes the row.
        const auto row = [&rows](const std::function<void()>& insurer, const QByteArray& office) {
            insurer();
            rows.addText(office);
            rows.endRow();
        };
        row([&] { rows.addText("Oriental"); }, "Surat");
        row([&] { rows.addText("Oriental"); }, "Surat");
        // The same bytes as the text above, but a blob: it must read back as a QByteArray, not as
        // the QString of the row above.
        row([&] { rows.addBlob("Oriental"); }, "Surat DO 2");
        row([&] { rows.addText("Oriental"); }, "");
        row([&] { rows.addNull(); }, "Surat");
        // The beginning of an earlier text is a different text, so it must not read back as
        // "Oriental".
        row([&] { rows.addText("Orient"); }, "Surat");
        rows.squeeze();
        const QList<QVariant> insurers{QStringLiteral("Oriental"), QStringLiteral("Oriental"), QByteArray("Oriental"),
                                       QStringLiteral("Oriental"), QVariant(QMetaType::fromType<QString>()),
                                       QStringLiteral("Orient")};
        const QStringList offices{"Surat", "Surat", "Surat DO 2", "", "Surat", "Surat"};
        QCOMPARE(rows.size(), size_t(6));
        for (int i = 0; i < 6; ++i) {
            const QVariant insurer = rows.value(size_t(i), 0);
            QCOMPARE(insurer.typeId(), insurers[i].typeId());
            QCOMPARE(insurer.isNull(), insurers[i].isNull());
            QCOMPARE(insurer, insurers[i]);
            QCOMPARE(rows.value(size_t(i), 1).toString(), offices[i]);
        }
        // Rows 0 and 1 both hold "Oriental" in column 0, rows 3 and 5 hold "Oriental" and
        // "Orient", and rows 2 and 3 differ in column 1, "Surat DO 2" against an empty text.
        QVERIFY(rows.sameGroup(0, 1, 0));
        QVERIFY(!rows.sameGroup(3, 5, 0));
        QVERIFY(!rows.sameGroup(2, 3, 1));
    }

    void fieldNamesComeOnlyFromTheLayoutAndDatabase_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::newRow("table not in layout") << "{TitelMaster.CompId} = 1";
        QTest::newRow("no such field") << "{PolicyMaster.Nosuch} = 1";
        // The double quote would end a quoted SQL name and let the rest through as a condition
        // true for every row. The whole must count as one unknown field name.
        QTest::newRow("quote in a name") << "{PolicyMaster.Transactionno\" OR 1=1 --} = 1";
    }

    void fieldNamesComeOnlyFromTheLayoutAndDatabase()
    {
        QFETCH(QString, formula);
        test::TestProgramFolder folder;
        folder.connect();
        auto doc = readLayout("report R\ntable PolicyMaster\nsection details S height=100\n");
        // Setting the formula stands outside the check, so the error is expected from the fetch,
        // where the names meet the layout's tables and the database's columns.
        doc->setRecordSelectionFormula(formula);
        QVERIFY_VESK_ERROR(RecordSource(*doc, DbCon()).fetch(), ReportErrNo::InvalidArgument);
    }
};

QTEST_GUILESS_MAIN(TestSelectionFormula)
#include "tst_selectionformula.moc"
