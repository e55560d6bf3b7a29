// The search list of the assessment follows the sheet's lines by changing only the entries
// that differ from what it holds.
#include "assessment/AssessmentFindList.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

using namespace vesk;

// Each data row fills a list twice and counts the signals its model sends during the second fill,
// so a list rebuilt from scratch would fail even with the right entries in it.
class TestAssessmentFindList : public QObject
{
    Q_OBJECT

    static QStringList textsOf(const QComboBox& list)
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.itemText(i) + QLatin1Char('=') + QString::number(list.itemData(i).toLongLong());
        return texts;
    }

    static QList<qint64> keysOf(const QString& keys)
    {
        QList<qint64> list;
        // Skipping empty parts turns "" into no keys at all; otherwise it would give one key of 0.
        for (const QString& key : keys.split(QLatin1Char(','), Qt::SkipEmptyParts))
            list << key.toLongLong();
        return list;
    }

private Q_SLOTS:
    void holdsTheLinesInOrder_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        // The three counts are numbers of signals, not of entries.
        QTest::addColumn<int>("changed");
        // The list starts as BUMPER=1, GRILLE=2, BONNET=3.
        QTest::newRow("the same lines") << QStringList{"BUMPER", "GRILLE", "BONNET"} << "1,2,3"
                                        << QStringList{"BUMPER=1", "GRILLE=2", "BONNET=3"} << 0 << 0 << 0;
        QTest::newRow("one line renamed")
            << QStringList{"BUMPER", "FRONT GRILLE", "BONNET"} << "1,2,3"
            << QStringList{"BUMPER=1", "FRONT GRILLE=2", "BONNET=3"} << 0 << 0 << 1;
        // No change is expected beside the insertion, so the new entry must arrive with its key
        // already set.
        QTest::newRow("a line added")
            << QStringList{"BUMPER", "GRILLE", "BONNET", "HORN"} << "1,2,3,9"
            << QStringList{"BUMPER=1", "GRILLE=2", "BONNET=3", "HORN=9"} << 1 << 0 << 0;
        // Entries are matched by position: the second turns from GRILLE=2 into BONNET=3, one
        // signal for the text and one for the key, and the surplus third is removed.
        QTest::newRow("the middle line deleted")
            << QStringList{"BUMPER", "BONNET"} << "1,3" << QStringList{"BUMPER=1", "BONNET=3"} << 0 << 1 << 2;
        // Three removals are expected, one signal per entry, so clearing the list in one stroke
        // would not pass.
        QTest::newRow("every line gone") << QStringList{} << "" << QStringList{} << 0 << 3 << 0;
        // Equal texts are not enough to leave an entry alone: BONNET keeps its name, but its key
        // goes from 3 to 4.
        QTest::newRow("same names, other keys")
            << QStringList{"BUMPER", "GRILLE", "BONNET"} << "1,2,4"
            << QStringList{"BUMPER=1", "GRILLE=2", "BONNET=4"} << 0 << 0 << 1;
    }

    void holdsTheLinesInOrder()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, keys);
        QComboBox list;
        list.setEditable(true);
        AssessmentFindList::fill(list, {"BUMPER", "GRILLE", "BONNET"}, {1, 2, 3});
        // The spies are attached after the first fill, so its three insertions are not counted.
        QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(list.model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);

        AssessmentFindList::fill(list, texts, keysOf(keys));

        QTEST(textsOf(list), "expected");
        QTEST(int(inserted.size()), "inserted");
        QTEST(int(removed.size()), "removed");
        QTEST(int(changed.size()), "changed");
    }

    // The search finds an entry by its text and hands back its key, as a typed search does.
    void aFilledListIsSearchedByText()
    {
        QComboBox list;
        list.setEditable(true);
        AssessmentFindList::fill(list, {"FRONT BUMPER", "HEAD LAMP ASSY RH"}, {11, 12});
        // findText() gives the position, or -1 when nothing matches; the key is then read from
        // that position.
        const int found = list.findText(QStringLiteral("HEAD LAMP ASSY RH"));
        QCOMPARE(found, 1);
        QCOMPARE(list.itemData(found).toLongLong(), qint64(12));
    }
};

QTEST_MAIN(TestAssessmentFindList)
#include "tst_assessmentfindlist.moc"
