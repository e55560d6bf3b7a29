/*
 * Checks the conversion between RTF and QTextDocument in both directions, and the reading of RTF
 * as plain text. The round trip builds a document from HTML, writes it as RTF, reads that into a
 * second document and compares the two through describe(), which flattens look and text into one
 * string. Hand-written RTF goes through comparePlainText(), which holds the plain text reader and
 * the document reader to the same expected string. The closing tests feed deeply nested and
 * randomly damaged input, where surviving and laying out count for more than an exact result.
 */
#include "platform/richtext/Rtf.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

using namespace vesk;

namespace {

// What a document shows, one line per paragraph and per run of equal look, so two
// documents compare as texts.
QString describe(const QTextDocument& doc)
{
    QStringList lines;
    const QFont base = doc.defaultFont();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        // The factor 15 turns pixels at 96 dpi into twips, 1440 to the inch: a margin of 48
        // becomes 720, the figure RTF writes as \li720. Rounding keeps tiny floating-point
        // differences out of the comparison.
        lines << QStringLiteral("P align=%1 li=%2 ri=%3 fi=%4")
                     .arg(int(bf.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute))
                     .arg(qRound(bf.leftMargin() * 15))
                     .arg(qRound(bf.rightMargin() * 15))
                     .arg(qRound(bf.textIndent() * 15));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            const QStringList families = cf.fontFamilies().toStringList();
            // A run that sets no family or size of its own shows in the document's default font,
            // so that font is filled in here. Two documents with different defaults therefore
            // describe alike only if their runs state their look.
            const QString family = families.isEmpty() ? base.family() : families.first();
            const double size = cf.fontPointSize() > 0 ? cf.fontPointSize() : base.pointSizeF();
            // No brush means no colour was set, which is kept apart from a run explicitly set to
            // black.
            const QString color = cf.foreground().style() == Qt::NoBrush
                                      ? QStringLiteral("auto")
                                      : cf.foreground().color().name();
            QString text = f.text();
            text.replace(QChar::LineSeparator, QStringLiteral("<br>"));
            lines << QStringLiteral("  [%1] %2 %3pt%4%5%6%7 %8")
                         .arg(text, family)
                         .arg(size)
                         .arg(cf.fontWeight() > QFont::Medium ? " b" : "")
                         .arg(cf.fontItalic() ? " i" : "")
                         .arg(cf.fontUnderline() ? " u" : "")
                         .arg(cf.fontStrikeOut() ? " s" : "")
                         .arg(color);
        }
    }
    // Fragments may split where the look does not change; join equal neighbours.
    QStringList joined;
    // For example "  [a] Arial 10pt auto" followed by "  [b] Arial 10pt auto" becomes "  [ab]
    // Arial 10pt auto". The look is the part from the bracket on, and only the text between the
    // brackets is added. A "P" line between two runs keeps those of different paragraphs apart.
    for (const QString& line : std::as_const(lines)) {
        if (!joined.isEmpty() && line.startsWith(u"  [") && joined.last().startsWith(u"  [")) {
            const QString lastLook = joined.last().mid(joined.last().indexOf(u']'));
            const QString look = line.mid(line.indexOf(u']'));
            if (lastLook == look) {
                const int end = int(joined.last().indexOf(u']'));
                joined.last() = joined.last().left(end) + line.mid(3, line.indexOf(u']') - 3) + lastLook;
                continue;
            }
        }
        joined << line;
    }
    return joined.join(u'\n');
}

// Shared by the plain text row, the look test and the random damage, so a change here moves the
// expectations of the first two. The colour table opens with an empty entry, which makes \cf1 red
// and \cf2 blue. \fs counts half points, so \fs28 is 14 pt, and \'80 is the euro sign in code page
// 1252.
const char* const WordPadSample =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\qc\\b\\f0\\fs28 Survey Report\\b0\\par\r\n"
    "\\pard\\li720\\cf1\\i\\f1\\fs20 Vehicle \\ul damaged\\ulnone\\cf0\\i0  at front\\par\r\n"
    "\\pard\\qr\\cf2 Amount \\'80 100\\tab done\\line next\\par\r\n}\r\n";

// Mostly Latin (other scripts only make the font machinery talk), plus the characters
// that matter to a QTextDocument and broken surrogates.
QChar randomChar(QRandomGenerator& random)
{
    // U+2029 and U+2028 separate paragraphs and lines, U+FDD0 and U+FDD1 mark frame borders inside
    // Qt's text documents, U+FFFC stands for an embedded object, and each surrogate comes without
    // its partner.
    static const char16_t special[] = {0x2029, 0x2028, 0xFDD0, 0xFDD1, 0xFFFC, 0, 0xD800, 0xDC00, 0xFFFF};
    // About one character in eight is a special one; the rest lie below U+0250.
    if (random.bounded(8) == 0)
        return QChar(special[random.bounded(int(std::size(special)))]);
    return QChar(char16_t(random.bounded(0x250)));
}

} // namespace

// Qt Test runs the private slots and feeds each one the rows of its "_data" twin.
// comparePlainText() stays outside that section because it is a helper that fetches the rows of
// whichever test calls it.
class TestRtf : public QObject
{
    Q_OBJECT

    // The plain text of a row's RTF, straight and through a document.
    void comparePlainText()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, plain);
        // Both readers answer to the same column, so they must agree on what is skipped, where
        // paragraphs end and how text without an RTF header is treated.
        QCOMPARE(rtfToPlainText(rtf), plain);
        QTextDocument doc;
        rtfToDocument(rtf, &doc);
        QCOMPARE(doc.toPlainText(), plain);
    }

private Q_SLOTS:
    void roundTripOfTheBoxesOwnOutput_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("plain") << "<p>Plain text only</p>";
        QTest::newRow("bold italic underline")
            << "<p>a <b>bold</b> <i>italic</i> <u>under</u> <b><i><u>all</u></i></b> <s>gone</s></p>";
        // The 10.5 pt run needs RTF's half points: it is 21 of them, while a size cut to whole
        // points would come back as 10.
        QTest::newRow("fonts and sizes")
            << "<p><span style='font-family:Arial; font-size:14pt'>Arial 14</span>"
               "<span style='font-family:Times New Roman; font-size:8pt'> Times 8</span>"
               "<span style='font-size:10.5pt'> half</span></p>";
        // Red is used twice with green between, and the last word has no colour, so it must come
        // back as "auto" and not as black.
        QTest::newRow("colours")
            << "<p><span style='color:#ff0000'>red</span> <span style='color:#008000'>green</span>"
               " <span style='color:#ff0000'>red again</span> auto</p>";
        QTest::newRow("alignment")
            << "<p align=left>left</p><p align=center>centre</p><p align=right>right</p>"
               "<p align=justify>justified</p>";
        // In the units of describe() the margins are 720 and 360 and the first line is -180. The
        // negative value makes a hanging indent, so the sign has to survive.
        QTest::newRow("indents")
            << "<p style='margin-left:48px; margin-right:24px; text-indent:-12px'>hanging</p>";
        QTest::newRow("line breaks tabs empty paragraphs")
            << "<p>one<br>two\tthree</p><p></p><p>after an empty one</p>";
        QTest::newRow("unicode")
            << QString::fromUtf8("<p>\u20B9 1,500 to Sri R\u0101m\u0101 \u0936\u0930\u094D\u092E\u093E "
                                 "\xF0\x9F\x98\x80 caf\u00E9</p>");
        // Backslash and braces are RTF syntax and have to be escaped in text. The semicolon ends
        // an entry only inside the font and colour tables and is ordinary here.
        QTest::newRow("rtf special characters") << "<p>back\\slash {braces} and ; semicolon</p>";
    }

    void roundTripOfTheBoxesOwnOutput()
    {
        QFETCH(QString, html);
        QTextDocument source;
        // The default differs from that of the copy below, so a run whose family or size the RTF
        // left out would describe as Courier 12 instead of Tahoma 10.
        source.setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
        source.setHtml(html);
        const QString rtf = documentToRtf(&source);
        QVERIFY2(rtf.startsWith(u"{\\rtf1"), qPrintable(rtf));
        // Characters beyond ASCII have to be written as escapes, which keeps the result
        // independent of the encoding it is stored in.
        for (QChar c : rtf)
            QVERIFY2(c.unicode() < 0x80, "the RTF is plain ASCII");

        QTextDocument copy;
        copy.setDefaultFont(QFont(QStringLiteral("Courier"), 12)); // the RTF carries its own look
        rtfToDocument(rtf, &copy);
        QCOMPARE(describe(copy), describe(source));
        QCOMPARE(copy.toPlainText(), source.toPlainText());
        QCOMPARE(rtfToPlainText(rtf), source.toPlainText());
        QCOMPARE(documentToRtf(&copy), rtf); // and the copy writes the same RTF again
    }

    void emptyDocumentStaysEmpty()
    {
        QTextDocument empty;
        QTextDocument copy;
        // The old text shows that reading replaces the content of the document and does not append
        // to it.
        copy.setPlainText(QStringLiteral("old"));
        rtfToDocument(documentToRtf(&empty), &copy);
        QCOMPARE(copy.toPlainText(), QString());
        // A QTextDocument has one block even when empty, so a count of 1 means that no extra
        // paragraph was added.
        QCOMPARE(copy.blockCount(), 1);
    }

    void wordProcessorSamples_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("plain");
        // One space after a control word belongs to the word and only the second is text, so "\i0
        // at" gives a single space. The last \par ends its paragraph without opening an empty one
        // after it.
        QTest::newRow("wordpad")
            << WordPadSample
            << QString::fromUtf8("Survey Report\nVehicle damaged at front\nAmount \u20AC 100\tdone\nnext");
        // Style sheet, document info, groups marked \* and picture data give no text. Of a field
        // only the result is shown, so "link" appears and its address does not.
        QTest::newRow("word with skipped groups")
            << "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\froman\\fcharset0"
               "\\fprq2{\\*\\panose 02020603050405020304}Times New Roman{\\*\\falt Times};}}"
               "{\\stylesheet{\\ql \\li0\\ri0 Normal;}{\\*\\cs10 Default Paragraph Font;}}"
               "{\\info{\\title Claim}{\\author Surveyor}}{\\*\\rsidtbl \\rsid123}"
               "{\\*\\latentstyles\\lsdstimax156{\\lsdlockedexcept Normal;}}"
               "\\pard\\plain \\ql\\f0\\fs24 Dear Sir,\\par Insured: {\\b Mr. X}{\\*\\bkmkstart a}"
               "{\\field{\\*\\fldinst { HYPERLINK \"http://x\" }}{\\fldrslt {link}}}"
               "{\\pict\\wmetafile8\\picw100 0100090000}\\par}"
            << "Dear Sir,\nInsured: Mr. Xlink";
        QTest::newRow("unicode with fallback")
            << "{\\rtf1\\ansi\\uc1 Rs \\u8377?, \\uc2\\u2358\\'3f\\'3f\\u2352??"
               " and {\\uc0\\u2350}}"
            << QString::fromUtf8("Rs \u20B9, \u0936\u0930 and \u092E");
        QTest::newRow("surrogate pair") << "{\\rtf1 smile \\u-10179?\\u-8704? ok}"
                                        << QString::fromUtf8("smile \xF0\x9F\x98\x80 ok");
        // The optional hyphen \- leaves no text, while \_ becomes the non-breaking hyphen U+2011.
        QTest::newRow("escapes and symbols")
            << "{\\rtf1 a\\{b\\}c\\\\d\\~e\\-f\\_g \\endash\\emdash\\bullet\\lquote x\\rquote\\ldblquote"
               " y\\rdblquote}"
            << QString::fromUtf8("a{b}c\\d ef\u2011g \u2013\u2014\u2022\u2018x\u2019\u201Cy\u201D");
        // \pntext holds the bullet as ready text for readers without list support, and \pn
        // describes the same bullet again. Only the first may be shown, or the mark would appear
        // twice.
        QTest::newRow("wordpad bullets")
            << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}"
               "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\f0 one\\par}"
            << QString::fromUtf8("\u2022\tone");
        // Character set 204 means code page 1251, so \'cf\'f0\'e8 are Cyrillic letters under \f1,
        // although the document declares 1252. The \'e9 under \f0 still reads as an accented e.
        QTest::newRow("code page from the font")
            << "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}"
               "\\f0 caf\\'e9 \\f1\\'cf\\'f0\\'e8}"
            << QString::fromUtf8("caf\u00E9 \u041F\u0440\u0438");
        // The carriage return and line feed after the backslash make one paragraph end together,
        // not two.
        QTest::newRow("backslash line end is a paragraph") << "{\\rtf1 one\\\r\ntwo}" << "one\ntwo";
        // \cell becomes a tab, also after the last cell, and \row a line end.
        QTest::newRow("table cells") << "{\\rtf1 \\trowd\\cellx1000\\cellx2000 \\intbl a\\cell b\\cell\\row after}"
                                     << "a\tb\t\nafter";
        // After the delimiting space, \bin4 takes the four characters "}}{y" as raw data. Their
        // braces must not count, so the next brace closes the skipped group and "z" is text again.
        QTest::newRow("binary data skipped") << "{\\rtf1 x{\\*\\blipuid \\bin4 }}{y}z}"
                                             << "xz";
        QTest::newRow("not rtf") << "Plain remark {with braces}" << "Plain remark {with braces}";
    }

    void wordProcessorSamples() { comparePlainText(); }

    void wordPadLookComesThrough()
    {
        QTextDocument doc;
        rtfToDocument(QString::fromLatin1(WordPadSample), &doc);
        const QTextBlock heading = doc.begin();
        QCOMPARE(heading.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        const QTextCharFormat title = heading.begin().fragment().charFormat();
        QCOMPARE(title.fontWeight(), int(QFont::Bold));
        QCOMPARE(title.fontPointSize(), 14.0);
        QCOMPARE(title.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));

        const QTextBlock second = heading.next();
        QCOMPARE(qRound(second.blockFormat().leftMargin() * 15), 720);
        QTextCursor cursor(second);
        // "damaged" covers offsets 8 to 14 of the paragraph. A cursor reports the format of the
        // character before it, here the one at offset 9.
        cursor.setPosition(second.position() + 10); // inside "damaged"
        const QTextCharFormat damaged = cursor.charFormat();
        QVERIFY(damaged.fontUnderline());
        QVERIFY(damaged.fontItalic());
        QCOMPARE(damaged.foreground().color(), QColor(255, 0, 0));
        QCOMPARE(damaged.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
        QCOMPARE(damaged.fontPointSize(), 10.0);

        const QTextBlock third = second.next();
        QCOMPARE(third.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(third.begin().fragment().charFormat().foreground().color(), QColor(0, 0, 255));
    }

    void damagedRtfGivesWhatCanBeRead_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("plain");
        QTest::newRow("cut off") << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello \\b wor" << "Hello wor";
        QTest::newRow("cut inside a word") << "{\\rtf1 Hello\\pa" << "Hello";
        // One hex digit before the end still gives a character, here 0x0E.
        QTest::newRow("cut inside hex") << "{\\rtf1 caf\\'e" << "caf\u000E";
        QTest::newRow("lone backslash") << "{\\rtf1 end\\" << "end";
        // The first brace closes the document's own group, and what follows it is ignored.
        QTest::newRow("stray closing braces") << "{\\rtf1 a}}}b" << "a";
        // The table's group is still open when "text" arrives, so the word counts as part of the
        // table.
        QTest::newRow("font table never closed") << "{\\rtf1{\\fonttbl{\\f0 Arial;}\\f0 text" << "";
        QTest::newRow("huge numbers")
            << "{\\rtf1\\fs99999999999999\\li-99999999999\\cf4000000000\\f77777777777 x\\u99999999999?y"
               "{\\uc999999\\u65?abc}z}"
            << "xyAz";
        // The announced length runs past the end, so the remaining text is swallowed without
        // reading beyond it.
        QTest::newRow("binary past the end") << "{\\rtf1 a\\bin2147483647 bcd}" << "a";
        QTest::newRow("structural characters")
            << QStringLiteral("{\\rtf1 a\\u8233?b\\u-560?c\\u0?d") + QChar(0x2029) + u'e' + QChar(0) + u"f}"
            << "abcdef";
    }

    void damagedRtfGivesWhatCanBeRead() { comparePlainText(); }

    void deepNestingIsBounded()
    {
        // A reader that called itself for each brace would run out of stack here. It must still
        // match all the closing braces: if it lost count, the outer group would seem closed early
        // and " after" would be missing.
        const QString rtf = u"{\\rtf1 " + QString(200000, u'{') + u"\\b deep" + QString(200000, u'}')
                            + u" after}";
        QCOMPARE(rtfToPlainText(rtf), QStringLiteral("deep after"));
        QTextDocument doc;
        rtfToDocument(rtf, &doc);
        QCOMPARE(doc.toPlainText(), QStringLiteral("deep after"));
    }

    // Random damage to real samples and random token soup, with a fixed seed: the
    // reader must come through every one (no crash, no hang) and the document must lay out.
    void randomDamageNeverBreaksTheReader()
    {
        QRandomGenerator random(20240515);
        QTextDocument own;
        own.setHtml(QString::fromUtf8("<p align=center><b>Report</b> \u20B9 <i>x</i></p>"
                                      "<p style='margin-left:30px'><u>y</u><br>z\t<span "
                                      "style='color:#123456'>c</span></p>"));
        const QStringList samples = {QString::fromLatin1(WordPadSample), documentToRtf(&own)};
        // Many pieces are control words lacking their number or cut short. A number or letter that
        // happens to follow completes them in unforeseen ways.
        static const char* const pieces[] = {
            "{", "}", "\\", "\\par", "\\'", "\\'zz", "\\u", "\\u-", "\\uc", "\\bin", "\\bin99",
            "\\*", "\\fonttbl", "\\colortbl", "\\f", "\\fs", "\\cf", "\\red", ";", "\\pict",
            "\\b0", " ", "9", "-", "\r\n", "\\~", "\\line", "\\li-", "\x01", "\\uc0", "\\'ff"};
        for (int round = 0; round < 3000; ++round) {
            QString rtf;
            // Every third round strings tokens together. The others damage a sample, and since
            // round % 2 picks it, both samples get their turn.
            if (round % 3 == 2) {
                rtf = QStringLiteral("{\\rtf1");
                const int count = int(random.bounded(200));
                for (int i = 0; i < count; ++i) {
                    if (random.bounded(4) == 0)
                        rtf += QString::number(int(random.bounded(100000)) - 50000);
                    else
                        rtf += QLatin1String(pieces[random.bounded(int(std::size(pieces)))]);
                }
            } else {
                rtf = samples.at(round % 2);
                const int edits = 1 + int(random.bounded(12));
                // Removing or truncating can empty the text, and the next edit would then have no
                // position to choose.
                for (int e = 0; e < edits && !rtf.isEmpty(); ++e) {
                    const int at = int(random.bounded(int(rtf.size())));
                    switch (random.bounded(4)) {
                    case 0: rtf.remove(at, 1 + int(random.bounded(20))); break;
                    case 1: rtf.insert(at, QLatin1String(pieces[random.bounded(int(std::size(pieces)))])); break;
                    case 2: rtf[at] = randomChar(random); break;
                    default: rtf.truncate(at); break;
                    }
                }
            }
            const QString plain = rtfToPlainText(rtf);
            QTextDocument doc;
            // A width and the later call of size() force a real layout, where a broken block
            // structure would show itself.
            doc.setTextWidth(400);
            rtfToDocument(rtf, &doc);
            QVERIFY(doc.size().height() >= 0);
            // Without the header the input counts as ordinary text, and raw separators in it may
            // change on their way through a document, so the two results are compared only where
            // the header survived.
            if (rtf.startsWith(u"{\\rtf"))
                QCOMPARE(doc.toPlainText(), plain);
            // The result is dropped: writing a document read from damaged input only has to come
            // through.
            documentToRtf(&doc);
        }
    }
};

QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
