#include "VeskAsserts.h"

#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/RtfExport.h"
#include "platform/reportengine/RtfRows.h"
#include "platform/reportengine/TwipsText.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace vesk::report;

namespace {

PlacedObject text(const QString& s, int left, int top, int width, int height = 220)
{
    PlacedObject o;
    o.kind = ObjectKind::Text;
    o.text = s;
    o.rect = QRect(left, top, width, height);
    return o;
}

PlacedObject line(int left, int top, int width, int height)
{
    PlacedObject o;
    o.kind = ObjectKind::Line;
    o.rect = QRect(left, top, width, height);
    return o;
}

std::vector<const PlacedObject*> pointers(const std::vector<PlacedObject>& objects)
{
    std::vector<const PlacedObject*> out;
    for (const PlacedObject& o : objects)
        out.push_back(&o);
    return out;
}

QStringList textsOf(const RtfCell& cell)
{
    QStringList out;
    for (const PlacedObject* o : cell.objects)
        out << o->text;
    return out;
}

// A row of particulars as the layouts draw it: a rule above and below, a line at each side
// and one between the caption and its value, the caption's box reaching over that line.
std::vector<PlacedObject> framedRow(int top)
{
    return {line(1000, top, 9000, 0),         text("Policy No.", 1080, top + 50, 1600),
            text("1234/5", 2700, top + 50, 4000), line(1000, top, 0, 300),
            line(2600, top, 0, 300),          line(10000, top, 0, 300),
            line(1000, top + 300, 9000, 0)};
}

RenderedReport onePage(std::vector<PlacedObject> objects)
{
    RenderedReport r;
    r.pageSize = QSize(12000, 16000);
    r.margins = QMargins(1000, 700, 1000, 700);
    RenderedPage& page = r.pages.emplace_back();
    page.bodyTop = 1000;
    page.bodyBottom = 15000;
    page.objects = std::move(objects);
    return r;
}

QString sectionOf(const QString& rtf, const QString& group)
{
    const qsizetype at = rtf.indexOf(u'{' + group);
    if (at < 0)
        return {};
    int depth = 0;
    for (qsizetype i = at; i < rtf.size(); ++i) {
        if (rtf[i] == u'{' && (i == 0 || rtf[i - 1] != u'\\'))
            ++depth;
        if (rtf[i] == u'}' && rtf[i - 1] != u'\\' && --depth == 0)
            return rtf.mid(at, i - at + 1);
    }
    return {};
}

} // namespace

// How the RTF export lays a page out for a word processor: objects side by side as the
// cells of table rows, lines as their borders, the page's header and footer apart.
class TestRtfRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void objectsBesideOneAnotherShareARow()
    {
        const std::vector<PlacedObject> objects{text("1.", 1000, 1000, 300), text("Policy No.", 1400, 1000, 2000),
                                                text(":", 3500, 1000, 100), text("1234/5", 3700, 1010, 3000),
                                                text("Next", 1000, 1400, 2000)};
        const RtfRows rows = rtfRows(pointers(objects));
        QCOMPARE(rows.rows.size(), size_t(2));
        QVERIFY(rows.frames.empty());
        const RtfRow& first = rows.rows[0];
        QStringList cells;
        for (const RtfCell& c : first.cells)
            cells << textsOf(c).join(u'|');
        QCOMPARE(cells, QStringList({"1.", "Policy No.", ":", "1234/5"}));
        QCOMPARE(first.cells.front().left, 1000);
        QCOMPARE(first.cells.back().right, 6700);
        QCOMPARE(textsOf(rows.rows[1].cells.front()), QStringList{"Next"});
    }

    void linesAreTheBordersOfTheCellsTheyFrame()
    {
        const std::vector<PlacedObject> objects = framedRow(2000);
        const RtfRows rows = rtfRows(pointers(objects));
        QCOMPARE(rows.rows.size(), size_t(1));
        const RtfRow& row = rows.rows[0];
        QCOMPARE(row.top, 2000);
        QCOMPARE(row.bottom, 2300);
        QCOMPARE(row.cells.size(), size_t(2));
        // The line between caption and value is the cells' edge, though the caption's box reaches over it.
        QCOMPARE(row.cells[0].left, 1000);
        QCOMPARE(row.cells[0].right, 2600);
        QCOMPARE(row.cells[1].right, 10000);
        QCOMPARE(textsOf(row.cells[0]), QStringList{"Policy No."});
        QCOMPARE(textsOf(row.cells[1]), QStringList{"1234/5"});
        for (const RtfCell& c : row.cells) {
            QCOMPARE(c.borderTop, 15);
            QCOMPARE(c.borderBottom, 15);
            QCOMPARE(c.borderLeft, 15);
            QCOMPARE(c.borderRight, 15);
        }
    }

    // A rule with no text near it is a row of its own, its border where the rule is; a
    // text over another keeps its place in a frame.
    void aRuleAloneIsARowAndAnOverlapAFrame()
    {
        const std::vector<PlacedObject> objects{text("Letterhead", 1000, 1000, 5000), line(1000, 1500, 9000, 0),
                                                text("Title", 1000, 1700, 5000), text("Stamp", 1200, 1750, 2000)};
        const RtfRows rows = rtfRows(pointers(objects));
        QCOMPARE(rows.rows.size(), size_t(3));
        const RtfRow& rule = rows.rows[1];
        QCOMPARE(rule.bottom, 1500);
        QCOMPARE(rule.cells.size(), size_t(1));
        QVERIFY(rule.cells[0].objects.empty());
        QCOMPARE(rule.cells[0].borderBottom, 15);
        QCOMPARE(rows.frames.size(), size_t(1));
        QCOMPARE(rows.frames[0]->text, QStringLiteral("Stamp"));
    }

    // A rule just below a titled box is the top of the row under it, not a second foot of the box.
    void aRuleUnderABoxBordersTheRowBelow()
    {
        PlacedObject box = line(1000, 1000, 9000, 320);
        box.kind = ObjectKind::Box;
        const std::vector<PlacedObject> objects{box, text("PARTICULARS", 1100, 1050, 8000),
                                                line(1000, 1360, 9000, 0), text("1. Name", 1000, 1410, 3000)};
        const RtfRows rows = rtfRows(pointers(objects));
        QCOMPARE(rows.rows.size(), size_t(2));
        QCOMPARE(rows.rows[0].bottom, 1320);
        QCOMPARE(rows.rows[1].top, 1360);
        QCOMPARE(rows.rows[1].cells.front().borderTop, 15);
    }

    // A page of many rows goes as tables of twenty rows at most, parted by a paragraph that
    // takes the space between two rows: each row still ends where it ends on the page.
    void longTablesArePartedEveryTwentyRows()
    {
        std::vector<PlacedObject> objects;
        for (int i = 0; i < 45; ++i)
            for (int c = 0; c < 8; ++c)
                objects.push_back(text(QString("r%1c%2").arg(i).arg(c), 1000 + c * 1200, 1000 + i * 300, 1100));
        const QString rtf = pagesToRtf(onePage(objects));
        const QString body = rtf.mid(rtf.indexOf(QStringLiteral("\\trowd")));
        static const QRegularExpression parting(QStringLiteral("\\\\pard\\\\plain\\\\sl-(\\d+)\\\\slmult0\\\\fs2 \\\\par\n"));
        const QStringList tables = body.split(parting);
        QCOMPARE(tables.size(), 3);
        for (const QString& table : tables)
            QVERIFY(table.count(QStringLiteral("\\row\n")) <= 20);
        QCOMPARE(rtf.count(QStringLiteral("\\row\n")), 45);
        // Rows and partings add up to the page's rows: the first from 1,002 (under the
        // paragraph that opens the page) to 1,220, then 44 more of 300.
        int heights = 0;
        static const QRegularExpression rowHeight(QStringLiteral("\\\\trrh(\\d+)"));
        for (auto it = rowHeight.globalMatch(body); it.hasNext();)
            heights += it.next().captured(1).toInt();
        for (auto it = parting.globalMatch(body); it.hasNext();)
            heights += it.next().captured(1).toInt();
        QCOMPARE(heights, 218 + 44 * 300);
    }

    // Page size and margins, the header and footer in their own groups, each page a section;
    // the body reaches a few twips into the footer's top, which a word processor's rounding
    // of row heights takes.
    void pagesAreSectionsWithTheirHeadersAndFooters()
    {
        std::vector<PlacedObject> objects = framedRow(2000);
        PlacedObject heading = text("Survey report", 1000, 700, 5000);
        heading.area = PageArea::Header;
        PlacedObject footer = text("Page 1 of 2", 1000, 15000, 5000);
        footer.area = PageArea::Footer;
        objects.push_back(heading);
        objects.push_back(footer);
        RenderedReport r = onePage(objects);
        r.pages.push_back(r.pages.front());
        r.pages[1].objects.back().text = QStringLiteral("Page 2 of 2");
        const QString rtf = pagesToRtf(r);

        QCOMPARE(rtf.count(QStringLiteral("\\sectd")), 2);
        QCOMPARE(rtf.count(QStringLiteral("\\sect\n")), 1);
        QVERIFY(rtf.contains(QStringLiteral("\\pgwsxn12000\\pghsxn16000\\marglsxn1000\\margrsxn1000\\margtsxn1000"
                                            "\\margbsxn970\\headery700\\footery700")));
        const QString header = sectionOf(rtf, QStringLiteral("\\header"));
        QVERIFY2(header.contains(QStringLiteral("Survey report")), qPrintable(header));
        const QString footer1 = sectionOf(rtf, QStringLiteral("\\footer"));
        QVERIFY2(footer1.contains(QStringLiteral("Page 1 of 2")), qPrintable(footer1));
        // Each fills its part of the page, the footer down to the bottom margin where a word
        // processor sets it, so that the texts stand where they stand on the page.
        QVERIFY2(header.endsWith(QStringLiteral("\\pard\\plain\\sl-80\\slmult0\\fs2 \\par}")), qPrintable(header));
        QVERIFY2(footer1.endsWith(QStringLiteral("\\pard\\plain\\sl-80\\slmult0\\fs2 \\par}")), qPrintable(footer1));
        const QString second = rtf.mid(rtf.indexOf(QStringLiteral("\\sect\n")));
        QVERIFY(sectionOf(second, QStringLiteral("\\footer")).contains(QStringLiteral("Page 2 of 2")));
        // The body holds neither; its row carries its cells' edges and borders.
        QString body = rtf;
        for (const QString& group : {sectionOf(rtf, "\\header"), footer1, sectionOf(second, "\\header"),
                                     sectionOf(second, "\\footer")})
            body.remove(group);
        QVERIFY(!body.contains(QStringLiteral("Page 1 of 2")) && !body.contains(QStringLiteral("Survey report")));
        QVERIFY2(body.contains(QStringLiteral("\\clbrdrt\\brdrs\\brdrw15\\clbrdrl\\brdrs\\brdrw15"
                                              "\\clbrdrb\\brdrs\\brdrw15\\clbrdrr\\brdrs\\brdrw15\\cellx1600")),
                 qPrintable(body));
        QVERIFY(body.contains(QStringLiteral("{\\f0\\fs20 Policy No.}\\cell")));
    }

    // A word processor places all rows of a table by one left end: the rows of a page
    // all start at the same place, cells without objects filling them out.
    void theRowsOfAPageShareTheirEnds()
    {
        const RenderedReport r = onePage({text("Wide", 1000, 1000, 10000), text("Right", 7000, 1400, 3000)});
        const QString rtf = pagesToRtf(r);
        const QRegularExpression left(QStringLiteral("\\\\trleft(-?\\d+)"));
        QStringList lefts;
        for (const QRegularExpressionMatch& m : left.globalMatch(rtf))
            lefts << m.captured(1);
        QCOMPARE(lefts, QStringList({"0", "0"}));
        // The page opens with a paragraph, which a word processor takes the page's section from.
        const QString opening = rtf.mid(rtf.indexOf(QStringLiteral("\\sectd")));
        QVERIFY2(opening.indexOf(QStringLiteral("\\pard\\plain\\sl-2\\slmult0\\fs2 \\par")) < opening.indexOf("\\trowd"),
                 qPrintable(opening));
        QVERIFY2(rtf.contains(QStringLiteral("\\cellx6000\\cellx9000\\cellx10000\n\\pard\\plain\\intbl\\fs2\\cell")), qPrintable(rtf));
    }

    // A word processor sets a cell's text below the cell's top border and a table's last
    // border below the table: the spaces written make up for them, so the texts keep their
    // places. A finer pen than it draws faithfully is written as the finest it does.
    void textBesideBordersKeepsItsPlace()
    {
        std::vector<PlacedObject> objects = framedRow(2000);
        for (const PlacedObject& o : framedRow(2400))
            objects.push_back(o);
        for (PlacedObject& o : objects)
            if (o.rect.top() >= 2400 && o.kind == ObjectKind::Line)
                o.lineWidth = 2;
        const QString rtf = pagesToRtf(onePage(objects));
        const QString first = rtf.mid(rtf.indexOf(QStringLiteral("\\trowd")));
        const QString second = first.mid(first.indexOf(QStringLiteral("\\row")));
        QVERIFY2(first.contains(QStringLiteral("\\sa0\\sb35\\ql {\\f0\\fs20 Policy No.}")), qPrintable(first));
        QVERIFY2(second.startsWith(QStringLiteral("\\row\n\\pard\\plain\\sl-85\\slmult0")), qPrintable(second));
        QVERIFY2(second.contains(QStringLiteral("\\clbrdrt\\brdrs\\brdrw5")), qPrintable(second));
        QVERIFY2(second.contains(QStringLiteral("\\sa0\\sb45\\ql {\\f0\\fs20 Policy No.}")), qPrintable(second));
    }

    // A text of one line may run on to its cell's sides, about the same place: the left of a
    // left-aligned text, the right of a right-aligned one and the centre of a centred one.
    void aTextOfOneLineKeepsItsPlaceInAWiderCell_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("indents");
        QTest::newRow("left") << int(Qt::AlignLeft) << "\\li2000\\ri0";
        QTest::newRow("right") << int(Qt::AlignRight) << "\\li0\\ri6000";
        QTest::newRow("centre") << int(Qt::AlignHCenter) << "\\li0\\ri4000";
    }
    void aTextOfOneLineKeepsItsPlaceInAWiderCell()
    {
        QFETCH(int, alignment);
        QFETCH(QString, indents);
        PlacedObject title = text("Title", 3000, 1000, 2000);
        title.alignment = Qt::Alignment(alignment) | Qt::AlignTop;
        const QString rtf = pagesToRtf(onePage({line(1000, 950, 0, 400), title, line(11000, 950, 0, 400)}));
        QVERIFY2(rtf.contains(QStringLiteral("\\pard\\plain\\intbl") + indents + QStringLiteral("\\sa0")), qPrintable(rtf));
    }

    // A memo prints in the family that stands in for its design font; the file names the design font.
    void aRichTextNamesItsDesignFont()
    {
        PlacedObject memo = text("Remarks", 1000, 1000, 5000);
        memo.rich = richDocument(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Remarks\\par}"),
                                 ObjectFont(), 5000);
        const QString rtf = pagesToRtf(onePage({memo}));
        QVERIFY2(rtf.contains(QStringLiteral("{\\f0\\fswiss\\fcharset0 Arial;}")), qPrintable(rtf));
        QVERIFY(!rtf.contains(QStringLiteral("Liberation")));
        QVERIFY(rtf.contains(QStringLiteral("{\\f0\\fs20 Remarks}")));
    }

    // A memo's paragraphs keep their indents and the space above and below them.
    void aMemoKeepsItsParagraphsSpacing()
    {
        PlacedObject memo = text("Remarks", 1000, 1000, 5000, 1200);
        memo.rich = richDocument(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                                                "\\sb120\\sa60\\li360 First\\par\\pard\\fi-200 Second\\par}"),
                                 ObjectFont(), 5000);
        const QString rtf = pagesToRtf(onePage({memo}));
        QVERIFY2(rtf.contains(QStringLiteral("\\li360\\ri0\\fi0\\sa60\\sb120\\ql\\fs20 {\\f0\\fs20 First}")),
                 qPrintable(rtf));
        QVERIFY2(rtf.contains(QStringLiteral("\\li0\\ri0\\fi-200\\sa0\\sb0\\ql\\fs20 {\\f0\\fs20 Second}")),
                 qPrintable(rtf));
    }

    // A logo goes in as PNG at its place's size, its proportions kept, on every page that shows it.
    void aPictureIsEmbeddedAtItsSize()
    {
        QImage logo(200, 100, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        PlacedObject picture;
        picture.kind = ObjectKind::Picture;
        picture.rect = QRect(1000, 1000, 3000, 3000);
        picture.picture = Picture::fromImage(logo);
        RenderedReport r = onePage({picture});
        r.pages.push_back(r.pages.front());
        const QString rtf = pagesToRtf(r);
        QCOMPARE(rtf.count(QStringLiteral("{\\pict\\pngblip\\picw200\\pich100\\picwgoal3000\\pichgoal1500\n89504e47")), 2);
    }

    // A text that breaks across two pages prints each of its lines once: on each page the
    // lines of its slice there.
    void aTextAcrossPagesWritesEachSliceOnItsPage()
    {
        ObjectFont font;
        QString words;
        for (int i = 1; i <= 12; ++i)
            words += QStringLiteral("Line%1\n").arg(i);
        words.chop(1);
        const int full = int(richDocument(words, font, 4000)->size().height());
        const int half = full / 2;
        PlacedObject first = text(words, 1000, 1000, 4000, half);
        first.fullHeight = full;
        PlacedObject rest = first;
        rest.clipTop = half;
        rest.rect = QRect(1000, 1000, 4000, full - half);
        RenderedReport r = onePage({first});
        r.pages.push_back(r.pages.front());
        r.pages[1].objects = {rest};
        const QString rtf = pagesToRtf(r);
        const qsizetype pageBreak = rtf.indexOf(QStringLiteral("\\sect\n"));
        QVERIFY(pageBreak > 0);
        for (int i = 1; i <= 12; ++i) {
            const QString word = QStringLiteral("Line%1}").arg(i);
            QCOMPARE(rtf.count(word), 1);
            QCOMPARE(rtf.indexOf(word) < pageBreak, i <= 6);
        }
    }

    void aFileThatCannotBeWrittenIsRefusedAndLeavesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/register.rtf"));
        QVERIFY_VESK_ERROR_SAYING(writeRtf(onePage({text("Title", 1000, 1000, 5000)}), path), 75, path);
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

        const QString written = dir.filePath(QStringLiteral("register.rtf"));
        writeRtf(onePage({text("Title", 1000, 1000, 5000)}), written);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"register.rtf"}));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(file.readAll()), pagesToRtf(onePage({text("Title", 1000, 1000, 5000)})));
    }
};

QTEST_MAIN(TestRtfRows)
#include "tst_rtfrows.moc"
