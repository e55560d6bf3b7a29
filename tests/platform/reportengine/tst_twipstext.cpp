/*
 * Checks which font family a report object's text really prints in. With an empty memo the font
 * comes from twipsFont(), otherwise from the document that richDocument() builds. QFontInfo
 * reports the family the platform matched, not the one asked for, so the expected families must be
 * installed where the test runs.
 */
#include "platform/reportengine/TwipsText.h"

#include <QFontInfo>
#include <QTest>
#include <QTextBlock>

using namespace vesk::report;

class TestTwipsText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textPrintsInTheMappedFamily_data()
    {
        QTest::addColumn<QString>("layoutFont");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("family");
        QTest::newRow("object font") << "Times New Roman" << QString() << "Liberation Serif";
        QTest::newRow("no font named") << QString() << QString() << "Liberation Sans";
        QTest::newRow("memo in the object font") << "Courier New" << "plain words" << "Liberation Mono";
        QTest::newRow("memo names a font") << "Arial" << "{\\rtf1{\\fonttbl{\\f0 Verdana;}}\\f0 words}" << "DejaVu Sans";
        QTest::newRow("memo names no font") << "Tahoma" << "{\\rtf1 \\b words}" << "Tahoma";
    }

    void textPrintsInTheMappedFamily()
    {
        QFETCH(QString, layoutFont);
        QFETCH(QString, memo);
        QFETCH(QString, family);
        ObjectFont font;
        font.name = layoutFont;
        QFont printed = twipsFont(font);
        if (!memo.isEmpty()) {
            const auto doc = richDocument(memo, font, 5000);
            // The first fragment of the first block is enough, as each memo is a single run in one
            // font.
            printed = doc->begin().begin().fragment().charFormat().font();
        }
        QCOMPARE(QFontInfo(printed).family(), family);
    }
};

QTEST_MAIN(TestTwipsText)
#include "tst_twipstext.moc"
