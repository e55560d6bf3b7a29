/*
 * Writes small layout documents and parts to a temporary folder and checks how they are composed
 * into one layout text. A document lies in the folder itself and uses parts kept under its parts
 * folder; a part line hands over values that replace the $ names in the part. One test follows
 * good values through to the read layout, the other expects an error with a given number that
 * names the culprit.
 */
#include "VeskAsserts.h"

#include "platform/reportengine/ReportDocument.h"
#include "printing/LayoutParts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vesk;

class TestLayoutParts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    void write(const QString& name, const QString& text)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("parts"));
        QFile f(m_dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }

private Q_SLOTS:
    void partsAreFilledIn()
    {
        write("parts/Title.vlay", "section reportheader $SECTION height=300\n  text Title left=0 top=0 width=900 height=200 \"$TEXT\"\n");
        // A part may use another and pass on a value it was given: Section2 goes from Doc through
        // Page to Title.
        write("parts/Page.vlay", "part Title.vlay SECTION=$SECTION TEXT=\"On every page\"\n");
        write("Doc.vlay", "report Doc\npart Title.vlay SECTION=Section1 TEXT=\"A title with blanks\"\n"
                          "part Page.vlay SECTION=Section2\n");
        const QString text = composeLayoutText(m_dir.filePath("Doc.vlay"));
        QVERIFY(text.contains("section reportheader Section1 height=300"));
        QVERIFY(text.contains("\"A title with blanks\""));
        QVERIFY(text.contains("section reportheader Section2 height=300"));
        QVERIFY(text.contains("\"On every page\""));
        QCOMPARE(readComposedLayout(m_dir.filePath("Doc.vlay"))->sections().size(), size_t(2));
    }

    void faultsNameThePart_data()
    {
        QTest::addColumn<QString>("doc");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("named");
        QTest::newRow("missing part") << "report Doc\npart Gone.vlay\n" << 53 << "Gone.vlay";
        // SECTION is given but TEXT is not, so $TEXT is left without a value.
        QTest::newRow("value left out") << "report Doc\npart Title.vlay SECTION=Section1\n" << 5 << "$TEXT";
        QTest::newRow("part uses itself") << "report Doc\npart Loop.vlay\n" << 5 << "Loop.vlay";
    }
    void faultsNameThePart()
    {
        QFETCH(QString, doc);
        QFETCH(int, number);
        QFETCH(QString, named);
        write("parts/Title.vlay", "section reportheader $SECTION height=300\n  text Title left=0 top=0 width=900 height=200 \"$TEXT\"\n");
        // The part names itself, so composing must notice the repeat instead of going on without
        // end.
        write("parts/Loop.vlay", "part Loop.vlay\n");
        write("Doc.vlay", doc);
        QVERIFY_VESK_ERROR_SAYING(composeLayoutText(m_dir.filePath("Doc.vlay")), number, named);
    }
};

QTEST_MAIN(TestLayoutParts)
#include "tst_layoutparts.moc"
