/*
 * Tests the text form of a drop-down list both ways: parsing it into entries with optional keys
 * and columns, and building it from rows of field values. Built text is also fed back to the
 * parser, so the two must agree on separators, keys and the star.
 */
#include "platform/grid/GridList.h"

#include <QTest>

using namespace vesk;

class TestGridList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("keyed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("pick only") << "a|b|c" << false << false << QStringList{"a", "b", "c"};
        QTest::newRow("editable") << "|a|b" << true << false << QStringList{"a", "b"};
        // The leading bar only marks the list as editable, so nothing is left to make an entry of.
        QTest::newRow("bar alone") << "|" << true << false << QStringList{};
        QTest::newRow("empty") << "" << false << false << QStringList{};
        QTest::newRow("keyed") << "#1;One|#22;Two" << false << true << QStringList{"One", "Two"};
        QTest::newRow("keyed editable") << "|#1;One" << true << true << QStringList{"One"};
        // The star in the first entry picks the shown column for the whole list: the second entry
        // has none, yet shows "4".
        QTest::newRow("multi column, starred second")
            << "#1;VAT\t*5\t2|#2;CST\t4\t0" << false << true << QStringList{"5", "4"};
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, editable);
        QFETCH(bool, keyed);
        QFETCH(QStringList, shown);
        const GridList list = GridList::parse(text);
        QCOMPARE(list.isEditable(), editable);
        QCOMPARE(list.isKeyed(), keyed);
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts.append(list.shownText(i));
        QCOMPARE(texts, shown);
    }

    void keysAndTexts()
    {
        const GridList list = GridList::parse("#7;Seven|#8;Eight");
        QCOMPARE(list.textForKey("8"), QString("Eight"));
        QCOMPARE(list.textForKey("9"), QString("9")); // unknown keys show as they are
        // The lookup ignores case: "seven" finds "Seven".
        QCOMPARE(list.indexOfText("seven"), 0);
        QCOMPARE(list.entry(1).key, QString("8"));
    }

    void buildFromRows()
    {
        const QStringList fields{"TaxType", "TaxDescription", "Tax1", "Tax2"};
        const QList<QVariantList> rows{{1, "VAT", 12.5, 0}, {2, "CST|x", 4, QVariant()}};
        // The key field is matched whatever its case. The star goes on the first entry only, a bar
        // inside a value becomes U+00A6 because bars separate entries, and the null Tax2 leaves an
        // empty column after its tab.
        QCOMPARE(GridList::build(fields, rows, "*TaxDescription,Tax1,Tax2", "taxtype"),
                 QString("#1;*VAT\t12.5\t0|#2;CST\u00A6x\t4\t"));
        // Without a key field the entries carry no "#key;" part.
        QCOMPARE(GridList::build(fields, rows, "TaxDescription", ""), QString("VAT|CST\u00A6x"));
        QCOMPARE(GridList::build(fields, {}, "TaxDescription", "TaxType"), QString());
        const GridList parsed = GridList::parse(GridList::build(fields, rows, "*TaxDescription,Tax1,Tax2", "TaxType"));
        QCOMPARE(parsed.shownText(1), QString("CST\u00A6x"));
        // The drop-down text joins the columns with three blanks and drops the star.
        QCOMPARE(parsed.dropDownText(0), QString("VAT   12.5   0"));
    }
};

QTEST_GUILESS_MAIN(TestGridList)
#include "tst_gridlist.moc"
