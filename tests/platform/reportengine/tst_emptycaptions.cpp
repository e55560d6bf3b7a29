/*
 * Table-driven test of dropEmptyCaptions, which takes a section about to print and removes the
 * captions whose text came out empty. A row builds a Section with sectionOf, the test hands its
 * vectors and height to the function, which alters them in place, and the names, tops and height
 * that remain are compared with the row. Rectangles and the separate list of tops are both
 * checked, since the two have to move together.
 */
#include "platform/reportengine/EmptyCaptions.h"

#include <QTest>

using namespace vesk::report;

namespace {

// One object of a section: "T" a text, "F" a field that can grow, "f" one that cannot, "B" a
// box; its rectangle in twips, and what it prints.
struct Item
{
    char kind;
    int left, top, width, height;
    const char* text;
};

// The vectors run parallel: entry n of tops, heights and growing belongs to objects[n], so an
// object taken out of one has to go from the others too.
struct Section
{
    std::vector<PlacedObject> objects;
    std::vector<int> tops, heights;
    std::vector<bool> growing;
};

Section sectionOf(std::initializer_list<Item> items)
{
    Section s;
    for (const Item& i : items) {
        PlacedObject o;
        o.kind = i.kind == 'T' ? ObjectKind::Text : i.kind == 'B' ? ObjectKind::Box : ObjectKind::Field;
        // An object without text is named "empty", so that the kept column can still show that it
        // survived.
        o.name = QString::fromLatin1(i.text).isEmpty() ? QStringLiteral("empty") : QString::fromLatin1(i.text);
        o.text = i.kind == 'B' ? QString() : QString::fromLatin1(i.text);
        o.rect = QRect(i.left, i.top, i.width, i.height);
        s.objects.push_back(o);
        s.tops.push_back(i.top);
        s.heights.push_back(i.height);
        s.growing.push_back(i.kind == 'F');
    }
    return s;
}

} // namespace

// A caption over a text that prints nothing is left out with it, and what lies below closes
// up; a caption beside an empty value, or over a text that prints, stays.
class TestEmptyCaptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void captionsOverEmptyTexts_data()
    {
        QTest::addColumn<Section>("section");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("nothingLeft");
        QTest::addColumn<QString>("kept");      // the names left, in order
        QTest::addColumn<QList<int>>("tops");   // and their tops
        QTest::addColumn<int>("newHeight");
        // The field ends at 540 + 260 = 800, and closing up to that foot leaves 840 - 800 = 40 of
        // the height.
        QTest::newRow("a heading over an empty text prints nothing")
            << sectionOf({{'B', 0, 160, 9746, 320, ""}, {'T', 100, 210, 9546, 240, "ENCLOSURES"}, {'F', 80, 540, 9586, 260, ""}})
            << 840 << true << QString() << QList<int>{} << 40;
        QTest::newRow("a heading over a text stays")
            << sectionOf({{'T', 100, 60, 9546, 240, "REMARKS"}, {'F', 80, 340, 9586, 240, "Repaired"}})
            << 640 << false << QStringLiteral("REMARKS,Repaired") << QList<int>{60, 340} << 640;
        QTest::newRow("a caption beside an empty value stays")
            << sectionOf({{'T', 640, 50, 3460, 220, "Claim No."}, {'T', 4140, 50, 100, 220, ":"}, {'F', 4300, 50, 5446, 220, ""}})
            << 300 << false << QStringLiteral("Claim No.,:,empty") << QList<int>{50, 50, 50} << 300;
        // The first pair goes with the room down to the empty field's foot at 760: 910 becomes
        // 150, 1240 becomes 480, and the height 1540 becomes 780.
        QTest::newRow("the second heading closes up under an empty first")
            << sectionOf({{'T', 100, 170, 9546, 240, "REMARKS"}, {'F', 80, 500, 9586, 260, ""},
                          {'T', 100, 910, 9546, 240, "ENCLOSURES"}, {'F', 80, 1240, 9586, 260, "Estimate"}})
            << 1540 << false << QStringLiteral("ENCLOSURES,Estimate") << QList<int>{150, 480} << 780;
        // Closing up runs from the foot of the printed field at 260 to that of the empty one at
        // 960, so 700 twips go and 1000 becomes 300.
        QTest::newRow("a heading under a field goes alone, from below that field")
            << sectionOf({{'f', 0, 0, 9746, 260, "Ref. 12"}, {'T', 0, 400, 2000, 240, "Remarks"}, {'F', 0, 700, 9746, 260, ""}})
            << 1000 << false << QStringLiteral("Ref. 12") << QList<int>{0} << 300;
        // "Bill No." stands level with "To," and still prints, so its top and the height stay
        // although "To," and the empty field go.
        QTest::newRow("what stands beside an empty heading keeps the room")
            << sectionOf({{'T', 0, 60, 1000, 280, "To,"}, {'T', 6300, 60, 1300, 280, "Bill No."},
                          {'F', 0, 360, 5800, 560, ""}})
            << 1000 << false << QStringLiteral("Bill No.") << QList<int>{60} << 1000;
    }
    void captionsOverEmptyTexts()
    {
        QFETCH(Section, section);
        QFETCH(int, height);
        QFETCH(bool, nothingLeft);
        QFETCH(QString, kept);
        QFETCH(QList<int>, tops);
        QFETCH(int, newHeight);
        // QFETCH made local copies, so the call may change the vectors and the height without
        // touching the table.
        QCOMPARE(dropEmptyCaptions(section.objects, section.tops, section.heights, section.growing, height), nothingLeft);
        QStringList names;
        QList<int> placed;
        for (const PlacedObject& o : section.objects) {
            names << o.name;
            placed << o.rect.top();
        }
        // With nothing left, the returned flag and the height are what count; the objects and tops
        // are not compared.
        if (!nothingLeft) {
            QCOMPARE(names.join(u','), kept);
            QCOMPARE(placed, tops);
            QCOMPARE(section.tops, std::vector<int>(tops.begin(), tops.end()));
        }
        QCOMPARE(height, newHeight);
    }
};

// Lets a test column hold a Section; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Section)

QTEST_MAIN(TestEmptyCaptions)
#include "tst_emptycaptions.moc"
